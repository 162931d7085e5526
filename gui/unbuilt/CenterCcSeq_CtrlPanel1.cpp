/*
 * Adds target controller, output range and channel to the shared sequencer settings and passes the
 * range on through pushOutputRange. Range edits and attachHostParameters start the same short
 * timer, and the values are read when it expires, so the receiver gets the latest pair. The
 * callback is tested at that moment too, which allows it to be assigned after the timer has been
 * started.
 */
#include "gui/unbuilt/CenterCcSeq_CtrlPanel1.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/unbuilt/UnbuiltLayout.h"
#include "gui/pitch/WidgetBindings.h"
#include "gui/unbuilt/ControllerWidgetSetup.h"

namespace
{
constexpr int ccColourRole = 38;
constexpr int rangeTimer = 0, rangeDelayMs = 50;

} // namespace

using unbuiltlayout::atLeast;

CenterCcSeq_CtrlPanel1::CenterCcSeq_CtrlPanel1() : CenterSeqCtrlPanelBase (ccColourRole)
{
    setUpControllerCaption (*this, targetCaption, labelStyle.get(), "CC");
    setUpControllerCaption (*this, rangeCaption, labelStyle.get(), "Range");
    setUpControllerBox (*this, targetBox, boxStyle.get(), *palette, "Sets the target CC number");
    setUpControllerBox (*this, minimumBox, boxStyle.get(), *palette, "Adjusts the minimum value of the output");
    setUpControllerBox (*this, maximumBox, boxStyle.get(), *palette, "Adjusts the maximum value of the output");
    addAndMakeVisible (channelPanel);
    channelPanel.applyUnitColours();

    // Each start resets the countdown, so a continuous drag pushes nothing until the box has
    // rested for the whole delay.
    for (auto* box : { &minimumBox, &maximumBox })
        box->onValueChange = [this] { startTimer (rangeTimer, rangeDelayMs); };
}

CenterCcSeq_CtrlPanel1::~CenterCcSeq_CtrlPanel1()
{
    // The callback reads the range boxes, so it must not be able to fire while they are being
    // taken down.
    stopTimer (rangeTimer);

    // The styles are destroyed before the widgets, being declared after them, so the widgets have
    // to release them first.
    for (auto* label : { &rangeCaption, &targetCaption })
        label->setLookAndFeel (nullptr);

    for (auto* box : { &minimumBox, &maximumBox, &targetBox })
        box->setLookAndFeel (nullptr);
}

void CenterCcSeq_CtrlPanel1::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix)
{
    CenterSeqCtrlPanelBase::attachToState (unitTree, keyPrefix);
    // Defaults as the CC data model starts.
    bindSliderToProperty (unitTree, keyPrefix + "tarcc", 0.0f, { 0.0, 127.0, 1.0 }, targetBox);
    // With nothing stored, the two defaults open the output to the full 0..127.
    bindSliderToProperty (unitTree, keyPrefix + "omin", 0.0f, { 0.0, 127.0, 1.0 }, minimumBox);
    bindSliderToProperty (unitTree, keyPrefix + "omax", 127.0f, { 0.0, 127.0, 1.0 }, maximumBox);
}

void CenterCcSeq_CtrlPanel1::attachHostParameters (juce::AudioProcessorValueTreeState& state, const juce::String& channelId)
{
    channelPanel.attachChannelParameter (state, channelId);
    // Pushes the range once even if neither box is touched, so the steps do not have to wait for
    // an edit.
    startTimer (rangeTimer, rangeDelayMs);
}

// Returns the boxes as they stand, without sorting them, so the first value can be the larger.
std::pair<double, double> CenterCcSeq_CtrlPanel1::getOutputRange() const
{
    return { minimumBox.getValue(), maximumBox.getValue() };
}

void CenterCcSeq_CtrlPanel1::timerCallback (int timerId)
{
    // Stopping first makes the timer one-shot; otherwise the push would repeat at every interval.
    stopTimer (timerId);

    if (pushOutputRange != nullptr)
        pushOutputRange (minimumBox.getValue(), maximumBox.getValue());
}

void CenterCcSeq_CtrlPanel1::resized()
{
    const int w = getWidth(), h = getHeight();
    const int left = 1 + juce::jmin (juce::jmax (w - 1, 0), 1);
    const int c = juce::jmax (0, w - juce::jmin (juce::jmax (w - 1, 0), 1) - 1);
    const int g = atLeast (nq::scaledSize (h, 0.05f), 2);
    const int s = atLeast (nq::scaledSize (w, 0.03f), 2);
    // One row height drives the others. With h = 100, g is 5 and u about 15, so the direction row
    // asks for about 16 and the clock row for about 28.
    const int u = juce::jmax (0, juce::jmin (h - 2 * g, nq::scaledSize (h - 2 * g, 0.168f)));
    int y = g;
    // The first row is already deducted here, so take only shares out the space below it.
    int rest = juce::jmax (0, h - 2 * g - u);

    const int L = juce::jmin (c, nq::scaledSize (c, 0.29f));
    const int k = juce::jmin (L, nq::scaledSize (L, 0.55f));
    targetCaption.setBounds (left, y, juce::jmax (0, L - k - 2), u);
    targetBox.setBounds (left + L - k, y, juce::jmax (0, k - 2), u);

    int rx = left + L + 2;
    int rw = juce::jmax (0, c - L - 2);
    const int A = juce::jmin (rw, nq::scaledSize (rw, 0.25f));
    rangeCaption.setBounds (rx, y, A, u);
    rx += A;
    rw -= A;
    const int D = juce::jmin (rw, nq::scaledSize (rw, 0.495f));
    minimumBox.setBounds (rx, y, juce::jmax (0, D - 1), u);
    // The maximum box is no wider than the minimum box and sits against the right edge; the spare
    // pixels fall between them.
    const int maxWidth = juce::jmin (rw - D, D);
    maximumBox.setBounds (rx + rw - maxWidth, y, maxWidth, u);
    y += u;

    const int gap = juce::jmin (rest, atLeast (nq::scaledSize (rest, 0.08f), 2));
    auto take = [&rest] (int amount) { const int a = juce::jlimit (0, rest, amount); rest -= a; return a; };
    y += take (gap);
    const int v = juce::jmax (0, w - 2 * s);
    const int directionHeight = take (nq::scaledSize (u, 1.05f));
    directionSelector.setBounds (s + 1, y, juce::jmax (0, v - 2), directionHeight);
    y += directionHeight + take (gap);

    const int k3 = juce::jmin (v, nq::scaledSize (v, 0.46f));
    const int channelWidth = juce::jmin (k3, nq::scaledSize (k3, 0.35f));
    const int clockHeight = take (nq::scaledSize (u, 1.89f));
    clockSection.setBounds (s, y, v - k3, clockHeight);
    resetBox.setBounds (s + v - k3, y, k3 - channelWidth, clockHeight);
    channelPanel.setBounds (s + v - channelWidth, y, juce::jmax (0, channelWidth - 2), clockHeight);
    y += clockHeight + take (gap);

    const int Z = juce::jmin (v, nq::scaledSize (v, 0.49f));
    const int Q = juce::jmin (v - Z, Z);
    // The height follows the box width unless less is left. At 200 x 100, Z is about 92 and asks
    // for about 20, but only about 13 remain, so the boxes get that.
    const int n = juce::jmin (rest, nq::scaledSize (Z, 0.213f));
    startBox.setBounds (s, y, juce::jmax (0, Z - 1), n);
    sizeBox.setBounds (v + s - Q + 1, y, juce::jmax (0, Q - 1), n);
}
