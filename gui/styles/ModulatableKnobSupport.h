#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class CurveTables;

// The pieces of a modulation slot that do not depend on a live component: its menu, the text of
// its depth, its source labels and the drag descriptions it accepts.
namespace nq::modulation
{
constexpr int sourceCount = 24;  // stored sources 0 .. 23; 0 none, 1..8 modulators, 9..16 macros

// "Clear" (1), and a "Modulator" sub-menu with "Mod1" (2) and "Mod2" (3).
juce::PopupMenu buildModulatorMenu();

// The source a menu result selects: r - 1, or nothing for a dismissed menu (0) or an unknown id.
std::optional<int> sourceForMenuResult (int result);

// A signed whole percentage of the curved depth: "+40 %" for 0.5, "-3 %" for -0.123, "0 %" for 0.
// The percentage is floored, so a small negative depth reads "-1 %". A depth that is not finite
// reads "0 %".
juce::String makeDepthText (double depth, const CurveTables& curves);

// The displayed depth: sign (depth) x curve (|depth|); 0 for 0 and for a depth that is not finite.
double displayedDepth (double depth, const CurveTables& curves);

// The label a slot knob shows for a stored source: "-" for none, the modulator or macro digit for
// 1..16, empty above; stored values outside 0..23 are clamped first.
juce::String sourceLabel (int source);

// The drag descriptions a slot of the unit tagged `unitTag` accepts, in source order:
// unitTag + "MOD1" .. "MOD8", then "MACRO1" .. "MACRO8".
juce::StringArray acceptedDragDescriptions (const juce::String& unitTag);

// The source a hovered drag item names for a slot of the unit tagged `unitTag` ("" without an
// enclosing unit): macros 9..16, the unit's own modulators 1..8, otherwise -1.
int hoveredSource (const juce::String& hoveredName, const juce::String& unitTag);

// The three characters of a value key that name its unit ("p1m11_pch1" gives "m11").
juce::String unitTagOfKey (const juce::String& key);
} // namespace nq::modulation
