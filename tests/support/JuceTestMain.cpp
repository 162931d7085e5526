// Test entry point: the JUCE message manager exists for the whole run and this thread is the
// message thread, so timers, values and async updates behave as in a host.
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <iostream>

namespace
{
// Every plug-in instance reads (and may write) the per-user settings file under the home
// folder; the tests get a home folder of their own, made before JUCE resolves any folder.
// (Windows takes these folders from the shell, not from the environment.)
struct TemporaryHome
{
    TemporaryHome()
    {
       #if ! JUCE_WINDOWS
        // mkdtemp makes the folder atomically: test processes run in parallel.
        auto pattern = juce::File::getSpecialLocation (juce::File::tempDirectory)
                           .getChildFile ("nq-test-home-XXXXXX").getFullPathName().toStdString();

        if (mkdtemp (pattern.data()) != nullptr)
        {
            folder = juce::File (pattern);
            made = true;
            setenv ("HOME", pattern.c_str(), 1);
        }
       #endif
    }

    ~TemporaryHome()
    {
        if (made)
            folder.deleteRecursively();
    }

    juce::File folder;
    bool made = false;
};

// The tests run with no X display, as CI does. JUCE opens :0 when DISPLAY is not set, so a
// desktop's display or another program's Xvfb on :0 would get the tests' menus and windows, and
// the tests would fail when that server ends or stalls. A name that cannot be parsed makes JUCE
// run without one; the test host runs that need a display are given a private Xvfb.
void runWithoutADisplay()
{
   #if ! JUCE_WINDOWS
    setenv ("DISPLAY", "none", 1);
   #endif
}
} // namespace

int main (int argc, char** argv)
{
    const TemporaryHome home;

   #if ! JUCE_WINDOWS
    if (! home.made)
    {
        std::cerr << "cannot make a temporary home folder\n";
        return 1;
    }
   #endif

    runWithoutADisplay();
    ::testing::InitGoogleTest (&argc, argv);
    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
