/*
 * Routes the mouse events of a row to individual sliders so that one drag can set several bars.
 * The member current is the bar that last received a forwarded press, double click or wheel move;
 * a drag that reaches another bar releases the old one and presses the new one. resized computes
 * the limits that mouseDrag uses to find a bar, so it has to run before a drag can work.
 */
#include "gui/modulation/Mslider.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/foundation/StyledSliderSetup.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr juce::uint32 sliderColour = 0xffa0a0a0;
constexpr double velocityOffset = 0.05;
constexpr double thumbShade = 0.6666667;
} // namespace

Mslider::Mslider() : backgroundColour (palette->role (backgroundRole, 0))
{
    for (int n = 1; n <= numSliders; ++n)
    {
        auto& slider = sliders[(size_t) n - 1];
        addAndMakeVisible (slider);
        slider.setName (juce::String (n));
        slider.setLookAndFeel (&sliderStyle.get());
        slider.setSliderStyle (juce::Slider::LinearBarVertical);
        slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        // Without this the bars would take the presses themselves, and a drag would stay with the
        // bar it began on.
        slider.setInterceptsMouseClicks (false, false);
        applySliderVelocityOffset (slider, velocityOffset);
        nq::writeColourProperty (slider, "bgcolor", backgroundColour);
        slider.setTooltip ({});
    }

    setSliderColours (juce::Colour (sliderColour));
}

Mslider::~Mslider()
{
    // sliderStyle is declared after the sliders and is released first, so they must drop it here.
    for (auto& slider : sliders)
        slider.setLookAndFeel (nullptr);
}

void Mslider::setSliderColours (juce::Colour c)
{
    for (auto& slider : sliders)
    {
        slider.setColour (juce::Slider::backgroundColourId, c.withAlpha ((juce::uint8) 0x26));
        slider.setColour (juce::Slider::rotarySliderOutlineColourId, c.withAlpha ((juce::uint8) 0x14));
        slider.setColour (juce::Slider::trackColourId, c);
        slider.setColour (juce::Slider::thumbColourId, nq::lightenChannels (c, thumbShade));
        slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
        slider.setColour (juce::Slider::textBoxTextColourId, c.withAlpha ((juce::uint8) 0xe6));
    }
}

void Mslider::attachToState (juce::ValueTree state, const juce::String& prefix)
{
    // Bar 1 defaults to full and the others to zero, so an untouched state puts all its weight on
    // the first slot.
    for (int n = 1; n <= numSliders; ++n)
        bindSliderToProperty (state, prefix + "prb" + juce::String (n), n == 1 ? 1.0f : 0.0f, { 0.0, 1.0 },
                              sliders[(size_t) n - 1]);
}

void Mslider::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void Mslider::resized()
{
    const int a = juce::jmax (getWidth() - 2, 0);
    // Each bar gets a whole-pixel column and the remainder is split between the sides. A component
    // 102 wide has a 100, d 12 and e 3: the bars start at 4, 16 and so on, 10 wide, the last ends
    // at 98, and drags are held to 5..97.
    const int d = (int) (a * 0.125);
    const int e = 1 + (a - numSliders * d) / 2;

    for (int i = 0; i < numSliders; ++i)
        sliders[(size_t) i].setBounds (e + i * d + 1, 2, juce::jmax (d - 2, 0), juce::jmax (getHeight() - 4, 0));

    dragRowY = (getHeight() - 2) / 2 + 1;
    smallestDragX = sliders.front().getX() + 1;
    largestDragX = sliders.back().getRight() - 1;
}

juce::Slider* Mslider::sliderAt (juce::Point<int> position)
{
    for (auto& slider : sliders)
        if (slider.getBounds().contains (position))
            return &slider;

    return nullptr;
}

void Mslider::release (juce::Slider* slider, const juce::MouseEvent& e)
{
    // Events carry positions relative to this row and must be converted for the slider. A null
    // slider is ignored, so callers need not test current.
    if (slider != nullptr)
        slider->mouseUp (e.getEventRelativeTo (slider));
}

void Mslider::mouseDown (const juce::MouseEvent& e)
{
    // A wheel move or double click can leave current set, so it is released before a new press
    // replaces it.
    release (current, e);
    // The right button belongs to menus: a right press sets no bar.
    current = e.mods.isRightButtonDown() ? nullptr : sliderAt (e.getPosition());

    if (current != nullptr)
        current->mouseDown (e.getEventRelativeTo (current));
}

void Mslider::mouseDrag (const juce::MouseEvent& e)
{
    if (juce::ModifierKeys::currentModifiers.isRightButtonDown() || e.mods.isRightButtonDown())
        return;

    // Too narrow for eight bars: no bar to draw on.
    if (smallestDragX > largestDragX)
        return;

    // The lookup uses a held x and a fixed row at mid-height, so a drag above, below or beside the
    // bars still finds one. The bar itself receives the real position.
    const juce::Point<int> row (juce::jlimit (smallestDragX, largestDragX, e.x), dragRowY);
    auto* target = sliderAt (row);

    // In the gap between two bars nothing is found, and the previous bar stays pressed until
    // another is reached.
    if (target == nullptr)
        return;

    if (target == current)
    {
        current->mouseDrag (e.getEventRelativeTo (current));
        return;
    }

    // The old bar needs its mouseUp before the new bar's mouseDown, or it would be left in an
    // unfinished drag.
    release (current, e);
    current = target;
    current->mouseDown (e.getEventRelativeTo (current));
}

void Mslider::mouseUp (const juce::MouseEvent& e)
{
    release (current, e);
    current = nullptr;
}

void Mslider::mouseExit (const juce::MouseEvent& e)
{
    release (current, e);
    current = nullptr;

    // The bars get no exit events of their own, so each is told here to end its press and its
    // hover state.
    for (auto& slider : sliders)
    {
        const auto relative = e.getEventRelativeTo (&slider);
        slider.mouseUp (relative);
        slider.mouseExit (relative);
    }
}

void Mslider::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown())
        return;

    current = sliderAt (e.getPosition());

    if (current != nullptr)
        current->mouseDoubleClick (e.getEventRelativeTo (current));
}

void Mslider::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // No release follows a wheel move, so the bar stays current until a later event replaces or
    // clears it.
    current = sliderAt (e.getPosition());

    if (current != nullptr)
        current->mouseWheelMove (e.getEventRelativeTo (current), wheel);
}
