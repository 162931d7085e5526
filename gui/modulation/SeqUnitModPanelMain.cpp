#include "gui/modulation/SeqUnitModPanelMain.h"

#include "core/UnitIdentifiers.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int pitchKind = 0;
constexpr int areaKeysSlot = 0;  // the modulator digit of the area's own keys
} // namespace

SeqUnitModPanelMain::SeqUnitModPanelMain (juce::ValueTree modulatorTree, LfoData* lfo, int unit)
    : modulators (std::move (modulatorTree)), lfoData (lfo), unitIndex (unit)
{
    setOpaque (true);
}

juce::String SeqUnitModPanelMain::makeParamPrefix (int unitIndex)
{
    return units::modulatorPrefix (pitchKind, unitIndex, areaKeysSlot);
}

void SeqUnitModPanelMain::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (backgroundRole, colourIndex));
}
