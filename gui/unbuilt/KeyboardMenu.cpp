#include "gui/unbuilt/KeyboardMenu.h"

#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/pitch/NoteOctaveNaming.h"
#include "gui/unbuilt/KeyboardMenu_PopupWndw.h"

KeyboardMenu::KeyboardMenu() : KeyboardNoteBox (juce::Colour (0xff000000)) {}

void KeyboardMenu::addNoteItems()
{
    const int offset = notenaming::currentOctaveOffset();
    addItem ("Clear", noNoteIndex + 1);

    for (int index = 1; index < numNoteItems; ++index)
        addItem (notenaming::noteText (index - 1, offset), index + 1);
}

KeyboardNoteBox::PopupFrame KeyboardMenu::findPopupFrame()
{
    return { findParentComponentOfClass<NqMarlov3AudioProcessorEditor>(), 0.17f, 0.35f };
}

std::unique_ptr<juce::Component> KeyboardMenu::createPopup()
{
    return std::make_unique<KeyboardMenu_PopupWndw> (*this, getSelectedItemIndex(), accentColour);
}
