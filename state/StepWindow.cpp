/*
 * Resolves a unit from its kind and index and turns the window stored in its tree into step
 * positions. isValidUnit guards the tree, panel and mask lookups, so a pair out of range yields an
 * invalid tree, an empty string or a null pointer. StepWindow::read keeps the two values as
 * stored; length and position bring them into range on use.
 */
#include "state/StepWindow.h"

#include "core/TreeValues.h"
#include "core/UnitIdentifiers.h"
#include "state/StateTreePaths.h"

namespace stepops
{
namespace
{
int numUnitsOfKind (int kind) noexcept
{
    switch (kind)
    {
        case octTpKind: return 1;
        case rackKind:  return 2;
        default:        return 4;
    }
}
} // namespace

bool isValidUnit (int kind, int unitIndex) noexcept
{
    return juce::isPositiveAndBelow (kind, units::numKinds) && juce::isPositiveAndBelow (unitIndex, numUnitsOfKind (kind));
}

juce::ValueTree findUnitTree (const juce::ValueTree& paramTree, int kind, int unitIndex)
{
    if (! isValidUnit (kind, unitIndex))
        return {};

    return state::liveUnitTree (paramTree, kind, unitIndex);
}

juce::String panelId (int kind, int unitIndex)
{
    static const char* const stems[] = { "c_pchsq", "c_prmsq", "c_ccsq", "c_octsq" };

    if (! isValidUnit (kind, unitIndex) || kind == rackKind)
        return {};

    return stems[kind] + juce::String (unitIndex + 1);
}

StepLockMask* stepLockMaskOf (StepLockMasks& masks, int kind, int unitIndex) noexcept
{
    if (! isValidUnit (kind, unitIndex) || kind == rackKind)
        return nullptr;

    // Four masks per kind: kinds 0 to 2 take indices 0 to 11, and the single unit of kind 3 takes
    // 3 * 4 + 0 = 12, the last one.
    return &masks[(size_t) (kind * 4 + unitIndex)];
}

StepWindow StepWindow::read (const juce::ValueTree& unitTree, const juce::String& keyPrefix)
{
    return { nq::readIntProperty (unitTree, keyPrefix + "strt", 1), nq::readIntProperty (unitTree, keyPrefix + "size", 16) };
}

int StepWindow::position (int i) const noexcept
{
    // Widened to 64 bits so that an extreme stored start cannot overflow. Start 31 with i = 3
    // gives 33 % 32 = 1; start -1 with i = 0 gives -2, which the next line lifts to 30.
    const auto offset = ((int64_t) start - 1 + i) % numSteps;
    return (int) (offset < 0 ? offset + numSteps : offset);
}

juce::Identifier stepKey (const juce::String& keyPrefix, const juce::String& field, int position)
{
    return keyPrefix + field + juce::String (position + 1);
}

void readStepLockMask (const juce::ValueTree& unitTree, StepLockMask& mask, const juce::String& keyPrefix,
                       const StepWindow& window)
{
    // Entries outside the window keep what they held before.
    for (int i = 0; i < window.length(); ++i)
    {
        const int p = window.position (i);
        mask[(size_t) p] = readNumber (unitTree, stepKey (keyPrefix, "slk", p)) == 1.0;
    }
}

double readNumber (const juce::ValueTree& tree, const juce::Identifier& key, double fallback)
{
    return nq::readDoubleProperty (tree, key, fallback);
}

bool readFlag (const juce::ValueTree& tree, const juce::Identifier& key)
{
    return nq::readIntProperty (tree, key, 0) != 0;
}

void writeNumber (juce::ValueTree& tree, const juce::Identifier& key, double value)
{
    tree.setProperty (key, value, nullptr);
}
} // namespace stepops
