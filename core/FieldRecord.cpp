/*
 * Writes and loads modulatable fields for the data models. The two setters take a component
 * number, store the number in the value, a source or a depth, then refresh the active flag. The
 * tree readers fill the value and its modulation slots but leave the flag alone, so their caller
 * has to call recomputeActive afterwards.
 */
#include "core/FieldRecord.h"

#include "core/SafeConvert.h"
#include "core/TreeValues.h"

namespace
{
// Handles components from 1 up; the callers deal with 0 themselves. The numbering depends on the
// slot count: with two slots 3 means depth1, while with one slot 1 is source1 and anything else
// lands in depth1.
template <typename T>
void setModulationComponent (FieldRecord<T>& record, int component, float x, int slots)
{
    if (slots == 2)
    {
        switch (component)
        {
            case 1:  record.source1 = nq::truncateToInt (x); break;
            case 2:  record.source2 = nq::truncateToInt (x); break;
            case 3:  record.depth1 = x; break;
            default: record.depth2 = x; break;
        }
    }
    else if (component == 1)
    {
        record.source1 = nq::truncateToInt (x);
    }
    else
    {
        record.depth1 = x;
    }
}

template <typename T>
void readSlotsFromTree (const juce::ValueTree& tree, FieldRecord<T>& record, const juce::String& name, int slots)
{
    // A one-slot field leaves source2 and depth2 as they were. For "kfr" the second slot reads
    // "kfr_ms2" and "kfr_md2".
    for (int s = 1; s <= slots; ++s)
    {
        const auto source = nq::readIntProperty (tree, name + "_ms" + juce::String (s), 0);
        const auto depth = nq::toFiniteFloat (nq::readDoubleProperty (tree, name + "_md" + juce::String (s), 0.0));

        (s == 1 ? record.source1 : record.source2) = source;
        (s == 1 ? record.depth1 : record.depth2) = depth;
    }
}
} // namespace

void setIntFieldComponent (IntFieldRecord& record, int component, float x, int slots)
{
    if (component == 0)
        record.value = nq::truncateToInt (x);
    else
        setModulationComponent (record, component, x, slots);

    // Needed after each kind of write, since activity depends on a source and its depth together:
    // source 3 with depth 0 stays inactive until a nonzero depth arrives.
    record.recomputeActive (slots);
}

void setFloatFieldComponent (FloatFieldRecord& record, int component, float x, int slots)
{
    if (component == 0)
        record.value = x;
    else
        setModulationComponent (record, component, x, slots);

    record.recomputeActive (slots);
}

void readIntFieldFromTree (juce::ValueTree tree, IntFieldRecord& record, const juce::Identifier& name,
                           int defaultValue, int slots)
{
    record.value = nq::readIntProperty (tree, name, defaultValue);
    readSlotsFromTree (tree, record, name.toString(), slots);
}

void readFloatFieldFromTree (juce::ValueTree tree, FloatFieldRecord& record, const juce::Identifier& name,
                             float defaultValue, int slots)
{
    record.value = nq::toFiniteFloat (nq::readDoubleProperty (tree, name, defaultValue));
    readSlotsFromTree (tree, record, name.toString(), slots);
}
