/*
 * Defines the keys and default values that fill the state trees. Tables give a key, a value and a
 * number of slot pairs; the writers walk them and set properties on the tree passed in, adding a
 * prefix where there is one. The default main and snapshot trees also serve as the layout a loaded
 * document is pruned against, so changing a key affects loading as well as new state. Similar keys
 * can differ in being int or double, and var keeps the two apart, so check the types before
 * merging loops.
 */
#include "state/StateTreeLayout.h"

#include "core/UnitIdentifiers.h"

#include <array>

namespace state
{
namespace
{
struct FieldDefault
{
    const char* key;
    float value;
    // Number of "_ms" and "_md" key pairs written after the value; 0 writes the value alone.
    int slots;
};

// The array size must match the rows: a larger size would leave entries with a null key.
const std::array<FieldDefault, 12> pitchUnitFields { {
    { "dir", 0.0f, 2 }, { "sclk", 11.0f, 2 }, { "fclk", 0.3f, 0 }, { "csync", 1.0f, 0 },
    { "clktyp", 0.0f, 0 }, { "rst", 0.0f, 0 }, { "strt", 1.0f, 2 }, { "size", 16.0f, 2 },
    { "goct", 0.0f, 2 }, { "tp", 0.0f, 2 }, { "relmode", 0.0f, 0 }, { "relbn", 49.0f, 2 } } };

// Written once per step: 9 values and 10 slot pairs make 29 properties, so 32 steps make 928.
const std::array<FieldDefault, 9> pitchStepFields { {
    { "pch", 0.0f, 2 }, { "slk", 0.0f, 0 }, { "oct", 2.0f, 1 }, { "vel", 100.0f, 1 }, { "gate", 50.0f, 1 },
    { "prob", 100.0f, 1 }, { "slr", 0.0f, 1 }, { "spwr", 1.0f, 1 }, { "relpch", 0.0f, 2 } } };

constexpr int numSteps = 32;

const std::array<FieldDefault, 6> modulatorKnobs { {
    { "ksr", 8.0f, 2 }, { "kfr", 0.5f, 2 }, { "kph", 0.0f, 2 }, { "kos", 0.5f, 2 }, { "ksm", 0.0f, 2 },
    { "klv", 1.0f, 2 } } };

const char* const modulatorSwitches[] = { "bbi", "bphi", "bexp", "bsat", "csync", "clktyp", "bwf", "bsahm", "engn", "pwr" };

constexpr int numProbabilityWeights = 8;

void set (juce::ValueTree& tree, const juce::String& key, const juce::var& value)
{
    tree.setProperty (key, value, nullptr);
}

// key + 1..values.size() as doubles.
void setNumberedDoubles (juce::ValueTree& tree, const juce::String& key, std::initializer_list<double> values)
{
    int n = 1;

    for (auto value : values)
        set (tree, key + juce::String (n++), value);
}

// key + "_rndrng" + f (double 1) then key + "_prmlck" + f (int 0), for f = 1..count.
void setRandomiseFields (juce::ValueTree& tree, const juce::String& panelId, int count)
{
    for (int f = 1; f <= count; ++f)
    {
        set (tree, panelId + "_rndrng" + juce::String (f), 1.0);
        set (tree, panelId + "_prmlck" + juce::String (f), 0);
    }
}

// Values are numbered from 1, so for "c_prmsq1" the list 0, 100, 1 becomes "_setall_val1" to
// "_setall_val3", beside an int "_setall_tar".
void setSetAllFields (juce::ValueTree& tree, const juce::String& panelId, std::initializer_list<double> values)
{
    set (tree, panelId + "_setall_tar", 0);
    setNumberedDoubles (tree, panelId + "_setall_val", values);
}

void writeUnitPanelBlock (juce::ValueTree& tree, int u)
{
    const auto pitch = "c_pchsq" + juce::String (u);
    const auto param = "c_prmsq" + juce::String (u);
    const auto cc = "c_ccsq" + juce::String (u);

    for (const auto& panel : { pitch, param, cc })
        set (tree, panel + "_tab", 0);

    setRandomiseFields (tree, pitch, 7);
    setRandomiseFields (tree, param, 3);
    setRandomiseFields (tree, cc, 3);
    setSetAllFields (tree, pitch, { 0, 2, 100, 50, 100, 0, 1, 0 });
    setSetAllFields (tree, param, { 0, 100, 1 });
    setSetAllFields (tree, cc, { 0, 100, 1 });
}

// writeMainTreeProperties indexes this up to units::numUnits - 1, so it needs an entry for each
// unit, in unit-number order.
const char* const unitLabels[] = { "PITCH SEQ", "PITCH 2", "PITCH 3", "PITCH 4", "PARAM 1", "PARAM 2", "PARAM 3",
                                   "PARAM 4", "CC 1", "CC 2", "CC 3", "CC 4", "Oct/Tp", "RACK 1", "RACK 2" };
} // namespace

// A key "sclk" with 2 slots gives five properties: "sclk", "sclk_ms1", "sclk_md1", "sclk_ms2" and
// "sclk_md2".
void writeFieldToTree (juce::ValueTree& tree, const juce::String& key, float value, int slots)
{
    // Widening keeps the float's exact value, so 0.3f is stored as about 0.300000012.
    set (tree, key, (double) value);

    for (int i = 1; i <= slots; ++i)
    {
        set (tree, key + "_ms" + juce::String (i), 0);
        set (tree, key + "_md" + juce::String (i), 0.0);
    }
}

void writeUnitFieldsToTree (juce::ValueTree& tree, const juce::String& keyPrefix)
{
    for (const auto& field : pitchUnitFields)
        writeFieldToTree (tree, keyPrefix + field.key, field.value, field.slots);

    for (const auto& field : pitchStepFields)
        for (int step = 1; step <= numSteps; ++step)
            writeFieldToTree (tree, keyPrefix + field.key + juce::String (step), field.value, field.slots);
}

// modulatorIndex counts from 0 but the prefix from 1. With noModulatorPrefix as kind the keys are
// bare and the two indexes are not used.
void writeModulatorFieldsToTree (juce::ValueTree& tree, int kind, int unitIndex, int modulatorIndex)
{
    const auto prefix = kind == noModulatorPrefix ? juce::String() : units::modulatorPrefix (kind, unitIndex, modulatorIndex + 1);

    for (const auto* key : modulatorSwitches)
        set (tree, prefix + key, 0);

    for (const auto& knob : modulatorKnobs)
    {
        const auto key = prefix + knob.key;
        set (tree, key, (double) knob.value);

        for (int i = 1; i <= knob.slots; ++i)
        {
            // Here "_ms" is a double and "_md" an int, the reverse of writeFieldToTree, so that
            // function cannot stand in for this loop.
            set (tree, key + "_ms" + juce::String (i), 0.0);
            set (tree, key + "_md" + juce::String (i), 0);
        }
    }

    for (int n = 1; n <= numProbabilityWeights; ++n)
        set (tree, prefix + "prb" + juce::String (n), n == 1 ? 1.0 : 0.0);
}

void writeMainTreeProperties (juce::ValueTree& tree)
{
    set (tree, "sq1_btmtab", 0);
    set (tree, "mod_order", "MOD:");
    set (tree, "mod_wndwhfactor", (double) 0.4f);
    set (tree, "chord_wndwhfactor", (double) 0.43f);
    set (tree, "chord_edit", 0);
    set (tree, "btm_wndwsel", 0.0);

    // Two loops put the seven "_rndrng" keys ahead of the seven "_prmlck" keys; setRandomiseFields
    // would alternate them, and a tree keeps its properties in insertion order.
    for (int f = 1; f <= 7; ++f)
        set (tree, "sq1_rndrng" + juce::String (f), 1.0);

    for (int f = 1; f <= 7; ++f)
        set (tree, "sq1_prmlck" + juce::String (f), 0);

    for (int n = 1; n <= units::numUnits; ++n)
        set (tree, "unitlabel" + juce::String (n), unitLabels[n - 1]);

    setSetAllFields (tree, "sq1", { 0, 2, 100, 50, 100, 0, 1, 0 });
    set (tree, "ctstate", "CT:");
    set (tree, "c_scl_o", 0);
    set (tree, "c_scl_p", 0.0);

    for (int u = 1; u <= 4; ++u)
        writeUnitPanelBlock (tree, u);

    set (tree, "c_octsq_tab", 0);
    setSetAllFields (tree, "c_octsq1", { 0, 2, 100, 1 });
    setRandomiseFields (tree, "c_octsq1", 3);

    for (int n = 1; n <= 8; ++n)
        set (tree, "macrolabel" + juce::String (n), "Macro");
}

// Returns twelve names, seven "wkey" and then five "bkey". mergeParamTree uses the same list to
// keep the live flags while the scale is locked, so a name added here is covered by both the
// defaults and the lock.
juce::StringArray scaleKeyFlagNames()
{
    juce::StringArray names;

    for (int n = 1; n <= 7; ++n)
        names.add ("p8_scale_type1_wkey" + juce::String (n));

    for (int n = 1; n <= 5; ++n)
        names.add ("p8_scale_type1_bkey" + juce::String (n));

    return names;
}

void writeParamTreeProperties (juce::ValueTree& tree)
{
    set (tree, "presetname", "Preset");
    set (tree, "scale_type1_presetname", "Preset");

    for (const auto& flag : scaleKeyFlagNames())
        set (tree, flag, 1);

    set (tree, "p0_midichlock", 0);
    set (tree, "p0_scalelock", 0);
}
} // namespace state
