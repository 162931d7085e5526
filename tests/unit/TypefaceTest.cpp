/*
 * Checks how typeface names resolve to embedded fonts and how text is sized to fit an area. The
 * lookup cases go through the look-and-feel as well as through the font itself, and both ways must
 * end at the same typeface object. The fitting tests measure a single letter, first as a path and
 * then as drawn pixels, so that the two ways of producing text are held to the same height. Empty
 * text must leave both a path and an image untouched.
 */
#include "support/GuiTestSupport.h"

#include "gui/foundation/EmbeddedTypefaces.h"
#include "gui/foundation/FittedText.h"

#include <thread>

namespace
{
struct FaceCase
{
    const char* description;  // the typeface name
    const char* family;
    const char* style;
};

class TypefaceLookup : public GuiTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P (TypefaceLookup, NameSelectsTheEmbeddedFont)
{
    const auto& c = GetParam();

    // The name alone decides the face: asking for bold italic must give the same result as asking
    // for plain.
    for (const int styleFlags : { (int) juce::Font::plain, juce::Font::bold | juce::Font::italic })
    {
        const juce::Font font (c.description, 13.0f, styleFlags);
        const auto direct = style().getTypefaceForFont (font);
        ASSERT_NE (direct, nullptr);
        EXPECT_EQ (direct->getName(), c.family) << c.description;
        EXPECT_EQ (direct->getStyle(), c.style) << c.description;

        // Fonts resolve through the default look-and-feel, as every text of the editor does.
        EXPECT_EQ (font.getTypefacePtr(), direct) << c.description;
    }
}

INSTANTIATE_TEST_SUITE_P (
    EmbeddedFonts, TypefaceLookup,
    ::testing::Values (FaceCase { "Thin", "Ubuntu", "Light" }, FaceCase { "Light", "Ubuntu", "Light" },
                       FaceCase { "Regular", "Ubuntu", "Regular" }, FaceCase { "Medium", "Ubuntu", "Medium" },
                       FaceCase { "SemiBold", "Ubuntu", "Bold" }, FaceCase { "Bold", "Ubuntu", "Bold" },
                       FaceCase { "Black", "Ubuntu", "Bold" }, FaceCase { "Logo", "Mogra", "Regular" },
                       FaceCase { "Numb", "Audiowide", "Regular" }, FaceCase { "Numb2", "Barlow", "Bold" },
                       FaceCase { "Numb3", "Pacifico", "Regular" },
                       // Names outside the table, lower-case look-alikes included, get Ubuntu Medium.
                       FaceCase { "medium", "Ubuntu", "Medium" }, FaceCase { "bold", "Ubuntu", "Medium" },
                       FaceCase { "<Sans-Serif>", "Ubuntu", "Medium" }),
    CaseNameFromDescription());

TEST (EmbeddedTypefaces, SemiBoldAndBoldShareOneObject)
{
    // The pointers are compared, so two separately loaded copies of the same font would not pass.
    EXPECT_EQ (EmbeddedTypefaces::typefaceForName ("SemiBold"), EmbeddedTypefaces::typefaceForName ("Bold"));
}

TEST (EmbeddedTypefaces, ThreadsAskingAtOnceGetTheSameTypeface)
{
    std::vector<juce::Typeface::Ptr> results (8);
    std::vector<std::thread> threads;

    // Even threads ask for one name and odd threads for the other. Each writes its own element of
    // a vector that is already full size, so the writes need no lock; i is captured by value
    // because the loop goes on changing it.
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back ([&results, i] { results[i] = EmbeddedTypefaces::typefaceForName (i % 2 == 0 ? "Numb3" : "Logo"); });

    for (auto& thread : threads)
        thread.join();

    // Elements 0 and 1 serve as the reference for the even and odd requests, hence the start at 2.
    for (size_t i = 2; i < results.size(); ++i)
        EXPECT_EQ (results[i], results[i % 2]);
}

// The bounds of an H give the plain capital height, as the letter has flat ends and no part below
// the baseline.
float heightOfFittedH (juce::Rectangle<float> area, float factor)
{
    juce::Path path;
    nq::makeFittedTextPath (path, "H", "Medium", area, factor, juce::Justification::centred);
    return path.getBounds().getHeight();
}

TEST_F (GuiTest, FittedTextHeightIsAreaHeightTimesFactor)
{
    EXPECT_FLOAT_EQ (nq::makeFittedFont ("Medium", { 0.0f, 0.0f, 100.0f, 20.0f }, 0.5f).getHeight(), 10.0f);

    const auto tenPixelCap = heightOfFittedH ({ 0.0f, 0.0f, 100.0f, 10.0f }, 1.0f);
    // Guards the comparisons below, which would also hold if every path were empty and all heights
    // were zero.
    EXPECT_GT (tenPixelCap, 5.0f);
    EXPECT_NEAR (heightOfFittedH ({ 0.0f, 0.0f, 100.0f, 20.0f }, 0.5f), tenPixelCap, 0.01f);
    EXPECT_NEAR (heightOfFittedH ({ 0.0f, 0.0f, 100.0f, 20.0f }, 1.0f), 2.0f * tenPixelCap, 0.02f);
}

TEST_F (GuiTest, DrawnFittedTextHasTheHeightOfItsPath)
{
    const juce::Rectangle<float> area (0.0f, 0.0f, 100.0f, 20.0f);
    const auto image = nqrender::renderDrawing (100, 20, [area] (juce::Graphics& g) {
        nq::drawFittedTextLine (g, "H", "Medium", area, 0.5f, juce::Colours::white, juce::Justification::centred);
    });

    int inkRows = 0;

    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            if (image.getPixelAt (x, y).getAlpha() > 128)
            {
                ++inkRows;
                // One strong pixel is enough to count a row, so the rest of it is skipped and the
                // total is the letter's height in rows.
                break;
            }

    // The edges may fall between pixels, so the row count can differ from the path height by up to
    // one.
    EXPECT_NEAR ((float) inkRows, heightOfFittedH (area, 0.5f), 1.0f);
}

TEST_F (GuiTest, EmptyTextAppendsAndDrawsNothing)
{
    juce::Path path;
    // The path starts with a rectangle so that clearing it would show up just as appending to it
    // would.
    path.addRectangle (0.0f, 0.0f, 1.0f, 1.0f);
    const auto before = path.toString();
    nq::makeFittedTextPath (path, {}, "Medium", { 0.0f, 0.0f, 50.0f, 20.0f }, 0.5f, juce::Justification::centred);
    EXPECT_EQ (path.toString(), before);

    for (const bool wide : { false, true })
    {
        const auto image = nqrender::renderDrawing (50, 20, [wide] (juce::Graphics& g) {
            const juce::Rectangle<float> area (0.0f, 0.0f, 50.0f, 20.0f);
            if (wide)
                nq::drawFittedTextLineWide (g, {}, "Medium", area, 0.5f, juce::Colours::white, juce::Justification::centred);
            else
                nq::drawFittedTextLine (g, {}, "Medium", area, 0.5f, juce::Colours::white, juce::Justification::centred);
        });
        EXPECT_TRUE (isFullyTransparent (image)) << wide;
    }
}

} // namespace
