/*
 * Keeps the global settings and routes named values into them. buildParameterIndex registers the
 * names in a fixed order, which gives each one a number; setParameter looks the number up and
 * compares it with the GlobalIndex ranges to find the field. Registration order, enum and dispatch
 * chain therefore have to change together. The list of active units arrives separately, as text,
 * through setActiveUnits.
 */
#include "core/Marlov3GlobalData.h"

#include "core/SafeConvert.h"

#include <algorithm>

namespace
{
// A name ending in First opens a block that runs up to the next entry. The modulatable fields take
// five numbers each, such as swing at 2 to 6, so adding a key in the middle shifts every later
// entry.
enum GlobalIndex
{
    gchIndex = 1,
    swingFirst = 2,
    swgtarFirst = 7,
    goctFirst = 20,
    gtpFirst = 25,
    gocttptarFirst = 30,
    clkResetIndex = 34,
    clkResyncIndex = 35,
    rebtntarFirst = 36,
    reclengIndex = 49,
    trackUnitsFirst = 50,
    midimuteIndex = 90,
    midithruIndex = 91,
    midichlockIndex = 92,
    scalelockIndex = 93,
    chrpwrIndex = 94,
    chrsizeIndex = 95,
    chrspdIndex = 96,
    chrtFirst = 97,
    chrtarFirst = 225,
    lastIndex = 239
};

template <typename Array, typename Value>
void fill (Array& array, Value value)
{
    for (auto& element : array)
        element = value;
}

bool inRange (int index, int first, int count) noexcept
{
    return index >= first && index < first + count;
}
} // namespace

Marlov3GlobalData::Marlov3GlobalData()
{
    fill (swgtar, true);
    fill (currentStep, -1);
    fill (gocttptar, true);
    fill (rebtntar, true);
    fill (arm, false);
    fill (hasData, false);
    fill (recording, false);

    // Each track starts assigned only to the unit with its own number: track 2 records unit 2 and
    // no other.
    for (size_t t = 0; t < trackUnits.size(); ++t)
        for (size_t u = 0; u < trackUnits[t].size(); ++u)
            trackUnits[t][u] = (t == u);

    for (auto& row : chrt)
        fill (row, 0);

    fill (chrtar, 0);

    // Room for a burst of captured notes, so appending on the audio thread does not allocate.
    capturedNotes.reserve (128);
}

void Marlov3GlobalData::buildParameterIndex()
{
    // The order of these calls is the numbering that GlobalIndex spells out, including the nesting
    // of the loops: the inner counter varies fastest, and setParameter undoes this with a division
    // and a remainder.
    ParameterIndexBuilder builder (parameterIndex, "_modsrc", "_moddep");
    builder.addKey ("p0_gch");
    builder.addField ("p0_swing", 2);

    for (int n = 1; n <= numTargetUnits; ++n)
        builder.addKey ("p0_swgtar" + juce::String (n));

    builder.addField ("p0_goct", 2);
    builder.addField ("p0_gtp", 2);

    for (int n = 1; n <= numPitchUnits; ++n)
        builder.addKey ("p0_gocttptar" + juce::String (n));

    builder.addKey ("p0_clk_reset");
    builder.addKey ("p0_clk_resync");

    for (int n = 1; n <= numTargetUnits; ++n)
        builder.addKey ("p0_rebtntar" + juce::String (n));

    builder.addKey ("p0_recleng");

    for (int t = 1; t <= numAssignableTracks; ++t)
        for (int u = 1; u <= numTrackUnits; ++u)
            builder.addKey ("p0_rectrk" + juce::String (t) + "tarunit" + juce::String (u));

    for (auto key : { "p0_midimute", "p0_midithru", "p0_midichlock", "p0_scalelock", "p0_chrpwr", "p0_chrsize", "p0_chrspd" })
        builder.addKey (key);

    for (int r = 1; r <= numChordRows; ++r)
        for (int s = 1; s <= numChordColumns; ++s)
            builder.addKey ("p0_chrt" + juce::String (r) + "stp" + juce::String (s));

    for (int n = 1; n <= numChordTargets; ++n)
        builder.addKey ("p0_chrtar" + juce::String (n));

    // Catches a total that no longer matches the enum, but not two entries swapped within it;
    // jassert checks only in debug builds.
    jassert (builder.lastIndex() == lastIndex);
}

