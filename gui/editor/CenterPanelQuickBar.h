#pragma once

#include "gui/editor/NqDraggableToolbar.h"

// A tab bar over the centre area with one tab per unit, each a fifteenth of the bar, captioned
// with the GUI state's "unitlabel" + unit number ("----" when absent). Tabs reorder by dragging;
// a click scrolls the centre view to its top and stores where it stands as "c_scl_p"; a right
// click offers "Delete" (which does nothing yet) and "Rename" (a RenameWndw in a call-out box).
class CenterPanelQuickBar : public juce::Component,
                            public juce::ToolbarItemFactory
{
public:
    static constexpr int numUnits = 15;
    static constexpr int deleteCommand = 1000;
    static constexpr int renameCommand = 2000;

    CenterPanelQuickBar (juce::ValueTree guiState, juce::Viewport& centreView);

    void resized() override;

    void getAllToolbarItemIds (juce::Array<int>& ids) override;
    void getDefaultItemSet (juce::Array<int>& ids) override;
    juce::ToolbarItemComponent* createItem (int itemId) override;

    // A tab's click: the unit index from its "id" property, right button or not.
    void tabClicked (juce::ToolbarItemComponent& tab, bool rightButton);
    void moveViewToTop();
    void showRenameWindow (juce::ToolbarItemComponent& tab);

    NqDraggableToolbar& getToolbar() noexcept { return toolbar; }

private:
    juce::ValueTree guiState;
    juce::Component::SafePointer<juce::Viewport> view;
    NqDraggableToolbar toolbar { *this };

    void showTabMenu (juce::ToolbarItemComponent& tab);
};
