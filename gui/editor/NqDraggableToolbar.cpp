/*
 * Reorders a toolbar's items by drag and drop. A drag starts from one of the bar's own items, the
 * drop is turned into a source and a target index, and the move removes the item and has the
 * factory build it again.
 */
#include "gui/editor/NqDraggableToolbar.h"

NqDraggableToolbar::NqDraggableToolbar (juce::ToolbarItemFactory& itemFactory) : factory (itemFactory)
{
}

void NqDraggableToolbar::startDraggingItem (juce::ToolbarItemComponent& item)
{
    if (! isDragAndDropActive() && indexOfItem (&item) >= 0)
        startDragging (itemDragDescription, &item);
}

int NqDraggableToolbar::indexOfItem (const juce::Component* item) const
{
    for (int i = 0; i < getNumItems(); ++i)
        if (getItemComponent (i) == item)
            return i;

    return -1;
}

int NqDraggableToolbar::indexForDropAt (int x) const
{
    for (int i = 0; i < getNumItems(); ++i)
        if (x < getItemComponent (i)->getRight())
            return i;

    return juce::jmax (0, getNumItems() - 1);
}

void NqDraggableToolbar::moveItem (int fromIndex, int toIndex)
{
    if (fromIndex == toIndex || ! juce::isPositiveAndBelow (fromIndex, getNumItems())
        || ! juce::isPositiveAndBelow (toIndex, getNumItems()))
        return;

    const int itemId = getItemId (fromIndex);
    removeToolbarItem (fromIndex);
    // The item is already gone, so toIndex counts in the shortened bar: moving 0 to 2 in A B C
    // leaves B C, and inserting at 2 gives B C A.
    addItem (factory, itemId, toIndex);
}

bool NqDraggableToolbar::isInterestedInDragSource (const SourceDetails& details)
{
    return details.description == itemDragDescription && indexOfItem (details.sourceComponent.get()) >= 0;
}

void NqDraggableToolbar::itemDropped (const SourceDetails& details)
{
    const int from = indexOfItem (details.sourceComponent.get());
    const int to = indexForDropAt (details.localPosition.x);

    // A bar deleted before this runs drops the move, and moveItem ignores an index of -1.
    juce::MessageManager::callAsync ([safeThis = juce::Component::SafePointer<NqDraggableToolbar> (this), from, to]
    {
        if (safeThis != nullptr)
            safeThis->moveItem (from, to);
    });
}
