// The scale section of the bottom panel: its layout, bindings to the host parameters and the
// "param" tree, the custom scale's keyboard picture, the key editor and the scale presets.
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"
#include "support/TemporaryFolder.h"

#include "core/ScaleData.h"
#include "gui/editor/NqMainMenuHandler.h"
#include "gui/editor/NqOverWritePresetWndw.h"
#include "gui/global/ScaleEditPanel.h"
#include "gui/global/ScalePanel.h"
#include "gui/global/ScalePresetDocument.h"

#include <gtest/gtest.h>

#if ! JUCE_WINDOWS
 #include <unistd.h>
#endif

namespace
{
using R = juce::Rectangle<int>;
using F = juce::Rectangle<float>;

::testing::AssertionResult near (F actual, F expected)
{
    // The expected rectangles are written with two decimals, so each may be off by up to 0.005
    // from rounding alone; 0.02 covers that and still catches a shift of a few hundredths. The
    // four numbers are compared one by one, so errors in x and width cannot cancel out.
    const float tolerance = 0.02f;
    if (std::abs (actual.getX() - expected.getX()) < tolerance && std::abs (actual.getY() - expected.getY()) < tolerance
        && std::abs (actual.getWidth() - expected.getWidth()) < tolerance
        && std::abs (actual.getHeight() - expected.getHeight()) < tolerance)
        return ::testing::AssertionSuccess();
    // Both rectangles go into the message, because a plain false would not tell which of the four
    // numbers differs.
    return ::testing::AssertionFailure() << actual.toString() << " vs " << expected.toString();
}

// The reference points into the open editor's component tree, so it must not be used after that
// editor has closed.
ScalePanel& scaleSection (OpenEditor& open)
{
    return open.mainPanel().getBottomPanel().getMainPage().scalePanel;
}

// Reads the parameter in its own units: getValue gives 0 to 1, and convertFrom0to1 turns that
// into, for example, 11.0 for the last root. The pointer is not checked, so the id must name an
// existing parameter.
float hostValue (OpenEditor& open, const juce::String& id)
{
    auto* parameter = open.processor->valueTreeState.getParameter (id);
    return parameter->convertFrom0to1 (parameter->getValue());
}

// Key flags in pitch-class order C, C#, ..., B.
void setFlags (juce::ValueTree param, const std::array<int, 12>& byPitchClass)
{
    // Keys are numbered white first (0 to 6 for C D E F G A B), then black (7 to 11), while
    // callers think in semitones. For example, E is pitch class 4 and keyOfClass[4] is 2, the
    // third white key. The triad C, E, G (classes 0, 4, 7) therefore sets keys 0, 2 and 4, stored
    // as wkey1, wkey3 and wkey5.
    static const std::array<int, 12> keyOfClass { 0, 7, 1, 8, 2, 3, 9, 4, 10, 5, 11, 6 };
    for (size_t c = 0; c < 12; ++c)
        param.setProperty (scalepreset::treeKey (keyOfClass[c]), byPitchClass[c], nullptr);
}
} // namespace

// ---- layout --------------------------------------------------------------------------------------

