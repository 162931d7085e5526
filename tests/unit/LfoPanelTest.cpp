// The modulator editor body on the processor's own modulator trees: layouts, the bound controls,
// value texts, what each engine mode shows, the waveform tables and the drawn wave, the probability
// bars' drag, and the live displays reading the engine's records.
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"
#include "support/MouseTestSupport.h"

#include "core/LfoData.h"
#include "gui/modulation/FloatUnitPanel.h"
#include "gui/modulation/LiveModulatorRecord.h"
#include "gui/modulation/ModulatorValueTexts.h"
#include "gui/pitch/WidgetBindings.h"

#include <cmath>
#include <thread>

namespace
{
using Rect = juce::Rectangle<int>;
using RectF = juce::Rectangle<float>;

// Owns a processor and a panel attached to that processor's own tree, so edits through the tree
// and through a control meet in the same node. The panel takes the address of processor.lfoData,
// so the processor has to be declared first and is destroyed last.
struct BodyOnItsOwn : GuiTest
{
    NqMarlov3AudioProcessor processor;
    juce::ValueTree mod1 = processor.paramTree.getChildWithName ("modmain").getChildWithName ("ptchsq1mod")
                               .getChildWithName ("mod1");
    FloatUnitPanel unitPanel { &processor.lfoData, {} };
    LfoPanel& body = unitPanel.body;

    BodyOnItsOwn()
    {
        // The pixel positions in the layout tests hold for this size. Running the message loop
        // lets updates queued by the attaching arrive before a test looks.
        unitPanel.attachToState (mod1, "p6m111_");
        body.setSize (400, 150);
        pumpMessages (20);
    }

    void store (const char* key, juce::var v) { state::setTreeProperty (mod1, juce::String ("p6m111_") + key, v); }
    juce::var stored (const char* key) const { return mod1[juce::String ("p6m111_") + key]; }
    // The selector holds the stored mode to its range.
    void setEngine (juce::var stored, int limited)
    {
        // The raw value goes into the tree, and the selector should report the limited one. The
        // wait comes first so that updateEngineMode() runs with the selector already on the new
        // mode.
        store ("engn", stored);
        EXPECT_EVENTUALLY (unitPanel.header.modeSelector.getStoredMode() == limited) << stored.toString();
        unitPanel.updateEngineMode();
    }
};

// The drawn level of the wave as the test computes it from the curve definitions themselves.
double curve (int waveform, double x)
{
    constexpr double pi = 3.14159265358979;
    switch (waveform)
    {
        // With c = cos (2 pi x) this is 0.42 - 0.5 c + 0.08 c * c: 0 at x = 0, 0.42 at x = 0.25
        // and 1 at x = 0.5. Only rounding can leave 0..1, and the limit takes that off.
        case 0:  return juce::jlimit (0.0, 1.0, 0.46 - 0.5 * std::cos (2 * pi * x) + 0.04 * std::cos (4 * pi * x));
        case 1:  return 2 * x <= 1 ? 2 * x : 2 - 2 * x;
        case 2:  return x;
        // The factor 0.5^-1.8 makes the halves meet: 0.5^2.8 * 0.5^-1.8 = 0.5 at x = 0.5. The
        // upper half is the lower one turned about that point.
        case 3:  return x < 0.5 ? std::pow (x, 2.8) * std::pow (0.5, -1.8) : 1 - std::pow (1 - x, 2.8) * std::pow (0.5, -1.8);
        // Rises to 0.65 at x = 0.35, falls to 0.35 at x = 0.65 and rises again to 1. The slope
        // 1.85714 is 0.65 / 0.35, which joins the pieces.
        case 4:  return x < 0.35 ? 1.85714 * x : x < 0.65 ? 1 - x : 1.85714 * x - 0.85714;
        case 5:  return x > 0.5 ? 1 : 0;
        case 6:  return x <= 0.333333 ? 0 : x <= 0.666666 ? 0.5 : 1;
        default: return x <= 0.25 ? 0 : x <= 0.5 ? 0.333333 : x <= 0.75 ? 0.666666 : 1;
    }
}
} // namespace

