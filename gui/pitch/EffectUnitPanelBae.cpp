/*
 * Runs the preset menu of a side panel, from listing a folder to loading and saving its files.
 * addPresetFilesToMenu fills presetFiles, and menu ids count from firstPresetId into that list, so
 * a listing has to come before a load by id. Choosers and the overwrite question answer later: the
 * choosers through onSaveAsChosen and onPresetFolderChosen, the question through
 * performSaveCommand. Between question and answer, pendingSaveAsFile tells whether a Save as
 * target or the current preset is at stake.
 */
#include "gui/pitch/EffectUnitPanelBae.h"

#include "gui/pitch/ConfirmOverwrite.h"
#include "gui/pitch/PresetFileNaming.h"
#include "gui/pitch/PresetListingMenu.h"
#include "state/PresetListing.h"
#include "state/PresetStepping.h"
#include "state/XmlPresetFile.h"

namespace
{
// Paths come from the settings or the last listing: only full paths name a file.
juce::File fileAt (const juce::String& path)
{
    // Empty or relative text gives File(), the same value a cancelled chooser delivers.
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}

juce::File legalFile (const juce::File& file)
{
    // File() passes through untouched. A cleaned path goes through fileAt again, so it must still
    // be absolute to name a file.
    return file == juce::File() ? file : fileAt (juce::File::createLegalPathName (file.getFullPathName()));
}
} // namespace

EffectUnitPanelBae::EffectUnitPanelBae()
{
    launchChooser = [this] (const PresetChooserRequest& request) { launchNativePresetChooser (presetChooser, request); };
    openFolderInFileManager = [] (const juce::File& folder) { folder.startAsProcess(); };
}

EffectUnitPanelBae::~EffectUnitPanelBae()
{
    // Drops a chooser that is still open while the panel's other members still exist.
    presetChooser.reset();
}

// A valid name is kept, so the files of such names stay as they were; in any other, characters
// that XML names cannot hold become "_", with a leading "_" where the first one cannot start it.
juce::String EffectUnitPanelBae::xmlTagFor (const juce::String& presetName)
{
    if (juce::XmlElement::isValidXmlName (presetName))
        return presetName;

    juce::String tag;

    // Each character is tested behind a "_" because digits and hyphens may appear in an XML name
    // but not start one. "My Lead" becomes "My_Lead".
    for (auto c : presetName)
        tag += juce::XmlElement::isValidXmlName ("_" + juce::String::charToString (c)) ? juce::String::charToString (c)
                                                                                     : juce::String ("_");

    // "2nd" keeps its characters but cannot start with a digit, so it becomes "_2nd"; an empty
    // name becomes "_". Different names can share a tag ("A B" and "A_B"), which is why loading
    // takes the preset's name from the file name.
    return juce::XmlElement::isValidXmlName (tag) ? tag : "_" + tag;
}

juce::XmlElement EffectUnitPanelBae::createPresetXml (juce::String presetName)
{
    return juce::XmlElement (xmlTagFor (presetName));
}

juce::PopupMenu EffectUnitPanelBae::buildPresetMenu()
{
    juce::PopupMenu menu;

    if (presetFolder.isNotEmpty())
        addPresetFilesToMenu (menu, presetFolder);

    return menu;
}

void EffectUnitPanelBae::addPresetFilesToMenu (juce::PopupMenu& menu, const juce::String& folder)
{
    // Menu and presetFiles come from the same listing, so ids and positions agree until the next
    // one replaces both.
    const auto listing = presetfiles::listUnitPresets (fileAt (folder), presetExtension, currentPresetFile, firstPresetId);
    presetFiles = listing.paths;
    addPresetListingToMenu (menu, listing);
}

void EffectUnitPanelBae::handlePresetMenuResult (int id, juce::Component* anchor)
{
    // A new command drops an unanswered overwrite question's Save as target.
    pendingSaveAsFile = juce::File();
    overwriteAnchor = anchor;

    if (id == saveCommand)
    {
        // Save overwrites only a current preset that is in the latest listing; otherwise it acts
        // as Save as.
        if (presetFiles.contains (currentPresetFile))
            askBeforeOverwriting();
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
        if (const auto folder = fileAt (presetFolder); folder.isDirectory())
            openFolderInFileManager (folder);
    }
    else if (id == setFolderCommand)
    {
        launchChooser ({ "Select Preset Folder", fileAt (presetFolder).getParentDirectory(), {},
                         juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                         completionWhileAlive (*this, &EffectUnitPanelBae::onPresetFolderChosen) });
    }
    else if (id == initialiseCommand)
    {
        initialisePreset();
    }
    else if (id >= firstPresetId)
    {
        // Id 1007 is position 2. loadPresetAt checks the upper bound, since the id may exceed the
        // list.
        loadPresetAt (id - firstPresetId);
    }
}

