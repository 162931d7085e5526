#pragma once

#include <juce_graphics/juce_graphics.h>

// The icons of the main-panel and top-bar buttons, our own outlines built in code. Each function
// returns a fresh path whose bounds are exactly the design box given beside it. Non-zero winding.
namespace nq::icons
{
// Padlocks with a round-bottomed body, a framed window and a keyhole.
// Closed: 56.3..455.7 x 0..512; open (right leg of the shackle lifted out): 72.5..439.5 x 0..512.
juce::Path roundPadlockClosed();
juce::Path roundPadlockOpen();

// A loudspeaker outline with an X to its right: 0..513.3 x 88.7..423.3.
juce::Path speakerMute();

// An arrow leaving a frame through an opening in its right side: 10..990 x 10.8..989.1.
juce::Path thruArrow();

// A crescent arch ending in a downward arrowhead on the left (undo) or on the right (redo):
// 0..8 x 0..6.
juce::Path undoArrow();
juce::Path redoArrow();
} // namespace nq::icons
