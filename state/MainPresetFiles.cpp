/*
 * Saves the processor's state as a main preset archive and loads it back. Both kinds of save go
 * through saveMainPreset, which builds the named document and the archive in memory, writes the
 * file, and changes the processor only after the write has succeeded. Loading follows the same
 * rule: the archive is read and judged first, and only an accepted document reaches the processor.
 */
#include "state/MainPresetFiles.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "state/StoredZipWriter.h"
#include "state/XmlPresetFile.h"

namespace presetfiles
{
namespace
{
const juce::Identifier presetNameKey ("presetname");

// The state document with `presetName` in place of the live preset name, as the state writer
// stores it; the live name changes only once the file is saved.
juce::XmlElement stateDocumentNamed (NqMarlov3AudioProcessor& processor, const juce::String& presetName)
{
    auto document = processor.createStateXml ({});

    // An empty name, as when saving over the current preset, leaves the name the document already
    // carries.
    if (presetName.isNotEmpty())
        if (auto* param = document.getChildByName ("param"))
            param->setAttribute (presetNameKey, presetName);

    return document;
}

// Called only after a successful write. The tree lock covers just the name change and is released
// before the current folder and file are set.
void adoptSavedPreset (NqMarlov3AudioProcessor& processor, const MainPresetTarget& target, bool becomesCurrent)
{
    if (target.presetName.isNotEmpty())
    {
        const juce::ScopedLock sl (processor.stateTreeLock);
        processor.paramTree.setProperty (presetNameKey, target.presetName, nullptr);
    }

    if (becomesCurrent)
    {
        processor.setCurrentPresetFolder (target.archive.getParentDirectory().getFullPathName());
        processor.setCurrentPresetFile (target.archive.getFullPathName());
    }
}

SaveOutcome saveMainPreset (NqMarlov3AudioProcessor& processor, const MainPresetTarget& target,
                            MissingFolders missingFolders, bool becomesCurrent)
{
    const auto document = stateDocumentNamed (processor, target.presetName);
    const auto archive = buildPresetArchive (document, target.entryName, juce::Time::getCurrentTime());
    const auto outcome = writeFileSafely (target.archive, archive, missingFolders);

    if (outcome == SaveOutcome::saved)
        adoptSavedPreset (processor, target, becomesCurrent);

    return outcome;
}
} // namespace

juce::MemoryBlock buildPresetArchive (const juce::XmlElement& stateDocument, const juce::String& entryName,
                                      juce::Time time)
{
    return buildStoredZip (entryName, presetXmlBytes (stateDocument), time);
}

SaveOutcome saveOverCurrentPreset (NqMarlov3AudioProcessor& processor, const juce::File& currentPresetFile)
{
    // saveOverTarget gives an empty preset name and `false` keeps the current preset, so even a
    // successful save changes nothing in the processor here.
    return saveMainPreset (processor, saveOverTarget (currentPresetFile), MissingFolders::refuse, false);
}

SaveOutcome saveMainPresetAs (NqMarlov3AudioProcessor& processor, const MainPresetTarget& target)
{
    return saveMainPreset (processor, target, MissingFolders::create, true);
}

SaveAsResult completeSaveAs (NqMarlov3AudioProcessor& processor, const juce::File& chosen)
{
    SaveAsResult result;
    result.decision = decideSaveAs (chosen);

    // Without a save, `outcome` keeps its initial value `saved`, so callers must look at the
    // decision before the outcome.
    if (result.decision.step == SaveAsStep::save)
        result.outcome = saveMainPresetAs (processor, result.decision.target);

    return result;
}

ArchiveReadOutcome loadMainPreset (NqMarlov3AudioProcessor& processor, const juce::File& file)
{
    auto archive = readPresetArchive (file, processor.stateRootTag);

    if (archive.outcome == ArchiveReadOutcome::accepted)
    {
        // `archive` still owns the document, so it must stay alive during this call. The state is
        // named after the file: "Bass.zip" loads as "Bass".
        processor.loadStateFromXml (archive.document.get(), file.getFileNameWithoutExtension());
        processor.setCurrentPresetFile (file.getFullPathName());
        processor.setCurrentPresetFolder (file.getParentDirectory().getFullPathName());
    }

    return archive.outcome;
}
} // namespace presetfiles
