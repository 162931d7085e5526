// The "Midi Recorder" panel with the recorder flags driven by the test in place of the engine, its
// drag items, and the track-target editor in a real editor.
#include "DialogTestSupport.h"
#include "EngineHarness.h"
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"
#include "support/TemporaryFolder.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/global/RecEditPanel.h"
#include "gui/global/RecPanel.h"

#include <gtest/gtest.h>

namespace
{
using R = juce::Rectangle<int>;

// Builds the part of the parameter tree that the panel reads. A void length leaves the key out, so
// the panel has to create it.
juce::ValueTree paramTreeWithLength (const juce::var& length)
{
    juce::ValueTree param ("param"), other ("otherparams");
    if (! length.isVoid())
        other.setProperty ("p0_recleng", length, nullptr);
    param.appendChild (other, nullptr);
    return param;
}

// A panel with its own model and no editor around it. Each change reaches the panel by its
// polling, so a test sets flags and then lets messages run until the panel has reacted.
struct PanelTest : ::testing::Test
{
    PanelTest() { panel.setBounds (0, 0, 113, 51); }

    // Reads the item's own visible flag, which works although the panel is never put on screen.
    bool itemShown (int slot) const { return panel.dragItems[(size_t) slot]->isVisible(); }

    // The engine's side: the transport starts or stops (every slot's recording flag and the wake-up).
    void transport (bool running)
    {
        for (auto& flag : model.recording)
            flag = running;
        // Set after the recording flags, so that a poll which sees the wake-up also finds the new
        // state.
        model.track0Changed = true;
    }

