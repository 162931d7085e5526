// The "ReStart" and "ReSync" buttons of an open editor, pressed through their mouse handlers while
// the processor plays: the unit restarts (or realigns to the host position) at the next block,
// once per press. Note positions are compared with a start computed from the clock's definition.
#include "EngineHarness.h"
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"
#include "support/MouseTestSupport.h"
#include "support/StepGrid.h"

#include <gtest/gtest.h>

namespace
{
using namespace mousetest;
using stepgrid::ClockRequest;

constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr juce::int64 numBlocks = 760;  // four bars at 120 BPM and a little more

// Mouse actions on the panel's buttons before the block that starts at block * blockSize.
struct Action
{
    // Actions that share a block run in the order they are listed, all before that block is
    // played.
    int block;
    int button;
    enum Kind { press, release, rightPress, rightRelease } kind;
};

struct Case
{
    const char* description;
    std::vector<Action> actions;
    // Each request with the sample at which it should take effect, which is the start of the block
    // after the press.
    std::vector<ClockRequest> expected;
};

constexpr int restart = ResetPanel::restartButton, resync = ResetPanel::resyncButton;

juce::int64 blockStart (int block)
{
    // Widened before multiplying, to match the 64-bit note positions. Block 40 starts at sample
    // 20480.
    return (juce::int64) block * blockSize;
}

void perform (MomentaryButton& button, Action::Kind kind)
{
    switch (kind)
    {
        case Action::press:        mousetest::press (button, leftButton); break;
        case Action::release:      mousetest::release (button, leftButton); break;
        case Action::rightPress:   mousetest::press (button, rightButton); break;
        case Action::rightRelease: mousetest::release (button, rightButton); break;
    }
}

std::vector<juce::int64> notePositions (const EngineHarness& harness)
{
    std::vector<juce::int64> positions;

    for (const auto& e : harness.noteOns())
        positions.push_back (e.sample);

    return positions;
}

class ClockButtons : public ::testing::TestWithParam<Case> {};

TEST_P (ClockButtons, RestartOrRealignTheUnitOncePerPress)
{
    EngineHarness harness (sampleRate, blockSize);

    // Leaves step 1 as the one step that sounds, so a note marks each start of the pattern, and a
    // restart or resync shows as a shift of the notes that follow.
    for (int step = 2; step <= 32; ++step)
        harness.set ("p1m11_spwr" + juce::String (step), 0.0f);

    // The caller owns the editor. Being declared after the harness, it is deleted before the
    // processor it belongs to.
    std::unique_ptr<juce::AudioProcessorEditor> editor (harness.processor.createEditorIfNeeded());
    auto& panel = static_cast<NqMarlov3AudioProcessorEditor&> (*editor).getMainPanel()->getBottomPanel().getMainPage().resetPanel;
    auto actions = GetParam().actions;

    for (int block = 0; block < numBlocks; ++block)
    {
        // Pressing before playBlock makes the request wait for that block. It is kept as a flag,
        // not a count, so two presses before the same block give one restart.
        for (const auto& action : actions)
            if (action.block == block)
                perform (panel.buttons[(size_t) action.button], action.kind);

        harness.playBlock (blockSize);
    }

    // The expected positions come from the tempo and the request list alone, not from the engine
    // under test.
    const auto grid = stepgrid::expectedGrid (sampleRate, 120.0, numBlocks * blockSize);
    stepgrid::expectSameGrid (notePositions (harness), stepgrid::stepOnePositions (grid, GetParam().expected),
                              GetParam().description);

    // A press sets the parameter to 1, so it must be back at 0 once the buttons are released, or
    // in the case without presses never have changed.
    for (const auto* id : { "p0_clk_reset", "p0_clk_resync" })
        EXPECT_EQ (harness.processor.valueTreeState.getRawParameterValue (id)->load(), 0.0f) << id;
}

// Block 40 starts inside step 4 and block 120 inside step 11 (a step is 6000 samples).
const Case clockCases[] = {
    { "no press", {}, {} },
    { "restart press", { { 40, restart, Action::press }, { 41, restart, Action::release } },
      { { ClockRequest::restart, blockStart (40) } } },
    { "two restart presses between two blocks",
      { { 40, restart, Action::press }, { 40, restart, Action::release }, { 40, restart, Action::press },
        { 40, restart, Action::release } },
      { { ClockRequest::restart, blockStart (40) } } },
    { "restart held across three steps", { { 40, restart, Action::press }, { 80, restart, Action::release } },
      { { ClockRequest::restart, blockStart (40) } } },
    { "right press on restart", { { 40, restart, Action::rightPress }, { 41, restart, Action::rightRelease } }, {} },
    { "restart then resync",
      { { 40, restart, Action::press }, { 41, restart, Action::release }, { 120, resync, Action::press },
        { 121, resync, Action::release } },
      { { ClockRequest::restart, blockStart (40) }, { ClockRequest::resync, blockStart (120) } } },
    { "right press on resync after a restart",
      { { 40, restart, Action::press }, { 41, restart, Action::release }, { 120, resync, Action::rightPress },
        { 121, resync, Action::rightRelease } },
      { { ClockRequest::restart, blockStart (40) } } },
};

// The prefix makes the suite Table/ClockButtons, which keeps it apart from the plain ClockButtons
// tests below, so they do not need the parameter fixture.
INSTANTIATE_TEST_SUITE_P (Table, ClockButtons, ::testing::ValuesIn (clockCases), CaseNameFromDescription());

TEST (ClockButtons, HoldLightsTheButtonAndKeepsItsParameterOn)
{
    EditorSession session;
    auto& panel = session.mainPanel().getBottomPanel().getMainPage().resetPanel;
    auto& processor = *session.processor;

    // The flags are what a press leaves for the audio side to pick up. This test takes them itself
    // to count the requests.
    for (const auto& [button, id, flag] : { std::tuple { restart, "p0_clk_reset", &processor.globalData.clockResetRequested },
                                            std::tuple { resync, "p0_clk_resync", &processor.globalData.clockResyncRequested } })
    {
        auto& control = panel.buttons[(size_t) button];
        press (control, leftButton);
        pumpMessages (50); // held a while: it must stay on
        EXPECT_TRUE (control.getToggleState()) << id;
        EXPECT_EQ (processor.valueTreeState.getRawParameterValue (id)->load(), 1.0f) << id;

        // Button and parameter are checked straight after the release, with no messages pumped in
        // between, so the release must act at once.
        release (control, leftButton);
        EXPECT_FALSE (control.getToggleState()) << id;
        EXPECT_EQ (processor.valueTreeState.getRawParameterValue (id)->load(), 0.0f) << id;
        // exchange reads and clears in one step. The first call finds the request of the press;
        // the second finds nothing, so neither holding nor releasing the button raised another.
        EXPECT_TRUE (flag->exchange (false)) << id << ": one request per press";
        EXPECT_FALSE (flag->exchange (false)) << id;
    }
}

// The host would otherwise keep "Clock Reset" at 1, and the next press would raise nothing.
TEST (ClockButtons, EditorClosedWhileAButtonIsHeldLeavesTheParameterOff)
{
    struct Case
    {
        const char* id;
        bool pressedByMouse;   // otherwise the host holds the parameter at 1
        float afterClosing;
    };

    // In the last row the host, not the mouse, holds the parameter at 1. Closing the editor may
    // undo only its own press, so that value must survive.
    for (const auto& c : { Case { "p0_clk_reset", true, 0.0f }, Case { "p0_clk_resync", true, 0.0f },
                           Case { "p0_clk_resync", false, 1.0f } })
    {
        // A new session for each row, since closing ends the editor and a parameter left at 1
        // would carry over.
        EditorSession session;
        auto& panel = session.mainPanel().getBottomPanel().getMainPage().resetPanel;
        const auto button = juce::String (c.id) == "p0_clk_reset" ? restart : resync;

        if (c.pressedByMouse)
            press (panel.buttons[(size_t) button], leftButton);
        else
            session.processor->valueTreeState.getParameter (c.id)->setValueNotifyingHost (1.0f);

        // A value set by the host may reach the button later, through the message loop. Closing
        // before that would not test a lit button.
        EXPECT_EVENTUALLY (panel.buttons[(size_t) button].getToggleState()) << c.id;

        session.close();
        // The session's processor outlives its editor, so the parameter can still be read here.
        EXPECT_EQ (session.processor->valueTreeState.getRawParameterValue (c.id)->load(), c.afterClosing)
            << c.id << (c.pressedByMouse ? " pressed" : " held by the host");
    }
}
} // namespace
