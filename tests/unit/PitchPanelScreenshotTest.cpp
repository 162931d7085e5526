// The editor drawn with no display at 50, 100 and 200 % in the pitch panel's main states. The
// PNGs are left in the build's "screenshots" folder; the checks read the drawn LEDs.
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"


namespace
{
class PlayingTransport : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (120.0);
        info.setIsPlaying (true);
        info.setPpqPosition (ppq);
        return info;
    }

    double ppq = 0.0;
};

struct Screenshots : ::testing::Test
{
    Screenshots()
    {
        // Something to look at: a few notes, octaves, a slur and a step switched off.
        const int pitches[] = { 0, 4, 7, 11, 2, 5, 9, 12 };

        for (int step = 0; step < 32; ++step)
        {
            const auto n = juce::String (step + 1);
            open.setUnitValue ("p1m11_pch" + n, pitches[step % 8]);
            open.setUnitValue ("p1m11_relpch" + n, step % 7 - 3);
            open.setUnitValue ("p1m11_oct" + n, step % 5);
            open.setUnitValue ("p1m11_vel" + n, 40 + 3 * step);
        }

        open.setUnitValue ("p1m11_slr3", 1);
        open.setUnitValue ("p1m11_spwr6", 0);
        open.setUnitValue ("p1m11_slk2", 1);
        EXPECT_EVENTUALLY (open.panel().getStep (1).lockButton.getToggleState()
                           && open.panel().getStep (31).pitchKnob.valueSlider.getValue() == pitches[31 % 8]);
    }

    ~Screenshots() override { open.processor->setPlayHead (nullptr); }

    // Draws the editor at each zoom step into "<name>-<percent>.png"; returns the 200 % image, where
    // the LEDs are whole pixels high, and leaves the editor at 200 %.
    juce::Image shoot (const juce::String& name)
    {
        juce::Image large;

        for (const int percent : { 50, 100, 200 })
        {
            const auto zoom = (float) percent / 100.0f;
            const int w = (int) (1000.0f * zoom), h = (int) (398.0f * zoom);
            open.editor->setSize (w, h);
            pumpMessages (80);
            const auto image = nqrender::renderComponent (*open.editor, w, h);
            EXPECT_TRUE (nqrender::writePng (image, juce::File (NQ_SCREENSHOT_DIR).getChildFile (name + "-" + juce::String (percent) + ".png")));

            large = image;
        }

        return large;
    }

    // Plays until the engine is on `step` of the unit.
    void playUntilStep (int step)
    {
        open.processor->setPlayHead (&transport);
        open.processor->prepareToPlay (48000.0, 512);
        juce::AudioBuffer<float> audio (2, 512);

        for (int block = 0; block < 2000 && open.processor->globalData.currentStep[0].load() != step; ++block)
        {
            juce::MidiBuffer midi;
            open.processor->processBlock (audio, midi);
            transport.ppq += 512.0 * 2.0 / 48000.0;
        }

        ASSERT_EQ (open.processor->globalData.currentStep[0].load(), step);
    }

    juce::Colour colourAtLed (const juce::Image& image, int led)
    {
        auto& leds = open.panel().page1.leds;
        const auto centre = open.editor->getLocalArea (&leds, leds.getLedShape (led).getBounds()).getCentre();
        return image.getPixelAt (juce::roundToInt (centre.x), juce::roundToInt (centre.y));
    }

    OpenEditor open;
    PlayingTransport transport;
};

TEST_F (Screenshots, PagesRelativeModeUnitOffAndAPlayingStep)
{
    shoot ("pitch-page1");

    open.setUnitValue ("p1m11_page", 1);
    EXPECT_EVENTUALLY (open.panel().pageContainer.getCurrentTabIndex() == 1);
    shoot ("pitch-page2");
    open.setUnitValue ("p1m11_page", 0);

    open.setUnitValue ("p1m11_relmode", 1);
    EXPECT_EVENTUALLY (open.panel().ctrlPanel1.relativeModeButton.getToggleState());
    shoot ("pitch-relative");
    open.setUnitValue ("p1m11_relmode", 0);
    EXPECT_EVENTUALLY (! open.panel().ctrlPanel1.relativeModeButton.getToggleState() && open.panel().pageContainer.getCurrentTabIndex() == 0);

    playUntilStep (3);
    EXPECT_EVENTUALLY (open.panel().page1.leds.getShownStep() == 3);
    const auto playing = shoot ("pitch-playing");
    const juce::Colour lit (0xff32abb3);
    EXPECT_TRUE (coloursNear (colourAtLed (playing, 3), lit, 2));
    EXPECT_FALSE (coloursNear (colourAtLed (playing, 4), lit, 40));

    open.setHostParameter ("p1m11_pwr", 0.0f);
    EXPECT_EVENTUALLY (! open.panel().page1.isEnabled());
    const auto off = shoot ("pitch-unit-off");
    EXPECT_FALSE (coloursNear (colourAtLed (off, 3), lit, 40));
}

// Modulator 1 powered and assigned to step 1's pitch, modulator 2 off: only the powered header
// shows its drag item, in the unit colour.
TEST_F (Screenshots, ModulatorAreaWithAPoweredAndAnUnpoweredModulator)
{
    auto& content = *open.panel().modulatorArea.getContent (0);
    auto& powered = content.getPanel (0).header;
    auto& unpowered = content.getPanel (1).header;
    powered.powerButton.setToggleState (true, juce::sendNotificationSync);
    open.setUnitValue ("p1m11_pch1_ms1", 1);
    open.setUnitValue ("p1m11_pch1_md1", 0.5);
    ASSERT_EVENTUALLY (powered.dragItem.isVisible());

    const auto image = shoot ("pitch-modulators");
    const auto itemCentre = [this] (DraggableItemBase2& item)
    { return open.editor->getLocalArea (&item, juce::Rectangle<int> (1, 1, 2, 2)).getCentre(); };
    const auto unitColour = juce::Colour (0xff38bdc5);

    EXPECT_TRUE (coloursNear (image.getPixelAt (itemCentre (powered.dragItem).x, itemCentre (powered.dragItem).y),
                              unitColour, 2));
    EXPECT_FALSE (unpowered.dragItem.isVisible());
}
} // namespace