    Marlov3GlobalData model;
    juce::ValueTree param = paramTreeWithLength (1);
    // Declared last: the panel uses the model and the tree above, and so has to be destroyed
    // before them.
    RecPanel panel { param, model };
};

TEST (RecPanelLayout, MatchesTheDesignedRectangles)
{
    const auto l = RecPanel::computeLayout (113, 51);
    EXPECT_EQ (l.title, R (2, 1, 109, 12));
    EXPECT_EQ (l.recButton, R (3, 21, 33, 26));
    EXPECT_EQ (l.lengthLabel, R (42, 21, 43, 10));
    EXPECT_EQ (l.lengthBox, R (46, 33, 35, 14));
    EXPECT_EQ (l.dragItem, R (89, 21, 21, 26));

    // Sizes smaller than the margins. At 113 wide the title is 4 narrower than the panel; the same
    // margins at a width of 3 would give -1, so widths and heights must stop at 0.
    for (const auto& [w, h] : { std::pair { 0, 0 }, std::pair { 3, 2 }, std::pair { 1, 100 } })
    {
        const auto tiny = RecPanel::computeLayout (w, h);
        for (const auto& r : { tiny.title, tiny.recButton, tiny.lengthLabel, tiny.lengthBox, tiny.dragItem })
            EXPECT_TRUE (r.getWidth() >= 0 && r.getHeight() >= 0) << w << "x" << h << " " << r.toString();
    }
}

TEST_F (PanelTest, OnlyFiveChildrenGetBoundsAndTheItemsStartHidden)
{
    // The edit button exists but is given no area in this layout.
    EXPECT_EQ (panel.editButton.getBounds(), R());
    for (int slot = 0; slot < RecPanel::numItems; ++slot)
    {
        EXPECT_FALSE (itemShown (slot)) << slot;
        EXPECT_EQ (panel.dragItems[(size_t) slot]->getName(), "midifile" + juce::String (slot + 1));
        EXPECT_EQ (panel.dragItems[(size_t) slot]->getSlot(), slot);
        // The layout places only the first item; the others keep empty bounds.
        if (slot > 0)
        {
            EXPECT_EQ (panel.dragItems[(size_t) slot]->getBounds(), R()) << slot;
        }
    }
    EXPECT_EQ (panel.dragItems[0]->getBounds(), RecPanel::computeLayout (113, 51).dragItem);
    EXPECT_TRUE (panel.recButton.getTooltip().contains ("To procede: with the host clock idle"));
    EXPECT_EQ (panel.lengthBox.getTooltip(), "Sets the recording bar length. 1~128");
}

TEST_F (PanelTest, ArmingThenTheTakeEndingTurnsRecOffAndShowsItemsWithData)
{
    // A synchronous notification runs the button's handler before this call returns, so the arm
    // flags can be read at once.
    panel.recButton.setToggleState (true, juce::sendNotificationSync);   // a click
    for (const auto& flag : model.arm)
        EXPECT_TRUE (flag.load());

    pumpMessages (350); // polls that must not disarm it
    EXPECT_TRUE (panel.recButton.getToggleState()) << "still armed: the poll waits";

    // The engine ends slot 0's take with data; slot 1 has none.
    model.hasData[0] = true;
    // Cleared after hasData is set, so the poll that notices the end of the take also finds its
    // data. Ending slot 0 alone is enough to turn Rec off.
    model.arm[0] = false;

    ASSERT_EVENTUALLY (! panel.recButton.getToggleState());
    for (const auto& flag : model.arm)
        EXPECT_FALSE (flag.load()) << "the click notification disarms every slot";
    // This holds only just after the button went off. The items are refreshed by a separate
    // delayed step, which the next wait covers.
    EXPECT_FALSE (itemShown (0)) << "items follow 100 ms after the poll";

    ASSERT_EVENTUALLY (itemShown (0));
    for (int slot = 1; slot < RecPanel::numItems; ++slot)
        EXPECT_FALSE (itemShown (slot)) << slot;
}

TEST_F (PanelTest, DisarmingBeforeTheHostStartsRefreshesTheItems)
{
    model.hasData[2] = true;
    panel.recButton.setToggleState (true, juce::sendNotificationSync);
    // Switching off by hand takes the same route to a refresh as the end of a take: items whose
    // slot has data appear, here only slot 2.
    panel.recButton.setToggleState (false, juce::sendNotificationSync);
    EXPECT_FALSE (model.arm[0].load());

    ASSERT_EVENTUALLY (itemShown (2));
    EXPECT_FALSE (itemShown (0));
}

TEST_F (PanelTest, RecButtonHidesWhileTheTransportRunsUnarmedAndShowsAfterStop)
{
    // Shown by hand, so that the wait below sees the button being hidden and does not pass because
    // it was never shown.
    panel.recButton.setVisible (true);
    transport (true);
    ASSERT_EVENTUALLY (! panel.recButton.isVisible());
    EXPECT_FALSE (model.track0Changed.load()) << "the panel cleared the wake-up";

    transport (false);
    ASSERT_EVENTUALLY (panel.recButton.isVisible());
}

TEST_F (PanelTest, TransportStartWhileArmedHidesTheItemsButKeepsRec)
{
    // The item has to be visible first, or the wait for it to disappear would succeed at once.
    panel.dragItems[0]->setVisible (true);
    panel.recButton.setVisible (true);
    panel.recButton.setToggleState (true, juce::sendNotificationSync);

    transport (true);
    ASSERT_EVENTUALLY (! itemShown (0));
    // An armed Rec button stays in reach while the transport runs, so that the take can still be
    // switched off.
    EXPECT_TRUE (panel.recButton.isVisible());
}

// The wake-up is taken by an exchange and a later one restarts the delay: a flag set while an
// update is pending is acted on with the state it announces.
TEST_F (PanelTest, WakeUpDuringAPendingUpdateIsNotLost)
{
    panel.recButton.setVisible (true);
    transport (true);
    // The cleared flag marks the moment at which the panel has taken the start but not yet acted
    // on it. Stopping exactly then is the case under test.
    ASSERT_EVENTUALLY (! model.track0Changed.load());   // taken, update pending
    transport (false);

    ASSERT_EVENTUALLY (! model.track0Changed.load());
    pumpMessages (300); // past the update's delay: a lost wake-up would have hidden the button by now
    EXPECT_EVENTUALLY (panel.recButton.isVisible());
}

TEST (RecPanelFirstShow, PanelOpenedDuringAStartShowsRecAgainAfterOneSecond)
{
    Marlov3GlobalData model;
    // Set before the panel is built, so its first poll already meets a running transport.
    model.recording[0] = true;
    model.track0Changed = true;
    auto param = paramTreeWithLength (1);
    RecPanel panel (param, model);

    ASSERT_EVENTUALLY (! model.track0Changed.load());
    pumpMessages (200); // well within the second it stays hidden
    EXPECT_FALSE (panel.recButton.isVisible());
    // The recording flag is still set here, so it is the panel's first delayed show that brings
    // the button back, not a stop.
    ASSERT_EVENTUALLY (panel.recButton.isVisible());
}

TEST (RecPanelFirstShow, DestroyedPanelIgnoresItsDelayedShow)
{
    Marlov3GlobalData model;
    auto param = paramTreeWithLength (1);
    // Built and destroyed at once, while its delayed show is still to come; 1200 ms is longer than
    // that one-second delay.
    std::make_unique<RecPanel> (param, model).reset();
    pumpMessages (1200);   // the one-shot callback runs against nothing (ASan would report otherwise)
}

// ---- the length box -----------------------------------------------------------------------------

struct LengthCase
{
    const char* description;
    // Undefined means that the tree has no otherparams child at all, void that the child is there
    // without the key. Any other value is stored as given.
    juce::var stored;
    double shown;    // the take length the recorder makes of the stored value
};

class RecLength : public ::testing::TestWithParam<LengthCase> {};

// Building the panel is no edit: a stored length is kept as it is (a project whose editor is only
// opened saves what it loaded), and the box shows the take length the recorder makes of it.
TEST_P (RecLength, StoredLengthIsKeptAndShownAsTheRecorderReadsIt)
{
    const auto& c = GetParam();
    // Covers the case of a missing child, which paramTreeWithLength cannot build because it always
    // adds one.
    auto param = c.stored.isUndefined() ? juce::ValueTree ("param") : paramTreeWithLength (c.stored);

    Marlov3GlobalData model;
    RecPanel panel (param, model);

    // The child may be made only after the constructor has returned, so its arrival is waited for.
    ASSERT_EVENTUALLY (param.getChildWithName ("otherparams").isValid());
    const auto other = param.getChildWithName ("otherparams");

    if (c.stored.isVoid() || c.stored.isUndefined())
        EXPECT_EQ ((double) other["p0_recleng"], 1.0);   // made by the binding
    else
        EXPECT_TRUE (other["p0_recleng"].equalsWithSameType (c.stored)) << other["p0_recleng"].toString();

    EXPECT_EQ (panel.lengthBox.getValue(), c.shown);
}

// The shown length is the stored one cut to a whole number, with 0 read as 128 and the rest
// limited to 1 to 128. So 2.7 gives 2, -5 gives 1 and 1000 gives 128, while "abc" reads as 0 and
// therefore gives 128.
const LengthCase lengthCases[] = {
    { "no otherparams child: made with length 1", juce::var::undefined(), 1.0 },
    { "missing key is created as 1", juce::var(), 1.0 },
    { "stored 0 is the longest take", 0, 128.0 },
    { "negative length records one bar", -5, 1.0 },
    { "too long records 128 bars", 1000, 128.0 },
    { "text that is no number reads as 0, the longest take", "abc", 128.0 },
    { "fraction is cut to whole bars", 2.7, 2.0 },
    { "length from a loaded state", "2", 2.0 },
    { "stored 0 from a loaded state", "0", 128.0 },
    { "two bars", 2, 2.0 },
};

INSTANTIATE_TEST_SUITE_P (Table, RecLength, ::testing::ValuesIn (lengthCases), CaseNameFromDescription());

// ---- drag items ---------------------------------------------------------------------------------

struct ItemTest : ::testing::Test
{
    ItemTest()
    {
        // The item asks for its folder and starts its drag through replaceable functions. The
        // fixture supplies both, so no real drag begins and files go to the temporary folder.
        item.fileFolder = [this] { return folder.get(); };
        item.startDrag = [this] (const juce::File& file)
        {
            dragged.add (file.getFullPathName());
            // The file is complete and closed before the drag starts.
            juce::FileInputStream in (file);
            juce::MidiFile read;
            // Recorded inside the callback, because a check after dragOut returns could not tell
            // whether the file was finished in time.
            completeAtDrag = in.openedOk() && read.readFrom (in);
        };
    }

