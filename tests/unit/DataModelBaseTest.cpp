/*
 * Covers the records that hold a value with its modulation slots, the index that numbers parameter
 * names, and the base model's filter for names. The record tests write single components or read a
 * whole record from a ValueTree, then look at the fields and at the active flag derived from them.
 */
#include "core/FieldRecord.h"
#include "core/NqDataModelBase.h"
#include "core/ParameterIndex.h"

#include <gtest/gtest.h>

#include <limits>

TEST (FieldRecord, ComponentUpdateRecomputesActive)
{
    IntFieldRecord record;
    record.source1 = 2;

    // Components are numbered value, sources, depths, so the slot count moves the depths: with two
    // slots depth1 is component 3, with one slot it is component 2.
    setIntFieldComponent (record, 3, 0.5f, 2);
    EXPECT_FLOAT_EQ (record.depth1, 0.5f);
    EXPECT_TRUE (record.active);

    setIntFieldComponent (record, 1, 0.0f, 2);
    EXPECT_EQ (record.source1, 0);
    EXPECT_FALSE (record.active);
}

TEST (FieldRecord, OneSlotIgnoresStaleSecondSlot)
{
    IntFieldRecord record;
    // The second slot alone would make the record active, but with a slot count of 1 only the
    // first may count, and its source is still 0.
    record.source2 = 5;
    record.depth2 = 1.0f;

    setIntFieldComponent (record, 2, 0.75f, 1);
    EXPECT_FLOAT_EQ (record.depth1, 0.75f);
    EXPECT_EQ (record.source2, 5);
    EXPECT_FALSE (record.active);
}

TEST (FieldRecord, IntegerValueTruncatesTowardZero)
{
    struct Case { float x; int expected; };
    // Finite values beyond the int32 range stop at its limits, while NaN and infinity become 0.
    // Converting any of these with a plain cast would be undefined behaviour.
    const Case cases[] = { { -0.7f, 0 }, { 2.9f, 2 }, { -2.9f, -2 },
                           { std::numeric_limits<float>::quiet_NaN(), 0 },
                           { std::numeric_limits<float>::infinity(), 0 }, { 1.0e20f, std::numeric_limits<int32_t>::max() },
                           { -1.0e20f, std::numeric_limits<int32_t>::min() } };

    for (const auto& c : cases)
    {
        IntFieldRecord record;
        setIntFieldComponent (record, 0, c.x, 2);
        EXPECT_EQ (record.value, c.expected) << c.x;
    }
}

TEST (FieldRecord, NanDepthCountsAsActive)
{
    FloatFieldRecord record;
    record.source1 = 1;
    // NaN compares unequal to 0, so a depth that is not a number still switches the slot on.
    setFloatFieldComponent (record, 2, std::numeric_limits<float>::quiet_NaN(), 1);
    EXPECT_TRUE (record.active);
}

TEST (FieldRecord, ReadsFromTreeThroughText)
{
    juce::ValueTree tree ("t");
    tree.setProperty ("p1m11_pch1", "12.9", nullptr);
    tree.setProperty ("p1m11_pch1_md2", "-0.25", nullptr);
    tree.setProperty ("p1m11_pch1_ms2", 3.0, nullptr);

    IntFieldRecord record;
    // The default 7 stays unused because the value exists; the text "12.9" is cut to 12, and the
    // missing source1 stays 0.
    readIntFieldFromTree (tree, record, "p1m11_pch1", 7, 2);
    EXPECT_EQ (record.value, 12);
    EXPECT_EQ (record.source1, 0);
    EXPECT_EQ (record.source2, 3);
    EXPECT_FLOAT_EQ (record.depth2, -0.25f);

    FloatFieldRecord missing;
    readFloatFieldFromTree (tree, missing, "p1m11_vel1", 100.0f, 1);
    EXPECT_FLOAT_EQ (missing.value, 100.0f);

    // A property that exists but is not a number gives 0, not the default of 100 that a missing
    // one gives.
    tree.setProperty ("p1m11_vel1", "nan", nullptr);
    readFloatFieldFromTree (tree, missing, "p1m11_vel1", 100.0f, 1);
    EXPECT_FLOAT_EQ (missing.value, 0.0f);
}

TEST (ParameterIndex, RegistersKeysThenSourcesThenDepths)
{
    ParameterIndex index;
    ParameterIndexBuilder builder (index, "_ms", "_md");
    builder.addKey ("pwr");
    builder.addField ("dir", 2);
    builder.addField ("oct", 1);

    // Numbering starts at 1 because 0 means unknown. "dir" with two slots takes 2 to 6, so "oct"
    // is 7, its source 8 and its depth 9.
    EXPECT_EQ (index.indexOf ("pwr"), 1);
    EXPECT_EQ (index.indexOf ("dir"), 2);
    EXPECT_EQ (index.indexOf ("dir_ms1"), 3);
    EXPECT_EQ (index.indexOf ("dir_ms2"), 4);
    EXPECT_EQ (index.indexOf ("dir_md1"), 5);
    EXPECT_EQ (index.indexOf ("dir_md2"), 6);
    EXPECT_EQ (index.indexOf ("oct_md1"), 9);
    EXPECT_EQ (index.indexOf ("oct_ms2"), 0);
    EXPECT_EQ (index.indexOf ("unknown"), 0);
}

TEST (NqDataModelBase, SetParameterIfKnownOnlyPassesAcceptedNames)
{
    // Keeps the names that get through, so the test can tell a refused call from a passed one.
    struct Recorder : NqDataModelBase
    {
        void buildParameterIndex() override {}
        void setParameter (const juce::String& name, float) override { received.add (name); }
        juce::StringArray received;
    } model;

    EXPECT_FALSE (model.setParameterIfKnown ("p0_gch", 1.0f));
    model.acceptedNames.add ("p0_gch");
    EXPECT_TRUE (model.setParameterIfKnown ("p0_gch", 1.0f));
    EXPECT_EQ (model.received, juce::StringArray ("p0_gch"));
}
