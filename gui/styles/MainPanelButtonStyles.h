#pragma once

#include "gui/foundation/NqCLAF_Base.h"

// The text buttons of the main panel's MIDI block, of the top menu bar and of the add-unit menu.
// Shared per process (juce::SharedResourcePointer); each draws from the button's colour ids, text,
// name, state and component properties alone.

// A framed toggle showing a padlock under the caption "Midi CH".
class NqCLAF_ChLockButton : public NqCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown) override;
};

// A framed toggle showing an icon chosen by the component name: "mute" or "thru".
class NqCLAF_MuteButton : public NqCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown) override;
};

// The MIDI block's toggles ("MUTE", "THRU", "CH LOCK"): grey face, text, outline while on or hovered.
class NqCLAF_MidiButton : public NqCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown) override;
};

// The top bar's buttons: rounded bodies joined where connected; "<", ">", "Undo", "Redo" and
// "Menu" show icons, other texts show themselves.
class NqCLAF_PresetButton : public NqCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown) override;
};

// The add-unit menu's unit buttons: a face over a dark frame with a thicker bottom edge.
class NqCLAF_CenterUnitAddButton : public NqCLAF_BaseBase
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown) override;
};