TEST_F (BodyOnItsOwn, LayoutOfPanelSelectorsSyncAndDisplays)
{
    // The three displays share one rectangle and the synced rate knob lies on knobs[0], because
    // the engine mode and the sync button decide which of them shows. The switches stand 44 pixels
    // apart and the knobs 51.
    const struct
    {
        const juce::Component& part;
        Rect expected;
    } parts[] = { { body.lfoDisplay, { 6, 6, 125, 138 } },      { body.sahDisplay, { 6, 6, 125, 138 } },
                  { body.probabilities, { 6, 6, 125, 138 } },   { body.waveformSelector, { 151, 6, 234, 23 } },
                  { body.sahModeSelector, { 191, 6, 154, 23 } }, { body.sync, { 148, 39, 62, 23 } },
                  { body.switches[0], { 221, 39, 36, 23 } },     { body.switches[1], { 265, 39, 36, 23 } },
                  { body.switches[2], { 309, 39, 36, 23 } },     { body.switches[3], { 353, 39, 36, 23 } },
                  { body.knobs[0], { 142, 72, 48, 73 } },        { body.knobs[1], { 193, 72, 48, 73 } },
                  { body.knobs[2], { 244, 72, 48, 73 } },        { body.knobs[3], { 295, 72, 48, 73 } },
                  { body.knobs[4], { 346, 72, 48, 73 } },        { body.syncedRateKnob, { 142, 72, 48, 73 } } };

    for (const auto& p : parts)
        EXPECT_EQ (p.part.getBounds(), p.expected) << p.part.getName() << " " << p.part.getBounds().toString();

    auto& lfo = body.lfoDisplay;
    EXPECT_EQ (lfo.getMeterStrip(), Rect (121, 0, 4, 138));
    // The display is 125 by 138. The numbers fit margins of 2 % and 12 % on each side: 0.02 * 119
    // = 2.38 and 0.96 * 119 = 114.24 across, 0.12 * 138 = 16.56 and 0.76 * 138 = 104.88 down.
    EXPECT_NEAR (lfo.getWaveArea().getX(), 2.38f, 1e-3f);
    EXPECT_NEAR (lfo.getWaveArea().getY(), 16.56f, 1e-3f);
    EXPECT_NEAR (lfo.getWaveArea().getWidth(), 114.24f, 1e-3f);
    EXPECT_NEAR (lfo.getWaveArea().getHeight(), 104.88f, 1e-3f);
    EXPECT_EQ (lfo.getCentreLine(), RectF (1, 68.5f, 117, 1));

    auto& sah = body.sahDisplay;
    EXPECT_NEAR (sah.getDrawingArea().getX(), 2.5f, 1e-3f);
    EXPECT_NEAR (sah.getDrawingArea().getWidth(), 120.0f, 1e-3f);
    EXPECT_NEAR (sah.getDrawingArea().getHeight(), 104.88f, 1e-3f);
    EXPECT_EQ (sah.getCentreLine(), RectF (1, 68.5f, 123, 1));
}

TEST_F (BodyOnItsOwn, LayoutOfProbabilitySectionAndBars)
{
    auto& section = body.probabilities;
    EXPECT_EQ (section.getMeterStrip(), RectF (122, 1, 2, 136));
    EXPECT_EQ (section.sliders.getBounds(), Rect (1, 10, 121, 95));
    EXPECT_EQ (section.sliders.getDragRowY(), 47);
    // The drag range lies one pixel inside the outer edges of the bars: the first bar starts at 5
    // and the last ends at 5 + 14 * 7 + 12 = 115.
    EXPECT_EQ (section.sliders.getSmallestDragX(), 6);
    EXPECT_EQ (section.sliders.getLargestDragX(), 114);

    for (int i = 0; i < 8; ++i)
    {
        // Bars count from the slider row, which starts at x = 1, while marks and shapes count from
        // the section. Bar 0 therefore covers 6 to 18 in the section, and its mark, 7 to 17, is
        // centred on it.
        EXPECT_EQ (section.sliders.sliders[(size_t) i].getBounds(), Rect (5 + 14 * i, 2, 12, 91)) << i;
        EXPECT_EQ (section.getSlotMark (i), Rect (7 + 14 * i, 126, 10, 2)) << i;
        EXPECT_TRUE (RectF (5.0f + 14 * i, 110, 14, 14).expanded (0.01f).contains (section.getShapeBounds (i))) << i;
    }
}

