/*
 * Hosts a unit's modulators in a tabbed component whose own tab bar is hidden. The constructor
 * checks the tree, attaches the selector and then shows the stored tab. Later changes arrive from
 * the selector's asynchronous update, which calls showTab again. The contents are owned here, not
 * by the tabbed component, so a tab once built survives switching.
 */
#include "gui/modulation/SeqUnitModPanelMain.h"

#include "core/UnitIdentifiers.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int pitchKind = 0;
constexpr int areaKeysSlot = 0; // the modulator digit of the area's own keys
constexpr double separatorShade = 0.42553192;
constexpr int bodyTimer = 1, bodyTimerMs = 200;

// The palette role of each unit kind's colour: pitch, parameter, CC, octave/transpose, CC rack.
constexpr std::array<int, 5> unitColourRoles { 36, 37, 38, 40, 39 };
} // namespace

// The tree is tested against the kind as passed, while the kind limited to 0..4 indexes the colour
// roles: kind 3 takes role 40 and kind 4 takes role 39. The colours depend on palette and
// unitKind, which are declared before them.
SeqUnitModPanelMain::SeqUnitModPanelMain (juce::ValueTree modulatorTree, LfoData* lfo, int unit, int kind)
    : modulators (ownTreeOrNone (std::move (modulatorTree), kind, unit)), lfoData (lfo), unitKind (juce::jlimit (0, 4, kind)), unitIndex (unit),
      backgroundColour (palette->role (backgroundRole, 0)),
      unitColour (palette->role (unitColourRoles[(size_t) unitKind], 0))
{
    addAndMakeVisible (tabSelector);

    separator.setFill (nq::darkenChannels (unitColour, separatorShade));
    addAndMakeVisible (separator);

    tabSelector.setUnitColour (unitColour);

    if (modulators.isValid())
        tabSelector.attachToState (modulators, units::modulatorPrefix (unitKind, unitIndex, areaKeysSlot));

    tabs.setTabBarDepth (0);
    tabs.setOutline (0);

    // Empty placeholders give every tab its index from the start, so showTab can replace any one
    // of them in place.
    for (int t = 0; t < numTabs; ++t)
        tabs.addTab (juce::String (t + 1), backgroundColour, nullptr, false);

    addAndMakeVisible (tabs);
    // An opaque component must cover its whole area, which the fillAll in paint does.
    setOpaque (true);
    showTab();
}

juce::ValueTree SeqUnitModPanelMain::ownTreeOrNone (juce::ValueTree tree, int kind, int unit)
{
    return tree.hasType (units::modulationTreeId (kind, unit)) ? tree : juce::ValueTree();
}

juce::String SeqUnitModPanelMain::makeParamPrefix (int unit)
{
    return units::modulatorPrefix (pitchKind, unit, areaKeysSlot);
}

SeqUnitModTabContent* SeqUnitModPanelMain::getContent (int tab) const noexcept
{
    // An index outside 0..3 also gives null.
    return juce::isPositiveAndBelow (tab, numTabs) ? contents[(size_t) tab].get() : nullptr;
}

void SeqUnitModPanelMain::showTab()
{
    // Limiting the index keeps the array access in range; a selector index of 7 would show tab 3.
    const int t = juce::jlimit (0, numTabs - 1, tabSelector.getCurrentIndex());
    auto& content = contents[(size_t) t];

    if (content == nullptr)
    {
        content = std::make_unique<SeqUnitModTabContent> (modulators, lfoData, unitKind, unitIndex, t);
        content->setUnitColour (unitColour);
        // The placeholder goes before the real tab is inserted at the same index, so the count
        // stays at four and the other tabs keep their places.
        tabs.removeTab (t);
        tabs.addTab (juce::String (t + 1), backgroundColour, content.get(), false, t);
    }

    tabs.setCurrentTabIndex (t);

    for (int i = 0; i < SeqUnitModTabContent::modulatorsPerTab; ++i)
        content->getPanel (i).body.startTimer (bodyTimer, bodyTimerMs);
}

void SeqUnitModPanelMain::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void SeqUnitModPanelMain::resized()
{
    const int w = juce::jmax (0, getWidth() - 2), h = juce::jmax (0, getHeight() - 2);
    // For w = 1000 and s = 154, the separator stands at x = 155 and the tabs run from 156 to 1000.
    const int s = juce::jmin (w, nq::scaledSize (w, 0.1537f));

    juce::Path line;
    line.addRectangle (juce::Rectangle<int> (s + 1, 1, 1, h).toFloat());
    separator.setPath (line);

    if (tabs.getTabBarDepth() != 0)
        tabs.setTabBarDepth (0);

    // The column left of the separator stays empty: the selector is given no bounds, so the
    // stored tab alone decides what shows.
    tabs.setBounds (s + 2, 2, juce::jmax (0, w - s - 2), juce::jmax (0, h - 2));
}