TEST (ScaleLayout, SectionAndCustomScaleAtTheBaseSize)
{
    // The exact pixels are pinned at one size. The custom scale's 164 by 49 found here is the size
    // given to its own layout further down, so the two sets of numbers must change together.
    const auto s = ScalePanel::computeLayout (285, 51);
    EXPECT_EQ (s.power, R (13, 2, 11, 11));
    EXPECT_EQ (s.caption, R (27, 1, 37, 13));
    EXPECT_EQ (s.lock, R (12, 17, 52, 9));
    EXPECT_EQ (s.order, R (12, 30, 52, 20));
    EXPECT_EQ (s.customScale, R (91, 1, 164, 49));

    // The button bounds are relative to the selector, which is 52 by 20: a border of one pixel,
    // then two rows of 9, the second starting at 1 + 9 = 10 and ending at 19.
    TpScaleOrderButton order;
    order.setBounds (s.order);
    EXPECT_EQ (order.button (0).getBounds(), R (1, 1, 50, 9));
    EXPECT_EQ (order.button (1).getBounds(), R (1, 10, 50, 9));

    const auto c = ScaleType1Panel::computeLayout (164, 49);
    EXPECT_EQ (c.edit, R (91, 7, 50, 11));
    EXPECT_EQ (c.menu, R (142, 7, 16, 11));
    EXPECT_EQ (c.root, R (91, 19, 20, 11));
    EXPECT_EQ (c.rootShift, R (113, 19, 45, 11));
    EXPECT_EQ (c.previous, R (91, 31, 9, 12));
    EXPECT_EQ (c.presetName, R (102, 31, 45, 12));
    EXPECT_EQ (c.next, R (149, 31, 9, 12));
    EXPECT_TRUE (near (c.keyboardArea, F (5.80f, 6.83f, 79.34f, 35.34f)));

    // One key of each colour alone in the picture gives its rectangle.
    std::array<bool, 12> onlyC {}, onlyCSharp {};
    // The index is the pitch class, not the white-then-black key number, so C sharp is 1 here and
    // not 7. The two pictures also show the overlap: C ends at 8.04 + 7.27 = 15.31, while C sharp
    // already starts at 13.68.
    onlyC[0] = onlyCSharp[1] = true;
    EXPECT_TRUE (near (ScaleType1Panel::drawKeys (c.keyboardArea, onlyC).inScale.getBounds(), F (8.04f, 26.50f, 7.27f, 13.67f)));
    EXPECT_TRUE (near (ScaleType1Panel::drawKeys (c.keyboardArea, onlyCSharp).inScale.getBounds(), F (13.68f, 8.83f, 7.27f, 12.61f)));

    // Degenerate sizes: nothing at all, smaller than the margins, and very narrow but tall.
    // Subtracting margins from such a size must not leave a negative width or height.
    for (const auto& [w, h] : { std::pair { 0, 0 }, std::pair { 3, 2 }, std::pair { 1, 100 } })
    {
        const auto tiny = ScalePanel::computeLayout (w, h);
        const auto tinyCustom = ScaleType1Panel::computeLayout (w, h);
        for (const auto& r : { tiny.power, tiny.caption, tiny.lock, tiny.order, tiny.customScale, tinyCustom.edit,
                               tinyCustom.menu, tinyCustom.root, tinyCustom.rootShift, tinyCustom.presetName })
            EXPECT_TRUE (r.getWidth() >= 0 && r.getHeight() >= 0) << w << "x" << h << " " << r.toString();
    }
}

// This test checks how the parts lie to each other instead of exact pixels, so the proportions may
// be retuned as long as the order, the gaps and the containment hold.
TEST (ScaleLayout, KeyEditorKeysAndRowsStayInsideAtTheCallOutSize)
{
    const R panel (0, 0, 180, 139);
    const auto l = ScaleEditPanel::computeLayout (panel.getWidth(), panel.getHeight());

    // Starts at 1 because each white key is measured against its left neighbour; the gap is
    // exactly two pixels.
    for (size_t i = 1; i < l.whiteKeys.size(); ++i)
        EXPECT_EQ (l.whiteKeys[i].getX(), l.whiteKeys[i - 1].getRight() + 2);

    // Each black key straddles the gap after its white key and is shorter.
    const std::array<int, 5> after { 0, 1, 3, 4, 5 };
    for (size_t j = 0; j < l.blackKeys.size(); ++j)
    {
        // The table gives the white key to the left of each black key. White keys 2 and 6 (E and
        // B) are absent since no black key follows them; black key 2, for example, is F sharp and
        // sits after white key 3, F.
        const auto& white = l.whiteKeys[(size_t) after[j]];
        EXPECT_LT (l.blackKeys[j].getX(), white.getRight());
        EXPECT_GT (l.blackKeys[j].getRight(), white.getRight());
        EXPECT_LT (l.blackKeys[j].getHeight(), white.getHeight());
    }

    // The white keys run from left to right, so the first and the last one inside the panel also
    // bound those between them horizontally.
    for (const auto& r : { l.root, l.rootShift, l.presetName, l.previous, l.next, l.whiteKeys.front(), l.whiteKeys.back() })
        EXPECT_TRUE (panel.contains (r)) << r.toString();

    // JUCE's getRight is x plus width, one past the last pixel, so equality means the two parts
    // touch with neither gap nor overlap.
    EXPECT_EQ (l.root.getRight(), l.rootShift.getX());
    EXPECT_EQ (l.presetName.getRight(), l.previous.getX());
    EXPECT_EQ (l.previous.getRight(), l.next.getX());
    // In whole pixels, "greater than bottom minus one" means "at or below bottom": with the root
    // box ending at 30, a name at 30 passes and one at 29 fails.
    EXPECT_GT (l.presetName.getY(), l.root.getBottom() - 1);
}

