// The shell's panels through their own controls: the MIDI block, the bottom page selector, the
// top bar, and the editor's trees staying the live ones across state loads.
#include "gui/editor/NqOverWritePresetWndw.h"
#include "gui/pitch/WidgetBindings.h"
#include "support/EditorTestSupport.h"
#include "support/SettingsFile.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock stateChunk (NqMarlov3AudioProcessor& processor)
{
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    return chunk;
}

void loadChunk (NqMarlov3AudioProcessor& processor, const juce::MemoryBlock& chunk)
{
    processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
}

float hostValue (NqMarlov3AudioProcessor& processor, const char* id)
{
    return processor.valueTreeState.getRawParameterValue (id)->load();
}

TEST (MainPanel, MidiBlockSwitchesItsParametersAndFollowsTheHost)
{
    EditorSession session;
    auto& panel = session.mainPanel();

    panel.muteButton.triggerClick();
    EXPECT_EVENTUALLY (hostValue (*session.processor, "p0_midimute") == 1.0f);

    panel.thruButton.triggerClick();
    EXPECT_EVENTUALLY (hostValue (*session.processor, "p0_midithru") == 1.0f);

    // Host automation, out of range included, moves the buttons.
    auto* mute = session.processor->valueTreeState.getParameter ("p0_midimute");
    mute->setValueNotifyingHost (-3.0f);
    EXPECT_EVENTUALLY (! panel.muteButton.getToggleState());
    mute->setValueNotifyingHost (7.0f);
    EXPECT_EVENTUALLY (panel.muteButton.getToggleState());

    panel.channelLockButton.triggerClick();
    EXPECT_EVENTUALLY ((bool) session.processor->paramTree["p0_midichlock"]);
    panel.channelLockButton.triggerClick();
    EXPECT_EVENTUALLY (! (bool) session.processor->paramTree["p0_midichlock"]);
}

TEST (MainPanel, ChannelLockKeyIsCreatedAsAnIntegerWhenTheTreeLacksIt)
{
    NqMarlov3AudioProcessor processor;
    processor.paramTree.removeProperty ("p0_midichlock", nullptr);
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());

    EXPECT_TRUE (processor.paramTree["p0_midichlock"].isInt());
    EXPECT_EQ ((int) processor.paramTree["p0_midichlock"], 0);
}

TEST (BottomPanel, SettingButtonStoresThePageAndShowsItAfterwards)
{
    EditorSession session;
    auto& bottom = session.mainPanel().getBottomPanel();
    auto& setting = bottom.getPageSelector().pageButtons[3];

    EXPECT_EQ (bottom.getCurrentPage(), 0);
    EXPECT_TRUE (bottom.getPageSelector().pageButtons[0].getToggleState());

    setting.triggerClick();
    EXPECT_EVENTUALLY ((double) session.processor->mainTree["btm_wndwsel"] == 3.0);
    EXPECT_TRUE (session.processor->mainTree["btm_wndwsel"].isDouble());

    EXPECT_EVENTUALLY (bottom.getCurrentPage() == 3);
    EXPECT_TRUE (setting.getToggleState());
    EXPECT_FALSE (bottom.getPageSelector().pageButtons[0].getToggleState());
}

TEST (BottomPanel, StoredPageOutsideTheFourIsLimited)
{
    for (const auto& storedAndShown : { std::pair { 7.0, 3 }, std::pair { -1.0, 0 }, std::pair { 2.0, 2 } })
    {
        // Plain copies: C++17 lambdas (the wait below) cannot capture structured bindings.
        const auto stored = storedAndShown.first;
        const auto page = storedAndShown.second;
        NqMarlov3AudioProcessor processor;
        processor.mainTree.setProperty ("btm_wndwsel", stored, nullptr);
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        auto& bottom = static_cast<NqMarlov3AudioProcessorEditor&> (*editor).getMainPanel()->getBottomPanel();

        EXPECT_EVENTUALLY (bottom.getCurrentPage() == page) << stored;
        EXPECT_TRUE (bottom.getPageSelector().pageButtons[(size_t) page].getToggleState()) << stored;
    }
}

TEST (BottomPanel, LoadedStateSwitchesThePageWithoutAClick)
{
    NqMarlov3AudioProcessor source;
    source.mainTree.setProperty ("btm_wndwsel", 3.0, nullptr);
    const auto chunk = stateChunk (source);

    EditorSession session;
    pumpMessages (50);
    loadChunk (*session.processor, chunk);

    auto& bottom = session.mainPanel().getBottomPanel();
    EXPECT_EVENTUALLY (bottom.getCurrentPage() == 3);
    // The page and its button follow the loaded value through separate messages: a slow machine
    // sees one before the other.
    EXPECT_EVENTUALLY (bottom.getPageSelector().pageButtons[3].getToggleState());
}

