/*
 * Builds the fixed table of host parameters and looks up rows by id. The constructor fills the
 * rows once, and their order defines the index that the getters expect and indexOf returns. Moving
 * a row therefore changes the meaning of any index kept elsewhere.
 */
#include "core/HostParameterTable.h"

HostParameterTable::HostParameterTable()
{
    // The interval and the discrete flag are independent: "p0_goct" moves in steps of 1 yet is not
    // marked discrete. An interval of 0, as for "p0_swing", leaves the range continuous.
    auto row = [] (const char* id, const char* name, float start, float end, float interval, float defaultValue, bool discrete)
    {
        return Row { id, name, juce::NormalisableRange<float> (start, end, interval), defaultValue, discrete };
    };

    // The number of rows must equal numParameters. With fewer, the trailing rows would be left
    // with empty ids and zero defaults.
    rows = { {
        row ("p1m11_pwr",          "PitchSQ1 Power",    0.0f,   1.0f,  1.0f, 1.0f, true),
        row ("p1m11_ch",           "PitchSQ1 CH",       0.0f,  16.0f,  1.0f, 0.0f, true),
        row ("p1m11_snp",          "PitchSQ1 Snapshot", 0.0f,   7.0f,  1.0f, 0.0f, true),
        row ("p0_swing",           "Swing",            -1.0f,   1.0f,  0.0f, 0.0f, false),
        row ("p0_goct",            "Global Oct",       -2.0f,   2.0f,  1.0f, 0.0f, false),
        row ("p0_gtp",             "Global TP",       -12.0f,  12.0f,  1.0f, 0.0f, false),
        row ("p0_gch",             "Global MidiCH",     1.0f,  16.0f,  1.0f, 1.0f, true),
        row ("p8_scale_pwr",       "Scale Power",       0.0f,   1.0f,  1.0f, 1.0f, true),
        row ("p8_scale_type",      "Scale Type",        0.0f,   1.0f,  1.0f, 0.0f, true),
        row ("p8_scale_order",     "Scale Order",       0.0f,   1.0f,  1.0f, 0.0f, true),
        row ("p8_scale_root",      "Scale Root",        0.0f,  11.0f,  1.0f, 0.0f, true),
        row ("p8_scale_rootshift", "Scale RootShift",   0.0f,   1.0f,  1.0f, 0.0f, true),
        row ("p0_clk_reset",       "Clock Reset",       0.0f,   1.0f,  1.0f, 0.0f, true),
        row ("p0_clk_resync",      "Clock ReSync",      0.0f,   1.0f,  1.0f, 0.0f, true),
        row ("p0_midimute",        "Midi Mute",         0.0f,   1.0f,  1.0f, 0.0f, true),
        row ("p0_midithru",        "Midi Thru",         0.0f,   1.0f,  1.0f, 0.0f, true),
        row ("dummy",              "Dummy",             0.0f,   1.0f,  1.0f, 0.0f, true),
    } };
}

int HostParameterTable::indexOf (const juce::String& id) const
{
    // An empty id never matches a row.
    if (id.isEmpty())
        return -1;

    // Linear, case-sensitive search; "p0_swing" gives 3.
    for (int i = 0; i < numParameters; ++i)
        if (rows[(size_t) i].id == id)
            return i;

    return -1;
}
