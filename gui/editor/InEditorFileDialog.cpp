#include "gui/editor/InEditorFileDialog.h"

namespace
{
// The dialog's size when the parent has its design size: JUCE's default width, and the parent's
// height less a margin above and below.
constexpr int dialogWidth = 600;
constexpr int verticalMargin = 12;

// The first component below `root` (depth first) of type T that `matches`.
template <typename T, typename Predicate>
T* findDescendant (juce::Component& root, Predicate&& matches)
{
    for (auto* child : root.getChildren())
    {
        if (auto* found = dynamic_cast<T*> (child); found != nullptr && matches (*found))
            return found;

        if (auto* deeper = findDescendant<T> (*child, matches))
            return deeper;
    }

    return nullptr;
}

// The browser's name field: the one text editor among its own children (the path box edits
// through a label of its own).
juce::TextEditor* findNameField (juce::FileBrowserComponent& browser)
{
    for (auto* child : browser.getChildren())
        if (auto* field = dynamic_cast<juce::TextEditor*> (child))
            return field;

    return nullptr;
}

// The dialog's confirming button ("Save", "Open" or "Choose", as JUCE names it).
juce::Button* findConfirmButton (juce::FileChooserDialogBox& box, juce::FileBrowserComponent& browser)
{
    const auto verb = browser.getActionVerb();
    return findDescendant<juce::TextButton> (box, [&verb] (juce::TextButton& b) { return b.getButtonText() == verb; });
}

juce::Button* findCancelButton (juce::FileChooserDialogBox& box)
{
    return findDescendant<juce::TextButton> (box, [] (juce::TextButton& b) { return b.getButtonText() == TRANS ("Cancel"); });
}

// A name with a folder part that names no existing folder: JUCE would move into its folder and
// wait for a second Return; a save dialog saves it at once.
bool namesAFileInAFolder (juce::FileBrowserComponent& browser, const juce::String& name)
{
    const bool hasFolderPart = name.containsChar ('/') || name.containsChar (juce::File::getSeparatorChar());
    return hasFolderPart && ! browser.getRoot().getChildFile (name).isDirectory();
}

void prepareNameField (juce::TextEditor& field, juce::FileBrowserComponent& browser, juce::Button& confirm)
{
    field.setText ({}, true);

    field.onReturnKey = [&field, &browser, &confirm, moveIntoFolder = field.onReturnKey]
    {
        if (namesAFileInAFolder (browser, field.getText()))
            confirm.triggerClick();
        else if (moveIntoFolder != nullptr)
            moveIntoFolder();
    };

    field.grabKeyboardFocus();
}
} // namespace

InEditorFileDialog::InEditorFileDialog (juce::Component& owner, juce::Rectangle<int> parentDesignSize)
    : parent (owner), designSize (parentDesignSize)
{
}

InEditorFileDialog::~InEditorFileDialog()
{
    close();
}

void InEditorFileDialog::close()
{
    chooser.reset();
    keys.reset();
}

void InEditorFileDialog::launch (const juce::String& title, const juce::File& start, int flags, Completion completion)
{
    close();
    const auto childrenBefore = parent.getChildren();
    auto shownFolder = std::make_shared<juce::File>();

    chooser = std::make_unique<juce::FileChooser> (title, start, "*", false, false, &parent);
    chooser->launchAsync (flags, [safeParent = juce::Component::SafePointer<juce::Component> (&parent), shownFolder,
                                  completion] (const juce::FileChooser& finished)
                          {
                              if (safeParent != nullptr)
                                  completion (finished.getResult(), *shownFolder);
                          });

    dialogBox = findNewDialogBox (childrenBefore);

    if (dialogBox == nullptr)
        return;

    dialogBox->setResizable (false, false);
    dialogBox->setDraggable (false);
    fitToParent();

    auto* browser = findDescendant<juce::FileBrowserComponent> (*dialogBox, [] (auto&) { return true; });
    auto* confirm = browser != nullptr ? findConfirmButton (*dialogBox, *browser) : nullptr;

    if (confirm == nullptr)
        return;

    // Every way of confirming (the button, its Return shortcut, a double click) clicks it.
    *shownFolder = browser->getRoot();
    confirm->onClick = [shownFolder, browser, confirmChoice = confirm->onClick]
    {
        *shownFolder = browser->getRoot();

        if (confirmChoice != nullptr)
            confirmChoice();
    };

    if (auto* nameField = findNameField (*browser); nameField != nullptr && browser->isSaveMode())
        prepareNameField (*nameField, *browser, *confirm);

    if (auto* cancel = findCancelButton (*dialogBox))
        keys = std::make_unique<DialogKeys> (*dialogBox, *cancel, browser->isSaveMode() ? nullptr : confirm);
}

void InEditorFileDialog::fitToParent()
{
    if (dialogBox == nullptr || designSize.isEmpty())
        return;

    const auto scale = juce::jmin ((float) parent.getWidth() / (float) designSize.getWidth(),
                                   (float) parent.getHeight() / (float) designSize.getHeight());

    if (scale <= 0.0f)
        return;

    const int width = juce::jmin (dialogWidth, designSize.getWidth());
    const int height = juce::jmax (0, designSize.getHeight() - 2 * verticalMargin);

    dialogBox->setTransform ({});
    dialogBox->setBounds (0, 0, width, height);
    dialogBox->setTransform (juce::AffineTransform::scale (scale).translated (
        ((float) parent.getWidth() - (float) width * scale) * 0.5f, ((float) parent.getHeight() - (float) height * scale) * 0.5f));
}

juce::FileChooserDialogBox* InEditorFileDialog::findNewDialogBox (const juce::Array<juce::Component*>& childrenBefore) const
{
    for (auto* child : parent.getChildren())
        if (auto* box = dynamic_cast<juce::FileChooserDialogBox*> (child); box != nullptr && ! childrenBefore.contains (child))
            return box;

    return nullptr;
}
