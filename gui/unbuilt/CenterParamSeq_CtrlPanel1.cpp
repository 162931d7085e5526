/*
 * Places a caption and the target toggles above the shared sequencer controls. Bindings and colour
 * changes go to the base class first and then to the target panel, which has a colour index of its
 * own. The base's setColourIndex reaches that panel through the virtual refreshColours.
 */
#include "gui/unbuilt/CenterParamSeq_CtrlPanel1.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/unbuilt/UnbuiltLayout.h"

namespace
{
constexpr int parameterColourRole = 37;

} // namespace

using unbuiltlayout::atLeast;

// The base constructor cannot reach this class's refreshColours, so the target panel relies on the
// colours it sets in its own constructor.
CenterParamSeq_CtrlPanel1::CenterParamSeq_CtrlPanel1() : CenterSeqCtrlPanelBase (parameterColourRole)
{
    addAndMakeVisible (targetCaption);
    targetCaption.setLookAndFeel (&labelStyle.get());
    targetCaption.setText ("Target Unit", juce::dontSendNotification);
    targetCaption.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (targetPanel);
}

CenterParamSeq_CtrlPanel1::~CenterParamSeq_CtrlPanel1()
{
    // labelStyle is destroyed before the caption, which must not keep pointing at it.
    targetCaption.setLookAndFeel (nullptr);
}

void CenterParamSeq_CtrlPanel1::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix)
{
    CenterSeqCtrlPanelBase::attachToState (unitTree, keyPrefix);
    targetPanel.attachToState (unitTree, keyPrefix);
}

void CenterParamSeq_CtrlPanel1::refreshColours()
{
    CenterSeqCtrlPanelBase::refreshColours();
    // The index has to be copied before the refresh, because the target panel picks its palette
    // entries with it.
    targetPanel.colourIndex = colourIndex;
    targetPanel.refreshColours();
}

void CenterParamSeq_CtrlPanel1::resized()
{
    const int w = getWidth(), h = getHeight();
    const int e = atLeast (nq::scaledSize (h, 0.04f), 2);
    const int d = atLeast (nq::scaledSize (w, 0.03f), 2);
    const int f = juce::jmax (0, w - 2 * d);
    const int l = juce::jmax (0, h - 2 * e);
    const int m = juce::jmin (l, nq::scaledSize (l, 0.165f));
    // With h = 100, l is 92 and m about 15, which leaves 75 for the three rows below the targets
    // and the gaps between them.
    int rest = juce::jmax (0, l - m - 2);
    const int v = atLeast (nq::scaledSize (rest, 0.076f), 2);
    auto take = [&rest] (int amount) { const int a = juce::jlimit (0, rest, amount); rest -= a; return a; };

    const int labelWidth = juce::jmin (f, nq::scaledSize (f, 0.415f));
    targetCaption.setBounds (d, e, labelWidth, m);
    targetPanel.setBounds (d + labelWidth + 1, e + 1, juce::jmax (0, f - labelWidth - 2), juce::jmax (0, m - 2));

    int y = e + m + 2 + take (v);
    const int directionHeight = take (nq::scaledSize (m, 0.96f));
    directionSelector.setBounds (d + 1, y, juce::jmax (0, f - 2), directionHeight);
    y += directionHeight + take (v);

    const int k = juce::jmin (f, nq::scaledSize (f, 0.43f));
    const int clockHeight = take (nq::scaledSize (m, 1.85f));
    clockSection.setBounds (d, y, f - k - juce::jmin (f - k, 2), clockHeight);
    resetBox.setBounds (d + f - k + 2, y, juce::jmax (0, k - 4), clockHeight);
    y += clockHeight + take (v);

    const int M = juce::jmin (f, nq::scaledSize (f, 0.498f));
    const int Q = juce::jmin (f - M, M);
    // At least one pixel stays free at the bottom. With nothing left the inner result is -1, which
    // the outer jmax turns into zero.
    const int n = juce::jmax (0, juce::jmin (rest - juce::jlimit (1, 12, nq::scaledSize (rest, 0.11f)), nq::scaledSize (M, 0.215f)));
    startBox.setBounds (d, y, juce::jmax (0, M - 1), n);
    sizeBox.setBounds (d + f - Q + 1, y, juce::jmax (0, Q - 1), n);
}
