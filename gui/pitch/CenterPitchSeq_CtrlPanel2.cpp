/*
 * Stacks a caption and two control sections in a panel, with a half-pixel line between the
 * sections. The constructor styles the children from the shared palette, and a resize derives
 * their bounds from the current size. The line and the sections are computed in separate methods
 * from the same margins and shares, so a change to those numbers in one method has to be made in
 * the other too.
 */
#include "gui/pitch/CenterPitchSeq_CtrlPanel2.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int captionTextRole = 32;
const juce::Colour separatorColour { 0xff6a6a6a };
} // namespace

CenterPitchSeq_CtrlPanel2::CenterPitchSeq_CtrlPanel2 (int unitKind, int unitIndex, juce::ValueTree guiState)
    : setAll (unitKind, unitIndex, guiState), rndPanel (unitKind, unitIndex, guiState)
{
    addAndMakeVisible (separator);
    separator.toBack();
    separator.setInterceptsMouseClicks (false, false);
    background = palette->role (backgroundRole, colourIndex);

    addAndMakeVisible (setAll);
    addAndMakeVisible (rndPanel);

    addAndMakeVisible (caption);
    caption.setLookAndFeel (&captionStyle.get());
    nq::writeColourProperty (caption, "bgcolor", palette->role (backgroundRole, colourIndex));
    caption.getProperties().set ("fontsize", 0.9);
    caption.setColour (juce::Label::backgroundColourId, palette->role (backgroundRole, colourIndex));
    caption.setColour (juce::Label::textColourId, palette->role (captionTextRole, colourIndex));
    caption.setJustificationType (juce::Justification::centred);
    caption.setText ("SetAll", juce::dontSendNotification);
}

CenterPitchSeq_CtrlPanel2::~CenterPitchSeq_CtrlPanel2()
{
    // Detaches the caption from the shared style while both still exist.
    caption.setLookAndFeel (nullptr);
}

void CenterPitchSeq_CtrlPanel2::setColourIndex (int index)
{
    colourIndex = index;
    background = palette->role (backgroundRole, colourIndex);
    updateSeparator();
    repaint();
}

void CenterPitchSeq_CtrlPanel2::updateSeparator()
{
    const int my = juce::jmax (2, nq::scaledSize (getHeight(), 0.04f));
    const int ih = juce::jmax (0, getHeight() - 2 * my);
    const int upper = juce::jmin (ih, nq::scaledSize (ih, 0.5f));
    const int gap = juce::jmax (2, nq::scaledSize (ih, 0.06f));
    // Centres the line in the gap that resized() leaves between the sections. At height 200 the
    // margin is about 8, each half 92 and the gap 11: the upper section ends near 89, the lower
    // starts at 100 and the line lies near 95.
    const auto y = (float) (my + upper - nq::scaledSize (gap, 0.5f));
    const auto w = (float) getWidth();

    separatorPath.clear();
    // This adds a thin closed outline, not a stroke, so the colour is set as a fill.
    separatorPath.addLineSegment ({ 0.06f * w, y, 0.94f * w, y }, 0.5f);

    if (! separatorPath.isEmpty())
    {
        separator.setPath (separatorPath);
        separator.setFill (separatorColour);
    }
}

void CenterPitchSeq_CtrlPanel2::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CenterPitchSeq_CtrlPanel2::resized()
{
    const int my = juce::jmax (2, nq::scaledSize (getHeight(), 0.04f));
    const int mx = juce::jmax (2, nq::scaledSize (getWidth(), 0.03f));
    const int iw = juce::jmax (0, getWidth() - 2 * mx);
    const int ih = juce::jmax (0, getHeight() - 2 * my);
    const int upper = juce::jmin (ih, nq::scaledSize (ih, 0.5f));
    const int gap = juce::jmax (2, nq::scaledSize (ih, 0.06f));

    updateSeparator();

    // The gap is at least 2 pixels even in an empty panel, so it is cut to the upper half's height
    // to keep the rest from going negative.
    const int rest = upper - juce::jmin (gap, upper);
    const int ch = juce::jmin (rest, nq::scaledSize (rest, 0.32f));
    caption.setBounds (mx + 1, my + 1, juce::jmax (0, iw - 2), juce::jmax (0, ch - 2));
    setAll.setBounds (mx, my + ch, iw, rest - ch);
    rndPanel.setBounds (mx, my + upper, iw, (ih - upper) - juce::jmin (1, ih - upper));
}
