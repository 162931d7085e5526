#pragma once

#include "gui/foundation/NqCLAF_BaseBase.h"

// The look of windows, menus and plain controls. One shared instance is the editor's default
// look-and-feel, so every component without a style of its own, and every window and menu JUCE
// creates for the editor, draws with it; fonts resolve through it as well.
class NqCLAF_Base : public NqCLAF_BaseBase
{
public:
    NqCLAF_Base() = default;

    // Scroll bars
    bool areScrollbarButtonsVisible() override { return false; }
    void drawScrollbar (juce::Graphics& g, juce::ScrollBar& bar, int x, int y, int width, int height, bool isVertical,
                        int thumbStart, int thumbSize, bool isMouseOver, bool isMouseDown) override;

    // File browser
    void drawFileBrowserRow (juce::Graphics& g, int width, int height, const juce::File& file, const juce::String& filename,
                             juce::Image* icon, const juce::String& sizeText, const juce::String& dateText,
                             bool isDirectory, bool isSelected, int index,
                             juce::DirectoryContentsDisplayComponent& list) override;
    void layoutFileBrowserComponent (juce::FileBrowserComponent& browser, juce::DirectoryContentsDisplayComponent* list,
                                     juce::FilePreviewComponent* preview, juce::ComboBox* pathBox,
                                     juce::TextEditor* filenameBox, juce::Button* upButton) override;

    // Alert windows
    juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, juce::MessageBoxIconType iconType,
                                          int numButtons, juce::Component* associatedComponent) override;
    void drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                       juce::TextLayout& layout) override;
    int getAlertBoxWindowFlags() override;

    // What drawAlertBox takes from the alert window; split out so the box can be drawn without a
    // window on screen.
    struct AlertBoxLook
    {
        juce::Rectangle<int> bounds;
        juce::MessageBoxIconType iconType;
        bool isCrowded;  // extra components or more than two buttons
        juce::Colour textColour;
    };
    void drawAlertBoxLook (juce::Graphics& g, const AlertBoxLook& look, juce::Rectangle<int> textArea,
                           juce::TextLayout& layout);
    int getAlertWindowButtonHeight() override { return 28; }
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    // Popup menus and combo boxes
    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    void drawComboBoxTextWhenNothingSelected (juce::Graphics& g, juce::ComboBox& box, juce::Label& label) override;

    // Slider value popup
    juce::Font getSliderPopupFont (juce::Slider& slider) override;
    int getSliderPopupPlacement (juce::Slider&) override { return juce::BubbleComponent::above; }

    // Document windows and call-out boxes
    void drawDocumentWindowTitleBar (juce::DocumentWindow& window, juce::Graphics& g, int w, int h, int titleSpaceX,
                                     int titleSpaceW, const juce::Image* icon, bool textOnLeft) override;
    juce::Button* createDocumentWindowButton (int type) override;
    void positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY, int titleBarW,
                                        int titleBarH, juce::Button* minimiseButton, juce::Button* maximiseButton,
                                        juce::Button* closeButton, bool positionTitleBarButtonsOnLeft) override;
    void drawCallOutBoxBackground (juce::CallOutBox& box, juce::Graphics& g, const juce::Path& path,
                                   juce::Image& cachedImage) override;

private:
    void drawPopupSeparator (juce::Graphics& g, juce::Rectangle<int> area);
    void drawFileRowIcon (juce::Graphics& g, bool isDirectory, int height);
};
