#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/global/DdMidiFileItem.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/MenuRecordButtonStyles.h"
#include "gui/styles/NumberBoxStyles.h"

#include <array>
#include <memory>

class Marlov3GlobalData;

// "Midi Recorder": the take length in bars ("p0_recleng" in the "otherparams" child of the "param"
// tree), the record button that arms all five recorder slots for the next transport start, and
// the drag item of slot 0 once a take is there. Panel and engine talk only through the global
// model's recorder flags, which the panel polls; it never waits for the audio thread.
//
// EDIT (the track-target editor) and the drag items of slots 1-4 are built but get no size in
// this edition, so the user sees neither.
class RecPanel : public juce::Component,
                 public juce::ComponentListener,
                 public juce::MultiTimer,
                 public juce::AsyncUpdater
{
public:
    static constexpr int numItems = 5;

    enum TimerIds
    {
        armedPollTimer = 0,      // 300 ms after arming: waits until the engine has cleared slot 0
        stateChangePollTimer,    // 40 ms: the engine's wake-up flag
        stateChangeDelayTimer,   // 100 ms after a wake-up, once
        itemRefreshTimer,        // 100 ms after the armed poll ends, once
        firstShowTimer           // 1 s after construction, once: shows the rec button
    };

    struct Layout
    {
        juce::Rectangle<int> title, lengthLabel, lengthBox, recButton, dragItem;
    };

    static Layout computeLayout (int w, int h);

    RecPanel (juce::ValueTree paramTree, Marlov3GlobalData& model);
    ~RecPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback (int timerId) override;
    void handleAsyncUpdate() override;
    void componentBeingDeleted (juce::Component& component) override;

    void setColourIndex (int index);

    // EDIT's action: the target editor in a call-out box over the editor; nothing without one.
    void openTargetEditor();
    juce::CallOutBox* getTargetEditorBox() const noexcept
    {
        return dynamic_cast<juce::CallOutBox*> (targetEditorBox.getComponent());
    }

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<NqCLAF_ModOpenButton> editButtonStyle;
    juce::SharedResourcePointer<NqCLAF_RecButton> recButtonStyle;
    juce::SharedResourcePointer<NqCLAF_Seq1NumbBox> numberBoxStyle;
    juce::Colour currentColour { 0xff000000 };
    int colourIndex = 0;
    juce::ValueTree paramTree;
    Marlov3GlobalData& model;
    juce::Component::SafePointer<juce::Component> targetEditorBox;

public:
    std::array<std::unique_ptr<DdMidiFileItem>, numItems> dragItems;
    juce::TextButton editButton;
    juce::Label title, lengthLabel;
    juce::TextButton recButton;
    juce::Slider lengthBox;

private:
    void setupDragItems();
    void setupEditButton();
    void setupRecButton();
    void setupLengthBox();
    void applyLengthBoxColours (juce::Colour textBoxBackground);
    void applyArming();
    void pollArmedFlag();
    void refreshDragItems();
    void closeTargetEditor();

    JUCE_DECLARE_NON_COPYABLE (RecPanel)
};
