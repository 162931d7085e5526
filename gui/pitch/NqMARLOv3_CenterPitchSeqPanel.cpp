/*
 * Runs the centre panel of one pitch sequencer unit, joining two step pages, two control panels, a
 * snapshot selector and a modulator area. The constructor builds and colours the children,
 * attachToState ties them to the unit's tree and attachHostParameters to the host's parameters.
 * Changes of the page, VGP and minimise toggles arrive in valueChanged, which brings the visible
 * parts into line. Each layout starts with the base's header areas, fills the divider paths from
 * them and ends by rebuilding the background shapes, so the shapes must be rebuilt after the paths
 * and never before.
 */
#include "gui/pitch/NqMARLOv3_CenterPitchSeqPanel.h"

#include "core/ScaleData.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/WidgetBindings.h"
#include "state/TreeEditLock.h"

namespace
{
constexpr int pitchKind = 0;
constexpr int numPitchUnits = 4;
constexpr int backgroundRole = 2;
constexpr double minimisedHeaderShade = 0.71428573;
constexpr double buttonOnShade = 0.9090909;
constexpr double backgroundShapeShade = 0.42553192;
constexpr float outlineCorner = 4.0f;
} // namespace

NqMARLOv3_CenterPitchSeqPanel::NqMARLOv3_CenterPitchSeqPanel (int unit, juce::ValueTree gui, juce::ValueTree modulators,
                                                              juce::Colour colour, Marlov3GlobalData* global,
                                                              ScaleData* scale, ChordData*, CtrPtchSqData*,
                                                              LfoData* lfo)
    : NqCenterUnitPanelBase (colour),
      ctrlPanel1 (unit, *this),
      ctrlPanel2 (pitchKind, unit, gui),
      page1 (unit, global),
      page2 (unit, global),
      modulatorArea (modulators, lfo, unit),
      guiState (gui),
      modulatorTree (modulators),
      scaleData (scale)
{
    // The index is part of every property and parameter key, so it must be set before
    // setUpTabToggle reads the stored tab state.
    unitIndex = unit;
    unitKind = pitchKind;
    // The centre area keeps the panel at full size when it is minimised.
    minimisesToHeaderRow = true;
    powerButton.getProperties().set ("uniti", unitIndex);

    currentColour = palette->role (backgroundRole, colourIndex);
    // Clicks pass through the background to the panel itself, where a right click opens the preset
    // menu.
    backgroundComposite.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (backgroundComposite);
    backgroundComposite.toBack();

    headerColourNormal = palette->unitShade (pitchKind);
    headerColourMinimised = nq::darkenChannels (unitColour, minimisedHeaderShade);

    addAndMakeVisible (pageContainer);
    pageContainer.setOutline (0);
    // The false tells the container not to delete the pages, which are members of this panel.
    pageContainer.addTab ("Step 1~16", palette->role (backgroundRole, colourIndex), &page1, false);
    pageContainer.addTab ("Step 17~32", palette->role (backgroundRole, colourIndex), &page2, false);

    addAndMakeVisible (snapSelector);
    snapSelector.setVerticalLayout();

    for (juce::Component* c : std::initializer_list<juce::Component*> { &ctrlPanel1, &ctrlPanel2, &modulatorArea })
        addAndMakeVisible (c);

    for (auto* button : { &pageButton, &vgpButton1, &vgpButton2 })
        setUpPageStyleButton (*button);

    // The settings from here on replace some of those made by setUpPageStyleButton, so they have
    // to come after that loop.
    pageButton.setTooltip ("Switch the step page (1~16/17~32)");
    pageButton.getProperties().set ("fontsize", 1.0);

    for (auto* button : { &vgpButton1, &vgpButton2 })
    {
        button->setTooltip ("Shows the edit panel for velocity, gate and probability");
        button->setLookAndFeel (&vgpStyle.get());
    }

    // The two VGP buttons act as one switch. Each click copies its state to the other silently,
    // which keeps the copy from counting as another click, and then updates both pages.
    vgpButton1.onClick = [this]
    {
        vgpButton2.setToggleState (vgpButton1.getToggleState(), juce::dontSendNotification);
        showVgpMode();
    };
    vgpButton2.onClick = [this]
    {
        // dontSendNotification silences only the button's own listeners. The toggle Value still
        // changes, so a click on the second button also reaches what is tied to the first one's
        // Value.
        vgpButton1.setToggleState (vgpButton2.getToggleState(), juce::dontSendNotification);
        showVgpMode();
    };

    setUpTabToggle();
    // Listening to the Value, not to clicks, also catches changes made by code such as
    // initialiseUnit.
    minimiseButton.getToggleStateValue().addListener (this);
    applyRelativeModeToSteps();
    refreshColours();
    repaint();
    // The panel is drawn from a cached image, so a change in what paint uses shows only after a
    // repaint.
    setBufferedToImage (true);
}

