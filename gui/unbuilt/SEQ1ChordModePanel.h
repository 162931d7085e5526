#pragma once

#include "gui/styles/ChordEditButtonStyle.h"
#include "gui/styles/ComboBoxStyles.h"
#include "gui/unbuilt/ChordModePanelBase.h"
#include "gui/unbuilt/KeyboardMenu.h"

#include <array>
#include <functional>

// The chord part of a SEQ1 step knob unit: five note menus holding one chord of up to five notes
// and "Edit", which opens the chord editor in a call-out box over the plug-in editor. The chord
// lives only in the menus' selections (the open editor shares them); nothing is bound to a tree or
// a parameter.
class SEQ1ChordModePanel : public ChordModePanelBase
{
public:
    static constexpr int numNotes = 5;

    SEQ1ChordModePanel();
    ~SEQ1ChordModePanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void enablementChanged() override;
    void refreshColours() override;
    // Ends the processor's MIDI note capture (nothing without a plug-in editor above).
    void stopChordCapture() override;

    void openChordEditor();
    // The chord editor's box while it is open.
    juce::CallOutBox* getChordEditorBox() const noexcept { return editorBox.getComponent(); }

    // How the chord editor's box is shown (it owns the editor and deletes it once dismissed); tests
    // replace it, as JUCE's own closes its box while the process is not in the foreground.
    using CallOutLauncher = std::function<juce::CallOutBox& (std::unique_ptr<juce::Component>, juce::Rectangle<int>, juce::Component*)>;
    CallOutLauncher launchCallOut = &juce::CallOutBox::launchAsynchronously;

    juce::Colour backgroundColour;
    juce::Colour accentColour;
    // Background and menu accents of the other panel colour; nothing sets it yet.
    bool alternateBackground = false;

private:
    juce::SharedResourcePointer<NqCLAF_ChordNoteMenu2> noteMenuStyle;
    juce::SharedResourcePointer<NqCLAF_ChordEditButton> editButtonStyle;
    juce::Component::SafePointer<juce::CallOutBox> editorBox;

public:
    std::array<KeyboardMenu, numNotes> noteMenus;
    juce::TextButton editButton { "Edit" };

private:
    void setupNoteMenu (KeyboardMenu& menu);
    void setupEditButton();
};
