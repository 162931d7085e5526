#pragma once

#include <juce_graphics/juce_graphics.h>

// Per-channel shading used across the editor's colours. Red, green and blue change, alpha stays;
// results are truncated, so the same input always gives the same byte.
namespace nq
{
// Each of red, green and blue becomes int (channel x factor).
juce::Colour darkenChannels (juce::Colour colour, double factor) noexcept;

// Each of red, green and blue becomes int (255 - (255 - channel) x factor).
juce::Colour lightenChannels (juce::Colour colour, double factor) noexcept;
} // namespace nq
