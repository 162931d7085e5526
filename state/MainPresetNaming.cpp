/*
 * Turns a current preset file or a chooser result into the archive file, entry name and preset
 * name of a save. Names are built in one direction: the chosen name is edited, the entry name is
 * made from it, and the archive is the entry file with its extension swapped. Nothing is written
 * here; the disk is only asked about write access and existing files.
 */
#include "state/MainPresetNaming.h"

namespace presetfiles
{
namespace
{
const juce::String archiveExtension (".zip");
const juce::String entryExtension (".nqkelvo");

// The extension of a file name, from its last "." on (as File::getFileExtension).
juce::String extensionOf (const juce::String& fileName)
{
    const auto dot = fileName.lastIndexOfChar ('.');
    return dot >= 0 ? fileName.substring (dot) : juce::String();
}

// The chosen name with a trailing ".zip" dropped and made legal.
juce::String editedName (const juce::String& chosenName)
{
    const auto name = chosenName.endsWith (archiveExtension) ? chosenName.dropLastCharacters (archiveExtension.length())
                                                             : chosenName;
    return juce::File::createLegalFileName (name);
}

// The entry's file name for the edited name.
juce::String entryNameFor (const juce::String& name)
{
    // "Bass.zip.zip" arrives here as "Bass.zip", since editedName drops one ending; the stem is
    // then "Bass" and the entry "Bass.nqkelvo".
    const auto stem = extensionOf (name) == archiveExtension
                          ? name.replace (archiveExtension, {})
                          : name;

    // A name that consisted only of ".zip" is empty by now. It is returned without the extension
    // so that decideSaveAs can see it and cancel.
    if (stem.isEmpty() || extensionOf (stem).equalsIgnoreCase (entryExtension))
        return stem;

    return stem + entryExtension;
}

MainPresetTarget targetForEntry (const juce::File& entryFile, const juce::String& presetName)
{
    // Swapping the extension of the entry file, not of the bare name, keeps other dots: "Mix v1.5"
    // gives "Mix v1.5.nqkelvo" and then "Mix v1.5.zip".
    return { entryFile.withFileExtension (archiveExtension), entryFile.getFileName(), presetName };
}
} // namespace

MainPresetTarget saveOverTarget (const juce::File& currentPresetFile)
{
    return targetForEntry (currentPresetFile.withFileExtension (entryExtension), {});
}

SaveAsDecision decideSaveAs (const juce::File& chosen)
{
    SaveAsDecision decision;

    if (chosen == juce::File())
        return decision;

    const auto folder = chosen.getParentDirectory();
    const auto name = editedName (chosen.getFileName());
    const auto entryName = entryNameFor (name);

    if (name.isEmpty() || entryName.isEmpty())
        return decision;

    // For a folder that does not exist yet, JUCE checks its parents instead, so a folder still to
    // be created can pass.
    if (! folder.hasWriteAccess())
    {
        decision.step = SaveAsStep::folderNotWritable;
        return decision;
    }

    const auto entryFile = folder.getChildFile (entryName);
    decision.target = targetForEntry (entryFile, entryFile.getFileNameWithoutExtension());

    const auto edited = folder.getChildFile (name);

    // The edited name has lost its ".zip", so this finds a plain file "Bass". The archive is
    // tested next: typing "Bass" beside an existing "Bass.zip" asks, while choosing "Bass.zip"
    // itself does not.
    if (edited.existsAsFile())
        decision.existingFileName = edited.getFileName();
    else if (decision.target.archive.exists() && decision.target.archive != chosen)
        decision.existingFileName = decision.target.archive.getFileName();

    decision.step = decision.existingFileName.isEmpty() ? SaveAsStep::save : SaveAsStep::askOverwrite;
    return decision;
}
} // namespace presetfiles
