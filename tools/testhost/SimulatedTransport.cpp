/*
 * Derives the reported position from the samples advanced so far. The sample count always runs on,
 * while the ppq position stands still when stopped and wraps inside a loop.
 */
#include "testhost/SimulatedTransport.h"

#include <cmath>

juce::Optional<juce::AudioPlayHead::PositionInfo> SimulatedTransport::getPosition() const
{
    if (! settings.reportsPosition)
        return {};

    PositionInfo info;
    info.setBpm (settings.bpm);
    info.setTimeSignature (TimeSignature { settings.numerator, settings.denominator });
    info.setIsPlaying (settings.playing);
    info.setIsLooping (settings.looping);
    info.setTimeInSamples (samplePosition);
    info.setTimeInSeconds ((double) samplePosition / settings.sampleRate);
    info.setPpqPosition (ppq);

    // Bar length in quarter notes: 6/8 gives 6 * 4 / 8 = 3, so ppq 7.5 has its bar start at 6.
    const double beatsPerBar = settings.numerator * 4.0 / settings.denominator;
    info.setPpqPositionOfLastBarStart (std::floor (ppq / beatsPerBar) * beatsPerBar);

    if (settings.looping)
        info.setLoopPoints (LoopPoints { settings.loopStartPpq, settings.loopEndPpq });

    return info;
}

void SimulatedTransport::advance (int numSamples)
{
    samplePosition += numSamples;

    if (! settings.playing)
        return;

    ppq += numSamples * settings.bpm / (60.0 * settings.sampleRate);

    // The overshoot is kept: in a loop from 4 to 8, ppq 8.5 becomes 4.5. A loop without length is
    // ignored, since fmod by zero gives NaN.
    if (settings.looping && settings.loopEndPpq > settings.loopStartPpq && ppq >= settings.loopEndPpq)
        ppq = settings.loopStartPpq + std::fmod (ppq - settings.loopStartPpq, settings.loopEndPpq - settings.loopStartPpq);
}

void SimulatedTransport::setPlaying (bool shouldPlay)
{
    settings.playing = shouldPlay;
}
