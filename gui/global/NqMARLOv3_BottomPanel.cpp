/*
 * Lays out the bottom panel as a framed page selector on the left and a tabbed page area on the
 * right, and connects the two. The selector's slider is bound to the "btm_wndwsel" property of the
 * main tree; the selector calls showPage when that value changes, and the panel calls it itself
 * during construction and once more half a second later. setColourIndex passes a palette slot down
 * to the pages and the selector, and the last functions forward scale requests to the main page.
 */
#include "gui/global/NqMARLOv3_BottomPanel.h"

#include "gui/foundation/ColourShading.h"
#include "gui/global/RoundedFrame.h"
#include "gui/pitch/WidgetBindings.h"
#include "state/LockedTreePropertyValue.h"

namespace
{
constexpr int firstPageTimer = 0;
constexpr int firstPageDelayMs = 500;
constexpr int scaleRefreshDelayMs = 200;
const char* const tabNames[] = { "Main", "----", "----", "Settings" };
const juce::Colour floatingWindowBackground { 0xff505050 };
constexpr double floatingWindowAspectRatio = 1.4;
constexpr int floatingWindowTitleBarHeight = 22;
} // namespace

NqMARLOv3_BottomPanel::Layout NqMARLOv3_BottomPanel::computeLayout (int w, int h)
{
    // For 1002 by 202, the inner area is 1000 by 200, the selector strip 48 wide and the margin 2.
    // The frame is then 44 by 196 at (3, 3), the selector 42 by 194 at (4, 4), and the pages start
    // at x = 51 with width 950. The lower limits of 0 keep tiny sizes from going negative.
    const int width = juce::jmax (0, w - 2), height = juce::jmax (0, h - 2);
    const int selectorWidth = juce::jmin (width, (int) ((float) width * 0.048f));
    const int margin = juce::jlimit (2, 12, (int) ((float) selectorWidth * 0.06f));
    const int frameWidth = juce::jmax (0, selectorWidth - 2 * margin);
    const int frameHeight = juce::jmax (0, height - 2 * margin);

    return { { margin + 1, margin + 1, frameWidth, frameHeight },
             { margin + 2, margin + 2, juce::jmax (0, frameWidth - 2), juce::jmax (0, frameHeight - 2) },
             { selectorWidth + 3, 1, juce::jmax (0, width - selectorWidth - 2), height } };
}

NqMARLOv3_BottomPanel::NqMARLOv3_BottomPanel (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree,
                                              juce::ValueTree paramTree, Marlov3GlobalData* global, ScaleData* scale)
    : mainPage (state, mainTree, paramTree, *global, *scale),
      settingsPage (state),
      floatingWindow ("Test", floatingWindowBackground, juce::DocumentWindow::closeButton, mainTree),
      guiState (mainTree)
{
    const auto fill = palette->role (2, colourIndex);
    frameFill.setFill (fill);
    frameOutline.setFill (nq::lightenChannels (fill, 0.89285713));
    addAndMakeVisible (frameFill);
    addAndMakeVisible (frameOutline);

    addAndMakeVisible (pageSelector);
    // Has to run before showPage below, which needs the selector to hold the stored page.
    setupPageSelector();

    addAndMakeVisible (pages);
    pages.setOutline (0);
    const auto tabColour = palette->role (1, colourIndex);
    // The false leaves ownership with this panel: the pages are members, and the tabs must not
    // delete them.
    pages.addTab (tabNames[0], tabColour, &mainPage, false);
    // Tabs without a component keep tab numbers equal to page numbers, so the settings stay at
    // index 3.
    pages.addTab (tabNames[1], tabColour, nullptr, false);
    pages.addTab (tabNames[2], tabColour, nullptr, false);
    pages.addTab (tabNames[3], tabColour, &settingsPage, false);
    showPage (pageSelector.storedPage());
    setupFloatingWindow();

    // Its own timer rather than a free delayed call, so nothing outlives the panel.
    startTimer (firstPageTimer, firstPageDelayMs);
}

void NqMARLOv3_BottomPanel::timerCallback (int timerId)
{
    // Stopped at once, as a JUCE timer would otherwise keep repeating.
    stopTimer (timerId);

    if (timerId == firstPageTimer)
        showPage (pageSelector.storedPage());
}

