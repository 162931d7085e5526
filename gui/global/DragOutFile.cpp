/*
 * Stores a recorder take through the shared file writer and reports success by returning the
 * target file.
 */
#include "gui/global/DragOutFile.h"

#include "engine/MidiFileExport.h"
#include "state/SafeFileWrite.h"

namespace nq
{
juce::File writeDragOutFile (const juce::MidiMessageSequence& take, const juce::File& folder)
{
    // Checked first, so a missing folder is refused before any name is built in it.
    if (folder == juce::File() || ! folder.isDirectory())
        return {};

    const auto target = folder.getChildFile ("file.mid");
    const auto outcome = presetfiles::writeFileSafely (
        target, [&take] (juce::OutputStream& out) { return writeRecorderMidiFile (take, out); },
        presetfiles::MissingFolders::refuse);

    return outcome == presetfiles::SaveOutcome::saved ? target : juce::File();
}
} // namespace nq
