/*
 * Stacks a fixed caption over an editable count and binds the count to the unit's "rst" property.
 * The constructor gives the box its range and text before any state exists, and attachToState
 * passes the same range to the binding, so both must change together.
 */
#include "gui/pitch/CenterPanel_Reset.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/pitch/ControlNumberBox.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int captionTextRole = 32;
constexpr juce::uint8 trackAlpha = 0x66;
constexpr double highestCount = 1024.0;
} // namespace

CenterPanel_Reset::CenterPanel_Reset() : background (palette->role (backgroundRole, 0))
{
    addAndMakeVisible (caption);
    caption.setLookAndFeel (&captionStyle.get());
    caption.setText ("Reset Count", juce::dontSendNotification);
    caption.setJustificationType (juce::Justification::centred);
    caption.setEditable (false);
    caption.setColour (juce::Label::backgroundColourId, palette->role (backgroundRole, colourIndex));
    caption.setColour (juce::Label::textColourId, palette->role (captionTextRole, colourIndex));
    caption.getProperties().set ("fontsize", 0.78);
    caption.getProperties().set ("fontface", "Medium");

    addAndMakeVisible (resetBox);
    setUpControlNumberBox (resetBox, boxStyle.get(), *palette, 0.78, controlboxes::clockOffsetEntry, trackAlpha, false);
    resetBox.setRange (0.0, highestCount, 1.0);
    resetBox.getProperties().set ("maxval", (int) highestCount);
    resetBox.textFromValueFunction = decimalIntegerText;
}

CenterPanel_Reset::~CenterPanel_Reset()
{
    // Detaches the shared styles while the controls and the styles both still exist.
    resetBox.setLookAndFeel (nullptr);
    caption.setLookAndFeel (nullptr);
}

void CenterPanel_Reset::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix)
{
    bindSliderToProperty (unitTree, keyPrefix + "rst", 0.0f, { 0.0, highestCount, 1.0 }, resetBox);
}

void CenterPanel_Reset::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CenterPanel_Reset::resized()
{
    const int w = juce::jmax (getWidth() - 4, 0), h = juce::jmax (getHeight() - 2, 0);
    // The caption takes about 45 percent of the height. With h = 40, ch = 18 and the gap is 2, so
    // the box starts at 21 and is 20 high, ending level with the area.
    const int ch = juce::jmin (h, nq::scaledSize (h, 0.45f));
    caption.setBounds (2, 1, w, ch);

    // Shrinks to nothing when the caption leaves no room, which keeps the box height from going
    // negative.
    const int gap = juce::jmin (2, h - ch);
    const int m = nq::scaledSize (w, 0.1f);
    resetBox.setBounds (2 + m, ch + 1 + gap, juce::jmax (w - 2 * m, 0), juce::jmax (h - ch - gap, 0));
}
