#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/unbuilt/NumbBox2Tables.h"

#include <memory>

// The balance number box that no panel of this edition builds, as far as its value text goes: a
// value box over 0..1 that shows two shares in percent, "left / right", and the optional mode
// button that curves them. Without a mode button the box shows no text.
class NqModulatableNumbBox2 : public NqGuiBase
{
public:
    explicit NqModulatableNumbBox2 (bool withModeButton);
    ~NqModulatableNumbBox2() override;

    // The value box's value-to-text function. Mode off: right = round (100 x), left = 100 - right.
    // Mode on: left = floor (100 t0 (1 - x)), right = floor (100 t11 (x)) with tables 0 and 11 of
    // the shared set. x is held to 0..1; one that is not a number reads as 0.
    juce::String valueToText (double x) const;

    juce::Slider valueBox;
    std::unique_ptr<juce::TextButton> modeButton;

private:
    juce::SharedResourcePointer<NumbBox2Tables> tables;
};
