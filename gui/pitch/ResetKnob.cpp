/*
 * Opens the typed-count window for a slider and tracks the call-out that holds it. A press without
 * the right button finds the enclosing editor, which sets the window's size and, if it has no
 * peer, becomes the call-out's parent. The call-out owns the window and deletes itself, so
 * entryBox is a SafePointer that turns null with it.
 */
#include "gui/pitch/ResetKnob.h"

#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/pitch/NqResetCountWndw.h"

namespace
{
constexpr int popupRole = 3;
constexpr int callOutFillId = 0x1000af0;
} // namespace

ResetKnob::ResetKnob()
{
    setTooltip ("Sets the reset count. After this count, the sequencer will re-start from the start step");
}

ResetKnob::~ResetKnob()
{
    if (auto* box = entryBox.getComponent())
        box->dismiss();
}

void ResetKnob::mouseDown (const juce::MouseEvent& e)
{
    if (! e.mods.isRightButtonDown())
        showEntryWindow();
}

void ResetKnob::showEntryWindow()
{
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    // Without an enclosing editor there is no height to scale from, so no window opens.
    if (editor == nullptr)
        return;

    const auto background = palette->role (popupRole, colourIndex);
    auto window = std::make_unique<NqResetCountWndw> ("Enter the reset count (0~1024)", background,
                                                      juce::Colour (0xffdddddd), *this);
    const int editorHeight = editor->getHeight();
    // Both sides scale with the editor's height, which keeps the window's proportions when the
    // editor is wider or narrower.
    window->setSize (nq::scaledSize (editorHeight, 0.2f), nq::scaledSize (editorHeight, 0.09f));

    // On the desktop beside the editor's window; an editor with no window of its own on the screen
    // (nothing to point from) shows it inside.
    auto& box = editor->getPeer() != nullptr
                  ? juce::CallOutBox::launchAsynchronously (std::move (window), getScreenBounds(), nullptr)
                  : juce::CallOutBox::launchAsynchronously (std::move (window), editor->getLocalArea (this, getLocalBounds()), editor);
    box.setAlwaysOnTop (true);
    box.setColour (callOutFillId, background);
    // Kept so that the destructor can dismiss a box that is still open.
    entryBox = &box;
}
