/*
 * Formats a 0..1 balance as two percentages. The slider calls valueToText for its text, and a
 * click on the mode button asks for that text again, since the value itself has not changed.
 */
#include "gui/unbuilt/NqModulatableNumbBox2.h"

#include <cmath>

namespace
{
constexpr int leftShareTable = 0, rightShareTable = 11;

int percentFloor (float share)
{
    return (int) std::floor (100.0f * share);
}
} // namespace

NqModulatableNumbBox2::NqModulatableNumbBox2 (bool withModeButton)
{
    addAndMakeVisible (valueBox);
    valueBox.setRange (0.0, 1.0);
    valueBox.textFromValueFunction = [this] (double value) { return valueToText (value); };

    if (withModeButton)
    {
        modeButton = std::make_unique<juce::TextButton>();
        modeButton->setClickingTogglesState (true);
        modeButton->onClick = [this] { valueBox.updateText(); };
        addAndMakeVisible (*modeButton);
    }

    valueBox.updateText();
}

NqModulatableNumbBox2::~NqModulatableNumbBox2() = default;

juce::String NqModulatableNumbBox2::valueToText (double x) const
{
    if (modeButton == nullptr)
        return {};

    // The finite test comes first because a NaN would pass through jlimit and then be converted to
    // an integer.
    const double value = std::isfinite (x) ? juce::jlimit (0.0, 1.0, x) : 0.0;
    int left = 0, right = 0;

    if (modeButton->getToggleState())
    {
        // The shares are floored separately, so they need not add up to 100.
        left = percentFloor (tables->curve (leftShareTable, (float) (1.0 - value)));
        right = percentFloor (tables->curve (rightShareTable, (float) value));
    }
    else
    {
        right = juce::roundToInt (value * 100.0);
        // Taking the remainder keeps the sum at 100: 0.3 gives "70 / 30".
        left = 100 - right;
    }

    return juce::String (left) + " / " + juce::String (right);
}
