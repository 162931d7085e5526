// The window the host gives the editor, through the built plug-ins under Xvfb: every zoom step of
// the main menu's "Resize" and "Reset Window Size" asks the host for the editor's new size, which
// the host's window takes; an editor opening at any stored scale tells the host at once the size
// it keeps (a host sizes its window from the first size and need not follow later changes).
#include "support/EditorHostChecks.h"

#include <gtest/gtest.h>

namespace
{
// The editor's size at a scale: trunc(1000 s) x trunc(398 s), in single precision.
EditorSize sizeAt (float scale)
{
    return { (int) (1000.0f * scale), (int) (398.0f * scale) };
}

// The main menu at the editor's scale: its button at (344, 12) at 100 %, then the pointer on one of
// its rows ("Resize" at (380, 81), "Reset Window Size" at (380, 101)); in the "Resize" sub-menu the
// first Down picks "50%".
juce::String onMainMenuRow (float currentScale, int rowY)
{
    const auto at = [currentScale] (int x, int y)
    {
        return " " + juce::String (juce::roundToInt ((float) x * currentScale)) + " "
             + juce::String (juce::roundToInt ((float) y * currentScale)) + " ";
    };

    return " click" + at (344, 12) + "settle move" + at (380, rowY) + "settle ";
}

juce::String zoomFromMenu (float currentScale, int percent)
{
    juce::String keys ("key Right");

    for (int p = 40; p < percent; p += 10)
        keys << " key Down";

    return onMainMenuRow (currentScale, 81) + keys + " key Return ";
}

juce::String resetFromMenu (float currentScale)
{
    return onMainMenuRow (currentScale, 101) + "key Return ";
}

juce::String untilSize (EditorSize size)
{
    return " until-size " + juce::String (size.width) + " " + juce::String (size.height) + " ";
}

// The sizes the plug-in asked its host for after opening, in order.
std::vector<EditorSize> requestedSizes (const EditorReport& report)
{
    std::vector<EditorSize> sizes;

    for (const auto& line : report.all ("notice", 1))
        if (line["what"] == "resize")
            sizes.push_back ({ line.getInt ("width"), line.getInt ("height") });

    return sizes;
}

// The editor's size as the editor stored it when it closed.
EditorSize storedSize (const juce::File& settings)
{
    EditorSize size { -1, -1 };

    if (auto root = juce::parseXML (settings))
        for (auto* element : root->getChildWithTagNameIterator ("VALUE"))
        {
            if (element->getStringAttribute ("name") == "window_width")
                size.width = element->getStringAttribute ("val").getIntValue();
            else if (element->getStringAttribute ("name") == "window_height")
                size.height = element->getStringAttribute ("val").getIntValue();
        }

    return size;
}

class EditorWindowSize : public ::testing::TestWithParam<PluginFormat>
{
protected:
    // A stored scale, and a stored size no editor has, so that the editor writes its own at closing.
    void storeScale (double scale) const
    {
        const auto text = juce::String (scale);
        host.writeSettings ({ { "window_scalefactor", text.toRawUTF8() }, { "window_width", "1" }, { "window_height", "1" } });
    }

    EditorHostRun host { GetParam() };
};
} // namespace

// Regression: the zoom of the menu must reach the host's window in every step, from any scale
// (Ardour's VST3 window kept its size).
TEST_P (EditorWindowSize, EveryMenuZoomStepAndTheResetResizeTheHostWindowToTheEditor)
{
    storeScale (1.0);
    const int percents[] = { 200, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190 };
    juce::String script ("settle");
    std::vector<EditorSize> expected;
    float scale = 1.0f;

    for (const int percent : percents)
    {
        expected.push_back (sizeAt ((float) percent / 100.0f));
        script << zoomFromMenu (scale, percent) << untilSize (expected.back()) << "settle shot zoom" << percent << ".png";
        scale = (float) percent / 100.0f;
    }

    expected.push_back (sizeAt (1.0f));
    script << resetFromMenu (scale) << untilSize (expected.back()) << "close";

    const auto report = host.run (script);
    ASSERT_TRUE (ran (report));

    // Each step asked the host once for the size that its window then had.
    EXPECT_EQ (report.sizes ("size"), expected);
    EXPECT_EQ (requestedSizes (report), expected);
    EXPECT_EQ (storedSize (host.settingsFile()), expected.back());

    for (const int percent : percents)
    {
        const auto image = shot (report, "zoom" + juce::String (percent) + ".png");
        ASSERT_TRUE (image.isValid()) << percent;
        EXPECT_EQ ((EditorSize { image.getWidth(), image.getHeight() }), sizeAt ((float) percent / 100.0f)) << percent;
        // The tooltip line along the bottom edge is drawn: the editor fills the window.
        const auto bottom = juce::Rectangle<int> (0, image.getHeight() - image.getHeight() / 30, image.getWidth(), image.getHeight() / 30);
        EXPECT_GT (brightPixels (image, bottom, 0.1f), 0) << percent;
    }
}

// Regression: at a stored 50 % the VST2's window stayed 500 x 199 while the editor drew at
// 550 x 218.
TEST_P (EditorWindowSize, FirstSizeTheHostIsToldIsTheSizeTheEditorKeeps)
{
    const struct { double stored; EditorSize size; } cases[] = {
        { 0.4, sizeAt (0.55f) }, { 0.5, sizeAt (0.55f) }, { 0.55, sizeAt (0.55f) }, { 1.0, sizeAt (1.0f) },
        { 2.0, sizeAt (2.0f) }, { 8.0, sizeAt (4.0f) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored);
        storeScale (c.stored);
        const auto report = host.run ("settle size close");
        ASSERT_TRUE (ran (report));

        const auto opened = report.sizes ("open"), later = report.sizes ("size");
        ASSERT_EQ (opened.size(), 1u);
        ASSERT_EQ (later.size(), 1u);
        EXPECT_EQ (later[0], opened[0]);
        EXPECT_TRUE (requestedSizes (report).empty()) << "the plug-in asked for another size after opening";
        EXPECT_EQ (storedSize (host.settingsFile()), opened[0]);

        // A VST3 host may fit the height to the editor's ratio as it opens the window (550 x 219).
        EXPECT_EQ (opened[0].width, c.size.width);
        EXPECT_NEAR (opened[0].height, c.size.height, GetParam() == PluginFormat::vst3 ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P (Formats, EditorWindowSize, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
