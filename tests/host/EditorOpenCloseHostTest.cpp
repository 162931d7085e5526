// Opening the editor and closing it again is no edit: a project whose editor was only looked at
// saves the same chunk, byte for byte, and the host hears of no change (no "Dummy" flip, no
// request to read the display again). Through the built plug-ins, both formats, from the default
// state and from loaded states whose take length the recorder panel cannot show as it is.
#include "support/EditorHostChecks.h"

namespace
{
struct OpenCloseCase
{
    const char* description;
    PluginFormat format;
    juce::var storedLength; // void: the default state, not loaded
};

class EditorOpenedAndClosed : public ::testing::TestWithParam<OpenCloseCase>
{
};

// The default state of an instance whose editor was never opened, with the take length set, as a
// chunk file for "load-chunk".
::testing::AssertionResult writeChunkWithLength (const EditorHostRun& host, const juce::var& length,
                                                 const juce::String& name)
{
    const auto report = host.run ("save-chunk untouched.chunk", { "--closed" });

    if (! report.succeeded())
        return ran (report);

    auto document = readChunkDocument (host.file ("untouched.chunk"));
    auto* param = document != nullptr ? document->getChildByName ("param") : nullptr;
    auto* other = param != nullptr ? param->getChildByName ("otherparams") : nullptr;

    if (other == nullptr)
        return ::testing::AssertionFailure() << "the default chunk holds no \"otherparams\"";

    other->setAttribute ("p0_recleng", length.toString());
    writeChunkDocument (*document, host.file (name));
    return ::testing::AssertionSuccess();
}

std::string caseName (const ::testing::TestParamInfo<OpenCloseCase>& info)
{
    return juce::String (info.param.description).retainCharacters (
               "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").toStdString();
}

juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}
} // namespace

TEST_P (EditorOpenedAndClosed, SavesTheSameChunkAndTellsTheHostNothing)
{
    const auto& c = GetParam();
    EditorHostRun host (c.format);
    juce::String script;

    if (! c.storedLength.isVoid())
    {
        ASSERT_TRUE (writeChunkWithLength (host, c.storedLength, "stored.chunk"));
        script << "load-chunk stored.chunk ";
    }

    // The waits give every delayed action of the editor time to show itself: the recorder panel's
    // first show (1 s after it is built) and the host notification that follows a tree change by
    // 300 ms. What is checked is that nothing happens, so there is nothing to wait for instead.
    script << "save-chunk before.chunk open wait 1500 close wait 500 save-chunk after.chunk";
    const auto report = host.run (script, { "--closed" });
    ASSERT_TRUE (ran (report));

    const auto before = bytesOf (host.file ("before.chunk")), after = bytesOf (host.file ("after.chunk"));
    ASSERT_FALSE (before.isEmpty());
    EXPECT_TRUE (before == after) << "before:\n" << before.toString() << "\nafter:\n" << after.toString();

    const int opened = report.last ("open").getInt ("step"), saved = report.last ("save-chunk").getInt ("step");
    ASSERT_GT (opened, 0);

    for (const auto& notice : report.all ("notice"))
        EXPECT_FALSE (notice.getInt ("step") >= opened && notice.getInt ("step") <= saved)
            << "the host was told of a change: " << notice.toString();
}

INSTANTIATE_TEST_SUITE_P (
    EditorOpenCloseHost, EditorOpenedAndClosed,
    ::testing::Values (OpenCloseCase { "VST3 default state", PluginFormat::vst3, juce::var() },
                       OpenCloseCase { "VST2 default state", PluginFormat::vst2, juce::var() },
                       OpenCloseCase { "VST3 stored take length 0", PluginFormat::vst3, 0 },
                       OpenCloseCase { "VST2 stored take length 0", PluginFormat::vst2, 0 },
                       OpenCloseCase { "VST3 take length above range", PluginFormat::vst3, 1000 },
                       OpenCloseCase { "VST2 take length below range", PluginFormat::vst2, -5 }),
    caseName);