NqMARLOv3_CenterPitchSeqPanel::~NqMARLOv3_CenterPitchSeqPanel()
{
    // The shapes are members of this panel, not owned by the composite; they are detached before
    // either is destroyed.
    backgroundComposite.removeAllChildren();
    minimiseButton.getToggleStateValue().removeListener (this);
    // This listener and the next were added in attachToState. Removing them is harmless if that
    // was never called.
    pageButton.getToggleStateValue().removeListener (this);
    vgpButton1.getToggleStateValue().removeListener (this);

    // JUCE requires a look-and-feel to outlive its use by a component, so the buttons drop theirs
    // before members are destroyed.
    for (auto* button : { &pageButton, &vgpButton1, &vgpButton2, &tabToggle })
        button->setLookAndFeel (nullptr);
}

// Units count from one in the keys: index 0 with "snp" gives "p1m11_snp", index 2 with "pwr" gives
// "p1m13_pwr".
juce::String NqMARLOv3_CenterPitchSeqPanel::unitKey (const juce::String& field) const
{
    return "p1m1" + juce::String (unitIndex + 1) + "_" + field;
}

void NqMARLOv3_CenterPitchSeqPanel::setUpPageStyleButton (juce::TextButton& button)
{
    const auto panelColour = palette->role (backgroundRole, colourIndex);

    addAndMakeVisible (button);
    button.setClickingTogglesState (true);
    button.setLookAndFeel (&pageStyle.get());
    button.getProperties().set ("fontsize", 1.25);
    nq::writeColourProperty (button, "bgcolor", panelColour);
    // Written without its alpha byte, as a transparent outline.
    button.getProperties().set ("outlinecolor", "505050");
    button.setColour (juce::TextButton::buttonOnColourId, nq::darkenChannels (unitColour, buttonOnShade));
    button.setColour (juce::TextButton::buttonColourId, panelColour);
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff787878));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff202020));
}

void NqMARLOv3_CenterPitchSeqPanel::setUpTabToggle()
{
    addAndMakeVisible (tabToggle);
    tabToggle.setLookAndFeel (&tabStyle.get());
    tabToggle.setTooltip ("Switch the step page (1~16/17~32)");
    tabToggle.setClickingTogglesState (true);
    nq::writeColourProperty (tabToggle, "bgcolor", palette->role (backgroundRole, colourIndex));
    tabToggle.setColour (juce::TextButton::buttonOnColourId, unitColour);
    tabToggle.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff3a3a3a));
    tabToggle.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff303030));
    tabToggle.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff303030));

    bool on = false;
    {
        // The lock covers only the read; the result is copied out so that the button is touched
        // after it is released.
        const juce::ScopedLock sl (state::treeLockFor (guiState));
        // Going through a string accepts both a number 1 and a text "1". A missing property reads
        // as 0 and leaves the toggle off.
        on = guiState["c_pchsq" + juce::String (unitIndex + 1) + "_tab"].toString().getIntValue() == 1;
    }

    tabToggle.setToggleState (on, juce::dontSendNotification);
    tabToggle.onClick = [this] { storeTabState(); };
}