TEST (ScaleLayout, EverythingStaysInsideItsPanelAtEveryZoom)
{
    OpenEditor open;

    for (const float zoom : { 1.0f, 0.5f, 2.0f })
    {
        // The editor's base size is scaled and rounded, giving 1000 x 398, 500 x 199 and 2000 x
        // 796. The same editor is resized each time, so the later rounds also check that a layout
        // leaves nothing behind from the one before.
        open.editor->setSize (juce::roundToInt (1000 * zoom), juce::roundToInt (398 * zoom));
        auto& section = scaleSection (open);
        ASSERT_TRUE (section.getParentComponent()->getLocalBounds().contains (section.getBounds())) << zoom;

        // Child bounds are relative to the direct parent, so each parent is checked against its
        // own local bounds. The type selector keeps an empty rectangle at the origin, which still
        // counts as contained.
        for (auto* parent : std::initializer_list<juce::Component*> { &section, &section.customScale, &section.orderSelector })
        {
            for (auto* child : parent->getChildren())
            {
                EXPECT_TRUE (parent->getLocalBounds().contains (child->getBounds()))
                    << zoom << " " << child->getName() << " " << child->getBounds().toString();
            }
        }

        // Ties the live component to the static layout function, so the pixel numbers tested on
        // that function also hold for what the editor shows.
        EXPECT_EQ (section.customScale.getBounds(),
                   ScalePanel::computeLayout (section.getWidth(), section.getHeight()).customScale) << zoom;
    }
}

// ---- keyboard picture ----------------------------------------------------------------------------

struct KeyboardCase
{
    // The flags are relative to the root, whereas the expected array holds absolute pitch classes.
    // Flags at 0, 4 and 7 with root 2 must therefore light 2, 6 and 9, which are D, F sharp and A.
    const char* description;
    std::array<int, 12> flags;
    int root;
    bool scaleOn;
    std::array<bool, 12> expectedInScale;
};

class KeyboardPicture : public ::testing::TestWithParam<KeyboardCase> {};

