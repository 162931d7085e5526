#include "engine/MidiRecorderTrack.h"

#include "core/RealtimeScope.h"

#include "core/Marlov3GlobalData.h"

#include <array>
#include <cmath>

namespace
{
constexpr double lastNoteOnFraction = 0.9945;   // no note starts in the last 0.0055 bar
constexpr double endFraction = 0.9997;
constexpr double fullLengthEndBars = 127.9999;
constexpr double closingLead = 10.0;            // open notes end this many ticks before the end
constexpr double minimumClosingLength = 0.05;

constexpr double alignWindowStart = 0.08;       // blocks that start this far into a beat...
constexpr double alignWindowEnd = 0.95;         // ...and not this close to the next re-align

bool isSoundingNoteOn (const juce::MidiMessage& m) { return m.isNoteOn (false); }
} // namespace

MidiRecorderTrack::MidiRecorderTrack (Marlov3GlobalData* globalData, int index)
    : trackIndex (juce::jlimit (0, Marlov3GlobalData::numRecorderTracks - 1, index)), global (globalData)
{
    updateTicksPerSample();
}

void MidiRecorderTrack::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    updateTicksPerSample();
}

void MidiRecorderTrack::setTempo (double bpm)
{
    tempo = std::isfinite (bpm) ? bpm : tempo;
    updateTicksPerSample();
}

void MidiRecorderTrack::updateTicksPerSample()
{
    const double secondsPerQuarter = 60.0 / juce::jmax (tempo, 10.0);
    ticksPerSample = ticksPerQuarter / (secondsPerQuarter * juce::jmax (sampleRate, 1000.0));
}

// Stored files hold 0 for the longest take; negative lengths read as one bar.
int MidiRecorderTrack::takeLengthInBars() const
{
    const int bars = global->recleng.load();
    return bars < 0 ? 1 : juce::jmin (bars, maxBars);
}

void MidiRecorderTrack::setRecording (bool isRecording)
{
    global->recording[(size_t) trackIndex] = isRecording;

    if (trackIndex == 0)
        global->track0Changed = true;
}

void MidiRecorderTrack::reset()
{
    if (global->arm[(size_t) trackIndex].load())
        startTake();

    setRecording (true);
}

void MidiRecorderTrack::startTake()
{
    // A recorder take may allocate and try its publish lock on the audio thread (armed tracks only).
    const nq::ScopedRealtimeExemption takeMayAllocate;
    global->hasData[(size_t) trackIndex] = false;
    position = 0;
    take.clear();

    // A reader holding the lock keeps the old take; `hasData` already says it is gone.
    if (const juce::ScopedTryLock sl (publishLock); sl.isLocked())
        published.clear();

    const auto microsecondsPerQuarter = (int) (60000.0 / juce::jmax (tempo, 10.0) * 1000.0);
    take.addEvent (juce::MidiMessage::tempoMetaEvent (microsecondsPerQuarter), 0.0);

    const int bars = takeLengthInBars();

    if (bars == 0)
    {
        lastNoteOnTick = lastNoteOnFraction * ticksPerBar + (maxBars - 1) * ticksPerBar;
        endTick = fullLengthEndBars * ticksPerBar;
    }
    else
    {
        lastNoteOnTick = lastNoteOnFraction * ticksPerBar + (bars - 1) * ticksPerBar;
        endTick = endFraction * ticksPerBar + (bars - 1) * ticksPerBar;
    }

    takeFinishing = takeRunning = true;
}

void MidiRecorderTrack::recordBlock (const juce::MidiBuffer& trackBuffer, double ppq, int numSamples)
{
    if (! takeRunning)
    {
        if (takeFinishing && tryPublish())
        {
            global->arm[(size_t) trackIndex] = false;
            takeFinishing = false;
        }
        return;
    }

    alignPositionToBeat (ppq);

    for (const auto metadata : trackBuffer)
    {
        const double tick = (metadata.samplePosition + position) * ticksPerSample;

        if (tick >= endTick)
        {
            endTake();
            break;
        }

        addUnlessLate (metadata.getMessage(), tick);
    }

    if (trackBuffer.isEmpty() && position * ticksPerSample >= endTick)
        endTake();

    position += numSamples;
}

bool MidiRecorderTrack::tryPublish()
{
    const nq::ScopedRealtimeExemption publishMayTryLock;
    const juce::ScopedTryLock sl (publishLock);

    if (! sl.isLocked())
        return false;

    if (take.getNumEvents() < 2)
    {
        global->hasData[(size_t) trackIndex] = false;
        return true;
    }

    take.swapWith (published);
    setRecording (false);
    global->hasData[(size_t) trackIndex] = true;
    return true;
}

// Keeps the take's sample position in step with the host's beat, so that tempo changes and
// host jitter do not make the recorded notes drift against the bars.
void MidiRecorderTrack::alignPositionToBeat (double ppq)
{
    const double fraction = ppq - std::floor (ppq);

    if (! (fraction > alignWindowStart && fraction < alignWindowEnd))
        return;

    const double samplesPerBeat = juce::jmax (sampleRate, 1000.0) / (juce::jmax (tempo, 1.0) / 60.0);
    const double aligned = std::floor (position / samplesPerBeat) * samplesPerBeat + fraction * samplesPerBeat;
    position = (int) std::nearbyint (aligned);

    if (trackIndex == 0)
        global->recorderPosition = position;
}

void MidiRecorderTrack::addUnlessLate (const juce::MidiMessage& message, double tick)
{
    if (isSoundingNoteOn (message) && tick >= lastNoteOnTick)
        return;

    const nq::ScopedRealtimeExemption takeMayAllocate;
    take.addEvent (message.withTimeStamp (tick));
}

// Every note still open gets its note-off shortly before the end, and never before its start.
void MidiRecorderTrack::endTake()
{
    const nq::ScopedRealtimeExemption takeMayAllocate;
    std::array<std::array<double, 128>, 16> openSince;

    for (auto& channel : openSince)
        channel.fill (-1.0);

    for (const auto* holder : take)
    {
        const auto& m = holder->message;

        if (isSoundingNoteOn (m))
            openSince[(size_t) (m.getChannel() - 1)][(size_t) m.getNoteNumber()] = m.getTimeStamp();
        else if (m.isNoteOff())
            openSince[(size_t) (m.getChannel() - 1)][(size_t) m.getNoteNumber()] = -1.0;
    }

    const double closingTick = std::floor (endTick) - closingLead;

    for (size_t channel = 0; channel < openSince.size(); ++channel)
        for (size_t note = 0; note < openSince[channel].size(); ++note)
            if (const double onTick = openSince[channel][note]; onTick >= 0.0)
                take.addEvent (juce::MidiMessage::noteOff ((int) channel + 1, (int) note, (juce::uint8) 0),
                               juce::jmax (closingTick, onTick + minimumClosingLength));

    takeRunning = false;
}

juce::MidiMessageSequence MidiRecorderTrack::copyPublished() const
{
    const juce::ScopedLock sl (publishLock);
    return published;
}
