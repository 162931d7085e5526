// The chord mode panel and its chord editor, built in an open editor as a SEQ1 step unit would
// build them (the product never does).
#include "gui/pitch/NoteOctaveNaming.h"
#include "gui/unbuilt/SEQ1ChordModeEditPanel.h"
#include "gui/unbuilt/SEQ1ChordModePanel.h"
#include "support/CallOutTestSupport.h"
#include "support/EditorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using chords::Boxes;

constexpr int dash = 0;
constexpr int n (int note) { return note + 1; }

struct ChordPanelInEditor : ::testing::Test
{
    ChordPanelInEditor()
    {
        open.editor->addAndMakeVisible (*panel);
        panel->setBounds (100, 150, 120, 60);
        // Has to be set before a test opens the chord editor.
        panel->launchCallOut = launchCallOutForTests;
        panel->refreshColours();
    }

    SEQ1ChordModeEditPanel* chordEditor() { return panel->getChordEditor(); }

    // The reference is good until the chord editor closes; a test that closes it must call this
    // again for the new one.
    SEQ1ChordModeEditPanel& openChordEditor()
    {
        panel->openChordEditor();
        auto* editor = chordEditor();
        EXPECT_NE (editor, nullptr);
        return *editor;
    }

    // The slot armed in the processor, or -1 while no capture is armed.
    int captureSlot() const { return open.processor->chordCaptureSlot.load(); }

    OpenEditor open;
    // Held by pointer so that a test can delete the panel while the plug-in editor stays open.
    // Declared after `open`, so it goes first, while its parent still exists.
    std::unique_ptr<SEQ1ChordModePanel> panel = std::make_unique<SEQ1ChordModePanel>();
};
} // namespace

TEST (ChordNoteMenus, ItemsAndOctaveNamesFollowTheHostsOctaveCount)
{
    struct Case
    {
        const char* host;
        const char* firstOctave;
        const char* noteZero;
        const char* lastOctave;
    };

    for (const auto& c : { Case { "FL64.exe", "0", "C0", "+10" }, Case { "reaper.exe", "-1", "-C1", "+9" },
                           Case { "Ableton Live 11.exe", "-2", "-C2", "+8" } })
    {
        // Declared before the panel, so the host name is in force when the menus are built.
        const notenaming::ScopedHostProgram host (c.host);
        SEQ1ChordModePanel panel;
        auto& menu = panel.noteMenus[0];

        // The dash and 128 notes. Item ids are the index + 1, so note 127 has index 128 and id
        // 129.
        EXPECT_EQ (menu.getNumItems(), 129) << c.host;
        EXPECT_EQ (menu.getItemText (0), "-") << c.host;
        EXPECT_EQ (menu.getItemText (1), c.noteZero) << c.host;
        EXPECT_EQ (menu.getItemId (128), 129) << c.host;
        EXPECT_EQ (menu.getSelectedItemIndex(), -1) << c.host;
        EXPECT_EQ (menu.getTextWhenNothingSelected(), "--") << c.host;

        juce::StringArray octaves;
        int lastOctaveItems = 0, lastOctaveTopId = 0;

        // The iterator stays on the top level, where the dash has no submenu and is skipped. The
        // two "last" values are overwritten on each pass, so the final octave's remain.
        for (juce::PopupMenu::MenuItemIterator it (*menu.getRootMenu()); it.next();)
        {
            if (auto* sub = it.getItem().subMenu.get())
            {
                octaves.add (it.getItem().text);
                lastOctaveItems = sub->getNumItems();

                for (juce::PopupMenu::MenuItemIterator notes (*sub); notes.next();)
                    lastOctaveTopId = notes.getItem().itemID;
            }
        }

        // 128 notes fill ten octaves of twelve and leave 8 notes for the eleventh.
        EXPECT_EQ (octaves.size(), 11) << c.host;
        EXPECT_EQ (octaves[0], c.firstOctave) << c.host;
        EXPECT_EQ (octaves[10], c.lastOctave) << c.host;
        EXPECT_EQ (lastOctaveItems, 8) << c.host;
        EXPECT_EQ (lastOctaveTopId, 127 + 2) << c.host;
    }
}

