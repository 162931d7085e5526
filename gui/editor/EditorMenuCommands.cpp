// The editor's menu commands: the main menu's items, the preset browser's ids and the top bar's
// menu and stepping buttons.
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMARLOv3_MainPanel.h"
#include "gui/foundation/LayoutMath.h"
#include "state/PresetStepping.h"

namespace
{
constexpr float aboutHeightFactor = 0.15f;
const char* const aboutText = NQ_PRODUCT_NAME " " NQ_VERSION_STRING " by " NQ_VENDOR_NAME "\n"
                              " \n"
                              "VST is a trademark of Steinberg Media Technologies GmbH\n"
                              "Audio Units is a trademark of Apple Inc";
} // namespace

void NqMarlov3AudioProcessorEditor::handleMenuCommand (int commandId)
{
    // Only negative ids stop here; 0 goes on to the dispatch below.
    if (commandId < 0)
        return;

    switch (commandId)
    {
        case saveOverCommand:          savePreset (false); return;
        case saveAsCommand:            savePreset (true); return;
        case initialiseAllCommand:     initialiseAll(); return;
        case setPresetFolderCommand:   choosePresetFolder(); return;
        case openPresetFolderCommand:  openPresetFolder(); return;
        case aboutCommand:             showAbout(); return;
        case resetWindowSizeCommand:   resetWindowSize(); return;
        default: break;
    }

    // Link ids run on from firstLinkCommand, so the offset is the button's index. The link range
    // excludes its end while the zoom range includes lastZoomCommand, and an id outside both is
    // taken as a preset's menu id.
    if (commandId >= firstLinkCommand && commandId < firstLinkCommand + (int) linkButtons.size())
        linkButtons[(size_t) (commandId - firstLinkCommand)].triggerClick();
    else if (commandId >= firstZoomCommand && commandId <= lastZoomCommand)
        zoom (commandId);
    else
        loadPresetByMenuId (commandId);
}

void NqMarlov3AudioProcessorEditor::zoom (int commandId)
{
    // Each id step adds 10%, starting from half size: firstZoomCommand gives 0.5, firstZoomCommand
    // + 5 gives 1.0.
    const float factor = (float) (commandId - firstZoomCommand) * 0.1f + 0.5f;

    // Set directly, not through the resize limits: "50%" is smaller than the corner allows.
    setBounds (getX(), getY(), nq::scaledSize (baseWidth, factor), nq::scaledSize (baseHeight, factor));

    // Choosing the current zoom again still restores the bounds, but does not write the settings
    // file.
    if (factor != processor.windowScaleFactor)
    {
        processor.setWindowScaleFactor (factor);
        processor.saveSettings();
    }
}

void NqMarlov3AudioProcessorEditor::initialiseAll()
{
    processor.initialiseAll();
    processor.scaleData.resetToDefaults();
    processor.setCurrentPresetFile ({});

    if (mainPanel != nullptr)
        mainPanel->getBottomPanel().initialiseScalePreset();
}

// Only a folder is ever opened: the path comes from the settings file, and starting whatever it
// names could run a program.
void NqMarlov3AudioProcessorEditor::openPresetFolder()
{
    ensurePresetFolders();
    const auto path = processor.presetFolder.toString();
    // juce::File expects an absolute path, so an empty or relative setting becomes File(), which
    // is no directory and leads to the message below.
    const auto folder = juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();

    if (folder.isDirectory())
        folderOpener (folder);
    else
        showPresetFolderNotFoundMessage();
}

// The dialog starts in the folder that holds the preset folder; a chosen folder is stored and
// saved at once and gets its user sub-folder.
void NqMarlov3AudioProcessorEditor::choosePresetFolder()
{
    const auto path = processor.presetFolder.toString();
    // For a preset folder "/Music/Presets" the dialog opens in "/Music", with "Presets" there to
    // select.
    const auto start = juce::File::isAbsolutePath (path) ? juce::File (path).getParentDirectory() : juce::File();

    presetFolderDialog.launch ("Select Preset Folder of NQ-KELVO free", start,
                               juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                               [safeThis = juce::Component::SafePointer<NqMarlov3AudioProcessorEditor> (this)] (
                                   const juce::File& chosen, const juce::File&)
                               {
                                   // The dialog closes long after this method has returned, so the
                                   // editor is reached through a pointer that becomes null when it
                                   // is deleted.
                                   if (safeThis == nullptr)
                                       return;

                                   // The choice must be stored first, because ensurePresetFolders
                                   // reads the folder back from the processor.
                                   safeThis->processor.presetFolderChosen (chosen);
                                   safeThis->ensurePresetFolders();
                               });
}

void NqMarlov3AudioProcessorEditor::showAbout()
{
    showMessage (aboutText, {}, aboutHeightFactor);
}

void NqMarlov3AudioProcessorEditor::showMainMenu (juce::Button& anchor)
{
    NqMainMenuHandler::showMainMenu (getLocalBounds(), anchor, this);
}

void NqMarlov3AudioProcessorEditor::openPresetBrowser (juce::Button& anchor)
{
    ensurePresetFolders();
    const auto folder = processor.presetFolder.toString();

    // With no preset folder set there is nothing to list and no menu opens, but the button below
    // is still put back to its normal state.
    if (folder.isNotEmpty())
        showPresetBrowserMenu (getLocalBounds(), anchor, folder, processor.currentPresetFile, this);

    anchor.setState (juce::Button::buttonNormal);
    repaint();
}

void NqMarlov3AudioProcessorEditor::loadAdjacentPreset (bool next)
{
    // The listing is rebuilt before the lookup, so that the step is taken among the current
    // folder's presets and the id found matches the one loadPresetByMenuId resolves.
    buildPresetBrowserMenu (processor.presetFolder.toString(), processor.currentPresetFile);
    const int id = presetfiles::adjacentPresetId (getPresetListing().paths, processor.currentPresetFile, next);

    // Ids below 1 mean there is no preset to step to. A valid one takes the same route as a choice
    // from the menu.
    if (id >= 1)
        handleMenuCommand (id);
}

void NqMarlov3AudioProcessorEditor::loadPresetByMenuId (int id)
{
    const auto file = getPresetPathForMenuId (id, processor.presetFolder.toString());

    // A preset that has vanished since it was listed is skipped without a message, and the current
    // one stays loaded.
    if (file.existsAsFile())
        loadPresetFile (file);
}
