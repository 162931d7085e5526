/*
 * Draws the drag item, starts the drag and keeps the editor informed about hovering. resized
 * rebuilds the icon and the drag image from the design shapes, and updateColours puts the icon on
 * screen to suit the enabled and hovered state. Entering ties a shared value to the editor's
 * hovered modulator; leaving reports through the editor, while hiding, disabling or deleting the
 * item writes "off" through that value.
 */
#include "gui/modulation/DraggableItemBase2.h"

#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/ColourShading.h"

namespace
{
constexpr float designSize = 512.0f;
constexpr float centre = designSize / 2.0f;

void addPolygon (juce::Path& path, std::initializer_list<juce::Point<float>> corners)
{
    bool first = true;

    for (auto corner : corners)
    {
        if (first)
            path.startNewSubPath (corner);
        else
            path.lineTo (corner);

        first = false;
    }

    path.closeSubPath();
}

// A rectangle outline wound clockwise, or the other way round to cut a hole.
void addBox (juce::Path& path, float left, float top, float right, float bottom, bool hole)
{
    // Paths fill by non-zero winding by default, so a box wound the other way cancels the one
    // around it and leaves a hole.
    if (hole)
        addPolygon (path, { { left, top }, { left, bottom }, { right, bottom }, { right, top } });
    else
        addPolygon (path, { { left, top }, { right, top }, { right, bottom }, { left, bottom } });
}

float displayScale()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    return display != nullptr ? (float) display->scale : 1.0f;
}
} // namespace

DraggableItemBase2::DraggableItemBase2 (const juce::String& itemName, juce::Colour colour)
    : name (itemName), dragImageColour (colour), iconColour (colour)
{
    front.setFill (colour);
    addAndMakeVisible (back);
    addAndMakeVisible (front);
    back.toBack();

    // The drawables cover the item, so they must let the mouse through for the enter, exit and
    // drag events to arrive here.
    for (auto* drawable : { &front, &back })
        drawable->setInterceptsMouseClicks (false, false);

    crosshair = makeCrosshair();
    setTooltip ("Drag and drop this modulator to a crossed circle next to a parameter for assignment");
}

DraggableItemBase2::~DraggableItemBase2()
{
    // No exit event follows a deletion, so the hover is ended here, or the editor would keep
    // naming this item.
    if (hovered)
        hoveredValueWhileOver = "off";
}

juce::Path DraggableItemBase2::makeArrowIcon()
{
    // A plus-shaped cross (arms 64 wide) whose arms end in arrowheads 148 wide and 114 deep, each
    // tip touching the middle of a side of the box.
    constexpr float arm = 32.0f, head = 74.0f, depth = 114.0f;
    // With the centre at 256 these are lo 224, hi 288, near 114 and far 398. The corners below run
    // clockwise from the top tip.
    constexpr float lo = centre - arm, hi = centre + arm, near = depth, far = designSize - depth;

    juce::Path path;
    addPolygon (path, { { centre, 0.0f }, { centre + head, near }, { hi, near }, { hi, lo }, { far, lo },
                        { far, centre - head }, { designSize, centre }, { far, centre + head }, { far, hi },
                        { hi, hi }, { hi, far }, { centre + head, far }, { centre, designSize },
                        { centre - head, far }, { lo, far }, { lo, hi }, { near, hi }, { near, centre + head },
                        { 0.0f, centre }, { near, centre - head }, { near, lo }, { lo, lo }, { lo, near },
                        { centre - head, near } });
    return path;
}

juce::Path DraggableItemBase2::makeCrosshair()
{
    constexpr float outer0 = 66.5f, outer1 = 445.5f, inner0 = 103.2f, inner1 = 408.8f;
    constexpr float tick0 = 236.4f, tick1 = 275.6f, tickIn0 = 158.4f, tickIn1 = 353.6f;
    constexpr float dot = 22.0f;

    juce::Path path;
    // The two boxes make a square ring 36.7 thick. The four ticks are wound like the outer box, so
    // they stay filled where they cross the ring and where they reach into its hole.
    addBox (path, outer0, outer0, outer1, outer1, false);
    addBox (path, inner0, inner0, inner1, inner1, true);
    addBox (path, tick0, 0.0f, tick1, tickIn0, false);
    addBox (path, tick0, tickIn1, tick1, designSize, false);
    addBox (path, 0.0f, tick0, tickIn0, tick1, false);
    addBox (path, tickIn1, tick0, designSize, tick1, false);
    path.addEllipse (centre - dot, centre - dot, 2.0f * dot, 2.0f * dot);
    return path;
}

