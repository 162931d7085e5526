#pragma once

#include "gui/pitch/EffectUnitPanelBae.h"
#include "gui/styles/ComboBoxStyles.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/MenuRecordButtonStyles.h"

#include <juce_audio_processors/juce_audio_processors.h>

class ScaleEditPanel;

#include <array>
#include <memory>

class Marlov3GlobalData;
class ScaleData;

// The custom scale of the scale section: a one-octave keyboard picture of the scale model's
// current scale, the root ("p8_scale_root") and "Root Shift" ("p8_scale_rootshift"), "EDIT" for the
// key editor in a call-out box, and the scale presets (".scaletype1": list, "<", ">", "Menu").
// The twelve key flags live in the "param" tree; the picture reads the model's rebuilt table.
class ScaleType1Panel : public EffectUnitPanelBae,
                        public juce::ComponentListener
{
public:
    static constexpr int numPitchClasses = 12;
    enum TimerIds { redrawAndNoteNamesTimer = 0, redrawAndPresetNameTimer = 1 };

    struct Layout
    {
        juce::Rectangle<float> frame, keyboardArea;
        juce::Rectangle<int> edit, menu, root, rootShift, previous, presetName, next;
    };

    struct KeyboardPicture
    {
        juce::Path inScale, outOfScale;
    };

    static Layout computeLayout (int w, int h);
    // Pitch classes that the model's scale reaches (all of them with the scale off).
    static std::array<bool, numPitchClasses> inScaleClasses (const ScaleData& model);
    // The keys' rounded rectangles in the keyboard area, sorted by the set.
    static KeyboardPicture drawKeys (juce::Rectangle<float> area, const std::array<bool, numPitchClasses>& inScale);

    ScaleType1Panel (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree, juce::ValueTree paramTree,
                     Marlov3GlobalData& globalModel, ScaleData& scaleModel);
    ~ScaleType1Panel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void enablementChanged() override;
    void refreshColours() override;
    void timerCallback (int timerId) override;
    void valueChanged (juce::Value&) override;
    void componentVisibilityChanged (juce::Component& component) override;

    void initialisePreset() override;
    void loadPresetFromTree (juce::ValueTree preset, juce::String name) override;
    bool isOwnPresetDocument (const juce::ValueTree& preset) const override;
    void storePresetFolder() override;
    juce::XmlElement createPresetXml (juce::String name) override;

    void restorePresetName();
    void rebuildKeyboardDisplay();
    void showPresetListMenu();
    void showPresetCommandMenu();
    void stepPreset (bool next);
    void openEditPanel();

    const KeyboardPicture& getKeyboardPicture() const noexcept { return picture; }
    bool isKeyboardShown() const noexcept { return keysShown; }
    // The key editor's box while it is shown.
    juce::CallOutBox* getEditPanelBox() const noexcept;

private:
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<NqCLAF_SvgButton> svgStyle;
    juce::SharedResourcePointer<NqCLAF_ModOpenButton> buttonStyle;
    juce::SharedResourcePointer<NqCLAF_SeqStepMenu> rootBoxStyle;
    juce::Rectangle<float> frame, keyboardArea;
    KeyboardPicture picture;
    bool keysShown = false;
    juce::Colour frameFill, frameOutline;
    juce::AudioProcessorValueTreeState& parameters;
    juce::ValueTree paramTree;
    ScaleData& scaleModel;
    // The key editor and its box belong to this panel, so both (and the editor's parameter
    // attachments) go with it; a dismissed box is only hidden until the next EDIT or the end.
    std::unique_ptr<ScaleEditPanel> keyEditor;
    std::unique_ptr<juce::CallOutBox> keyEditorBox;

public:
    juce::TextButton menuButton, editButton;
    juce::ComboBox rootBox;
    juce::TextButton rootShiftButton, presetNameButton, previousButton, nextButton;

private:
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> rootShiftAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> rootAttachment;

    void setupButton (juce::TextButton& button, const juce::String& text, const juce::String& tooltip);
    void setupRootBox();
    // The scale folder of the settings, read through the editor above; false without one.
    bool copySettingsFolder();
    void refreshEditorNoteNames();
    void closeEditPanel();
};
