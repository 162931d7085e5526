#include "gui/styles/WaveformIconSet.h"

#include "gui/styles/IconShapes.h"

#include <cmath>

namespace
{
constexpr float low = 93.0f, high = 20.0f;

// Half a sine period as a hump whose top reaches y = 0.
juce::Path sineHump()
{
    juce::Path path;
    path.startNewSubPath (-11.0f, low);

    for (int i = 0; i < 100; ++i)
        path.lineTo (-11.0f + 1.22f * (float) i,
                     low - low * (float) std::sin ((double) i * juce::MathConstants<double>::pi / 100.0));

    return path;
}

// A rise eased in and out: two power-2.5 halves that meet at the middle.
juce::Path easedRise()
{
    constexpr float halfScale = 2.8284271f;  // 0.5^-1.5
    const auto ease = [] (float t) {
        return t < 0.5f ? halfScale * std::pow (t, 2.5f) : 1.0f - halfScale * std::pow (1.0f - t, 2.5f);
    };

    juce::Path path;
    path.startNewSubPath (0.0f, low);

    for (int i = 1; i < 100; ++i)
        path.lineTo ((float) i, low - (low - high) * ease ((float) i / 100.0f));

    return path;
}
} // namespace

WaveformIconSet::WaveformIconSet()
{
    // The stairs divide the span from low to high evenly: halves for three levels, thirds for four.
    const auto half = (low - high) / 2.0f, third = (low - high) / 3.0f;

    waveIcons[0] = sineHump();
    waveIcons[1] = nq::shapes::openPolyline ({ { 0.0f, low }, { 50.0f, high }, { 100.0f, low } });
    waveIcons[2] = nq::shapes::openPolyline ({ { 0.0f, low }, { 100.0f, high } });
    waveIcons[3] = easedRise();
    waveIcons[4] = nq::shapes::openPolyline ({ { 0.0f, low }, { 25.0f, 37.0f }, { 75.0f, 76.0f }, { 100.0f, high } });
    waveIcons[5] = nq::shapes::openPolyline ({ { 10.0f, 85.0f }, { 50.0f, 85.0f }, { 50.0f, 25.0f }, { 90.0f, 25.0f } });
    waveIcons[6] = nq::shapes::openPolyline ({ { 0.0f, low }, { 33.3333f, low }, { 33.3333f, low - half }, { 66.6666f, low - half },
                               { 66.6666f, high }, { 100.0f, high } });
    waveIcons[7] = nq::shapes::openPolyline ({ { 0.0f, low }, { 25.0f, low }, { 25.0f, low - third }, { 50.0f, low - third },
                               { 50.0f, low - 2.0f * third }, { 75.0f, low - 2.0f * third }, { 75.0f, high },
                               { 100.0f, high } });
}
