#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace nq
{
// Writes a recorder take as "file.mid" in `folder` (a private folder, see PrivateTempFolder.h):
// the whole file goes to a fresh temporary name there and is then renamed over "file.mid" in one
// step, so a link planted at that name is replaced, never followed, and a receiver never sees a
// partly written file. The written file, or an invalid File when nothing could be written (the
// folder is missing or unwritable); a previous "file.mid" then stays as it was.
juce::File writeDragOutFile (const juce::MidiMessageSequence& take, const juce::File& folder);
} // namespace nq
