#pragma once

#include <juce_core/juce_core.h>

// Who a unit panel of the parameter, CC, octave/transpose or CC-rack kind edits: its key prefix,
// the ids of its host parameters and GUI state, its colours and captions. The unit index is held to
// the kind's units, so a wrong index names a real unit rather than none.
struct UnbuiltUnitIdentity
{
    static constexpr int parameterKind = 1, ccKind = 2, octTpKind = 3, rackKind = 4;

    UnbuiltUnitIdentity (int kind, int unitIndex);

    static int unitsOfKind (int kind) noexcept;

    int kind;
    int unitIndex;
    int unitNumber;        // 1..15, as the snapshot selector counts units
    int colourRole;
    int shadeIndex;        // the palette's darkened kind colour
    juce::String prefix;   // "p2m21_" ...
    juce::String guiId;    // "p2_prmsq1" ...
    juce::String pageKey;  // empty for a rack
    juce::String shortCaption, longCaption;

    juce::String key (const juce::String& field) const { return prefix + field; }
};
