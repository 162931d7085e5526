// The modulator switches, the waveform selector and the chord edit button, checked on rendered pixels.
#include "support/GuiTestSupport.h"

#include "gui/foundation/HoverState.h"
#include "gui/styles/ChordEditButtonStyle.h"
#include "gui/styles/ModulatorButtonStyles.h"

namespace
{
// The four greys lie at least 24 levels apart, well over the tolerance of 8 in countPixels, so a
// counted pixel can belong to only one of them.
const juce::Colour offFill (0xff080808), onFill (0xffd0d0d0), textOff (0xff909090), textOn (0xff202020);

void colourButton (juce::Button& button)
{
    button.setColour (juce::TextButton::buttonColourId, offFill);
    button.setColour (juce::TextButton::buttonOnColourId, onFill);
    button.setColour (juce::TextButton::textColourOffId, textOff);
    button.setColour (juce::TextButton::textColourOnId, textOn);
}

juce::Image render (juce::TextButton& button, juce::LookAndFeel& style, int width, int height)
{
    return nqrender::renderWithStyle (button, style, width, height);
}

// Right and bottom edges are exclusive. The tolerance of 8 allows for rounding, while antialiased
// edge pixels blended further than that are not counted, so the tests ask for minimum counts and
// not exact icon sizes.
int countPixels (const juce::Image& image, juce::Colour colour, juce::Rectangle<int> area)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += coloursNear (image.getPixelAt (x, y), colour, 8) ? 1 : 0;

    return count;
}

class WaveformButtonStyle : public GuiTest
{
protected:
    // All pointers of this type share one style object, so the stroke width read in a test is the
    // one left by the latest drawing with it.
    juce::SharedResourcePointer<NqCLAF_WaveformButton> waveStyle;
};

TEST_F (WaveformButtonStyle, IconStrokeFollowsTheButtonHeight)
{
    // The larger heights fit 0.06 times the height less one: 20 x 0.06 = 1.2 and 50 x 0.06 = 3.0.
    // Heights 10 and 2 would fall below 1 and are held at 1.0.
    for (const auto& [height, expected] : { std::pair { 21, 1.2f }, { 10, 1.0f }, { 2, 1.0f }, { 51, 3.0f } })
    {
        juce::TextButton button ("Tri");
        colourButton (button);
        // The width is set while drawing, so the button has to be rendered before it is read.
        render (button, *waveStyle, 30, height);
        EXPECT_NEAR (waveStyle->getIconStrokeWidth(), expected, 1.0e-5f) << "height " << height;
    }
}

TEST_F (WaveformButtonStyle, TextOutsideTheListDrawsTheSineHump)
{
    // The text is matched by case, so "sin" is not in the list and falls back to the same drawing
    // as "Sin".
    juce::TextButton sine ("Sin"), other ("sin");
    colourButton (sine);
    colourButton (other);
    EXPECT_TRUE (sameImage (render (sine, *waveStyle, 40, 30), render (other, *waveStyle, 40, 30)));

    juce::TextButton triangle ("Tri");
    colourButton (triangle);
    // Shows that the equality above is not just two images without an icon.
    EXPECT_FALSE (sameImage (render (sine, *waveStyle, 40, 30), render (triangle, *waveStyle, 40, 30)));
}

TEST_F (WaveformButtonStyle, DisabledButtonShowsNoIcon)
{
    juce::TextButton button ("Rnd");
    colourButton (button);
    button.setEnabled (false);
    const auto image = render (button, *waveStyle, 40, 30);
    // Leaving out 3 pixels on each side keeps the button's frame out of the count.
    EXPECT_EQ (countPixels (image, textOff, image.getBounds().reduced (3)), 0);

    button.setEnabled (true);
    // The same count on the enabled button has to find pixels, which proves that the zero above
    // comes from the disabled state.
    EXPECT_GT (countPixels (render (button, *waveStyle, 40, 30), textOff, image.getBounds().reduced (3)), 0);
}

TEST_F (WaveformButtonStyle, IconColourByStateAndHover)
{
    juce::TextButton button ("UpDown");
    colourButton (button);
    const auto inner = juce::Rectangle<int> (0, 0, 40, 30).reduced (3);

    button.setToggleState (true, juce::dontSendNotification);
    EXPECT_GT (countPixels (render (button, *waveStyle, 40, 30), textOn, inner), 0);

    button.setToggleState (false, juce::dontSendNotification);
    // Hover is forced from here to the end of the test, so the toggled-on rendering above was made
    // without it.
    const nq::ScopedForcedHover hover (button);
    // 0x90 is 144: 255 - 111 / 1.7 = 189.7, cut to 189, which is 0xbd.
    const auto brightened = juce::Colour (0xffbdbdbd);  // 255 - (255 - 0x90) / 1.7
    EXPECT_GT (countPixels (render (button, *waveStyle, 40, 30), brightened, inner), 0);
}

