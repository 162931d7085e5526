#pragma once

#include "gui/editor/NqMARLOv3_CenterPanelMain.h"
#include "gui/editor/NqPennix_MenuPanel.h"
#include "gui/editor/NqTooltipPanel.h"
#include "gui/foundation/MappableButton.h"
#include "gui/global/NqMARLOv3_BottomPanel.h"
#include "gui/styles/MainPanelButtonStyles.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The editor's only child: the MIDI block ("MUTE", "THRU", "CH LOCK") and the top menu bar in the
// header, the centre area, the bottom panel and the tooltip line.
class NqMARLOv3_MainPanel : public NqGuiBase
{
public:
    struct Layout
    {
        juce::Rectangle<int> caption, mute, thru, channelLock, topBar, centre, bottom, tooltip;
    };

    // The children's rectangles in a panel of width w and height h.
    static Layout computeLayout (int w, int h);

    NqMARLOv3_MainPanel (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree,
                         juce::ValueTree paramTree, Marlov3GlobalData* global, CtrPtchSqData* pitch, LfoData* lfo,
                         ScaleData* scale, ChordData* chord, const juce::Value& hoveredModulator);
    ~NqMARLOv3_MainPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void refreshColours() override;
    void timerCallback (int timerId) override;

    NqMARLOv3_CenterPanelMain& getCentreArea() noexcept { return centreArea; }
    NqMARLOv3_BottomPanel& getBottomPanel() noexcept { return bottomPanel; }
    NqPennix_MenuPanel& getTopBar() noexcept { return topBar; }
    NqTooltipPanel& getTooltipLine() noexcept { return tooltipLine; }

    // The step note names and the custom-scale panel, refreshed once shortly after opening and on
    // the editor's request.
    void refreshNoteNamesAndScale();

private:
    juce::SharedResourcePointer<NqCLAF_Base> labelStyle;
    juce::SharedResourcePointer<NqCLAF_MidiButton> buttonStyle;
    NqMARLOv3_CenterPanelMain centreArea;
    NqMARLOv3_BottomPanel bottomPanel;
    NqTooltipPanel tooltipLine;
    NqPennix_MenuPanel topBar;

public:
    juce::Label midiCaption;
    MappableButton muteButton { "MUTE" }, thruButton { "THRU" };
    juce::TextButton channelLockButton;

private:
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> muteAttachment, thruAttachment;

    void setUpMidiButton (juce::TextButton& button, const juce::String& text, const juce::String& tooltip,
                          float fontSize);
    void setUpCaption();
};
