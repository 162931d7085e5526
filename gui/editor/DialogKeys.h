#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Escape cancels a dialog, and Return confirms it where that is asked for, whichever of the
// dialog's parts has the keyboard focus. JUCE's shortcuts on the dialog's buttons miss keys that
// a focused part takes first (a text field takes Escape, a file list takes Return to move into a
// folder). Listens to the dialog and to every part of it that takes the focus, from construction
// on. Message thread.
class DialogKeys : private juce::KeyListener
{
public:
    // `confirmOnReturn` may be null: Return then keeps its usual meaning.
    DialogKeys (juce::Component& dialog, juce::Button& cancel, juce::Button* confirmOnReturn);
    ~DialogKeys() override;

private:
    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override;
    void listenTo (juce::Component& component);

    juce::Array<juce::Component::SafePointer<juce::Component>> listenedTo;
    juce::Component::SafePointer<juce::Button> cancelButton, confirmButton;

    JUCE_DECLARE_NON_COPYABLE (DialogKeys)
};
