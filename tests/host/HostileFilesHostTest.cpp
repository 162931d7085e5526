// Faults: files that froze the plug-in for good, found by a reliability run from outside.
// - The seven characters x<?a?>y inside any element's text sent JUCE 7's XML parser into an
//   endless loop: a 97-byte state chunk never returned from the host's state load (a project
//   never loaded), and a 61-byte settings file stopped instance creation (host scan and every
//   project hung).
// - A FIFO in place of the settings file blocked instance creation in open().
// Each run goes through the test host in a process of its own with a home folder of its own, so a
// hang fails the test (the process is ended after a generous bound) instead of stopping the run.
#include "support/LoadedPlugin.h"
#include "support/RawStateFiles.h"
#include "support/TemporaryFolder.h"

#if ! JUCE_WINDOWS
 #include <sys/stat.h>
#endif

namespace
{
// Far more than loading the plug-in and rendering a bar take on a busy machine.
constexpr int runLimitMs = 60000;

struct TestHostRun
{
    bool finished = false;
    int exitCode = -1;
    juce::String output;
};

TestHostRun runTestHost (const juce::File& home, const juce::File& workFolder, const juce::StringArray& arguments)
{
    juce::StringArray command { "/usr/bin/env", "-u", "XDG_CONFIG_HOME", "-u", "XDG_DATA_HOME",
                                "-C", workFolder.getFullPathName(), "HOME=" + home.getFullPathName(),
                                NQ_TESTHOST_PATH };
    command.addArray (arguments);

    TestHostRun run;
    juce::ChildProcess process;

    if (! process.start (command))
        return run;

    run.finished = process.waitForProcessToFinish (runLimitMs);

    if (! run.finished)
    {
        process.kill();
        return run;
    }

    run.output = process.readAllProcessOutput();
    run.exitCode = (int) process.getExitCode();
    return run;
}

struct HostileFiles : ::testing::TestWithParam<PluginFormat>
{
    HostileFiles() { work.createDirectory(); }

    juce::File settingsFile() const { return home.getChildFile (".config/Norquill/NQ-KELVO free.ini"); }

    TestHostRun render (const juce::StringArray& extra = {}) const
    {
        juce::StringArray arguments { "render", builtPluginFile (GetParam()).getFullPathName(), "out.mid", "--bars", "1" };
        arguments.addArray (extra);
        return runTestHost (home, work, arguments);
    }

    TemporaryFolder folder;
    juce::File home = folder / "home";
    juce::File work = folder / "work";
};

void expectPlayedOneBar (const TestHostRun& run)
{
    ASSERT_TRUE (run.finished) << "the test host did not finish within " << runLimitMs << " ms";
    EXPECT_EQ (run.exitCode, 0) << run.output;
    EXPECT_TRUE (run.output.contains ("32 MIDI events written")) << run.output;
}
} // namespace

TEST_P (HostileFiles, ProcessingInstructionInTheStateChunkIsRefusedAndTheProjectLoads)
{
    const auto chunk = rawStateChunk ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<NQKELVOFREE p0_swing=\"0.5\"><maintree>x<?a?>y</maintree></NQKELVOFREE>");
    ASSERT_TRUE ((work.getChildFile ("hostile.chunk")).replaceWithData (chunk.getData(), chunk.getSize()));

    expectPlayedOneBar (render ({ "--load-chunk", "hostile.chunk" }));
}

TEST_P (HostileFiles, ProcessingInstructionInTheSettingsFileIsRefusedAndTheInstanceStarts)
{
    settingsFile().getParentDirectory().createDirectory();
    ASSERT_TRUE (settingsFile().replaceWithText ("<PROPERTIES><VALUE name=\"a\">x<?a?>y</VALUE></PROPERTIES>"));

    expectPlayedOneBar (render());
}

#if ! JUCE_WINDOWS
TEST_P (HostileFiles, FifoInPlaceOfTheSettingsFileIsRefusedAndTheInstanceStarts)
{
    settingsFile().getParentDirectory().createDirectory();
    ASSERT_EQ (mkfifo (settingsFile().getFullPathName().toRawUTF8(), 0600), 0);

    expectPlayedOneBar (render());
}
#endif

INSTANTIATE_TEST_SUITE_P (Formats, HostileFiles, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
