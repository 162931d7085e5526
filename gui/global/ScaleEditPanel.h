#pragma once

#include "gui/foundation/SharedIntResource.h"
#include "gui/pitch/EffectUnitPanelBae.h"
#include "gui/styles/ComboBoxStyles.h"
#include "gui/styles/ScaleKeyButtonStyle.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>

// The custom scale's piano-key editor, shown in a call-out box: seven white and five black toggle
// keys on the twelve key flags of the "param" tree, captioned from the root, with the root and
// "Root Shift" on their host parameters and the scale presets' list, "<" and ">".
class ScaleEditPanel : public EffectUnitPanelBae
{
public:
    static constexpr int numWhiteKeys = 7, numBlackKeys = 5;
    static constexpr int refreshDelayMs = 150, loadRefreshDelayMs = 350;

    struct Layout
    {
        std::array<juce::Rectangle<int>, numWhiteKeys> whiteKeys;
        std::array<juce::Rectangle<int>, numBlackKeys> blackKeys;
        juce::Rectangle<int> root, rootShift, presetName, previous, next;
    };

    static Layout computeLayout (int w, int h);

    explicit ScaleEditPanel (juce::ValueTree paramTree);
    ~ScaleEditPanel() override;

    void attachHostParameters (juce::AudioProcessorValueTreeState& state);
    void refreshKeyCaptions();

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback (int timerId) override;

    void initialisePreset() override;
    void loadPresetFromTree (juce::ValueTree preset, juce::String name) override;
    bool isOwnPresetDocument (const juce::ValueTree& preset) const override;
    juce::XmlElement createPresetXml (juce::String name) override;

    void showPresetList();
    void stepPreset (bool next);

    // White keys 1-7 then black keys 1-5, as the flags.
    juce::TextButton& key (int index) { return keys[(size_t) index]; }

private:
    juce::SharedResourcePointer<NqCLAF_ScaleKeyButton> keyStyle;
    juce::SharedResourcePointer<NqCLAF_CornerFlatMenu> rootBoxStyle;
    juce::SharedResourcePointer<NqCLAF_DirButton> buttonStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    juce::Colour background;
    juce::ValueTree paramTree;
    std::array<juce::TextButton, numWhiteKeys + numBlackKeys> keys;

public:
    juce::ComboBox rootBox;
    juce::TextButton rootShiftButton, presetButton, previousButton, nextButton, menuButton;

private:
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> rootAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> rootShiftAttachment;

    void setupKey (int index);
    void setupRootBox();
    void setupSmallButton (juce::TextButton& button, const juce::String& text, const juce::String& tooltip, int edges);
    void showPresetName (const juce::String& name);
};
