#pragma once

#include "testhost/XDisplay.h"

// Reads what the X server shows in an area of the screen: the pixels that a user would see,
// whichever client drew them.
namespace WindowCapture
{
// The part of `screenArea` that lies on the screen, as an RGB image; null when nothing does.
juce::Image capture (XDisplay& display, juce::Rectangle<int> screenArea);
} // namespace WindowCapture
