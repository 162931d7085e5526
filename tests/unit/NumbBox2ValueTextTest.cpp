// The value text of the balance number box: two shares in percent, plain while its mode button is
// off, curved through the shared tables while it is on, none without a mode button.
#include "gui/unbuilt/NqModulatableNumbBox2.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
struct TextCase
{
    const char* description;
    bool modeOn;
    double value;
    const char* text;
};

// Each case becomes a test of its own, so a failing value is reported under its own name and the
// others still run.
class NumbBox2ValueText : public ::testing::TestWithParam<TextCase>
{
};
} // namespace

TEST_P (NumbBox2ValueText, ShowsTwoSharesInPercent)
{
    const auto& c = GetParam();
    NqModulatableNumbBox2 box (true);
    // The toggle is set without notifying listeners, so the calls below can't rely on a click
    // handler having run first.
    box.modeButton->setToggleState (c.modeOn, juce::dontSendNotification);

    EXPECT_EQ (box.valueToText (c.value), c.text);
    // The slider inside the box must give the same text as the box's own method, so its text
    // function has to lead there.
    EXPECT_EQ (box.valueBox.getTextFromValue (c.value), c.text);
}

// The right share is the value in percent and the left one the rest, each rounded: 0.254 gives
// 25.4 and 74.6, hence "75 / 25", while 0.256 gives 25.6 and 74.4, hence "74 / 26". Curved shares
// need not add up to 100.
INSTANTIATE_TEST_SUITE_P (
    NumbBox2, NumbBox2ValueText,
    ::testing::Values (TextCase { "plain all left", false, 0.0, "100 / 0" },
                       TextCase { "plain even", false, 0.5, "50 / 50" },
                       TextCase { "plain all right", false, 1.0, "0 / 100" },
                       TextCase { "plain rounds down below a half", false, 0.254, "75 / 25" },
                       TextCase { "plain rounds up from a half", false, 0.256, "74 / 26" },
                       TextCase { "plain above the range is held to it", false, 1.5, "0 / 100" },
                       TextCase { "plain below the range is held to it", false, -0.5, "100 / 0" },
                       TextCase { "plain not a number reads as 0", false, std::numeric_limits<double>::quiet_NaN(), "100 / 0" },
                       TextCase { "curved at 0", true, 0.0, "0 / 100" },
                       TextCase { "curved at a half", true, 0.5, "99 / 93" },
                       TextCase { "curved at a quarter", true, 0.25, "42 / 99" },
                       TextCase { "curved at 1", true, 1.0, "0 / 0" }),
    [] (const auto& info)
    {
        // GoogleTest accepts only letters, digits and underscores in a test name, so "plain even"
        // becomes "plaineven". Descriptions must still differ once their spaces are gone, because
        // duplicate names are rejected.
        return juce::String (info.param.description).retainCharacters (
                   "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").toStdString();
    });

TEST (NumbBox2, WithoutAModeButtonShowsNoText)
{
    NqModulatableNumbBox2 box (false);

    EXPECT_EQ (box.modeButton, nullptr);
    EXPECT_EQ (box.valueToText (0.5), "");
    EXPECT_EQ (box.valueBox.getTextFromValue (0.5), "");
}

namespace
{
// What the value box's text box shows.
juce::String shownText (juce::Slider& slider)
{
    // A JUCE slider keeps its text box as a child Label; reading that label tests what is
    // displayed, not what a conversion would return.
    for (auto* child : slider.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return label->getText();

    return "no text box";
}
} // namespace

TEST (NumbBox2, ClickingTheModeButtonCurvesTheShownShares)
{
    NqModulatableNumbBox2 box (true);
    box.valueBox.setValue (0.5, juce::dontSendNotification);
    EXPECT_EQ (shownText (box.valueBox), "50 / 50");

    box.modeButton->triggerClick();
    // triggerClick only posts a message, so the toggle changes once the message loop has run.
    // Without these 20 ms the checks below would still see the old state.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (box.modeButton->getToggleState());
    // The value is still 0.5 and nobody set it again, so the click itself has to refresh the text.
    EXPECT_EQ (shownText (box.valueBox), "99 / 93");

    box.modeButton->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (shownText (box.valueBox), "50 / 50");
}
