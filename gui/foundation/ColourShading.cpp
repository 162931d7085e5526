/*
 * Shades colours by passing red, green and blue through one rule and keeping alpha.
 */
#include "gui/foundation/ColourShading.h"

#include <cmath>

namespace nq
{
namespace
{
template <typename ChannelRule>
juce::Colour mapChannels (juce::Colour colour, ChannelRule rule) noexcept
{
    return juce::Colour (rule (colour.getRed()), rule (colour.getGreen()), rule (colour.getBlue()),
                         colour.getAlpha());
}

juce::uint8 toChannel (double value) noexcept
{
    // Casting NaN or an out-of-range double to a byte is undefined, hence this check and the clamp
    // before the cast.
    if (! std::isfinite (value))
        return 0;

    return (juce::uint8) juce::jlimit (0.0, 255.0, value);
}
} // namespace

juce::Colour darkenChannels (juce::Colour colour, double factor) noexcept
{
    return mapChannels (colour, [factor] (juce::uint8 c) { return toChannel ((double) c * factor); });
}

juce::Colour lightenChannels (juce::Colour colour, double factor) noexcept
{
    // Example: channel 55 with factor 0.5 gives 255 - 200 * 0.5 = 155.
    return mapChannels (colour, [factor] (juce::uint8 c) { return toChannel (255.0 - (255.0 - (double) c) * factor); });
}
} // namespace nq
