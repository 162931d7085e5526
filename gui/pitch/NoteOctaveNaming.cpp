/*
 * Turns note numbers into names whose octave follows the host program. A path or name is cut down
 * to its bare file name, matched to an offset, and noteText subtracts that offset from note / 12.
 * A forced program name, shared through programOverride, takes precedence over the real host.
 */
#include "gui/pitch/NoteOctaveNaming.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
const char* const pitchClassNames[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

// Message thread only, as every caller.
juce::String& programOverride()
{
    static juce::String name;
    return name;
}

bool isFlStudio (const juce::String& name)
{
    // The short names must match whole, since a prefix test on "FL" would accept unrelated
    // programs.
    return name.equalsIgnoreCase ("FL") || name.equalsIgnoreCase ("FL64") || name.equalsIgnoreCase ("FL32")
        || name.startsWithIgnoreCase ("FL Studio");
}

bool countsOctavesFromMinusOne (const juce::String& name)
{
    for (const auto* host : { "Pro Tools", "ProTools", "SONAR", "Cakewalk", "REAPER" })
        if (name.containsIgnoreCase (host))
            return true;

    return false;
}
} // namespace

namespace notenaming
{
int octaveOffsetForHostProgram (const juce::String& hostProgramName)
{
    // Accepts a bare name or a full path: "/Applications/REAPER.app" becomes "REAPER" and yields
    // 1.
    const auto name = juce::File::createFileWithoutCheckingPath (hostProgramName.trim()).getFileNameWithoutExtension();

    if (isFlStudio (name))
        return 0;

    return countsOctavesFromMinusOne (name) ? 1 : 2;
}

int currentOctaveOffset()
{
    const auto& forced = programOverride();
    return octaveOffsetForHostProgram (forced.isNotEmpty() ? forced : juce::PluginHostType::getHostPath());
}

juce::String noteText (int note, int octaveOffset)
{
    const int n = juce::jlimit (0, 127, note);
    const int octave = n / 12 - octaveOffset;
    // abs drops the number's own sign because the minus goes before the letter: note 11 with
    // offset 1 has octave -1 and reads "-B1".
    return (octave < 0 ? "-" : "") + juce::String (pitchClassNames[n % 12]) + juce::String (std::abs (octave));
}

ScopedHostProgram::ScopedHostProgram (const juce::String& programName) { programOverride() = programName; }
ScopedHostProgram::~ScopedHostProgram() { programOverride() = {}; }
} // namespace notenaming
