#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/modulation/FloatUnitPanel.h"

#include <array>

class LfoData;

// One tab of the modulator area: modulators 2t + 1 and 2t + 2 of a unit side by side, each bound
// to its child "mod" + n of the unit's modulator tree.
class SeqUnitModTabContent : public juce::Component
{
public:
    static constexpr int modulatorsPerTab = 2;

    SeqUnitModTabContent (juce::ValueTree modulatorTree, LfoData* data, int unitKind, int unitIndex, int tabIndex);

    // "p6m" + (kind + 1) + (unit index + 1) + (modulator + 1) + "_".
    static juce::String makeParamPrefix (int unitKind, int unitIndex, int modulator);

    void setUnitColour (juce::Colour colour);
    int getTabIndex() const noexcept { return tabIndex; }
    FloatUnitPanel& getPanel (int i) noexcept { return *panels[(size_t) i]; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    const int tabIndex;
    std::array<std::unique_ptr<FloatUnitPanel>, modulatorsPerTab> panels;
    juce::DrawablePath separator;
    juce::Colour backgroundColour;
};