NqMARLOv3_BottomPanel::~NqMARLOv3_BottomPanel()
{
    stopTimer (firstPageTimer);
    // Empties the tabs while the pages they point to still exist.
    pages.clearTabs();
}

void NqMARLOv3_BottomPanel::setupFloatingWindow()
{
    floatingWindow.setComponentID (MyDocumentWindow::modulatorWindowId);
    floatingWindow.setDraggable (true);
    // JUCE draws the title bar itself, which the custom height below relies on.
    floatingWindow.setUsingNativeTitleBar (false);
    floatingWindow.setTitleBarButtonsRequired (juce::DocumentWindow::closeButton, true);
    floatingWindow.setResizable (true, false);
    // Resizing keeps the width at 1.4 times the height, for example 700 by 500.
    floatingWindow.getConstrainer()->setFixedAspectRatio (floatingWindowAspectRatio);
    floatingWindow.setTitleBarHeight (floatingWindowTitleBarHeight);
    floatingWindow.setOpaque (true);
}

void NqMARLOv3_BottomPanel::setupPageSelector()
{
    auto& slider = pageSelector.pageSlider;
    // Bound first, because the steps below read the page from the slider. The range runs from 0 to
    // 3 in whole steps, with 0 as the default.
    bindSliderToProperty (guiState, "btm_wndwsel", 0.0f, { 0.0, 3.0, 1.0, 1.0 }, slider);
    pageSelector.storedValue.referTo (state::lockedTreePropertyValue (guiState, "btm_wndwsel"));
    // A stored page of 7 is written back as 3 before the selection is taken from it.
    pageSelector.storeLimitedPage();
    pageSelector.selectedIndex = pageSelector.storedPage();
    // Lit without notification, so start-up does not count as a click.
    pageSelector.pageButtons[(size_t) pageSelector.selectedIndex].setToggleState (true, juce::dontSendNotification);
    // The selector removes itself again in its destructor.
    slider.getValueObject().addListener (&pageSelector);
}

void NqMARLOv3_BottomPanel::showPage (int page)
{
    // The limit keeps any caller's number on an existing tab.
    pages.setCurrentTabIndex (juce::jlimit (0, BottomMenuButton::numPages - 1, page));
}

void NqMARLOv3_BottomPanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void NqMARLOv3_BottomPanel::resized()
{
    // A depth of 0 hides the tab bar, leaving the selector to switch pages.
    pages.setTabBarDepth (0);
    const auto layout = computeLayout (getWidth(), getHeight());
    setRoundedFrame (frameFill, frameOutline, layout.frame.toFloat(), 0.5f);

    pageSelector.setBounds (layout.selector);
    pages.setBounds (layout.pages);
}

void NqMARLOv3_BottomPanel::setColourIndex (int index)
{
    colourIndex = juce::jlimit (0, GuiPalette::numSlots - 1, index);
    currentColour = palette->role (1, colourIndex);
    const auto fill = palette->role (2, colourIndex);
    frameFill.setFill (fill);
    frameOutline.setFill (nq::lightenChannels (fill, 0.4));

    for (auto* child : std::initializer_list<NqGuiBase*> { &mainPage, &settingsPage, &pageSelector })
    {
        // Set before refreshColours, which looks its colours up by this index.
        child->colourIndex = colourIndex;
        child->refreshColours();
    }

    // Includes the tabs without a component, where this colour fills the page area.
    for (int tab = 0; tab < pages.getNumTabs(); ++tab)
        pages.setTabBackgroundColour (tab, currentColour);

    repaint();
}

void NqMARLOv3_BottomPanel::startScalePanelRedraw (int delayMs)
{
    // Starts the scale panel's own timer, so the redraw happens after the delay and not inside
    // this call.
    mainPage.scalePanel.customScale.startTimer (ScaleType1Panel::redrawAndPresetNameTimer, delayMs);
}

void NqMARLOv3_BottomPanel::startScalePanelRefresh()
{
    mainPage.scalePanel.customScale.startTimer (ScaleType1Panel::redrawAndNoteNamesTimer, scaleRefreshDelayMs);
}

void NqMARLOv3_BottomPanel::initialiseScalePreset()
{
    mainPage.scalePanel.customScale.initialisePreset();
}