constexpr std::array<int, 12> allOn { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
constexpr std::array<int, 12> cmaj3 { 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0 };
constexpr std::array<bool, 12> allIn { true, true, true, true, true, true, true, true, true, true, true, true };

// Two cases expect a full keyboard although their flags do not say so: with the scale off nothing
// is filtered, and with no flag set the table maps each note to itself, so no key is left outside.
const KeyboardCase keyboardCases[] {
    { "all_on", allOn, 0, true, allIn },
    { "c_e_g_root_c", cmaj3, 0, true, { true, false, false, false, true, false, false, true, false, false, false, false } },
    { "c_e_g_root_d_moves_to_d_fsharp_a", cmaj3, 2, true,
      { false, false, true, false, false, false, true, false, false, true, false, false } },
    { "scale_off_fills_every_key", cmaj3, 0, false, allIn },
    { "no_flag_is_the_identity", {}, 0, true, allIn },
};

TEST_P (KeyboardPicture, InScaleKeysFollowTheModel)
{
    const auto& k = GetParam();
    juce::ValueTree param ("param");
    setFlags (param, k.flags);
    ScaleData model;
    // The tree has to be in place before the rebuild, which takes the flags from it. Root and
    // power are set after the rebuild and must still show in the result, so they may not be baked
    // into the table.
    model.setParamTree (param);
    model.rebuildQuantiseTable();
    model.root = k.root;
    model.scaleOn = k.scaleOn;
    EXPECT_EQ (ScaleType1Panel::inScaleClasses (model), k.expectedInScale);

    // Twelve keys in all, split between the two paths.
    const auto keys = ScaleType1Panel::drawKeys ({ 0, 0, 80, 36 }, k.expectedInScale);
    // The two paths must divide the keys by the flags: with 12 keys in scale the outside path is
    // empty, and with 3 in scale neither path is. The comparison is written both ways, so a path
    // that is wrongly empty fails too.
    const auto inCount = std::count (k.expectedInScale.begin(), k.expectedInScale.end(), true);
    EXPECT_EQ (inCount == 12, keys.outOfScale.isEmpty());
    EXPECT_EQ (inCount == 0, keys.inScale.isEmpty());
}

INSTANTIATE_TEST_SUITE_P (Table, KeyboardPicture, ::testing::ValuesIn (keyboardCases), CaseNameFromDescription());

// ---- bindings in the editor ----------------------------------------------------------------------

TEST (ScaleSectionBindings, PowerDisablesOrderAndCustomScaleAndTheKeyboardShowsOnlyItsFrame)
{
    OpenEditor open;
    auto& section = scaleSection (open);
    // The click below toggles, so the test only means something if the power starts on.
    ASSERT_TRUE (section.powerButton.getToggleState());
    EXPECT_TRUE (section.customScale.isKeyboardShown());

    clickAndWait (section.powerButton);
    // The click reaches the parameter and the panel through the message loop, so both effects are
    // awaited together; after that the remaining states can be checked at once.
    EXPECT_EVENTUALLY (hostValue (open, "p8_scale_pwr") == 0.0f && ! section.customScale.isKeyboardShown());
    EXPECT_FALSE (section.orderSelector.isEnabled());
    EXPECT_FALSE (section.customScale.isEnabled());
    EXPECT_FALSE (section.customScale.isKeyboardShown());
    // LOCK lies outside what the power governs: a scale that is switched off can still be locked.
    EXPECT_TRUE (section.lockButton.isEnabled());

    // Host automation switches it back, enablement included.
    open.setHostParameter ("p8_scale_pwr", 1.0f);
    // Only the button state is awaited. The enablement and the picture are checked right after it,
    // so they must change in the same step as the button.
    ASSERT_EVENTUALLY (section.powerButton.getToggleState());
    EXPECT_TRUE (section.customScale.isEnabled());
    EXPECT_TRUE (section.customScale.isKeyboardShown());
}

TEST (ScaleSectionBindings, PowerSwitchesThePitchUnitNoteNames)
{
    OpenEditor open;
    auto& section = scaleSection (open);
    // D is not part of the C, E, G triad, so its quantised name must differ from its plain one.
    // With all twelve flags on both names would be equal and the comparison would show nothing.
    setFlags (open.processor->paramTree, cmaj3);
    open.processor->scaleData.rebuildQuantiseTable();

    const auto noteNameOfD = [&] { return open.processor->scaleData.getNoteName (2); };
    ASSERT_EVENTUALLY (open.processor->scaleData.scaleOn.load());
    // The name has to be read while the scale is still on, since the click changes what the same
    // call returns.
    const auto quantised = noteNameOfD();
    clickAndWait (section.powerButton);
    ASSERT_EVENTUALLY (! open.processor->scaleData.scaleOn.load());
    EXPECT_NE (noteNameOfD(), quantised);
    EXPECT_EQ (noteNameOfD(), "D");
}

TEST (ScaleSectionBindings, LockOrderRootAndRootShiftWriteTheirKeys)
{
    OpenEditor open;
    auto& section = scaleSection (open);
    auto& custom = section.customScale;
    EXPECT_EQ (section.typeSelector.getBounds(), R());

    clickAndWait (section.lockButton);
    // The lock is read from the "param" tree, whereas order, root and root shift are read as host
    // parameters.
    EXPECT_EVENTUALLY ((int) open.processor->paramTree["p0_scalelock"] == 1);

    // The binding is checked both ways: the click on button 1 must write 1.0, then a host value of
    // 0.0 must light button 0 and put out button 1.
    clickAndWait (section.orderSelector.button (1));
    EXPECT_EVENTUALLY (hostValue (open, "p8_scale_order") == 1.0f);
    open.setHostParameter ("p8_scale_order", 0.0f);
    ASSERT_EVENTUALLY (section.orderSelector.button (0).getToggleState());
    EXPECT_FALSE (section.orderSelector.button (1).getToggleState());
    EXPECT_EQ (section.orderSelector.button (0).getTooltip(),
               "Process order: transpose > scale. In this case, output midi notes will always in scale");

    open.setHostParameter ("p8_scale_root", 2.0f);
    ASSERT_EVENTUALLY (custom.rootBox.getSelectedItemIndex() == 2);
    EXPECT_EQ (custom.rootBox.getText(), "D");
    // The synchronous notification runs the change before the call returns, so the host value can
    // be checked without waiting. The index equals the parameter value: 2 is D and 11 is B.
    custom.rootBox.setSelectedItemIndex (11, juce::sendNotificationSync);
    EXPECT_EQ (hostValue (open, "p8_scale_root"), 11.0f);

    clickAndWait (custom.rootShiftButton);
    EXPECT_EVENTUALLY (hostValue (open, "p8_scale_rootshift") == 1.0f);
    EXPECT_EQ (custom.rootShiftButton.getTooltip(), "Root SHift");
}

// ---- key editor ----------------------------------------------------------------------------------

TEST (ScaleKeyEditor, CaptionsStartAtTheRoot)
{
    // The key editor needs nothing but a tree, so these tests run it without a processor or an
    // open editor.
    juce::ValueTree param ("param");
    ScaleEditPanel panel (param);

    // The captions are listed in key order, seven white keys and then five black ones. Each key
    // shows its own semitone offset plus the root, modulo 12: with root 2 the fourth white key
    // (offset 5) shows 7, G, and the last black key (offset 10) shows 12, which wraps to C.
    const std::vector<std::pair<int, std::vector<const char*>>> cases {
        { 0, { "C", "D", "E", "F", "G", "A", "B", "C#", "D#", "F#", "G#", "A#" } },
        { 2, { "D", "E", "F#", "G", "A", "B", "C#", "D#", "F", "G#", "A#", "C" } },
    };

    for (const auto& [root, names] : cases)
    {
        panel.rootBox.setSelectedItemIndex (root, juce::sendNotificationSync);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ (panel.key (i).getProperties()["dispnote"].toString(), names[(size_t) i]) << root << " " << i;
    }
}

TEST (ScaleKeyEditor, KeysWriteTheFlagsAndAnEmptyNameShowsDashes)
{
    juce::ValueTree param ("param");
    // The name is stored but empty, which is not the same as a missing property; the button shows
    // nine dashes for it.
    param.setProperty (scalepreset::presetNameKey, "", nullptr);
    ScaleEditPanel panel (param);
    EXPECT_EQ (panel.presetButton.getButtonText(), "---------");
    EXPECT_EQ (panel.getComponentID(), "scalecustom");

    // Key indices start at 0 and the stored names at 1, so key 1 is wkey2.
    clickAndWait (panel.key (1));
    EXPECT_EVENTUALLY (! (bool) param["p8_scale_type1_wkey2"]);

    // A key editor load turns a key on only for exactly 1.
    juce::ValueTree preset ("Preset");
    // A value of 2 would be true as a boolean, yet key 0 must end up off. Key 11 has no attribute
    // in this preset and is expected on.
    preset.setProperty ("scale_type1_wkey1", 2, nullptr);
    preset.setProperty ("scale_type1_wkey2", 1, nullptr);
    panel.loadPresetFromTree (preset, "Two");
    EXPECT_FALSE (panel.key (0).getToggleState());
    EXPECT_TRUE (panel.key (1).getToggleState());
    EXPECT_TRUE (panel.key (11).getToggleState());
    EXPECT_EQ (param[scalepreset::presetNameKey].toString(), "Two");

    panel.initialisePreset();
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE (panel.key (i).getToggleState()) << i;
    EXPECT_EQ (panel.presetButton.getButtonText(), "Preset");
}

TEST (ScaleKeyEditor, DocumentThatIsNoScalePresetLoadsNothing)
{
    juce::ValueTree param ("param");
    ScaleEditPanel panel (param);
    TemporaryFolder folder;
    folder.addFiles ({ "nothing.scaletype1" }, "<Nothing/>");
    panel.presetFolder = folder.get().getFullPathName();
    // loadPresetAt takes an index into the list that buildPresetMenu fills from the folder, so the
    // menu must be built first; the size check guards the index.
    panel.buildPresetMenu();
    ASSERT_EQ (panel.presetFiles.size(), 1);

    // One key is switched off beforehand, because on a keyboard with all keys on, a load that
    // wrongly turned everything on would go unnoticed.
    clickAndWait (panel.key (1));
    panel.loadPresetAt (0);
    EXPECT_FALSE (panel.key (1).getToggleState());
    EXPECT_FALSE ((bool) param["p8_scale_type1_wkey2"]);
}

TEST (ScaleKeyEditor, OpensInACallOutAndClosingTheEditorWithItOpenIsClean)
{
    // Held by pointer so that the test can close the editor and then destroy the whole fixture at
    // moments of its own choosing.
    auto open = std::make_unique<OpenEditor>();
    auto& custom = scaleSection (*open).customScale;
    clickAndWait (custom.editButton);
    ASSERT_EVENTUALLY (custom.getEditPanelBox() != nullptr);
    auto* box = custom.getEditPanelBox();
    // The call-out holds its content as first child. The cast gives null for any other type, which
    // stops the test before the pointer is used.
    auto* keyEditor = dynamic_cast<ScaleEditPanel*> (box->getChildComponent (0));
    ASSERT_NE (keyEditor, nullptr);
    EXPECT_EQ (keyEditor->getWidth(), 180);
    EXPECT_EQ (keyEditor->getHeight(), 139);

    clickAndWait (keyEditor->key (4));
    EXPECT_EVENTUALLY ((int) open->processor->paramTree["p8_scale_type1_wkey5"] == 0);

    // Dismissed, the box only hides; EDIT opens it again.
    box->exitModalState (0);
    box->setVisible (false);
    EXPECT_EQ (custom.getEditPanelBox(), nullptr);
    clickAndWait (custom.editButton);
    ASSERT_EVENTUALLY (custom.getEditPanelBox() != nullptr);

    // A SafePointer turns null when its component is deleted, so the check after the close proves
    // that the box went with the editor instead of staying behind as a window of its own.
    juce::Component::SafePointer<juce::Component> safeBox (custom.getEditPanelBox());
    open->close();
    EXPECT_EQ (safeBox.getComponent(), nullptr);
    pumpMessages (50); // what the close started runs against nothing (ASan would report otherwise)
    open.reset();
    pumpMessages (50);
}

// ---- presets -------------------------------------------------------------------------------------

struct ScalePresets : ::testing::Test
{
    // The processor and the panel each hold a folder path, so both are pointed at the temporary
    // one. Replacing launchChooser keeps native file dialogs from opening: the requests are
    // collected, and a test answers one by calling its completion.
    ScalePresets()
    {
        open.processor->scalePresetFolder = folder.get().getFullPathName();
        custom.presetFolder = folder.get().getFullPathName();
        custom.launchChooser = [this] (const PresetChooserRequest& request) { requests.push_back (request); };
    }

    juce::ValueTree param() { return open.processor->paramTree; }

    // Answers the newest request as if the user had typed the name without an extension; the saved
    // file then carries .scaletype1. An ASSERT in a helper leaves only the helper, so the calling
    // test goes on.
    void saveAs (const juce::String& name)
    {
        custom.handlePresetMenuResult (EffectUnitPanelBae::saveAsCommand, &custom.menuButton);
        ASSERT_FALSE (requests.empty());
        requests.back().completion (folder / name);
    }

    // Hidden boxes are skipped because a dismissed call-out may still be a child of the editor.
    // Returns null when no question is on screen.
    NqOverWritePresetWndw* overwriteQuestion()
    {
        for (auto* child : open.editor->getChildren())
            if (auto* box = dynamic_cast<juce::CallOutBox*> (child); box != nullptr && box->isVisible())
                if (auto* q = dynamic_cast<NqOverWritePresetWndw*> (box->getChildComponent (0)))
                    return q;
        return nullptr;
    }

    // The order matters: custom is a reference into open, so open must be built first. Members are
    // destroyed in reverse, so the temporary folder goes before the editor does.
    OpenEditor open;
    ScaleType1Panel& custom = scaleSection (open).customScale;
    TemporaryFolder folder;
    std::vector<PresetChooserRequest> requests;
};

TEST_F (ScalePresets, SaveWritesTheFormatAndLoadRestoresOnlyTheKeys)
{
    setFlags (param(), cmaj3);
    custom.rootBox.setSelectedItemIndex (3, juce::sendNotificationSync);
    saveAs ("Triad");

    const auto file = folder / "Triad.scaletype1";
    ASSERT_TRUE (file.existsAsFile());
    const auto text = file.loadFileAsString();
    // The file must use CR LF line ends throughout: once those pairs are removed, no single line
    // feed may be left.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    EXPECT_FALSE (text.replace ("\r\n", "").contains ("\n"));
    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "Preset");
    EXPECT_EQ (xml->getAttributeName (0), "presetname");
    EXPECT_EQ (xml->getStringAttribute ("presetname"), "Triad");
    EXPECT_EQ (xml->getIntAttribute ("root"), 3);
    EXPECT_EQ (xml->getIntAttribute ("rootshift"), 0);
    // Fifteen attributes are the name, the root, the root shift and one for each of the twelve
    // keys.
    EXPECT_EQ (xml->getNumAttributes(), 15);
    EXPECT_EQ (xml->getIntAttribute ("scale_type1_wkey3"), 1);
    EXPECT_EQ (xml->getIntAttribute ("scale_type1_wkey2"), 0);
    // Save as names the button but neither the stored name nor the current file.
    EXPECT_EQ (custom.presetNameButton.getButtonText(), "Triad");
    EXPECT_EQ (param()[scalepreset::presetNameKey].toString(), "Preset");
    EXPECT_TRUE (custom.currentPresetFile.isEmpty());

    // Keys and root are both moved away from the saved state, so the load shows what it restores:
    // D goes back to 0, but the root stays at 5 and does not return to the saved 3.
    setFlags (param(), allOn);
    custom.rootBox.setSelectedItemIndex (5, juce::sendNotificationSync);
    // The menu is rebuilt so that the new file gets an entry; as the only file in the folder, it
    // has the first preset id.
    custom.buildPresetMenu();
    custom.handlePresetMenuResult (EffectUnitPanelBae::firstPresetId, &custom.presetNameButton);
    EXPECT_EQ ((int) param()["p8_scale_type1_wkey2"], 0);
    EXPECT_EQ ((int) param()["p8_scale_type1_wkey5"], 1);
    EXPECT_EQ (custom.rootBox.getSelectedItemIndex(), 5);
    EXPECT_EQ (param()[scalepreset::presetNameKey].toString(), "Triad");

    // Saving over the loaded preset asks first.
    custom.handlePresetMenuResult (EffectUnitPanelBae::saveCommand, &custom.menuButton);
    EXPECT_NE (overwriteQuestion(), nullptr);
}

