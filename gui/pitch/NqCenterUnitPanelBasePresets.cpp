// The unit preset menu and the unit preset files of NqCenterUnitPanelBase.
#include "gui/pitch/NqCenterUnitPanelBase.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/pitch/ConfirmOverwrite.h"
#include "gui/pitch/PresetFileNaming.h"
#include "gui/pitch/PresetListingMenu.h"
#include "state/XmlPresetFile.h"

namespace
{
using FolderSetting = juce::String PluginSettingState::*;

// The settings' unit preset folder of each unit kind.
const std::array<FolderSetting, 5> unitFolderSettings { &PluginSettingState::pitchSeqPresetFolder,
                                                        &PluginSettingState::paramSeqPresetFolder,
                                                        &PluginSettingState::ccSeqPresetFolder,
                                                        &PluginSettingState::octTpSeqPresetFolder,
                                                        &PluginSettingState::ccRackPresetFolder };

// Paths come from the settings file or the last listing: only full paths name a file.
juce::File fileAt (const juce::String& path)
{
    // A relative or empty path gives the null File, which is no directory and equals juce::File(),
    // so the callers' checks turn it away.
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}

NqMarlov3AudioProcessorEditor* editorAbove (const juce::Component& c)
{
    return c.findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();
}
} // namespace

// Returns a pointer into the processor's live settings, so a caller can both read the folder and
// store a new one. It is null without an editor above the panel and for a kind outside the table,
// such as the initial -1.
juce::String* NqCenterUnitPanelBase::settingsFolderOfKind()
{
    auto* editor = editorAbove (*this);

    if (editor == nullptr || ! juce::isPositiveAndBelow (unitKind, (int) unitFolderSettings.size()))
        return nullptr;

    PluginSettingState& settings = editor->getProcessor();
    return &(settings.*unitFolderSettings[(size_t) unitKind]);
}

juce::PopupMenu NqCenterUnitPanelBase::buildPresetMenu()
{
    // Clamping keeps the index valid for every kind: -1 takes the first extension, 7 would take
    // the last. The choice is kept in the member because later saves from this menu use it too.
    presetExtension = unitPresetExtensions[(size_t) juce::jlimit (0, (int) unitPresetExtensions.size() - 1, unitKind)];

    // Without an editor or with a negative kind the panel keeps the folder it had. A kind past the
    // end of the table empties it instead.
    if (editorAbove (*this) != nullptr && unitKind >= 0)
    {
        const auto* folder = settingsFolderOfKind();
        presetFolder = folder != nullptr ? *folder : juce::String();
    }

    juce::PopupMenu presets;
    // Must follow the two steps above, because the listing is filtered by the extension and read
    // from the folder they set.
    addPresetFilesToMenu (presets, presetFolder);

    juce::PopupMenu menu;
    menu.addSubMenu ("Preset", presets);
    menu.addSeparator();
    menu.addItem (saveCommand, "Save");
    menu.addItem (saveAsCommand, "Save as...");
    menu.addSeparator();
    menu.addItem (initialiseCommand, "Initialize");
    menu.addSeparator();
    menu.addItem (openFolderCommand, "Open Preset Folder");
    menu.addItem (setFolderCommand, "Set Preset Folder");
    return menu;
}

void NqCenterUnitPanelBase::addPresetFilesToMenu (juce::PopupMenu& menu, const juce::String& folder)
{
    const auto listing = presetfiles::listUnitPresets (fileAt (folder), presetExtension, currentPresetFile, firstPresetId);
    // Kept in the menu's order, since a chosen id is later turned back into a position in this
    // list. It has to be replaced whenever a menu is built, or an id would load another file.
    presetFiles = listing.paths;
    addPresetListingToMenu (menu, listing);
}

void NqCenterUnitPanelBase::handlePresetMenuResult (int id)
{
    // A new command drops an unanswered overwrite question.
    pendingSaveAsFile = juce::File();

    if (id == saveCommand)
    {
        // Overwriting is offered only when the current preset was in the last listing. With no
        // current preset, or one from another folder, Save acts as "Save as". The answer to the
        // question comes back through performSaveCommand.
        if (presetFiles.contains (currentPresetFile))
            confirmOverwrite (*this, menuButton);
        else
            savePreset (saveAsCommand);
    }
    else if (id == saveAsCommand)
    {
        savePreset (saveAsCommand);
    }
    else if (id == openFolderCommand)
    {
        // Only a folder: a path that names a file is never started.
        const auto folder = fileAt (presetFolder);

        if (folder.isDirectory())
            openFolderInFileManager (folder);
    }
    else if (id == setFolderCommand)
    {
        launchChooser ({ "Select Preset Folder", {}, {},
                         juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                         completionWhileAlive (*this, &NqCenterUnitPanelBase::onPresetFolderChosen) });
    }
    else if (id == initialiseCommand)
    {
        // The panel's own controls are reset before the processor resets the unit's data. With the
        // current preset cleared, the next Save asks for a name and cannot overwrite the preset
        // loaded earlier.
        initialiseUnit();
        currentPresetFile.clear();

        if (auto* editor = editorAbove (*this))
            editor->getProcessor().initialiseUnit (unitKind, unitIndex);
    }
    else if (id >= firstPresetId && id - firstPresetId < presetFiles.size())
    {
        // With the first id at 1011, id 1013 loads position 2. An id beyond the listing matches no
        // branch and does nothing.
        loadPreset (id - firstPresetId);
    }
}

