#pragma once

#include "gui/foundation/NqCLAF_Base.h"

#include <array>

// Paths the knob and slider styles share, built once in a 100 x 100 design box and scaled by the
// styles onto their bounds: corner-bracket frames, a pointer triangle and the numbers 1 to 32.
// Shared through juce::SharedResourcePointer<KnobPathHelper>; immutable after construction.
class KnobPathHelper : public NqCLAF_Base
{
public:
    static constexpr int numberCount = 32;

    KnobPathHelper();

    // The outline of the text index + 1; throws std::out_of_range outside 0..31.
    juce::Path getPath (int index) const;

    juce::Path bracketFrame10;   // legs of 10, already the outline of a 1-unit stroke: fill it
    juce::Path bracketFrame20;   // legs of 20, open polylines: stroke it
    juce::Path bracketFrame15;   // vertical legs 10, horizontal legs 15, open polylines
    juce::Path pointerTriangle;  // (0,0)-(120,0)-(60,100), pointing down, 20 units past the right edge
    std::array<juce::Path, numberCount> numberPaths;
};
