/*
 * Tests the modulator data model through its two ways of writing: setParameter, which finds a
 * field from a text name, and copyModulationSnapshot, which copies one set of modulators over
 * another. Records are indexed by flat unit, snapshot and modulator, and a named write goes to the
 * unit's current snapshot. Each test starts with a fresh model, writes, and reads the atomic
 * fields back directly.
 */
#include "core/LfoData.h"

#include <gtest/gtest.h>

namespace
{
struct LfoDataTest : ::testing::Test
{
    // Builds the index before a test body runs, so named writes can be made at once.
    LfoDataTest() { model.buildParameterIndex(); }

    // The mirror that the audio thread reads follows the shared value through an async
    // notification; tests deliver it at once.
    void setCurrentSnapshot (int flatUnit, int snapshot)
    {
        model.currentSnapshot[(size_t) flatUnit] = snapshot;
        model.currentSnapshot[(size_t) flatUnit].getValueSource().sendChangeMessage (true);
    }

    // Zero-based indices, unlike the digits in parameter names. They are not range-checked here.
    ModulatorRecord& record (int flatUnit, int snapshot, int modulator)
    {
        return model.records[(size_t) flatUnit][(size_t) snapshot][(size_t) modulator];
    }

    LfoData model;
};
} // namespace

TEST_F (LfoDataTest, freshModelHoldsTheDefaultsInEveryRecord)
{
    for (auto& unit : model.records)
        for (auto& set : unit)
            for (auto& r : set)
            {
                EXPECT_FALSE (r.power.load());
                EXPECT_EQ (r.ksr.value.load(), 8);
                EXPECT_FLOAT_EQ (r.kfr.value.load(), 0.5f);
                EXPECT_FLOAT_EQ (r.kos.value.load(), 0.5f);
                EXPECT_FLOAT_EQ (r.klv.value.load(), 1.0f);
                EXPECT_FLOAT_EQ (r.heldMonitor.load(), 0.5f);
                // The flag starts out set, so tests that watch for a change have to clear it
                // first.
                EXPECT_TRUE (r.probabilityChanged.load());
                EXPECT_FALSE (r.kph.active.load());
                EXPECT_FLOAT_EQ (r.prb[0].load(), 1.0f);
                for (size_t i = 1; i < r.prb.size(); ++i)
                    EXPECT_FLOAT_EQ (r.prb[i].load(), 0.0f);
            }
}

// The first digit after "p6m" picks the kind, the second the unit within it and the third the
// modulator. So "p6m131" is flat unit 2, modulator 0, and "p6m522" is flat unit 14, modulator 1.
TEST_F (LfoDataTest, namesAddressUnitModulatorAndCurrentSnapshot)
{
    model.setParameter ("p6m111_pwr", 1.0f);
    EXPECT_TRUE (record (0, 0, 0).power.load());

    setCurrentSnapshot (0, 3);
    model.setParameter ("p6m111_pwr", 1.0f);
    EXPECT_TRUE (record (0, 3, 0).power.load());
    EXPECT_EQ (model.currentSnapshotOf (0), 3);

    // Cleared first because it is true by default and would otherwise pass without any write. The
    // suffix counts from one, so "prb4" lands in element 3.
    record (2, 0, 0).probabilityChanged = false;
    model.setParameter ("p6m131_prb4", 0.25f);
    EXPECT_FLOAT_EQ (record (2, 0, 0).prb[3].load(), 0.25f);
    EXPECT_TRUE (record (2, 0, 0).probabilityChanged.load());

    // With a source already chosen, writing a non-zero depth must also switch the field to active.
    record (12, 0, 1).kfr.source2 = 3;
    model.setParameter ("p6m412_kfr_md2", -0.4f);
    EXPECT_FLOAT_EQ (record (12, 0, 1).kfr.depth2.load(), -0.4f);
    EXPECT_TRUE (record (12, 0, 1).kfr.active.load());

    model.setParameter ("p6m522_ksr", 3.7f);
    // Whole-number fields drop the fraction instead of rounding: 3.7 becomes 3.
    EXPECT_EQ (record (14, 0, 1).ksr.value.load(), 3);

    model.setParameter ("p6m119_bbi", 1.0f);
    // Unit 0 is still on snapshot 3 from above, and the digit 9 addresses modulator 7.
    EXPECT_TRUE (record (0, 3, 7).bipolar.load());
    EXPECT_TRUE (model.bipolarChanged.load());
}

