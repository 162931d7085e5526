/*
 * Draws a page's LEDs as one path and the playing step as a second path above it. The step arrives
 * either through watchedStep, handled in valueChanged, or through a counter that timerCallback
 * polls; both test it against the page window and replace the highlight path. The shapes they use
 * are built in resized, so nothing can light before the first layout.
 */
#include "gui/unbuilt/SEQ1StepLedPanel.h"

#include "core/SafeConvert.h"
#include "core/TreeValues.h"
#include "gui/unbuilt/SEQ1Layout.h"

SEQ1StepLedPanel::SEQ1StepLedPanel()
{
    // Added in this order so that the highlight lies in front of the LEDs.
    for (auto* drawable : { &leds, &highlight })
    {
        addAndMakeVisible (drawable);
        drawable->setInterceptsMouseClicks (false, false);
    }

    highlight.setFill (palette->role (4, colourIndex));
    watchedStep.addListener (this);
}

SEQ1StepLedPanel::~SEQ1StepLedPanel()
{
    stopTimer (pollTimer);
    watchedStep.removeListener (this);
}

void SEQ1StepLedPanel::setPageWindow (int first, int end)
{
    firstStep = first;
    endStep = end;
}

void SEQ1StepLedPanel::setStepCounter (const std::atomic<int>* counter)
{
    stepCounter = counter;

    if (stepCounter != nullptr)
        startTimer (pollTimer, pollIntervalMs);
    else
        stopTimer (pollTimer);
}

bool SEQ1StepLedPanel::isInWindow (int step) const noexcept
{
    // The test for 0 keeps negative steps out even if the window starts below 0, so the callers'
    // remainder is a valid index.
    return step >= 0 && firstStep <= step && step < endStep;
}

void SEQ1StepLedPanel::valueChanged (juce::Value&)
{
    const int step = nq::truncateToInt (nq::textToDouble (watchedStep.toString()));
    juce::Path path;

    // The count check protects the index, since the list is empty before layout and when the LEDs
    // have no width. Step 20 in the window 16 to 32 lights LED 4; the remainder matches the column
    // only if the window starts at a multiple of 16.
    if (isInWindow (step) && ledRectangles.getNumRectangles() == numLeds)
        path.addRoundedRectangle (ledRectangles.getRectangle (step % numLeds), 1.0f);

    highlight.setPath (path);
}

void SEQ1StepLedPanel::timerCallback (int timerId)
{
    if (timerId != pollTimer || stepCounter == nullptr)
        return;

    const int step = stepCounter->load (std::memory_order_acquire);

    // The flag lets the first poll draw even when the counter is 0, which equals lastShownStep's
    // initial value.
    if (hasShownStep && step == lastShownStep)
        return;

    hasShownStep = true;
    lastShownStep = step;
    highlight.setPath (isInWindow (step) ? stepPaths[(size_t) (step % numLeds)] : noStep);
}

void SEQ1StepLedPanel::refreshColours()
{
    currentColour = palette->role (1, colourIndex);
    leds.setFill (palette->role (26, colourIndex));
    repaint();
}

void SEQ1StepLedPanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void SEQ1StepLedPanel::resized()
{
    const auto columns = seq1layout::columnsFor (getWidth());
    // A quarter of the column stays free on both sides. At width 402 the columns are 24 wide, so
    // the inset is 6 and the LEDs are 12 wide, at x 7, 31, 55 and so on.
    const int inset = columns.width / 4;
    const float ledWidth = (float) (columns.width - 2 * inset);
    const float height = (float) seq1layout::nonNegative (getHeight() - 2);

    const int whole = nq::scaledSize (getHeight() - 2, 0.2f);
    const float vertical = whole == 0 ? 0.5f : (float) juce::jmin (whole, 10);
    ledRectangles.clear();
    allLeds.clear();

    // An LED of no width is left out of the list (so a panel too narrow for them lights none).
    for (int i = 0; i < numLeds; ++i)
    {
        const juce::Rectangle<float> r ((float) (columns.firstX + i * columns.width + inset), 1.0f, ledWidth, height);
        // Kept unmerged so that a rectangle's place in the list is its LED number.
        ledRectangles.addWithoutMerging (r);
        stepPaths[(size_t) i].clear();
        stepPaths[(size_t) i].addRoundedRectangle (r.getX() + 1.0f, r.getY() + vertical,
                                                   juce::jmax (0.0f, r.getWidth() - 2.0f),
                                                   juce::jmax (0.0f, r.getHeight() - 2.0f * vertical), 1.0f);
        allLeds.addPath (stepPaths[(size_t) i]);
    }

    leds.setPath (allLeds);
}
