#include "gui/unbuilt/OscOctButton.h"

OscOctButton::OscOctButton (const juce::StringArray& captions) : row (*this, captions, 3, buttonStyle.get()) {}

void OscOctButton::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff202020));
}

void OscOctButton::resized()
{
    row.layout (getLocalBounds());
}

OscOctButton2::OscOctButton2 (const juce::StringArray& captions) : row (*this, captions, 1, buttonStyle.get()) {}

void OscOctButton2::refreshColours()
{
    repaint();
}

void OscOctButton2::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void OscOctButton2::resized()
{
    row.layout (getLocalBounds());
}