TEST_F (LfoDataTest, unknownOrMalformedNamesChangeNothing)
{
    const auto before = model.records;

    // In turn: an unknown suffix, no suffix, a kind digit below and one above the valid 1 to 5, a
    // letter in its place, and an empty name.
    for (auto* name : { "p6m111_foo", "p6m111", "p6m011_pwr", "p6m611_pwr", "p6mx11_pwr", "" })
        model.setParameter (name, 1.0f);

    // A unit whose current snapshot lies outside 0..7 takes no write.
    model.currentSnapshot[0] = 9;
    model.setParameter ("p6m111_pwr", 1.0f);

    for (size_t u = 0; u < before.size(); ++u)
        for (size_t s = 0; s < before[u].size(); ++s)
            for (size_t m = 0; m < before[u][s].size(); ++m)
                EXPECT_EQ (model.records[u][s][m].power.load(), before[u][s][m].power.load());
    EXPECT_FALSE (model.bipolarChanged.load());
}

TEST_F (LfoDataTest, modesAndWaveformAreClampedLikeTheLoader)
{
    // Covers both limits and the dropped fraction: "engn" stays within 0 to 2, "bsahm" within 0 to
    // 1 and "bwf" within 0 to 7, and 1.9 is stored as 1.
    const struct { const char* key; float x; int expected; } cases[] = {
        { "engn", 5.0f, 2 }, { "engn", -1.0f, 0 }, { "engn", 1.9f, 1 },
        { "bsahm", 3.0f, 1 }, { "bsahm", -2.0f, 0 },
        { "bwf", -1.0f, 0 }, { "bwf", 99.0f, 7 }, { "bwf", 5.0f, 5 },
    };

    for (const auto& c : cases)
    {
        model.setParameter (juce::String ("p6m111_") + c.key, c.x);
        const auto& r = record (0, 0, 0);
        const int stored = juce::String (c.key) == "engn" ? r.mode.load()
                         : juce::String (c.key) == "bsahm" ? r.sahMode.load() : r.waveform.load();
        EXPECT_EQ (stored, c.expected) << c.key << " " << c.x;
    }
}

// Each component gets 1 plus a tenth of its position, so value and depths differ: 1.1, 1.4 and
// 1.5. The sources get 1.2 and 1.3, and both are stored as 1.
TEST_F (LfoDataTest, knobComponentsFollowTheRegistrationOrder)
{
    const struct { const char* suffix; int component; } cases[] = {
        { "", 0 }, { "_ms1", 1 }, { "_ms2", 2 }, { "_md1", 3 }, { "_md2", 4 },
    };

    for (auto* knob : { "kfr", "kph", "kos", "ksm", "klv" })
        for (const auto& c : cases)
            model.setParameter (juce::String ("p6m113_") + knob + c.suffix, (float) (c.component + 1) * 0.1f + 1.0f);

    const auto& r = record (0, 0, 2);
    for (const auto* field : { &r.kfr, &r.kph, &r.kos, &r.ksm, &r.klv })
    {
        EXPECT_FLOAT_EQ (field->value.load(), 1.1f);
        EXPECT_EQ (field->source1.load(), 1);
        EXPECT_EQ (field->source2.load(), 1);
        EXPECT_FLOAT_EQ (field->depth1.load(), 1.4f);
        EXPECT_FLOAT_EQ (field->depth2.load(), 1.5f);
        EXPECT_TRUE (field->active.load());
    }
}

// The arguments are kind, source unit, target unit, source snapshot and target snapshot, all
// zero-based.
TEST_F (LfoDataTest, copyModulationSnapshotCopiesWholeSetsWithinAKind)
{
    record (12, 0, 4).klv.value = 0.25f;
    // For kind 3, units 2 and 3 both lead to flat unit 12, so only the snapshot changes, from 0 to
    // 5.
    model.copyModulationSnapshot (3, 2, 3, 0, 5);
    EXPECT_FLOAT_EQ (record (12, 5, 4).klv.value.load(), 0.25f);

    record (14, 2, 7).waveform = 6;
    // Kind 4 starts at flat unit 13, so this copies unit 14 to unit 13.
    model.copyModulationSnapshot (4, 1, 0, 2, 2);
    EXPECT_EQ (record (13, 2, 7).waveform.load(), 6);

    record (5, 1, 0).power = true;
    // Source and target are the same set, which must come through unchanged.
    model.copyModulationSnapshot (1, 1, 1, 1, 1);
    EXPECT_TRUE (record (5, 1, 0).power.load());

    record (0, 0, 0).sync = true;
    // Each row breaks one limit: kind 5, kind -1, target unit 15, target snapshot 8, source
    // snapshot -1, and unit 2 of kind 4, which has only 0 and 1. Such calls must copy nothing.
    for (const auto& args : { std::array<int, 5> { 5, 0, 1, 0, 0 }, { -1, 0, 1, 0, 0 },
                              { 0, 0, 15, 0, 0 }, { 0, 0, 1, 0, 8 }, { 0, 0, 1, -1, 0 }, { 4, 2, 0, 0, 0 } })
        model.copyModulationSnapshot (args[0], args[1], args[2], args[3], args[4]);

    // Starts at 1 because unit 0 holds the marked source record itself.
    for (size_t u = 1; u < model.records.size(); ++u)
        EXPECT_FALSE (model.records[u][0][0].sync.load()) << u;
}
