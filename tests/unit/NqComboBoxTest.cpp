// The popup NqComboBox would show, computed without showing it.
#include "support/GuiTestSupport.h"

#include "gui/foundation/NqComboBox.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
// An editor cannot be built without a processor, so this one fills in the pure virtual methods
// with the least that compiles. It offers no editor of its own; the fixture builds one by hand.
struct SilentProcessor : juce::AudioProcessor
{
    const juce::String getName() const override { return "silent"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
};

struct EmptyEditor : juce::AudioProcessorEditor
{
    explicit EmptyEditor (juce::AudioProcessor& p) : juce::AudioProcessorEditor (p) {}
};

// A combo box placed in a panel inside an editor of the base size.
class NqComboBoxPopup : public GuiTest
{
protected:
    // The box sits two levels below the editor, so the popup code has to search up through the
    // parents to find it.
    NqComboBoxPopup()
    {
        editor.setSize (1000, 398);
        editor.addAndMakeVisible (panel);
        panel.setBounds (100, 50, 300, 200);
        panel.addAndMakeVisible (box);
        box.setBounds (10, 20, 80, 16);
    }

    // Ids start at 1 because a ComboBox keeps 0 for "nothing selected".
    void addItems (int count)
    {
        for (int id = 1; id <= count; ++id)
            box.addItem ("item " + juce::String (id), id);
    }

    // The order of these members matters: the editor refers to the processor, so the processor
    // must be built before it and destroyed after it.
    SilentProcessor processor;
    EmptyEditor editor { processor };
    juce::Component panel;
    NqComboBox box;
};

struct Entry
{
    juce::String text;
    int id;
    bool enabled, ticked;
};

// Flattens a menu into its choosable items. The iterator's true makes it enter submenus, while
// separators and the submenu headings themselves are left out, so the entry count equals the
// number of choices.
std::vector<Entry> entriesOf (const juce::PopupMenu& menu)
{
    std::vector<Entry> entries;

    for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
        if (const auto& item = it.getItem(); ! item.isSeparator && item.subMenu == nullptr)
            entries.push_back ({ item.text, item.itemID, item.isEnabled, item.isTicked });

    return entries;
}

// The placeholder exists only in the prepared menu. Being disabled, it cannot be picked although
// it carries id 1, which a real item could also have.
TEST_F (NqComboBoxPopup, EmptyBoxShowsOneDisabledPlaceholder)
{
    const auto request = box.preparePopup();
    ASSERT_TRUE (request.has_value());

    const auto entries = entriesOf (request->menu);
    ASSERT_EQ (entries.size(), 1u);
    EXPECT_EQ (entries[0].text, "----");
    EXPECT_EQ (entries[0].id, 1);
    EXPECT_FALSE (entries[0].enabled);
    EXPECT_EQ (request->options.getMinimumNumColumns(), 1);
    EXPECT_EQ (box.getNumItems(), 0) << "the box's own list is left as it was";
}

// Up to 8 choices take one column, up to 16 take two, and the larger counts tried here take four.
// Separators do not count: 8 items with 3 separators would otherwise be 11 and need two columns.
TEST_F (NqComboBoxPopup, ColumnsGrowWithTheNumberOfChoices)
{
    struct Case
    {
        int items, separators, columns;
    };

    for (const auto& c : { Case { 1, 0, 1 }, Case { 8, 0, 1 }, Case { 8, 3, 1 }, Case { 9, 0, 2 }, Case { 16, 0, 2 },
                           Case { 17, 0, 4 }, Case { 40, 0, 4 } })
    {
        box.clear (juce::dontSendNotification);
        addItems (c.items);

        for (int s = 0; s < c.separators; ++s)
            box.addSeparator();

        const auto request = box.preparePopup();
        ASSERT_TRUE (request.has_value());
        EXPECT_EQ (request->options.getMinimumNumColumns(), c.columns) << c.items << " items";
        EXPECT_EQ (request->options.getMaximumNumColumns(), 16);
    }
}

// Sizes scale with the editor: doubling 1000 x 398 doubles the width from 59 to 118 and the item
// height from 13 to 26. At 200 x 100 scaling would give about 12 and 3, so the lower limits of 20
// and 12 apply.
TEST_F (NqComboBoxPopup, OptionsFollowTheEditorAndTheSelection)
{
    addItems (5);
    box.setSelectedId (3, juce::dontSendNotification);

    for (const auto& [width, height, minimumWidth, itemHeight] : { std::tuple { 1000, 398, 59, 13 },
                                                                   { 2000, 796, 118, 26 }, { 200, 100, 20, 12 } })
    {
        editor.setSize (width, height);
        const auto request = box.preparePopup();
        ASSERT_TRUE (request.has_value());

        const auto& options = request->options;
        EXPECT_EQ (options.getMinimumWidth(), minimumWidth) << width << " x " << height;
        EXPECT_EQ (options.getStandardItemHeight(), itemHeight) << width << " x " << height;
        EXPECT_EQ (options.getTargetComponent(), &box);
        EXPECT_EQ (options.getTargetScreenArea(), box.getScreenBounds());
        EXPECT_EQ (options.getParentComponent(), &editor);
        EXPECT_EQ (options.getItemThatMustBeVisible(), 3);
    }
}

TEST_F (NqComboBoxPopup, OnlyTheSelectedItemIsTickedIncludingSubMenus)
{
    addItems (3);
    juce::PopupMenu more;
    // Items 10 and 12 are added already ticked, so the test also shows that old ticks are cleared.
    // Item 11 checks that a selection inside a submenu is found.
    more.addItem (10, "ten", true, true);
    more.addItem (11, "eleven");
    box.getRootMenu()->addSubMenu ("more", more);
    box.getRootMenu()->addItem (12, "twelve", true, true);

    for (const int selected : { 11, 2 })
    {
        box.setSelectedId (selected, juce::dontSendNotification);
        const auto request = box.preparePopup();
        ASSERT_TRUE (request.has_value());

        // Both directions are checked: the selected entry must be ticked and all others must not
        // be.
        for (const auto& entry : entriesOf (request->menu))
            EXPECT_EQ (entry.ticked, entry.id == selected) << entry.text << " with " << selected << " selected";
    }
}

TEST_F (GuiTest, NqComboBoxOutsideAnEditorShowsNothing)
{
    juce::Component panel;
    NqComboBox box;
    panel.addAndMakeVisible (box);
    box.addItem ("one", 1);

    EXPECT_FALSE (box.preparePopup().has_value());
    box.showPopup();
    // The call returns true if it closed a menu, so false proves that showPopup() did nothing.
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus()) << "no menu was opened";
}
} // namespace
