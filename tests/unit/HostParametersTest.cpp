/*
 * Covers the processor from its fixed parameter table to the models that hold the values. Changes
 * come in as plain values by index, as properties of the parameter tree or through
 * parameterChanged, and each is routed by its id text to a field of the pitch or global model. A
 * unit's snapshot number is also passed on to the modulator model, and that last step belongs to
 * the message thread. The id helpers that build and parse these names are tested on their own, as
 * are the editor's lifetime and the bus layouts.
 */
#include "core/NqMarlov3AudioProcessor.h"
#include "core/UnitIdentifiers.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

TEST (HostParameterTable, RowsAndLookups)
{
    const HostParameterTable table;

    // The order is the index order. Tests below use bare indexes such as 5 for "p0_gtp" and 15 for
    // "p0_midithru", so moving a row breaks them too.
    const char* ids[] = { "p1m11_pwr", "p1m11_ch", "p1m11_snp", "p0_swing", "p0_goct", "p0_gtp", "p0_gch",
                          "p8_scale_pwr", "p8_scale_type", "p8_scale_order", "p8_scale_root", "p8_scale_rootshift",
                          "p0_clk_reset", "p0_clk_resync", "p0_midimute", "p0_midithru", "dummy" };

    for (int i = 0; i < HostParameterTable::numParameters; ++i)
        EXPECT_EQ (table.getId (i), ids[i]);

    EXPECT_EQ (table.indexOf ("p0_midithru"), 15);
    EXPECT_EQ (table.indexOf (""), -1);
    EXPECT_EQ (table.indexOf ("p2m21_snp"), -1);

    EXPECT_EQ (table.getName (3), "Swing");
    // An interval of 0 means no snapping in a JUCE range, which lets the swing value -0.25 through
    // unrounded in the clamping test below.
    EXPECT_FLOAT_EQ (table.getRange (3).interval, 0.0f);
    EXPECT_FALSE (table.isDiscrete (3));
    EXPECT_FALSE (table.isDiscrete (4));
    EXPECT_FALSE (table.isDiscrete (5));
    EXPECT_TRUE (table.isDiscrete (16));
    EXPECT_FLOAT_EQ (table.getRangeStart (5), -12.0f);
    EXPECT_FLOAT_EQ (table.getRangeEnd (10), 11.0f);
    EXPECT_FLOAT_EQ (table.getDefault (6), 1.0f);
}

TEST (UnitIdentifiers, NamesOfEveryKind)
{
    EXPECT_EQ (units::unitId (3, 0), "octtpsq");
    // Arguments count from zero and the ids from one: kind 3, instance 0 becomes p4m41_, and kind
    // 4, instance 1 becomes p5m52_.
    EXPECT_EQ (units::keyPrefix (3, 0), "p4m41_");
    EXPECT_EQ (units::unitId (4, 1), "ccrack2");
    EXPECT_EQ (units::keyPrefix (4, 1), "p5m52_");
    EXPECT_EQ (units::flatIndex (4, 1) + 1, 15);
    EXPECT_EQ (units::modulationTreeId (0, 0), "ptchsq1mod");
    EXPECT_EQ (units::modulatorPrefix (0, 0, 3), "p6m113_");

    const auto table = units::makeSnapshotUnitTable();
    EXPECT_EQ (table.size(), 15u);
    EXPECT_EQ (units::unitOfSnapshotId (table, "p3m34_snp"), 12);
    EXPECT_EQ (units::unitOfSnapshotId (table, "p5m52_snp"), 15);
    // Unit numbers here start at 1 (flatIndex + 1), which leaves 0 to mean that the id names no
    // unit's snapshot.
    EXPECT_EQ (units::unitOfSnapshotId (table, "p1m11_pwr"), 0);
    // A lookup that misses must not grow the table, as operator[] on a map would.
    EXPECT_EQ (table.size(), 15u);
}

