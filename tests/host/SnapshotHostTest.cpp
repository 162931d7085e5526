#include "support/PluginStateChunk.h"

namespace
{
constexpr int snapshotIndex = 2;

struct SnapshotSwitch : ::testing::TestWithParam<PluginFormat> {};

juce::XmlElement* child (juce::XmlElement* xml, std::initializer_list<const char*> path)
{
    for (const auto* tag : path)
        if (xml != nullptr)
            xml = xml->getChildByName (tag);

    return xml;
}

int storedPitch3 (juce::XmlElement& document, std::initializer_list<const char*> path)
{
    auto* element = child (&document, path);
    return element != nullptr ? element->getIntAttribute ("p1m11_pch3", -1) : -1;
}
} // namespace

// A project whose snapshot 4 holds other steps than the live unit: moving the host parameter
// "PitchSQ1 Snapshot" keeps the live steps in snapshot 1 and brings snapshot 4's in.
TEST_P (SnapshotSwitch, HostParameterSwitchesTheLiveUnit)
{
    auto plugin = loadBuiltPlugin (GetParam());
    ASSERT_NE (plugin, nullptr);

    auto document = getPluginDocument (*plugin, GetParam());
    ASSERT_NE (document, nullptr);
    auto* live = child (document.get(), { "param", "seqmain", "ptchsq1" });
    auto* snap4 = child (document.get(), { "snapmain", "ptchsq1", "snap4" });
    ASSERT_NE (live, nullptr);
    ASSERT_NE (snap4, nullptr);

    live->setAttribute ("p1m11_pch3", 1);

    for (int i = 0; i < live->getNumAttributes(); ++i)
        snap4->setAttribute (live->getAttributeName (i), live->getAttributeValue (i));

    snap4->setAttribute ("p1m11_pch3", 5);
    setPluginDocument (*plugin, GetParam(), *document);

    setPlainParameter (*plugin, snapshotIndex, 3.0f, 0.0f, 7.0f);

    std::unique_ptr<juce::XmlElement> after;

    for (int waited = 0; waited < 2000; waited += 10)
    {
        PluginRunner::pumpMessages (10);
        after = getPluginDocument (*plugin, GetParam());

        if (after != nullptr && storedPitch3 (*after, { "param", "seqmain", "ptchsq1" }) == 5)
            break;
    }

    ASSERT_NE (after, nullptr);
    EXPECT_EQ (storedPitch3 (*after, { "param", "seqmain", "ptchsq1" }), 5);
    EXPECT_EQ (storedPitch3 (*after, { "snapmain", "ptchsq1", "snap1" }), 1);
    EXPECT_EQ (storedPitch3 (*after, { "snapmain", "ptchsq1", "snap4" }), 5);
}

INSTANTIATE_TEST_SUITE_P (Formats, SnapshotSwitch, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