TEST_F (BodyOnItsOwn, EveryPartStaysInsideThePanelAtEveryZoom)
{
    // Bounds are whole pixels, so rounding could push a part that just fits at 400 by 150 over the
    // edge at 200 by 75.
    for (const float zoom : { 0.5f, 1.0f, 2.0f })
    {
        body.setSize (juce::roundToInt (400 * zoom), juce::roundToInt (150 * zoom));
        const auto inside = body.getLocalBounds();

        for (auto* child : body.getChildren())
        {
            EXPECT_TRUE (inside.contains (child->getBounds())) << zoom << " " << child->getName();

            for (auto* part : child->getChildren())
                EXPECT_TRUE (child->getLocalBounds().contains (part->getBounds())) << zoom << " " << part->getBounds().toString();
        }
    }
}

TEST_F (BodyOnItsOwn, NewModulatorDefaultsAndEveryControlBoundBothWays)
{
    EXPECT_EQ (body.knobs[LfoPanel::rateKnob].valueSlider.getTextFromValue (body.knobs[0].valueSlider.getValue()), "3.66 Hz");
    EXPECT_EQ (body.knobs[LfoPanel::levelKnob].valueSlider.getTextFromValue (1.0), "100");
    EXPECT_EQ (body.knobs[LfoPanel::offsetKnob].valueSlider.getTextFromValue (0.5), "0");
    EXPECT_TRUE (body.knobs[LfoPanel::offsetKnob].valueSlider.getProperties()["iscenter"]);

    auto& bars = body.probabilities.sliders.sliders;
    // Each row names a slider or a button and leaves the other pointer null. The edited value
    // differs from the default in every row, so both the edit and the way back are real changes.
    const struct
    {
        const char* key;
        juce::Slider* slider;
        juce::Button* button;
        double defaultValue, edited;
    } cases[] = {
        { "bbi", nullptr, &body.switches[0], 0, 1 },     { "bphi", nullptr, &body.switches[1], 0, 1 },
        { "bexp", nullptr, &body.switches[2], 0, 1 },    { "bsat", nullptr, &body.switches[3], 0, 1 },
        { "csync", nullptr, &body.sync.syncButton, 0, 1 },
        { "kfr", &body.knobs[0].valueSlider, nullptr, 0.5, 0.25 }, { "kph", &body.knobs[1].valueSlider, nullptr, 0, 0.3 },
        { "kos", &body.knobs[2].valueSlider, nullptr, 0.5, 0.75 }, { "ksm", &body.knobs[3].valueSlider, nullptr, 0, 0.6 },
        { "klv", &body.knobs[4].valueSlider, nullptr, 1, 0.5 },    { "ksr", &body.syncedRateKnob.valueSlider, nullptr, 8, 11 },
        { "bwf", &body.waveformSelector.valueSlider, nullptr, 0, 5 },
        { "bsahm", &body.sahModeSelector.valueSlider, nullptr, 0, 1 },
        { "clktyp", &body.sync.clockType.valueSlider, nullptr, 0, 2 },
        { "prb1", &bars[0], nullptr, 1, 0.4 }, { "prb2", &bars[1], nullptr, 0, 0.4 }, { "prb8", &bars[7], nullptr, 0, 0.9 },
        { "kfr_md1", &body.knobs[0].slots[0].depthKnob, nullptr, 0, 0.5 }, { "klv_md2", &body.knobs[4].slots[1].depthKnob, nullptr, 0, -0.5 },
    };

    for (const auto& c : cases)
    {
        const auto value = [&] { return c.slider != nullptr ? c.slider->getValue() : (c.button->getToggleState() ? 1.0 : 0.0); };
        EXPECT_DOUBLE_EQ ((double) stored (c.key), c.defaultValue) << c.key;
        EXPECT_DOUBLE_EQ (value(), c.defaultValue) << c.key;

        // The control writes the tree ...
        if (c.slider != nullptr) c.slider->setValue (c.edited, juce::sendNotificationSync);
        else                     c.button->setToggleState (true, juce::sendNotificationSync);
        // Read without waiting: the synchronous notification has to carry the edit into the tree
        // before the call above returns.
        EXPECT_NEAR ((double) stored (c.key), c.edited, 1e-6) << c.key;

        // ... and follows a change made elsewhere (a preset or snapshot recall).
        store (c.key, c.defaultValue);
        EXPECT_EVENTUALLY (std::abs (value() - c.defaultValue) < 1e-6) << c.key;
    }
}