void NqCenterUnitPanelBase::performSaveCommand (int choice)
{
    // Answer 0 serves two questions. A waiting "Save as" target comes first; only without one does
    // it mean the current preset.
    if (choice == 0 && pendingSaveAsFile != juce::File())
    {
        // Emptied before the write, so a repeated answer cannot write the same target again,
        // whether or not this write succeeds.
        const auto file = std::exchange (pendingSaveAsFile, juce::File());

        if (writePresetFile (file))
            currentPresetFile = file.getFullPathName();
    }
    else if (choice == 0)
    {
        savePreset (saveCommand);
    }
    else if (choice == 1)
    {
        // Choosing a new name abandons the waiting target, which a later answer 0 would otherwise
        // overwrite.
        pendingSaveAsFile = juce::File();
        savePreset (saveAsCommand);
    }
}

void NqCenterUnitPanelBase::savePreset (int command)
{
    // A save with no current preset falls through to the chooser. One whose path is not absolute,
    // or whose folder cannot be written, ends here silently and opens no chooser.
    if (command == saveCommand && currentPresetFile.isNotEmpty())
    {
        const auto file = fileAt (currentPresetFile);

        if (file != juce::File() && file.getParentDirectory().hasWriteAccess())
            writePresetFile (file);

        return;
    }

    const auto folder = fileAt (presetFolder);

    // The chooser starts in the preset folder, so without an existing one "Save as" does nothing.
    if (! folder.isDirectory())
        return;

    launchChooser ({ "save preset as...", folder, "*" + presetExtension,
                     juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                         | juce::FileBrowserComponent::warnAboutOverwriting,
                     completionWhileAlive (*this, &NqCenterUnitPanelBase::onSaveAsChosen) });
}

void NqCenterUnitPanelBase::onSaveAsChosen (const juce::File& chosen)
{
    if (chosen == juce::File() || ! chosen.getParentDirectory().hasWriteAccess())
        return;

    // For example "Bass" becomes "Bass.pchsq" for the first kind. Everything below works on this
    // name, not on the one the chooser returned.
    const auto target = withPresetExtension (chosen, presetExtension);

    if (editorAbove (*this) == nullptr)
        return;

    // The chooser's own warning only saw the name without the extension.
    if (target != chosen && target.exists())
    {
        pendingSaveAsFile = target;
        confirmOverwrite (*this, menuButton);
        return;
    }

    // The new file becomes the current preset only after a successful write; otherwise a later
    // Save still goes to the previous one.
    if (writePresetFile (target))
        currentPresetFile = target.getFullPathName();
}

std::unique_ptr<juce::XmlElement> NqCenterUnitPanelBase::createPresetXml (const juce::String&) const
{
    auto* editor = editorAbove (*this);

    if (editor == nullptr)
        return {};

    juce::ValueTree preset ("Preset");
    // The processor fills the tree in place; a ValueTree is a shared handle, so the additions are
    // visible here. The name argument is unused by this default version.
    editor->getProcessor().buildUnitPresetTree (preset, unitKind, unitIndex);
    return preset.createXml();
}

bool NqCenterUnitPanelBase::applyPresetDocument (const juce::ValueTree& preset)
{
    auto* editor = editorAbove (*this);
    // Without an editor the preset counts as refused, so loadPreset leaves the current preset as
    // it was.
    return editor != nullptr && editor->getProcessor().applyUnitPresetTree (preset, unitKind, unitIndex);
}

// False covers both a missing document and a failed write. Callers rely on it to decide whether
// the file may become the current preset.
bool NqCenterUnitPanelBase::writePresetFile (const juce::File& file)
{
    const auto xml = createPresetXml (file.getFileNameWithoutExtension());

    // The safe write replaces the old file only once the new one is complete; a failed save
    // leaves it as it was and, as every failure here, shows nothing.
    return xml != nullptr
           && presetfiles::writeXmlPresetFile (file, *xml, presetfiles::MissingFolders::create)
                  == presetfiles::SaveOutcome::saved;
}

void NqCenterUnitPanelBase::loadPreset (int position)
{
    if (! juce::isPositiveAndBelow (position, presetFiles.size()))
        return;

    // A refused file changes nothing, not even which preset is the current one.
    const auto file = fileAt (presetFiles[position]);
    // The file may have been removed or changed since the menu was built; a null document ends the
    // load before anything is touched.
    const auto xml = presetfiles::readXmlPresetFile (file);

    if (xml == nullptr)
        return;

    const auto preset = juce::ValueTree::fromXml (*xml);

    if (preset.isValid() && applyPresetDocument (preset))
        currentPresetFile = file.getFullPathName();
}

void NqCenterUnitPanelBase::onPresetFolderChosen (const juce::File& chosen)
{
    if (chosen == juce::File())
        return;

    presetFolder = chosen.getFullPathName();

    // Without an editor the new folder still holds for this panel but is not stored in the
    // settings.
    if (auto* folder = settingsFolderOfKind())
    {
        *folder = presetFolder;
        // No null check is needed, as settingsFolderOfKind returns a folder only when there is an
        // editor.
        editorAbove (*this)->getProcessor().saveSettings();
    }
}
