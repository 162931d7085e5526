#pragma once

// Drawing one text button with a shared style in a given state, and reading what was drawn: the
// colour at a point, the ink of the icon or text, and the bounding box of that ink.
#include "support/GuiTestSupport.h"

#include "gui/foundation/PropertyReaders.h"

#include <map>
#include <memory>

namespace buttontest
{
// The four TextButton colours every case sets, chosen apart from each other and from black.
const juce::Colour offColour (0xff406080), onColour (0xff40c0a0), textOffColour (0xff909090), textOnColour (0xfff0e000);

// A shared style held for as long as the case needs it.
struct HeldStyle
{
    std::shared_ptr<void> keeper;
    juce::LookAndFeel* style = nullptr;
};

using StyleSource = HeldStyle (*)();

template <typename Style>
HeldStyle hold()
{
    auto pointer = std::make_shared<juce::SharedResourcePointer<Style>>();
    return { pointer, &pointer->get() };
}

using Look = nqrender::ButtonLook;

struct Drawn
{
    juce::String text;
    int width, height;
    Look look = Look::normal;
    std::map<juce::String, juce::var> properties = {};
    juce::String name = {};
    bool toggledWhileDisabled = false;
    float scale = 1.0f;
    int connectedEdges = 0;
};

inline juce::Image draw (StyleSource source, const Drawn& d, juce::Colour textOff = textOffColour,
                         juce::Colour textOn = textOnColour, juce::Colour off = offColour, juce::Colour on = onColour)
{
    const auto held = source();
    juce::TextButton button (d.text);
    button.setName (d.name);
    button.setColour (juce::TextButton::buttonColourId, off);
    button.setColour (juce::TextButton::buttonOnColourId, on);
    button.setColour (juce::TextButton::textColourOffId, textOff);
    button.setColour (juce::TextButton::textColourOnId, textOn);
    button.setConnectedEdges (d.connectedEdges);
    nqrender::applyButtonLook (button, d.look);

    if (d.toggledWhileDisabled)
        button.setToggleState (true, juce::dontSendNotification);

    juce::NamedValueSet properties;
    for (const auto& [key, value] : d.properties)
        properties.set (key, value);

    return nqrender::renderWithStyle (button, *held.style, d.width, d.height, properties, d.scale);
}

// Pixels in the area that are close to the colour, within a tolerance per channel.
inline int countNear (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour, int tolerance = 2)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (coloursNear (image.getPixelAt (x, y), colour, tolerance))
                ++count;

    return count;
}

// The bounding box of the pixels nearer to `ink` than to `ground` (half-covered edge pixels count
// half), in image pixels; empty when there is no ink.
inline juce::Rectangle<float> inkBounds (const juce::Image& image, juce::Colour ink, juce::Colour ground,
                                        juce::Rectangle<int> searchArea = {})
{
    if (searchArea.isEmpty())
        searchArea = image.getBounds();

    const auto distance = [] (juce::Colour a, juce::Colour b) {
        return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen()) + std::abs (a.getBlue() - b.getBlue());
    };

    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;

    for (int y = searchArea.getY(); y < searchArea.getBottom(); ++y)
        for (int x = searchArea.getX(); x < searchArea.getRight(); ++x)
        {
            const auto pixel = image.getPixelAt (x, y);

            if (distance (pixel, ink) < distance (pixel, ground))
            {
                left = juce::jmin (left, (float) x);
                top = juce::jmin (top, (float) y);
                right = juce::jmax (right, (float) x + 1.0f);
                bottom = juce::jmax (bottom, (float) y + 1.0f);
            }
        }

    return right < left ? juce::Rectangle<float>() : juce::Rectangle<float>::leftTopRightBottom (left, top, right, bottom);
}
} // namespace buttontest
