/*
 * Switches between two pages with a toggle button in place of a tab bar. The choice is held by the
 * toggle, the tab index and a tree property: the constructor reads the property into both
 * controls, and a click carries the toggle's state to the other two. Colours flow down from
 * refreshColours, which hands its colourIndex to the parts before refreshing them.
 */
#include "gui/unbuilt/SEQ1CtrlPanel_BottomMain.h"

#include "core/TreeValues.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Layout.h"
#include "state/TreeEditLock.h"

// The order matters: tree is declared last, so both pages copy guiState before it is moved from.
// ValueTree copies share the same underlying data.
SEQ1CtrlPanel_BottomMain::SEQ1CtrlPanel_BottomMain (juce::ValueTree guiState)
    : randomise (guiState), setAll (guiState), tree (std::move (guiState))
{
    addAndMakeVisible (tabs);
    tabs.setTabBarDepth (0);
    // The final false leaves ownership here, since the pages are members and the tabs must not
    // delete them.
    tabs.addTab ("Randomize panel", palette->role (1, colourIndex), &randomise, false);
    tabs.addTab ("SetAll panel", palette->role (1, colourIndex), &setAll, false);

    addAndMakeVisible (tabToggle);
    tabToggle.setClickingTogglesState (true);
    tabToggle.onClick = [this] { tabButtonClicked(); };

    int storedTab = 0;

    if (tree.isValid())
    {
        const juce::ScopedLock sl (state::treeLockFor (tree));
        storedTab = nq::readIntProperty (tree, seq1::bottomTabKey, 0);
    }

    // Sent without notification, so restoring the tab does not run tabButtonClicked and write the
    // value back.
    tabToggle.setToggleState (storedTab == 1, juce::dontSendNotification);
    tabs.setCurrentTabIndex (storedTab == 1 ? 1 : 0);
    refreshColours();
}

SEQ1CtrlPanel_BottomMain::~SEQ1CtrlPanel_BottomMain()
{
    // Members are destroyed in reverse order, the pages before the tabs, so the pages are detached
    // first.
    tabs.clearTabs();
}

void SEQ1CtrlPanel_BottomMain::tabButtonClicked()
{
    // JUCE flips the toggle before calling onClick, so this is already the new state.
    const int tab = tabToggle.getToggleState() ? 1 : 0;
    tabs.setCurrentTabIndex (tab);

    if (tree.isValid())
        state::setTreeProperty (tree, seq1::bottomTabKey, tab);

    refreshSetAllTarget();
}

void SEQ1CtrlPanel_BottomMain::refreshSetAllTarget()
{
    setAll.showTargetEditor();
}

void SEQ1CtrlPanel_BottomMain::refreshColours()
{
    currentColour = palette->role (1, colourIndex);

    // The casts give the list one element type. The snapshot selector is coloured too, although it
    // is never added as a child here.
    for (NqGuiBase* part : { (NqGuiBase*) &snapshotSelector, (NqGuiBase*) &randomise, (NqGuiBase*) &setAll })
    {
        part->colourIndex = colourIndex;
        part->refreshColours();
    }

    for (int i = 0; i < tabs.getNumTabs(); ++i)
        tabs.setTabBackgroundColour (i, palette->role (1, colourIndex));

    nq::writeColourProperty (tabToggle, "bgcolor", palette->role (1, colourIndex));
    tabToggle.getProperties().set ("outlinecolor", "505050");
    seq1colours::applyToggleColours (tabToggle, palette->role (4, colourIndex), juce::Colour (0xff202020),
                                     juce::Colour (0xff050505), juce::Colour (0xff202020));
    repaint();
}

void SEQ1CtrlPanel_BottomMain::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

// With c = 200 and d = 14, the tabs span x = 1 to 187 and the toggle starts at 189, 12 wide, after
// a 2 pixel space. The jmin calls keep its width from going negative in a very narrow panel.
void SEQ1CtrlPanel_BottomMain::resized()
{
    using namespace seq1layout;
    const int c = nonNegative (getWidth() - 2), g = nonNegative (getHeight() - 2);
    const int d = juce::jmin (c, 2 + nq::scaledSize (c, 0.06f));
    const int gap = juce::jmin (g, m2 (nq::scaledSize (g, 0.013f)));
    const int rest = g - gap;
    tabs.setBounds (1, gap + 1, c - d, rest);

    const int edge = nq::scaledSize (rest, 0.15f);
    tabToggle.setBounds (c - d + 1 + juce::jmin (d, 2), gap + 1 + edge, d - juce::jmin (d, 2), rest - 2 * edge);
}
