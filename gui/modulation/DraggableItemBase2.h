#pragma once

#include "gui/foundation/GuiPalette.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A modulator's drag item: a small square with a four-way arrow that the user drags onto a
// modulation slot to assign the modulator. The drag carries `name` ("m11MOD3": unit tag and
// modulator) and shows a crosshair. Hovering it tells the editor which modulator is under the
// pointer, so the slots using it blink. Message thread only.
class DraggableItemBase2 : public juce::Component,
                           public juce::DragAndDropContainer,
                           public juce::SettableTooltipClient
{
public:
    DraggableItemBase2 (const juce::String& itemName, juce::Colour colour);
    ~DraggableItemBase2() override;

    // The shapes in their 512 x 512 design box.
    static juce::Path makeArrowIcon();
    static juce::Path makeCrosshair();

    // Pixel size the drag image is rendered at (twice the item at the display scale), and the size
    // it is kept at (twice the item, at least 10 x 10).
    static juce::Rectangle<int> renderedImageArea (int width, int height, float displayScale);
    static juce::Rectangle<int> storedImageArea (int width, int height);
    static juce::Image renderCrosshair (juce::Colour colour, juce::Rectangle<int> pixelArea);

    const juce::Image& getDragImage() const noexcept { return dragImage.getImage(); }
    const juce::DrawablePath& getIconDrawable() const noexcept { return front; }
    bool isHovered() const noexcept { return hovered; }

    juce::String name;
    juce::Colour dragImageColour;
    juce::Colour backgroundColour { 0xff202020 };

    void paint (juce::Graphics& g) override;
    void resized() override;
    void enablementChanged() override;
    void visibilityChanged() override;
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    const juce::Colour iconColour;
    juce::Path icon, crosshair, outline;
    juce::DrawableImage dragImage;
    juce::DrawablePath front, back;
    bool hovered = false;
    // The editor's hovered-modulator value while this item is hovered, so that an item hidden,
    // disabled or deleted under the pointer can still report that it is no longer hovered.
    juce::Value hoveredValueWhileOver;

    void updateColours();
    void renderDragImage();
    void reportHover (bool entering);
    void stopHoveringIfUnusable();

    JUCE_DECLARE_NON_COPYABLE (DraggableItemBase2)
};
