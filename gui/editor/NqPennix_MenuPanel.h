#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/MainPanelButtonStyles.h"

#include <vector>

// The top bar: product and version captions, "Menu", the preset name, "<", ">", "Save",
// "Save As" and the maker caption. It keeps the preset-name button in step with the "param" tree's
// "presetname" and hands every action to the editor; the overwrite question of "Save" it asks
// itself.
class NqPennix_MenuPanel : public NqGuiBase
{
public:
    struct Layout
    {
        juce::Rectangle<int> productCaption, makerCaption;
        std::vector<juce::Rectangle<int>> cells;  // version, Menu, preset name, <, >, Save, Save As
    };

    static Layout computeLayout (int w, int h);

    explicit NqPennix_MenuPanel (juce::ValueTree paramTree);
    ~NqPennix_MenuPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void layoutChildren() override;
    void performSaveCommand (int choice) override;
    void valueChanged (juce::Value& value) override;

    // Where the main panel placed the bar; the editor anchors call-outs on the bar's buttons with it.
    int barX = 0;

private:
    juce::SharedResourcePointer<NqCLAF_PresetButton> buttonStyle;
    const juce::Colour background;
    juce::Label presetNameLabel;

public:
    juce::TextButton versionCaption, menuButton, presetButton, previousButton, nextButton, saveButton, saveAsButton,
        productCaption, makerCaption;

private:
    Layout layout;

    void setUpButton (juce::TextButton& button, const juce::String& text, const juce::String& componentId,
                      const juce::String& tooltip, int connectedEdges);
    void askOverwriteQuestion();
};
