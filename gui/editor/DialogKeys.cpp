/*
 * Turns Escape and Return into clicks on a dialog's buttons by registering one key listener on the
 * dialog and its focusable descendants. The constructor gathers them in a recursive walk, a
 * matching key press triggers the button, and the destructor unregisters from those that still
 * exist.
 */
#include "gui/editor/DialogKeys.h"

DialogKeys::DialogKeys (juce::Component& dialog, juce::Button& cancel, juce::Button* confirmOnReturn)
    : cancelButton (&cancel), confirmButton (confirmOnReturn)
{
    listenTo (dialog);
}

DialogKeys::~DialogKeys()
{
    for (auto& component : listenedTo)
        if (component != nullptr)
            component->removeKeyListener (this);
}

void DialogKeys::listenTo (juce::Component& component)
{
    // The list is empty only on the first call, so the dialog itself is registered even when it
    // takes no focus.
    if (listenedTo.isEmpty() || component.getWantsKeyboardFocus())
    {
        component.addKeyListener (this);
        listenedTo.add (&component);
    }

    for (auto* child : component.getChildren())
        listenTo (*child);
}

// A key listener of a focused part hears the key before the part itself does.
bool DialogKeys::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    const auto click = [] (juce::Button* button)
    {
        if (button != nullptr)
            button->triggerClick();

        return true;
    };

    if (key == juce::KeyPress::escapeKey)
        return click (cancelButton.getComponent());

    if (key == juce::KeyPress::returnKey && confirmButton != nullptr)
        return click (confirmButton.getComponent());

    return false;
}
