#pragma once

#include "gui/editor/DialogKeys.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// JUCE's own file dialog shown inside a parent component (the editor). JUCE gives it a fixed
// 600 x 500 and centres it, which does not fit an editor at most scales; here it is laid out as
// for the parent at its design size and scaled with the parent, centred, so its title, list,
// name field and buttons always lie inside it; it is neither moved nor resized on its own.
// A save dialog opens with an empty name field holding the keyboard focus, and Return saves the
// typed name (JUCE would only move into the folder part of a name such as "User/P1"). The
// completion learns the folder the dialog showed when the user confirmed, so that a typed name
// can be checked against it. Escape cancels the dialog wherever the focus is; in a dialog that
// chooses a folder, Return confirms it. Message thread.
class InEditorFileDialog
{
public:
    // `chosen`: the file typed or selected, File() when cancelled; `shownFolder`: the folder the
    // dialog showed at that moment.
    using Completion = std::function<void (const juce::File& chosen, const juce::File& shownFolder)>;

    // `parentDesignSize`: the parent's size at which the dialog is drawn unscaled.
    InEditorFileDialog (juce::Component& parent, juce::Rectangle<int> parentDesignSize);
    ~InEditorFileDialog();

    // Opens the dialog (replacing one still open) with JUCE `FileBrowserComponent` flags. The
    // completion runs only while the parent exists.
    void launch (const juce::String& title, const juce::File& start, int flags, Completion completion);

    // Sizes and places an open dialog for the parent's current size; the parent calls it when it
    // is resized.
    void fitToParent();
    void close();

    juce::FileChooser* getChooser() const noexcept { return chooser.get(); }
    // The open dialog box; null when none is open.
    juce::FileChooserDialogBox* getDialogBox() const noexcept { return dialogBox.getComponent(); }

private:
    juce::Component& parent;
    const juce::Rectangle<int> designSize;
    std::unique_ptr<juce::FileChooser> chooser;
    juce::Component::SafePointer<juce::FileChooserDialogBox> dialogBox;
    std::unique_ptr<DialogKeys> keys;

    juce::FileChooserDialogBox* findNewDialogBox (const juce::Array<juce::Component*>& childrenBefore) const;

    JUCE_DECLARE_NON_COPYABLE (InEditorFileDialog)
};