TEST_F (BodyOnItsOwn, SelectorsLightTheStoredButtonAndRedrawTheWave)
{
    store ("bwf", 5);
    ASSERT_EVENTUALLY (body.waveformSelector.buttons[5].getToggleState());
    EXPECT_EQ (body.waveformSelector.getSelectedIndex(), 5);
    EXPECT_EQ (body.currentWaveSettings().waveform, 5);

    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (body.waveformSelector.buttons[(size_t) i].getToggleState(), i == 5) << i;

    body.sahModeSelector.buttons[1].setToggleState (true, juce::sendNotificationSync);
    // Calling the handler directly stands in for a mouse click. The tree is read next without
    // waiting, so the write has to happen within these two calls.
    body.sahModeSelector.buttonClicked (&body.sahModeSelector.buttons[1]);
    EXPECT_EQ ((int) stored ("bsahm"), 1);
    store ("bsahm", 0);
    EXPECT_EVENTUALLY (body.sahModeSelector.buttons[0].getToggleState());

    // Out-of-range stored values light the nearest button and are not written back.
    store ("bwf", 12);
    EXPECT_EVENTUALLY (body.waveformSelector.buttons[7].getToggleState());
    // Read after the wait, so a selector that wrote its limited index back during the update would
    // show here as 7.
    EXPECT_EQ ((int) stored ("bwf"), 12);
}

// ---- the S&H mode after a change made elsewhere -----------------------------------------------------

namespace
{
// A processor whose modulator 1 holds "bsahm" 0 now and 1 in what a change brings back.
struct SahModeSource
{
    NqMarlov3AudioProcessor processor;
    juce::ValueTree mod1 = processor.paramTree.getChildWithName ("modmain").getChildWithName ("ptchsq1mod")
                               .getChildWithName ("mod1");
    juce::MemoryBlock chunk;
    juce::XmlElement preset { processor.stateRootTag };

    void storeMode (int mode) { state::setTreeProperty (mod1, "p6m111_bsahm", mode); }
};

// One way of bringing the value back. The stored mode must be 0 after prepare and 1 after change;
// the test asserts both, so a case that changes nothing fails there and not at the buttons.
struct SahModeChange
{
    const char* description;
    std::function<void (SahModeSource&)> prepare, change;
};

// GoogleTest finds this by the argument's type and prints the description of a case instead of the
// struct's bytes.
void PrintTo (const SahModeChange& c, std::ostream* os) { *os << c.description; }

// GuiTest already brings in ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring a second Test base.
class SahModeFollows : public GuiTest, public ::testing::WithParamInterface<SahModeChange> {};
} // namespace