TEST_F (ChordPanelInEditor, DisablingDimsTheNoteMenusButNotEdit)
{
    panel->setEnabled (false);

    // JUCE keeps a component's alpha in eight bits, so 0.5 does not read back exactly, while 1.0
    // does.
    for (auto& menu : panel->noteMenus)
        EXPECT_NEAR (menu.getAlpha(), 0.5f, 0.01f);

    EXPECT_FLOAT_EQ (panel->editButton.getAlpha(), 1.0f);

    panel->setEnabled (true);
    EXPECT_FLOAT_EQ (panel->noteMenus[4].getAlpha(), 1.0f);
}

TEST_F (ChordPanelInEditor, EditOpensOneEditorSizedToThePluginEditor)
{
    clickAndWait (panel->editButton);
    ASSERT_EVENTUALLY (chordEditor() != nullptr);
    auto* editor = chordEditor();
    // The factors are applied in float and cut to whole pixels, so the expectation must round the
    // same way.
    EXPECT_EQ (editor->getWidth(), (int) ((float) open.editor->getWidth() * 0.97f));
    EXPECT_EQ (editor->getHeight(), (int) ((float) open.editor->getHeight() * 0.4f));
    EXPECT_EQ (panel->getChordEditorBox()->getParentComponent(), open.editor.get());

    // Opening again while the chord editor is shown keeps the existing one instead of building a
    // second.
    panel->openChordEditor();
    EXPECT_EQ (chordEditor(), editor);

    // Outside a plug-in editor there is nowhere to show it.
    SEQ1ChordModePanel alone;
    alone.openChordEditor();
    EXPECT_EQ (alone.getChordEditorBox(), nullptr);
}

TEST_F (ChordPanelInEditor, PanelMenusAndEditorBoxesShowTheSameChord)
{
    auto& editor = openChordEditor();

    // Ids are note + 2 and indices note + 1, so id 64 and index 63 both mean note 62. The other
    // side may follow after the call returns, hence the wait.
    panel->noteMenus[1].setSelectedId (62 + 2);
    EXPECT_EVENTUALLY (editor.noteBoxes[1].getSelectedItemIndex() == n (62));

    editor.noteBoxes[3].setSelectedItemIndex (n (71));
    EXPECT_EVENTUALLY (panel->noteMenus[3].getSelectedItemIndex() == n (71));

    // A chord chosen before opening shows at once, on the keyboard too.
    panel->noteMenus[0].setSelectedId (127 + 2);
    // From here `editor` refers to a closed component; what follows uses `reopened`.
    editor.closeEditor();
    ASSERT_EVENTUALLY (chordEditor() == nullptr);
    auto& reopened = openChordEditor();
    // Boxes that nobody chose stay at -1, which is not the same as the dash.
    EXPECT_EQ (reopened.getChord(), (Boxes { n (127), n (62), -1, n (71), -1 }));
    EXPECT_TRUE (reopened.whiteKeys[74].getToggleState());
}

TEST_F (ChordPanelInEditor, EditorButtonsGenerateShiftInvertSortAndClear)
{
    auto& editor = openChordEditor();
    editor.rootBox.setSelectedItemIndex (0);
    editor.octaveBox.setSelectedItemIndex (5);
    // Selected by id, whereas root and octave above are selected by index: root 0 in octave 5
    // starts the chord at note 60.
    editor.chordBox.setSelectedId (4); // "Major 9th"

    clickAndWait (editor.generateButton);
    EXPECT_EQ (editor.getChord(), (Boxes { n (60), n (64), n (67), n (71), n (74) }));

    clickAndWait (editor.eraserButton);
    // Out of order and with a dash in the middle, so that sorting has something to move.
    editor.setChord ({ n (67), dash, n (60), n (64), dash });
    clickAndWait (editor.sortButton);
    EXPECT_EQ (editor.getChord(), (Boxes { n (60), n (64), n (67), dash, dash }));

    clickAndWait (editor.rootInvButton);
    EXPECT_EVENTUALLY (editor.getChord() == Boxes { n (64), n (67), n (72), dash, dash });

    // The two shifts add up to +11: 64, 67 and 72 become 75, 78 and 83.
    clickAndWait (editor.shiftButtons[3]); // +12
    clickAndWait (editor.shiftButtons[1]); // -1
    EXPECT_EQ (editor.getChord(), (Boxes { n (75), n (78), n (83), dash, dash }));

    // The keyboard follows the boxes once its refresh timer has run.
    EXPECT_EVENTUALLY (editor.blackKeys[31].getToggleState()); // D#6
    // The key index follows from the note: 78 is 6 octaves and 6 semitones, so 6 * 5 + 2 = 32
    // among the black keys; 83 is 6 * 7 + 6 = 48 among the white. The wait above has let the
    // refresh happen, so these are read directly.
    EXPECT_TRUE (editor.blackKeys[32].getToggleState());                             // F#6
    EXPECT_TRUE (editor.whiteKeys[48].getToggleState());                             // B6
    EXPECT_FALSE (editor.whiteKeys[35].getToggleState());                            // C5 no more

    clickAndWait (editor.eraserButton);
    EXPECT_EQ (editor.getChord(), (Boxes { dash, dash, dash, dash, dash }));
    EXPECT_EVENTUALLY (! editor.blackKeys[31].getToggleState());
}

