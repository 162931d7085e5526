#pragma once

#include "gui/foundation/MappableButton.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/pitch/PresetChooser.h"
#include "gui/pitch/PresetMenuCommands.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/ModulationUnitScope.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <functional>

// The base of every centre unit panel: the header strip with the unit's power switch, the hidden
// minimise and lower-pane states with the geometry that follows from them, the unit preset menu
// (a right click on the panel's own surface) with its preset files, and the drag container for
// drags that start inside the panel. The subclass lays out and paints everything, calling
// layoutHeader and refreshHeaderColours itself. Message thread only.
class NqCenterUnitPanelBase : public NqGuiBase,
                              public juce::DragAndDropContainer,
                              public juce::DragAndDropTarget,
                              public ModulationUnitScope,
                              public PresetMenuCommands
{
public:
    static constexpr int firstPresetId = 1011;

    explicit NqCenterUnitPanelBase (juce::Colour unitColour);
    ~NqCenterUnitPanelBase() override;

    // Hooks for the subclass; empty here.
    virtual void initialiseUnit() {}
    virtual void attachHostParameters (juce::AudioProcessorValueTreeState&) {}
    virtual void refreshNoteNames() {}
    virtual void setUnitEnabled (bool) {}
    virtual void rebuildBackground() {}

    // What a unit preset file named presetName holds: by default the unit's data as the processor
    // gives it (none without an editor above the panel). Without a document nothing is written.
    virtual std::unique_ptr<juce::XmlElement> createPresetXml (const juce::String& presetName) const;
    // Applies a loaded unit preset: by default the processor takes the unit's data from it.
    // False when the document was refused (not this unit's kind of preset).
    virtual bool applyPresetDocument (const juce::ValueTree& preset);

    // The unit the modulation slots inside the panel belong to.
    int getModulationUnitKind() const override { return unitKind; }
    int getModulationUnitIndex() const override { return unitIndex; }

    void attachPowerParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);
    void layoutHeader();
    void refreshHeaderColours();

    // 0 overwrites the current preset, 1 saves as a new one.
    void performSaveCommand (int choice) override;

    // The unit preset menu and its parts.
    juce::PopupMenu buildPresetMenu();
    void addPresetFilesToMenu (juce::PopupMenu& menu, const juce::String& folder);
    void handlePresetMenuResult (int id);
    void savePreset (int command);
    void loadPreset (int position);
    // The choosers' completions; an empty file is a cancelled chooser.
    void onSaveAsChosen (const juce::File& chosen);
    void onPresetFolderChosen (const juce::File& chosen);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    bool isInterestedInDragSource (const SourceDetails&) override { return false; }
    void itemDropped (const SourceDetails&) override {}

    MappableButton powerButton;
    juce::TextButton menuButton;
    juce::TextButton minimiseButton, lowerPaneButton, lowerPaneSizeButton;

    bool isMinimised() const { return minimiseButton.getToggleState(); }

    // A minimised panel shows only its header, with the power switch at its left end. Unset, the
    // header covers the whole panel, for a container that shrinks a minimised panel to one row;
    // set, the panel keeps its size and the header is a row along its top, as thick as the
    // upright header strip of the panel laid out in full.
    bool minimisesToHeaderRow = false;

    int unitKind = -1;
    int unitIndex = 0;
    juce::Colour unitColour;
    juce::Colour headerColourNormal, headerColourMinimised;

    juce::Rectangle<float> headerArea;
    juce::Rectangle<int> bodyArea, sideColumnArea, lowerArea;
    juce::Path headerPath, outlinePath, dividerPath;

    const std::array<juce::String, 5> unitPresetExtensions { ".pchsq", ".prmsq", ".ccsq", ".octsq", ".ccrk" };
    juce::String presetExtension;
    juce::String presetFolder;
    juce::String currentPresetFile;
    juce::StringArray presetFiles;

    using ChooserRequest = PresetChooserRequest;

    // How the panel shows its file choosers (by default JUCE's native chooser, owned by the panel)
    // and opens a folder in the desktop's file manager; tests replace them, as no dialog or file
    // manager can run there.
    std::function<void (const ChooserRequest&)> launchChooser;
    std::function<void (const juce::File& folder)> openFolderInFileManager;

private:
    juce::SharedResourcePointer<NqCLAF_SvgButton> svgButtonStyle;
    juce::SharedResourcePointer<NqCLAF_Label3> labelStyle;
    juce::SharedResourcePointer<NqCLAF_NumbPwrButton> powerButtonStyle;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> powerAttachment;
    std::unique_ptr<juce::FileChooser> presetChooser;
    // A "Save as" target that appending the extension made into an existing file: written only
    // once the overwrite question is answered "Overwrite".
    juce::File pendingSaveAsFile;

    void setUpPowerButton();
    void setUpMenuButton();
    void layoutExpanded (int w, int h, float headerWidth, float upperHeight);
    void layoutMinimised (int w, int h);
    juce::String* settingsFolderOfKind();
    bool writePresetFile (const juce::File& file);
};
