// The step LEDs of a SEQ1 page (built only by tests and the gallery): the watched value and the
// polled step counter light the step's LED inside the page window and nothing outside it.
#include "gui/unbuilt/SEQ1StepLedPanel.h"
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"

#include <atomic>
#include <limits>
#include <thread>

namespace
{
bool samePath (const juce::Path& a, const juce::Path& b)
{
    return a.getBounds() == b.getBounds() && a.isEmpty() == b.isEmpty();
}

// The highlight the watched value draws: LED (step mod 16)'s whole rectangle.
juce::Rectangle<float> ledOf (const SEQ1StepLedPanel& panel, int led)
{
    return panel.getLedRectangles().getRectangle (led);
}
} // namespace

class Seq1StepLeds : public GuiTest
{
protected:
    SEQ1StepLedPanel leds;
    juce::Value watched;

    Seq1StepLeds()
    {
        leds.setPageWindow (16, 32);
        leds.watchedStep.referTo (watched);
    }

    void watch (const juce::var& step)
    {
        watched = step;
    }
};

TEST_F (Seq1StepLeds, WatchedValueLightsTheWholeLedInsideThePageWindowOnly)
{
    leds.setBounds (0, 0, 802, 12);

    struct Case
    {
        juce::var step;
        int led;  // -1: nothing lit
    };

    for (const auto& c : { Case { 16, 0 }, Case { 15, -1 }, Case { 31, 15 }, Case { 32, -1 }, Case { 20, 4 }, Case { -1, -1 },
                           Case { 1.0e12, -1 }, Case { -1.0e12, -1 }, Case { "abc", -1 }, Case { "nan", -1 } })
    {
        watch (c.step);

        if (c.led < 0)
            EXPECT_EVENTUALLY (leds.getHighlight().isEmpty()) << c.step.toString();
        else
            EXPECT_EVENTUALLY (leds.getHighlight().getBounds() == ledOf (leds, c.led)) << c.step.toString();
    }
}

TEST_F (Seq1StepLeds, BeforeLayoutTheWatchedValueLightsNothing)
{
    watch (16);
    pumpMessages (20); // time for a light that must not come
    EXPECT_TRUE (leds.getHighlight().isEmpty());
}

TEST_F (Seq1StepLeds, PolledCounterLightsTheStepShapeInsideThePageWindowOnly)
{
    leds.setBounds (0, 0, 802, 12);
    std::atomic<int> counter { 0 };
    leds.setStepCounter (&counter);

    struct Case
    {
        int step;
        int led;
    };

    for (const auto c : { Case { 16, 0 }, Case { 15, -1 }, Case { 27, 11 }, Case { 40, -1 }, Case { -5, -1 },
                          Case { std::numeric_limits<int>::max(), -1 }, Case { std::numeric_limits<int>::min(), -1 }, Case { 31, 15 } })
    {
        counter = c.step;

        if (c.led < 0)
        {
            ASSERT_EVENTUALLY (leds.getHighlight().isEmpty()) << c.step;
        }
        else
        {
            ASSERT_EVENTUALLY (samePath (leds.getHighlight(), leds.getStepPath (c.led))) << c.step;
            // The shape is inset from the LED's rectangle.
            EXPECT_LT (leds.getHighlight().getBounds().getHeight(), ledOf (leds, c.led).getHeight());
        }
    }

    leds.setStepCounter (nullptr);
}

TEST_F (Seq1StepLeds, BeforeLayoutThePolledCounterShowsTheStillEmptyShape)
{
    std::atomic<int> counter { 17 };
    leds.setStepCounter (&counter);
    pumpMessages (3 * SEQ1StepLedPanel::pollIntervalMs); // polls that must light nothing
    EXPECT_TRUE (leds.getHighlight().isEmpty());
    leds.setStepCounter (nullptr);
}

// Regression: the poll read a counter pointer that nothing had set.
TEST_F (Seq1StepLeds, PollingWithoutACounterReadsNothing)
{
    leds.setBounds (0, 0, 802, 12);
    watch (18);
    pumpMessages (3 * SEQ1StepLedPanel::pollIntervalMs); // polls with no counter to read
    EXPECT_EVENTUALLY (leds.getHighlight().getBounds() == ledOf (leds, 2));

    // A counter taken away stops the polling before the counter goes.
    {
        std::atomic<int> counter { 20 };
        leds.setStepCounter (&counter);
        ASSERT_EVENTUALLY (samePath (leds.getHighlight(), leds.getStepPath (4)));
        leds.setStepCounter (nullptr);
    }

    pumpMessages (3 * SEQ1StepLedPanel::pollIntervalMs); // polls that must not read the counter any more
    EXPECT_TRUE (samePath (leds.getHighlight(), leds.getStepPath (4)));
}

// The counter belongs to whoever plays the steps, typically the audio thread: the panel reads it
// while another thread advances it, and shows a whole step shape (or nothing) every time.
TEST_F (Seq1StepLeds, CounterAdvancedByAnotherThreadIsReadWhole)
{
    leds.setBounds (0, 0, 802, 12);
    std::atomic<int> counter { 0 };
    std::atomic<bool> running { true };
    leds.setStepCounter (&counter);

    std::thread player ([&]
    {
        for (int step = 0; running.load(); step = (step + 1) % 64)
        {
            counter.store (step, std::memory_order_release);
            std::this_thread::sleep_for (std::chrono::microseconds (200));
        }
    });

    // Watched for 400 ms at least, and on a busy machine until a lit shape has been seen.
    const auto start = juce::Time::getMillisecondCounter();
    const auto elapsed = [start] { return (int) (juce::Time::getMillisecondCounter() - start); };
    int shapesSeen = 0;

    while ((elapsed() < 400 || shapesSeen == 0) && elapsed() < testwait::limitMilliseconds)
    {
        pumpMessages (5);
        const auto& lit = leds.getHighlight();
        bool isAShape = lit.isEmpty();

        for (int led = 0; led < SEQ1StepLedPanel::numLeds && ! isAShape; ++led)
            isAShape = samePath (lit, leds.getStepPath (led));

        EXPECT_TRUE (isAShape);
        shapesSeen += lit.isEmpty() ? 0 : 1;
    }

    running = false;
    player.join();
    counter = 21;
    EXPECT_EVENTUALLY (samePath (leds.getHighlight(), leds.getStepPath (5)));
    EXPECT_GT (shapesSeen, 0);
    leds.setStepCounter (nullptr);
}
