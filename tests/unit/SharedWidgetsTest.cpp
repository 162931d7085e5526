// How the shared widgets react to the mouse. The handlers are called directly, with JUCE's current
// modifier keys set as a pointer would set them, since no pointer exists without a display.
#include "support/GuiTestSupport.h"
#include "support/MouseTestSupport.h"

#include "gui/foundation/DraggableButton.h"
#include "gui/foundation/FxKnob.h"
#include "gui/foundation/MappableButton.h"
#include "gui/foundation/MomentaryButton.h"
#include "gui/foundation/RndButton.h"

namespace
{
using namespace mousetest;

// Every click or toggle notification a button sends, with its toggle state at that moment.
struct NotificationLog : juce::Button::Listener
{
    // The button keeps a pointer to this log, so a log has to be destroyed before its button; the
    // tests declare it after the button for that reason.
    explicit NotificationLog (juce::Button& b) : button (b) { button.addListener (this); }
    ~NotificationLog() override { button.removeListener (this); }

    void buttonClicked (juce::Button* b) override { states.push_back (b->getToggleState()); }

    juce::Button& button;
    // In order of arrival, so comparing the whole vector checks the number of notifications as
    // well as their states.
    std::vector<bool> states;
};

template <typename ButtonType>
void showButton (ButtonType& button)
{
    // JUCE keeps an invisible button in its normal state, so without these two calls a press would
    // not show as down and the checks on ignored clicks would prove little.
    button.setSize (40, 20);
    button.setVisible (true);
}

// ---- right clicks ---------------------------------------------------------------------------------

struct RightClickCase
{
    const char* description;
    // A factory and not a button, because parameters are created when the tests are registered,
    // before a GuiTest fixture exists. It also gives each pass a new button with no state left
    // from the pass before.
    std::function<std::unique_ptr<juce::Button>()> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the description instead of the raw
// bytes of the struct.
void PrintTo (const RightClickCase& c, std::ostream* os) { *os << c.description; }

// GuiTest is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class RightClick : public GuiTest, public ::testing::WithParamInterface<RightClickCase> {};

TEST_P (RightClick, ChangesNothingWhileALeftClickActs)
{
    for (const bool clickTogglesState : { false, true })
    {
        const auto button = GetParam().make();
        showButton (*button);
        button->setClickingTogglesState (clickTogglesState);
        NotificationLog log (*button);

        click (*button, rightButton);

        EXPECT_FALSE (button->getToggleState());
        EXPECT_TRUE (log.states.empty());
        EXPECT_EQ (button->getState(), juce::Button::buttonNormal);

        // Guards against an empty pass: a button that reacted to nothing at all would also have
        // satisfied the three checks above.
        click (*button, leftButton);
        EXPECT_FALSE (log.states.empty()) << "a left click is not ignored";
    }
}

// A pointer's right press first gives the button the keyboard focus, and JUCE then draws the
// button down because a mouse button is held; the press itself comes after that.
TEST_P (RightClick, ChangesNothingWhenTheFocusTakenByThePressDrewTheButtonDown)
{
    for (const bool clickTogglesState : { false, true })
    {
        const auto button = GetParam().make();
        showButton (*button);
        button->setClickingTogglesState (clickTogglesState);
        NotificationLog log (*button);

        {
            const ScopedModifiers held (rightButton);
            // The handler is called through juce::Component, where it is public; juce::Button
            // declares it protected.
            juce::Component& pressed = *button;
            // Stands in for the redraw caused by the focus change. It has to come before
            // mouseDown, because the case under test is a press that finds the button already
            // down.
            button->setState (juce::Button::buttonDown);
            pressed.mouseDown (mouseEvent (pressed, rightButton));
        }
        // JUCE's own mouseUp clicks whenever the button was down, so ignoring the right press
        // alone would not be enough: the down state must be gone, or the release ignored as well.
        release (*button, rightButton);

        EXPECT_FALSE (button->getToggleState());
        EXPECT_TRUE (log.states.empty());
        EXPECT_EQ (button->getState(), juce::Button::buttonNormal);
    }
}

// Both RightClick tests run once for each of the three button types, six tests in all.
INSTANTIATE_TEST_SUITE_P (
    SharedWidgets, RightClick,
    ::testing::Values (RightClickCase { "MappableButton", [] { return std::make_unique<MappableButton> ("Mute"); } },
                       RightClickCase { "DraggableButton", [] { return std::make_unique<DraggableButton> ("step"); } },
                       RightClickCase { "MomentaryButton", [] { return std::make_unique<MomentaryButton> ("ReSync"); } }),
    CaseNameFromDescription());

TEST_F (GuiTest, DraggableButtonReleasedWithTheRightButtonDoesNotClick)
{
    DraggableButton button ("step");
    showButton (button);
    NotificationLog log (button);

    {
        const ScopedModifiers held (leftButton);
        button.mouseDown (mouseEvent (button, leftButton));
    }
    // Without a button that is really down, the release below would have nothing to click and the
    // test would pass for the wrong reason.
    ASSERT_EQ (button.getState(), juce::Button::buttonDown);

    button.mouseUp (mouseEvent (button, rightButton));

    EXPECT_TRUE (log.states.empty());
    EXPECT_EQ (button.getState(), juce::Button::buttonNormal);
}

TEST_F (GuiTest, RndButtonRemembersWhichButtonClickedLast)
{
    RndButton dice ("dice");
    showButton (dice);
    bool rightClickedWhenHandled = false;
    // Copies the flag while the handler runs, which shows that it is set before onClick and not
    // just by the time the click has returned.
    dice.onClick = [&] { rightClickedWhenHandled = dice.rightClicked; };

    // Right, left, right: the left click has to clear the flag left by the first right click, and
    // the last one has to set it again.
    for (const auto& [modifiers, expected] : { std::pair { rightButton, true }, { leftButton, false }, { rightButton, true } })
    {
        click (dice, modifiers);
        EXPECT_EQ (dice.rightClicked, expected);
        EXPECT_EQ (rightClickedWhenHandled, expected) << "the owner's click handler sees it already";
    }
}

// ---- Alt-drag of step states ------------------------------------------------------------------------

TEST_F (GuiTest, DraggableButtonOnlyAnAltDragCarriesItsState)
{
    DraggableButton source ("step");
    showButton (source);
    // On, because a missing property reads as false: an off state could not be told from no state
    // in the last check.
    source.setToggleState (true, juce::dontSendNotification);

    {
        const ScopedModifiers held (leftButton);
        // The points are the current position and the press position, so this is a drag of 25
        // pixels to the right. It runs before the Alt drag, which leaves the property behind.
        source.mouseDrag (mouseEvent (source, leftButton, { 30.0f, 5.0f }, { 5.0f, 5.0f }));
    }
    EXPECT_FALSE (source.getProperties().contains ("state")) << "a drag without Alt does nothing";

    {
        const ScopedModifiers held (altLeftButton);
        source.mouseDrag (mouseEvent (source, altLeftButton, { 30.0f, 5.0f }, { 5.0f, 5.0f }));
    }
    EXPECT_TRUE ((bool) source.getProperties()["state"]) << "the state the drag carries";
}

TEST_F (GuiTest, DraggableButtonsTakeTheDraggedStateAsTheDragEntersEach)
{
    for (const bool dragged : { true, false })
    {
        DraggableButton source ("step");
        // Set by hand, as an Alt drag would leave it, so that only the receiving side is tested
        // here.
        source.getProperties().set ("state", dragged);
        const juce::DragAndDropTarget::SourceDetails drag (juce::String(), &source, { 5, 5 });

        std::array<DraggableButton, 3> row;
        // Each log registers its own address with a button, so it must not move when the vector
        // grows; the unique_ptr keeps it in place. Declared after row, the logs are destroyed
        // first and unregister from buttons that still exist.
        std::vector<std::unique_ptr<NotificationLog>> logs;

        for (auto& target : row)
        {
            showButton (target);
            // Starts opposite to the dragged state, so that taking it over is a visible change,
            // and sends nothing that could reach a log.
            target.setToggleState (! dragged, juce::dontSendNotification);
            logs.push_back (std::make_unique<NotificationLog> (target));
            EXPECT_TRUE (target.isInterestedInDragSource (drag));
        }

        for (size_t i = 0; i < row.size(); ++i)
        {
            row[i].itemDragEnter (drag);

            EXPECT_EQ (row[i].getToggleState(), dragged) << "button " << i << ", with no drop";
            EXPECT_EQ (logs[i]->states, std::vector<bool> { dragged }) << "one notification from button " << i;
            EXPECT_EQ (row[i].getState(), juce::Button::buttonOver);

            // The drag has not reached these buttons, so they must still hold the opposite state;
            // the state spreads button by button, not to the row at once.
            for (size_t later = i + 1; later < row.size(); ++later)
                EXPECT_EQ (row[later].getToggleState(), ! dragged) << "button " << later << " not entered yet";

            row[i].itemDragExit (drag);
            EXPECT_EQ (row[i].getState(), juce::Button::buttonNormal);
        }
    }
}

TEST_F (GuiTest, DraggableButtonIgnoresOtherDrags)
{
    DraggableButton target ("step");
    juce::Component other;
    EXPECT_FALSE (target.isInterestedInDragSource ({ "file.mid", &other, { 5, 5 } }));
}

// ---- momentary presses ------------------------------------------------------------------------------

TEST_F (GuiTest, MomentaryButtonIsOnWhileHeldOrInvertsPerPress)
{
    struct Case
    {
        bool momentary;
        // Each vector is the whole history up to that moment, not just the newest notification.
        std::vector<bool> afterFirstPress, afterFirstRelease, afterSecondRelease;
    };

    // When momentary, a press sends on and a release sends off, so two clicks log on, off, on,
    // off. Otherwise only presses send: the first turns the button on, its release adds nothing,
    // and the second press turns it off.
    for (const auto& c : { Case { true, { true }, { true, false }, { true, false, true, false } },
                           Case { false, { true }, { true }, { true, false } } })
    {
        MomentaryButton button ("ReSync");
        showButton (button);
        button.momentary = c.momentary;
        NotificationLog log (button);

        {
            const ScopedModifiers held (leftButton);
            // Press and release are separate calls here, since a complete click would hide what
            // the log holds while the button is down.
            button.mouseDown (mouseEvent (button, leftButton));
        }
        EXPECT_EQ (log.states, c.afterFirstPress) << "momentary " << c.momentary;

        button.mouseUp (mouseEvent (button, leftButton));
        EXPECT_EQ (log.states, c.afterFirstRelease) << "momentary " << c.momentary;
        EXPECT_EQ (button.getState(), juce::Button::buttonNormal);

        click (button, leftButton);
        EXPECT_EQ (log.states, c.afterSecondRelease) << "momentary " << c.momentary;
    }
}

// ---- FxKnob -------------------------------------------------------------------------------------------

TEST_F (GuiTest, FxKnobSnapsToTheCentreOnlyWhenAsked)
{
    struct Case
    {
        bool snap;
        double attempted, expected;
    };

    FxKnob knob;

    // These cases fix the edges of the snapping range: 0.49 and 0.509 go to 0.5, while 0.4899 and
    // 0.51 stay as they are.
    for (const auto& c : { Case { true, 0.495, 0.5 }, Case { true, 0.51, 0.51 }, Case { true, 0.49, 0.5 },
                           Case { true, 0.509, 0.5 }, Case { true, 0.4899, 0.4899 }, Case { true, 0.2, 0.2 },
                           Case { false, 0.495, 0.495 }, Case { false, 0.49, 0.49 }, Case { false, 0.51, 0.51 } })
    {
        knob.snapToCentre = c.snap;
        EXPECT_DOUBLE_EQ (knob.snapValue (c.attempted, juce::Slider::absoluteDrag), c.expected)
            << c.attempted << (c.snap ? " with snap" : " without snap");
    }
}

// A knob as the panels set one up: 0..1, dragged horizontally or vertically, 250 pixels for the range.
class FxKnobDrag : public GuiTest
{
protected:
    FxKnobDrag()
    {
        // The knob gets a parent because JUCE counts a component as disabled when its parent is,
        // which one of the tests uses.
        parent.setSize (100, 100);
        parent.addAndMakeVisible (knob);
        knob.setBounds (0, 0, 40, 40);
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        knob.setRange (0.0, 1.0);
        knob.setValue (0.2, juce::dontSendNotification);
    }