// Clock reset and resync act as triggers: exactly 1 raises the request, and any other value leaves
// a pending request standing. Field components are relative to the block, so index 5 is swing
// component 3, its first depth.
void Marlov3GlobalData::setParameter (const juce::String& name, float x)
{
    const int i = parameterIndex.indexOf (name);
    const bool on = nq::isSwitchOn (x);
    const int integer = nq::truncateToInt (x);

    // Index 0 means the name is not registered, and the value is dropped.
    if (i == 0)                                         return;
    // The channel is clamped, so 0 is stored as 1 and 20 as 16.
    if (i == gchIndex)                                  gch = juce::jlimit (1, 16, integer);
    else if (inRange (i, swingFirst, 5))                setFloatFieldComponent (swing, i - swingFirst, x, 2);
    else if (inRange (i, swgtarFirst, numTargetUnits))  swgtar[(size_t) (i - swgtarFirst)] = on;
    else if (inRange (i, goctFirst, 5))                 setIntFieldComponent (goct, i - goctFirst, x, 2);
    else if (inRange (i, gtpFirst, 5))                  setIntFieldComponent (gtp, i - gtpFirst, x, 2);
    else if (inRange (i, gocttptarFirst, numPitchUnits)) gocttptar[(size_t) (i - gocttptarFirst)] = on;
    else if (i == clkResetIndex)                        { if (x == 1.0f) clockResetRequested = true; }
    else if (i == clkResyncIndex)                       { if (x == 1.0f) clockResyncRequested = true; }
    else if (inRange (i, rebtntarFirst, numTargetUnits)) rebtntar[(size_t) (i - rebtntarFirst)] = on;
    else if (i == reclengIndex)                         recleng = integer;
    else if (inRange (i, trackUnitsFirst, numAssignableTracks * numTrackUnits))
    {
        // The quotient is the track and the remainder the unit, both counted from 0: index 50 is
        // offset 0, the first unit of the first track.
        const int offset = i - trackUnitsFirst;
        trackUnits[(size_t) (offset / numTrackUnits)][(size_t) (offset % numTrackUnits)] = on;
    }
    else if (i == midimuteIndex)                        midimute = on;
    else if (i == midithruIndex)                        midithru = on;
    else if (i == midichlockIndex)                      midichlock = on;
    else if (i == scalelockIndex)                       scalelock = on;
    else if (i == chrpwrIndex)                          chrpwr = on;
    else if (i == chrsizeIndex)                         chrsize = integer;
    else if (i == chrspdIndex)                          chrspd = integer;
    else if (inRange (i, chrtFirst, numChordRows * numChordColumns))
    {
        // Split the same way, with rows as quotient and columns as remainder; index 97 is row 1,
        // step 1.
        const int offset = i - chrtFirst;
        chrt[(size_t) (offset / numChordColumns)][(size_t) (offset % numChordColumns)] = integer;
    }
    else if (inRange (i, chrtarFirst, numChordTargets)) chrtar[(size_t) (i - chrtarFirst)] = integer;
}

// Replaces the list of active units from text whose first three characters are skipped. The result
// is sorted in ascending order and keeps duplicates; empty text gives an empty list that still
// counts as ready.
void Marlov3GlobalData::setActiveUnits (const juce::String& text)
{
    // Stays false while the list is being replaced and turns true only once the new one is in
    // place.
    activeUnitsReady = false;

    std::vector<int32_t> units;

    if (text.isNotEmpty())
    {
        juce::StringArray tokens;
        tokens.addTokens (text.substring (3), " \n\r\t", {});

        for (const auto& token : tokens)
        {
            // Text that does not start with a number gives 0, as do the empty tokens between
            // repeated separators, so the test below skips them.
            const int n = token.getIntValue();

            if (n > 9)
                units.push_back (juce::jlimit (1, 15, n / 100));
        }
    }

    std::sort (units.begin(), units.end());
    activeUnits = std::move (units);
    activeUnitsReady = true;
}