void NqMARLOv3_CenterPitchSeqPanel::storeTabState()
{
    // Stored in the GUI tree, not the unit's tree, as the same 1 or 0 that setUpTabToggle compares
    // against.
    state::setTreeProperty (guiState, "c_pchsq" + juce::String (unitIndex + 1) + "_tab", tabToggle.getToggleState() ? 1 : 0);
    showControlPanels();
}

void NqMARLOv3_CenterPitchSeqPanel::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix)
{
    // The last argument tells the pages apart: both use the same tree and prefix, page 0 for the
    // first half of the steps and page 1 for the second.
    page1.attachToState (unitTree, keyPrefix, 0);
    page2.attachToState (unitTree, keyPrefix, 1);
    page1.setPageIndex (0);
    page2.setPageIndex (1);

    ctrlPanel1.attachToState (unitTree, keyPrefix);

    bindButtonToProperty (unitTree, unitKey ("page"), false, pageButton);
    // The listener is added after the binding, and the calls at the end apply the bound state
    // directly, so the panel is right without waiting for a callback.
    pageButton.getToggleStateValue().addListener (this);

    bindButtonToProperty (unitTree, unitKey ("vgp"), false, vgpButton1);
    vgpButton1.getToggleStateValue().addListener (this);
    // Only the first VGP button is bound to the tree; the second just mirrors it.
    vgpButton2.setToggleState (vgpButton1.getToggleState(), juce::dontSendNotification);

    showControlPanels();
    updatePageVisibility();
    showVgpMode();
}

void NqMARLOv3_CenterPitchSeqPanel::attachHostParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPowerParameter (state, unitKey ("pwr"));
    // The power switch is attached first, so that the children are enabled from the switch as the
    // parameter leaves it.
    setUnitEnabled (powerButton.getToggleState());
    ctrlPanel2.rndPanel.setColourIndex (0);
    snapSelector.attachSnapshotParameter (unitIndex + 1, state, unitKey ("snp"));
    ctrlPanel1.channelPanel.attachChannelParameter (state, unitKey ("ch"));
    showControlPanels();
    updatePageVisibility();
}

void NqMARLOv3_CenterPitchSeqPanel::valueChanged (juce::Value& value)
{
    // Minimising leaves the panel's size unchanged, so JUCE would not lay it out again; resized is
    // called by hand. The new header colour has to be in place first, because resized rebuilds the
    // background with it.
    if (value.refersToSameSourceAs (minimiseButton.getToggleStateValue()))
    {
        refreshHeaderColours();
        resized();
        repaint();
        return;
    }

    // The page and VGP toggles share this path. Each call sets its state from the buttons, so
    // repeating one that did not change does no harm.
    showControlPanels();
    updatePageVisibility();
    showVgpMode();
    // Needed when the bound property changes from elsewhere, where no click handler has copied the
    // state.
    vgpButton2.setToggleState (vgpButton1.getToggleState(), juce::dontSendNotification);
}

void NqMARLOv3_CenterPitchSeqPanel::showVgpMode()
{
    const bool on = vgpButton1.getToggleState();
    page1.setVgpMode (on);
    page2.setVgpMode (on);
}

void NqMARLOv3_CenterPitchSeqPanel::showControlPanels()
{
    ctrlPanel1.setVisible (! isMinimised());
    ctrlPanel2.setVisible (! isMinimised());
}

void NqMARLOv3_CenterPitchSeqPanel::updatePageVisibility()
{
    const bool second = pageButton.getToggleState();
    pageContainer.setVisible (! isMinimised());
    pageContainer.setCurrentTabIndex (second ? 1 : 0);

    // Only the page now in front is laid out again, and not before the first resized has given the
    // panel its bounds.
    if (laidOut)
        getPage (second ? 1 : 0).relayoutSteps();
}

