/*
 * Shows one draggable tab per unit in a toolbar and handles clicks on them. The bar is also the
 * toolbar's item factory: it lists the unit numbers and creates a tab for each, captioned from the
 * GUI state. Tabs report clicks back to the bar, where a left click scrolls the centre view to the
 * top and a right click opens a menu that leads to the rename window. Both the scroll position and
 * the captions live in the same state tree.
 */
#include "gui/editor/CenterPanelQuickBar.h"

#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/editor/RenameWndw.h"
#include "gui/foundation/FittedText.h"
#include "gui/foundation/LayoutMath.h"
#include "state/TreeEditLock.h"

namespace
{
constexpr int dragThreshold = 4;
constexpr int minimumViewHeight = 10;
const juce::Colour tabColour { 0xff202020 };
const juce::Colour captionColour { 0xffdddddd };
const std::array<juce::Colour, 7> renameColours { juce::Colour (0xff141414), juce::Colour (0xff303030),
                                                  juce::Colour (0xffdddddd), juce::Colour (0xff303030),
                                                  juce::Colour (0xffdddddd), juce::Colour (0xffdddddd),
                                                  juce::Colour (0xff303030) };

// One unit's tab: item id = unit number 1..15, "id" property = unit index 0..14.
class QuickBarTab : public juce::ToolbarItemComponent
{
public:
    QuickBarTab (CenterPanelQuickBar& owner, int unitNumber, const juce::String& caption)
        : juce::ToolbarItemComponent (unitNumber, caption, false), bar (owner)
    {
        // JUCE toolbar item ids must not be 0, so they start at 1, while this property holds the
        // index from 0. tabClicked reads it back.
        getProperties().set ("id", unitNumber - 1);
    }

    bool getToolbarItemSizes (int, bool, int& preferredSize, int& minSize, int& maxSize) override
    {
        const auto* toolbar = getToolbar();
        // Equal minimum and maximum sizes stop the toolbar from stretching a tab. With 15 units, a
        // 1200 pixel toolbar gives 80 pixels each, and a tab that is not in a toolbar asks for 0.
        preferredSize = minSize = maxSize = toolbar != nullptr ? toolbar->getWidth() / CenterPanelQuickBar::numUnits : 0;
        return true;
    }

    void paintButtonArea (juce::Graphics& g, int width, int height, bool, bool) override
    {
        const juce::Rectangle<float> area (0.0f, 0.0f, (float) width, (float) height);
        g.setColour (tabColour);
        g.fillRoundedRectangle (area, 2.0f);
        nq::drawFittedTextLine (g, getButtonText(), "SemiBold", area, 0.6f, captionColour,
                                juce::Justification::centred);
    }

    // Required by the base class, but there is nothing to lay out: paintButtonArea works from the
    // size it is given.
    void contentAreaChanged (const juce::Rectangle<int>&) override {}

    void mouseDrag (const juce::MouseEvent& e) override
    {
        juce::ToolbarItemComponent::mouseDrag (e);

        // Small movements during a click stay below the threshold and do not start a drag. In a
        // toolbar of another type the cast gives null and nothing more happens.
        if (e.getDistanceFromDragStart() > dragThreshold)
            if (auto* toolbar = dynamic_cast<NqDraggableToolbar*> (getToolbar()))
                toolbar->startDraggingItem (*this);
    }

    void clicked (const juce::ModifierKeys& modifiers) override
    {
        // isPopupMenu also covers a ctrl-click on macOS.
        bar.tabClicked (*this, modifiers.isPopupMenu());
    }

private:
    CenterPanelQuickBar& bar;
};
} // namespace

CenterPanelQuickBar::CenterPanelQuickBar (juce::ValueTree state, juce::Viewport& centreView)
    : guiState (std::move (state)), view (&centreView)
{
    addAndMakeVisible (toolbar);
    // This calls back into getDefaultItemSet and createItem at once, so guiState must already be
    // set, as the initialiser list ensures.
    toolbar.addDefaultItems (*this);
}

void CenterPanelQuickBar::resized()
{
    toolbar.setBounds (getLocalBounds());
}

void CenterPanelQuickBar::getAllToolbarItemIds (juce::Array<int>& ids)
{
    getDefaultItemSet (ids);
}

void CenterPanelQuickBar::getDefaultItemSet (juce::Array<int>& ids)
{
    for (int unit = 1; unit <= numUnits; ++unit)
        ids.add (unit);
}

juce::ToolbarItemComponent* CenterPanelQuickBar::createItem (int itemId)
{
    // Unit 3 reads "unitlabel3", and a missing label shows as dashes. The caption is read only
    // when the tab is created. The toolbar takes ownership of the returned item.
    const auto caption = guiState.getProperty ("unitlabel" + juce::String (itemId), "----").toString();
    return new QuickBarTab (*this, itemId, caption);
}

void CenterPanelQuickBar::tabClicked (juce::ToolbarItemComponent& tab, bool rightButton)
{
    if (rightButton)
        showTabMenu (tab);
    else if ((int) tab.getProperties().getWithDefault ("id", -1) >= 0)
        moveViewToTop();
}

void CenterPanelQuickBar::moveViewToTop()
{
    if (view == nullptr)
        return;

    // Only the vertical position changes. The area is read back afterwards, so the stored value
    // reflects where the viewport really ended up.
    view->setViewPosition (view->getViewPositionX(), 0);
    const auto visible = view->getViewArea();
    // The position is stored as a multiple of the visible height, so a top at 150 in a 300 pixel
    // view would be 0.5. The minimum height keeps the divisor above zero when the view is
    // collapsed.
    state::setTreeProperty (guiState, "c_scl_p",
                            (double) visible.getY() / (double) juce::jmax (visible.getHeight(), minimumViewHeight));
}

void CenterPanelQuickBar::showTabMenu (juce::ToolbarItemComponent& tab)
{
    juce::PopupMenu menu;
    menu.addItem (deleteCommand, "Delete");
    menu.addItem (renameCommand, "Rename");

    // The call returns at once and the callback runs later, when the bar or the tab may be gone.
    // The safe pointers turn null in that case, and the result is dropped.
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&tab),
                        [safeThis = juce::Component::SafePointer<CenterPanelQuickBar> (this),
                         safeTab = juce::Component::SafePointer<juce::ToolbarItemComponent> (&tab)] (int result)
                        {
                            if (result == renameCommand && safeThis != nullptr && safeTab != nullptr)
                                safeThis->showRenameWindow (*safeTab);
                        });
}

void CenterPanelQuickBar::showRenameWindow (juce::ToolbarItemComponent& tab)
{
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    if (editor == nullptr)
        return;

    const int width = editor->getWidth();
    auto window = std::make_unique<RenameWndw> (tab.getButtonText(), renameColours);
    // Both sides derive from the editor's width, so the window keeps its proportions whatever the
    // editor's height.
    window->setSize (nq::scaledSize (width, 0.18f), nq::scaledSize (width, 0.035f));
    // The box is a child of the editor, so the tab's bounds are converted to editor coordinates.
    // The box takes ownership of the window.
    juce::CallOutBox::launchAsynchronously (std::move (window), editor->getLocalArea (&tab, tab.getLocalBounds()),
                                            editor);
}