TEST (TopBar, PresetNameFollowsTheTreeButNotAnEmptyName)
{
    EditorSession session;
    auto& bar = session.mainPanel().getTopBar();
    // The name stored at opening is shown once a while later, whatever it is; the binding follows.
    ASSERT_EVENTUALLY (! session.editor->isTimerRunning (NqMarlov3AudioProcessorEditor::presetNameTimer));

    session.processor->paramTree.setProperty ("presetname", "Bass", nullptr);
    EXPECT_EVENTUALLY (bar.presetButton.getButtonText() == "Bass");

    // Nothing to wait for: the name must stay; a late change would show within this time.
    session.processor->paramTree.setProperty ("presetname", "", nullptr);
    pumpMessages (100);
    EXPECT_EQ (bar.presetButton.getButtonText(), "Bass");
}

// Finds the question the "Save" button launched over the editor.
NqOverWritePresetWndw* openQuestion (juce::Component& editor)
{
    for (auto* child : editor.getChildren())
        if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
            for (auto* content : box->getChildren())
                if (auto* question = dynamic_cast<NqOverWritePresetWndw*> (content))
                    return question;

    return nullptr;
}

TEST (TopBar, SaveAsksTheOverwriteQuestionAndTheAnswerReachesTheEditor)
{
    const auto folder = juce::File::createTempFile ("top-bar-save");
    folder.createDirectory();

    for (const bool answerOverwrite : { true, false })
    {
        EditorSession session;
        const auto current = folder.getChildFile ("Current.zip");
        session.processor->setCurrentPresetFile (current.getFullPathName());
        session.mainPanel().getTopBar().saveButton.triggerClick();
        ASSERT_EVENTUALLY (openQuestion (*session.editor) != nullptr);

        auto* question = openQuestion (*session.editor);
        EXPECT_EQ (question->getBounds().getWidth(), 190);
        EXPECT_EQ (question->getBounds().getHeight(), 85);

        (answerOverwrite ? question->overwriteButton : question->saveAsNewButton).triggerClick();
        ASSERT_EVENTUALLY (openQuestion (*session.editor) == nullptr);

        // "Overwrite" saves over the current preset; "Save as new" opens the save-as dialog.
        EXPECT_EQ (current.existsAsFile(), answerOverwrite);
        EXPECT_EQ (session.editor->getSaveChooser() != nullptr, ! answerOverwrite);
        EXPECT_EQ (openQuestion (*session.editor), nullptr);
        current.deleteFile();
    }

    folder.deleteRecursively();
}

TEST (TopBar, ClosingTheEditorWithTheQuestionOpenIsClean)
{
    EditorSession session;
    session.mainPanel().getTopBar().saveButton.triggerClick();
    ASSERT_EVENTUALLY (openQuestion (*session.editor) != nullptr);

    session.close();
    pumpMessages (100);
}

// The editor binds to tree objects it receives once; a load must change them in place.
TEST (EditorTrees, StayLiveAcrossHostStateLoads)
{
    NqMarlov3AudioProcessor source;
    source.paramTree.setProperty ("p0_midichlock", 1, nullptr);
    const auto lockedChunk = stateChunk (source);
    const auto freshChunk = stateChunk (*std::make_unique<NqMarlov3AudioProcessor>());

    EditorSession session;
    auto& panel = session.mainPanel();
    pumpMessages (300);

    session.processor->paramTree.setProperty ("presetname", "Before", nullptr);
    loadChunk (*session.processor, lockedChunk);
    EXPECT_EVENTUALLY (panel.channelLockButton.getToggleState());
    EXPECT_EVENTUALLY (panel.getTopBar().presetButton.getButtonText() == "Preset");

    panel.channelLockButton.triggerClick();
    EXPECT_EVENTUALLY (! (bool) session.processor->paramTree["p0_midichlock"]);

    session.processor->paramTree.setProperty ("presetname", "Mine", nullptr);
    loadChunk (*session.processor, freshChunk);
    EXPECT_EVENTUALLY (panel.getTopBar().presetButton.getButtonText() == "Preset");

    // The unit panel still edits the live unit tree.
    auto& firstStep = panel.getCentreArea().getContent().getUnitPanel()->getStep (0);
    firstStep.pitchKnob.valueSlider.setValue (6.0, juce::sendNotificationSync);
    const auto unitTree = session.processor->paramTree.getChildWithName ("seqmain").getChildWithName ("ptchsq1");
    EXPECT_EQ ((double) unitTree["p1m11_pch1"], 6.0);
}

