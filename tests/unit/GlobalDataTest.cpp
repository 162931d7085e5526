/*
 * Checks the global model on its own, without a processor: values go in by parameter name through
 * `setParameter` and are read back from the public fields. The fixture builds the name index
 * first, because a name outside the index reaches no field. Numbers inside names count from 1 and
 * the arrays from 0. Every test gets a new model, but writes within one test add up.
 */
#include "core/Marlov3GlobalData.h"

#include <gtest/gtest.h>

namespace
{
struct GlobalData : ::testing::Test
{
    GlobalData() { model.buildParameterIndex(); }
    Marlov3GlobalData model;
};
} // namespace

TEST_F (GlobalData, FreshModelDefaults)
{
    for (const auto& target : model.swgtar)    EXPECT_TRUE (target);
    for (const auto& target : model.rebtntar)  EXPECT_TRUE (target);
    for (const auto& target : model.gocttptar) EXPECT_TRUE (target);
    for (const auto& step : model.currentStep) EXPECT_EQ (step, -1);

    // Each of the four tracks starts with just the unit of its own number; units 5 to 10 belong to
    // none.
    for (int t = 0; t < 4; ++t)
        for (int u = 0; u < 10; ++u)
            EXPECT_EQ ((bool) model.trackUnits[(size_t) t][(size_t) u], t == u);

    EXPECT_EQ (model.gch, 1);
    EXPECT_EQ (model.chrsize, 4);
    EXPECT_EQ (model.chrspd, 2);
    EXPECT_EQ (model.recleng, 1);
    EXPECT_DOUBLE_EQ (model.tempo, 60.0);
    EXPECT_DOUBLE_EQ (model.ppq, -1.0);
}

TEST_F (GlobalData, ChannelIsClamped)
{
    // Fractions are cut off, not rounded: 5.9 gives channel 5.
    struct Case { float x; int expected; };
    for (const auto& c : { Case { 0.0f, 1 }, Case { 17.0f, 16 }, Case { 5.9f, 5 } })
    {
        model.setParameter ("p0_gch", c.x);
        EXPECT_EQ (model.gch, c.expected) << c.x;
    }
}

TEST_F (GlobalData, ClockRequestsNeedExactlyOne)
{
    // Just below 1 is not enough. Once made, a request stays pending when the parameter falls back
    // to 0.
    model.setParameter ("p0_clk_reset", 0.999f);
    model.setParameter ("p0_clk_reset", 0.0f);
    EXPECT_FALSE (model.clockResetRequested);

    model.setParameter ("p0_clk_reset", 1.0f);
    model.setParameter ("p0_clk_reset", 0.0f);
    EXPECT_TRUE (model.clockResetRequested);

    model.setParameter ("p0_clk_resync", 1.0f);
    EXPECT_TRUE (model.clockResyncRequested);
}

TEST_F (GlobalData, ModulationSlotsUseTheGlobalSuffixes)
{
    model.setParameter ("p0_swing_moddep1", 0.5f);
    model.setParameter ("p0_swing_modsrc1", 3.0f);
    EXPECT_TRUE (model.swing.active);

    // The short suffix must not reach the slot: source 1 keeps the 3 written above.
    model.setParameter ("p0_swing_ms1", 0.0f);
    EXPECT_EQ (model.swing.source1, 3);

    model.setParameter ("p0_gtp", -7.0f);
    model.setParameter ("p0_goct_modsrc2", 9.0f);
    EXPECT_EQ (model.gtp.value, -7);
    EXPECT_EQ (model.goct.source2, 9);
}

TEST_F (GlobalData, IndexedTables)
{
    // Track 3, unit 7 is stored at [2][6].
    model.setParameter ("p0_rectrk3tarunit7", 1.0f);
    EXPECT_TRUE (model.trackUnits[2][6]);

    model.setParameter ("p0_chrt8stp16", 5.0f);
    EXPECT_EQ (model.chrt[7][15], 5);

    model.setParameter ("p0_chrtar15", 2.0f);
    EXPECT_EQ (model.chrtar[14], 2);

    model.setParameter ("p0_swgtar13", 0.0f);
    EXPECT_FALSE (model.swgtar[12]);

    model.setParameter ("p0_midithru", 1.0f);
    EXPECT_TRUE (model.midithru);

    // Names outside the index reach no field: only the two grid cells set above hold values.
    model.setParameter ("dummy", 1.0f);
    model.setParameter ("p0_chrt9stp1", 1.0f);
    model.setParameter ("p0_chrt1stp17", 1.0f);

    // Counting over the whole grid also catches a write that spills over: step 17 of row 1 could
    // otherwise land in the first cell of row 2.
    int cellsSet = 0;
    for (const auto& row : model.chrt)
        for (const auto& cell : row)
            cellsSet += cell != 0 ? 1 : 0;

    EXPECT_EQ (cellsSet, 1);
    EXPECT_EQ (model.chrtar[0], 0);
}

TEST_F (GlobalData, ActiveUnitsFromCtState)
{
    // The numbers are hundreds of the unit: 1300 gives 13. The result is sorted and keeps
    // duplicates. 99 still gives unit 1, 5 gives none, and 4000 is limited to 15. Line breaks
    // separate numbers as spaces do.
    struct Case { const char* text; std::vector<int32_t> expected; };
    const Case cases[] = {
        { "CT:100 1300 500", { 1, 5, 13 } },
        { "CT:", {} },
        { "CT:99", { 1 } },
        { "CT:5", {} },
        { "CT:4000", { 15 } },
        { "CT:200\n200\tabc", { 2, 2 } },
        { "", {} },
    };

    for (const auto& c : cases)
    {
        model.setActiveUnits (c.text);
        EXPECT_EQ (model.activeUnits, c.expected) << c.text;
        // Expected also where the text yields no unit, so an empty list still counts as an answer.
        EXPECT_TRUE (model.activeUnitsReady);
    }
}