    TemporaryFolder folder;
    DdMidiFileItem item { "midifile1", 0xffb0b0b0 };
    juce::StringArray dragged;
    bool completeAtDrag = false;
};

TEST (DdMidiFileItemSlots, NamesMapToSlotsAndUnknownNamesToSlotZero)
{
    // Only the exact lower-case names with 1 to 5 have a slot of their own, one less than the
    // digit. "midifile6" is past the end and "MIDIFILE2" differs in case, so both fall back to
    // slot 0.
    const std::pair<const char*, int> cases[] = { { "midifile1", 0 }, { "midifile3", 2 }, { "midifile5", 4 },
                                                  { "midifile6", 0 }, { "", 0 }, { "MIDIFILE2", 0 } };
    for (const auto& [name, slot] : cases)
        EXPECT_EQ (DdMidiFileItem (name, 0xffb0b0b0).getSlot(), slot) << name;
}

TEST_F (ItemTest, AnyButtonWritesTheFileAndStartsOneDragOfIt)
{
    item.setBounds (0, 0, 21, 26);
    for (const auto mods : { juce::ModifierKeys::leftButtonModifier, juce::ModifierKeys::rightButtonModifier })
    {
        const juce::MouseEvent press (juce::Desktop::getInstance().getMainMouseSource(), {}, mods, 1.0f, 0.0f, 0.0f,
                                      0.0f, 0.0f, &item, &item, juce::Time::getCurrentTime(), {},
                                      juce::Time::getCurrentTime(), 1, false);
        item.mouseDown (press);
    }

    // One drag for each of the two presses. The file name is the same both times, so the second
    // press replaces the first file.
    ASSERT_EQ (dragged.size(), 2);
    EXPECT_EQ (dragged[0], (folder / "file.mid").getFullPathName());
    EXPECT_TRUE (completeAtDrag);

    // No editor above: only the track name and the end of the track.
    juce::FileInputStream in (folder / "file.mid");
    juce::MidiFile read;
    ASSERT_TRUE (read.readFrom (in));
    ASSERT_EQ (read.getNumTracks(), 1);
    // The name is the first event of the track, stored as a text meta event.
    EXPECT_EQ (read.getTrack (0)->getEventPointer (0)->message.getTextFromTextMetaEvent(), "MidiRec");
}

TEST_F (ItemTest, NoFolderMeansNoFileAndNoDrag)
{
    // Three ways to have no folder: a path that does not exist, an empty path and no function at
    // all. In each case dragOut returns an empty file and must not reach startDrag.
    item.fileFolder = [this] { return folder / "missing"; };
    EXPECT_EQ (item.dragOut(), juce::File());
    item.fileFolder = [] { return juce::File(); };
    EXPECT_EQ (item.dragOut(), juce::File());
    item.fileFolder = nullptr;
    EXPECT_EQ (item.dragOut(), juce::File());
    EXPECT_TRUE (dragged.isEmpty());
}

TEST (DdMidiFileItemIcon, IconIsStretchedOverTheItemLessOnePixel)
{
    DdMidiFileItem item ("midifile1", 0xffb0b0b0);
    // Taller than wide, to show that the icon is stretched in each direction on its own and does
    // not keep its proportions.
    item.setBounds (0, 0, 21, 40);
    EXPECT_EQ (item.getIconArea(), juce::Rectangle<float> (1.0f, 1.0f, 19.0f, 38.0f));
    // The path must fill the icon area: it starts at 1, is 19 wide and ends at 1 + 38 = 39. The
    // tolerance allows for rounding in the scaling.
    const auto bounds = item.getIconPath().getPath().getBounds();
    EXPECT_NEAR (bounds.getX(), 1.0f, 1.0e-3f);
    EXPECT_NEAR (bounds.getBottom(), 39.0f, 1.0e-3f);
    EXPECT_NEAR (bounds.getWidth(), 19.0f, 1.0e-3f);
    EXPECT_EQ (item.getTooltip(), "Drag and drop this component to the host Midi track");
}

// ---- in the editor: colours and the target editor ------------------------------------------------

RecPanel& recorderOf (EditorSession& session)
{
    // The panel inside a real editor. The reference is valid only while the session's editor is
    // open.
    return session.mainPanel().getBottomPanel().getMainPage().recorderPanel;
}

TEST (RecPanelInEditor, ColourRefreshPaintsTheItemsAndTheBox)
{
    EditorSession session;
    auto& panel = recorderOf (session);

    panel.setColourIndex (1);
    const juce::Colour current (0xff27282c);
    // The background is checked on each item, including those without an area, since they take the
    // same colour.
    for (auto& item : panel.dragItems)
        EXPECT_EQ (item->getBackgroundColour(), current);
    EXPECT_EQ (panel.lengthBox.findColour (juce::Slider::textBoxBackgroundColourId), juce::Colour (0xff232427));
    EXPECT_EQ (panel.title.findColour (juce::Label::textColourId), juce::Colour (0xffb0b0b0));
    EXPECT_EQ (panel.recButton.findColour (juce::TextButton::buttonColourId), current);
}

TEST (RecTargetEditor, OpensWithDefaultsAndTogglesWriteTheirKeys)
{
    EditorSession session;
    auto& panel = recorderOf (session);
    // A ValueTree is a handle to shared data, so this one shows what the toggles write later
    // without being fetched again.
    auto other = session.processor->paramTree.getChildWithName ("otherparams");

    panel.openTargetEditor();
    auto* content = dialogtest::callOutContent<RecEditPanel> (*session.editor);
    ASSERT_NE (content, nullptr);
    // The box is sized from the editor, a fifth of its width and three tenths of its height.
    EXPECT_EQ (content->getWidth(), nq::scaledSize (session.editor->getWidth(), 0.2f));
    EXPECT_EQ (content->getHeight(), nq::scaledSize (session.editor->getHeight(), 0.3f));

    for (int track = 0; track < RecEditPanel::numTracks; ++track)
        for (int u = 0; u < RecTrkPanel::numToggles; ++u)
        {
            const auto key = RecTrkPanel::targetKey (track, u);
            ASSERT_TRUE (other.hasProperty (key)) << key;
            // By default each track targets the unit of its own number: track 0 has only toggle 0
            // on, track 1 only toggle 1. Opening the box creates the keys.
            EXPECT_EQ ((int) other[key], u == track ? 1 : 0) << key;
            EXPECT_EQ (content->tracks[(size_t) track]->toggles[(size_t) u].getToggleState(), u == track) << key;
        }

    // Several toggles of one track may be on together; each reaches the model.
    auto& track2 = *content->tracks[1];
    // The array index 1 is the track shown as "Track 2". Its toggle 1 is on by default, so with 0
    // and 8 added three are on together.
    track2.toggles[0].setToggleState (true, juce::sendNotificationSync);
    track2.toggles[8].setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ ((int) other["p0_rectrk2tarunit1"], 1);
    EXPECT_EQ ((int) other["p0_rectrk2tarunit2"], 1);
    EXPECT_EQ ((int) other["p0_rectrk2tarunit9"], 1);
    // The model counts tracks and units from zero, so the key p0_rectrk2tarunit1 belongs to
    // trackUnits[1][0].
    EXPECT_TRUE (session.processor->globalData.trackUnits[1][0].load());
    EXPECT_TRUE (session.processor->globalData.trackUnits[1][8].load());
    EXPECT_EQ (track2.caption.getText(), "Track 2");
    EXPECT_EQ (track2.toggles[9].getButtonText(), "2");
    EXPECT_EQ (track2.toggles[4].findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xfff892bd));

