/*
 * Lets an Alt-drag copy one button's toggle state onto others. The source stores its state as a
 * component property before the drag starts, and each target reads it on entry. Right-button
 * events are filtered out before the base class sees a press or release.
 */
#include "gui/foundation/DraggableButton.h"

#include "gui/foundation/RightButton.h"

namespace
{
// Every DraggableButton drag carries the empty text, so buttons recognise each other's drags.
const juce::var stateDragDescription { juce::String() };
const juce::Identifier stateProperty ("state");
} // namespace

void DraggableButton::mouseDown (const juce::MouseEvent& e)
{
    if (nq::isRightButtonHeld())
        return;

    juce::TextButton::mouseDown (e);
}

void DraggableButton::mouseUp (const juce::MouseEvent& e)
{
    if (nq::endRightButtonPress (*this, e))
        return;

    juce::TextButton::mouseUp (e);
}

void DraggableButton::mouseDrag (const juce::MouseEvent&)
{
    if (nq::isAltHeld())
        startStateDrag();
}

void DraggableButton::startStateDrag()
{
    // A button outside any drag container is its own container.
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);

    if (container == nullptr)
        container = this;

    // mouseDrag arrives repeatedly during one gesture, so a running drag must not be started
    // again.
    if (container->isDragAndDropActive())
        return;

    // The conversion guarantees an alpha channel, which halving the opacity needs.
    auto image = createComponentSnapshot (getLocalBounds(), true, 1.0f).convertedToFormat (juce::Image::ARGB);
    image.multiplyAllAlphas (0.5f);

    getProperties().set (stateProperty, getToggleState());
    container->startDragging (stateDragDescription, this, juce::ScaledImage (image), false);
}

bool DraggableButton::isInterestedInDragSource (const SourceDetails& details)
{
    return details.description.toString().isEmpty();
}

void DraggableButton::itemDragEnter (const SourceDetails& details)
{
    const auto* source = details.sourceComponent.get();
    // The source may be gone by now; a missing source or property counts as off.
    const auto sourceState = source != nullptr ? (int) source->getProperties().getWithDefault (stateProperty, 0) : 0;

    setToggleState (sourceState == 1, juce::sendNotification);
    setState (buttonOver);
}

void DraggableButton::itemDragExit (const SourceDetails&)
{
    setState (buttonNormal);
}

void DraggableButton::itemDropped (const SourceDetails&)
{
    // The state was already applied on entry, so dropping just clears the hover look.
    setState (buttonNormal);
}
