/*
 * Arranges the shared parts of a sequencer panel and shows one half of its 32 steps at a time. The
 * two page toggles and the minimise button report through their toggle values: valueChanged either
 * lays the panel out again or only changes the tab and the visible steps. Laying out fills the
 * divider and separator paths, which rebuildBackground then turns into shapes. The steps come from
 * the derived class through getStepComponent, so installChildren has to run before anything that
 * walks over them.
 */
#include "gui/unbuilt/CenterSeqPanelFrame.h"

#include "core/UnitIdentifiers.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/unbuilt/UnbuiltLayout.h"
#include "gui/foundation/PropertyReaders.h"
#include "state/TreeEditLock.h"

namespace
{
constexpr int backgroundRole = 2;

} // namespace

using unbuiltlayout::atLeast;

// Adds only the parts this class owns. The steps and control panel 1 belong to the derived class
// and do not exist yet, so no code reached from here may call getStepComponent.
CenterSeqPanelFrame::CenterSeqPanelFrame (int kind, int unit, juce::ValueTree units, juce::ValueTree modulators,
                                          LfoData* lfo, juce::ValueTree gui, const Marlov3GlobalData* stepSource)
    : CenterUnbuiltUnitPanel (kind, unit, std::move (units), std::move (modulators), lfo, gui),
      ctrlPanel2 (identity.kind, identity.unitIndex, gui),
      stepLed (units::flatIndex (identity.kind, identity.unitIndex), stepSource, identity.colourRole)
{
    addAndMakeVisible (controlTabs);
    controlTabs.setOutline (0);
    // A depth of 0 hides the tab buttons, which leaves controlPageToggle to choose the tab.
    controlTabs.setTabBarDepth (0);
    addAndMakeVisible (stepLed);

    setUpPageToggle();
    setUpControlPageToggle();
}

CenterSeqPanelFrame::~CenterSeqPanelFrame()
{
    // The tabs are emptied while ctrlPanel2 still exists, since it is declared after controlTabs
    // and so destroyed before it. The style holders are declared after the buttons and released
    // first, hence the buttons let go of their styles here.
    pageToggle.getToggleStateValue().removeListener (this);
    controlPageToggle.getToggleStateValue().removeListener (this);
    controlTabs.clearTabs();

    for (auto* button : { &pageToggle, &controlPageToggle })
        button->setLookAndFeel (nullptr);
}

void CenterSeqPanelFrame::setUpPageToggle()
{
    addAndMakeVisible (pageToggle);
    pageToggle.setLookAndFeel (&pageStyle.get());
    pageToggle.setTooltip ("Switch the block page (1~4/5~8)");
    pageToggle.setClickingTogglesState (true);
    pageToggle.setButtonText ("Step 1~16 / 17~32");
    nq::writeColourProperty (pageToggle, "bgcolor", palette->role (backgroundRole, colourIndex));
    pageToggle.setColour (juce::TextButton::buttonOnColourId, unitColour);
    pageToggle.setColour (juce::TextButton::buttonColourId, palette->role (backgroundRole, colourIndex));

    // The stored page is read once; the toggle writes it back on each click.
    bool secondPage = false;
    {
        // The lock covers just the read and is released before the toggle changes. A missing key
        // reads as empty text, which converts to 0 and gives the first page.
        const juce::ScopedLock sl (state::treeLockFor (guiState));
        secondPage = guiState[juce::Identifier (identity.pageKey)].toString().getIntValue() == 1;
    }
    // Without a notification onClick does not run, so restoring the page does not write it back to
    // the tree.
    pageToggle.setToggleState (secondPage, juce::dontSendNotification);
    pageToggle.onClick = [this]
    {
        // The page is stored only if the state already has the key; without it the toggle still
        // switches pages but nothing is remembered.
        if (guiState.hasProperty (identity.pageKey))
            state::setTreeProperty (guiState, identity.pageKey, pageToggle.getToggleState() ? 1 : 0);
    };
    // onClick stores the page, while this listener makes the steps follow it through valueChanged.
    pageToggle.getToggleStateValue().addListener (this);
}

