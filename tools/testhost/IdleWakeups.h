#pragma once

#include <juce_core/juce_core.h>

// How often an idle instance wakes the process, measured from outside (Linux: /proc).
//
//   nq_testhost idle PLUGIN [--seconds 10] [--settle 4] [--rate 48000] [--block 512]
//
// Loads one instance with no editor, lets the timers of its construction run out (--settle
// seconds), then counts every thread's wake-ups (its voluntary context switches: each sleep that
// ends counts one) for --seconds while the host's message loop runs: first with the transport
// stopped, then playing. Blocks are processed in step with the clock in both phases, on an audio
// thread of the host, as hosts do. Each thread gets a line, then each phase a summary:
//
//   thread phase=stopped owner=plugin name="JUCE Timer" wakeups=62 per_second=6.2
//   idle phase=stopped seconds=10 plugin_message_thread=... plugin_timer_thread=... plugin=... process=...
//
// (per second). `owner` is `host` for the threads that ran before the plug-in was loaded,
// `plugin` for those its loading started, `audio` for the host's audio thread.
namespace idle
{
int runCommand (const juce::StringArray& args);
} // namespace idle
