#pragma once

#include <juce_graphics/juce_graphics.h>

// The icons of the icon buttons, our own outlines built in code. Each function returns a fresh path
// whose bounds are exactly the design box given beside it, so fitting it with proportions kept
// gives the intended aspect. Non-zero winding.
namespace nq::icons
{
// Thin power symbol: a ring open at the top and a round-ended bar: 0..1024 x 0..1024.
juce::Path powerRing();

// Triangles with rounded corners: down 0..1024 x 0..576, right 0..576 x 0..1024.
juce::Path triangleDown();
juce::Path triangleRight();

// Two solid arrows pointing to opposite corners: 0..1200 x 0..1200.
juce::Path expandArrows();

// Three discs joined by bands, one on the right linked to two on the left: 0..69.926 x 0..82.245.
juce::Path nodes();

// An X: 0..192 x 0..192.
juce::Path closeCross();

// A down arrow beside four bars of growing length: 0..15.5 x 0..15.5.
juce::Path sortBars();

// An eraser tilted 45 degrees, tip to the lower left, on a base line: 100.1..931.5 x 96.3..900.
juce::Path eraser();

// A piano keyboard in a rounded frame: open white keys, solid black keys: 0..512 x 48.9..463.1.
juce::Path keyboard();

// Three people, the middle one larger: 0..512 x 54.9..457.1.
juce::Path group();

// A metronome with its pendulum leaning to the upper left: 13.86..50 x 0..64.
juce::Path metronome();

// A plus above a minus: 6..18 x 4..20.
juce::Path plusMinus();
} // namespace nq::icons
