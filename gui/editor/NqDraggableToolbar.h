#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A toolbar whose own items can be reordered by dragging one along the bar, without JUCE's
// customisation mode. The drop is applied on the next message-loop turn, after the drag has
// finished with the item, by rebuilding the moved item from the factory at its new place.
class NqDraggableToolbar : public juce::Toolbar
{
public:
    static constexpr const char* itemDragDescription = "nqtoolbaritem";

    explicit NqDraggableToolbar (juce::ToolbarItemFactory& itemFactory);

    // Starts dragging one of this bar's items; the items call it from their mouse drag.
    void startDraggingItem (juce::ToolbarItemComponent& item);
    // The item index a drop at x would take, 0 .. number of items - 1.
    int indexForDropAt (int x) const;
    void moveItem (int fromIndex, int toIndex);

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails&) override {}
    void itemDragMove (const SourceDetails&) override {}
    void itemDragExit (const SourceDetails&) override {}
    void itemDropped (const SourceDetails& details) override;

private:
    juce::ToolbarItemFactory& factory;

    int indexOfItem (const juce::Component* item) const;
};