    void press (juce::ModifierKeys modifiers)
    {
        const ScopedModifiers held (modifiers);
        knob.mouseDown (mouseEvent (knob, modifiers, start, start));
    }

    // dx is measured from the press position, not from the previous drag, so successive calls do
    // not add up.
    void dragBy (float dx, juce::ModifierKeys modifiers)
    {
        const ScopedModifiers held (modifiers);
        knob.mouseDrag (mouseEvent (knob, modifiers, start.translated (dx, 0.0f), start));
    }

    const juce::Point<float> start { 20.0f, 20.0f };
    juce::Component parent;
    FxKnob knob;
};

TEST_F (FxKnobDrag, LeftDragMovesAndSnaps)
{
    press (leftButton);
    dragBy (50.0f, leftButton);
    // 50 of 250 pixels is 0.2 of the range, added to the starting 0.2.
    EXPECT_NEAR (knob.getValue(), 0.4, 1.0e-9);

    knob.snapToCentre = true;
    // 73.75 / 250 = 0.295, and 0.2 + 0.295 = 0.495, which is inside the snapping range. Snapping
    // is switched on in the middle of the drag and applies from the next move.
    dragBy (73.75f, leftButton);
    EXPECT_DOUBLE_EQ (knob.getValue(), 0.5) << "0.495 snaps to the centre";
}

TEST_F (FxKnobDrag, RightDragIsIgnored)
{
    press (rightButton);
    dragBy (50.0f, rightButton);
    EXPECT_DOUBLE_EQ (knob.getValue(), 0.2);

    // Here the drag has properly begun with the left button, so the move itself has to be refused
    // because of its modifiers.
    press (leftButton);
    dragBy (50.0f, rightButton);
    EXPECT_DOUBLE_EQ (knob.getValue(), 0.2) << "the right button pressed during a drag";
}

TEST_F (FxKnobDrag, DragOfADisabledKnobOrParentIsIgnored)
{
    for (auto* disabled : { (juce::Component*) &parent, (juce::Component*) &knob })
    {
        knob.setValue (0.2, juce::dontSendNotification);
        disabled->setEnabled (true);
        press (leftButton);
        // Disabled only after the press, so the drag handler has to check the state itself and
        // cannot rely on the press having been refused.
        disabled->setEnabled (false);

        dragBy (50.0f, leftButton);
        EXPECT_DOUBLE_EQ (knob.getValue(), 0.2) << (disabled == &parent ? "parent" : "knob") << " disabled";

        // The next pass uses the same parent and knob, and its press needs both enabled.
        disabled->setEnabled (true);
    }
}
} // namespace
