#pragma once

#include "gui/foundation/NqCLAF_Base.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

// A combo box with its own popup: a placeholder item when it has none, the selected item ticked,
// more columns for longer lists, and item sizes taken from the editor it sits in. A mouse press
// does not open it; only an explicit showPopup does.
class NqComboBox : public juce::ComboBox
{
public:
    using juce::ComboBox::ComboBox;

    void mouseDown (const juce::MouseEvent&) override {}
    void showPopup() override;

    // The menu and options showPopup would show, or nothing when the box is not inside an editor.
    struct PopupRequest
    {
        juce::PopupMenu menu;
        juce::PopupMenu::Options options;
    };
    std::optional<PopupRequest> preparePopup();

private:
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;
};
