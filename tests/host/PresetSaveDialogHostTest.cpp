// Main presets on a fresh install, through the built plug-ins under Xvfb with a home folder of
// their own: "Save As", a name typed at once and Return save into the preset folder's user
// sub-folder, where the browser, "<" and ">" of a fresh process find it; the save dialog fits the
// editor at 55 (the smallest a stored scale opens), 100 and 200 % and its buttons take real clicks; names that lead out of the folder
// shown, and a Documents folder nothing can be made in, write nothing.
#include "support/EditorHostChecks.h"
#include "support/PluginStateChunk.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
// Top-bar controls at 100 %.
const juce::Point<int> presetNameButton { 482, 12 }, previousPreset { 604, 12 },
    nextPreset { 631, 12 }, saveAsButton { 715, 12 };


// The save dialog as drawn for the editor at 100 %: its size, and its buttons' centres from its
// top left. It is scaled with the editor and centred in it.
constexpr int dialogWidth = 600, dialogHeight = 374;
const juce::Point<int> dialogSave { 546, 350 }, dialogCancel { 459, 350 };
// Part of the dialog's list, away from its rows, at 100 % from the dialog's top left.
const juce::Rectangle<int> dialogListPatch { 30, 200, 200, 40 };

const char* const userFolderPath = "Documents/Norquill/NQ-KELVO free/KELVO free Preset/User";

juce::String at (juce::Point<int> point, float scale = 1.0f)
{
    return " " + juce::String ((int) ((float) point.x * scale)) + " " + juce::String ((int) ((float) point.y * scale)) + " ";
}

// The dialog's scale in an editor of `size`: the editor's, by the smaller of width and height.
float dialogScale (EditorSize size)
{
    return juce::jmin ((float) size.width / 1000.0f, (float) size.height / 398.0f);
}

// A point of the dialog (at 100 %, from its top left) in an editor of `size` at `scale`.
juce::Point<int> inDialog (juce::Point<int> point, EditorSize size, float scale)
{
    const auto left = ((float) size.width - (float) dialogWidth * scale) * 0.5f;
    const auto top = ((float) size.height - (float) dialogHeight * scale) * 0.5f;
    return { (int) (left + (float) point.x * scale), (int) (top + (float) point.y * scale) };
}

// The key steps that type `text` (letters, digits, ".", "/" and "-").
juce::String typed (const juce::String& text)
{
    juce::String steps;

    for (auto c : text)
    {
        const juce::String name = c == '.'                         ? "period"
                                  : c == '/'                       ? "slash"
                                  : c == '-'                       ? "minus"
                                  : juce::CharacterFunctions::isUpperCase (c) ? "shift+" + juce::String::charToString (juce::CharacterFunctions::toLowerCase (c))
                                                                   : juce::String::charToString (c);
        steps << " key " << name;
    }

    return steps + " ";
}

// Opens "Save As", types the name at once and presses Return.
juce::String saveAsTyped (const juce::String& name, float scale = 1.0f)
{
    return "click" + at (saveAsButton, scale) + "settle" + typed (name) + "key Return settle ";
}

// The value a "params" step (the step-th of the run, counting every step) reported.
std::optional<double> parameterAtStep (const EditorReport& report, const juce::String& name, int step)
{
    for (const auto& line : report.all ("param"))
        if (line["name"] == name && line.getInt ("step") == step)
            return line.getDouble ("value");

    return std::nullopt;
}

// A script with the numbers of its steps, for the report lines of one step.
struct Script
{
    Script& add (const juce::String& steps)
    {
        text << " " << steps;
        return *this;
    }

    // The number the next step will get.
    int nextStep() const
    {
        const auto words = juce::StringArray::fromTokens (text, " ", "\"");
        int steps = 0;

        for (const auto& word : words)
            steps += juce::StringArray { "wait", "open", "close", "size", "click", "key", "settle", "shot", "params", "param",
                                         "play", "save-chunk", "move" }.contains (word) ? 1 : 0;

        return steps + 1;
    }

    juce::String text;
};

bool isValidPresetArchive (const juce::File& archive, const juce::String& entryName)
{
    juce::ZipFile zip (archive);

    if (zip.getNumEntries() != 1 || zip.getEntry (0)->filename != entryName)
        return false;

    std::unique_ptr<juce::InputStream> stream (zip.createStreamForEntry (0));
    const auto document = stream != nullptr ? juce::parseXML (stream->readEntireStreamAsString()) : nullptr;
    return document != nullptr && document->hasTagName ("NQKELVOFREE");
}

// Every file and folder below `folder`, relative to it.
juce::StringArray contentsOf (const juce::File& folder)
{
    juce::StringArray paths;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories))
        paths.add (entry.getFile().getRelativePathFrom (folder));

    paths.sort (false);
    return paths;
}

