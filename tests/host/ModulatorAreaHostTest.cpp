// The pitch unit's modulator area through the built plug-ins under Xvfb: the user powers
// modulator 1, drags its item onto step 1's pitch slot and turns the slot's depth up; the chunk
// keeps the assignment and the notes follow the modulator.
#include "support/EditorHostChecks.h"
#include "support/SnapshotDocument.h"

#include <gtest/gtest.h>

namespace
{
// Editor coordinates at 100 %.
const char* const modulator1Power = "195 242";
const char* const modulator1DragItem = "191 297";
const char* const step1PitchSlot1 = "222 61";
const char* const rightOfStep1PitchSlot1 = "422 61";

class ModulatorArea : public ::testing::TestWithParam<PluginFormat>
{
protected:
    EditorHostRun host { GetParam() };
};

TEST_P (ModulatorArea, DraggingAModulatorOntoAStepSlotModulatesItsNotes)
{
    // Two bars each time: the first step of the second bar meets the modulator away from its
    // start phase.
    const auto report = host.run (juce::String ("settle play 2 click ") + modulator1Power + " until-changed drag "
                                  + modulator1DragItem + " " + step1PitchSlot1 + " until-changed drag " + step1PitchSlot1
                                  + " " + rightOfStep1PitchSlot1 + " until-changed save-chunk assigned.bin play 2 "
                                  + "settle shot assigned.png");
    ASSERT_TRUE (ran (report));

    const auto document = readChunkDocument (host.file ("assigned.bin"));
    ASSERT_NE (document, nullptr);
    auto* unit = childAt (document.get(), { "param", "seqmain", "ptchsq1" });
    auto* modulator = childAt (document.get(), { "param", "modmain", "ptchsq1mod", "mod1" });
    ASSERT_NE (unit, nullptr);
    ASSERT_NE (modulator, nullptr);
    EXPECT_EQ (unit->getIntAttribute ("p1m11_pch1_ms1"), 1);
    EXPECT_GT (unit->getDoubleAttribute ("p1m11_pch1_md1"), 0.0);
    EXPECT_EQ (modulator->getIntAttribute ("p6m111_pwr"), 1);

    const auto before = noteOnsOf (report.events (1, 2));
    const auto after = noteOnsOf (report.events (1, 10));
    ASSERT_EQ (before.size(), 32u);
    ASSERT_EQ (after.size(), 32u);

    std::vector<int> notesBefore, notesAfter;

    for (const auto& e : before)
        notesBefore.push_back (e.message.getNoteNumber());

    for (const auto& e : after)
        notesAfter.push_back (e.message.getNoteNumber());

    EXPECT_NE (notesBefore, notesAfter);
    // Only step 1 is modulated.
    for (size_t i = 0; i < notesBefore.size(); ++i)
    {
        if (i % 16 != 0)
        {
            EXPECT_EQ (notesBefore[i], notesAfter[i]) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Formats, ModulatorArea, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
} // namespace
