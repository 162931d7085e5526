// The process keeps one instance of each shared object: created by the first holder, deleted with
// the last, safe to acquire and release from several threads.
#include "support/GuiTestSupport.h"

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/KnobPathHelper.h"
#include "gui/foundation/NqGuiBase.h"

#include <thread>

namespace
{
TEST (SharedInstances, HoldersShareOnePaletteAndCountUses)
{
    const juce::SharedResourcePointer<GuiPalette> probe;
    ASSERT_EQ (probe.getReferenceCount(), 1);

    {
        NqGuiBase first, second, third;
        EXPECT_EQ (probe.getReferenceCount(), 4);
        EXPECT_EQ (&first.palette.get(), &probe.get());
        EXPECT_EQ (&third.palette.get(), &second.palette.get());
    }

    EXPECT_EQ (probe.getReferenceCount(), 1);
}

TEST (SharedInstances, AcquireAfterTheLastReleaseBuildsAFreshStyle)
{
    {
        const juce::SharedResourcePointer<KnobPathHelper> holderA;
        const juce::SharedResourcePointer<KnobPathHelper> holderB;
        EXPECT_EQ (&holderB.get(), &holderA.get());
        EXPECT_EQ (holderA.getReferenceCount(), 2);
    }

    // The sanitizer build checks that the released style was freed and nothing still points at it.
    const juce::SharedResourcePointer<KnobPathHelper> again;
    EXPECT_EQ (again.getReferenceCount(), 1);
    EXPECT_EQ (again->getPath (0).toString(), again->numberPaths[0].toString());
    EXPECT_FALSE (again->getPath (0).isEmpty());
}

TEST (SharedInstances, AcquireAndReleaseFromSeveralThreads)
{
    const juce::SharedResourcePointer<GuiPalette> probe;
    std::vector<std::thread> threads;

    for (int t = 0; t < 4; ++t)
        threads.emplace_back ([] {
            for (int i = 0; i < 2000; ++i)
            {
                const juce::SharedResourcePointer<GuiPalette> palette;
                if (palette->role (36, 1).getARGB() != 0xff38bdc5u)
                    std::abort();
            }
        });

    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ (probe.getReferenceCount(), 1);
}

// Two editors of two plug-in instances in one process: closing one leaves the other drawing as before.
TEST_F (GuiTest, ClosingOneOfTwoEditorsLeavesTheOtherDrawingUnchanged)
{
    struct EditorLike
    {
        juce::SharedResourcePointer<NqCLAF_Base> base;
        juce::SharedResourcePointer<GuiPalette> palette;
        juce::ScrollBar bar { true };
    };

    const auto drawBar = [] (EditorLike& editor) {
        editor.bar.setColour (juce::ScrollBar::thumbColourId, editor.palette->role (36, 1));
        return nqrender::renderDrawing (12, 60, [&editor] (juce::Graphics& g) {
            editor.base->drawScrollbar (g, editor.bar, 0, 0, 12, 60, true, 10, 30, false, false);
        });
    };

    auto first = std::make_unique<EditorLike>();
    EditorLike second;
    EXPECT_EQ (&first->base.get(), &second.base.get());

    const auto before = drawBar (second);
    const auto expectedUses = second.base.getReferenceCount() - 1;
    first.reset();

    EXPECT_EQ (second.base.getReferenceCount(), expectedUses);
    const auto after = drawBar (second);

    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ (before.getPixelAt (x, y), after.getPixelAt (x, y)) << x << "," << y;
}
} // namespace
