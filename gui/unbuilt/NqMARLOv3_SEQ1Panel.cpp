/*
 * Puts the SEQ1 editor together and keeps its parts in step with a few master controls. The power
 * and relative-mode toggles live in the control panel; applyPowerState and applyRelativeMode read
 * them there and pass the result on to the other parts, while applyPageTab does the same from the
 * page button. Colour flows down from colourIndex, which refreshColours copies into the child
 * panels. Layout and separators belong together: resized places the children, collects
 * separatorPath on the way and ends by handing it to the drawable.
 */
#include "gui/unbuilt/NqMARLOv3_SEQ1Panel.h"

#include "core/SafeConvert.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Layout.h"

NqMARLOv3_SEQ1Panel::NqMARLOv3_SEQ1Panel (juce::ValueTree guiState)
    : controlPanel (guiState), lockPanel (guiState)
{
    addAndMakeVisible (controlPanel);

    addAndMakeVisible (pages);
    // A depth of zero hides the tab bar, which leaves the switching of pages to pageButton.
    pages.setTabBarDepth (0);
    // The pages are members of this panel, so the final false keeps the tab component from
    // deleting them.
    pages.addTab ("Step 1~16", palette->role (1, colourIndex), &page1, false);
    pages.addTab ("Step 17~32", palette->role (1, colourIndex), &page2, false);

    addAndMakeVisible (pageButton);
    pageButton.setLookAndFeel (&pageButtonStyle.get());
    pageButton.setClickingTogglesState (true);
    // The button flips its toggle state before onClick runs, so applyPageTab reads the new state.
    pageButton.onClick = [this] { applyPageTab(); };

    addAndMakeVisible (lockPanel);

    addAndMakeVisible (snapshotColumn);
    snapshotColumn.setName ("Snapshot");
    snapshotColumn.setVerticalLayout();

    addAndMakeVisible (separators);
    separators.setInterceptsMouseClicks (false, false);
    refreshColours();
}

NqMARLOv3_SEQ1Panel::~NqMARLOv3_SEQ1Panel()
{
    // The two pages are declared after the tab component and are destroyed before it, so the tabs
    // let go of them first.
    pages.clearTabs();
    pageButton.setLookAndFeel (nullptr);
}

void NqMARLOv3_SEQ1Panel::attachHostParameters (juce::AudioProcessorValueTreeState& state)
{
    controlPanel.attachHostParameters (state);
    page1.attachHostParameters (state);
    page2.attachHostParameters (state);
}

// The control panel is left out of the list: disabling it would also disable the power button
// needed to switch back on.
void NqMARLOv3_SEQ1Panel::applyPowerState()
{
    const bool enabled = controlPanel.powerButton.getToggleState();

    for (juce::Component* part :
         std::initializer_list<juce::Component*> { &page1, &page2, &pageButton, &lockPanel, &snapshotColumn })
        part->setEnabled (enabled);
}

bool NqMARLOv3_SEQ1Panel::isRelativeMode() const
{
    return controlPanel.relModeButton.getToggleState();
}

void NqMARLOv3_SEQ1Panel::applyRelativeMode()
{
    const bool relative = isRelativeMode();
    page1.setRelativeMode (relative);
    page2.setRelativeMode (relative);
}

void NqMARLOv3_SEQ1Panel::applyPageTab()
{
    pages.setCurrentTabIndex (pageButton.getToggleState() ? 1 : 0);
}

void NqMARLOv3_SEQ1Panel::readSnapshotIndex()
{
    const auto stored = controlPanel.bottom.snapshotSelector.valueSlider.getValue();
    // Truncates first and clamps after, so 3.9 gives 3, -1 gives 0 and 9 gives the last button.
    snapshotIndex = juce::jlimit (0, SnapButton::numButtons - 1, nq::truncateToInt (stored));
}

void NqMARLOv3_SEQ1Panel::rebuildSeparators()
{
    separators.setFill (juce::Colour (0xff101010));
    separators.setPath (separatorPath);
}

void NqMARLOv3_SEQ1Panel::refreshColours()
{
    currentColour = palette->role (1, colourIndex);

    for (NqGuiBase* part : std::initializer_list<NqGuiBase*> { &controlPanel, &page1, &page2, &lockPanel, &snapshotColumn })
    {
        // The index has to be set before the call, because the part looks up its colours with it.
        part->colourIndex = colourIndex;
        part->refreshColours();
    }

    for (int i = 0; i < pages.getNumTabs(); ++i)
        pages.setTabBackgroundColour (i, palette->role (1, colourIndex));

    nq::writeColourProperty (pageButton, "bgcolor", palette->role (1, colourIndex));
    nq::writeColourProperty (pageButton, "outlinecolor", palette->role (23, colourIndex));
    seq1colours::applyToggleColours (pageButton, palette->role (4, colourIndex), palette->role (18, colourIndex),
                                     palette->role (27, colourIndex), palette->role (21, colourIndex));

    rebuildSeparators();
    repaint();
}

void NqMARLOv3_SEQ1Panel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void NqMARLOv3_SEQ1Panel::resized()
{
    using namespace seq1layout;
    const int w = getWidth(), h = getHeight();
    // The path only grows in the lines below, so without this each resize would keep the previous
    // separators.
    separatorPath.clear();

    const int l = juce::jmin (w, nq::scaledSize (w, 0.153f));
    controlPanel.setBounds (0, 0, nonNegative (l - 2), h);
    separatorPath.startNewSubPath ((float) l, 0.0f);
    separatorPath.lineTo ((float) l, (float) h);
    separatorPath.closeSubPath();

    // Each share is taken from what the previous one left: at a width of 1000 the control panel
    // gets about 153, the snapshot column about 18 of the remaining 847, and the pages the rest.
    const int w1 = w - l;
    const int s = juce::jmin (w1, nq::scaledSize (w1, 0.021f));
    const int snapTop = nq::scaledSize (h, 0.2f);
    snapshotColumn.setBounds (l + 1, snapTop, nonNegative (s - 2), nonNegative (h - 2 * snapTop));
    separatorPath.addRectangle ((float) (l + s), 0.0f, 0.6f, (float) h);
    separatorPath.addRectangle ((float) l - 0.06f * (float) s, 0.0f, 0.6f, (float) h);

    const int r = w1 - s;
    const int m = juce::jmin (r, juce::jlimit (2, 8, nq::scaledSize (r, 0.008f)));
    const int x0 = l + s + m;
    const int p = r - m;
    const int strip = m2 (nq::scaledSize (h, 0.055f));
    // d is the height above the page button's strip and stays at zero or more when the panel is
    // lower than the strip.
    const int d = h - juce::jmin (h, strip);
    const float separatorX = (float) l + 1.07f * (float) s;
    separatorPath.addRectangle (separatorX, (float) (d - 2), juce::jmax (0.0f, (float) w - separatorX), 0.6f);

    pageButton.setBounds (x0 + 2, d + 2, nonNegative (p - 4), nonNegative (h - d - 4));
    const int tabsGap = juce::jmin (d, juce::jlimit (2, 8, nq::scaledSize (d, 0.01f)));
    pages.setBounds (x0 + 1, 1, nonNegative (p - 2), nonNegative (d - tabsGap - 2));

    rebuildSeparators();
}
