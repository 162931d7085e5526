// The icon button styles and the main-panel and top-bar button styles, on rendered pixels.
#include "support/GuiTestSupport.h"

#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/MainPanelButtonStyles.h"

namespace
{
// Far enough apart for the tolerance of 40 in inkBounds: red is 224 against 56 between the icon
// colours, and green is 189 against 8 between the toggled icon and the fill.
const juce::Colour iconColour (0xffe0e0e0), onIconColour (0xff38bdc5), fill (0xff080808);

// Sets the colours and renders the button with the given properties. Toggle state, enabled state
// and name are left as the test set them, and so is the toggled background colour.
juce::Image render (juce::TextButton& button, juce::LookAndFeel& style, const juce::NamedValueSet& properties,
                    int width = 40, int height = 40)
{
    button.setColour (juce::TextButton::buttonColourId, fill);
    button.setColour (juce::TextButton::textColourOffId, iconColour);
    button.setColour (juce::TextButton::textColourOnId, onIconColour);
    return nqrender::renderWithStyle (button, style, width, height, properties);
}

// The bounds of the pixels close to the colour.
juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Colour colour)
{
    // Stays empty when no pixel matches, which the tests read as no icon drawn. Soft edge pixels
    // blend into the fill and may miss the tolerance, so the bounds can fall slightly short of the
    // outline.
    juce::Rectangle<int> bounds;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (coloursNear (image.getPixelAt (x, y), colour, 40))
                bounds = bounds.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : bounds.getUnion ({ x, y, 1, 1 });

    return bounds;
}

juce::NamedValueSet props (std::initializer_list<std::pair<const char*, juce::var>> values)
{
    juce::NamedValueSet set;

    // A key given twice keeps its later value.
    for (const auto& [key, value] : values)
        set.set (key, value);

    return set;
}

TEST_F (GuiTest, SvgButtonMinimizeTurnsItsTriangleWhenToggled)
{
    const juce::SharedResourcePointer<NqCLAF_SvgButton> svg;
    juce::TextButton button;

    const auto down = inkBounds (render (button, *svg, props ({ { "svgname", "minimize" } })), iconColour);
    EXPECT_GT (down.getWidth(), down.getHeight()) << "down-pointing: wider than tall";

    button.setToggleState (true, juce::dontSendNotification);
    // Once toggled the icon is drawn in the on colour, so the search has to use that colour as
    // well.
    const auto right = inkBounds (render (button, *svg, props ({ { "svgname", "minimize" } })), onIconColour);
    EXPECT_GT (right.getHeight(), right.getWidth()) << "right-pointing: taller than wide";
}

TEST_F (GuiTest, SvgButtonScaleShrinksTheIconAboutItsCentre)
{
    const juce::SharedResourcePointer<NqCLAF_SvgButton> svg;
    juce::TextButton button;

    // Rendered at 100 pixels so that the scale shows: 0.85 takes 15 off every 100 pixels of width,
    // well beyond the tolerance of 2.
    const auto full = inkBounds (render (button, *svg, props ({ { "svgname", "menu" } }), 100, 100), iconColour);
    const auto scaled = inkBounds (render (button, *svg, props ({ { "svgname", "menu" }, { "scale", 0.85 } }), 100, 100), iconColour);
    EXPECT_NEAR (scaled.getWidth(), 0.85 * full.getWidth(), 2.0);
    EXPECT_NEAR (scaled.getCentreX(), full.getCentreX(), 1.0);
    EXPECT_NEAR (scaled.getCentreY(), full.getCentreY(), 1.0);

    // An unknown name draws nothing and does not fall back to another icon.
    EXPECT_TRUE (inkBounds (render (button, *svg, props ({ { "svgname", "unknown" } })), iconColour).isEmpty());
    EXPECT_TRUE (inkBounds (render (button, *svg, {}), iconColour).isEmpty()) << "no name, no icon";
}

