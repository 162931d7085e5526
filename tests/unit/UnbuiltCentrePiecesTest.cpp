// The add-unit button and menu and the unit tab bar, which nothing in the product shows yet.
#include "DialogTestSupport.h"

#include "gui/editor/AddComp.h"
#include "gui/editor/CenterPanelQuickBar.h"

namespace
{

// Builds a left click by hand: press position and time equal the current ones, the click count is
// 1 and the drag flag is off.
juce::MouseEvent clickAt (juce::Component& component, juce::Point<float> position)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(), position, juce::ModifierKeys::leftButtonModifier,
             juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &component, &component, now, position,
             now, 1, false };
}

TEST (AddUnitButton, ClickMarksTheFirstUnitAndOffersTheOthers)
{
    dialogtest::OpenEditor open;
    // The button works on this array itself, as the check after the click shows, so the array has
    // to outlive it.
    AddMenuContent::UnitFlags present {};
    present.fill (true);
    AddComp add (present);
    open.editor->addAndMakeVisible (add);
    add.setBounds (10, 30, 20, 20);

    add.mouseUp (clickAt (add, { 5.0f, 5.0f }));

    AddMenuContent::UnitFlags onlyFirst {};
    onlyFirst[0] = true;
    EXPECT_EQ (present, onlyFirst);

    // The safe pointer turns null when the menu is deleted, which is how the test later sees the
    // menu close.
    const juce::Component::SafePointer<AddMenuContent> menu (dialogtest::callOutContent<AddMenuContent> (*open.editor));
    ASSERT_NE (menu, nullptr);
    EXPECT_EQ (menu->getWidth(), 320);
    EXPECT_EQ (menu->getHeight(), 79);
    EXPECT_FALSE (menu->unitButtons[0].isEnabled());
    EXPECT_TRUE (menu->unitButtons[14].isEnabled());
    EXPECT_EQ (menu->unitButtons[12].getButtonText(), "Oct/TP SEQ");
    EXPECT_EQ (menu->unitButtons[13].findColour (juce::TextButton::textColourOnId), juce::Colour (0xff9554af));

    // triggerClick is asynchronous, so closing has to be waited for. Choosing a unit leaves the
    // flags as they were.
    menu->unitButtons[5].triggerClick();
    EXPECT_EVENTUALLY (menu == nullptr);
    EXPECT_EQ (present, onlyFirst);
}

class UnitTabBar : public GuiTest
{
protected:
    UnitTabBar()
    {
        content.setSize (400, 1000);
        // The viewport does not own the content, which is therefore declared before it and
        // destroyed after it. With 1000 pixels of content in a 100-pixel view there is room to
        // scroll.
        view.setViewedComponent (&content, false);
        view.setSize (400, 100);
        bar.setSize (600, 18);
    }

    juce::String captions()
    {
        juce::StringArray texts;

        for (int i = 0; i < bar.getToolbar().getNumItems(); ++i)
            texts.add (bar.getToolbar().getItemComponent (i)->getButtonText());

        return texts.joinIntoString (",");
    }

    juce::ValueTree guiState = juce::ValueTree ("maintree").setProperty ("unitlabel2", "Bass", nullptr);
    juce::Component content;
    juce::Viewport view;
    CenterPanelQuickBar bar { guiState, view };
};

TEST_F (UnitTabBar, DroppingATabMovesItAndClickingStoresTheViewTop)
{
    EXPECT_EQ (captions(), "----,Bass,----,----,----,----,----,----,----,----,----,----,----,----,----");
    EXPECT_EQ (bar.getToolbar().getItemComponent (0)->getWidth(), 40);
    // Fifteen tabs share 600 pixels, 40 each, so x 125 falls in the tab at index 3 (120 to 159).
    EXPECT_EQ (bar.getToolbar().indexForDropAt (125), 3);

    bar.getToolbar().moveItem (1, 3);
    // Ids count from 1 and travel with their tab: the second tab keeps id 2 at its new index.
    EXPECT_EQ (bar.getToolbar().getItemId (3), 2);
    EXPECT_TRUE (captions().startsWith ("----,----,----,Bass,"));

    view.setViewPosition (0, 250);
    bar.tabClicked (*bar.getToolbar().getItemComponent (3), false);

    EXPECT_EQ (view.getViewPositionY(), 0);
    // A missing property would also read as 0.0 below, so its presence is checked first.
    ASSERT_TRUE (guiState.hasProperty ("c_scl_p"));
    EXPECT_EQ ((double) guiState["c_scl_p"], 0.0);
}
} // namespace
