#pragma once

// The drop receiver (tools/dropreceiver) as a program of its own on this test process's X
// server: a window at a given place on the screen that reports the files dropped onto it.
#include "support/XvfbDisplay.h"
#include "testhost/ReportLine.h"

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

#include <vector>

class DropReceiver
{
public:
    // Starts it and waits until its window is on the screen; fails the test when it is not.
    explicit DropReceiver (juce::Rectangle<int> screenArea)
    {
        const auto& display = XvfbDisplay::get();

        if (! display.isRunning())
        {
            ADD_FAILURE() << display.getError();
            return;
        }

        const juce::StringArray command { "/usr/bin/env", "DISPLAY=" + display.getName(), NQ_DROP_RECEIVER_PATH,
                                          juce::String (screenArea.getX()), juce::String (screenArea.getY()),
                                          juce::String (screenArea.getWidth()), juce::String (screenArea.getHeight()),
                                          "--timeout", juce::String (timeoutSeconds),
                                          "--ready", readyFile.getFile().getFullPathName() };

        if (! process.start (command))
        {
            ADD_FAILURE() << "cannot start " << NQ_DROP_RECEIVER_PATH;
            return;
        }

        // Its output can be read only once it has ended; until then it tells through the file.
        while (! readyFile.getFile().existsAsFile())
        {
            if (! process.isRunning())
            {
                ADD_FAILURE() << "the drop receiver ended before its window showed:\n" << process.readAllProcessOutput();
                return;
            }

            juce::Thread::sleep (20);
        }

        ready = true;
    }

    ~DropReceiver()
    {
        if (process.isRunning())
            process.kill();
    }

    bool isReady() const noexcept { return ready; }

    // The "dropped" lines once the receiver has ended after its first drop; it is ended when it
    // has not within `milliseconds`.
    std::vector<ReportLine> waitForDrops (int milliseconds)
    {
        if (! process.waitForProcessToFinish (milliseconds))
            process.kill();

        output += process.readAllProcessOutput();
        std::vector<ReportLine> drops;

        for (const auto& line : juce::StringArray::fromLines (output))
            if (auto parsed = ReportLine::parse (line); parsed.has_value() && parsed->kind == "dropped")
                drops.push_back (*parsed);

        return drops;
    }

    const juce::String& getOutput() const noexcept { return output; }

private:
    static constexpr int timeoutSeconds = 60;
    juce::TemporaryFile readyFile;
    juce::ChildProcess process;
    juce::String output;
    bool ready = false;
};