    // Closing the box leaves the panel with its EDIT button back to normal.
    panel.editButton.setState (juce::Button::buttonDown);
    // Ends the box as a click outside would. It is removed later through the message loop, hence
    // the wait.
    panel.getTargetEditorBox()->exitModalState (0);
    ASSERT_EVENTUALLY (dialogtest::callOutsOn (*session.editor).isEmpty());
    EXPECT_EQ (panel.getTargetEditorBox(), nullptr);
    // The button was put in its down state before closing, so the normal state must come from the
    // panel's closing handler.
    EXPECT_EQ (panel.editButton.getState(), juce::Button::buttonNormal);
}

TEST (RecTargetEditor, ClosingTheEditorWithTheBoxOpenIsClean)
{
    EditorSession session;
    recorderOf (session).openTargetEditor();
    ASSERT_NE (dialogtest::callOutContent<RecEditPanel> (*session.editor), nullptr);

    // The panel is destroyed with the editor while the box is still modal, so the box's end comes
    // when its panel no longer exists.
    session.close();
    pumpMessages (100);   // the box goes with the modal manager; it must not call the dead panel
}

TEST (RecTargetEditor, NoEditorAboveMeansNothingOpens)
{
    Marlov3GlobalData model;
    auto param = paramTreeWithLength (1);
    RecPanel panel (param, model);
    // The panel has no parent here, so there is no editor to attach a box to and the pointer stays
    // null.
    panel.openTargetEditor();
    EXPECT_EQ (panel.getTargetEditorBox(), nullptr);
}
} // namespace

