/*
 * Keeps a radio group and a slider's stored number in step, with `selected` remembering the last
 * index handled so that neither side echoes the other.
 */
#include "gui/pitch/RadioSelection.h"

#include "core/SafeConvert.h"

const juce::Identifier RadioSelection::indexProperty ("index");

RadioSelection::RadioSelection (juce::Slider& valueSlider, std::function<juce::Button& (int)> buttonAt, int numButtons)
    : slider (valueSlider), button (std::move (buttonAt)), count (numButtons)
{
}

int RadioSelection::storedValue() const
{
    return nq::truncateToInt (slider.getValue());
}

void RadioSelection::select (int index)
{
    selected = index;
    button (index).setToggleState (true, juce::dontSendNotification);
}

void RadioSelection::selectStoredWithinRange()
{
    // Needs at least one button; with 8 buttons a stored 9 lights index 7.
    select (juce::jlimit (0, count - 1, storedValue()));
}

void RadioSelection::selectClicked (juce::Button& clicked)
{
    if (! clicked.getToggleState())
        return;

    const int index = (int) clicked.getProperties()[indexProperty];

    if (index != selected && index >= 0)
    {
        // Updated before the synchronous notification, so a listener that calls selectStored finds
        // no difference.
        selected = index;
        slider.setValue (index, juce::sendNotificationSync);
    }
}

void RadioSelection::selectStored()
{
    const int stored = storedValue();

    if (stored != selected && juce::isPositiveAndBelow (stored, count))
        select (stored);
}
