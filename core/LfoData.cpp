/*
 * Stores modulator settings by name, publishes modulator output for display and tracks each unit's
 * current snapshot. A name such as "p6m213_kfr" is split into unit and modulator digits plus a
 * key; the key's index selects the field, and the unit's current snapshot selects the record.
 * buildParameterIndex has to run before setParameter can resolve keys. Monitor values go the other
 * way, from the engine to the editor, under a sequence counter. Snapshot numbers live in
 * juce::Value objects and are mirrored into atomics for the audio thread.
 */
#include "core/LfoData.h"

#include "core/SafeConvert.h"

namespace
{
// Name indexes: ten switches and modes, six knobs of five components each, eight weights.
constexpr int powerIndex = 1, modeIndex = 2, sahModeIndex = 3, waveformIndex = 4, syncIndex = 5,
              clockTypeIndex = 6, bipolarIndex = 7, phaseInvertIndex = 8, exponentIndex = 9,
              saturateIndex = 10;
// Knobs follow each other in blocks of five, in the order of knobKeys: ksr takes 11 to 15, kfr 16
// to 20, and klv ends at 40.
constexpr int firstKnobIndex = 11, componentsPerKnob = 5, lastKnobIndex = 40;
constexpr int firstWeightIndex = 41, lastWeightIndex = 48;

// The order must match the index constants above, because buildParameterIndex numbers the keys in
// this order and storeByIndex switches on the result.
const char* const plainKeys[] = { "pwr", "engn", "bsahm", "bwf", "csync", "clktyp", "bbi", "bphi", "bexp", "bsat" };
const char* const knobKeys[] = { "ksr", "kfr", "kph", "kos", "ksm", "klv" };

// The key of a modulator value name starts after "p6mKUM_".
constexpr int keyStart = 7;

// Kind numbers as the value names count them (1 pitch .. 5 CC rack).
constexpr int octTpNameKind = 4, ccRackNameKind = 5;
constexpr int octTpFlatUnit = 12;

// A character that is not a digit reads as 0, which the callers then clamp or reject.
int digitAt (const juce::String& name, int position)
{
    const auto c = name[position];
    return juce::CharacterFunctions::isDigit (c) ? (int) (c - '0') : 0;
}

// Knob 0 is ksr, an integer field that storeByIndex handles itself, so it must not be passed here:
// it would fall through to klv.
FloatFieldRecord& floatKnob (ModulatorRecord& record, int knob)
{
    switch (knob)
    {
        case 1:  return record.kfr;
        case 2:  return record.kph;
        case 3:  return record.kos;
        case 4:  return record.ksm;
        default: return record.klv;
    }
}
} // namespace

ModulatorRecord::ModulatorRecord() noexcept
{
    prb[0] = 1.0f;
}

// Brackets a write with two counter steps, for example 4 to 5 before it and 6 after it, so
// readMonitor can tell when its copy overlapped a write. The counter is loaded and stored
// separately, not incremented atomically, so this relies on there being a single writer.
template <typename Write>
void ModulatorRecord::publish (Write&& write) noexcept
{
    const auto sequence = monitorSequence.load();
    monitorSequence = sequence + 1;
    // Orders the odd count before the data: a reader that sees any new value also finds the
    // counter changed when it checks again.
    std::atomic_thread_fence (std::memory_order_release);
    write();
    // Orders the data before the even count, so a reader that starts from the new count gets the
    // new values.
    std::atomic_thread_fence (std::memory_order_release);
    monitorSequence = sequence + 2;
}

void ModulatorRecord::publishOutput (float output) noexcept
{
    publish ([&] { outputMonitor = output; });
}

void ModulatorRecord::publishHeldAndOutput (float held, float output) noexcept
{
    publish ([&] { heldMonitor = held; outputMonitor = output; });
}

void ModulatorRecord::publishSlot (int32_t slot) noexcept
{
    publish ([&] { probabilityStepMonitor = slot; });
}

bool ModulatorRecord::readMonitor (Monitor& out) const noexcept
{
    // Bounds the retries so that a reader never waits indefinitely for the writer. On failure
    // `out` keeps its previous contents.
    constexpr int tries = 64;

    for (int i = 0; i < tries; ++i)
    {
        const auto before = monitorSequence.load();
        std::atomic_thread_fence (std::memory_order_acquire);
        const Monitor copy { outputMonitor.load(), heldMonitor.load(), probabilityStepMonitor.load() };
        std::atomic_thread_fence (std::memory_order_acquire);

        // An odd count means a write was under way when the copy began; a different count means
        // one started during it. Either way the copy may mix two sets and is thrown away.
        if ((before & 1u) == 0 && monitorSequence.load() == before)
        {
            out = copy;
            return true;
        }
    }

    return false;
}

LfoData::LfoData()
{
    for (auto& value : currentSnapshot)
    {
        // Set before the listener is attached, so this initial assignment does not trigger a
        // callback.
        value = 0;
        value.addListener (this);
    }
}

LfoData::~LfoData()
{
    for (auto& value : currentSnapshot)
        value.removeListener (this);
}

void LfoData::buildParameterIndex()
{
    // Keys receive indexes in the order they are added, so the three groups must stay in the order
    // plain, knobs, weights.
    ParameterIndexBuilder builder (parameterIndex, slotSuffixSource, slotSuffixDepth);

    for (auto* key : plainKeys)
        builder.addKey (key);

    for (auto* key : knobKeys)
        builder.addField (key, knobSlots);

    for (int weight = 1; weight <= ModulatorRecord::numWeights; ++weight)
        builder.addKey ("prb" + juce::String (weight));

    jassert (builder.lastIndex() == lastWeightIndex);
}

