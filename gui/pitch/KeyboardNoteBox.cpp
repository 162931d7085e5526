/*
 * Replaces a combo box's list with a call-out holding a component made by the subclass. showPopup
 * sizes that component against the subclass's frame, launches it there and starts a timer that
 * ends the box's popup-active state.
 */
#include "gui/pitch/KeyboardNoteBox.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"

namespace
{
constexpr int popupRole = 3;
constexpr double outlineShade = 0.6666667;
constexpr int callOutFillId = 0x1000af0;
constexpr int callOutOutlineId = 0x1000af1;
} // namespace

KeyboardNoteBox::KeyboardNoteBox (juce::Colour defaultAccent) : accentColour (defaultAccent) {}

KeyboardNoteBox::~KeyboardNoteBox()
{
    stopTimer();

    // dismiss works through a posted message, so the popup can outlive this box for a moment. The
    // SafePointer is null if the call-out has already gone.
    if (auto* box = popupBox.getComponent())
        box->dismiss();
}

void KeyboardNoteBox::showPopup()
{
    const auto placement = findPopupFrame();

    if (placement.frame == nullptr)
        return;

    auto& frame = *placement.frame;
    auto popup = createPopup();
    popup->setSize (nq::scaledSize (frame.getWidth(), placement.widthProportion),
                    nq::scaledSize (frame.getHeight(), placement.heightProportion));

    // The call-out takes ownership of the popup and deletes itself later; the area it points to
    // must be in the frame's coordinates.
    auto& box = juce::CallOutBox::launchAsynchronously (std::move (popup), frame.getLocalArea (this, getLocalBounds()), &frame);
    box.setColour (callOutFillId, palette->role (popupRole, colourIndex));
    box.setColour (callOutOutlineId, nq::darkenChannels (accentColour, outlineShade));
    box.setAlwaysOnTop (true);
    popupBox = &box;

    startTimer (reopenDelayMs);
}

void KeyboardNoteBox::timerCallback()
{
    stopTimer();

    // Clears the box's popup-active flag (and closes any list menu), so a click opens it again.
    if (isPopupActive())
        hidePopup();
}
