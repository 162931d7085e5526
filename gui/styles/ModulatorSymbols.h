#pragma once

#include <juce_graphics/juce_graphics.h>

// The symbols of the modulator switches, our own outlines built in code, each filling a roughly
// square area. Non-zero winding.
namespace nq::icons
{
// A circle crossed by a stroke from lower left to upper right: phase inversion.
juce::Path phaseInvert();

// A bold cross with a small superscript 2 at its upper right: x squared.
juce::Path crossSquared();

// A fuel pump with its hose and nozzle on the right: saturation.
juce::Path fuelPump();

// A plug and a socket with cables to the left and right: pushed together, or apart with the
// plug's pins showing.
juce::Path plugConnected();
juce::Path plugApart();
} // namespace nq::icons