// Fault: any XML was taken as a scale preset: <Nothing/> switched all twelve keys on. A document
// that is not a "Preset" with attributes of the format now loads nothing, as a broken file.
TEST_F (ScalePresets, BadFilesLoadAsThePartsSayAndNeverCrash)
{
    // The letters in front fix the order of the list, because the loads below pick the files by
    // index.
    folder.addFiles ({ "a-notxml.scaletype1" }, "not XML at all");
    folder.addFiles ({ "b-nokeys.scaletype1" }, "<Nothing/>");
    folder.addFiles ({ "c-odd.scaletype1" }, "<Preset scale_type1_wkey1=\"abc\" scale_type1_bkey1=\"99\" "
                                              "scale_type1_wkey2=\"-5\"/>");
    folder.addFiles ({ "d-empty.scaletype1" }, "");
    setFlags (param(), cmaj3);

    custom.buildPresetMenu();
    ASSERT_EQ (custom.presetFiles.size(), 4);

    // The keys stay as they were, but the file still becomes the current one, so stepping on with
    // next or previous starts from it.
    custom.loadPresetAt (0);
    EXPECT_EQ ((int) param()["p8_scale_type1_wkey2"], 0);
    EXPECT_TRUE (custom.currentPresetFile.endsWith ("a-notxml.scaletype1"));

    custom.loadPresetAt (1);
    EXPECT_EQ ((int) param()["p8_scale_type1_wkey2"], 0);
    EXPECT_TRUE (custom.currentPresetFile.endsWith ("b-nokeys.scaletype1"));

    // Here the stored integers are kept as they are, 99 included, unlike in the key editor, where
    // a key is only on or off. The text "abc" counts as 0.
    custom.loadPresetAt (2);
    EXPECT_EQ ((int) param()["p8_scale_type1_wkey1"], 0);
    EXPECT_EQ ((int) param()["p8_scale_type1_bkey1"], 99);
    EXPECT_EQ ((int) param()["p8_scale_type1_wkey3"], 1);

    custom.loadPresetAt (3);
    // The model rebuilds from whatever integers are stored, and only 1 counts as in the scale.
    open.processor->scaleData.rebuildQuantiseTable();
    EXPECT_TRUE (custom.isKeyboardShown());
}

