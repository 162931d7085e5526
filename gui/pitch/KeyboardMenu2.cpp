/*
 * Replaces the combo box's list with a keyboard popup in a call-out, and uses a one-shot timer to
 * make the box clickable again. showPopup launches the call-out and keeps a weak pointer to it,
 * which the destructor uses to dismiss one still open.
 */
#include "gui/pitch/KeyboardMenu2.h"

#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/pitch/KeyboardMenu_PopupWndw2.h"

namespace
{
constexpr int popupRole = 3;
constexpr double accentLightening = 0.8333333;
constexpr double outlineShade = 0.6666667;
constexpr int callOutFillId = 0x1000af0;
constexpr int callOutOutlineId = 0x1000af1;
} // namespace

KeyboardMenu2::KeyboardMenu2() = default;

KeyboardMenu2::~KeyboardMenu2()
{
    stopTimer();

    // The popup was given a reference to this box, so it should not stay open after it. The
    // pointer is null once the call-out has gone.
    if (auto* box = popupBox.getComponent())
        box->dismiss();
}

void KeyboardMenu2::showPopup()
{
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    if (editor == nullptr)
        return;

    const auto popupAccent = nq::lightenChannels (accentColour, accentLightening);
    auto popup = std::make_unique<KeyboardMenu_PopupWndw2> (*this, selectedNote(), popupAccent);
    // Sized before launching, because the call-out positions itself around its content.
    popup->setSize (nq::scaledSize (editor->getWidth(), 0.17f), nq::scaledSize (editor->getHeight(), 0.30f));

    auto& box = juce::CallOutBox::launchAsynchronously (std::move (popup), editor->getLocalArea (this, getLocalBounds()), editor);
    box.setColour (callOutFillId, palette->role (popupRole, colourIndex));
    box.setColour (callOutOutlineId, nq::darkenChannels (accentColour, outlineShade));
    box.setAlwaysOnTop (true);
    popupBox = &box;

    startTimer (reopenDelayMs);
}

int KeyboardMenu2::selectedNote() const
{
    // With firstNoteId 1, id 61 is note 60. With firstNoteId 2, id 1 is the item before the notes
    // and gives -1. Id 0 means that nothing is selected.
    const int note = getSelectedId() - firstNoteId;
    return getSelectedId() > 0 && note >= 0 ? note : -1;
}

void KeyboardMenu2::timerCallback()
{
    stopTimer();

    // Clears the box's popup-active flag (and closes any list menu), so a click opens it again.
    if (isPopupActive())
        hidePopup();
}
