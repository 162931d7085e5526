#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The selection of a radio selector (step octave, snapshot, and the like): buttons in one radio
// group that carry their number in the component property "index", and a hidden slider that
// holds the stored value. A click writes the clicked number into the slider, and so into what
// the slider is bound to; a change of the stored value lights its button once the selector's
// re-selection timer calls selectStored.
class RadioSelection
{
public:
    RadioSelection (juce::Slider& valueSlider, std::function<juce::Button& (int)> buttonAt, int numButtons);

    int getSelected() const noexcept { return selected; }

    // Lights button `index` without notification (its group turns the others off).
    void select (int index);
    // The stored value, held within the buttons, lit (as when the selector is bound).
    void selectStoredWithinRange();
    // A clicked button that is on becomes the selection and writes its number; clicking the lit
    // one writes nothing.
    void selectClicked (juce::Button& button);
    // The stored value lit, when it names a button and differs from the selection.
    void selectStored();

    static const juce::Identifier indexProperty;

private:
    juce::Slider& slider;
    const std::function<juce::Button& (int)> button;
    const int count;
    int selected = 0;

    int storedValue() const;
};
