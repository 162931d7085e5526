// Keys in the dialogs shown inside the editor, through the built plug-ins under Xvfb with real key
// presses: Escape closes the "Save As" dialog (with a name typed) and the preset-folder dialog as
// their Cancel buttons do; Return in the folder dialog chooses the folder shown, as its button does.
#include "support/EditorHostChecks.h"

#include <gtest/gtest.h>

namespace
{
// At 100 %: the "Save As" button and the main menu button of the top bar; the dialog (600 x 374,
// centred in the editor) with its confirming button and a patch of its list, from its top left.
const juce::String saveAsButton (" 715 12 "), mainMenuButton (" 344 12 ");
const juce::Point<int> dialogOrigin { 200, 12 };
const juce::Point<int> dialogConfirm { 546, 350 };
const juce::Rectangle<int> dialogListPatch { 30, 200, 200, 40 };

const char* const userFolderPath = "Documents/Norquill/NQ-KELVO free/KELVO free Preset/User";

// The main menu's row "Set Preset Folder Location", under the pointer.
const juce::String openFolderDialog = " click" + mainMenuButton + "settle move 380 41 settle key Return settle ";

juce::String storedPresetFolder (const juce::File& settings)
{
    if (auto root = juce::parseXML (settings))
        for (auto* element : root->getChildWithTagNameIterator ("VALUE"))
            if (element->getStringAttribute ("name") == "presetLocation")
                return element->getStringAttribute ("val");

    return {};
}

class InEditorDialogKeys : public ::testing::TestWithParam<PluginFormat>
{
protected:
    void SetUp() override { host.writeWindowScale (1.0); }

    // Shows the dialog drawn over the editor's panels, and gone again after closing.
    static void expectOpenedAndClosed (const EditorReport& report)
    {
        const auto without = shot (report, "without.png"), open = shot (report, "open.png"), closed = shot (report, "closed.png");
        ASSERT_TRUE (without.isValid() && open.isValid() && closed.isValid());
        const auto patch = dialogListPatch + dialogOrigin;
        const auto area = patch.getWidth() * patch.getHeight();
        EXPECT_GT (differingPixels (open, without, patch), area / 2) << "the dialog did not open";
        EXPECT_LT (differingPixels (closed, without, patch), area / 20) << "the dialog is still shown";
    }

    EditorHostRun host { GetParam() };
};
} // namespace

// Regression: the name field took Escape and the dialog stayed open.
TEST_P (InEditorDialogKeys, EscapeClosesTheSaveAsDialogWithANameTypedAndSavesNothing)
{
    const auto report = host.run ("settle shot without.png click" + saveAsButton
                                  + "settle shot open.png key e key s key c key Escape settle shot closed.png key Return settle");
    ASSERT_TRUE (ran (report));
    expectOpenedAndClosed (report);

    const auto userFolder = host.home().getChildFile (userFolderPath);
    EXPECT_FALSE (userFolder.getChildFile ("esc.zip").exists());
    EXPECT_EQ (userFolder.findChildFiles (juce::File::findFiles, false).size(), 0) << "Escape saved a preset";
}

TEST_P (InEditorDialogKeys, EscapeClosesTheFolderDialogAndKeepsThePresetFolder)
{
    const auto report = host.run ("settle shot without.png" + openFolderDialog + "shot open.png key Escape settle shot closed.png close");
    ASSERT_TRUE (ran (report));
    expectOpenedAndClosed (report);
    const auto stored = storedPresetFolder (host.settingsFile());
    EXPECT_TRUE (stored.isEmpty() || stored.endsWith ("KELVO free Preset")) << stored;
}

// Return and the dialog's button choose the same folder: the one the dialog shows.
TEST_P (InEditorDialogKeys, ReturnInTheFolderDialogChoosesAsItsButtonDoes)
{
    const auto confirm = dialogOrigin + dialogConfirm;
    juce::StringArray chosen;

    for (const auto& choose : { juce::String ("key Return"), "click " + juce::String (confirm.x) + " " + juce::String (confirm.y) })
    {
        SCOPED_TRACE (choose);
        host.settingsFile().deleteFile();
        host.writeWindowScale (1.0);
        const auto report = host.run ("settle shot without.png" + openFolderDialog + "shot open.png " + choose + " settle shot closed.png close");
        ASSERT_TRUE (ran (report));
        expectOpenedAndClosed (report);
        chosen.add (storedPresetFolder (host.settingsFile()));
    }

    ASSERT_EQ (chosen.size(), 2);
    EXPECT_FALSE (chosen[0].endsWith ("KELVO free Preset")) << "Return chose nothing: " << chosen[0];
    EXPECT_EQ (chosen[0], chosen[1]);
}

INSTANTIATE_TEST_SUITE_P (Formats, InEditorDialogKeys, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
