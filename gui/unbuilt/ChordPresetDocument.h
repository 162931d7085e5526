#pragma once

#include "gui/unbuilt/ChordArithmetic.h"

#include <juce_data_structures/juce_data_structures.h>

// A ".chord" preset: one element named after the preset, with "presetname" and "chordnote1" ..
// "chordnote5", the note boxes' item indices (0 no note, note + 1, -1 nothing selected).
namespace chordpreset
{
extern const juce::String extension; // ".chord"

juce::XmlElement makeDocument (const juce::String& name, const chords::Boxes& boxes);

// The boxes a loaded preset selects: a missing or non-numeric value gives 0 ("-"), a number
// outside 0..128 gives -1 (nothing selected). The element's name and "presetname" are not read.
chords::Boxes readBoxes (const juce::ValueTree& preset);

// A loaded document is a chord preset when its root (named after any preset) has "presetname" or
// a "chordnote" attribute; anything else would clear the chord.
bool isPresetDocument (const juce::ValueTree& preset);
} // namespace chordpreset
