/*
 * Turns the chosen step into note events. buildNotes reads the stored values, lets modulation
 * shift them at the onset, forms one note or a chord, maps it through the scale, removes doubles
 * and appends what is left to the block's list. It relies on chosenStep, onset and samplesPerStep,
 * so the clock must have advanced and the step been picked before it runs.
 */
#include "engine/PtchSEQ_Engine.h"

#include "core/ChordData.h"
#include "core/Marlov3GlobalData.h"
#include "core/SafeConvert.h"
#include "core/ScaleData.h"

#include <cmath>

namespace
{
// Raw integers from stored data are bounded first, so sums of a few of them cannot overflow while
// every result that matters (a MIDI note) stays exact.
constexpr int bound = 1 << 20;
int bounded (int x) noexcept { return juce::jlimit (-bound, bound, x); }
int midiNote (int64_t x) noexcept { return (int) juce::jlimit<int64_t> (0, 127, x); }

constexpr float maximumGate = 0.999999f;
constexpr float slurGate = 0.1f;
} // namespace

PtchSEQ_Engine::StepValues PtchSEQ_Engine::readStepValues (const PitchStepRecord& step) const noexcept
{
    StepValues v;
    v.velocity = nq::finiteOrZero (step.vel.value.load()) * (1.0f / 127.0f);
    v.gate = nq::finiteOrZero (step.gate.value.load()) * 0.01f;
    v.probability = nq::finiteOrZero (step.prob.value.load()) * 0.01f;
    v.pitch = bounded (step.pch.value);
    v.relativePitch = bounded (step.relpch.value);
    // Octave 2 is the neutral setting: 2 * 12 - 24 = 0, while 3 gives 12 semitones up.
    v.stepOctave = bounded (step.oct.value) * 12 - 24;
    v.slur = step.slr.value > 0;
    v.unitOctave = bounded (played.goct.value) * 12;
    v.transpose = bounded (played.tp.value);
    return v;
}

void PtchSEQ_Engine::modulateStepValues (StepValues& v, const PitchStepRecord& step) const noexcept
{
    modulateInteger (v.unitOctave, played.goct, true, 6.0, 12, -36, 36, onset);
    modulateInteger (v.transpose, played.tp, true, 24.0, 1, -12, 12, onset);
    modulateInteger (v.pitch, step.pch, true, 12.0, 1, 0, 127, onset);
    // The multiplier 12 is applied after rounding, so modulation moves by whole octaves: 4 * 0.3 =
    // 1.2 rounds to 1 and adds 12 semitones.
    modulateInteger (v.stepOctave, step.oct, false, 4.0, 12, -24, 24, onset);
    modulateAmount (v.velocity, step.vel, 0.0f, 1.0f, onset);
    modulateAmount (v.gate, step.gate, 0.0f, 1.0f, onset);
    modulateAmount (v.probability, step.prob, 0.0f, 1.0f, onset);
    modulateSwitchOn (v.slur, step.slr, onset);
}

void PtchSEQ_Engine::buildChordNotes (NoteNumbers& notes, int stepOctave, int unitOctave) const noexcept
{
    // Read before the list is cleared. The note already includes both octave shifts, and its pitch
    // class selects the chord slot.
    const int c = notes[0];
    const auto& slot = chordModel->chordSlots[(size_t) juce::jlimit (0, 11, c % 12)];
    notes.clear();

    if (slot.custom)
    {
        // Custom notes are stored one higher than their MIDI number, with 0 for an empty place.
        // They replace the played note, so the octave shifts are added again; a slot with no notes
        // leaves the step silent.
        for (const auto& custom : slot.customNotes)
            if (const int v = custom; v > 0)
                notes.push_back (midiNote ((int64_t) v + stepOctave + unitOctave - 1));

        return;
    }

    // Only types the chord list holds are played.
    const auto& intervals = nameTables->chordIntervals[(size_t) juce::jlimit (0, NameTables::numChords - 1,
                                                                              (int) slot.chordType)];
    const int inversion = slot.inversion;
    const int root = bounded (slot.chordRoot);
    const int count = (int) intervals.size();

    for (int i = 0; i < count; ++i)
    {
        // Inversion k raises the lowest k notes an octave when the chord has more than k notes.
        const bool raised = inversion >= 1 && inversion <= 3 && i < inversion && count > inversion;
        // Note 62 with intervals 0, 4, 7, inversion 1 and root 2 starts from 60 and gives 74, 66
        // and 69.
        notes.push_back (12 * (c / 12) + intervals[(size_t) i] + (raised ? 12 : 0) + root);
    }
}