// ---- a real take through the editor --------------------------------------------------------------

TEST (DdMidiFileItemTake, TwoPressesWriteTheSameTakeByteForByte)
{
    EngineHarness harness;
    // One bar is the shortest take, so the playing below is long enough to complete it.
    harness.processor.globalData.recleng = 1;
    harness.processor.globalData.arm[0] = true;
    harness.play (3 * 96000, 480);
    // The recorder must have finished with data; otherwise the comparison below would only compare
    // two empty tracks.
    ASSERT_TRUE (harness.processor.globalData.hasData[0].load());

    std::unique_ptr<juce::AudioProcessorEditor> editor (harness.processor.createEditorIfNeeded());
    auto* recorderEditor = dynamic_cast<NqMarlov3AudioProcessorEditor*> (editor.get());
    ASSERT_NE (recorderEditor, nullptr);
    auto& item = *recorderEditor->getMainPanel()->getBottomPanel().getMainPage().recorderPanel.dragItems[0];

    TemporaryFolder folder;
    item.fileFolder = [&folder] { return folder.get(); };
    std::vector<juce::MemoryBlock> files;
    item.startDrag = [&files] (const juce::File& file)
    {
        files.emplace_back();
        // Read during the drag, because the second press writes to the same file name and would
        // replace the first result.
        file.loadFileAsData (files.back());
    };

    item.dragOut();
    item.dragOut();
    ASSERT_EQ (files.size(), 2u);
    EXPECT_EQ (files[0], files[1]);

    // The stream reads the block in place without copying it, so files must not change while it is
    // in use.
    juce::MemoryInputStream in (files[0], false);
    juce::MidiFile read;
    ASSERT_TRUE (read.readFrom (in));
    int notes = 0;
    for (const auto* holder : *read.getTrack (0))
        notes += holder->message.isNoteOnOrOff() ? 1 : 0;
    // More than two on and off events means more than a single note, so the file holds real
    // recorded data.
    EXPECT_GT (notes, 2);
    // The item's functions refer to folder and files, which were declared after the editor and
    // would be destroyed before it. Closing the editor here ends them first.
    editor.reset();
}

