/*
 * Turns the command line into settings and a list of checked steps, then runs the steps in order
 * in one session on the desktop. Parsing comes first, so a faulty script ends the run before a
 * plug-in is loaded. From then on a watchdog thread limits the time for opening, loading, running
 * and closing together. Errors leave as report lines, and the exit code tells a faulty call (2)
 * from a failed run (1).
 */
#include "testhost/EditorMode.h"

#include "testhost/EditorSession.h"

#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <thread>

namespace
{
// Ends the process when a run takes longer than it may: a hung plug-in must not hang a test.
class Watchdog
{
public:
    explicit Watchdog (int seconds)
        : thread ([this, seconds]
          {
              std::unique_lock<std::mutex> lock (mutex);

              // The predicate also covers a stop set before this thread began to wait: the wait
              // then returns true at once. False means that the time ran out with `stopping` still
              // unset.
              if (! stopped.wait_for (lock, std::chrono::seconds (seconds), [this] { return stopping; }))
              {
                  EditorSession::report (ReportLine { "error" }.with ("text", "timed out after " + juce::String (seconds) + " s"));
                  // Runs no destructors or exit handlers, which could wait for the very plug-in
                  // that hangs. The line above is out by then, as report() flushes.
                  std::_Exit (3);
              }
          })
    {
    }

    ~Watchdog()
    {
        {
            // Without the lock the flag could change between the thread's test and its sleep, and
            // the notification would be lost.
            const std::lock_guard<std::mutex> lock (mutex);
            stopping = true;
        }

        stopped.notify_all();
        thread.join();
    }

private:
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    // Last, so that the members the thread uses exist before it starts.
    std::thread thread;
};

struct CommandLine
{
    EditorSession::Settings settings;
    int timeoutSeconds = 120;
    juce::StringArray scriptWords;
};

// Options and step words may be mixed: the words of a script file go in where its --script stands.
// The first fault ends the reading.
std::optional<CommandLine> readCommandLine (const juce::StringArray& args, juce::String& error)
{
    CommandLine commandLine;
    commandLine.settings.plugin = juce::File::getCurrentWorkingDirectory().getChildFile (args[1]);

    for (int i = 2; i < args.size(); ++i)
    {
        const bool hasValue = i + 1 < args.size();
        const auto& word = args[i];

        if (word == "--rate" && hasValue)
            commandLine.settings.sampleRate = args[++i].getDoubleValue();
        else if (word == "--block" && hasValue)
            commandLine.settings.blockSize = args[++i].getIntValue();
        else if (word == "--timeout" && hasValue)
            commandLine.timeoutSeconds = args[++i].getIntValue();
        else if (word == "--closed")
            commandLine.settings.openAtStart = false;
        else if (word == "--script" && hasValue)
            commandLine.scriptWords.addArray (EditorScript::readWords (juce::File::getCurrentWorkingDirectory().getChildFile (args[++i]), error));
        else if (word.startsWith ("--"))
            error = "unknown option " + word;
        else
            commandLine.scriptWords.add (word);

        if (error.isNotEmpty())
            return std::nullopt;
    }

    // Text without a number reads as 0, so "--rate abc" ends here too.
    if (commandLine.settings.sampleRate <= 0.0 || commandLine.settings.blockSize <= 0 || commandLine.timeoutSeconds <= 0)
    {
        error = "--rate, --block and --timeout take positive numbers";
        return std::nullopt;
    }

    return commandLine;
}

void reportError (const juce::String& text, int stepNumber = 0)
{
    ReportLine line { "error" };

    if (stepNumber > 0)
        line.with ("step", juce::String (stepNumber));

    EditorSession::report (line.with ("text", text));
}
} // namespace

juce::String editorModeUsage()
{
    return "nq_testhost editor PLUGIN [--rate 48000] [--block 512] [--timeout 120] [--closed] [--script FILE] [STEP...]\n"
           "steps (editor coordinates: pixels of the editor as it is shown, from its top left):\n"
           + EditorScript::describeSteps();
}

int runEditorMode (const juce::StringArray& args)
{
    if (args.size() < 2)
    {
        std::cerr << "usage: " << editorModeUsage();
        return 2;
    }

    juce::String error;
    const auto commandLine = readCommandLine (args, error);
    const auto steps = commandLine.has_value() ? EditorScript::parse (commandLine->scriptWords, error) : std::nullopt;

    if (! steps.has_value())
    {
        reportError (error);
        std::cerr << editorModeUsage();
        return 2;
    }

    // Declared before the desktop and the session, so it is destroyed after them and its limit
    // covers the closing of the plug-ins.
    const Watchdog watchdog (commandLine->timeoutSeconds);
    const auto desktop = EditorDesktop::open (error);

    if (desktop == nullptr)
    {
        reportError (error);
        return 1;
    }

    EditorSession session (*desktop, commandLine->settings);

    if (! session.start (error))
    {
        reportError (error);
        return 1;
    }

    for (const auto& step : *steps)
    {
        if (! session.run (step, error))
        {
            reportError (step.name + ": " + error, step.number);
            return 1;
        }
    }

    EditorSession::report (ReportLine { "done" }.with ("steps", juce::String ((int) steps->size())));
    return 0;
}
