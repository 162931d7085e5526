#pragma once

#include <juce_core/juce_core.h>

// How note numbers are named to the user. Hosts disagree on the octave of middle C (note 60):
// FL Studio calls it C5, Pro Tools, SONAR, Cakewalk and REAPER C4, the others C3. The offset is
// subtracted from note / 12 to give the shown octave.
namespace notenaming
{
// 0 for FL Studio; 1 for Pro Tools, SONAR and Cakewalk, REAPER; 2 for any other host. Judged by
// the host program's name (its file name; case and extension do not matter).
int octaveOffsetForHostProgram (const juce::String& hostProgramName);

// The offset of the host this plug-in runs in.
int currentOctaveOffset();

// "C#3", "-B1": the note's name, a minus sign before negative octaves. Notes outside 0..127 are
// named as the nearest of them.
juce::String noteText (int note, int octaveOffset);

// While one lives, the running host reads as the given program (tests stand in for hosts).
struct ScopedHostProgram
{
    explicit ScopedHostProgram (const juce::String& programName);
    ~ScopedHostProgram();

    JUCE_DECLARE_NON_COPYABLE (ScopedHostProgram)
};
} // namespace notenaming
