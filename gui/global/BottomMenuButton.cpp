/*
 * Keeps four radio buttons, a hidden slider and a stored property in step on one page index. A
 * click goes through buttonClicked into the slider; a change notice from the slider or its value
 * starts a short timer, and timerCallback then lights the matching button and asks the enclosing
 * bottom panel to show the page. selectedIndex remembers the page last handled, so that a click is
 * not answered by a second write. The panel binds the slider and registers the value listener.
 */
#include "gui/global/BottomMenuButton.h"

#include "gui/foundation/PropertyReaders.h"
#include "gui/global/NqMARLOv3_BottomPanel.h"

#include <cmath>

namespace
{
constexpr int selectionTimer = 0;
constexpr int selectionDelayMs = 100;
constexpr int radioGroup = 1000;
const char* const buttonTexts[] = { "Main", "------", "------", "Setting" };
const juce::Colour buttonOn { 0xffdddddd };
const juce::Colour textOffAtBuild { 0xff7a7a7a };
const juce::Colour textOffAtRefresh { 0xff707070 };
} // namespace

BottomMenuButton::BottomMenuButton()
{
    selectedIndex = 0;
    pageSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    pageSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    pageSlider.setName ("ClockType");
    currentColour = palette->role (2, colourIndex);

    for (int i = 0; i < numPages; ++i)
        setupPageButton (pageButtons[(size_t) i], i);

    // The edges are joined as one column: the first button connects downwards, the last upwards,
    // the middle two both ways.
    pageButtons[0].setConnectedEdges (juce::Button::ConnectedOnBottom);
    pageButtons[1].setConnectedEdges (juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
    pageButtons[2].setConnectedEdges (juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
    pageButtons[3].setConnectedEdges (juce::Button::ConnectedOnTop);
}

BottomMenuButton::~BottomMenuButton()
{
    stopTimer (selectionTimer);
    // Matches the addListener in NqMARLOv3_BottomPanel::setupPageSelector.
    pageSlider.getValueObject().removeListener (this);
}

void BottomMenuButton::setupPageButton (juce::TextButton& button, int index)
{
    addAndMakeVisible (button);
    button.setRadioGroupId (radioGroup);
    button.setLookAndFeel (&buttonStyle.get());
    button.setClickingTogglesState (true);
    // JUCE does not paint what lies behind an opaque component, so the button's style has to cover
    // its whole bounds.
    button.setOpaque (true);
    button.getProperties().set ("fontsize", 1.03f);
    button.getProperties().set ("fontface", "Medium");
    button.getProperties().set ("istextdisp", 1);
    button.getProperties().set ("corner", 1.5);
    applyButtonColours (button, textOffAtBuild);
    button.setButtonText (buttonTexts[index]);
    // buttonClicked reads this property back to learn which page the button stands for.
    button.getProperties().set ("index", index);
    button.onClick = [this, &button] { buttonClicked (&button); };
}

void BottomMenuButton::applyButtonColours (juce::TextButton& button, juce::Colour textOff)
{
    nq::writeColourProperty (button, "bgcolor", currentColour);
    nq::writeColourProperty (button, "outlinecolor", currentColour);
    button.setColour (juce::TextButton::buttonOnColourId, buttonOn);
    button.setColour (juce::TextButton::buttonColourId, currentColour);
    button.setColour (juce::TextButton::textColourOffId, textOff);
    button.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
}

// Stacks four buttons of 23% of the usable height with one-pixel gaps and splits the rest above
// and below. For h = 104, usable is 100, a button is 23 high and 5 pixels remain; half of that,
// cut to 2, puts the tops at 4, 28, 52 and 76.
std::array<juce::Rectangle<int>, BottomMenuButton::numPages> BottomMenuButton::computeLayout (int w, int h)
{
    const int usable = juce::jmax (0, h - 4);
    const int buttonHeight = (int) ((float) usable * 0.23f);
    int y = 2 - (int) ((float) (usable - 4 * buttonHeight - 3) * -0.5f);

    std::array<juce::Rectangle<int>, numPages> result;

    for (auto& r : result)
    {
        r = { 2, y, juce::jmax (0, w - 4), buttonHeight };
        y += buttonHeight + 1;
    }

    return result;
}

double BottomMenuButton::limitedStoredValue() const
{
    // As the slider limits a value: to the nearest whole page, within the pages.
    const double value = pageSlider.getValue();
    // The finite test comes first because NaN would slip through the limits, and casting it to int
    // is undefined. 1.5 gives 2 and 7 gives 3, but infinity gives 0, not the last page.
    return std::isfinite (value) ? juce::jlimit (0.0, numPages - 1.0, std::floor (value + 0.5)) : 0.0;
}

int BottomMenuButton::storedPage() const
{
    return juce::jlimit (0, numPages - 1, (int) limitedStoredValue());
}

void BottomMenuButton::storeLimitedPage()
{
    // The write may bring valueChanged back here, but by then the property equals the limited
    // value, so nothing is written again.
    const auto limited = limitedStoredValue();

    // Compared as numbers (what is no number compares unequal), so a page stored as an integer or
    // as text is left as it is.
    if (! ((double) storedValue.getValue() == limited))
        storedValue = limited;
}

void BottomMenuButton::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void BottomMenuButton::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());

    for (int i = 0; i < numPages; ++i)
        pageButtons[(size_t) i].setBounds (layout[(size_t) i]);
}

void BottomMenuButton::refreshColours()
{
    // Reads colourIndex, so the owner has to set that before calling.
    currentColour = palette->role (2, colourIndex);

    for (auto& button : pageButtons)
        applyButtonColours (button, textOffAtRefresh);

    repaint();
}

void BottomMenuButton::buttonClicked (juce::Button* button)
{
    // In a radio group, JUCE also sends a click message for the button that is being switched off;
    // this test lets the newly lit one through.
    if (button == nullptr || ! button->getToggleState())
        return;

    const int index = button->getProperties()["index"];
    jassert (index >= 0 && index < numPages);

    if (index != selectedIndex && index >= 0)
    {
        // Set before the slider, so that the timer started by the change finds the index already
        // current and leaves the buttons alone.
        selectedIndex = index;
        pageSlider.setValue (index, juce::sendNotificationSync);
    }
}

void BottomMenuButton::sliderValueChanged (juce::Slider*)
{
    // Starting a running timer begins its delay again, so a quick run of changes ends in one page
    // switch.
    startTimer (selectionTimer, selectionDelayMs);
}

void BottomMenuButton::valueChanged (juce::Value&)
{
    storeLimitedPage();
    startTimer (selectionTimer, selectionDelayMs);
}

void BottomMenuButton::timerCallback (int timerId)
{
    if (timerId != selectionTimer)
        return;

    const int value = storedPage();

    if (value != selectedIndex)
    {
        selectedIndex = value;
        // Lit without notification, otherwise buttonClicked would run for a change that did not
        // come from a click. The radio group switches the other buttons off.
        pageButtons[(size_t) value].setToggleState (true, juce::dontSendNotification);
    }

    // JUCE timers repeat until stopped; this one is meant to fire once per change.
    stopTimer (selectionTimer);

    if (auto* bottomPanel = findParentComponentOfClass<NqMARLOv3_BottomPanel>())
        bottomPanel->showPage (storedPage());
}