bool NqMARLOv3_CenterPitchSeqPanel::isRelativeModeOn() const
{
    return ctrlPanel1.relativeModeButton.getToggleState();
}

void NqMARLOv3_CenterPitchSeqPanel::applyRelativeModeToSteps()
{
    const bool relative = isRelativeModeOn();

    // Each step holds its own copy of the flag, so a change of the relative mode button has to be
    // passed on to both pages through this method.
    for (auto* page : { &page1, &page2 })
        for (auto& step : page->steps)
            step.setRelativeFlag (relative);

    ctrlPanel2.setAll.showTargetEditor();
}

CenterPitchSeq_StepUnit& NqMARLOv3_CenterPitchSeqPanel::getStep (int step) noexcept
{
    // Steps count from zero across both pages. With 16 to a page, step 20 is slot 4 of the second
    // page, while -3 is held at 0 and 40 at 31.
    const int index = juce::jlimit (0, 2 * CenterPitchSeq_PageUnit::stepsPerPage - 1, step);
    return getPage (index / CenterPitchSeq_PageUnit::stepsPerPage).steps[(size_t) (index % CenterPitchSeq_PageUnit::stepsPerPage)];
}

void NqMARLOv3_CenterPitchSeqPanel::refreshNoteNames()
{
    // The index is about to select an entry of the scale's unit table, so an index outside the
    // four pitch units stops here.
    if (! juce::isPositiveAndBelow (unitIndex, numPitchUnits))
        return;

    const bool followScale = scaleData != nullptr && scaleData->targetUnits[(size_t) unitIndex].load();
    CenterPitchSeq_StepUnit::NoteNames names;

    // A followed scale names every note by its full number. The fixed names repeat instead: with
    // twelve of them, note 14 would take entry 2.
    for (int i = 0; i < CenterPitchSeq_StepUnit::numNoteNames; ++i)
        names[(size_t) i] = followScale ? scaleData->getNoteName (i) : noteNames[(size_t) (i % (int) noteNames.size())];

    for (auto* page : { &page1, &page2 })
        for (auto& step : page->steps)
            step.setNoteNames (names);
}

void NqMARLOv3_CenterPitchSeqPanel::setUnitEnabled (bool enabled)
{
    // The power and minimise buttons are left out on purpose of use: a unit that is switched off
    // can still be switched on again or folded away.
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &pageButton, &vgpButton1, &vgpButton2, &tabToggle, &ctrlPanel1, &ctrlPanel2, &pageContainer,
             &snapSelector, &page1, &page2, &modulatorArea })
        c->setEnabled (enabled);
}

void NqMARLOv3_CenterPitchSeqPanel::initialiseUnit()
{
    // Opens and powers the unit with notification, so that listeners of both buttons follow. The
    // step data is not touched here; the preset menu has the processor reset it afterwards.
    minimiseButton.setToggleState (false, juce::sendNotification);
    powerButton.setToggleState (true, juce::sendNotification);
}

void NqMARLOv3_CenterPitchSeqPanel::refreshColours()
{
    currentColour = palette->role (backgroundRole, colourIndex);
    snapSelector.applyColours (palette->role (2, colourIndex), palette->role (33, colourIndex),
                               palette->role (36, colourIndex), palette->role (2, colourIndex),
                               palette->role (2, colourIndex), palette->role (32, colourIndex), 1.05f);

    for (auto* page : { &page1, &page2 })
    {
        // The page must have the new index before it refreshes, since it looks its colours up with
        // it.
        page->colourIndex = colourIndex;
        page->refreshColours();
    }

    refreshHeaderColours();
    rebuildBackground();
    repaint();
}