// Kinds 1 to 3 have four units each, so kind 2, unit 3 gives 4 * 1 + 2 = 6. Kind 4 is 12 whatever
// the unit digit, and kind 5 starts at 13 for unit 1. The result can be out of range, so the
// caller checks it.
int LfoData::flatUnitOf (int kind, int unitDigit) noexcept
{
    if (kind == octTpNameKind)
        return octTpFlatUnit;

    if (kind == ccRackNameKind)
        return unitDigit + octTpFlatUnit;

    return 4 * (kind - 1) + (unitDigit - 1);
}

void LfoData::setParameter (const juce::String& name, float x)
{
    const int index = parameterIndex.indexOf (name.substring (keyStart));

    if (index == 0)
        return;

    const int flatUnit = flatUnitOf (digitAt (name, 3), digitAt (name, 4));
    // A modulator digit of 0 becomes the first modulator and 9 the last, while a bad unit or
    // snapshot drops the write.
    const int modulator = juce::jlimit (0, numModulators - 1, digitAt (name, 5) - 1);

    if (! juce::isPositiveAndBelow (flatUnit, numUnits))
        return;

    // Read from the Value itself because the mirror changes only when the listener callback
    // arrives and can lag behind a fresh switch.
    const int snapshot = (int) currentSnapshot[(size_t) flatUnit].getValue();

    if (! juce::isPositiveAndBelow (snapshot, numSnapshots))
        return;

    storeByIndex (records[(size_t) flatUnit][(size_t) snapshot][(size_t) modulator], index, x);

    // Raised after the store, even when the switch kept its old state.
    if (index == bipolarIndex)
        bipolarChanged = true;
}

// Modes and the waveform are clamped here as the state loader clamps them: values also arrive
// by name through the live trees, and the engine indexes by them.
void LfoData::storeByIndex (ModulatorRecord& record, int index, float x)
{
    const int integer = nq::truncateToInt (x);
    const bool on = nq::isSwitchOn (x);

    switch (index)
    {
        case powerIndex:       record.power = on; return;
        case modeIndex:        record.mode = juce::jlimit (0, ModulatorRecord::maxMode, integer); return;
        case sahModeIndex:     record.sahMode = juce::jlimit (0, ModulatorRecord::maxSahMode, integer); return;
        case waveformIndex:    record.waveform = juce::jlimit (0, ModulatorRecord::maxWaveform, integer); return;
        case syncIndex:        record.sync = on; return;
        case clockTypeIndex:   record.clockType = integer; return;
        case bipolarIndex:     record.bipolar = on; return;
        case phaseInvertIndex: record.phaseInvert = on; return;
        case exponentIndex:    record.exponent = on; return;
        case saturateIndex:    record.saturate = on; return;
        default: break;
    }

    if (index >= firstKnobIndex && index <= lastKnobIndex)
    {
        // Index 28 is 17 past the first knob: 17 / 5 = 3 selects kos and 17 % 5 = 2 its second
        // source.
        const int knob = (index - firstKnobIndex) / componentsPerKnob;
        const int component = (index - firstKnobIndex) % componentsPerKnob;

        if (knob == 0)
            setIntFieldComponent (record.ksr, component, x, knobSlots);
        else
            setFloatFieldComponent (floatKnob (record, knob), component, x, knobSlots);
        return;
    }

    if (index >= firstWeightIndex && index <= lastWeightIndex)
    {
        record.prb[(size_t) (index - firstWeightIndex)] = x;
        record.probabilityChanged = true;
    }
}

void LfoData::copyModulationSnapshot (int kind, int sourceUnit, int destinationUnit,
                                      int sourceSnapshot, int destinationSnapshot)
{
    // Kinds count from 0 here, one lower than in the value names that flatUnitOf handles.
    constexpr int firstUnitOfKind[] = { 0, 4, 8, octTpFlatUnit, 13 };

    if (! juce::isPositiveAndBelow (kind, (int) std::size (firstUnitOfKind)))
        return;

    // This kind has a single unit, so the unit arguments are ignored.
    if (kind == 3)
        sourceUnit = destinationUnit = 0;

    const int source = firstUnitOfKind[kind] + sourceUnit;
    const int destination = firstUnitOfKind[kind] + destinationUnit;

    if (! juce::isPositiveAndBelow (source, numUnits) || ! juce::isPositiveAndBelow (destination, numUnits)
        || ! juce::isPositiveAndBelow (sourceSnapshot, numSnapshots)
        || ! juce::isPositiveAndBelow (destinationSnapshot, numSnapshots))
        return;

    const juce::ScopedLock sl (lock);
    // The whole set is copied out before being written back, all under the lock.
    const ModulatorSet copy = records[(size_t) source][(size_t) sourceSnapshot];
    records[(size_t) destination][(size_t) destinationSnapshot] = copy;
}

int LfoData::currentSnapshotOf (int flatUnit) const noexcept
{
    // The audio thread reads this atomic instead of the juce::Value; a unit outside 0 to 14 is
    // clamped to the nearest end.
    return currentSnapshotMirror[(size_t) juce::jlimit (0, numUnits - 1, flatUnit)].load();
}

void LfoData::valueChanged (juce::Value&)
{
    refreshSnapshotMirrors();
}

void LfoData::refreshSnapshotMirrors()
{
    // All units are refreshed on any change, since the callback does not work out which Value
    // fired. Clamping keeps the mirror usable as an index: a Value of 9 is mirrored as 7.
    for (size_t unit = 0; unit < currentSnapshot.size(); ++unit)
        currentSnapshotMirror[unit] = juce::jlimit (0, numSnapshots - 1, (int) currentSnapshot[unit].getValue());
}
