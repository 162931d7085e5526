/*
 * Starts the inherited popup's notes at the chord list's first id.
 */
#include "gui/unbuilt/KeyboardMenu.h"

#include "gui/unbuilt/ChordNoteItems.h"

KeyboardMenu::KeyboardMenu()
{
    firstNoteId = chordnotes::firstNoteId;
}