void NqMARLOv3_CenterPitchSeqPanel::rebuildBackground()
{
    // The minimised form uses one shape and the full form all of them, so shapes left from the
    // other state would stay visible.
    backgroundComposite.removeAllChildren();

    if (isMinimised())
    {
        juce::Path header;
        header.addRoundedRectangle (headerArea, outlineCorner);
        backgroundShapes[0].setPath (header);
        backgroundShapes[0].setFill (headerColourMinimised);
        backgroundShapes[0].setStrokeType (juce::PathStrokeType (0.0f));
        backgroundComposite.addAndMakeVisible (backgroundShapes[0]);
        return;
    }

    const auto k = nq::darkenChannels (unitColour, backgroundShapeShade);
    // The order is also the drawing order, back to front, and fixes what indices 1 and 2 mean
    // after the loop. The list must have an entry for each background shape, as the loop runs over
    // the shapes.
    const juce::Path* paths[] = { &dividerPath, &outlinePath, &headerPath, &snapshotDivider, &controlPanelDivider };

    for (size_t i = 0; i < backgroundShapes.size(); ++i)
    {
        auto& shape = backgroundShapes[i];
        shape.setPath (*paths[i]);
        shape.setFill (k);
        shape.setStrokeType (juce::PathStrokeType (0.0f));
        backgroundComposite.addAndMakeVisible (shape);
    }

    // The outline is a frame line; the header strip is filled with the unit kind's shade.
    backgroundShapes[1].setFill (juce::Colours::transparentBlack);
    // These lines override the plain fill the loop gave, so they must stay below it.
    backgroundShapes[1].setStrokeType (juce::PathStrokeType (1.0f));
    backgroundShapes[1].setStrokeFill (k);
    backgroundShapes[2].setFill (palette->unitShade (pitchKind));
}

void NqMARLOv3_CenterPitchSeqPanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

// Every pass lays the panel out afresh from the header's areas, so the same size always gives the
// same bounds. Minimised, only the header row shows; the rest keeps its last bounds, hidden.
void NqMARLOv3_CenterPitchSeqPanel::resized()
{
    // Comes first because it sets the header, body, side and lower areas that everything below
    // reads.
    layoutHeader();
    const bool shown = ! isMinimised();

    for (juce::Component* c : std::initializer_list<juce::Component*> { &modulatorArea, &snapSelector, &ctrlPanel1,
                                                                         &ctrlPanel2, &pageButton, &pageContainer })
        c->setVisible (shown);

    // The page style buttons hidden here keep their state, so the VGP mode bound to the first one
    // still reaches the pages.
    for (auto* button : { &vgpButton1, &vgpButton2, &tabToggle })
        button->setVisible (false);

    if (shown)
    {
        modulatorArea.setBounds (lowerArea);
        // Set before layoutSideColumn gives the control panel its bounds, so that its layout can
        // use the wide spacing.
        ctrlPanel1.wideSpacing = true;
        layoutButtonRow();
        layoutSideColumn();
        updatePageVisibility();
    }

    // Runs after the layout, since the shapes take copies of the paths it has just filled.
    rebuildBackground();
    // Set last, so the first pass does not ask the current page to lay its steps out again, while
    // later passes do.
    laidOut = true;
}

