#include "engine/MidiRecorderTrack.h"

MidiRecorderTrack::MidiRecorderTrack (Marlov3GlobalData* global, int trackIndex)
    : globalModel (global), index (trackIndex)
{
}

void MidiRecorderTrack::prepare (const juce::dsp::ProcessSpec&) {}

void MidiRecorderTrack::setTempo (double) {}

void MidiRecorderTrack::reset() {}

void MidiRecorderTrack::recordBlock (const juce::MidiBuffer&, double, int) {}
