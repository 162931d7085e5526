/*
 * Shows the given captions as a radio-button row that fills the component. Colours are written
 * once, in the constructor, from palette index 0, and paint fills the background with the same
 * role as the unlit buttons.
 */
#include "gui/unbuilt/ControlModeButton.h"

#include "gui/foundation/PropertyReaders.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int unitColourRole = 37;
} // namespace

// buttonStyle is declared before row in the class, so the style already exists when row is built
// with it.
ControlModeButton::ControlModeButton (const juce::StringArray& captions) : row (*this, captions, 1, buttonStyle.get())
{
    for (int i = 0; i < row.size(); ++i)
    {
        auto& button = row.button (i);
        button.getProperties().set ("fontsize", 0.8);
        nq::writeColourProperty (button, "bgcolor", palette->role (backgroundRole, 0));
        button.setColour (juce::TextButton::buttonOnColourId, palette->role (unitColourRole, 0));
        button.setColour (juce::TextButton::buttonColourId, palette->role (backgroundRole, 0));
        button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff909090));
        button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff202020));
    }
}

void ControlModeButton::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (backgroundRole, 0));
}

void ControlModeButton::resized()
{
    row.layout (getLocalBounds());
}
