#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's vector icons, drawn as our own outlines and built in code. Each function returns a
// fresh path whose bounds are exactly the icon's design box (given beside it), so a style that fits
// it into a box with proportions kept gets the intended aspect. All use the non-zero winding rule:
// solid parts run clockwise, holes counter-clockwise. Cheap enough to build on every paint; styles
// that draw one often keep a copy.
namespace nq::icons
{
// Thick chevrons with rounded tip and arm ends: "<" in 0..347.333 x 0..582, ">" in 0..346 x 0..582.
juce::Path chevronLeft();
juce::Path chevronRight();

// Three bars 700 x 100 with semicircular ends at y 0, 200 and 400: 0..700 x 0..500.
juce::Path menuBars();

// Die face: a square frame 30 thick around five round pips of diameter 70: 0..485 x 0..485.
juce::Path diceFace();

// Power symbol: a ring open at the top with round ends, and a bar down into the opening:
// 12.59..499.41 x 0..512.
juce::Path powerSymbol();

// Padlocks with a framed body, an arched shackle and a keyhole. Closed: 24.906..487.094 x 0..512;
// open (right leg of the shackle lifted out of the body): 46.438..465.563 x 0..512.
juce::Path padlockClosed();
juce::Path padlockOpen();

// Undo-style curved arrow: a thick arc from the lower right over the top, ending at the upper left
// in a right-angled arrowhead: 0..34.836 x 0..32.901.
juce::Path curvedArrow();

// An open hand: a palm with four fingers spread upwards to the right and a thumb at the lower left:
// 31.8..514.1 x -7.48..538.85.
juce::Path openHand();

// Two rounded triangles, one pointing up above one pointing down: 0.001..10.001 x 0.001..13.25.
juce::Path upDownArrows();

// Three horizontal slider bars, each interrupted by a square knob at a different place:
// 0..1536 x 0..1408.
juce::Path sliderBars();

// Thin arrow heads: right and left in 0..11.1 x 0..19.4, up and down in 0..19.4 x 0..11.1.
juce::Path thinArrowRight();
juce::Path thinArrowLeft();
juce::Path thinArrowUp();
juce::Path thinArrowDown();

// A sheet of paper with its top-left corner folded in, holding an eighth note (head, stem and
// flag): 0..100 x 0..128.
juce::Path midiFileSheet();

// A copy of the path scaled, with proportions kept, to fit the box and centred in it. An empty box
// or an empty path gives an empty path (JUCE's own fitting would leave the path at its design size).
juce::Path fittedInto (const juce::Path& path, juce::Rectangle<float> box);
} // namespace nq::icons
