/*
 * Names octaves and notes and builds the note menu, with item ids offset from the note numbers so
 * that id 1 stays free for "-". The base from octaveBase is the negated naming offset, and
 * noteText negates it back.
 */
#include "gui/unbuilt/ChordNoteItems.h"

#include "gui/pitch/NoteOctaveNaming.h"

namespace chordnotes
{
namespace
{
constexpr int notesPerOctave = 12;
} // namespace

int octaveBase()
{
    return -notenaming::currentOctaveOffset();
}

juce::String octaveName (int octaveNumber)
{
    return octaveNumber > 0 ? "+" + juce::String (octaveNumber) : juce::String (octaveNumber);
}

juce::StringArray octaveNames (int base)
{
    juce::StringArray names;

    for (int k = 0; k < numOctaves; ++k)
        names.add (octaveName (k + base));

    return names;
}

juce::String noteText (int note, int base)
{
    return notenaming::noteText (note, -base);
}

void fillNoteMenu (juce::ComboBox& box, int base)
{
    box.clear (juce::dontSendNotification);
    auto* root = box.getRootMenu();
    root->addItem (noNoteId, "-");

    for (int k = 0; k < numOctaves; ++k)
    {
        juce::PopupMenu octave;

        // Eleven octaves would reach note 131, so the last sub-menu stops at 127 with eight notes.
        for (int n = k * notesPerOctave; n < juce::jmin ((k + 1) * notesPerOctave, numNotes); ++n)
            octave.addItem (n + firstNoteId, noteText (n, base));

        root->addSubMenu (octaveName (k + base), octave);
    }
}
} // namespace chordnotes
