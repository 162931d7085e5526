#pragma once

// Tests wait for what the plug-in does, never for a fixed time: timers and posted messages run late
// on a busy machine, so a wait runs the message loop until its condition holds. The limit is
// generous; it only guards against a hang, and a wait ends as soon as its condition holds.
#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

namespace testwait
{
constexpr int limitMilliseconds = 10000;
}

inline void pumpMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

// Runs the message loop until the condition holds or the time is up; true when it held. Tests use
// it through EXPECT_EVENTUALLY and ASSERT_EVENTUALLY, which say what was waited for.
template <typename Condition>
bool pumpUntil (Condition condition, int maxMilliseconds = testwait::limitMilliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) maxMilliseconds;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;

        pumpMessages (5);
    }

    return true;
}

// Waits until the condition holds; when it does not within the limit the test fails (EXPECT) or
// ends (ASSERT), naming the condition. More context may follow: EXPECT_EVENTUALLY (a == b) << name;
#define NQ_EVENTUALLY_(fail, ...)                                                                   \
    switch (0)                                                                                     \
    case 0:                                                                                        \
    default:                                                                                       \
        if (pumpUntil ([&] { return static_cast<bool> (__VA_ARGS__); }))                           \
            ;                                                                                      \
        else                                                                                       \
            fail() << "waited " << testwait::limitMilliseconds / 1000 << " s in vain until: " #__VA_ARGS__ " "

#define EXPECT_EVENTUALLY(...) NQ_EVENTUALLY_ (ADD_FAILURE, __VA_ARGS__)
#define ASSERT_EVENTUALLY(...) NQ_EVENTUALLY_ (GTEST_FAIL, __VA_ARGS__)

// A click as the user makes it: the button's own click, delivered by the message loop. Returns once
// the click has run (or deleted the button); what the click starts later is waited for on its own.
inline void clickAndWait (juce::Button& button)
{
    struct Heard : juce::Button::Listener
    {
        void buttonClicked (juce::Button*) override { clicked = true; }
        bool clicked = false;
    } heard;

    const auto what = button.getName() + " \"" + button.getButtonText() + "\"";
    juce::Component::SafePointer<juce::Button> alive (&button);
    button.addListener (&heard);
    button.triggerClick();
    EXPECT_EVENTUALLY (heard.clicked || alive == nullptr) << "the click on " << what;

    if (alive != nullptr)
        alive->removeListener (&heard);
}
