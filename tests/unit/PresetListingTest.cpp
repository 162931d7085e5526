/*
 * Compares the preset listings built from folders on disk with a short text form. Each case
 * creates files in a temporary folder, runs listPresetBrowser or listUnitPresets, and lets the
 * describe overloads turn the resulting tree into one string with ids, names and ticks. The ids
 * matter because they lead back to files through the listing's paths. Other tests cover links, the
 * depth and count limits, and files that change after the listing was built.
 */
#include "state/PresetFileLimits.h"
#include "state/PresetListing.h"
#include "state/PresetStepping.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
// Gives for example "2:p*". Each item adds exactly one colon, which the tables below count to
// learn the number of items.
juce::String describe (const presetfiles::PresetItem& item)
{
    return juce::String (item.id) + ":" + item.name + (item.ticked ? "*" : "");
}

// "folder(sub(...) id:name ...)" for sub-menus, "id:name" for items, "*" for a tick.
juce::String describe (const std::vector<presetfiles::PresetMenuFolder>& folders,
                       const std::vector<presetfiles::PresetItem>& items)
{
    // Sub-folders are written before items whatever order the ids have, so a wrong numbering shows
    // up in the text. A folder without content still appears, as "b()".
    juce::StringArray parts;

    for (const auto& folder : folders)
        parts.add (folder.name + "(" + describe (folder.subFolders, folder.presets) + ")");

    for (const auto& item : items)
        parts.add (describe (item));

    return parts.joinIntoString (" ");
}

juce::String describe (const presetfiles::PresetListing& listing)
{
    return describe (listing.subFolders, listing.presets);
}

// The file list only points at its elements, so a case must not outlive the braced list it was
// written with.
struct ListingCase
{
    const char* what;
    std::initializer_list<const char*> files;
    const char* current;  // relative; "" for none
    const char* expected;
};

// An empty relative path stays empty, meaning no current preset, and is not resolved against the
// folder.
juce::String currentPath (const TemporaryFolder& folder, const char* relative)
{
    return juce::String (relative).isEmpty() ? juce::String() : (folder / relative).getFullPathName();
}
} // namespace

TEST (PresetBrowserListing, FolderTable)
{
    // Ids start at 1 and count depth first, a folder's sub-folders before its own files: a/sub/y
    // is 1, a/x is 2, b/z is 3. Files directly in the root are left out. Folders sort ignoring
    // case, as "B" would otherwise come before "a".
    const ListingCase cases[] = {
        { "sub-folders B and a", { "B/p2.zip", "a/p1.zip" }, "", "a(1:p1) B(2:p2)" },
        { "preset directly in the preset folder", { "top.zip" }, "", "" },
        { "nested folders depth first", { "a/x.zip", "a/sub/y.zip", "b/z.zip" }, "", "a(sub(1:y) 2:x) b(3:z)" },
        { "hidden files and folders", { ".hidden/h.zip", "a/.h.zip", "a/v.zip", "a/.nq-save-0123abcd.tmp" }, "", "a(1:v)" },
        { "other files; extension ignoring case", { "a/notes.txt", "a/UP.ZIP", "a/x.zip.bak" }, "", "a(1:UP)" },
        { "folders without presets", { "a/b/keep.txt" }, "", "a(b())" },
        { "sorted ignoring case", { "a/Zed.zip", "a/alpha.zip", "a/Beta.zip" }, "", "a(1:alpha 2:Beta 3:Zed)" },
        { "current ticked, same name elsewhere not", { "a/p.zip", "b/p.zip" }, "b/p.zip", "a(1:p) b(2:p*)" },
        { "current compared exactly", { "a/p.zip" }, "a/P.zip", "a(1:p)" },
    };

    for (const auto& c : cases)
    {
        // A new folder for each case keeps files of earlier rows out of the listing.
        const TemporaryFolder folder;
        folder.addFiles (c.files);
        const auto listing = presetfiles::listPresetBrowser (folder.get(), currentPath (folder, c.current));

        EXPECT_EQ (describe (listing), c.expected) << c.what;
        // Every listed item needs a path, so the colons in the text must match the number of
        // paths: "a(1:p1) B(2:p2)" has two.
        EXPECT_EQ (listing.paths.size(), describe (listing).retainCharacters (":").length()) << c.what;
    }
}

TEST (PresetBrowserListing, PathsFollowTheMenuIds)
{
    const TemporaryFolder folder;
    folder.addFiles ({ "a/x.zip", "a/sub/y.zip", "b/z.zip" });
    const auto listing = presetfiles::listPresetBrowser (folder.get(), {});

    EXPECT_EQ (listing.paths, juce::StringArray ((folder / "a/sub/y.zip").getFullPathName(),
                                                 (folder / "a/x.zip").getFullPathName(),
                                                 (folder / "b/z.zip").getFullPathName()));
    // Id 2 is the second path, index 1, because ids count from 1.
    EXPECT_EQ (presetfiles::presetFileForId (listing, 2), folder / "a/x.zip");
}

TEST (PresetBrowserListing, MissingFolderListsNothingAndStepsNowhere)
{
    const TemporaryFolder folder;
    folder.addFiles ({ "top.zip" });

    // A missing folder, a file in place of a folder, and an empty File object.
    for (const auto& root : { folder / "missing", folder / "top.zip", juce::File() })
    {
        const auto listing = presetfiles::listPresetBrowser (root, {});
        EXPECT_EQ (describe (listing), "");
        // 0 means there is no preset to step to, since valid ids begin at 1.
        EXPECT_EQ (presetfiles::adjacentPresetId (listing.paths, {}, true), 0);
    }
}