juce::Rectangle<int> DraggableItemBase2::renderedImageArea (int width, int height, float scale)
{
    // An item 20 wide at a display scale of 1.5 is rendered 60 pixels wide. The minimum of 1 keeps
    // the image valid while the item still has no size.
    return { juce::jmax (1, juce::roundToInt (2.0f * scale * (float) width)),
             juce::jmax (1, juce::roundToInt (2.0f * scale * (float) height)) };
}

juce::Rectangle<int> DraggableItemBase2::storedImageArea (int width, int height)
{
    return { juce::jmax (10, 2 * width), juce::jmax (10, 2 * height) };
}

juce::Image DraggableItemBase2::renderCrosshair (juce::Colour colour, juce::Rectangle<int> pixelArea)
{
    juce::Image image (juce::Image::ARGB, pixelArea.getWidth(), pixelArea.getHeight(), true);
    juce::Graphics g (image);
    auto shape = makeCrosshair();
    // The ticks reach all four sides of the design box, so fitting the path's bounds fits the
    // whole box; true keeps the proportions.
    shape.applyTransform (shape.getTransformToScaleToFit (pixelArea.toFloat(), true));
    g.setColour (colour);
    g.fillPath (shape);
    return image;
}

void DraggableItemBase2::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void DraggableItemBase2::resized()
{
    const int w = getWidth(), h = getHeight();
    outline.clear();
    outline.addRectangle (0.5f, 0.5f, (float) w - 1.0f, (float) h - 1.0f);

    // The icon is made anew from the design shape, because scaling the previous one would add up
    // rounding errors. It must be ready before updateColours, which copies it into the front
    // drawable.
    icon = makeArrowIcon();
    icon.applyTransform (icon.getTransformToScaleToFit (
        juce::Rectangle<int> (1, 1, juce::jmax (0, w - 2), juce::jmax (0, h - 2)).toFloat(), true));

    renderDragImage();
    updateColours();
}

void DraggableItemBase2::renderDragImage()
{
    const auto stored = storedImageArea (getWidth(), getHeight());
    // The crosshair is drawn for the primary display's scale and then resampled to the stored
    // size: at 1.5, an item 20 wide goes from 60 pixels to 40. A new scale takes effect at the
    // next resize.
    const auto rendered = renderCrosshair (dragImageColour, renderedImageArea (getWidth(), getHeight(), displayScale()));
    dragImage.setImage (rendered.rescaled (stored.getWidth(), stored.getHeight(), juce::Graphics::highResamplingQuality));
}

void DraggableItemBase2::updateColours()
{
    if (isEnabled())
    {
        front.setFill (hovered ? nq::lightenChannels (iconColour, 0.5) : iconColour);
        front.setPath (icon);
    }
    else
    {
        // With both paths empty, a disabled item shows only its background.
        front.setPath ({});
        back.setPath ({});
    }
}

void DraggableItemBase2::enablementChanged()
{
    stopHoveringIfUnusable();
    updateColours();
}

void DraggableItemBase2::visibilityChanged()
{
    stopHoveringIfUnusable();
}

void DraggableItemBase2::stopHoveringIfUnusable()
{
    // An item that is hidden or disabled under the pointer cannot count on an exit event, so the
    // hover ends here. The hovered test keeps other items from overwriting the editor's value.
    if (hovered && ! (isVisible() && isEnabled()))
    {
        hovered = false;
        hoveredValueWhileOver = "off";
    }
}

void DraggableItemBase2::mouseDrag (const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown())
        return;

    // The item is itself a drag container, but the search starts at its parent, so the drag runs
    // in an enclosing container.
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);

    // Drag events keep coming while the mouse moves, so a drag already under way must not be
    // started again.
    if (container == nullptr || container->isDragAndDropActive())
        return;

    // The name is what the drop target receives. A scale of 1.0 shows the image at its stored
    // size, twice the item, and false keeps the drag from leaving for external windows.
    container->startDragging (name, this, juce::ScaledImage (getDragImage(), 1.0), false);
}

void DraggableItemBase2::reportHover (bool entering)
{
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    if (editor == nullptr)
        return;

    // referTo shares the editor's value, so a later "off" gets there without a search for the
    // editor, which would fail once the item has been taken out of it.
    hoveredValueWhileOver.referTo (editor->hoveredModulator);
    editor->setHoveredModulator (name, entering);
}

void DraggableItemBase2::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    reportHover (true);
    updateColours();
}

void DraggableItemBase2::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    reportHover (false);
    updateColours();
}
