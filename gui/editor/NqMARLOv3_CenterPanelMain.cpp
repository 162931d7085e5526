/*
 * Arranges a header strip over a viewport that holds the unit content, and keeps a second scroll
 * bar in step with the viewport's own. Both bars report to scrollBarMoved, which tells them apart
 * by name and passes the position across. Each layout pass hides the bars, gives the content the
 * viewport's size and starts a short timer, whose callback copies the scroll range to the second
 * bar if that is visible by then.
 */
#include "gui/editor/NqMARLOv3_CenterPanelMain.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"

namespace
{
constexpr int scrollSyncTimer = 0;
// Each resize starts the timer anew, so a run of quick resizes ends in one callback, 200 ms after
// the last.
constexpr int scrollSyncDelayMs = 200;
const juce::Colour thumbColour { 0xffa8a8a8 };
const juce::Colour toggleOutline { 0xff101010 };
const juce::Colour toggleTextOff { 0xff656565 };
} // namespace

void CustomScrollbar::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The viewport's own bar is a plain juce::ScrollBar, so the event does not come back here.
    // Outside a centre area the wheel does nothing.
    if (auto* centre = findParentComponentOfClass<NqMARLOv3_CenterPanelMain>())
        centre->getViewport().getVerticalScrollBar().mouseWheelMove (e, wheel);
}

// Each part is cut to the height still left, so no rectangle gets a negative height. With h = 102
// the top margin is 2, the strip gets its minimum of 4 and the gap 2, so the viewport starts at 8
// and is 94 high. With h = 5 the strip gets the remaining 3 and the viewport has no height.
NqMARLOv3_CenterPanelMain::Layout NqMARLOv3_CenterPanelMain::computeLayout (int w, int h)
{
    const int top = juce::jmin (h, 2);
    const int strip = juce::jmin (h - top, juce::jmax (nq::scaledSize (h - top, 0.025f), 4));
    const int gap = juce::jmin (h - top - strip, 2);
    const int viewportY = top + strip + gap;
    return { { 0, top, w, strip }, { 0, viewportY, w, h - viewportY } };
}

NqMARLOv3_CenterPanelMain::NqMARLOv3_CenterPanelMain (juce::AudioProcessorValueTreeState& state,
                                                      juce::ValueTree mainTree, juce::ValueTree paramTree,
                                                      Marlov3GlobalData* global, ScaleData* scale, ChordData* chord,
                                                      CtrPtchSqData* pitch, LfoData* lfo)
    : viewport (mainTree),
      background (palette->role (2, colourIndex))
{
    addAndMakeVisible (headerStrip);
    headerStrip.toBack();
    addAndMakeVisible (viewport);

    content = std::make_unique<NqMARLOv3_CenterContent> (state, mainTree, paramTree, global, scale, chord, pitch, lfo);
    // The false leaves ownership with the content pointer; the viewport only refers to the
    // component.
    viewport.setViewedComponent (content.get(), false);

    setUpScrollBar (viewport.getVerticalScrollBar(), "right");
    setUpScrollBar (secondScrollBar, "left");
    addChildComponent (secondScrollBar);

    viewport.setScrollBarsShown (true, false, true, false);
    viewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::never);

    setUpScrollBarToggle();
}

NqMARLOv3_CenterPanelMain::~NqMARLOv3_CenterPanelMain()
{
    stopTimer (scrollSyncTimer);
    // The viewport must let go of the content before it is deleted, as it holds no ownership of
    // it.
    viewport.setViewedComponent (nullptr, false);
    content.reset();
}

void NqMARLOv3_CenterPanelMain::setUpScrollBar (juce::ScrollBar& bar, const juce::String& name)
{
    bar.setAutoHide (false);
    // The bar does not own the style. The shared pointer is declared ahead of the viewport and the
    // second bar, so it is destroyed after them.
    bar.setLookAndFeel (&baseStyle.get());
    bar.setColour (juce::ScrollBar::thumbColourId, thumbColour);
    bar.setColour (juce::ScrollBar::backgroundColourId, nq::lightenChannels (palette->role (2, colourIndex), 0.90909088));
    bar.addListener (this);
    // scrollBarMoved depends on this name: "right" is the viewport's bar, "left" the second one.
    bar.setName (name);
}