// The panel is built after the stored value was last written and nothing is clicked, so no timer
// left from an earlier change can light the button.
TEST_P (SahModeFollows, TheStoredValueAfterAChangeMadeOnlyFromOutside)
{
    SahModeSource source;
    GetParam().prepare (source);
    ASSERT_EQ ((int) source.mod1["p6m111_bsahm"], 0);

    FloatUnitPanel unitPanel { &source.processor.lfoData, {} };
    unitPanel.attachToState (source.mod1, "p6m111_");
    auto& selector = unitPanel.body.sahModeSelector;
    ASSERT_EVENTUALLY (! selector.isTimerRunning (0));
    ASSERT_TRUE (selector.buttons[0].getToggleState());

    GetParam().change (source);
    // source.mod1 was fetched before the change. If a load replaced the node instead of filling
    // it, this handle would stay with the old node and still read 0.
    ASSERT_EQ ((int) source.mod1["p6m111_bsahm"], 1);

    EXPECT_EVENTUALLY (selector.buttons[1].getToggleState());
    EXPECT_FALSE (selector.buttons[0].getToggleState());
    EXPECT_EQ (selector.getSelectedIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P (
    LfoPanel, SahModeFollows,
    ::testing::Values (
        SahModeChange { "tree edit", [] (SahModeSource&) {}, [] (SahModeSource& s) { s.storeMode (1); } },
        SahModeChange { "state reload",
                        [] (SahModeSource& s)
                        {
                            s.storeMode (1);
                            s.processor.getStateInformation (s.chunk);
                            s.storeMode (0);
                        },
                        [] (SahModeSource& s) { s.processor.setStateInformation (s.chunk.getData(), (int) s.chunk.getSize()); } },
        SahModeChange { "preset load",
                        [] (SahModeSource& s)
                        {
                            s.storeMode (1);
                            s.processor.saveStateToXml (s.preset, "preset");
                            s.storeMode (0);
                        },
                        [] (SahModeSource& s) { s.processor.loadStateFromXml (&s.preset, "preset"); } },
        SahModeChange { "snapshot recall",
                        [] (SahModeSource& s)
                        {
                            // The 1 stays behind in the snapshot that is left: after this switch
                            // the mode must be 0, as the test asserts, and the switch with its
                            // last two arguments swapped brings the 1 back.
                            s.storeMode (1);
                            s.processor.switchUnitSnapshot (1, 0, 1);
                        },
                        [] (SahModeSource& s) { s.processor.switchUnitSnapshot (1, 1, 0); } }),
    CaseNameFromDescription());

TEST_F (BodyOnItsOwn, ValueTextsOfRateOffsetPercentAndSyncedRate)
{
    using namespace nq::modulator;
    // Offsets read as 200 * (value - 0.5): 0.75 gives +50 and 0.2 gives -60. Percentages are cut,
    // not rounded: 0.456 gives 45. The synced rates fit a halving per index from 128/1 at 0, so 8
    // gives 1/2 and 11 gives 1/16. An index past either end takes the nearest rate, and a NaN
    // takes the first.
    const struct
    {
        juce::String actual, expected;
    } cases[] = {
        { rateText (0.0), "0.01 Hz" },   { rateText (0.5), "3.66 Hz" },  { rateText (1.0), "20.03Hz" },
        { offsetText (0.75), "+50" },    { offsetText (0.2), "-60" },    { offsetText (0.5), "0" },
        { offsetText (1.0), "+100" },    { offsetText (0.0), "-100" },   { percentText (1.0), "100" },
        { percentText (0.0), "0" },      { percentText (0.456), "45" },
        { syncedRateText (11, true, 0), "1/16" }, { syncedRateText (11, true, 1), "1/16T" },
        { syncedRateText (11, true, 2), "1/16D" }, { syncedRateText (8, true, 0), "1/2" },
        { syncedRateText (8, false, 0), "" },      { syncedRateText (-4, true, 0), "128/1" },
        { syncedRateText (99, true, 0), "1/64" },  { syncedRateText (std::nan (""), true, 0), "128/1" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.actual, c.expected);
}

TEST_F (BodyOnItsOwn, EngineModeDecidesWhatShowsAndSyncSwapsTheRateKnobs)
{
    // Stored values below 0 count as 0 and those above 2 as 2. The last row leaves the body in
    // mode 2, where the sync checks after the loop start.
    const struct
    {
        juce::var stored;
        int mode;
    } cases[] = { { -1, 0 }, { 0, 0 }, { 1, 1 }, { 2, 2 }, { 7, 2 } };

    for (const auto& c : cases)
    {
        setEngine (c.stored, c.mode);
        const int m = c.mode;
        const auto what = c.stored.toString();
        EXPECT_EQ (body.getShownEngineMode(), m) << what;
        // isVisible() reports the part's own flag and not whether it is on screen, so no window is
        // needed for these checks.
        EXPECT_EQ (body.waveformSelector.isVisible(), m == 0) << what;
        EXPECT_EQ (body.lfoDisplay.isVisible(), m == 0) << what;
        EXPECT_EQ (body.sahModeSelector.isVisible(), m == 1) << what;
        EXPECT_EQ (body.sahDisplay.isVisible(), m == 1) << what;
        EXPECT_EQ (body.probabilities.isVisible(), m == 2) << what;

        for (auto* part : std::initializer_list<juce::Component*> { &body.knobs[1], &body.knobs[2], &body.switches[1],
                                                                   &body.switches[2], &body.switches[3] })
            EXPECT_EQ (part->isVisible(), m != 1) << what;

        // knobs[0] belongs in this group only while sync is off, which it is throughout the loop.
        for (auto* part : std::initializer_list<juce::Component*> { &body.knobs[0], &body.knobs[3], &body.knobs[4],
                                                                   &body.switches[0], &body.sync })
            EXPECT_TRUE (part->isVisible()) << what;
    }

    EXPECT_FALSE (body.sync.clockType.isVisible());
    body.sync.syncButton.setToggleState (true, juce::sendNotificationSync);
    ASSERT_EVENTUALLY (body.syncedRateKnob.isVisible());
    EXPECT_FALSE (body.knobs[0].isVisible());
    EXPECT_TRUE (body.sync.clockType.isVisible());
    EXPECT_EQ (body.syncedRateKnob.valueSlider.getTextFromValue (8), "1/2");
}

TEST_F (BodyOnItsOwn, PowerEnablesEveryControlAndTheDisplays)
{
    // Off comes second, so the loop shows an enabled panel being switched off, whatever state it
    // began in.
    for (const bool on : { true, false })
    {
        unitPanel.header.powerButton.setToggleState (on, juce::sendNotificationSync);
        ASSERT_EVENTUALLY (body.areControlsEnabled() == on);

        for (auto* part : std::initializer_list<juce::Component*> { &body.knobs[0], &body.knobs[4], &body.switches[3],
                                                                   &body.waveformSelector, &body.sync, &body.lfoDisplay,
                                                                   &body.sahDisplay, &body.probabilities,
                                                                   &body.syncedRateKnob, &body.sahModeSelector })
            EXPECT_EQ (part->isEnabled(), on);

        EXPECT_FALSE (body.lfoDisplay.isTimerRunning (LfoWaveDispPanel::meterTimer)) << "never shown on screen";
    }
}

TEST (LfoWaveTables, EachTableFollowsItsCurveAndTheDrawnWaveItsSettings)
{
    juce::SharedResourcePointer<LfoWaveTables> tables;

    for (int k = 0; k < 8; ++k)
        for (int i = 0; i <= 127; ++i)
        {
            const double x = i / 127.0;
            // Steps fall between table points: only compare away from them.
            const bool nearStep = (k >= 5) && std::abs (tables->waveform (k, (float) x) - curve (k, x)) > 0.02
                                  && std::abs (tables->waveform (k, (float) (x + 0.01)) - tables->waveform (k, (float) (x - 0.01))) > 0.1;
            if (! nearStep)
            {
                EXPECT_NEAR (tables->waveform (k, (float) x), curve (k, x), 0.02) << k << " at " << x;
            }
        }

    const auto level = [&] (LfoWaveSettings s, float t) { return LfoWaveDispPanel::levelAt (s, *tables, t); };
    LfoWaveSettings up;
    up.waveform = 3;
    auto mirrored = up;
    mirrored.phaseInvert = true;
    auto squared = up;
    squared.exponent = true;
    squared.offset = 0.75f;
    auto halved = up;
    halved.bipolar = true;
    halved.level = 0.5f;
    auto lifted = up;
    lifted.offset = 1.0f;

    for (const float t : { 0.1f, 0.3f, 0.5f, 0.8f })
    {
        // The expected levels below build on the table's own level, so the table's error drops out
        // and 1e-5 is enough.
        const float v = level (up, t);
        EXPECT_NEAR (level (mirrored, t), 1.0f - v, 1e-5f) << t;
        // The offset adds 2 * (offset - 0.5), here 0.5, and does so after the squaring.
        EXPECT_NEAR (level (squared, t), v * v + 0.5f, 1e-5f) << t;
        // Scaled about the middle: level 0.5 turns a 1 into 0.75 and a 0 into 0.25.
        EXPECT_NEAR (level (halved, t), v * 0.5f + 0.25f, 1e-5f) << t;
        // An offset of 1 adds 1, so results pass 1: levelAt() does not limit them, and clipping is
        // left to the drawing.
        EXPECT_NEAR (level (lifted, t), v + 1.0f, 1e-5f) << t;
    }
}

TEST_F (BodyOnItsOwn, DrawnWaveClipsAtTheTopOfItsArea)
{
    // This offset adds 1 to a wave between 0 and 1, so its lowest point already lies at the top
    // edge. Cut off there, the path becomes a flat line of height 0.
    store ("kos", 1.0);
    ASSERT_EVENTUALLY (body.knobs[2].valueSlider.getValue() == 1.0);
    body.lfoDisplay.redrawWave();
    const auto area = body.lfoDisplay.getWaveArea();
    const auto bounds = body.lfoDisplay.getWavePath().getBounds();
    EXPECT_NEAR (bounds.getY(), area.getY(), 1e-3f);
    EXPECT_NEAR (bounds.getHeight(), 0.0f, 1e-3f) << "the whole lifted wave lies at the top edge";
}

namespace
{
// The bar row alone on an empty tree, without processor or panel. It has the size it gets in a
// body of 400 by 150, so the layout test's positions apply: bar i starts at 5 + 14 * i and is 12
// wide.
struct BarRow : GuiTest
{
    Mslider row;
    juce::ValueTree tree { "mod1" };

    BarRow()
    {
        row.attachToState (tree, "p6m111_");
        row.setSize (121, 95);
    }

    // Presses at the start and moves in equal steps, the last one landing on the end. No release
    // is sent, so a caller can look at the held bar and has to end the drag itself.
    void drag (juce::ModifierKeys mods, juce::Point<float> from, juce::Point<float> to, int steps)
    {
        const mousetest::ScopedModifiers held (mods);
        row.mouseDown (mousetest::mouseEvent (row, mods, from, from));

        for (int i = 1; i <= steps; ++i)
        {
            const auto p = from + (to - from) * ((float) i / (float) steps);
            row.mouseDrag (mousetest::mouseEvent (row, mods, p, from));
        }
    }
};
} // namespace

TEST_F (BarRow, DragAcrossTheRowSetsEveryBarItPassesAndLeavingReleasesThem)
{
    // From bar 2 (index 1) rightwards to bar 8, low in the row.
    drag (mousetest::leftButton, { 21, 80 }, { 118, 80 }, 40);
    EXPECT_DOUBLE_EQ (row.sliders[0].getValue(), 1.0) << "bar 1 untouched";

    for (int i = 1; i < 8; ++i)
        EXPECT_LT (row.sliders[(size_t) i].getValue(), 0.5) << i;

    // Still held, because drag() sends no release; leaving the row is what lets go of it.
    EXPECT_NE (row.getCurrent(), nullptr);
    row.mouseExit (mousetest::mouseEvent (row, mousetest::leftButton, { 118, 80 }, { 21, 80 }));
    EXPECT_EQ (row.getCurrent(), nullptr);
    EXPECT_LT ((double) tree["p6m111_prb5"], 0.5) << "the bars write their keys";

    // A right-button drag changes nothing.
    const auto before = row.sliders[3].getValue();
    // Starts over bar index 3 (47 to 59) near its top, where a left-button drag would set it high,
    // so an unchanged value means the button was looked at.
    drag (mousetest::rightButton, { 50, 10 }, { 60, 10 }, 5);
    EXPECT_DOUBLE_EQ (row.sliders[3].getValue(), before);
    row.mouseUp (mousetest::mouseEvent (row, mousetest::rightButton));
}

TEST_F (BarRow, TooNarrowRowSelectsNoBarInsteadOfClampingInverted)
{
    row.setSize (6, 95);
    // Guards the case itself: at this width the lower drag limit lies above the upper one. No
    // position fits such a range, so the row must not pick a bar.
    EXPECT_GT (row.getSmallestDragX(), row.getLargestDragX());
    drag (mousetest::leftButton, { 3, 50 }, { 5, 20 }, 3);
    EXPECT_EQ (row.getCurrent(), nullptr);
    row.mouseUp (mousetest::mouseEvent (row, mousetest::leftButton));
}

TEST (LiveModulatorRecord, ReadsOneWrittenSetAndNothingForIndicesOrSnapshotsOutOfRange)
{
    LfoData data;
    // Indexed by unit, snapshot and modulator. The reader is given only 3 and 5 and finds the 2
    // through currentSnapshot.
    auto& record = data.records[3][2][5];
    data.currentSnapshot[3] = 2;
    record.publishHeldAndOutput (0.0f, 0.0f);

    std::atomic<bool> stop { false };
    std::thread writer ([&]
    {
        for (uint32_t n = 1; ! stop.load(); ++n)
        {
            const float v = (float) (n % 1000) / 1000.0f;
            // Each set carries the same number as held and as output, so a reader that mixed two
            // sets would see them differ. The slot write in between puts another kind of update
            // into the race.
            record.publishHeldAndOutput (v, v);
            record.publishSlot ((int) (n % 1000));
            record.publishHeldAndOutput (v, v);
        }
    });

    // At least 20,000 reads, and on until some got through: on a busy machine the writer may be
    // descheduled halfway through a set for longer than 20,000 reads take.
    int consistent = 0;
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 30000.0;

    for (int i = 0; i < 20000 || (consistent < 100 && juce::Time::getMillisecondCounterHiRes() < deadline); ++i)
    {
        // An empty result is allowed while the writer is halfway and is not counted; only a
        // returned set has to be whole.
        if (const auto r = readLiveModulatorRecord (&data, 3, 5))
        {
            ASSERT_EQ (r->output, r->held) << "a torn read";
            ++consistent;
        }
    }

    // The writer has to be gone before the cases below change data and before data goes out of
    // scope.
    stop = true;
    writer.join();
    EXPECT_GT (consistent, 0);

    // One valid row, then one index or snapshot at a time out of range. As a number the text would
    // convert to 0, yet it must read nothing.
    const struct
    {
        juce::var snapshot;
        int unit, modulator;
        bool reads;
    } cases[] = { { 2, 3, 5, true }, { 9, 3, 5, false }, { -1, 3, 5, false }, { "text", 3, 5, false },
                  { 2, 15, 5, false }, { 2, -1, 5, false }, { 2, 3, 8, false }, { 2, 3, -1, false } };

    for (const auto& c : cases)
    {
        if (juce::isPositiveAndBelow (c.unit, 15))
            data.currentSnapshot[(size_t) c.unit] = c.snapshot;
        EXPECT_EQ (readLiveModulatorRecord (&data, c.unit, c.modulator).has_value(), c.reads) << c.snapshot.toString();
    }

    EXPECT_FALSE (readLiveModulatorRecord (nullptr, 0, 0).has_value());
}