class LfoButtonStyle : public GuiTest
{
protected:
    juce::SharedResourcePointer<NqCLAF_LfoButton> lfoStyle;
};

TEST_F (LfoButtonStyle, PlaceholderFillsWhenOnButShowsNoSymbolOrHover)
{
    juce::TextButton button ("----");
    colourButton (button);
    button.getProperties().set ("outlinecolor", "ff404040");
    button.setToggleState (true, juce::dontSendNotification);
    button.setState (juce::Button::buttonOver);

    const auto image = render (button, *lfoStyle, 40, 30);
    const auto inner = image.getBounds().reduced (3);
    // Every inner pixel, 34 x 24 = 816 of them, has to be the plain on fill, so a single pixel of
    // a symbol would fail the test.
    EXPECT_EQ (countPixels (image, onFill, inner), inner.getWidth() * inner.getHeight());
    EXPECT_TRUE (coloursNear (image.getPixelAt (0, 15), juce::Colour (0xff404040), 4)) << "no 2.0 hover stroke over the frame";
}

TEST_F (LfoButtonStyle, SymbolsByTextAndNoneWhenDisabled)
{
    for (const auto* text : { "Bi", "Phi", "Exp", "Sat", "Sync", "SC" })
    {
        juce::TextButton button (text);
        colourButton (button);
        // The area is the middle band of the 40 x 30 image, away from the frame. More than 4
        // pixels is a low bar that thin symbols pass too, and the disabled button has to give
        // exactly 0.
        EXPECT_GT (countPixels (render (button, *lfoStyle, 40, 30), textOff, { 2, 6, 36, 18 }), 4) << text;

        button.setEnabled (false);
        EXPECT_EQ (countPixels (render (button, *lfoStyle, 40, 30), textOff, { 2, 6, 36, 18 }), 0) << text;
    }

    juce::TextButton unknown ("Other");
    colourButton (unknown);
    // Text without a symbol draws nothing at all, unlike the waveform style, which falls back to
    // the sine.
    EXPECT_EQ (countPixels (render (unknown, *lfoStyle, 40, 30), textOff, { 2, 6, 36, 18 }), 0);
}

class ChordEditButtonStyle : public GuiTest
{
protected:
    juce::SharedResourcePointer<NqCLAF_ChordEditButton> chordStyle;
};

TEST_F (ChordEditButtonStyle, PencilTakesTheOnColourButTheNumberKeepsTheOffColour)
{
    juce::TextButton button ("Edit");
    colourButton (button);
    const juce::Colour accent (0xff38bdc5);
    button.setColour (juce::TextButton::textColourOnId, accent);
    button.setToggleState (true, juce::dontSendNotification);
    const auto image = render (button, *chordStyle, 40, 60);

    // The two bands split the height of 60 into 33 for the pencil and 27 for the number, without
    // overlap, so each colour can be counted where it belongs.
    const juce::Rectangle<int> symbolBand (0, 0, 40, 33), numberBand (0, 33, 40, 27);
    EXPECT_GT (countPixels (image, accent, symbolBand), 20);
    // The button is toggled on, yet the accent colour must not reach the number, which the next
    // line expects in the off colour.
    EXPECT_EQ (countPixels (image, accent, numberBand), 0);
    EXPECT_GT (countPixels (image, textOff, numberBand), 10);
}

TEST_F (ChordEditButtonStyle, DisabledPencilIsAThinOutlineAndNoHoverFrame)
{
    juce::TextButton button ("Edit");
    colourButton (button);
    const juce::Rectangle<int> symbolBand (0, 0, 40, 33);
    // The enabled pencil's pixel count is the measure for the disabled one: an outline has to
    // cover less than half of it.
    const auto filled = countPixels (render (button, *chordStyle, 40, 60), textOff, symbolBand);

    button.setEnabled (false);
    button.setState (juce::Button::buttonOver);
    const auto image = render (button, *chordStyle, 40, 60);
    EXPECT_LT (countPixels (image, textOff, symbolBand), filled / 2);
    // The pixel lies on the left edge below the pencil, where a hover frame would run. The button
    // state was set to over, so only being disabled keeps the frame away.
    EXPECT_TRUE (coloursNear (image.getPixelAt (0, 45), offFill)) << "no hover frame";
}

TEST (ChordEditPencil, FillsASquareBox)
{
    // Only width and height are checked, not the position, with a small tolerance for float
    // rounding in the path.
    const auto bounds = NqCLAF_ChordEditButton::pencilIcon().getBounds();
    EXPECT_NEAR (bounds.getWidth(), 100.0f, 0.01f);
    EXPECT_NEAR (bounds.getHeight(), 100.0f, 0.01f);
}
} // namespace
