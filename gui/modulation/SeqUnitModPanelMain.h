#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/NqCLAF_Base.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/modulation/SeqUnitModTabButton.h"
#include "gui/modulation/SeqUnitModTabContent.h"

#include <array>

class LfoData;

// The modulator area of a unit panel: the unit's eight modulators in four tabs of two. The stored
// tab ("p6m1" + unit + "0_tab" in the unit's modulator tree) decides which tab shows; a tab's
// content is built the first time it is shown and then kept. The unit panel gives the area its
// bounds and enables it with the unit. Message thread only.
class SeqUnitModPanelMain : public juce::Component
{
public:
    static constexpr int numTabs = SeqUnitModTabButton::numTabs;

    // A tree that is not the unit's own modulator tree is not used: the area then edits nothing.
    SeqUnitModPanelMain (juce::ValueTree modulatorTree, LfoData* lfo, int unitIndex, int unitKind = 0);

    // The prefix of the area's own keys for a pitch unit: "p6m1", unitIndex + 1, then "0_" in the
    // modulator's place ("p6m110_" for the first unit, whose selected tab is "p6m110_tab").
    static juce::String makeParamPrefix (int unitIndex);

    // Shows the tab the selector holds (held to 0..3), building its content first when needed.
    void showTab();

    // The content of tab t, or null while it has not been shown.
    SeqUnitModTabContent* getContent (int tab) const noexcept;
    int getShownTab() const { return tabs.getCurrentTabIndex(); }
    juce::Colour getUnitColour() const noexcept { return unitColour; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    const juce::ValueTree modulators;
    LfoData* const lfoData;
    const int unitKind;
    const int unitIndex;
    SeqUnitModTabButton tabSelector;
    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtTop };

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    std::array<std::unique_ptr<SeqUnitModTabContent>, numTabs> contents;
    juce::DrawablePath separator;
    juce::Colour backgroundColour, unitColour;

    static juce::ValueTree ownTreeOrNone (juce::ValueTree tree, int unitKind, int unitIndex);
};