TEST (RecTargetEditorLayout, ColumnsAndTogglesAtTheCallOutSize)
{
    const auto edit = RecEditPanel::computeLayout (200, 119);
    EXPECT_EQ (edit.caption, R (8, 4, 184, 9));
    // Four columns of 44 with a gap of 2, so each starts 46 after the one before: 9, 55, 101, 147.
    // The last ends at 191 of 200.
    const R tracks[] = { R (9, 16, 44, 99), R (55, 16, 44, 99), R (101, 16, 44, 99), R (147, 16, 44, 99) };
    for (size_t i = 0; i < edit.tracks.size(); ++i)
        EXPECT_EQ (edit.tracks[i], tracks[i]) << i;

    // The size of one column from the layout above, so the two layouts are checked as they are
    // used together.
    const auto track = RecTrkPanel::computeLayout (44, 99);
    EXPECT_EQ (track.caption, R (2, 2, 40, 9));
    // The toggles are stacked without gaps from 16 down, 8 high each: toggle 9 starts at 16 + 72 =
    // 88 and ends at 96, inside the height of 99.
    for (int i = 0; i < RecTrkPanel::numToggles; ++i)
        EXPECT_EQ (track.toggles[(size_t) i], R (2, 16 + 8 * i, 40, 8)) << i;
}