TEST (PresetBrowserListing, FileGoneOrTurnedFolderAfterTheBuildResolvesToNothing)
{
    const TemporaryFolder folder;
    folder.addFiles ({ "a/gone.zip", "a/kept.zip", "a/turned.zip" });
    // Built before the files change, so its paths still name all three: gone is 1, kept is 2,
    // turned is 3. The lookups below must therefore check the disk at the time of the call.
    const auto listing = presetfiles::listPresetBrowser (folder.get(), {});
    (folder / "a/gone.zip").deleteFile();
    (folder / "a/turned.zip").deleteFile();
    (folder / "a/turned.zip").createDirectory();

    EXPECT_EQ (presetfiles::presetFileForId (listing, 1), juce::File());
    EXPECT_EQ (presetfiles::presetFileForId (listing, 2), folder / "a/kept.zip");
    EXPECT_EQ (presetfiles::presetFileForId (listing, 3), juce::File());

    // Valid ids run from 1 to 3 here, so these lie below and above the range, including both
    // direct neighbours.
    for (const int outside : { -1, 0, 4, 1000 })
        EXPECT_EQ (presetfiles::presetFileForId (listing, outside), juce::File()) << outside;
}

TEST (PresetBrowserListing, LinkCyclesAndSecondWaysInAreNotFollowed)
{
    const TemporaryFolder folder;
    folder.addFiles ({ "a/x.zip", "a/inner/y.zip" });
    // Three kinds of link: back to the root, back to a parent folder, and a second way into "a"
    // from beside it.
    ASSERT_TRUE (folder.link ("a/loop", folder.get()));
    ASSERT_TRUE (folder.link ("a/inner/up", folder / "a"));
    ASSERT_TRUE (folder.link ("b", folder / "a"));

    // "b" is missing altogether, not shown as an empty folder, and each preset appears once under
    // its real folder.
    EXPECT_EQ (describe (presetfiles::listPresetBrowser (folder.get(), {})), "a(inner(1:y) 2:x)");
}

TEST (PresetBrowserListing, FoldersBelowTheDepthLimitAreNotEntered)
{
    const TemporaryFolder folder;
    juce::String path;

    // Puts one preset on each level and goes three levels past the limit, so the number of listed
    // paths equals the number of levels entered.
    for (int depth = 1; depth <= presetfiles::maxFolderDepth + 3; ++depth)
    {
        path << "d" << depth << "/";
        // The raw pointer belongs to a temporary string that lives until addFiles has returned.
        folder.addFiles ({ (path + "p.zip").toRawUTF8() });
    }

    const auto listing = presetfiles::listPresetBrowser (folder.get(), {});

    ASSERT_EQ (listing.paths.size(), presetfiles::maxFolderDepth);
    // The deepest entered level comes first, because sub-folders are listed ahead of a folder's
    // own files.
    EXPECT_TRUE (listing.paths[0].contains ("/d" + juce::String (presetfiles::maxFolderDepth) + "/p.zip"));
}

TEST (UnitPresetListing, FolderTable)
{
    // Differs from the browser listing in several ways: files directly in the root are listed,
    // after the sub-folders; a nested folder appears beside its parent, as y beside x; a hidden
    // file inside a sub-folder is kept; and the current preset is matched ignoring case.
    const ListingCase cases[] = {
        { "sub-folder first, then the folder's own files", { "b.pchsq", "A.pchsq", "x/c.pchsq" }, "",
          "x(1011:c) 1012:A 1013:b" },
        { "nested folders side by side", { "x/c.pchsq", "x/y/d.pchsq", "xa/e.pchsq" }, "", "x(1011:c) y(1012:d) xa(1013:e)" },
        { "empty sub-folder listed, hidden one not", { "e/keep.txt", ".h/z.pchsq" }, "", "e()" },
        { "hidden files only inside sub-folders", { "x/.c.pchsq", ".top.pchsq", "t.pchsq" }, "", "x(1011:.c) 1012:t" },
        { "other extensions left out", { "x/c.prmsq", "t.PCHSQ", "u.pchsq.txt" }, "", "x() 1011:t" },
        { "current ticked ignoring case", { "x/c.pchsq", "c.pchsq" }, "X/C.PCHSQ", "x(1011:c*) 1012:c" },
    };

    for (const auto& c : cases)
    {
        const TemporaryFolder folder;
        folder.addFiles (c.files);
        // The last argument is the id of the first item, so three items get 1011, 1012 and 1013.
        const auto listing = presetfiles::listUnitPresets (folder.get(), ".pchsq", currentPath (folder, c.current), 1011);

        EXPECT_EQ (describe (listing), c.expected) << c.what;
        EXPECT_EQ (listing.paths.size(), describe (listing).retainCharacters (":").length()) << c.what;
    }
}

TEST (UnitPresetListing, LinkCycleEndsTheWalkAndMissingFolderListsNothing)
{
    const TemporaryFolder folder;
    folder.addFiles ({ "x/c.chord" });
    ASSERT_TRUE (folder.link ("x/loop", folder.get()));

    EXPECT_EQ (describe (presetfiles::listUnitPresets (folder.get(), ".chord", {}, 1005)), "x(1005:c)");
    EXPECT_EQ (describe (presetfiles::listUnitPresets (folder / "missing", ".chord", {}, 1005)), "");
}

TEST (PresetBrowserListing, HugeFolderIsListedUpToTheLimit)
{
    const TemporaryFolder folder;
    const auto sub = folder / "many";
    sub.createDirectory();

    // Five files more than the limit, so the result shows that the listing was cut.
    for (int i = 0; i < presetfiles::maxListedPresets + 5; ++i)
        sub.getChildFile ("p" + juce::String (i) + ".zip").create();

    EXPECT_EQ (presetfiles::listPresetBrowser (folder.get(), {}).paths.size(), presetfiles::maxListedPresets);
}