void NqMARLOv3_CenterPitchSeqPanel::layoutButtonRow()
{
    auto body = bodyArea;
    // The top margin is 2.5% of the height held between 2 and 8: a body 400 high would give 10 and
    // gets 8. The outer limit keeps it within a body lower than that.
    body.removeFromTop (juce::jmin (body.getHeight(), juce::jlimit (2, 8, nq::scaledSize (body.getHeight(), 0.025f))));
    body.removeFromLeft (juce::jmin (body.getWidth(), 2));

    const int x = body.getX(), w = body.getWidth();
    const int t = juce::jmin (body.getHeight(), juce::jmax (nq::scaledSize (body.getHeight(), 0.065f), 4));
    const int rowY = body.getBottom() - t;
    body.removeFromBottom (t);
    const int gap = juce::jmin (t, juce::jlimit (2, 8, nq::scaledSize (t, 0.1f)));
    const int r = t - gap;

    const int w1 = juce::jmin (w, nq::scaledSize (w, 0.09f));
    // Appends to the path as layoutHeader left it; unlike the side column's dividers, it is not
    // cleared here.
    dividerPath.addRectangle ((float) x, (float) rowY, (float) w, 1.0f);
    dividerPath.addRectangle ((float) (x + w1), (float) rowY, 1.0f, (float) r);

    const int y2 = rowY + juce::jmin (r, 2);
    const int h2 = juce::jmax (r - juce::jmin (r, 2), 0);

    const int m1 = nq::scaledSize (w1, 0.12f);
    vgpButton1.setBounds (x + m1, y2, juce::jmax (w1 - 2 * m1, 0), h2);

    // For a width of 600, both end cells are 54 wide. The middle gets 600 - 54 - 4 - 54 = 488, so
    // the last cell starts 544 from the left and ends 2 short of the edge.
    int w2 = juce::jmax (w - w1 - 4, 0);
    const int w3 = juce::jmin (w2, nq::scaledSize (w, 0.09f));
    w2 -= w3;
    const int x3 = x + w1 + 2 + w2;
    dividerPath.addRectangle ((float) x3, (float) y2, 1.0f, (float) h2);

    const int m3 = nq::scaledSize (w3, 0.12f);
    vgpButton2.setBounds (x3 + m3, y2, juce::jmax (w3 - 2 * m3, 0), h2);

    // A tenth of the middle cell, at least 2 pixels where there is room, stays free to the right
    // of the page button.
    const int g2 = juce::jmin (w2, juce::jmax (nq::scaledSize (w2, 0.1f), 2));
    pageButton.setBounds (x + w1 + 2, y2, w2 - g2, h2);

    body.removeFromTop (juce::jmin (body.getHeight(), 1));
    body.removeFromBottom (juce::jmin (body.getHeight(), 1));

    // Pages are switched by the page button, so the container's own tab bar gets no space. The
    // depth is set only when it differs.
    if (pageContainer.getTabBarDepth() != 0)
        pageContainer.setTabBarDepth (0);

    pageContainer.setBounds (body.getX() + 1, body.getY() + 1, juce::jmax (body.getWidth() - 2, 0),
                             juce::jmax (body.getHeight() - 2, 0));
}

void NqMARLOv3_CenterPitchSeqPanel::layoutSideColumn()
{
    const auto side = sideColumnArea;
    const int x = side.getX(), y = side.getY(), w = side.getWidth(), h = side.getHeight();
    // The snapshot strip takes about 11% at the right: a column 300 wide gives it 33 and leaves
    // 267 for the control panels.
    const int ws = juce::jmin (w, nq::scaledSize (w, 0.11f));
    const int columnWidth = w - ws;

    const int m = nq::scaledSize (h, 0.18f);
    snapSelector.setBounds (x + columnWidth, y + m, juce::jmax (ws - juce::jmin (ws, 2), 0), juce::jmax (h - 2 * m, 0));
    // Cleared on every pass, or lines from earlier sizes would pile up in the path.
    snapshotDivider.clear();
    snapshotDivider.addRectangle ((float) (x + columnWidth - 2), (float) (y + 1), 1.0f, (float) (h - 2));

    const int x4 = x + 2, y4 = y + 2;
    const int w4 = juce::jmax (columnWidth - 4, 0), h4 = juce::jmax (h - 4, 0);
    // The upper panel gets 52% of the inner height. At a column height of 400 that is about 206 of
    // 396, then a 2 pixel gap, with about 188 for the lower panel.
    const int h1 = juce::jmin (h4, nq::scaledSize (h4, 0.52f));
    controlPanelDivider.clear();
    controlPanelDivider.addRectangle ((float) x4, (float) (y4 + h1), (float) w4, 1.0f);

    ctrlPanel1.setBounds (x4, y4, w4, h1);
    // The gap shrinks with the remaining height, so the lower panel's height cannot become
    // negative.
    const int g3 = juce::jmin (h4 - h1, 2);
    ctrlPanel2.setBounds (x4, y4 + h1 + g3, w4, h4 - h1 - g3);
}