void NqMARLOv3_CenterPanelMain::setUpScrollBarToggle()
{
    addAndMakeVisible (scrollBarToggle);
    scrollBarToggle.setName ("1");
    scrollBarToggle.setLookAndFeel (&editButtonStyle.get());
    scrollBarToggle.setClickingTogglesState (true);
    scrollBarToggle.setTooltip ("Show/Hide the scrollbar");
    scrollBarToggle.getProperties().set ("fontsize", 0.91f);

    const auto fill = palette->role (2, colourIndex);
    nq::writeColourProperty (scrollBarToggle, "bgcolor", fill);
    nq::writeColourProperty (scrollBarToggle, "outlinecolor", toggleOutline);
    scrollBarToggle.setColour (juce::TextButton::buttonColourId, fill);
    scrollBarToggle.setColour (juce::TextButton::buttonOnColourId, fill);
    scrollBarToggle.setColour (juce::TextButton::textColourOffId, toggleTextOff);
    scrollBarToggle.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    scrollBarToggle.setToggleState (true, juce::dontSendNotification);
    // JUCE has already flipped the toggle state when onClick runs; the click then repeats the
    // layout pass.
    scrollBarToggle.onClick = [this] { resized(); };
}

void NqMARLOv3_CenterPanelMain::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void NqMARLOv3_CenterPanelMain::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());
    juce::Path strip;
    strip.addRectangle (layout.strip);
    headerStrip.setPath (strip);

    secondScrollBar.setVisible (false);
    viewport.setScrollBarsShown (false, false, false, false);
    viewport.setScrollBarThickness (getLookAndFeel().getDefaultScrollbarWidth());

    // The content gets the same width and height as the viewport, so it fills the view and leaves
    // nothing to scroll.
    content->setBounds (layout.viewport);
    viewport.setBounds (layout.viewport);
    startTimer (scrollSyncTimer, scrollSyncDelayMs);
}

void NqMARLOv3_CenterPanelMain::refreshColours()
{
    background = palette->role (2, colourIndex);
    const auto stripColour = palette->role (1, colourIndex);
    headerStrip.setFill (stripColour);

    nq::writeColourProperty (scrollBarToggle, "bgcolor", stripColour);
    scrollBarToggle.setColour (juce::TextButton::buttonColourId, stripColour);
    scrollBarToggle.setColour (juce::TextButton::buttonOnColourId, stripColour);
    scrollBarToggle.setColour (juce::TextButton::textColourOffId, nq::darkenChannels (stripColour, 0.5263158));
    repaint();
}

// A move of the viewport's bar is copied silently, which ends the exchange there. A move of the
// second bar has to notify, because the viewport scrolls by listening to its own bar; the callback
// that follows merely sets the second bar to the position it already has.
void NqMARLOv3_CenterPanelMain::scrollBarMoved (juce::ScrollBar* bar, double newRangeStart)
{
    if (bar->getName() == "right")
        secondScrollBar.setCurrentRangeStart (newRangeStart, juce::dontSendNotification);
    else if (bar->getName() == "left")
        viewport.getVerticalScrollBar().setCurrentRangeStart (newRangeStart, juce::sendNotificationAsync);
}

void NqMARLOv3_CenterPanelMain::timerCallback (int timerId)
{
    if (timerId != scrollSyncTimer)
        return;

    // JUCE timers repeat until stopped, and one copy per layout pass is enough.
    stopTimer (scrollSyncTimer);

    if (secondScrollBar.isVisible())
    {
        auto& source = viewport.getVerticalScrollBar();
        // The limits go first, because a scroll bar clips its current range to them: with old
        // limits of 0 to 100, a range of 150 to 200 would be moved back inside 100.
        secondScrollBar.setRangeLimits (source.getRangeLimit(), juce::dontSendNotification);
        secondScrollBar.setCurrentRange (source.getCurrentRange(), juce::dontSendNotification);
    }
}

void NqMARLOv3_CenterPanelMain::focusViewport()
{
    // JUCE expects a component to be on screen when it grabs the keyboard focus, so a hidden
    // viewport is left alone.
    if (viewport.isShowing())
        viewport.grabKeyboardFocus();
}
