/*
 * Turns clicks on four arrow buttons into step shifts on the processor. The constructor gives each
 * arrow its style, repeat timing and a callback carrying its direction, but shifting stays off
 * until setPitchUnit supplies the unit. After that a click goes through shift, which finds the
 * editor and passes unit kind, unit index and direction to its processor. The same enabled flag
 * selects the background colour in paint.
 */
#include "gui/pitch/SEQ1ArrowButton.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/RadioSelection.h"

namespace
{
constexpr int plainRole = 1;
constexpr int backgroundRole = 2;
constexpr int pressedRole = 4;
constexpr int outlineRole = 23;
constexpr int textRole = 34;
constexpr juce::uint8 outlineAlpha = 0xe6;
constexpr int pitchKind = 0;
} // namespace

SEQ1ArrowButton::SEQ1ArrowButton()
{
    for (int j = 0; j < numArrows; ++j)
        setupArrow (j);

    // Left and right are joined on their inner edges, and up and down where they meet.
    arrows[0].setConnectedEdges (juce::Button::ConnectedOnRight);
    arrows[1].setConnectedEdges (juce::Button::ConnectedOnLeft);
    arrows[2].setConnectedEdges (juce::Button::ConnectedOnBottom);
    arrows[3].setConnectedEdges (juce::Button::ConnectedOnTop);
}

SEQ1ArrowButton::~SEQ1ArrowButton()
{
    stopTimer (0);

    for (auto& arrow : arrows)
        arrow.setLookAndFeel (nullptr);
}

void SEQ1ArrowButton::setupArrow (int j)
{
    auto& arrow = arrows[(size_t) j];
    addAndMakeVisible (arrow);
    arrow.setLookAndFeel (&arrowStyle.get());
    arrow.getProperties().set ("fontsize", 0.8);
    arrow.getProperties().set ("outlinecolor", "ff505050");
    nq::writeColourProperty (arrow, "bgcolor", palette->role (plainRole, colourIndex));
    arrow.setColour (juce::TextButton::buttonOnColourId, palette->role (pressedRole, colourIndex));
    arrow.setColour (juce::TextButton::buttonColourId, palette->role (plainRole, colourIndex));
    arrow.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff303030));
    arrow.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff000000));
    arrow.setTooltip ("Shift the target step values");
    arrow.setButtonText (arrowNames[j]);
    arrow.getProperties().set (RadioSelection::indexProperty, j);
    // The -1 turns off the speeding up of repeats, so the interval stays constant while the button
    // is held.
    arrow.setRepeatSpeed (firstRepeatMs, repeatMs, -1);
    // Each repeat runs onClick again, and the captured j is the direction number shift expects, so
    // the order of arrowNames matters.
    arrow.onClick = [this, j] { shift (j); };
}

void SEQ1ArrowButton::setPitchUnit (int index)
{
    unitKind = pitchKind;
    unitIndex = index;
    // Set together with kind and index, so shift cannot act on the default unit 0 before a unit is
    // assigned.
    shiftingEnabled = true;

    const auto background = palette->role (backgroundRole, colourIndex);

    for (auto& arrow : arrows)
    {
        nq::writeColourProperty (arrow, "bgcolor", background);
        nq::writeColourProperty (arrow, "outlinecolor", palette->role (outlineRole, colourIndex).withAlpha (outlineAlpha));
        arrow.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffd0d0d0));
        arrow.setColour (juce::TextButton::buttonColourId, background);
        arrow.setColour (juce::TextButton::textColourOffId, palette->role (textRole, colourIndex));
        arrow.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff101010));
    }

    repaint();
}

void SEQ1ArrowButton::shift (int direction)
{
    // Looked up at each click, because the component has no parent yet when it is constructed.
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    if (editor != nullptr && shiftingEnabled)
        editor->getProcessor().shiftUnitSteps (unitKind, unitIndex, direction);
}

void SEQ1ArrowButton::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (shiftingEnabled ? backgroundRole : plainRole, colourIndex));
}

void SEQ1ArrowButton::resized()
{
    // One pixel is kept free on every side. At 102 by 42 with l = 33 and hh = 20, left spans x 1
    // to 33, the middle pair 34 to 68 and right 69 to 101; up spans y 1 to 20 and down 22 to 41.
    const int w = getWidth() - 2, h = getHeight() - 2;
    const int l = juce::jmax (0, juce::jmin (w, nq::scaledSize (w, 0.33f)));
    const int r = juce::jmax (0, juce::jmin (w - l, l));
    const int m = juce::jmax (0, w - l - r);

    arrows[0].setBounds (1, 1, juce::jmax (0, l - 1), juce::jmax (0, h));

    const int hh = juce::jmax (0, juce::jmin (h, nq::scaledSize (h, 0.5f)));
    arrows[2].setBounds (l + 1, 1, m, juce::jmax (0, hh - 1));
    arrows[3].setBounds (l + 1, hh + 2, m, juce::jmax (0, h - hh - 1));

    arrows[1].setBounds (l + m + 2, 1, juce::jmax (0, r - 1), juce::jmax (0, h));
}