void EffectUnitPanelBae::askBeforeOverwriting()
{
    // The anchor can be gone by the time a Save as chooser answers; the question then points at
    // the panel itself.
    auto* anchor = overwriteAnchor.getComponent();
    confirmOverwrite (*this, anchor != nullptr ? *anchor : *this);
}

void EffectUnitPanelBae::performSaveCommand (int choice)
{
    // The pending target has priority over the current preset. It is cleared as it is taken, so a
    // later "Overwrite" cannot write to it again.
    if (choice == 0 && pendingSaveAsFile != juce::File())
        writePresetFile (std::exchange (pendingSaveAsFile, juce::File()));
    else if (choice == 0)
        savePreset (saveCommand);
    else if (choice == 1)
    {
        pendingSaveAsFile = juce::File();
        savePreset (saveAsCommand);
    }
}

void EffectUnitPanelBae::savePreset (int command)
{
    // Writes without asking, because handlePresetMenuResult has already put the question. With no
    // current preset, a plain save falls through to the chooser below.
    if (command == saveCommand && currentPresetFile.isNotEmpty())
    {
        const auto file = legalFile (fileAt (currentPresetFile));

        if (file == juce::File() || ! file.getParentDirectory().hasWriteAccess())
            saveTargetUnavailable();
        else
            writePresetFile (file);

        return;
    }

    const auto folder = fileAt (presetFolder);

    if (! folder.isDirectory())
    {
        presetFolderUnavailable();
        return;
    }

    launchChooser ({ "save preset as...", folder, "*" + presetExtension,
                     juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                         | juce::FileBrowserComponent::warnAboutOverwriting,
                     completionWhileAlive (*this, &EffectUnitPanelBae::onSaveAsChosen) });
}

void EffectUnitPanelBae::onSaveAsChosen (const juce::File& chosen)
{
    // A cancelled chooser ends here without any message hook being called.
    if (chosen == juce::File())
        return;

    const auto legal = legalFile (chosen);

    if (! legal.getParentDirectory().hasWriteAccess())
    {
        saveTargetUnavailable();
        return;
    }

    const auto target = withPresetExtension (legal, presetExtension);

    // The chooser's own warning only saw the name without the extension.
    if (target != legal && target.exists())
    {
        pendingSaveAsFile = target;
        askBeforeOverwriting();
        return;
    }

    writePresetFile (target);
}

void EffectUnitPanelBae::writePresetFile (const juce::File& file)
{
    // The file name is the preset's name: "Warm Pad.xml" gives "Warm Pad", which the base
    // createPresetXml turns into the element Warm_Pad.
    const auto document = createPresetXml (file.getFileNameWithoutExtension());

    // The safe write replaces the old file only once the new one is complete.
    if (presetfiles::writeXmlPresetFile (file, document, presetfiles::MissingFolders::create)
        != presetfiles::SaveOutcome::saved)
        saveTargetUnavailable();
}

void EffectUnitPanelBae::onPresetFolderChosen (const juce::File& chosen)
{
    if (! chosen.isDirectory())
        return;

    // Set before the hook runs, so that a subclass can store the new value from presetFolder. The
    // file list is not rebuilt here; the next listing does that.
    presetFolder = chosen.getFullPathName();
    storePresetFolder();
}

void EffectUnitPanelBae::loadPresetAt (int position)
{
    if (! juce::isPositiveAndBelow (position, presetFiles.size()))
        return;

    const auto file = fileAt (presetFiles[position]);

    if (! file.existsAsFile())
        return;

    // Made current before parsing, so a file that turns out unreadable or of another kind still
    // counts as the position to step on from.
    currentPresetFile = file.getFullPathName();

    if (const auto xml = presetfiles::readXmlPresetFile (file))
        if (const auto preset = juce::ValueTree::fromXml (*xml); isOwnPresetDocument (preset))
            loadPresetFromTree (preset, file.getFileNameWithoutExtension());
}

void EffectUnitPanelBae::loadAdjacentPreset (bool next, const juce::String& storedName)
{
    if (presetFolder.isNotEmpty())
    {
        // Called only to renew presetFiles, so files added or removed since the last menu are
        // taken into account; the menu itself is thrown away. Without a folder, stepping uses the
        // list as it stands.
        juce::PopupMenu discarded;
        addPresetFilesToMenu (discarded, presetFolder);
    }

    // Without a current preset, the listed one named `storedName` (exactly) stands for it.
    const int target = presetfiles::adjacentSidePanelPreset (presetFiles, currentPresetFile, storedName, next);

    // A negative target means there is no preset to step to.
    if (target >= 0)
        loadPresetAt (target);
}
