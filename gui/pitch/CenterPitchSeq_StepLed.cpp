/*
 * Draws the unlit LEDs as one path and lights one by copying its outline into a second path in
 * front. A timer reads the engine's step, turns it into -1 when it lies outside the strip's range,
 * and changes the front path if the result differs from the stored step. A resize rebuilds the
 * outlines and, while the strip is enabled, lights the stored step again.
 */
#include "gui/pitch/CenterPitchSeq_StepLed.h"

#include "core/Marlov3GlobalData.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"

namespace
{
constexpr int pollTimer = 0;
constexpr int backgroundRole = 2;
constexpr double litShade = 0.9090909;
constexpr float ledCorner = 1.0f;
} // namespace

CenterPitchSeq_StepLed::CenterPitchSeq_StepLed (int slot, const Marlov3GlobalData* stepSource, int litRole)
    : background (palette->role (backgroundRole, 0)), stepSlot (slot), litColourRole (litRole), steps (stepSource)
{
    for (auto* layer : { &ledLayer, &litLayer })
    {
        layer->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (layer);
    }

    setColourIndex (0);
    startTimer (pollTimer, pollIntervalMs);
    // Tells JUCE not to draw what lies behind the strip, so paint() must keep filling the whole
    // area.
    setOpaque (true);
}

CenterPitchSeq_StepLed::~CenterPitchSeq_StepLed()
{
    stopTimer (pollTimer);
}

void CenterPitchSeq_StepLed::setColourIndex (int index)
{
    colourIndex = index;
    litLayer.setFill (nq::darkenChannels (palette->role (litColourRole, colourIndex), litShade));
    repaint();
}

void CenterPitchSeq_StepLed::setStepRange (int start, int end)
{
    // Nothing is redrawn here; the next poll that finds the strip enabled and visible applies the
    // range. With engine step 5 lit, a change to [16, 32) turns it into -1 and the strip goes
    // dark.
    rangeStart = start;
    rangeEnd = end;
}

void CenterPitchSeq_StepLed::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CenterPitchSeq_StepLed::resized()
{
    layOutLeds (getWidth(), getHeight());
}

void CenterPitchSeq_StepLed::layOutLeds (int w, int h)
{
    const int c = nq::scaledSize (w, 0.0625f);
    const int x0 = (w - numLeds * c) / 2;
    // At width 640 a column is 40 wide and this inset about 6, so LED 0 spans x 6 to 34 and LED 1
    // starts at 46.
    const int e = nq::scaledSize (c, 0.15f);

    ledRectangles.clear();

    for (int i = 0; i < numLeds; ++i)
    {
        const juce::Rectangle<float> led ((float) (x0 + e + i * c), 0.0f, (float) juce::jmax (0, c - 2 * e),
                                          (float) juce::jmax (0, h));

        // The sixteen rectangles have one size, so the list ends up with either sixteen entries or
        // none, and its index is also the LED number.
        if (led.getWidth() > 0.0f && led.getHeight() > 0.0f)
            ledRectangles.push_back (led);
    }

    const int inset = nq::scaledSize (h, 0.15f);
    const float v = inset < 1 ? 0.5f : (float) juce::jmin (10, inset);
    const int o = nq::scaledSize (c, 0.23f);

    allLeds.clear();

    for (size_t k = 0; k < ledRectangles.size(); ++k)
    {
        const auto& r = ledRectangles[k];
        auto& shape = ledShapes[k];
        shape.clear();
        shape.addRoundedRectangle (r.getX() + 1.0f, r.getY() + v,
                                   juce::jmax (0.0f, juce::jmax (0.0f, r.getWidth() - (float) o) - 2.0f),
                                   juce::jmax (0.0f, r.getHeight() - 2.0f * v), ledCorner);
        allLeds.addPath (shape);
    }

    ledLayer.setPath (allLeds);

    // The lit LED moves with the new layout; the poll redraws only when the step changes.
    if (isEnabled())
        lightLed (shownStep);
}

void CenterPitchSeq_StepLed::lightLed (int step)
{
    // Both pages map onto the same LEDs: step 19 lights LED 3. A negative step gives no usable
    // number here and is caught by the test below, as is a layout too small to hold LEDs.
    const auto led = (size_t) (step % numLeds);

    if (step < 0 || led >= ledRectangles.size())
        litLayer.setPath (juce::Path());
    else
        litLayer.setPath (ledShapes[led]);
}

int CenterPitchSeq_StepLed::readEngineStep() const
{
    // The table has one slot per sequencer unit; any other index reads as "no step".
    if (steps == nullptr || ! juce::isPositiveAndBelow (stepSlot, Marlov3GlobalData::numTargetUnits))
        return -1;

    return steps->currentStep[(size_t) stepSlot].load();
}

bool CenterPitchSeq_StepLed::isShownInItsWindow() const
{
    // Visible along the whole parent chain; the window itself need not be on screen.
    for (const juce::Component* c = this; c != nullptr; c = c->getParentComponent())
        if (! c->isVisible())
            return false;

    return true;
}

void CenterPitchSeq_StepLed::timerCallback (int timerId)
{
    if (timerId == pollTimer)
        showEngineStep();
}

void CenterPitchSeq_StepLed::showEngineStep()
{
    if (! isEnabled())
    {
        // The unit is off: dark, but the step stays remembered until the engine moves on.
        if (! litLayer.getPath().isEmpty())
            litLayer.setPath (juce::Path());

        return;
    }

    // Leaves shownStep alone, so the first poll after the strip becomes visible again catches up
    // with the engine.
    if (! isShownInItsWindow())
        return;

    auto step = readEngineStep();

    if (step < rangeStart || step >= rangeEnd)
        step = -1;

    if (step == shownStep)
        return;

    shownStep = step;
    lightLed (step);
}