TEST_F (GuiTest, NumbPowerButtonShowsTheUnitNumberAndIgnoresTheIconName)
{
    const juce::SharedResourcePointer<NqCLAF_NumbPwrButton> power;
    juce::TextButton button;

    const auto absent = render (button, *power, {});
    // A unit index of -1 has to look the same as no index at all, with or without an icon name.
    EXPECT_TRUE (sameImage (absent, render (button, *power, props ({ { "uniti", -1 } }))));
    EXPECT_TRUE (sameImage (absent, render (button, *power, props ({ { "uniti", -1 }, { "svgname", "menu" } }))));

    const auto one = render (button, *power, props ({ { "uniti", 0 } }));
    const auto fifteen = render (button, *power, props ({ { "uniti", 14 } }));
    // The digits are not read back. It is enough that a number changes the picture and that two
    // units differ.
    EXPECT_FALSE (sameImage (absent, one));
    EXPECT_FALSE (sameImage (one, fifteen));
}

TEST_F (GuiTest, PowerButtonDrawsWhileDisabledInTheOffColour)
{
    const juce::SharedResourcePointer<NqCLAF_PowerButton> power;
    juce::TextButton button;
    // On and disabled at once: being disabled wins, so the icon appears in the off colour with no
    // trace of the on colour.
    button.setToggleState (true, juce::dontSendNotification);
    button.setEnabled (false);
    const auto image = render (button, *power, {});
    EXPECT_FALSE (inkBounds (image, iconColour).isEmpty());
    EXPECT_TRUE (inkBounds (image, onIconColour).isEmpty());
}

TEST_F (GuiTest, Seq1SvgLockShowsOpenAndClosedPadlocks)
{
    const juce::SharedResourcePointer<NqCLAF_SEQ1SvgButton> seq1;
    // The one-string constructor sets both the name and the text of the button. No svgname is
    // passed, so the icon has to follow from these.
    juce::TextButton button ("lock");
    // The toggled background is set to the same fill, so that only the icon differs between the
    // two renders.
    button.setColour (juce::TextButton::buttonOnColourId, fill);
    const auto open = inkBounds (render (button, *seq1, {}), iconColour);
    button.setToggleState (true, juce::dontSendNotification);
    const auto closed = inkBounds (render (button, *seq1, {}), onIconColour);
    EXPECT_FALSE (open.isEmpty());
    EXPECT_FALSE (closed.isEmpty());
    // Both states leave ink, so the different width is what shows that the shape changed and not
    // just its colour.
    EXPECT_NE (open.getWidth(), closed.getWidth());
}

TEST_F (GuiTest, MuteStyleChoosesItsIconByTheExactName)
{
    const juce::SharedResourcePointer<NqCLAF_MuteButton> mute;

    // The match is case sensitive: "Mute" draws nothing, just like an empty name.
    for (const auto& [name, drawn] : { std::pair { "mute", true }, { "thru", true }, { "Mute", false }, { "", false } })
    {
        juce::TextButton button;
        button.setName (name);
        EXPECT_EQ (! inkBounds (render (button, *mute, {}), iconColour).isEmpty(), drawn) << name;
    }
}

TEST_F (GuiTest, PresetButtonShowsIconsForItsIconTextsAndTheOnTextColourWhenToggled)
{
    const juce::SharedResourcePointer<NqCLAF_PresetButton> preset;
    juce::TextButton menu ("Menu");
    const auto bars = inkBounds (render (menu, *preset, {}, 60, 20), iconColour);
    // At height 20 the margin is int (0.25 * 20) = 5 on each side, leaving 20 - 2 * 5 = 10 rows
    // for the bars.
    EXPECT_EQ (bars.getHeight(), 10) << "margins of int (0.25 h) above and below";

    juce::TextButton browser ("Browser");
    browser.setToggleState (true, juce::dontSendNotification);
    // Searched for in a colour that render never sets on the button, so it has to come from the
    // style itself.
    EXPECT_FALSE (inkBounds (render (browser, *preset, {}, 60, 20), juce::Colour (0xff616263)).isEmpty());
}
} // namespace