TEST_F (ChordPanelInEditor, TheKeyboardIsADisplayOnly)
{
    auto& editor = openChordEditor();
    // A fixed size, so that the keys have an area to test.
    editor.setBounds (0, 0, 970, 160);

    for (auto* key : { &editor.whiteKeys[10], &editor.blackKeys[10] })
    {
        EXPECT_FALSE (key->getBounds().isEmpty());
        // getComponentAt returns the deepest component that accepts the mouse at a point. Getting
        // the editor itself shows that the keys let clicks through.
        EXPECT_EQ (editor.getComponentAt (key->getBounds().getCentre()), &editor);
    }
}

TEST_F (ChordPanelInEditor, KeyArmsTheCaptureOfTheFirstChordSlotWhileOn)
{
    auto& editor = openChordEditor();

    clickAndWait (editor.keyButton);
    EXPECT_EQ (captureSlot(), 0);

    // The button is a toggle: the second click writes -1, whatever slot the first one armed.
    clickAndWait (editor.keyButton);
    EXPECT_EQ (captureSlot(), -1);

    // A slot the processor has not got counts as off there; the button still only writes it.
    editor.captureSlotIndex = 12;
    clickAndWait (editor.keyButton);
    EXPECT_EQ (captureSlot(), 12);
}

// However the chord editor goes, it stops the capture it armed; before, a capture left armed
// swallowed every incoming note-on.
TEST_F (ChordPanelInEditor, ClosingTheChordEditorEndsTheCaptureWhateverClosesIt)
{
    struct Way
    {
        const char* what;
        // Takes the fixture as well as the chord editor, because the ways act on different
        // objects: the close button, the call-out box and the panel that owns them.
        std::function<void (ChordPanelInEditor&, SEQ1ChordModeEditPanel&)> close;
    };

    const Way ways[] = {
        { "Close", [] (ChordPanelInEditor&, SEQ1ChordModeEditPanel& e) { clickAndWait (e.closeButton); } },
        { "a click outside", [] (ChordPanelInEditor& t, SEQ1ChordModeEditPanel&) { t.panel->getChordEditorBox()->inputAttemptWhenModal(); } },
        { "the owner going", [] (ChordPanelInEditor& t, SEQ1ChordModeEditPanel&) { t.panel.reset(); } },
    };

    for (const auto& way : ways)
    {
        // A way that deletes the panel leaves a null pointer, so a row placed after it needs a new
        // panel with the test launcher set again.
        if (panel == nullptr)
        {
            panel = std::make_unique<SEQ1ChordModePanel>();
            panel->launchCallOut = launchCallOutForTests;
            open.editor->addAndMakeVisible (*panel);
        }

        auto& editor = openChordEditor();
        // Turns null when the box is deleted, which a raw pointer could not show.
        juce::Component::SafePointer<juce::Component> box (panel->getChordEditorBox());
        clickAndWait (editor.keyButton);
        // Without a capture that is really armed, the -1 expected after closing would prove
        // nothing.
        ASSERT_EQ (captureSlot(), 0) << way.what;

        way.close (*this, editor);
        // The slot is read after the box has gone, since closing need not be finished when
        // way.close returns.
        EXPECT_EVENTUALLY (box == nullptr) << way.what;
        EXPECT_EQ (captureSlot(), -1) << way.what;
    }
}
