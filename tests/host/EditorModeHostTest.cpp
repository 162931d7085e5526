// The test host's editor mode through the built plug-ins, each run under this process's private
// X server: the editor opens in a real window, input reaches the plug-in's own window through the
// X server, screenshots show what it drew, and host parameters, state and MIDI are reported
// while it is open.
#include "support/EditorHostChecks.h"
#include "support/SnapshotDocument.h"

namespace
{
struct EditorMode : ::testing::TestWithParam<PluginFormat>
{
    EditorHostRun host { GetParam() };
};

bool isAllBlack (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getPerceivedBrightness() > 0.0f)
                return false;

    return true;
}

// Expects a screenshot of the whole editor at `size` with something drawn in it: the window
// behind the plug-in's is black.
void expectEditorShot (const EditorReport& report, const juce::String& file, EditorSize size)
{
    for (const auto& shot : report.all ("shot"))
    {
        if (! shot["file"].endsWith (file))
            continue;

        const auto image = EditorReport::loadShot (shot);
        ASSERT_TRUE (image.isValid()) << file;
        EXPECT_EQ ((EditorSize { image.getWidth(), image.getHeight() }), size) << file;
        EXPECT_FALSE (isAllBlack (image)) << file << " shows nothing the plug-in drew";
        return;
    }

    ADD_FAILURE() << "no shot " << file;
}

int livePitch3 (const juce::File& chunkFile)
{
    const auto document = readChunkDocument (chunkFile);
    return document != nullptr ? storedPitch3 (*document, { "param", "seqmain", "ptchsq1" }) : -1;
}

std::vector<juce::uint8> bytesOf (const juce::MidiMessage& message)
{
    return { message.getRawData(), message.getRawData() + message.getRawDataSize() };
}

constexpr EditorSize defaultSize { 1000, 398 };
} // namespace

// The editor opens at the stored scale brought inside the resize limits (0.5 opens at 550 x 218):
// the host sizes its window from the first size it is told.
TEST_P (EditorMode, OpensAtTheStoredScaleAndShowsWhatThePluginDrew)
{
    const struct { double scale; EditorSize atOpen, later; } cases[] = {
        { 1.0, defaultSize, defaultSize },
        { 1.5, { 1500, 597 }, { 1500, 597 } },
        { 0.5, { 550, 218 }, { 550, 218 } },
    };

    for (const auto& c : cases)
    {
        host.writeWindowScale (c.scale);
        const auto report = host.run ("settle size shot editor.png");
        ASSERT_TRUE (ran (report));

        const auto opened = report.sizes ("open"), later = report.sizes ("size");
        ASSERT_EQ (opened.size(), 1u);
        ASSERT_EQ (later.size(), 1u);

        if (GetParam() == PluginFormat::vst2)
        {
            EXPECT_EQ (opened[0], c.atOpen) << c.scale;
        }

        // A VST3 host negotiates the size after the limits and the fixed ratio are set, and may
        // round the height to the ratio (550 x 219).
        EXPECT_EQ (later[0].width, c.later.width) << c.scale;
        EXPECT_NEAR (later[0].height, c.later.height, GetParam() == PluginFormat::vst3 ? 1 : 0) << c.scale;
        expectEditorShot (report, "editor.png", later[0]);
    }
}

// Every pointer press goes through the X server to the plug-in's own window, whose JUCE answers
// it; a press beside the editor reaches no plug-in window.
TEST_P (EditorMode, InputReachesThePluginWindowThroughTheXServer)
{
    host.writeWindowScale (1.0);
    const auto report = host.run ("move 500 200 click 10 15 right-click 500 200 double-click 990 390 "
                                   "drag 100 100 300 200 alt click 20 20 shift ctrl scroll 60 60 -2 "
                                   "key ctrl+z key Return click 1100 100");
    ASSERT_TRUE (ran (report));

    const auto presses = report.all ("click");
    ASSERT_EQ (presses.size(), 3u);
    EXPECT_EQ (presses[0]["handled"], "plugin");
    EXPECT_EQ (presses[1]["handled"], "plugin");
    EXPECT_EQ (presses[2]["handled"], "none");

    for (const auto* kind : { "right-click", "double-click", "drag" })
    {
        EXPECT_EQ (report.last (kind)["handled"], "plugin") << kind;
    }

    EXPECT_EQ (report.all ("key").size(), 2u);
    EXPECT_EQ (report.all ("scroll").size(), 1u);
}