class PresetSaveDialog : public ::testing::TestWithParam<PluginFormat>
{
protected:
    juce::File userFolder() const { return host.home().getChildFile (userFolderPath); }
    juce::File documents() const { return host.home().getChildFile ("Documents"); }

    EditorHostRun host { GetParam() };
};

TEST_P (PresetSaveDialog, NameTypedAtOnceAfterSaveAsIsSavedWhereTheBrowserAndTheArrowsFindIt)
{
    ASSERT_FALSE (documents().exists());

    // "first" with Swing changed, "second" also muted (it then plays no note).
    const auto saved = host.run ("settle param Swing 0.7 " + saveAsTyped ("first") + "save-chunk first.bin "
                                 "param \"Midi Mute\" 1 " + saveAsTyped ("second"));
    ASSERT_TRUE (ran (saved));

    const auto first = userFolder().getChildFile ("first.zip"), second = userFolder().getChildFile ("second.zip");
    EXPECT_TRUE (isValidPresetArchive (first, "first.nqkelvo"));
    EXPECT_TRUE (isValidPresetArchive (second, "second.nqkelvo"));
    EXPECT_EQ (contentsOf (userFolder()), juce::StringArray ("first.zip", "second.zip"));

    // A fresh process: ">" loads "first", ">" then "second", "<" "first" again; the notes follow.
    Script stepping;
    stepping.add ("settle click" + at (nextPreset) + "settle");
    const int firstParams = stepping.nextStep();
    stepping.add ("params play 1 click" + at (nextPreset) + "settle");
    const int secondParams = stepping.nextStep();
    stepping.add ("params play 1 click" + at (previousPreset) + "settle");
    const int backParams = stepping.nextStep();
    stepping.add ("params play 1");

    const auto loaded = host.run (stepping.text);
    ASSERT_TRUE (ran (loaded));

    EXPECT_NEAR (parameterAtStep (loaded, "Swing", firstParams).value_or (-1), 0.7, 0.01);
    EXPECT_EQ (parameterAtStep (loaded, "Midi Mute", firstParams), std::optional<double> (0.0));
    EXPECT_EQ (parameterAtStep (loaded, "Midi Mute", secondParams), std::optional<double> (1.0));
    EXPECT_EQ (parameterAtStep (loaded, "Midi Mute", backParams), std::optional<double> (0.0));
    EXPECT_GT (noteOns (playedEvents (loaded, 0)), 0);
    EXPECT_EQ (noteOns (playedEvents (loaded, 1)), 0);
    EXPECT_EQ (noteNumbersOf (playedEvents (loaded, 2)), noteNumbersOf (playedEvents (loaded, 0)));

    // The browser lists it: its first sub-menu ("User") holds "first" first.
    Script browsing;
    browsing.add ("settle click" + at (presetNameButton) + "settle key Down key Right key Return settle");
    const int browsedParams = browsing.nextStep();
    browsing.add ("params");

    const auto browsed = host.run (browsing.text);
    ASSERT_TRUE (ran (browsed));
    EXPECT_NEAR (parameterAtStep (browsed, "Swing", browsedParams).value_or (-1), 0.7, 0.01);
    EXPECT_EQ (parameterAtStep (browsed, "Midi Mute", browsedParams), std::optional<double> (0.0));
}

// The smallest editor a stored scale opens is 550 x 218 (the resize limits); "50%" of the menu's
// "Resize" is checked in-process (FreshInstallPresets.BothDialogsFitTheEditorAtEveryScale).
TEST_P (PresetSaveDialog, SaveDialogFitsTheEditorAndItsButtonsTakeRealClicks)
{
    const struct
    {
        const char* name;
        double storedScale;
        EditorSize size;
    } scales[] = { { "055", 0.5, { 550, 218 } }, { "100", 1.0, { 1000, 398 } }, { "200", 2.0, { 2000, 796 } } };

    for (const auto& s : scales)
    {
        SCOPED_TRACE (s.name);
        userFolder().deleteRecursively();
        host.writeWindowScale (s.storedScale);
        const juce::String shotName = juce::String ("save-dialog-") + s.name + ".png";
        const auto scale = dialogScale (s.size);

        // The editor's own scale places the top bar; the dialog's follows the editor's size.
        const auto barScale = (float) s.size.width / 1000.0f;
        const auto script = "settle size shot without.png click" + at (saveAsButton, barScale) + "settle shot " + shotName
                            + typed ("cancelled") + "click" + at (inDialog (dialogCancel, s.size, scale)) + "settle shot cancelled.png "
                            + "click" + at (saveAsButton, barScale) + "settle" + typed ("clicked")
                            + "click" + at (inDialog (dialogSave, s.size, scale)) + "settle shot saved.png";

        const auto report = host.run (script);
        ASSERT_TRUE (ran (report));
        // A VST3 host fits the height to the editor's ratio and may round it either way.
        const auto sizes = report.sizes ("size");
        ASSERT_EQ (sizes.size(), 1u);
        EXPECT_EQ (sizes[0].width, s.size.width);
        EXPECT_NEAR (sizes[0].height, s.size.height, 1);

        // Cancel closed the dialog without saving; Save saved the name typed.
        EXPECT_FALSE (userFolder().getChildFile ("cancelled.zip").exists());
        EXPECT_TRUE (isValidPresetArchive (userFolder().getChildFile ("clicked.zip"), "clicked.nqkelvo"));

        // The dialog shows inside the editor (its list where the editor showed its panels) and is
        // gone after the click on Cancel.
        const auto without = shot (report, "without.png"), open = shot (report, shotName),
                   cancelled = shot (report, "cancelled.png");
        ASSERT_TRUE (without.isValid() && open.isValid() && cancelled.isValid());
        const auto origin = inDialog ({}, s.size, scale);
        const auto patch = (dialogListPatch.toFloat() * scale).toNearestInt() + origin;
        EXPECT_GT (differingPixels (open, without, patch), patch.getWidth() * patch.getHeight() / 2);
        EXPECT_LT (differingPixels (cancelled, without, patch), patch.getWidth() * patch.getHeight() / 20);
    }
}