TEST_F (ScalePresets, NextAndPreviousStepThroughTheFolder)
{
    // All three files carry the same inner name "x", so the letters expected on the button can
    // only come from the file names.
    for (const auto* name : { "a.scaletype1", "b.scaletype1", "c.scaletype1" })
        folder.addFiles ({ name }, "<Preset presetname=\"x\"/>");

    // With its own folder empty, the panel must still find the files; the processor's folder, set
    // by the fixture, also names the place.
    custom.presetFolder.clear();
    clickAndWait (custom.nextButton);
    EXPECT_EVENTUALLY (custom.presetNameButton.getButtonText() == "a");
    // Previous wraps around: before the first file comes the last one.
    clickAndWait (custom.previousButton);
    EXPECT_EVENTUALLY (custom.presetNameButton.getButtonText() == "c");

    // With no current file the stored name stands for it.
    custom.currentPresetFile.clear();
    custom.presetNameButton.setButtonText ("b");
    clickAndWait (custom.nextButton);
    EXPECT_EVENTUALLY (custom.presetNameButton.getButtonText() == "c");

    (folder / "c.scaletype1").deleteFile();
    // The current file is gone from disk, so the list holds only a and b, and next must land on a
    // instead of failing on the missing name.
    clickAndWait (custom.nextButton);
    EXPECT_EVENTUALLY (custom.presetNameButton.getButtonText() == "a");
}

