/*
 * Converts a modulation slot's stored source and depth into menus, labels and percentages, and
 * turns menu results and drag names back into source numbers. The functions keep no state; the
 * depth curve is passed in by the caller. Source numbers link them, so a change to the numbering
 * must be made in all of them.
 */
#include "gui/styles/ModulatableKnobSupport.h"

#include "engine/CurveTables.h"

#include <cmath>

namespace nq::modulation
{
juce::PopupMenu buildModulatorMenu()
{
    juce::PopupMenu modulators;
    // Each id is its source plus 1, because JUCE returns 0 for a dismissed menu;
    // sourceForMenuResult undoes the shift.
    modulators.addItem (2, "Mod1");
    modulators.addItem (3, "Mod2");

    juce::PopupMenu menu;
    menu.addItem (1, "Clear");
    menu.addSubMenu ("Modulator", modulators);
    return menu;
}

std::optional<int> sourceForMenuResult (int result)
{
    if (result < 1 || result > 3)
        return std::nullopt;

    return result - 1;
}

double displayedDepth (double depth, const CurveTables& curves)
{
    if (! std::isfinite (depth))
        return 0.0;

    return curves.depthCurveDouble (depth);
}

juce::String makeDepthText (double depth, const CurveTables& curves)
{
    const auto curved = displayedDepth (depth, curves);
    const auto percent = (juce::int64) std::floor (100.0 * curved);
    // The sign tests the raw depth, so a tiny positive one reads "+0 %"; a minus comes from the
    // number itself.
    return (std::isfinite (depth) && depth > 0.0 ? "+" : "") + juce::String (percent) + " %";
}

juce::String sourceLabel (int source)
{
    const auto s = juce::jlimit (0, sourceCount - 1, source);

    if (s < 1)
        return "-";

    if (s <= 16)
        return juce::String ((s - 1) % 8 + 1);

    return {};
}

juce::StringArray acceptedDragDescriptions (const juce::String& unitTag)
{
    juce::StringArray names;

    for (int n = 1; n <= 8; ++n)
        names.add (unitTag + "MOD" + juce::String (n));

    for (int n = 1; n <= 8; ++n)
        names.add ("MACRO" + juce::String (n));

    return names;
}

int hoveredSource (const juce::String& hoveredName, const juce::String& unitTag)
{
    if (hoveredName.isEmpty())
        return -1;

    const auto lastDigit = juce::String::charToString (hoveredName.getLastCharacter()).getIntValue();

    // "MACRO3" gives 3 + 8 = 11.
    if (hoveredName.dropLastCharacters (1) == "MACRO")
        return lastDigit + 8;

    // Another unit's modulators fail this test and end at -1; with tag "m11", "m11MOD4" gives 4.
    if (unitTag.isNotEmpty() && hoveredName.substring (0, 3) == unitTag)
        return lastDigit;

    return -1;
}

juce::String unitTagOfKey (const juce::String& key)
{
    return key.substring (2, 5);
}
} // namespace nq::modulation
