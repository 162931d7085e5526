// Binding a control to a tree property: what is created, who hears it, and which way edits flow.
#include "gui/pitch/WidgetBindings.h"

#include <gtest/gtest.h>

namespace
{
struct PropertyCounter : juce::ValueTree::Listener
{
    // JUCE registers a listener on the particular ValueTree object, not on the shared data, so the
    // counter keeps its own handle for as long as it listens.
    explicit PropertyCounter (juce::ValueTree t) : tree (t) { tree.addListener (this); }
    ~PropertyCounter() override { tree.removeListener (this); }
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { ++changes; }

    juce::ValueTree tree;
    int changes = 0;
};

// Runs the message loop for 20 ms so that notifications posted asynchronously arrive before the
// next check.
void pump() { juce::MessageManager::getInstance()->runDispatchLoopUntil (20); }

// Builds a mouse event by hand with the given modifiers and click count, so a test can call the
// slider's handlers directly without a visible window.
juce::MouseEvent clickOn (juce::Slider& slider, juce::ModifierKeys modifiers, int clicks)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const juce::Point<float> centre (5.0f, 5.0f);
    const auto now = juce::Time::getCurrentTime();
    return { source, centre, modifiers, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &slider, &slider, now, centre, now, clicks, false };
}

TEST (WidgetBindings, SliderCreatesTheWidenedDefaultOnceAndKeepsAnExistingValue)
{
    juce::ValueTree tree ("unit");
    PropertyCounter counter (tree);
    juce::Slider slider;

    bindSliderToProperty (tree, "fclk", 0.3f, { 0.0, 1.0 }, slider);
    EXPECT_EQ (counter.changes, 1);
    EXPECT_TRUE (tree["fclk"].isDouble());
    // The float 0.3f is not exactly 0.3, and widening it to double keeps the difference. The tree
    // must hold that exact number.
    EXPECT_EQ ((double) tree["fclk"], 0.30000001192092896);
    EXPECT_EQ (slider.getValue(), 0.30000001192092896);

    juce::Slider second;
    tree.setProperty ("sclk", 7.0, nullptr);
    // The property set just above would otherwise be counted; after the reset, only a write made
    // by the binding shows up.
    counter.changes = 0;
    bindSliderToProperty (tree, "sclk", 11.0f, { 0.0, 13.0, 1.0 }, second);
    EXPECT_EQ (counter.changes, 0);
    EXPECT_EQ (second.getValue(), 7.0);
}

TEST (WidgetBindings, EditsFlowBothWays)
{
    juce::ValueTree tree ("unit");
    juce::Slider slider;
    bindSliderToProperty (tree, "vel1", 100.0f, { 0.0, 127.0, 1.0 }, slider);

    slider.setValue (64.0);
    // A slider edit can be read from the tree at once, while the opposite direction below needs
    // the message loop to run.
    EXPECT_EQ ((double) tree["vel1"], 64.0);

    tree.setProperty ("vel1", 12.0, nullptr);
    pump();
    EXPECT_EQ (slider.getValue(), 12.0);
}

TEST (WidgetBindings, DoubleClickAndAltClickRestoreTheDefault)
{
    for (const int clicks : { 1, 2 })
    {
        juce::ValueTree tree ("unit");
        juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
        slider.setBounds (0, 0, 100, 10);
        bindSliderToProperty (tree, "gate1", 50.0f, { 0.0, 100.0, 1.0 }, slider);
        // Moves away from the default of 50, so that a click without effect would be noticed.
        slider.setValue (90.0);

        // One click stands for the Alt-click case and two for the double click, which is sent
        // without Alt.
        const auto mods = clicks == 1 ? juce::ModifierKeys (juce::ModifierKeys::altModifier | juce::ModifierKeys::leftButtonModifier)
                                      : juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
        if (clicks == 1)
            slider.mouseDown (clickOn (slider, mods, 1));
        else
            slider.mouseDoubleClick (clickOn (slider, mods, 2));

        EXPECT_EQ ((double) tree["gate1"], 50.0) << clicks;
    }
}

TEST (WidgetBindings, ButtonPropertyIsAnIntegerUntilClicked)
{
    juce::ValueTree tree ("param");
    juce::TextButton button;
    // Without this, a click would leave the toggle state, and with it the property, unchanged.
    button.setClickingTogglesState (true);

    bindButtonToProperty (tree, "p0_midichlock", false, button);
    EXPECT_TRUE (tree["p0_midichlock"].isInt());
    EXPECT_EQ ((int) tree["p0_midichlock"], 0);

    button.triggerClick();
    // A triggered click is delivered through the message queue.
    pump();
    EXPECT_TRUE ((bool) tree["p0_midichlock"]);

    juce::TextButton second;
    bindButtonToProperty (tree, "other", true, second);
    EXPECT_EQ ((int) tree["other"], 1);
    EXPECT_TRUE (second.getToggleState());
}

struct SelectionCounter : juce::ComboBox::Listener
{
    void comboBoxChanged (juce::ComboBox*) override { ++heard; }
    int heard = 0;
};

TEST (WidgetBindings, ComboBoxCreates48AndSelectsTheStoredIdWithOneNotification)
{
    // Zero stands for a property that does not exist yet, so the binding has to create it; 12 must
    // be kept.
    for (const int stored : { 0, 12 })
    {
        juce::ValueTree tree ("unit");

        if (stored != 0)
            tree.setProperty ("relbn", stored, nullptr);

        juce::ComboBox box;
        // The items have to exist before the binding, because a combo box can only select an id it
        // contains.
        for (int id = 1; id <= 128; ++id)
            box.addItem (juce::String (id), id);

        SelectionCounter counter;
        // Listening starts before the binding so that the selection it makes is counted. The count
        // after pumping must be one, whether the property was created or already there.
        box.addListener (&counter);
        bindComboBoxToProperty (tree, "relbn", box);
        pump();

        const int expected = stored != 0 ? stored : 48;
        EXPECT_EQ ((int) tree["relbn"], expected);
        EXPECT_EQ (box.getSelectedId(), expected);
        EXPECT_EQ (counter.heard, 1);
        // The counter is destroyed before the box, so it is removed first to keep the box from
        // holding a dangling pointer.
        box.removeListener (&counter);
    }
}

TEST (WidgetBindings, LabelShowsTheDefaultOnlyWhenItCreatedIt)
{
    juce::ValueTree tree ("param");
    juce::Label created, existing;

    bindLabelToProperty (tree, "presetname", "Preset", created);
    EXPECT_EQ (created.getText(), "Preset");

    // The name exists before the binding, so its text must win over the default passed in.
    tree.setProperty ("name2", "Bass", nullptr);
    bindLabelToProperty (tree, "name2", "Preset", existing);
    EXPECT_EQ (existing.getText(), "Bass");
}
} // namespace