// An editor that is only opened and closed edits nothing: the state chunk stays byte for byte what
// it was, also for a stored take length the recorder panel cannot show as it is, and the "Dummy"
// parameter that tells the host of a change is never flipped.
TEST (EditorTrees, OpeningAndClosingTheEditorLeavesTheStateAsItWas)
{
    for (const auto& length : { juce::var(), juce::var (0), juce::var (1000), juce::var ("-3") })
    {
        NoSettingsFile noSettings;
        NqMarlov3AudioProcessor processor;

        if (! length.isVoid())
        {
            auto document = processor.createStateXml ({});
            document.getChildByName ("param")->getChildByName ("otherparams")->setAttribute ("p0_recleng", length.toString());
            juce::MemoryBlock chunk;
            juce::AudioProcessor::copyXmlToBinary (document, chunk);
            loadChunk (processor, chunk);
        }

        const auto before = stateChunk (processor);
        const auto dummy = hostValue (processor, "dummy");

        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        pumpMessages (300);   // past the editor's deferred 10 and 200 ms steps: none of them may edit
        editor.reset();
        pumpMessages (400);   // past the 300 ms after which a tree change would flip "Dummy"

        EXPECT_TRUE (stateChunk (processor) == before) << "stored take length " << length.toString();
        EXPECT_EQ (hostValue (processor, "dummy"), dummy) << "stored take length " << length.toString();
    }
}

TEST (EditorTrees, MissingSubtreesAreCreatedOrLeftUnboundWithoutFailing)
{
    NqMarlov3AudioProcessor processor;
    processor.paramTree.removeChild (processor.paramTree.getChildWithName ("modmain"), nullptr);
    auto seqMain = processor.paramTree.getChildWithName ("seqmain");
    processor.paramTree.removeChild (seqMain, nullptr);

    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    ASSERT_EVENTUALLY (processor.paramTree.getChildWithName ("modmain").isValid());

    // Only the unit the editor shows gets its modulators; the state holds no trees of the others.
    const auto modMain = processor.paramTree.getChildWithName ("modmain");
    ASSERT_TRUE (modMain.isValid());
    EXPECT_EQ (modMain.getChildWithName ("ptchsq1mod").getNumChildren(), 8);
    for (const auto* name : { "ptchsq2mod", "ptchsq3mod", "ptchsq4mod" })
        EXPECT_FALSE (modMain.getChildWithName (name).isValid()) << name;

    const auto createdSeqMain = processor.paramTree.getChildWithName ("seqmain");
    ASSERT_TRUE (createdSeqMain.isValid());
    EXPECT_FALSE (createdSeqMain.getChildWithName ("ptchsq1").isValid());
}

// Hosts save and load on their own threads while the user edits: every edit of the editor takes
// the tree lock the state writer and reader hold. Run under ThreadSanitizer to see races.
TEST (EditorTrees, HostThreadSavesAndLoadsWhileTheEditorEdits)
{
    EditorSession session;
    auto& processor = *session.processor;
    auto& panel = session.mainPanel();
    auto& pages = panel.getBottomPanel().getPageSelector().pageButtons;
    auto& unitPanel = *panel.getCentreArea().getContent().getUnitPanel();
    auto& pitchSlider = unitPanel.getStep (0).pitchKnob.valueSlider;
    auto& baseNoteBox = unitPanel.ctrlPanel1.baseNoteMenu;

    // The preset name as the top bar binds it, driven through a label of the same binding.
    juce::Label nameLabel;
    bindLabelToProperty (processor.paramTree, "presetname", "Preset", nameLabel);

    const auto initialChunk = stateChunk (processor);

    std::atomic<bool> stop { false };
    std::atomic<int> rounds { 0 };
    std::thread host ([&]
    {
        while (! stop)
        {
            auto chunk = stateChunk (processor);
            loadChunk (processor, (rounds % 2) == 0 ? chunk : initialChunk);
            ++rounds;
        }
    });

    for (int i = 0; i < 200; ++i)
    {
        panel.channelLockButton.triggerClick();
        pages[(size_t) (i % 4)].triggerClick();
        pitchSlider.setValue ((double) (i % 25 - 12), juce::sendNotificationSync);
        baseNoteBox.setSelectedId (1 + (i * 7) % 128, juce::sendNotificationSync);
        nameLabel.setText ("Edit " + juce::String (i), juce::sendNotificationSync);
        processor.paramTree.getChildWithName ("seqmain");
        pumpMessages (1);
    }

    stop = true;
    host.join();
    pumpMessages (200);
    EXPECT_GT (rounds.load(), 0);

    // The controls still write the live trees.
    pitchSlider.setValue (5.0, juce::sendNotificationSync);
    baseNoteBox.setSelectedId (61, juce::sendNotificationSync);
    nameLabel.setText ("Last", juce::sendNotificationSync);
    const auto unitTree = processor.paramTree.getChildWithName ("seqmain").getChildWithName ("ptchsq1");
    EXPECT_EQ ((double) unitTree["p1m11_pch1"], 5.0);
    EXPECT_EQ ((int) unitTree["p1m11_relbn"], 61);
    EXPECT_EQ (processor.paramTree["presetname"].toString(), "Last");
}
} // namespace
