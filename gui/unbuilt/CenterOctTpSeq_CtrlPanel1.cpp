/*
 * Arranges the inherited controls in three rows: direction, clock beside reset, and start beside
 * size. The constructor only picks the palette role that tints the start and size boxes.
 */
#include "gui/unbuilt/CenterOctTpSeq_CtrlPanel1.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/unbuilt/UnbuiltLayout.h"

namespace
{
constexpr int octTpColourRole = 40;

} // namespace

using unbuiltlayout::atLeast;

CenterOctTpSeq_CtrlPanel1::CenterOctTpSeq_CtrlPanel1() : CenterSeqCtrlPanelBase (octTpColourRole) {}

void CenterOctTpSeq_CtrlPanel1::resized()
{
    const int w = getWidth(), h = getHeight();
    const int s = atLeast (nq::scaledSize (w, 0.03f), 2);
    const int t = atLeast (nq::scaledSize (h, 0.09f), 2);
    const int a = juce::jmax (0, w - 2 * s);
    const int l = juce::jmax (0, h - 2 * t);
    const int m = juce::jmin (l, nq::scaledSize (l, 0.205f));
    const int r = atLeast (nq::scaledSize (l, 0.0999f), 2);
    int rest = l - m;
    // Each row and gap is cut from what remains, so a low panel squeezes the bottom row first.
    // With h = 100, l is 82 and the rows take about 17, 32 and 16, with gaps of about 8.
    auto take = [&rest] (int amount) { const int q = juce::jlimit (0, rest, amount); rest -= q; return q; };

    int y = t;
    directionSelector.setBounds (s + 1, y, juce::jmax (0, a - 2), m);
    y += m + take (r);

    const int k = juce::jmin (a, nq::scaledSize (a, 0.43f));
    const int b2 = take (nq::scaledSize (m, 1.9f));
    clockSection.setBounds (s, y, a - k - juce::jmin (a - k, 2), b2);
    resetBox.setBounds (s + a - k, y, k - juce::jmin (k, nq::scaledSize (k, 0.1f)), b2);
    y += b2 + take (r);

    const int M = juce::jmin (a, nq::scaledSize (a, 0.498f));
    // Start and size get matching widths, and size ends exactly at the right margin.
    const int Q = juce::jmin (a - M, M);
    const int b3 = take (nq::scaledSize (m, 0.96f));
    startBox.setBounds (s, y, juce::jmax (0, M - 1), b3);
    sizeBox.setBounds (a + s - Q + 1, y, juce::jmax (0, Q - 1), b3);
}
