// What the tooltip line shows for the component under the mouse.
#include "support/GuiTestSupport.h"

#include "gui/editor/NqTooltipPanel.h"

#include <functional>

namespace
{
// A control with a tooltip, and a component that takes the modal state while the case runs.
struct Scene
{
    juce::TextButton control { "MUTE" };
    juce::Component plain, modal;

    Scene() { control.setTooltip ("Mute"); }

    // A component left modal would go on blocking others after the case. The short dispatch loop
    // delivers what ending the modal state has queued while the members still exist.
    ~Scene()
    {
        if (modal.isCurrentlyModal())
            modal.exitModalState (0);

        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }
};

struct TipCase
{
    const char* description;
    // The component is chosen through a function because each case builds its own Scene inside the
    // test body. The function may also change the scene first, as the modal case does.
    std::function<juce::Component* (Scene&)> pick;
    const char* expected;
};

class TooltipTips : public GuiTest,
                    public ::testing::WithParamInterface<TipCase>
{
};

TEST_P (TooltipTips, GetTipFor)
{
    const auto& c = GetParam();
    Scene scene;
    TooltipComponent line;

    // The argument is evaluated first, so a modal state entered by pick is already active when the
    // tip is looked up.
    EXPECT_EQ (line.getTipFor (c.pick (scene)), c.expected);
}

INSTANTIATE_TEST_SUITE_P (
    TooltipLine, TooltipTips,
    ::testing::Values (TipCase { "no component", [] (Scene&) { return (juce::Component*) nullptr; }, "" },
                       TipCase { "no tooltip client", [] (Scene& s) { return &s.plain; }, "" },
                       TipCase { "control with a tooltip", [] (Scene& s) { return (juce::Component*) &s.control; }, "Mute" },
                       TipCase { "control blocked by a modal component",
                                 [] (Scene& s)
                                 {
                                     // The control is not a child of the modal component, so it
                                     // counts as blocked and its tooltip must stay hidden.
                                     s.modal.enterModalState (false);
                                     return (juce::Component*) &s.control;
                                 },
                                 "" }),
    CaseNameFromDescription());

TEST (TooltipLine, StripIsBlackWithTheIconAndTextLaidOut)
{
    NqTooltipPanel strip;
    strip.setBounds (0, 0, 1000, 16);

    EXPECT_EQ (strip.getTooltipText().getName(), "tooltip");
    // A height of 12 at y 2 leaves 2 pixels above and below in the 16-pixel strip.
    EXPECT_EQ (strip.getTooltipText().getBounds(), juce::Rectangle<int> (22, 2, 680, 12));
    EXPECT_EQ (strip.getTooltipText().findColour (juce::Label::textColourId), juce::Colour (0xffd5d5d5));
    EXPECT_EQ (strip.getTooltipText().findColour (juce::Label::backgroundColourId), juce::Colour (0xff000000));
    // An opaque component promises to fill its whole area, since JUCE then skips painting what
    // lies behind it.
    EXPECT_TRUE (strip.isOpaque());
}
} // namespace