void PtchSEQ_Engine::mapThroughScale (NoteNumbers& notes, int transpose) const noexcept
{
    const bool quantise = scaleModel->scaleOn && scaleModel->targetUnits[(size_t) unitIndex];

    for (auto& note : notes)
    {
        if (note < 0)
            continue;

        // The transpose goes into the quantiser because the scale's order setting decides whether
        // it applies before or after the table.
        if (quantise)
            quantiseToScale (note, transpose);
        else
            note += transpose;
    }
}

void PtchSEQ_Engine::buildNotes (const PitchBlockInput& input, NewNoteList& newNotes)
{
    const auto& step = played.steps[(size_t) chosenStep];
    auto v = readStepValues (step);
    const bool chord = chordModel->chordOn && chordModel->targetUnits[(size_t) unitIndex];

    modulateStepValues (v, step);

    const bool globalShift = input.globalOctaveSemitones != 0 || input.globalTranspose != 0;

    // Added after modulation, so the global shift can go beyond the limits modulation keeps to.
    if (globalModel->gocttptar[(size_t) unitIndex] && globalShift)
    {
        v.unitOctave += input.globalOctaveSemitones;
        v.transpose += input.globalTranspose;
    }

    NoteNumbers notes;

    if (played.relmode)
    {
        // The base note is stored one higher than its MIDI number, so 61 means 60. Chords are not
        // built in this mode.
        int base = juce::jlimit (0, 127, bounded (played.relbn.value) - 1);
        modulateBaseNote (base, v.relativePitch, played.relbn, step.relpch, onset);
        notes.push_back (midiNote ((int64_t) base + v.unitOctave + v.stepOctave + v.relativePitch));
    }
    else
    {
        // Pitch 0 with neutral octaves is MIDI note 48.
        notes.push_back (midiNote ((int64_t) v.pitch + v.unitOctave + v.stepOctave + 48));

        if (chord)
            buildChordNotes (notes, v.stepOctave, v.unitOctave);
    }

    mapThroughScale (notes, v.transpose);

    float gate = juce::jlimit (0.0f, maximumGate, v.gate);

    if (v.slur)
        gate = slurGate;

    // The gate stays below 1, so the length is shorter than the step: 0.5 of 6000 samples gives
    // 3000. The limit keeps the conversion in range.
    const auto gateSamples = (int64_t) juce::jlimit (0.0, 2147483647.0, std::floor ((double) gate * samplesPerStep));
    float velocity = v.velocity;

    // At probability 1 no random number is drawn. A failed draw sets velocity to 0, which ends the
    // method below.
    if (v.probability < 1.0f && ! (v.probability >= random.nextFloat()))
        velocity = 0.0f;

    // Chords and quantising can give the same note twice, and unique removes only neighbours, so
    // sorting comes first: 64, 60, 64 becomes 60, 64.
    std::sort (notes.begin(), notes.end());
    notes.truncate (std::unique (notes.begin(), notes.end()));

    if (velocity <= 0.0f || gateSamples <= 0 || input.midiMute)
        return;

    const int n = input.numSamples;
    const int noteOnset = juce::jlimit (0, n - 1, onset);
    const int channel = unit().ch != 0 ? (int) unit().ch : juce::jlimit (1, 16, (int) globalModel->gch);

    for (const int note : notes)
    {
        // Notes marked -1 by the quantiser, or transposed below 0, are dropped here; those above
        // 127 are held at 127.
        if (note < 0)
            continue;

        NoteEvent event;
        event.note = juce::jlimit (0, 127, note);
        event.onset = noteOnset;
        // Counted from the start of the block, not from the onset: onset 100 and a gate of 3000
        // give 3100.
        event.remaining = (int32_t) juce::jlimit<int64_t> (0, std::numeric_limits<int32_t>::max(), noteOnset + gateSamples);
        event.hold = v.slur;
        event.velocity = juce::jmin (velocity, 1.0f);
        event.channel = channel;
        event.unitNumber = unitIndex + 1;
        newNotes.push_back (event);
    }
}
