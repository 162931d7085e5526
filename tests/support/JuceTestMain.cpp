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
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("nq-test-home", {});
        made = folder.createDirectory().wasOk();

        if (made)
            setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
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

    ::testing::InitGoogleTest (&argc, argv);
    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