// A script file with comments and quoted names sets host parameters by name, by index and as a
// plain value, and the host reads every parameter back.
TEST_P (EditorMode, SetsAndReportsHostParametersWithTheEditorOpen)
{
    const auto script = host.file ("automation.txt");
    script.replaceWithText ("# host automation while the editor is open\n"
                            "params\n"
                            "param \"Midi Mute\" 1\n"
                            "param-plain \"PitchSQ1 Snapshot\" 3 0 7   # snapshot 4\n"
                            "param 15 1\n");

    const auto report = host.run ("", { "--script", script.getFileName() });
    ASSERT_TRUE (ran (report));

    const auto listed = report.all ("param");
    ASSERT_GE (listed.size(), 17u + 3u);
    EXPECT_EQ (listed[14]["name"], "Midi Mute");
    EXPECT_EQ (listed[14].getDouble ("value"), 0.0);

    EXPECT_EQ (report.parameterValue ("Midi Mute"), 1.0);
    EXPECT_NEAR (report.parameterValue ("PitchSQ1 Snapshot").value_or (-1.0), 3.0 / 7.0, 1.0e-6);
    EXPECT_EQ (report.parameterValue ("Midi Thru"), 1.0);
}

// The plug-in's own timers run through the host's message loop while its editor is open: a host
// parameter switches the snapshot on the plug-in's timer, and the saved chunk shows the switch.
TEST_P (EditorMode, PluginTimersRunWhileTheEditorIsOpen)
{
    constexpr int raise = 7;
    auto plugin = loadBuiltPlugin (GetParam());
    ASSERT_NE (plugin, nullptr);
    const auto document = stateWithRaisedSnapshot4 (*plugin, GetParam(), raise);
    ASSERT_NE (document, nullptr);
    const int before = storedPitch3 (*document, { "param", "seqmain", "ptchsq1" });
    writeChunkDocument (*document, host.file ("raised.chunk"));

    const auto report = host.run ("load-chunk raised.chunk param-plain \"PitchSQ1 Snapshot\" 3 0 7 "
                                  "until-state param/seqmain/ptchsq1 p1m11_pch3 " + juce::String (before + raise)
                                  + " save-chunk after.chunk");
    ASSERT_TRUE (ran (report));

    EXPECT_EQ (livePitch3 (host.file ("after.chunk")), before + raise);
}

// With the editor open the host loads a chunk, saves its project state, loads a fresh chunk over
// it and restores the project state: the chunk it reads back is the loaded one each time.
TEST_P (EditorMode, StateAndChunkRoundTripWhileTheEditorIsOpen)
{
    auto plugin = loadBuiltPlugin (GetParam());
    ASSERT_NE (plugin, nullptr);
    const auto fresh = getPluginDocument (*plugin, GetParam());
    ASSERT_NE (fresh, nullptr);
    auto marked = std::make_unique<juce::XmlElement> (*fresh);
    auto* live = childAt (marked.get(), { "param", "seqmain", "ptchsq1" });
    ASSERT_NE (live, nullptr);
    const int marker = live->getIntAttribute ("p1m11_pch3") + 5;
    live->setAttribute ("p1m11_pch3", marker);
    writeChunkDocument (*fresh, host.file ("fresh.chunk"));
    writeChunkDocument (*marked, host.file ("marked.chunk"));

    const auto report = host.run ("load-chunk marked.chunk save-chunk loaded.chunk save-state project.state "
                                   "load-chunk fresh.chunk save-chunk replaced.chunk "
                                   "load-state project.state save-chunk restored.chunk");
    ASSERT_TRUE (ran (report));

    EXPECT_GT (report.last ("save-state").getInt ("bytes"), 0);
    EXPECT_EQ (livePitch3 (host.file ("loaded.chunk")), marker);
    EXPECT_NE (livePitch3 (host.file ("replaced.chunk")), marker);
    EXPECT_EQ (livePitch3 (host.file ("restored.chunk")), marker);
}

