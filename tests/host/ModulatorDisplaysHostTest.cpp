// The modulator body through the built plug-in under Xvfb, with a project in which modulator 1
// of the pitch unit is powered and modulates step 1's pitch: its LFO display follows the running
// engine, its S&H trace takes over when the user picks "S&H", and a click on a waveform button
// reaches the saved state and the notes.
#include "support/EditorHostChecks.h"
#include "support/SnapshotDocument.h"

#include <gtest/gtest.h>

namespace
{
// Editor coordinates at 100 %.
const char* const sahModeButton = "191 270";
const char* const rectUpWaveform = "519 243";
// Modulator 1's displays (both take the same place) and the LFO display's meter strip.
const juce::Rectangle<int> displays { 212, 238, 116, 64 };
const juce::Rectangle<int> meterStrip { 324, 238, 4, 64 };
const juce::Rectangle<int> traceArea = displays.withTrimmedRight (meterStrip.getWidth()).reduced (2);

// Modulator 1 powered, with `settings`, and assigned to step 1's pitch.
void writeAssignedModulatorChunk (const EditorHostRun& host, const juce::StringPairArray& settings, const juce::String& name)
{
    ASSERT_TRUE (writeEditedDefaultChunk (host, name, [&settings] (juce::XmlElement& document)
    {
        auto* unit = childAt (&document, { "param", "seqmain", "ptchsq1" });
        auto* modulator = childAt (&document, { "param", "modmain", "ptchsq1mod", "mod1" });
        ASSERT_NE (unit, nullptr);
        ASSERT_NE (modulator, nullptr);
        unit->setAttribute ("p1m11_pch1_ms1", 1);
        unit->setAttribute ("p1m11_pch1_md1", 0.6);
        modulator->setAttribute ("p6m111_pwr", 1);

        for (const auto& key : settings.getAllKeys())
            modulator->setAttribute ("p6m111_" + key, settings[key]);
    }));
}

TEST (ModulatorDisplaysHost, LfoMeterFollowsTheRunningEngineAndSwitchingToSahStartsTheTrace)
{
    EditorHostRun host (PluginFormat::vst3);
    juce::StringPairArray fastFreeRate;
    fastFreeRate.set ("kfr", "0.9");
    writeAssignedModulatorChunk (host, fastFreeRate, "fast.chunk");

    // Shots of the LFO display each once its meter has moved, then of the S&H trace once it shows
    // and once it has moved.
    const auto meterMoved = areaOption (meterStrip) + " at-once", traceMoved = areaOption (traceArea) + " at-once";
    const auto report = host.run (loadShownSteps ("fast.chunk", displays) + "start shot-changed lfo1.png fast.chunk.png" + meterMoved
                                  + " shot-changed lfo2.png lfo1.png" + meterMoved + " shot-changed lfo3.png lfo2.png" + meterMoved
                                  + " shot-changed lfo4.png lfo3.png" + meterMoved + " click " + sahModeButton
                                  + " shot-changed sah1.png lfo4.png" + traceMoved + " shot-changed sah2.png sah1.png" + traceMoved
                                  + " stop");
    ASSERT_TRUE (ran (report));
    EXPECT_EQ (report.last ("click")["handled"], "plugin");

    std::vector<juce::Image> lfo;

    for (const auto* name : { "lfo1.png", "lfo2.png", "lfo3.png", "lfo4.png" })
    {
        lfo.push_back (shot (report, name));
        ASSERT_TRUE (lfo.back().isValid()) << name;
    }

    int meterChanges = 0;

    for (size_t i = 1; i < lfo.size(); ++i)
        meterChanges += differingPixels (lfo[i - 1], lfo[i], meterStrip) > 0 ? 1 : 0;

    EXPECT_GT (meterChanges, 0) << "the meter stood still while the engine ran";
    // The drawn wave follows the controls only.
    EXPECT_EQ (differingPixels (lfo.front(), lfo.back(), traceArea), 0);

    const auto sah1 = shot (report, "sah1.png"), sah2 = shot (report, "sah2.png");
    ASSERT_TRUE (sah1.isValid() && sah2.isValid());
    EXPECT_GT (differingPixels (lfo.back(), sah1, traceArea), 0) << "the LFO display still shows";
    EXPECT_GT (differingPixels (sah1, sah2, traceArea), 0) << "the S&H trace did not move";
    // Nothing draws the meter any more; the trace reaches that edge only after several seconds.
    EXPECT_EQ (differingPixels (sah1, sah2, meterStrip), 0);
}

TEST (ModulatorDisplaysHost, ClickedWaveformIsSavedAndChangesOnlyTheModulatedStep)
{
    EditorHostRun host (PluginFormat::vst3);
    // Synced to the song position, so every play from the start meets the same phases; step 1
    // of each bar meets the wave away from its start.
    juce::StringPairArray synced;
    synced.set ("csync", "1");
    synced.set ("kph", "0.4");
    writeAssignedModulatorChunk (host, synced, "assigned.chunk");

    // Steps: 1-4 load until shown, 5 play, 6 play again, 7 click, 8 until it is taken, 9 save, 10 play.
    const auto report = host.run (loadShownSteps ("assigned.chunk", displays) + "play 2 play 2 click " + rectUpWaveform
                                  + " until-changed save-chunk edited.chunk play 2");
    ASSERT_TRUE (ran (report));
    EXPECT_EQ (report.last ("click")["handled"], "plugin");

    const auto document = readChunkDocument (host.file ("edited.chunk"));
    auto* modulator = childAt (document.get(), { "param", "modmain", "ptchsq1mod", "mod1" });
    ASSERT_NE (modulator, nullptr);
    EXPECT_EQ (modulator->getIntAttribute ("p6m111_bwf", -1), 6);

    const auto first = noteNumbersOf (report.events (1, 5));
    const auto again = noteNumbersOf (report.events (1, 6));
    const auto edited = noteNumbersOf (report.events (1, 10));
    ASSERT_EQ (first.size(), 32u);
    ASSERT_EQ (edited.size(), 32u);
    ASSERT_EQ (first, again) << "the modulated notes differ from one play to the next without an edit";
    EXPECT_NE (first, edited);

    for (size_t i = 0; i < first.size(); ++i)
    {
        if (i % 16 != 0)
        {
            EXPECT_EQ (first[i], edited[i]) << i;
        }
    }
}
} // namespace
