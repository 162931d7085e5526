/*
 * Checks stepping to the next or previous preset in a list of paths, with wrap-around at both
 * ends. The two functions number their results differently: adjacentPresetId returns ids from 1
 * with 0 for nothing, adjacentSidePanelPreset returns indices from 0 with -1 for nothing. Their
 * last argument is true for a step forward.
 */
#include "state/PresetStepping.h"

#include <gtest/gtest.h>

namespace
{
// Spans two folders, so a step from p2 to p3 crosses from one into the other.
const juce::StringArray three ("/p/a/p1.zip", "/p/a/p2.zip", "/p/b/p3.zip");
const juce::StringArray one ("/p/a/p1.zip");
} // namespace

TEST (PresetStepping, MainPresetTable)
{
    struct Case { const char* what; juce::StringArray paths; const char* current; int next; int previous; };
    // A current preset that is not in the list counts as none: forward starts at the first,
    // backward at the last. "/q/p2.zip" shares only its file name with an entry, so whole paths
    // are compared.
    const Case cases[] = {
        { "empty list", {}, "", 0, 0 },
        { "empty list with a current preset", {}, "/p/a/p1.zip", 0, 0 },
        { "no current preset", three, "", 1, 3 },
        { "current first", three, "/p/a/p1.zip", 2, 3 },
        { "current in the middle", three, "/p/a/p2.zip", 3, 1 },
        { "current last", three, "/p/b/p3.zip", 1, 2 },
        { "current not listed", three, "/q/p2.zip", 1, 3 },
        { "current differs in case only", three, "/p/a/P2.zip", 1, 3 },
        { "one preset, none current", one, "", 1, 1 },
        { "one preset, current", one, "/p/a/p1.zip", 1, 1 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (presetfiles::adjacentPresetId (c.paths, c.current, true), c.next) << c.what;
        EXPECT_EQ (presetfiles::adjacentPresetId (c.paths, c.current, false), c.previous) << c.what;
    }
}

TEST (PresetStepping, SidePanelTable)
{
    struct Case { const char* what; juce::StringArray paths; const char* current; const char* stored; int next; int previous; };
    // Here an unlisted current preset gives index 0 in both directions, unlike no current preset,
    // which gives 0 and 2. The stored name counts only when the current path is empty: "p2" is
    // found at index 1, so the steps lead to 2 and 0.
    const Case cases[] = {
        { "empty list", {}, "", "p1", -1, -1 },
        { "no current preset", three, "", "", 0, 2 },
        { "one preset, none current", one, "", "", 0, 0 },
        { "current first", three, "/p/a/p1.zip", "", 1, 2 },
        { "current last", three, "/p/b/p3.zip", "", 0, 1 },
        { "current no longer listed", three, "/q/p2.zip", "", 0, 0 },
        { "stored name stands for the current preset", three, "", "p2", 2, 0 },
        { "stored name differing in case matches nothing", three, "", "P2", 0, 2 },
        { "a current preset wins over the stored name", three, "/p/b/p3.zip", "p1", 0, 1 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (presetfiles::adjacentSidePanelPreset (c.paths, c.current, c.stored, true), c.next) << c.what;
        EXPECT_EQ (presetfiles::adjacentSidePanelPreset (c.paths, c.current, c.stored, false), c.previous) << c.what;
    }
}