TEST_F (ScalePresets, InitializeResetsKeysNameRootAndRootShiftAndTheModelRebuilds)
{
    setFlags (param(), cmaj3);
    // The table is first moved away from the identity, so the comparison at the end cannot pass on
    // a table that was never rebuilt.
    open.processor->scaleData.rebuildQuantiseTable();
    param().setProperty (scalepreset::presetNameKey, "Mine", nullptr);
    custom.rootBox.setSelectedItemIndex (4, juce::sendNotificationSync);
    clickAndWait (custom.rootShiftButton);
    // Waits for the click to arrive; a late write would otherwise land after the reset and undo
    // it.
    ASSERT_EVENTUALLY (hostValue (open, "p8_scale_rootshift") == 1.0f);

    open.editor->handleMenuCommand (NqMainMenuHandler::initialiseAllCommand);
    for (int key = 0; key < 12; ++key)
        EXPECT_EQ ((int) param()[scalepreset::treeKey (key)], 1) << key;
    EXPECT_EQ (param()[scalepreset::presetNameKey].toString(), "Preset");
    EXPECT_EQ (hostValue (open, "p8_scale_root"), 0.0f);
    EXPECT_EQ (hostValue (open, "p8_scale_rootshift"), 0.0f);

    // No flags give the identity table, the same as all twelve keys on. The model rebuilds some
    // time after the tree changes, hence the wait.
    const auto identity = ScaleData::makeQuantiseTable ({});
    ASSERT_EVENTUALLY (open.processor->scaleData.quantiseTable == identity);
    EXPECT_EVENTUALLY (custom.getKeyboardPicture().outOfScale.isEmpty());
}

