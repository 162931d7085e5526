#include "gui/pitch/KeyboardMenu2.h"

#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/ColourShading.h"
#include "gui/pitch/KeyboardMenu_PopupWndw2.h"

namespace
{
constexpr double accentLightening = 0.8333333;
} // namespace

KeyboardMenu2::KeyboardMenu2() : KeyboardNoteBox (juce::Colour (0xffffffff)) {}

KeyboardNoteBox::PopupFrame KeyboardMenu2::findPopupFrame()
{
    return { findParentComponentOfClass<NqMarlov3AudioProcessorEditor>(), 0.17f, 0.30f };
}

std::unique_ptr<juce::Component> KeyboardMenu2::createPopup()
{
    return std::make_unique<KeyboardMenu_PopupWndw2> (*this, getSelectedItemIndex(),
                                                      nq::lightenChannels (accentColour, accentLightening));
}