TEST_P (PresetSaveDialog, NamesLeadingOutOfTheFolderShownWriteNothingAndSayWhy)
{
    const auto outside = juce::File (juce::String ("/tmp/nq-escape-") + (GetParam() == PluginFormat::vst3 ? "vst3" : "vst2"));
    outside.withFileExtension (".zip").deleteFile();

    const juce::String names[] = { "../escape", outside.getFullPathName(), "User/../../x" };
    juce::String script ("settle save-chunk before.bin shot before.png ");

    for (int i = 0; i < 3; ++i)
        script << saveAsTyped (names[i]) << "shot refused-" << i << ".png click 500 300 settle ";

    script << "save-chunk after.bin";
    const auto report = host.run (script);
    ASSERT_TRUE (ran (report));

    EXPECT_EQ (contentsOf (host.home().getChildFile ("Documents")),
               juce::StringArray ("Norquill", "Norquill/NQ-KELVO free", "Norquill/NQ-KELVO free/KELVO free Preset",
                                  "Norquill/NQ-KELVO free/KELVO free Preset/User"));
    EXPECT_FALSE (outside.withFileExtension (".zip").exists());
    outside.withFileExtension (".zip").deleteFile();

    // The current preset is unchanged, and a message showed each time.
    const auto before = readChunkDocument (host.file ("before.bin")), after = readChunkDocument (host.file ("after.bin"));
    ASSERT_TRUE (before != nullptr && after != nullptr);
    EXPECT_EQ (after->getChildByName ("param")->getStringAttribute ("presetname"),
               before->getChildByName ("param")->getStringAttribute ("presetname"));

    const auto beforeShot = shot (report, "before.png");

    for (int i = 0; i < 3; ++i)
    {
        const auto refused = shot (report, "refused-" + juce::String (i) + ".png");
        ASSERT_TRUE (beforeShot.isValid() && refused.isValid()) << names[i];
        EXPECT_GT (differingPixels (refused, beforeShot, { 300, 150, 400, 100 }), 1000) << names[i];
    }
}

// Root may write into any folder but can make none under /proc: there the Documents folder is one
// that nothing can be made in.
TEST_P (PresetSaveDialog, DocumentsWhereNothingCanBeMadeShowTheMessageAndWriteNothing)
{
    const bool root = TemporaryFolder::runsAsRoot();
    const auto unwritable = root ? juce::File ("/proc/sys") : documents();

    if (root)
        settingsfile::writeTextAt (host.home().getChildFile (".config/user-dirs.dirs"),
                                   "XDG_DOCUMENTS_DIR=\"" + unwritable.getFullPathName() + "\"\n");
    else
        TemporaryFolder::setReadOnly (documents(), (documents().createDirectory(), true));

    const auto report = host.run ("settle shot before.png " + saveAsTyped ("first") + "shot refused.png");
    TemporaryFolder::setReadOnly (documents(), false);
    ASSERT_TRUE (ran (report));

    EXPECT_FALSE (unwritable.getChildFile ("Norquill").exists());

    if (! root)
    {
        EXPECT_EQ (contentsOf (documents()), juce::StringArray());
    }
    const auto beforeShot = shot (report, "before.png"), refused = shot (report, "refused.png");
    ASSERT_TRUE (beforeShot.isValid() && refused.isValid());
    EXPECT_GT (differingPixels (refused, beforeShot, { 300, 150, 400, 100 }), 1000);
}

INSTANTIATE_TEST_SUITE_P (Formats, PresetSaveDialog, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
} // namespace