// Unlike the step page, the control page is neither read from nor written to the GUI state, so the
// toggle starts off, on the first tab.
void CenterSeqPanelFrame::setUpControlPageToggle()
{
    addAndMakeVisible (controlPageToggle);
    controlPageToggle.setLookAndFeel (&ctrlPageStyle.get());
    controlPageToggle.setClickingTogglesState (true);
    controlPageToggle.setTooltip ("Switch the control page");
    controlPageToggle.setColour (juce::TextButton::buttonOnColourId, unitColour);
    controlPageToggle.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff3a3a3a));
    controlPageToggle.getToggleStateValue().addListener (this);
}

// The tabs must be added before applyControlPage can select one by index. Passing false leaves
// ownership of both panels with their classes, so the tabs never delete them.
void CenterSeqPanelFrame::installChildren (juce::Component& controlPanel1)
{
    const auto background = palette->role (backgroundRole, colourIndex);
    controlTabs.addTab ("Control", background, &controlPanel1, false);
    controlTabs.addTab ("Set All", background, &ctrlPanel2, false);

    // Added without being shown; updateStepVisibility decides which steps appear.
    for (int i = 0; i < numSteps; ++i)
        addChildComponent (getStepComponent (i));

    applyControlPage();
    refreshColours();
}

void CenterSeqPanelFrame::setUnitEnabled (bool enabled)
{
    stepLed.setEnabled (enabled);
    enableUnitControls (enabled);
}

// The power switch is not in the list, so it stays usable while the unit is off. The steps follow
// powerButton's own state rather than the argument, which means the button must already have its
// new state when this is called.
void CenterSeqPanelFrame::enableUnitControls (bool enabled)
{
    for (juce::Component* c : std::initializer_list<juce::Component*> { &controlTabs, &pageToggle, &controlPageToggle,
                                                                         &snapSelector, &modulatorArea })
        c->setEnabled (enabled);

    updateStepVisibility();
}

void CenterSeqPanelFrame::applyControlPage()
{
    controlTabs.getTabbedButtonBar().setCurrentTabIndex (controlPageToggle.getToggleState() ? 1 : 0);
}

void CenterSeqPanelFrame::valueChanged (juce::Value& value)
{
    // Minimising changes the layout, so the base class handles it by calling resized. The page
    // toggles need no new layout, because both step pages share the same bounds.
    if (value.refersToSameSourceAs (minimiseButton.getToggleStateValue()))
    {
        CenterUnbuiltUnitPanel::valueChanged (value);
        return;
    }

    applyControlPage();
    updateStepVisibility();
}

// Example: with the second page on, firstShown is 16 and the strip gets 16 and 32; step 20 gives
// true == true and is shown, step 3 gives false == true and is hidden. Steps on the hidden page
// are also disabled, whatever the power state.
void CenterSeqPanelFrame::updateStepVisibility()
{
    const bool minimised = minimiseButton.getToggleState();
    const bool secondPage = pageToggle.getToggleState();
    const bool powered = powerButton.getToggleState();
    const int firstShown = secondPage ? stepsPerPage : 0;
    stepLed.setStepRange (firstShown, firstShown + stepsPerPage);

    for (int i = 0; i < numSteps; ++i)
    {
        const bool onShownPage = (i >= stepsPerPage) == secondPage;
        auto& step = getStepComponent (i);
        step.setVisible (! minimised && onShownPage);
        step.setEnabled (onShownPage && powered);
    }
}

void CenterSeqPanelFrame::refreshColours()
{
    stepLed.setColourIndex (colourIndex);
    ctrlPanel2.setColourIndex (colourIndex);
    refreshUnitColours();
}

void CenterSeqPanelFrame::resized()
{
    // Runs first so that shapes and bounds from an earlier, larger size are gone before the rest
    // of the layout.
    const bool tooSmall = collapseWhenTooSmall();
    layoutHeader();

    if (! tooSmall)
        layoutCaption();

    const bool minimised = minimiseButton.getToggleState();
    controlPageToggle.setVisible (! minimised);

    for (juce::Component* c : std::initializer_list<juce::Component*> { &stepLed, &controlTabs, &snapSelector,
                                                                         &modulatorArea, &pageToggle })
        c->setVisible (! minimised);

    if (! minimised && ! tooSmall)
    {
        layoutStepArea (bodyArea);
        layoutControlArea (sideColumnArea);
        modulatorArea.setBounds (lowerArea);
    }

    // The background comes last because it copies the paths that the layout calls above have
    // filled.
    updateStepVisibility();
    rebuildBackground();
}

