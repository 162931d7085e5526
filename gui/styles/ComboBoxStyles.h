#pragma once

#include "gui/foundation/NqCLAF_Base.h"

// Combo-box styles: each paints the box (background, body, frame, arrows), chooses the font of the
// box text and places the box's text label; the label paints the text, with JUCE's label drawing
// except in the chord-note styles. Drop-down lists are popup menus drawn by NqCLAF_Base.
//
// Properties read on every paint or layout: "bgcolor", "corner", "corner_l/r/t/b", "bglayercolor",
// "arrowflag", "arrowsize", "fontsize", "fontface" (which style reads which, and the defaults,
// are beside each class).

// "bgcolor" fill, a rounded body ("corner", default 0) with a frame dimmed to alpha 102 when
// disabled, two arrows right of the text ("arrowsize" 0.25 of the width). Font "fontface"
// ("Medium") at "fontsize" (0.6) of the box height in points.
class NqCLAF_FlatMenu : public NqCLAF_Base
{
public:
    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox& box) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;
};

// Drawn as NqCLAF_FlatMenu; the label starts at x 0, "arrowsize" defaults to 0.1 and long text is
// squeezed to no less than half its width.
class NqCLAF_EventMenu : public NqCLAF_FlatMenu
{
public:
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;
};

// Body and frame as NqCLAF_FlatMenu but no arrows and no dimming; "arrowsize" 0.1, "fontface"
// "SemiBold".
class NqCLAF_BaseNoteMenu : public NqCLAF_Base
{
public:
    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox& box) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;
};

// "bgcolor" fill and a frame only, corner size 2 on the corners whose sides are not flagged square
// ("corner_l", "corner_r", "corner_t", "corner_b" = 1); darkened frame when disabled; arrows as
// NqCLAF_FlatMenu. "fontface" "SemiBold".
class NqCLAF_CornerFlatMenu : public NqCLAF_Base
{
public:
    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox& box) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;
};

// The box background with "bglayercolor" over it, a square frame, and arrows in the text colour
// unless "arrowflag" is 0 or below. Always "SemiBold", "fontsize" 0.58; arrows take 0.2 of the width.
class NqCLAF_SeqStepMenu : public NqCLAF_Base
{
public:
    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox& box) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;
};

// Chord note pickers: background, a rounded frame, the text label over the whole box. The font is
// "Medium" at "fontsize" (0.65) of the box width.
class NqCLAF_ChordNoteMenu : public NqCLAF_Base
{
public:
    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox& box) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};

// As NqCLAF_ChordNoteMenu, but a note name of two to four characters is split over two lines
// ("F#3" shows F# over 3); longer names draw nothing.
class NqCLAF_ChordNoteMenu2 : public NqCLAF_ChordNoteMenu
{
public:
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};

// The MIDI-learn popup menu: a dark window with a grey frame, JUCE's V4 items with a fixed grey
// highlight, and a faint line as separator.
class NqCLAF_MidiLearnPopMenu : public NqCLAF_Base
{
public:
    NqCLAF_MidiLearnPopMenu();

    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
};
