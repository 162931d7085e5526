/*
 * Shows a caption over a drag-operated number box and ties the box to a host parameter. The
 * constructor builds both children in plain colours; applyUnitColours and refreshColours recolour
 * them later, sharing colourNumberBox for the slider. refreshColours puts plain colours on the
 * caption and box, so applyUnitColours has to run after it for the unit look to hold on them.
 * unitColouring records that the unit scheme was chosen, and paint reads it for the panel's own
 * background.
 */
#include "gui/pitch/ChPanel.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"

namespace
{
constexpr int plainRole = 1;
constexpr int unitBackgroundRole = 2;
constexpr int trackRole = 4;
constexpr int textBoxBackgroundRole = 10;
constexpr int textBoxTextRole = 11;
constexpr int captionTextRole = 12;
constexpr int focusRole = 13;
constexpr int unitCaptionRole = 32;
constexpr int unitOutlineRole = 33;
constexpr int unitTextRole = 34;
constexpr juce::uint8 unitTrackAlpha = 0x33;
} // namespace

ChPanel::ChPanel()
{
    setupLabel();
    setupNumberBox();
}

ChPanel::~ChPanel()
{
    // The attachment listens to numberBox, so it goes while the slider is still whole. The styles
    // are shared objects, and a LookAndFeel must not be destroyed while a component still uses it,
    // so both children let go of theirs here.
    attachment.reset();
    numberBox.setLookAndFeel (nullptr);
    caption.setLookAndFeel (nullptr);
}

void ChPanel::setupLabel()
{
    addAndMakeVisible (caption);
    caption.setLookAndFeel (&captionStyle.get());
    caption.setText ("CH", juce::dontSendNotification);
    caption.setJustificationType (juce::Justification::centred);
    caption.setEditable (false);
    caption.setColour (juce::Label::backgroundColourId, palette->role (plainRole, colourIndex));
    caption.setColour (juce::Label::textColourId, juce::Colour (0xff303030));
    caption.getProperties().set ("fontsize", 0.96);
    caption.getProperties().set ("fontface", "Medium");
}

void ChPanel::setupNumberBox()
{
    addAndMakeVisible (numberBox);
    numberBox.setLookAndFeel (&boxStyle.get());
    numberBox.setTooltip ("Sets the output midi channel");
    numberBox.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    numberBox.getProperties().set ("fontsize", 0.73);
    numberBox.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    numberBox.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);

    const auto plain = palette->role (plainRole, colourIndex);
    // The cast picks withAlpha's 0 to 255 overload over the one that takes a float from 0 to 1.
    // 0x66 is 102 of 255, so the track starts 40 % opaque; the two recolouring methods use 0x33,
    // which is 20 %.
    colourNumberBox (plain, nq::lightenChannels (plain, 0.952381), juce::Colour (0xff282828),
                     palette->role (trackRole, colourIndex).withAlpha ((juce::uint8) 0x66), juce::Colour (0xff202020));
}

void ChPanel::colourNumberBox (juce::Colour background, juce::Colour textBoxBackground, juce::Colour text,
                               juce::Colour track, juce::Colour outline)
{
    numberBox.setColour (juce::Slider::backgroundColourId, background);
    numberBox.setColour (juce::Slider::textBoxBackgroundColourId, textBoxBackground);
    numberBox.setColour (juce::Slider::textBoxTextColourId, text);
    numberBox.setColour (juce::Slider::trackColourId, track);
    numberBox.setColour (juce::Slider::textBoxOutlineColourId, outline);
}

void ChPanel::applyUnitColours()
{
    // Nothing in this class sets the flag back, so the panel's background stays in the unit role
    // from here on.
    unitColouring = true;
    const auto background = palette->role (unitBackgroundRole, colourIndex);
    caption.setColour (juce::Label::backgroundColourId, background);
    caption.setColour (juce::Label::textColourId, palette->role (unitCaptionRole, colourIndex));
    colourNumberBox (background, background, palette->role (unitTextRole, colourIndex),
                     palette->role (trackRole, colourIndex).withAlpha (unitTrackAlpha),
                     palette->role (unitOutlineRole, colourIndex));
}

void ChPanel::refreshColours()
{
    caption.setColour (juce::Label::backgroundColourId, palette->role (plainRole, colourIndex));
    caption.setColour (juce::Label::textColourId, palette->role (captionTextRole, colourIndex));
    // Neither the constructor nor applyUnitColours writes this property; it changes only on a
    // refresh.
    nq::writeColourProperty (numberBox, "focuscolor", palette->role (focusRole, colourIndex));
    colourNumberBox (palette->role (plainRole, colourIndex), palette->role (textBoxBackgroundRole, colourIndex),
                     palette->role (textBoxTextRole, colourIndex),
                     palette->role (trackRole, colourIndex).withAlpha (unitTrackAlpha), juce::Colour (0xff202020));
    repaint();
}

void ChPanel::attachChannelParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    // The attachment's constructor installs its own range and text function on the slider, so the
    // custom text below has to be set afterwards, or "M" would be replaced.
    auto replacement = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, parameterId, numberBox);
    attachment = std::move (replacement);
    numberBox.textFromValueFunction = [] (double value)
    {
        // The cast drops any fraction before the test: 0.0 shows "M", 10.0 shows "10".
        const int channel = (int) value;
        return channel == 0 ? juce::String ("M") : juce::String (channel);
    };
}

void ChPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (unitColouring ? unitBackgroundRole : plainRole, colourIndex));
}

void ChPanel::resized()
{
    // The clamps keep sizes from going negative in a tiny panel. At height 42, h is 40; if the
    // caption takes 18, the gap is 2 and the box gets the other 20, from y 21 to 41. At height 3,
    // h is 1, and caption and gap use it up, leaving the box no height.
    const int w = juce::jmax (getWidth() - 4, 0), h = juce::jmax (getHeight() - 2, 0);
    const int ch = juce::jmin (nq::scaledSize (h, 0.45f), h);
    caption.setBounds (2, 1, w, ch);

    const int gap = juce::jmin (2, h - ch);
    const int rest = h - ch - gap;
    const int m = nq::scaledSize (w, 0.1f);
    numberBox.setBounds (2 + m, ch + 1 + gap, juce::jmax (w - 2 * m, 0), juce::jmax (rest, 0));
}