// Playing with the editor open writes the MIDI of a headless render at the same sample
// positions, and events sent in reach the plug-in at theirs (shown here through MIDI thru).
TEST_P (EditorMode, PlayWritesTheMidiOfAHeadlessRenderAndTakesInputEvents)
{
    auto plugin = loadBuiltPlugin (GetParam());
    ASSERT_NE (plugin, nullptr);
    SimulatedTransport transport ({});
    const auto headless = PluginRunner::render (*plugin, transport, 2 * 4 * 24000, fixedBlocks (512));
    ASSERT_FALSE (headless.events.empty());

    const auto report = host.run ("play 2 param \"Midi Thru\" 1 play 1 stopped block=256 in=300:904064 in=700:804000");
    ASSERT_TRUE (ran (report));

    const auto played = report.events (1, 1);
    ASSERT_EQ (played.size(), headless.events.size());

    for (size_t i = 0; i < played.size(); ++i)
    {
        EXPECT_EQ (played[i].samplePosition, headless.events[i].samplePosition) << i;
        EXPECT_EQ (bytesOf (played[i].message), bytesOf (headless.events[i].message)) << i;
    }

    const auto thru = report.events (1, 3);
    ASSERT_EQ (thru.size(), 2u);
    EXPECT_EQ (thru[0].samplePosition, 300);
    EXPECT_TRUE (thru[0].message.isNoteOn());
    EXPECT_EQ (thru[0].message.getNoteNumber(), 64);
    EXPECT_EQ (thru[1].samplePosition, 700);
    EXPECT_TRUE (thru[1].message.isNoteOff());
    EXPECT_EQ (report.last ("play").getInt ("events"), 2);
    EXPECT_EQ (report.last ("play")["silent"], "yes");
}

// Two instances in one process, each with its own window: editors close in either order and
// reopen, and each shows what it drew. (Each editor has drawn before the other closes: see the
// next test for VST3.)
TEST_P (EditorMode, TwoInstancesOpenAndCloseInEitherOrderAndReopen)
{
    const auto report = host.run ("use 2 settle close use 1 close open settle "
                                   "use 2 open settle use 1 close use 2 shot second.png close "
                                   "use 1 open settle use 2 open settle shot second-again.png use 1 shot first.png");
    ASSERT_TRUE (ran (report));

    EXPECT_EQ (report.all ("open", 1).size(), 3u);
    EXPECT_EQ (report.all ("open", 2).size(), 3u);
    EXPECT_EQ (report.all ("close").size(), 4u);
    expectEditorShot (report, "second.png", defaultSize);
    expectEditorShot (report, "second-again.png", defaultSize);
    expectEditorShot (report, "first.png", defaultSize);
}

// The editor left open when the other instance's closes still draws when exposed and takes
// clicks. Both VST3 editors share the host's run loop: closing one must not detach the other.
TEST_P (EditorMode, EditorLeftOpenStillTakesInputAfterTheOtherCloses)
{
    const auto report = host.run ("use 2 close use 1 settle click 10 10 use 2 open use 1 close use 2 settle click 10 10");
    ASSERT_TRUE (ran (report));

    EXPECT_EQ (report.last ("click", 1)["handled"], "plugin");
    EXPECT_EQ (report.last ("click", 2)["handled"], "plugin");
}

INSTANTIATE_TEST_SUITE_P (Formats, EditorMode, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);

// The VST3 and the VST2 in one process, each with its private copy of JUCE, each taking input
// in its own window.
TEST (EditorModeBothFormats, EditorsOfBothFormatsRunInOneProcess)
{
    EditorHostRun host (PluginFormat::vst3);
    const auto report = host.run ({ "use", "2", builtPluginFile (PluginFormat::vst2).getFullPathName(),
                                    "click", "10", "10", "settle", "shot", "vst2.png", "use", "1", "click", "10",
                                    "10", "settle", "shot", "vst3.png", "close", "use", "2", "close", "use", "1", "open",
                                    "click", "10", "10" });
    ASSERT_TRUE (ran (report));

    EXPECT_EQ (report.last ("load", 2)["format"], "VST");
    EXPECT_EQ (report.all ("click", 1).size(), 2u);

    for (const auto& click : report.all ("click"))
        EXPECT_EQ (click["handled"], "plugin") << click.toString();

    expectEditorShot (report, "vst2.png", defaultSize);
    expectEditorShot (report, "vst3.png", defaultSize);
}

