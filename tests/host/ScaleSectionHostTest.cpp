// The scale section through the built plug-ins under Xvfb: its power button, clicked for real,
// switches the quantising of the notes played next.
#include "support/EditorHostChecks.h"
#include "support/PluginStateChunk.h"
#include "support/ScaleDocument.h"

#include <gtest/gtest.h>

namespace
{
// Centre of the scale section's power button at 100 %.
const char* const scalePower = "473 333";

// Keeps the note numbers in the order the step's note-ons were recorded, so that a whole bar can
// be compared with one expected vector.
std::vector<int> playedNotes (const EditorReport& report, int step)
{
    std::vector<int> notes;

    for (const auto& e : noteOnsOf (report.events (1, step)))
        notes.push_back (e.message.getNoteNumber());

    return notes;
}

class ScaleSection : public ::testing::TestWithParam<PluginFormat>
{
protected:
    EditorHostRun host { GetParam() };
};

TEST_P (ScaleSection, PowerClickSwitchesTheQuantisingOfTheNextNotes)
{
    // This instance only supplies a state document to edit; the notes under test come from the
    // separate host run, which loads the edited document from the chunk file.
    auto plugin = loadBuiltPlugin (GetParam());
    ASSERT_NE (plugin, nullptr);
    auto document = getPluginDocument (*plugin, GetParam());
    ASSERT_NE (document, nullptr);
    ASSERT_TRUE (setOnlyDInTheScale (*document));
    writeChunkDocument (*document, host.file ("only-d.chunk"));

    // Each command counts as one step, starting at 1: settle 1, load-chunk 2, play 3, click 4,
    // until-param 5, play 6, click 7, until-param 8, play 9. Adding a command shifts the step
    // numbers read below. The until-param after each click keeps the next bar from starting before
    // the parameter has followed.
    const auto report = host.run (juce::String ("settle load-chunk only-d.chunk play 1 click ") + scalePower
                                  + " until-param \"Scale Power\" 0 play 1 click " + scalePower + " until-param \"Scale Power\" 1 play 1");
    ASSERT_TRUE (ran (report));

    const auto quantised = playedNotes (report, 3), plain = playedNotes (report, 6), again = playedNotes (report, 9);
    // The other two bars need no size check, since comparing them with 16-element vectors also
    // fails on a different count.
    ASSERT_EQ (quantised.size(), 16u);
    EXPECT_EQ (quantised, std::vector<int> (16, 50)) << "scale on: C plays as D";
    EXPECT_EQ (plain, std::vector<int> (16, 48)) << "scale off";
    EXPECT_EQ (again, std::vector<int> (16, 50)) << "scale on again";
}

INSTANTIATE_TEST_SUITE_P (Formats, ScaleSection, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
} // namespace