TEST_F (ScalePresets, ChosenFolderIsStoredInTheSettings)
{
    const auto other = folder / "other";
    other.createDirectory();
    custom.handlePresetMenuResult (EffectUnitPanelBae::setFolderCommand, &custom.menuButton);
    ASSERT_EQ (requests.size(), 1u);
    requests[0].completion (other);
    EXPECT_EQ (open.processor->scalePresetFolder, other.getFullPathName());

    // A second processor stands for the next start of the plug-in: it can know the folder only
    // from the stored settings.
    NqMarlov3AudioProcessor reloaded;
    EXPECT_EQ (reloaded.scalePresetFolder, other.getFullPathName());
}

TEST_F (ScalePresets, FailedOverwriteKeepsThePreviousPresetAndCallsNoSuccess)
{
   #if ! JUCE_WINDOWS
    // Root may write into a read-only folder, so the save would succeed and the test would prove
    // nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";

    saveAs ("Keep");
    const auto file = folder / "Keep.scaletype1";
    const auto before = file.loadFileAsString();
    // Loading makes the file the current one, which a plain save then writes to. The keys are
    // changed afterwards so that a write that got through would alter the file's text.
    custom.buildPresetMenu();
    custom.loadPresetAt (0);
    setFlags (param(), cmaj3);

    folder.get().setReadOnly (true);
    custom.savePreset (EffectUnitPanelBae::saveCommand);
    // Write access is given back at once, since the temporary folder has to be deletable when the
    // fixture ends.
    folder.get().setReadOnly (false);
    EXPECT_EQ (file.loadFileAsString(), before);
   #endif
}

// ---- LOCK and state loads ------------------------------------------------------------------------

TEST (ScaleLock, LockedScaleSurvivesAStateLoadAndUnlockedFollowsIt)
{
    for (const bool locked : { true, false })
    {
        OpenEditor open;
        auto& processor = *open.processor;
        auto& section = scaleSection (open);
        // The project's own restore, right after creation, is no preset load: the lock applies after it.
        processor.restoreWindowOpen = false;
        setFlags (processor.paramTree, cmaj3);
        open.setHostParameter ("p8_scale_root", 4.0f);
        // The chunk holds the triad and root 4, while the live state then moves to all keys and
        // root 9. After the load, D and the root tell the two apart: 1 and 9 if locked, 0 and 4 if
        // not.
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);

        setFlags (processor.paramTree, allOn);
        open.setHostParameter ("p8_scale_root", 9.0f);
        // The lock is set after the chunk was taken, so the stored state is an unlocked one. The
        // last check therefore also shows that loading it does not release the lock.
        if (locked)
            clickAndWait (section.lockButton);

        processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
        EXPECT_EVENTUALLY ((int) processor.paramTree["p8_scale_type1_wkey2"] == (locked ? 1 : 0)) << locked;
        EXPECT_EVENTUALLY (hostValue (open, "p8_scale_root") == (locked ? 9.0f : 4.0f)) << locked;
        EXPECT_EQ (section.lockButton.getToggleState(), locked);
    }
}