void CenterSeqPanelFrame::layoutStepArea (juce::Rectangle<int> area)
{
    const int x = area.getX(), w = area.getWidth(), h = area.getHeight();
    int y = area.getY();
    int rest = h;
    // Hands out height from what is left and never more: with rest at 3, take (8) returns 3 and
    // leaves 0. The parts therefore cannot add up to more than h.
    auto take = [&rest] (int amount) { const int a = juce::jlimit (0, rest, amount); rest -= a; return a; };

    y += take (juce::jlimit (2, 8, nq::scaledSize (h, 0.05f)));
    const int ledHeight = take (atLeast (nq::scaledSize (h, 0.025f), 2));
    const int ledY = y;
    y += ledHeight;

    const int r = take (atLeast (nq::scaledSize (h, 0.128f), 4));
    // The row's height is already out of rest, so y + rest is the area's bottom less r and the
    // page row sits at the lower edge.
    const int pageRowTop = y + rest;
    dividerPath.addRectangle ((float) x, (float) pageRowTop, (float) w, 1.0f);

    const int a = juce::jmin (w, nq::scaledSize (w, 0.09f));
    const int b1 = juce::jmax (0, w - a - 4);
    const int b2 = b1 - juce::jmin (b1, nq::scaledSize (w, 0.09f));
    const int r2 = r - juce::jmin (r, juce::jlimit (2, 8, nq::scaledSize (r, 0.2f)));
    const int g = juce::jmin (r2, 2);
    pageToggle.setBounds (x + a + 2, pageRowTop + g, juce::jmax (0, b2 - juce::jmin (b2, atLeast (nq::scaledSize (b2, 0.1f), 2))),
                          r2 - g);

    // A pixel kept free above and below the steps, which start one pixel lower still.
    y += take (1);
    take (1);
    const int stepY = y + juce::jmin (rest, 1);
    // If 100 pixels were left before the two single-pixel takes, the steps start 2 below the old y
    // and are 96 high, which leaves 2 free above the page row.
    const int stepHeight = juce::jmax (0, rest - 2);

    const int G = juce::jmax (w - 4, 0);
    const int I = nq::scaledSize (G, 0.0624f);
    // Sixteen columns of 0.0624 fill 0.9984 of G, and half of the remainder centres them. With w =
    // 504, G is 500 and the remainder 0.8, so the half truncates to 0 and x0 is x + 4.
    const int x0 = x + 2 + (int) ((G - 16.0 * 0.0624 * G) / 2.0) + 2;

    for (int i = 0; i < stepsPerPage; ++i)
    {
        const juce::Rectangle<int> column (x0 + i * I, stepY, I, stepHeight);
        // Both pages use the same columns, so switching pages only swaps visibility.
        getStepComponent (i).setBounds (column);
        getStepComponent (i + stepsPerPage).setBounds (column);
    }

    // Same start and width as the sixteen columns, so the strip lines up with the steps below it.
    unbuiltlayout::place (stepLed, x0, ledY, stepsPerPage * I, ledHeight);
}

void CenterSeqPanelFrame::layoutControlArea (juce::Rectangle<int> area)
{
    const int cx = area.getX(), cy = area.getY(), ch = area.getHeight();
    int cw = area.getWidth();
    const int R = juce::jmin (cw, nq::scaledSize (cw, 0.11f));
    cw -= R;
    const int W = juce::jmin (ch, nq::scaledSize (ch, 0.85f));
    const int columnWidth = R - juce::jmin (R, 2);
    snapSelector.setBounds (cx + cw, cy + juce::jmin (W, 2), columnWidth, W - juce::jmin (W, 2));
    controlPageToggle.setBounds (cx + cw, cy + W + juce::jmin (2, ch - W), columnWidth, juce::jmax (0, ch - W - 4));

    // The path would otherwise gain another rectangle on each layout.
    snapshotSeparator.clear();
    snapshotSeparator.addRectangle ((float) (cx + cw - 2), (float) (cy + 1), 1.0f, (float) juce::jmax (0, ch - 2));

    // Leaves room for the separator: with cw at 260 it is drawn at cx + 258, and the tabs end at
    // cx + 257.
    cw -= juce::jmin (cw, 2);
    controlTabs.setBounds (cx + 1, cy + 1, juce::jmax (0, cw - 2), juce::jmax (0, ch - 2));
}
