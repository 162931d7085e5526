#pragma once

#include "gui/foundation/GuiPalette.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// What the note boxes of both generations share: a click opens the box's keyboard popup in a
// call-out next to it instead of a list; after each opening the box ignores further clicks for a
// second, then is ready to open again; a popup still open when the box goes is closed with it.
class KeyboardNoteBox : public juce::ComboBox,
                        private juce::Timer
{
public:
    static constexpr int reopenDelayMs = 1000;

    ~KeyboardNoteBox() override;

    void showPopup() override;

    // Tints the popup (set by the owner).
    juce::Colour accentColour;
    int colourIndex = 0;

protected:
    explicit KeyboardNoteBox (juce::Colour defaultAccent);

    // The component the popup is sized against and shown in (none: no popup), and the popup's
    // size as proportions of it.
    struct PopupFrame
    {
        juce::Component* frame = nullptr;
        float widthProportion = 0.0f, heightProportion = 0.0f;
    };

    virtual PopupFrame findPopupFrame() = 0;
    virtual std::unique_ptr<juce::Component> createPopup() = 0;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::Component::SafePointer<juce::CallOutBox> popupBox;

    void timerCallback() override;
};