TEST (ProcessorParameters, PlainValueAccessClampsAndIgnoresBadInput)
{
    NqMarlov3AudioProcessor processor;

    ASSERT_EQ (processor.getParameters().size(), HostParameterTable::numParameters);
    EXPECT_EQ (processor.parameterIds[2], "p1m11_snp");

    struct Case { int index; float plain; float expected; };
    const Case cases[] = {
        { 5, 7.0f, 7.0f },     // "Global TP"
        { 5, 40.0f, 12.0f },   // clamped to its range
        { 3, -0.25f, -0.25f }, // continuous swing
        { 6, 0.0f, 1.0f },     // channel range starts at 1
        { 1, 3.4f, 3.0f },     // stepped
    };

    for (const auto& c : cases)
    {
        processor.setParameterValue (c.index, c.plain);
        EXPECT_NEAR (processor.getParameterValue (c.index), c.expected, 1.0e-5f) << c.index << " " << c.plain;
    }

    // Parameter 5 still holds 12 from the clamped case above, as no later case writes to it. NaN
    // has to leave that value alone.
    processor.setParameterValue (5, std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR (processor.getParameterValue (5), 12.0f, 1.0e-5f);

    // 17 is one past the last row. Writes to a bad index are dropped and reads give 0.
    processor.setParameterValue (-1, 1.0f);
    processor.setParameterValue (17, 1.0f);
    EXPECT_EQ (processor.getParameterValue (-1), 0.0f);
    EXPECT_EQ (processor.getParameterValue (17), 0.0f);
}

TEST (ProcessorParameters, ChangesReachTheModelsByName)
{
    NqMarlov3AudioProcessor processor;

    processor.setParameterValue (6, 9.0f);   // "p0_gch"
    processor.setParameterValue (1, 4.0f);   // "p1m11_ch"
    processor.setParameterValue (15, 1.0f);  // "p0_midithru"
    // Power is on in a fresh processor, so writing 0 is a real change that has to arrive.
    processor.setParameterValue (0, 0.0f);   // "p1m11_pwr"

    EXPECT_EQ (processor.globalData.gch, 9);
    EXPECT_EQ (processor.pitchData.units[0].ch, 4);
    EXPECT_TRUE (processor.globalData.midithru);
    EXPECT_FALSE (processor.pitchData.units[0].pwr);
}

TEST (ProcessorParameters, FreshProcessorHoldsEveryParameterDefault)
{
    NqMarlov3AudioProcessor processor;

    for (int i = 0; i < HostParameterTable::numParameters; ++i)
        EXPECT_FLOAT_EQ (processor.getParameterValue (i), processor.parameterTable.getDefault (i)) << i;

    // The models must agree with the parameter defaults before any change has been sent.
    EXPECT_TRUE (processor.pitchData.units[0].pwr);
    EXPECT_EQ (processor.globalData.gch, 1);
}

TEST (ProcessorParameters, TreeChangesReachTheModelsByName)
{
    NqMarlov3AudioProcessor processor;

    juce::ValueTree unitTree ("ptchsq1");
    // Appended before the property is set: a ValueTree listener hears of changes in its own
    // subtree only, and unitTree is a handle to the same node that paramTree now holds.
    processor.paramTree.appendChild (unitTree, nullptr);

    // The step number in the id counts from one, so pch3 lands in steps[2]. The value comes as
    // text and is stored as the number 5.
    unitTree.setProperty ("p1m11_pch3", "5", nullptr);
    processor.paramTree.setProperty ("p0_scalelock", 1, nullptr);
    processor.paramTree.setProperty ("btm_wndwsel", 1, nullptr);

    EXPECT_EQ (processor.pitchData.units[0].snapshots[0].steps[2].pch.value, 5);
    EXPECT_TRUE (processor.globalData.scalelock);
}

TEST (ProcessorLifecycle, EditorSharesTheProcessorValues)
{
    NqMarlov3AudioProcessor processor;
    // createEditor hands over ownership. Declared after the processor, the editor is also
    // destroyed first if an assertion ends the test early.
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());

    EXPECT_EQ (editor->getWidth(), 1000);
    EXPECT_EQ (editor->getHeight(), 398);
    EXPECT_EQ (processor.hoveredModulatorValue.toString(), "off");

    editor.reset();
    EXPECT_EQ (processor.hoveredModulatorValue.toString(), "off");
}

TEST (ProcessorLifecycle, LinksUnitSnapshotsToTheModulatorModel)
{
    NqMarlov3AudioProcessor processor;
    // Set on the pitch model itself, past the processor's parameters, so only the link between the
    // two models can carry the 5 across.
    processor.pitchData.setParameter ("p1m11_snp", 5.0f);
    EXPECT_EQ ((int) processor.lfoData.currentSnapshot[0].getValue(), 5);
}

TEST (ProcessorLifecycle, BusLayouts)
{
    NqMarlov3AudioProcessor processor;

    juce::AudioProcessor::BusesLayout stereoOut;
    stereoOut.outputBuses.add (juce::AudioChannelSet::stereo());
    EXPECT_TRUE (processor.checkBusesLayoutSupported (stereoOut));

    // A copy, so that each refused layout differs from the accepted one in a single point.
    auto monoOut = stereoOut;
    monoOut.outputBuses.getReference (0) = juce::AudioChannelSet::mono();
    EXPECT_FALSE (processor.checkBusesLayoutSupported (monoOut));

    auto withInput = stereoOut;
    withInput.inputBuses.add (juce::AudioChannelSet::stereo());
    EXPECT_FALSE (processor.checkBusesLayoutSupported (withInput));

    EXPECT_EQ (processor.getBusCount (true), 0);
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_TRUE (std::isinf (processor.getTailLengthSeconds()));
}

TEST (ProcessorLifecycle, SnapshotAutomatedOffTheMessageThreadIsPublishedByTheMessageThread)
{
    NqMarlov3AudioProcessor processor;

    std::thread automation ([&] { processor.parameterChanged ("p1m11_snp", 4.0f); });
    // Joining first makes the plain read of snp below free of a data race.
    automation.join();

    EXPECT_EQ (processor.pitchData.units[0].snp, 4);
    // The model has the new snapshot at once, but the juce::Value still shows 0, because the
    // message thread has not yet run.
    EXPECT_EQ ((int) processor.lfoData.currentSnapshot[0].getValue(), 0);

    // Runs the message loop for 100 ms so that the pending update is delivered.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    EXPECT_EQ ((int) processor.lfoData.currentSnapshot[0].getValue(), 4);
}
