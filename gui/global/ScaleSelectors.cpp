/*
 * Implements a pair of radio buttons whose state lives in a slider, so that a slider attachment
 * can link it to a host parameter. Clicks go through the selection helper, while slider changes
 * start a short timer that ends in lighting the stored button. The base class owns this traffic,
 * and the two subclasses add only captions, look and geometry. attachToParameter has to be called
 * once the object is built; until then the slider is linked to no parameter.
 */
#include "gui/global/ScaleSelectors.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"

namespace
{
constexpr int controlRole = 1, backgroundRole = 2, selectorOnRole = 36, textOnRole = 21;
} // namespace

ScaleTwoWaySelector::ScaleTwoWaySelector (const juce::StringArray& captions, juce::Colour fill)
    : fillColour (fill)
{
    for (int i = 0; i < numButtons; ++i)
    {
        auto& b = button (i);
        addAndMakeVisible (b);
        // Both selectors use the same id without disturbing each other, because a radio group
        // works among children of one parent.
        b.setRadioGroupId (1000);
        b.setLookAndFeel (&buttonStyle.get());
        b.setClickingTogglesState (true);
        nq::writeColourProperty (b, "bgcolor", fillColour);
        b.setButtonText (captions[i]);
        // The button carries its own position as a property, so it can be identified from the
        // clicked button alone.
        b.getProperties().set (RadioSelection::indexProperty, i);
        b.addListener (this);
    }

    valueSlider.addListener (this);
    valueSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    valueSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
}

ScaleTwoWaySelector::~ScaleTwoWaySelector()
{
    // Stopped first, so no callback can touch the selection while the members are being taken
    // down.
    stopTimer (0);
    attachment.reset();

    for (auto& b : buttons)
        b.setLookAndFeel (nullptr);
}

void ScaleTwoWaySelector::attachToParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    // The old attachment is dropped before a new one is made, so two never drive the slider at
    // once. The new one loads the parameter's value into the slider, and only then is the stored
    // selection read.
    attachment.reset();

    if (state.getParameter (parameterId) != nullptr)
        attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, parameterId, valueSlider);

    selection.selectStoredWithinRange();

    for (auto& b : buttons)
        b.setParameterId (parameterId);
}

void ScaleTwoWaySelector::buttonClicked (juce::Button* clicked)
{
    selection.selectClicked (*clicked);
}

void ScaleTwoWaySelector::sliderValueChanged (juce::Slider*)
{
    // Starting a running timer restarts its delay, so a burst is handled once: changes at 0, 40
    // and 80 ms light the button at 180 ms.
    startTimer (0, reselectDelayMs);
}

void ScaleTwoWaySelector::timerCallback (int)
{
    stopTimer (0);
    selection.selectStored();
}

void ScaleTwoWaySelector::colourButtons (juce::Colour on, juce::Colour off, juce::Colour textOff, juce::Colour textOn)
{
    for (int i = 0; i < numButtons; ++i)
    {
        auto& b = button (i);
        b.setColour (juce::TextButton::buttonOnColourId, on);
        b.setColour (juce::TextButton::buttonColourId, off);
        b.setColour (juce::TextButton::textColourOffId, textOff);
        b.setColour (juce::TextButton::textColourOnId, textOn);
        b.getProperties().set ("outlinecolor", "0");
    }
}

void ScaleTwoWaySelector::paint (juce::Graphics& g)
{
    g.fillAll (fillColour);
}

// Both subclasses inherit this, so a refresh replaces the colours chosen in their constructors
// with one common set.
void ScaleTwoWaySelector::refreshColours()
{
    fillColour = palette->role (controlRole, colourIndex);

    for (int i = 0; i < numButtons; ++i)
        nq::writeColourProperty (button (i), "bgcolor", fillColour);

    colourButtons (juce::Colour (0xffd0d0d0), juce::Colour (0xff212121), juce::Colour (0xff808080),
                   palette->role (textOnRole, colourIndex));
    repaint();
}

// ---- the two selectors -------------------------------------------------------------------------

ScaleModeButton::ScaleModeButton()
    : ScaleTwoWaySelector ({ "Type1", "Type2" }, juce::SharedResourcePointer<GuiPalette>()->role (backgroundRole, 0))
{
    // The fill passed to the base comes from a temporary SharedResourcePointer because the
    // inherited palette does not exist until the base is built.
    for (int i = 0; i < numButtons; ++i)
    {
        auto& b = button (i);
        b.getProperties().set ("fontsize", 0.88);
        b.getProperties().set ("fontface", "SemiBold");
        b.getProperties().set ("curvefactor", 3.0);
    }

    colourButtons (palette->role (selectorOnRole, colourIndex), juce::Colour (0xff262626), juce::Colour (0xff808080),
                   palette->role (textOnRole, colourIndex));
    button (0).setConnectedEdges (juce::Button::ConnectedOnRight);
    button (1).setConnectedEdges (juce::Button::ConnectedOnLeft);
}

void ScaleModeButton::resized()
{
    const int w = juce::jmax (0, getWidth() - 2);
    const int c = nq::scaledSize (w, 0.49f);
    // Centres the pair by adding half of the spare width, rounded down. With w = 200 and c = 98, 3
    // pixels are spare, so x0 is 2 and the buttons start at 2 and 101, one pixel apart.
    const int x0 = 1 - (int) ((float) (w - 2 * c - 1) * -0.5f);
    const int h = juce::jmax (0, getHeight() - 2);
    button (0).setBounds (x0, 1, c, h);
    button (1).setBounds (x0 + c + 1, 1, c, h);
}

TpScaleOrderButton::TpScaleOrderButton()
    : ScaleTwoWaySelector ({ "TP > Scale", "Scale > TP" }, juce::SharedResourcePointer<GuiPalette>()->role (controlRole, 0))
{
    for (auto& b : buttons)
        b.getProperties().set ("fontsize", 0.9);

    colourButtons (juce::Colour (0xffb0b0b0), juce::Colour (0xffd0d0d0), juce::Colour (0xff909090), juce::Colour (0xff000000));
    button (0).setConnectedEdges (juce::Button::ConnectedOnBottom);
    button (1).setConnectedEdges (juce::Button::ConnectedOnTop);
    button (0).setTooltip ("Process order: transpose > scale. In this case, output midi notes will always in scale");
    button (1).setTooltip ("Process order: scale > transpose. In this case, output midi notes cab be out of scale");
}

void TpScaleOrderButton::resized()
{
    const int h = juce::jmax (0, getHeight() - 2);
    const int c = nq::scaledSize (h, 0.5f);
    // With c half of h at most one pixel is spare, which the cast drops, so y0 is 1 and the
    // buttons touch without a gap.
    const int y0 = 1 - (int) ((float) (h - 2 * c) * -0.5f);
    const int w = juce::jmax (0, getWidth() - 2);
    button (0).setBounds (1, y0, w, c);
    button (1).setBounds (1, y0 + c, w, c);
}
