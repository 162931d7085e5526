// Faults a user met in the built plug-ins, under Xvfb with real clicks, drags and keys: right
// clicks that pressed buttons made to ignore them, the knob value bubble's surroundings, the S&H
// mode buttons after a reloaded state, and the pitch panel minimised through resizes.
#include "support/EditorHostChecks.h"
#include "support/SnapshotDocument.h"

#include <gtest/gtest.h>

namespace
{
// Editor coordinates at 100 %.
const char* const mute = "16 15";
const char* const thru = "44 15";
const char* const unitPower = "12 52";
const char* const relativeMode = "46 53";
const char* const backwardDirection = "50 70";
const char* const clockSync = "32 97";
const char* const step1OctavePlus1 = "205 112";
const char* const snapshotB = "163 95";
const char* const modulator1Power = "195 242";
const char* const lfoEngine = "191 261";
const char* const sahEngine = "191 270";
const char* const plfoEngine = "191 280";
const char* const rectUpWaveform = "519 243";
const char* const bipolarSwitch = "427 259";
const char* const rateKnob = "353 285";
const char* const sahMode2 = "489 243";
const char* const panelHeaderStrip = "12 150";
const juce::Rectangle<int> sahMode1Area { 386, 240, 66, 7 }, sahMode2Area { 456, 240, 66, 7 };
const juce::Rectangle<int> sahModeButtons = sahMode1Area.getUnion (sahMode2Area), modulator1Panel { 186, 236, 380, 72 };
const char* const modulator1Path = "param/modmain/ptchsq1mod/mod1";
const juce::Rectangle<int> pitchPanel { 4, 40, 992, 278 };

juce::XmlElement* liveUnit (juce::XmlElement& document) { return childAt (&document, { "param", "seqmain", "ptchsq1" }); }
juce::XmlElement* modulator1 (juce::XmlElement& document)
{
    return childAt (&document, { "param", "modmain", "ptchsq1mod", "mod1" });
}

class EditorFaults : public ::testing::TestWithParam<PluginFormat>
{
protected:
    EditorHostRun host { GetParam() };
};

// Every one of these is pressed by its first right click only: the keyboard focus the press takes
// drew the button down before the press itself was ignored. A left click still presses.
TEST_P (EditorFaults, RightClicksLeaveMappableButtonsAloneAndTheSnapshotMenuStillShows)
{
    const juce::Rectangle<int> menuItems { 180, 110, 70, 40 };
    // What the right clicks must not do comes at once or after a time the plug-in names: a
    // selector's reselect 100 ms after its value changed, the host told 300 ms after a tree edit.
    // So the chunk and the parameters are read once that longest time has passed.
    const auto report = host.run (
        juce::String ("settle click ") + modulator1Power + " until-state " + modulator1Path + " p6m111_pwr 1"
        + " save-chunk before.chunk settle shot before.png"
        + " right-click " + mute + " right-click " + thru + " right-click " + unitPower + " right-click " + relativeMode
        + " right-click " + backwardDirection + " right-click " + clockSync + " right-click " + step1OctavePlus1
        + " right-click " + sahEngine + " right-click " + rectUpWaveform + " right-click " + bipolarSwitch
        + " wait 300 params save-chunk after.chunk shot clicked.png right-click " + snapshotB
        + " shot-changed menu.png clicked.png" + areaOption (menuItems) + " key Escape shot-same closed.png clicked.png"
        + areaOption (menuItems) + " click " + mute + " until-param \"Midi Mute\" 1 params");
    ASSERT_TRUE (ran (report));

    const auto params = report.all ("param");
    const auto valueAt = [&params] (const char* name, bool last)
    {
        std::optional<double> found;

        for (const auto& line : params)
            if (line["name"] == name && (last || ! found.has_value()))
                found = line.getDouble ("value");

        return found;
    };

    EXPECT_EQ (valueAt ("Midi Mute", false), std::optional<double> (0.0));
    EXPECT_EQ (valueAt ("Midi Thru", false), std::optional<double> (0.0));
    EXPECT_EQ (valueAt ("Midi Mute", true), std::optional<double> (1.0)) << "a left click presses MUTE";

    const auto before = readChunkDocument (host.file ("before.chunk"));
    const auto after = readChunkDocument (host.file ("after.chunk"));
    ASSERT_TRUE (before != nullptr && after != nullptr);
    auto *unitBefore = liveUnit (*before), *unitAfter = liveUnit (*after);
    auto *modulatorBefore = modulator1 (*before), *modulatorAfter = modulator1 (*after);
    ASSERT_TRUE (unitBefore != nullptr && unitAfter != nullptr && modulatorBefore != nullptr && modulatorAfter != nullptr);

    for (const auto* key : { "p1m11_relmode", "p1m11_dir", "p1m11_csync", "p1m11_oct1" })
        EXPECT_EQ (unitAfter->getStringAttribute (key), unitBefore->getStringAttribute (key)) << key;

    for (const auto* key : { "p6m111_engn", "p6m111_bwf", "p6m111_bbi", "p6m111_pwr" })
        EXPECT_EQ (modulatorAfter->getStringAttribute (key), modulatorBefore->getStringAttribute (key)) << key;

    EXPECT_EQ (valueAt ("PitchSQ1 Power", false), std::optional<double> (1.0));

    // The snapshot button's MIDI-learn menu opens below and right of the click, its items in
    // bright text.
    const auto beforeShot = shot (report, "before.png"), menuShot = shot (report, "menu.png");
    ASSERT_TRUE (beforeShot.isValid() && menuShot.isValid());
    EXPECT_GT (brightPixels (menuShot, menuItems), brightPixels (beforeShot, menuItems) + 50);
}

// Hovering the "Rate" knob shows its bubble above it; nothing else of the editor changes.
TEST_P (EditorFaults, KnobValueBubbleLeavesWhatLiesAroundItVisible)
{
    // The changed pixels: the bubble and the knob's hover marks, all close above and around the
    // knob (a bubble about 50 x 20 pixels), none over the wave display or the waveform buttons.
    const juce::Rectangle<int> aroundKnob { 315, 240, 80, 70 };
    const auto report = host.run (juce::String ("settle click ") + modulator1Power + " until-state " + modulator1Path
                                  + " p6m111_pwr 1 move 90 300 settle shot before.png move " + rateKnob
                                  + " shot-changed bubble.png before.png" + areaOption (aroundKnob.withHeight (30)));
    ASSERT_TRUE (ran (report));

    const auto before = shot (report, "before.png"), bubble = shot (report, "bubble.png");
    ASSERT_TRUE (before.isValid() && bubble.isValid());

    const juce::Rectangle<int> waveDisplay { 213, 239, 114, 62 }, waveformButtons { 395, 238, 165, 10 };
    EXPECT_GT (differingPixels (before, bubble, aroundKnob.withHeight (30)), 100) << "no bubble above the knob";
    EXPECT_EQ (differingPixels (before, bubble, waveDisplay), 0);
    EXPECT_EQ (differingPixels (before, bubble, waveformButtons), 0);
    // Above the tooltip line, which shows the knob's tooltip.
    const juce::Rectangle<int> aboveTooltipLine { 0, 0, 1000, 378 };
    EXPECT_EQ (differingPixels (before, bubble, aboveTooltipLine), differingPixels (before, bubble, aroundKnob));
}

// Powered modulator 1 in S&H with "Mode1"; "Mode2" clicked and the engine switched before the
// same state is loaded again.
TEST_P (EditorFaults, SahModeButtonsFollowAReloadedState)
{
    ASSERT_TRUE (writeEditedDefaultChunk (host, "sah.chunk", [] (juce::XmlElement& document)
    {
        auto* modulator = modulator1 (document);
        ASSERT_NE (modulator, nullptr);
        modulator->setAttribute ("p6m111_pwr", 1);
        modulator->setAttribute ("p6m111_engn", 1);
        modulator->setAttribute ("p6m111_bsahm", 0);
    }));

    // Each input once the panel shows what came before it; the reloaded buttons once the panel
    // shows S&H again and the buttons no longer show the click's "Mode2".
    const auto report = host.run (juce::String ("settle shot default.png load-chunk sah.chunk shot-changed loaded.png default.png")
                                  + areaOption (modulator1Panel) + " click " + sahMode2 + " until-state " + modulator1Path
                                  + " p6m111_bsahm 1 shot-changed mode2.png loaded.png" + areaOption (sahModeButtons)
                                  + " click " + plfoEngine + " until-state " + modulator1Path + " p6m111_engn 2"
                                  + " shot-changed switched.png mode2.png" + areaOption (modulator1Panel)
                                  + " load-chunk sah.chunk shot-changed shown.png switched.png" + areaOption (modulator1Panel)
                                  + " shot-changed reloaded.png mode2.png" + areaOption (sahModeButtons)
                                  + " save-chunk reloaded.chunk");
    ASSERT_TRUE (ran (report));

    const auto reloaded = readChunkDocument (host.file ("reloaded.chunk"));
    auto* modulator = reloaded != nullptr ? modulator1 (*reloaded) : nullptr;
    ASSERT_NE (modulator, nullptr);
    ASSERT_EQ (modulator->getIntAttribute ("p6m111_bsahm", -1), 0);
    ASSERT_EQ (modulator->getIntAttribute ("p6m111_engn", -1), 1);

    const auto lit = [] (const juce::Image& image, juce::Rectangle<int> area) { return brightPixels (image, area, 0.4f); };
    const auto clicked = shot (report, "mode2.png"), shown = shot (report, "reloaded.png");
    ASSERT_TRUE (clicked.isValid() && shown.isValid());
    ASSERT_GT (lit (clicked, sahMode2Area), lit (clicked, sahMode1Area)) << "the click lit Mode2";
    EXPECT_GT (lit (shown, sahMode1Area), lit (shown, sahMode2Area)) << "Mode1 lit after the reload";
}

// A zoom step through the main menu at the editor's current scale: the menu button at (344, 12)
// at 100 %, its "Resize" item at (380, 81), whose sub-menu opens right of the menu when the
// pointer rests on the item; in that sub-menu the first Down picks "50%". Each input once the
// menu shows what the one before it opened, the size once the editor has taken it.
juce::String zoomSteps (float currentScale, int percent)
{
    const auto scaled = [currentScale] (int value) { return juce::roundToInt ((float) value * currentScale); };
    const auto at = [&scaled] (int x, int y) { return juce::String (scaled (x)) + " " + juce::String (scaled (y)); };
    const auto area = [&scaled] (int x, int y, int w, int h) { return areaOption ({ scaled (x), scaled (y), scaled (w), scaled (h) }); };
    const auto name = [percent] (const char* what) { return " zoom" + juce::String (percent) + "-" + what + ".png"; };

    juce::String steps (" shot" + name ("closed") + " click " + at (344, 12) + " shot-changed" + name ("menu") + name ("closed")
                        + area (350, 20, 200, 160) + " move " + at (380, 81) + " shot-changed" + name ("sub-menu") + name ("menu")
                        + area (585, 95, 50, 50) + " key Right");

    for (int p = 40; p < percent; p += 10)
        steps << " key Down";

    return steps + " key Return until-size " + juce::String (1000 * percent / 100) + " " + juce::String (398 * percent / 100);
}

TEST_P (EditorFaults, MinimisedPitchPanelZoomedAndRestoredLooksUntouched)
{
    juce::String script ("settle shot untouched.png double-click ");
    script << panelHeaderStrip << " shot-changed minimised.png untouched.png" << areaOption (pitchPanel);
    float scale = 1.0f;

    for (const int percent : { 150, 70, 120, 100 })
    {
        script << zoomSteps (scale, percent);
        scale = (float) percent / 100.0f;
    }

    script << " settle shot minimised-again.png double-click " << panelHeaderStrip << " shot-changed restoring.png minimised-again.png"
           << areaOption (pitchPanel) << " move 700 390 settle shot restored.png";

    const auto report = host.run (script);
    ASSERT_TRUE (ran (report));

    const auto sizes = report.sizes ("size");
    ASSERT_EQ (sizes.size(), 4u);
    EXPECT_EQ (sizes[0], (EditorSize { 1500, 597 }));
    EXPECT_EQ (sizes[1], (EditorSize { 700, 278 }));
    EXPECT_EQ (sizes[3], (EditorSize { 1000, 398 }));

    const auto untouched = shot (report, "untouched.png"), minimised = shot (report, "minimised.png"),
               again = shot (report, "minimised-again.png"), restored = shot (report, "restored.png");
    ASSERT_TRUE (untouched.isValid() && minimised.isValid() && again.isValid() && restored.isValid());
    EXPECT_GT (differingPixels (untouched, minimised, pitchPanel), 1000) << "the double click minimised the panel";
    EXPECT_EQ (differingPixels (minimised, again, pitchPanel), 0) << "zooming changed the minimised panel";
    EXPECT_EQ (differingPixels (untouched, restored, pitchPanel), 0);
}

INSTANTIATE_TEST_SUITE_P (Formats, EditorFaults, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
} // namespace
