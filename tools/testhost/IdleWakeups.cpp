/*
 * Counts how often the process's threads wake while a loaded plug-in idles, and prints the counts
 * per thread and per phase. runCommand sorts threads into owners by when they first appear: it
 * lists them before the plug-in is loaded and again after the settling time, and the difference is
 * the plug-in's. runPhase then reads the counters from /proc before and after a timed run of the
 * message loop and reports the differences. The order of these snapshots decides the owners, so no
 * step that starts a thread can move across them unnoticed.
 */
#include "testhost/IdleWakeups.h"

#include "testhost/PluginRunner.h"
#include "testhost/QuietMessageLoop.h"
#include "testhost/ReportLine.h"
#include "testhost/RunningTransport.h"

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>

namespace idle
{
namespace
{
// One thread's name and its running total of voluntary context switches, which only has meaning as
// a difference between two readings.
struct ThreadCount
{
    juce::String name;
    juce::int64 wakeups = 0;
};

using ThreadCounts = std::map<int, ThreadCount>; // by thread id

juce::String readProcFile (const juce::File& file)
{
    // Read as a stream: /proc reports a size of 0.
    std::ifstream in (file.getFullPathName().toStdString());
    return juce::String (std::string (std::istreambuf_iterator<char> (in), {}));
}

ThreadCounts readThreadCounts()
{
    ThreadCounts counts;

    for (const auto& entry : juce::RangedDirectoryIterator (juce::File ("/proc/self/task"), false, "*",
                                                            juce::File::findDirectories))
    {
        const auto folder = entry.getFile();
        juce::StringArray status;
        status.addLines (readProcFile (folder.getChildFile ("status")));

        ThreadCount count;
        count.name = readProcFile (folder.getChildFile ("comm")).trim();

        // A thread that ends between the listing and this read has no such line, and its count
        // stays 0.
        for (const auto& line : status)
            if (line.startsWith ("voluntary_ctxt_switches:"))
                count.wakeups = line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue();

        counts[folder.getFileName().getIntValue()] = count;
    }

    return counts;
}

std::set<int> threadIds (const ThreadCounts& counts)
{
    std::set<int> ids;

    for (const auto& entry : counts)
        ids.insert (entry.first);

    return ids;
}

struct Owners
{
    std::set<int> host, plugin;

    juce::String of (int id) const
    {
        // An id in neither set belongs to a thread that started after both sets were filled, as
        // the transport's thread does in each phase.
        return host.count (id) != 0 ? "host" : plugin.count (id) != 0 ? "plugin" : "audio";
    }
};

juce::String perSecond (juce::int64 wakeups, double seconds)
{
    return juce::String ((double) wakeups / seconds, 1);
}

void runPhase (juce::AudioPluginInstance& plugin, bool playing, double seconds, double rate, int block,
               const Owners& owners)
{
    const auto processName = readProcFile (juce::File ("/proc/self/comm")).trim();
    const juce::String phase = playing ? "playing" : "stopped";
    SimulatedTransport::Settings settings;
    settings.sampleRate = rate;
    settings.playing = playing;

    RunningTransport transport (plugin, settings, block, {});
    const auto before = readThreadCounts();
    runQuietMessageLoopFor (seconds);
    // Read before the transport stops, because a thread that has ended is no longer listed and its
    // wake-ups would be lost.
    const auto after = readThreadCounts();
    transport.stop();

    juce::int64 messageThread = 0, timerThread = 0, pluginThreads = 0, process = 0;

    for (const auto& [id, count] : after)
    {
        // A thread missing from the first reading started during the phase, so its whole total
        // counts. One that went from 100 to 162 counts 62.
        const auto found = before.find (id);
        const auto wakeups = count.wakeups - (found != before.end() ? found->second.wakeups : 0);
        const auto owner = owners.of (id);

        std::cout << ReportLine { "thread" }
                         .with ("phase", phase)
                         .with ("owner", owner)
                         .with ("name", count.name)
                         .with ("wakeups", juce::String (wakeups))
                         .with ("per_second", perSecond (wakeups, seconds))
                         .toString()
                  << "\n";

        // The process total takes in the threads of every owner, while the sums below the check
        // are the plug-in's alone.
        process += wakeups;

        if (owner != "plugin")
            continue;

        // Includes the message and timer threads, so those two figures are parts of this one and
        // not additions to it.
        pluginThreads += wakeups;

        // Linux refuses thread names longer than 15 characters, so the plug-in's "JUCE Plugin
        // Message Thread" keeps the process's name.
        if (count.name == processName)
            messageThread += wakeups;
        else if (count.name == "JUCE Timer")
            timerThread += wakeups;
    }

    std::cout << ReportLine { "idle" }
                     .with ("phase", phase)
                     .with ("seconds", juce::String (seconds))
                     .with ("plugin_message_thread", perSecond (messageThread, seconds))
                     .with ("plugin_timer_thread", perSecond (timerThread, seconds))
                     .with ("plugin", perSecond (pluginThreads, seconds))
                     .with ("process", perSecond (process, seconds))
                     .toString()
              << std::endl;
}
} // namespace

int runCommand (const juce::StringArray& args)
{
    // Gives the word after the option's name, or the fallback if the option is absent or is the
    // last word.
    auto option = [&args] (const char* name, const char* fallback)
    {
        const int i = args.indexOf (name);
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : juce::String (fallback);
    };

    // At least one second, since the rates divide by this value.
    const double seconds = juce::jmax (1.0, option ("--seconds", "10").getDoubleValue());
    const double settle = juce::jmax (0.0, option ("--settle", "4").getDoubleValue());
    const double rate = option ("--rate", "48000").getDoubleValue();
    const int block = option ("--block", "512").getIntValue();

    // The host's own timer thread starts with its first timer: start it now, so that it counts as
    // the host's and not as one of the plug-in's threads.
    runQuietMessageLoopFor (0.01);

    Owners owners;
    // Has to come before the plug-in is loaded, or its threads would be counted as the host's.
    owners.host = threadIds (readThreadCounts());

    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (args[1]);
    juce::String error;
    auto plugin = PluginRunner::loadPrepared (file, rate, block, error);

    if (plugin == nullptr)
    {
        std::cerr << "cannot load " << file.getFullPathName() << ": " << error << "\n";
        return 1;
    }

    // Lets timers left from loading run out, and gives threads that start late the time to appear
    // before the plug-in's set is taken.
    runQuietMessageLoopFor (settle);

    for (const auto id : threadIds (readThreadCounts()))
        if (owners.host.count (id) == 0)
            owners.plugin.insert (id);

    // Both phases use the same instance, so the playing phase starts from the state that the
    // stopped one left.
    for (const bool playing : { false, true })
        runPhase (*plugin, playing, seconds, rate, block, owners);

    plugin->releaseResources();
    plugin.reset();
    return 0;
}
} // namespace idle
