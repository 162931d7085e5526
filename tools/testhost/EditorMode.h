#pragma once

#include <juce_core/juce_core.h>

// nq_testhost editor PLUGIN [--rate HZ] [--block N] [--timeout S] [--script FILE] [STEP...]
//
// Opens the plug-in's editor in a real window on the desktop (on Linux the X display in $DISPLAY;
// on Windows the Windows desktop, which under wine is the X display wine draws to) and runs the steps;
// prints a report line per result. Returns 0 when every step ran, 1 when one failed (an "error"
// line says why), 2 for a faulty command line or script.
int runEditorMode (const juce::StringArray& args);

juce::String editorModeUsage();
