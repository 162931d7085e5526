#pragma once

#include "testhost/PluginRunner.h"

#include <optional>
#include <vector>

// One step of an editor-mode script, e.g. "click 12 15 alt" or "play 2 bpm=90 in=0:903c64".
struct EditorStep
{
    int number = 0; // position in the script, from 1
    juce::String name;
    juce::StringArray arguments;
    juce::StringArray extras; // modifier words of pointer steps, options of "play"
};

// Reads scripts: words from the command line or from a script file (one step or more a line,
// "#" starts a comment, "double quotes" keep blanks) make a list of checked steps.
namespace EditorScript
{
// The words of a script file.
juce::StringArray readWords (const juce::File& file, juce::String& error);

// Checks every step before anything runs; on a fault the error names the step and its usage.
std::optional<std::vector<EditorStep>> parse (const juce::StringArray& words, juce::String& error);

// The usage text of every step.
juce::String describeSteps();

bool isModifier (const juce::String& word);
} // namespace EditorScript

// The options of a "play" step.
struct PlayOptions
{
    double bars = 1.0;       // 0 for "start": until "stop"
    double bpm = 120.0;
    double sampleRate = 0.0; // 0: as prepared
    int blockSize = 0;       // 0: as prepared
    bool playing = true;
    std::vector<TimedMidiEvent> input; // sorted by sample position

    static std::optional<PlayOptions> parse (const EditorStep& step, juce::String& error);
};