// Faulty scripts: a fault found in reading stops the run before anything loads (exit code 2);
// a step that cannot run stops the run there (exit code 1). Either way an "error" line says why.
TEST (EditorModeScripts, FaultsStopTheRunWithAnErrorLine)
{
    struct Case
    {
        juce::StringArray steps;
        int exitCode;
        int failedStep; // 0: none named
        const char* errorText;
    };

    const Case cases[] = {
        { { "jump" }, 2, 0, "unknown step 'jump'" },
        { { "click", "10" }, 2, 0, "usage: click X Y" },
        { { "wait", "soon" }, 2, 0, "usage: wait MS" },
        { { "key", "NoSuchKeyName" }, 2, 0, "unknown key name" },
        { { "play", "1", "tempo=90" }, 2, 0, "bad play option 'tempo=90'" },
        { { "play", "1", "in=0:3c" }, 2, 0, "bad play option" },
        { { "close", "click", "1", "1" }, 1, 2, "is not open" },
        { { "open" }, 1, 1, "open already" },
        { { "use", "3" }, 1, 1, "a new one is 2" },
        { { "load-state", "missing.state" }, 1, 1, "cannot read" },
        { { "param", "No Such Parameter", "1" }, 1, 1, "no parameter" },
        { { "param-plain", "Swing", "1", "2", "2" }, 1, 1, "is empty" },
        { { "until-param", "Swing" }, 2, 0, "usage: until-param ID VALUE" },
        { { "until-changed" }, 1, 1, "no click, drag or key" },
        { { "until-param", "Midi Mute", "1", "200" }, 1, 1, "\"Midi Mute\" stayed at 0" },
        { { "until-state", "param", "p0_midichlock", "1", "200" }, 1, 1, "param p0_midichlock stayed at 0" },
        { { "until-state", "param/nothing", "x", "1", "100" }, 1, 1, "stayed missing" },
        { { "shot-changed", "a.png" }, 2, 0, "usage: shot-changed FILE.png REF.png" },
        { { "shot-changed", "a.png", "b.png", "area=1,2,3" }, 2, 0, "bad area 'area=1,2,3'" },
        { { "shot-drawn", "a.png", "area=1,2,3,0" }, 2, 0, "bad area 'area=1,2,3,0'" },
        { { "shot-changed", "a.png", "missing.png" }, 1, 1, "is no shot of the editor as it is shown (1000 x 398)" },
        { { "settle", "shot", "a.png", "shot-changed", "b.png", "a.png", "area=990,390,20,20" }, 1, 3, "not inside the editor" },
        { { "settle", "shot", "a.png", "shot-changed", "b.png", "a.png", "300", "area=700,385,20,10" }, 1, 3,
          "ms in vain: the area 700,385,20,10 still showed what a.png shows" },
        { { "settle", "shot-drawn", "a.png", "300", "area=700,385,20,10" }, 1, 2, "ms in vain: the area 700,385,20,10 still showed one colour" },
        { { "until-size", "10", "10", "200" }, 1, 1, "waited 200 ms in vain: the editor stayed 1000 x 398" },
    };

    EditorHostRun host (PluginFormat::vst3);

    for (const auto& c : cases)
    {
        const auto report = host.run (c.steps);
        const auto error = report.last ("error");
        SCOPED_TRACE (c.steps.joinIntoString (" "));

        EXPECT_EQ (report.exitCode, c.exitCode) << report.output;
        EXPECT_TRUE (error["text"].contains (c.errorText)) << report.output;
        EXPECT_EQ (error.getInt ("step"), c.failedStep);
        EXPECT_EQ (report.all ("load").empty(), c.exitCode == 2);
    }
}

// Report lines carry any text: blanks, quotes, backslashes and empty values come back as they
// went in; lines that libraries print are not taken for report lines.
TEST (EditorModeReport, LinesCarryAnyTextAndIgnoreOtherOutput)
{
    const char* const values[] = { "plain", "two words", "say \"hi\"", "back\\slash \\\"", "", "a=b", "1.5" };

    for (const auto* value : values)
    {
        const auto text = ReportLine { "param" }.with ("name", value).with ("value", "1").toString();
        const auto parsed = ReportLine::parse (text);
        ASSERT_TRUE (parsed.has_value()) << text;
        EXPECT_EQ (parsed->kind, "param");
        EXPECT_EQ ((*parsed)["name"], value) << text;
        EXPECT_EQ ((*parsed)["value"], "1") << text;
    }

    for (const auto* other : { "==123==ERROR: AddressSanitizer: heap-use-after-free", "Opening VST UI: NQ-KELVO free",
                               "load instance", "", "X Error of failed request:  BadAtom" })
        EXPECT_FALSE (ReportLine::parse (other).has_value()) << other;
}
