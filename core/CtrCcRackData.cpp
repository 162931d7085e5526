/*
 * Turns named host values into settings of the two CC racks, whose names end in a knob number
 * instead of a step. setParameter picks the rack and handles the power and snapshot keys, then
 * passes the rest to setKnobField, which hands names that are not plain knob fields to
 * setKnobModulation. Knob edits land in the snapshot that the rack's snp selects at that moment.
 */
#include "core/CtrCcRackData.h"

#include "core/SafeConvert.h"

namespace
{
enum RackIndex
{
    pwrIndex = 1,
    snpIndex = 2,
    kvalIndex = 3,
    kpwrIndex = 8,
    ktarccIndex = 9,
    kminIndex = 10,
    kmaxIndex = 11,
    kchIndex = 12,
    ms1Index = 13,
    ms2Index = 14,
    md1Index = 15,
    md2Index = 16
};

// The knob named by the last character of `name`, clamped to the rack's knobs.
int knobOfLastCharacter (const juce::String& name)
{
    // '3' gives knob 2. A character that is no digit reads as 0, becomes -1 and is clamped to the
    // first knob; '9' is clamped to the last.
    const auto digit = juce::String::charToString (name.getLastCharacter()).getIntValue();
    return juce::jlimit (0, CcRackSnapshotRecord::numKnobs - 1, digit - 1);
}

// Returns null while snp is outside the snapshot range, since snp is stored as it arrives; callers
// must then drop the edit.
CcRackKnobRecord* currentKnob (CcRackUnitRecord& unit, int knob)
{
    const int snapshot = unit.snp;

    if (! juce::isPositiveAndBelow (snapshot, numSnapshots))
        return nullptr;

    return &unit.snapshots[(size_t) snapshot].knobs[(size_t) knob];
}
} // namespace

const std::array<StepFieldKey, 5> CtrCcRackData::stepFieldKeys { {
    { "kval", 2 }, { "ktarcc", 0 }, { "kmin", 0 }, { "kmax", 0 }, { "kpwr", 0 } } };

void CtrCcRackData::buildParameterIndex()
{
    ParameterIndexBuilder builder (parameterIndex, msSuffix, mdSuffix);

    for (auto key : { "pwr", "snp" })
        builder.addKey (key);

    // A two-slot field takes five indices, one for the value and four for modulation, which puts
    // kval on 3..7 and kpwr on 8.
    builder.addField ("kval", 2);

    for (auto key : { "kpwr", "ktarcc", "kmin", "kmax", "kch", "ms1", "ms2", "md1", "md2" })
        builder.addKey (key);

    jassert (builder.lastIndex() == md2Index);
}

void CtrCcRackData::setParameter (const juce::String& name, float x)
{
    // In "p5m51_" the character at index 4 is the rack digit. Names that are too short or have
    // another digit are ignored, not clamped to a rack.
    const auto digit = name.length() > 4 ? name[4] : juce::juce_wchar (0);

    if (digit != '1' && digit != '2')
        return;

    const int unitIndex = digit == '1' ? 0 : 1;
    auto& unit = units[(size_t) unitIndex];

    // Knob keys are registered without their knob number, so "kval3" finds nothing here and goes
    // to the default branch.
    switch (parameterIndex.indexOf (keyFromName (name)))
    {
        case pwrIndex:
            unit.pwr = nq::isSwitchOn (x);
            return;

        case snpIndex:
            unit.snp = nq::truncateToInt (x);
            publishUnitSnapshot (unitIndex, unit.snp);
            return;

        default:
            setKnobField (unit, name, x);
            return;
    }
}

void CtrCcRackData::setKnobField (CcRackUnitRecord& unit, const juce::String& name, float x) const
{
    // Dropping the knob number makes the key findable: "kval3" becomes "kval". For "kval3_ms1"
    // this leaves "kval3_ms", which is not registered, so the name goes on to the modulation
    // lookup.
    const int index = parameterIndex.indexOf (keyFromName (name.dropLastCharacters (1)));

    if (index < kvalIndex || index > kchIndex)
    {
        setKnobModulation (unit, name, x);
        return;
    }

    auto* knob = currentKnob (unit, knobOfLastCharacter (name));

    if (knob == nullptr)
        return;

    switch (index)
    {
        case kpwrIndex:   knob->kpwr = nq::isSwitchOn (x); break;
        case ktarccIndex: knob->ktarcc = nq::truncateToInt (x); break;
        case kminIndex:   knob->kmin = x; break;
        case kmaxIndex:   knob->kmax = x; break;
        case kchIndex:    knob->kch = nq::truncateToInt (x); break;
        // The plain value has index 3 and so component 0.
        default:          setFloatFieldComponent (knob->kval, index - kvalIndex, x, 2); break;
    }
}

// A knob value's modulation slot, named like p5m51_kval3_ms1: the last three characters pick the
// slot component, the character before the "_" the knob.
void CtrCcRackData::setKnobModulation (CcRackUnitRecord& unit, const juce::String& name, float x) const
{
    const int index = parameterIndex.indexOf (name.getLastCharacters (3));

    if (index < ms1Index || index > md2Index)
        return;

    // Removing "_ms1" from "p5m51_kval3_ms1" leaves the knob number as the last character.
    auto* knob = currentKnob (unit, knobOfLastCharacter (name.dropLastCharacters (4)));

    if (knob == nullptr)
        return;

    // ms1, ms2, md1, md2 are the components 1..4 of a two-slot record.
    setFloatFieldComponent (knob->kval, index - ms1Index + 1, x, 2);
}

void CtrCcRackData::copySnapshot (int sourceUnit, int destinationUnit, int sourceSnapshot, int destinationSnapshot)
{
    copyUnitSnapshotRecord (units, lock, sourceUnit, destinationUnit, sourceSnapshot, destinationSnapshot);
}
