#pragma once

#include "gui/pitch/EffectUnitPanelBae.h"
#include "gui/styles/ComboBoxStyles.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/ScaleKeyButtonStyle.h"
#include "gui/styles/SelectorToggleButtonStyles.h"
#include "gui/unbuilt/ChordArithmetic.h"
#include "gui/unbuilt/ChordModePanelBase.h"
#include "gui/unbuilt/KeyboardMenu.h"

#include <array>

// The chord editor of a chord mode panel, shown in a call-out box: the chord's five note boxes
// (sharing the owner's selections) on a 128-key display keyboard, a generator from root, octave
// and chord type, transposition, root inversion, sorting, clearing, MIDI note capture ("Key") and
// ".chord" presets. However it goes, it ends the capture through its owner.
class SEQ1ChordModeEditPanel : public EffectUnitPanelBae
{
public:
    static constexpr int numWhiteKeys = 75;
    static constexpr int numBlackKeys = 53;
    static constexpr int numBoxes = chords::numBoxes;
    static constexpr int numShifts = 4;
    enum TimerIds { keyboardRefreshTimer = 0, captureTimer = 1 };

    SEQ1ChordModeEditPanel (ChordModePanelBase& owner, const std::array<juce::Value, numBoxes>& chord, juce::Colour accent);
    ~SEQ1ChordModeEditPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback (int timerId) override;

    void initialisePreset() override;
    void loadPresetFromTree (juce::ValueTree preset, juce::String name) override;
    bool isOwnPresetDocument (const juce::ValueTree& preset) const override;
    juce::XmlElement createPresetXml (juce::String name) override;

    // The note boxes' item indices, and writing them (each box that changes notifies).
    chords::Boxes getChord() const;
    void setChord (const chords::Boxes& boxes, juce::NotificationType notification = juce::sendNotificationSync);

    void refreshKeyboard();
    void generateChord();
    void shiftChord (int semitones);
    void invertChord();
    void sortChord();
    void clearChord();
    // "Key": arms the processor's capture of the chord slot while on.
    void applyCaptureButton();
    void closeEditor();

    const juce::StringArray& getOctaveNames() const noexcept { return octaveNames; }
    const std::array<juce::Rectangle<float>, 11>& getOctaveLabelAreas() const noexcept { return octaveLabelAreas; }

    // The custom chord slot that "Key" arms.
    int captureSlotIndex = 0;

private:
    juce::SharedResourcePointer<NqCLAF_ScaleKeyButton> keyStyle;
    juce::SharedResourcePointer<NqCLAF_SeqStepMenu> noteBoxStyle;
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<NqCLAF_DirButton> buttonStyle;
    juce::SharedResourcePointer<NqCLAF_CloseButton> iconStyle;
    juce::SharedResourcePointer<NqCLAF_CornerFlatMenu> selectorStyle;
    juce::Component::SafePointer<ChordModePanelBase> owner;
    juce::Colour accentColour;
    juce::StringArray octaveNames;
    std::array<juce::Rectangle<float>, 11> octaveLabelAreas;
    juce::Path octaveSeparators;
    float octaveFontHeight = 0.0f;

public:
    std::array<juce::TextButton, numWhiteKeys> whiteKeys;
    std::array<juce::TextButton, numBlackKeys> blackKeys;
    std::array<KeyboardMenu, numBoxes> noteBoxes;
    std::array<juce::Label, numBoxes> noteLabels;
    juce::ComboBox rootBox { "Root" }, octaveBox { "Oct" }, chordBox { "Chord" };
    std::array<juce::TextButton, numShifts> shiftButtons;
    juce::TextButton generateButton { "Generate" }, rootInvButton { "Root Inv" };
    juce::TextButton closeButton { "Close" }, sortButton { "Sort" }, eraserButton { "Eraser" }, keyButton { "Key" };
    juce::TextButton menuButton { "Menu" }, presetButton { "Preset" }, previousButton { "<" }, nextButton { ">" };

private:
    void setupKeys();
    void setupNoteBoxes (const std::array<juce::Value, numBoxes>& chord);
    void setupTextButton (juce::TextButton& button, const juce::String& tooltip, double fontSize, bool icon);
    void setupIconButton (juce::TextButton& button, const juce::String& tooltip, juce::Colour textOn);
    void setupSelector (juce::ComboBox& box, const juce::String& tooltip, const juce::StringArray& items);
    void setupConnectedEdges();
    void endCapture();
    void layoutKeyboard (int m, int iw, int kh);
    void layoutNoteRow (juce::Rectangle<int> column, int top, int height);
    void layoutGenerator (juce::Rectangle<int> column, int top, int height);
};
