// The bottom panel's pages through a real editor: layouts at the editor's base size, the page
// selector, the global knobs and the master channel box on their host parameters, and the colours
// before and after the first colour refresh.
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"
#include "support/MouseTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using R = juce::Rectangle<int>;
using namespace mousetest;

// ---- layouts ------------------------------------------------------------------------------------

std::vector<R> mainPage (int w, int h)
{
    // The order of this list is the order the table's expected rectangles must follow. The
    // separator bars are left out, as they are float rectangles and have a test of their own.
    const auto l = ScaleEtcMainPanel::computeLayout (w, h);
    return { l.swing, l.octTp, l.scale, l.restart, l.recorder };
}

std::vector<R> settingsPage (int w, int h)
{
    const auto l = SettingPanelMain::computeLayout (w, h);
    return { l.caption, l.channelBox };
}

std::vector<R> octTpPanel (int w, int h)
{
    const auto l = OctTpPanel::computeLayout (w, h);
    return { l.octave, l.transpose };
}

std::vector<R> resetPanel (int w, int h)
{
    const auto l = ResetPanel::computeLayout (w, h);
    return { l.caption, l.restart, l.resync };
}

std::vector<R> swingPanel (int w, int h)
{
    // This layout is a single rectangle; it is wrapped in a list so that it fits the same table as
    // the others.
    return { SwingPanel::computeLayout (w, h) };
}

// One row of the layout table. `compute` takes no arguments, so each row's lambda fixes the size
// it asks for, and functions with different layouts can share one test.
struct LayoutCase
{
    const char* description;
    std::function<std::vector<R>()> compute;
    std::vector<R> expected;
};

class PageLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P (PageLayouts, MatchTheDesignedRectangles)
{
    // Whole lists are compared, so a missing, extra or swapped rectangle fails as well as a wrong
    // number.
    EXPECT_EQ (GetParam().compute(), GetParam().expected);
}

// Coordinates are relative to the page or panel being laid out. The last three rows use the sizes
// that the first row gives those panels: swing is 100 x 51 in the main page, and its knob then
// sits at 28, 3 inside it. When a panel's size in the first row changes, its own row has to
// follow.
const LayoutCase layoutCases[] = {
    { "main page 949x57", [] { return mainPage (949, 57); },
      { R (5, 3, 100, 51), R (109, 3, 172, 51), R (404, 3, 285, 51), R (699, 3, 112, 51), R (827, 3, 113, 51) } },
    { "settings page 949x57", [] { return settingsPage (949, 57); }, { R (32, 9, 44, 18), R (38, 31, 32, 14) } },
    { "swing 100x51", [] { return swingPanel (100, 51); }, { R (28, 3, 45, 45) } },
    { "octave and transpose 172x51", [] { return octTpPanel (172, 51); }, { R (28, 3, 43, 45), R (101, 3, 43, 45) } },
    { "restart 112x51", [] { return resetPanel (112, 51); }, { R (4, 1, 104, 12), R (5, 23, 45, 20), R (62, 23, 45, 20) } },
};

INSTANTIATE_TEST_SUITE_P (Table, PageLayouts, ::testing::ValuesIn (layoutCases), CaseNameFromDescription());

// A plain TEST can share the name PageLayouts with the parameterised class because the table's
// tests are registered under Table/PageLayouts, which is a different suite.
TEST (PageLayouts, SeparatorBarsLieBetweenThePanels)
{
    const auto layout = ScaleEtcMainPanel::computeLayout (949, 57);
    // Left edges of the bars at width 949, one for each bar in the layout. The first covers 107.5
    // to 108.5, between the swing panel's right edge at 105 and the octave panel's left edge at
    // 109. With a margin of 2 above and below, a page 57 high leaves 53 for the bar.
    const float expectedX[] = { 107.5f, 283.5f, 402.5f, 692.5f, 820.5f };

    for (size_t i = 0; i < layout.separators.size(); ++i)
        EXPECT_EQ (layout.separators[i], juce::Rectangle<float> (expectedX[i], 2.0f, 1.0f, 53.0f)) << "bar " << i;

    // The empty slot is the space between the second and third bars.
    EXPECT_LT (layout.octTp.getRight(), layout.separators[1].getX());
    // The scale section starts at 404 and the third bar ends at 402.5 + 1 = 403.5, so half a pixel
    // is left between them.
    EXPECT_GT (layout.scale.getX(), layout.separators[2].getRight());
}

TEST (PageLayouts, MainPageVerticalMarginStaysBetweenOneAndEight)
{
    // The margin is read off the top of the first bar. Heights 20 and 0 both give 1, and 160 and
    // 1000 both give 8, so the limits hold beyond the points where they are reached. Naming
    // std::pair on the first element is enough, since the braces after it take their type from it.
    for (const auto& [height, margin] : { std::pair { 57, 2 }, { 20, 1 }, { 0, 1 }, { 160, 8 }, { 1000, 8 } })
        EXPECT_EQ (ScaleEtcMainPanel::computeLayout (949, height).separators[0].getY(), (float) margin) << height;
}

TEST (PageLayouts, TinySizesGiveNoNegativeRectangle)
{
    // Zero is paired with a normal size in both directions, so that width and height are each used
    // up on their own as well as together.
    for (const auto& [w, h] : { std::pair { 0, 0 }, { 1, 1 }, { 3, 2 }, { 949, 0 }, { 0, 57 }, { 10, 300 } })
    {
        std::vector<R> all;

        // The inner panels get the tiny size directly and not the share a page would give them, so
        // each layout has to hold its limits without help from its parent.
        for (const auto& part : { mainPage (w, h), settingsPage (w, h), swingPanel (w, h), octTpPanel (w, h),
                                  resetPanel (w, h) })
            all.insert (all.end(), part.begin(), part.end());

        for (const auto& r : all)
        {
            // An empty rectangle is accepted here; what must not happen is that fixed margins
            // taken from a small size leave a negative one.
            EXPECT_GE (r.getWidth(), 0) << w << "x" << h;
            EXPECT_GE (r.getHeight(), 0) << w << "x" << h;
        }
    }
}

// The shell gives the bottom panel 998 x 59 at the editor's base size, so the pages are 947 x 57
// there; the panels inside keep the sizes of the tables above.
TEST (PageLayouts, LiveEditorPlacesThePagesAsDesigned)
{
    EditorSession session;
    auto& bottom = session.mainPanel().getBottomPanel();
    auto& main = bottom.getMainPage();
    auto& settings = bottom.getSettingsPage();

    // The rest of the test rests on this size, so it stops here if the shell hands out another
    // one.
    ASSERT_EQ (bottom.getLocalBounds(), R (0, 0, 998, 59));
    const auto pages = NqMARLOv3_BottomPanel::computeLayout (998, 59).pages;
    // Rectangles that depend on the page width are computed for the live 947, because the tables
    // hold them for 949. The fixed numbers further down are for controls inside panels whose size
    // is the same at both widths.
    const auto inMain = ScaleEtcMainPanel::computeLayout (pages.getWidth(), pages.getHeight());
    const auto inSettings = SettingPanelMain::computeLayout (pages.getWidth(), pages.getHeight());
    // The page area starts at 50 and ends at 997, one pixel short of the panel's 998, with one
    // pixel free above and below: 59 - 2 = 57.
    ASSERT_EQ (pages, R (50, 1, 947, 57));

    // Bounds are relative to each component's own parent. Both pages therefore start at 0, 0,
    // while the area that holds them, reached as the main page's parent, carries the offset of 50,
    // 1.
    const std::vector<std::tuple<const char*, juce::Component*, R>> placed {
        { "page area", main.getParentComponent(), pages },
        { "main page", &main, R (0, 0, 947, 57) },
        { "settings page", &settings, R (0, 0, 947, 57) },
        { "swing", &main.swingPanel, inMain.swing },
        { "octave/transpose", &main.octTpPanel, inMain.octTp },
        { "scale section", &main.scalePanel, inMain.scale },
        { "restart", &main.resetPanel, inMain.restart },
        { "recorder", &main.recorderPanel, inMain.recorder },
        { "swing knob", &main.swingPanel.swingKnob, R (28, 3, 45, 45) },
        { "OCT", &main.octTpPanel.octaveKnob, R (28, 3, 43, 45) },
        { "TP", &main.octTpPanel.transposeKnob, R (101, 3, 43, 45) },
        { "restart caption", &main.resetPanel.caption, R (4, 1, 104, 12) },
        { "ReStart", &main.resetPanel.buttons[ResetPanel::restartButton], R (5, 23, 45, 20) },
        { "ReSync", &main.resetPanel.buttons[ResetPanel::resyncButton], R (62, 23, 45, 20) },
        { "master caption", &settings.caption, inSettings.caption },
        { "channel box", &settings.channelBox, inSettings.channelBox },
    };

    for (const auto& [what, component, bounds] : placed)
        EXPECT_EQ (component->getBounds(), bounds) << what;

    // These sizes justify the fixed knob and button rectangles above: at 947 the panels are still
    // as wide as in the table rows for 100, 172 and 112.
    EXPECT_EQ (main.swingPanel.getBounds().getWidth(), 100);
    EXPECT_EQ (main.octTpPanel.getBounds().getWidth(), 172);
    EXPECT_EQ (main.resetPanel.getBounds().getWidth(), 112);
    EXPECT_EQ (main.scalePanel.getBounds().getHeight(), 51);
}

// ---- page selection -----------------------------------------------------------------------------

double storedPage (NqMarlov3AudioProcessor& processor)
{
    // The conversion lets a stored int and a double compare alike. A property that is absent reads
    // as 0.
    return (double) processor.mainTree["btm_wndwsel"];
}

// Which real page shows: 0 Main, 3 Settings, -1 an empty page.
int visiblePage (NqMARLOv3_BottomPanel& bottom)
{
    // The main page is asked first, so if both pages were visible by mistake the result would be 0
    // and a step that expects 3 would fail.
    if (bottom.getMainPage().isVisible())
        return 0;

    return bottom.getSettingsPage().isVisible() ? 3 : -1;
}

TEST (PageSelection, ClicksShowTheirPagesAfterwardsAndARepeatedClickChangesNothing)
{
    // `page` is the panel's page number and `shown` what visiblePage() reports. They differ for
    // pages 1 and 2, which are selected like the others but give -1.
    struct Step
    {
        int button;
        double stored;
        int page, shown;
    };

    EditorSession session;
    auto& bottom = session.mainPanel().getBottomPanel();
    ASSERT_EQ (visiblePage (bottom), 0);

    // The second click on 3 expects just what the first one left behind. The two empty pages come
    // before the return to 0, so the main page has to reappear after being hidden.
    for (const auto& step : { Step { 3, 3.0, 3, 3 }, Step { 3, 3.0, 3, 3 }, Step { 1, 1.0, 1, -1 },
                              Step { 2, 2.0, 2, -1 }, Step { 0, 0.0, 0, 0 } })
    {
        // triggerClick() only posts the click as a message, so the results below are waited for.
        bottom.getPageSelector().pageButtons[(size_t) step.button].triggerClick();
        EXPECT_EVENTUALLY (storedPage (*session.processor) == step.stored) << "button " << step.button;
        EXPECT_EVENTUALLY (bottom.getCurrentPage() == step.page && visiblePage (bottom) == step.shown)
            << "button " << step.button << ": page " << bottom.getCurrentPage() << ", shown " << visiblePage (bottom);

        // Exactly the clicked button may be on. After the repeated click on 3 this also shows that
        // the click did not toggle it off.
        for (int b = 0; b < BottomMenuButton::numPages; ++b)
            EXPECT_EQ (bottom.getPageSelector().pageButtons[(size_t) b].getToggleState(), b == step.button);
    }
}

struct StoredCase
{
    juce::var stored;
    int page;
};

// Numbers are rounded before they are limited: 2.7 gives 3, not 2. Values past either end go to
// the nearest page, as 7 to 3 and -1 to 0, and text that names no finite number selects page 0.
// The int 1 is already valid and shows that the stored type does not matter.
const StoredCase storedCases[] = { { 7.0, 3 }, { -1.0, 0 }, { "Setting", 0 }, { 2.7, 3 }, { 1, 1 }, { "nan", 0 },
                                   { "-inf", 0 } };

// The page is re-selected and written back asynchronously.
void expectPageAndStoredValue (NqMarlov3AudioProcessor& processor, NqMARLOv3_BottomPanel& bottom,
                               const StoredCase& c, const juce::String& where)
{
    // All three conditions are waited for together, since the page can be right before the
    // write-back has happened: for 2.7 the panel may be on page 3 while 2.7 is still stored.
    EXPECT_EVENTUALLY (bottom.getCurrentPage() == c.page
                       && bottom.getPageSelector().pageButtons[(size_t) c.page].getToggleState()
                       && storedPage (processor) == (double) c.page)
        << where << ": page " << bottom.getCurrentPage() << ", stored " << storedPage (processor);
}

TEST (PageSelection, StoredValueOutsideThePagesIsLimitedAndWrittenBack)
{
    for (const auto& c : storedCases)
    {
        // A new processor for each case, with the property set before the editor exists, so that
        // the panel meets the value while it is being built.
        NqMarlov3AudioProcessor processor;
        processor.mainTree.setProperty ("btm_wndwsel", c.stored, nullptr);
        // The caller owns the editor. Declared after the processor, it is destroyed first, as the
        // processor must outlive its editor.
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        expectPageAndStoredValue (processor, static_cast<NqMarlov3AudioProcessorEditor&> (*editor).getMainPanel()->getBottomPanel(),
                                  c, c.stored.toString() + " at opening");
    }

    // As a state load stores it while the editor is open.
    EditorSession session;
    // Lets the re-selection that belongs to opening the editor finish, so that it cannot interfere
    // with the values stored below.
    pumpMessages (600);

    for (const auto& c : storedCases)
    {
        // Every case starts from page 2, which none of them expects, so the wait cannot be
        // satisfied by what the previous case left.
        session.processor->mainTree.setProperty ("btm_wndwsel", 2.0, nullptr);
        ASSERT_EVENTUALLY (session.mainPanel().getBottomPanel().getCurrentPage() == 2);
        session.processor->mainTree.setProperty ("btm_wndwsel", c.stored, nullptr);
        expectPageAndStoredValue (*session.processor, session.mainPanel().getBottomPanel(), c,
                                  c.stored.toString() + " while open");
    }
}

// A page written back after a load would tell the host that the project changed as it opened.
TEST (PageSelection, LoadingAStateWithAPageTellsTheHostNothing)
{
    // This processor only supplies the saved state; it gets no editor.
    NqMarlov3AudioProcessor source;
    source.mainTree.setProperty ("btm_wndwsel", 3.0, nullptr);
    juce::MemoryBlock chunk;
    source.getStateInformation (chunk);

    EditorSession session;
    pumpMessages (600);
    // An unchanged value of this parameter is taken as the sign that no change was reported. It is
    // read after the wait, so whatever opening the editor does is not counted.
    auto* dummy = session.processor->valueTreeState.getParameter ("dummy");
    const auto before = dummy->getValue();

    // A write-back would come with the deferred re-selection; this is well past its delay.
    session.processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
    // A fixed wait, because something that must not happen cannot be waited for: stopping as soon
    // as page 3 shows could miss a later write-back.
    pumpMessages (600);

    // Shows that the load reached the panel; without this, the unchanged parameter below would
    // prove nothing.
    EXPECT_EVENTUALLY (session.mainPanel().getBottomPanel().getCurrentPage() == 3);
    EXPECT_EQ (dummy->getValue(), before);
}

// The deferred re-selection holds only a weak reference (run under AddressSanitizer).
TEST (PageSelection, PanelDestroyedBeforeItsDelayedReselectionIsLeftAlone)
{
    NqMarlov3AudioProcessor processor;
    processor.mainTree.setProperty ("btm_wndwsel", 3.0, nullptr);

    // Each panel is destroyed before any message is pumped, so its re-selection is still pending
    // when it goes. The processor, whose trees the panels refer to, stays alive until after the
    // wait.
    for (int i = 0; i < 3; ++i)
        std::make_unique<NqMARLOv3_BottomPanel> (processor.valueTreeState, processor.mainTree, processor.paramTree,
                                                 &processor.globalData, &processor.scaleData).reset();

    // Past the re-selection's delay: it must neither run nor write.
    pumpMessages (600);
    EXPECT_EQ (storedPage (processor), 3.0);
}

// ---- knobs and the channel box ------------------------------------------------------------------

float plainValue (NqMarlov3AudioProcessor& processor, const char* id)
{
    // Gives the value in the parameter's own range, such as 1 to 16 for the channel, not the 0 to
    // 1 a host uses. The id must exist, because an unknown one yields a null pointer.
    return processor.valueTreeState.getRawParameterValue (id)->load();
}

// The editor's knobs and channel box with the parameters they are attached to.
struct GlobalControls : ::testing::Test
{
    // Refers to a slider owned by the editor, so it can be copied into the case tables but must
    // not outlive the session.
    struct Control
    {
        juce::Slider& slider;
        const char* id;
    };

    float stored (const char* id) { return plainValue (*session.processor, id); }

    // Must stay the first data member: members are initialised in the order they are declared, and
    // the ones below reach into the open editor.
    EditorSession session;
    ScaleEtcMainPanel& page = session.mainPanel().getBottomPanel().getMainPage();
    SettingPanelMain& settings = session.mainPanel().getBottomPanel().getSettingsPage();
    Control swing { page.swingPanel.swingKnob, "p0_swing" };
    Control octave { page.octTpPanel.octaveKnob, "p0_goct" };
    Control transpose { page.octTpPanel.transposeKnob, "p0_gtp" };
    Control channel { settings.channelBox, "p0_gch" };
};

TEST_F (GlobalControls, SwingSnapsToTheCentreJustBesideIt)
{
    auto& knob = page.swingPanel.swingKnob;

    // The snapping zone includes its lower end and excludes its upper one: -0.02 becomes 0 while
    // 0.02 stays, and 0.0199 and -0.0201 lie just on the other side of each.
    for (const auto& [attempted, snapped] : { std::pair { 0.015, 0.0 }, { 0.02, 0.02 }, { -0.02, 0.0 }, { 0.0199, 0.0 },
                                              { -0.0201, -0.0201 }, { 0.5, 0.5 } })
        EXPECT_DOUBLE_EQ (knob.snapValue (attempted, juce::Slider::absoluteDrag), snapped) << attempted;

    // A real drag: 250 pixels span -1..1 and right or up raises the value.
    for (const auto& [from, pixels, expected] : { std::tuple { 0.3, -36.25f, 0.0 }, { 0.0, 12.5f, 0.1 } })
    {
        // One pixel is 2 / 250 = 0.008. From 0.3, a drag of -36.25 pixels takes off 0.29 and lands
        // on 0.01, which snaps to 0; from 0, 12.5 pixels give 0.1, which is outside the zone and
        // stays.
        knob.setValue (from, juce::sendNotificationSync);
        const juce::Point<float> start { 20.0f, 20.0f };
        {
            // The inner block ends `held` before mouseUp, so the button counts as down for the
            // press and the drag but not for the release.
            const ScopedModifiers held (leftButton);
            knob.mouseDown (mouseEvent (knob, leftButton, start, start));
            knob.mouseDrag (mouseEvent (knob, leftButton, start.translated (pixels, 0.0f), start));
        }
        knob.mouseUp (mouseEvent (knob, leftButton, start.translated (pixels, 0.0f), start));
        // The parameter holds a float, which cannot represent 0.1 exactly, hence the tolerance.
        EXPECT_NEAR (stored (swing.id), expected, 1e-6) << from << " dragged by " << pixels;
    }
}

TEST_F (GlobalControls, TakeWholeValuesInTheirParametersRanges)
{
    struct Case
    {
        Control control;
        double attempted;
        float stored;
    };

    // Values go to the nearest whole number and stop at the ends of the range: -1.6 becomes -2 and
    // 5.6 becomes 6, while 9 octaves stop at 2 and channel 0 becomes 1.
    for (const auto& c : { Case { octave, 1.4, 1.0f }, Case { octave, -1.6, -2.0f }, Case { octave, 9.0, 2.0f },
                           Case { transpose, 7.49, 7.0f }, Case { transpose, -30.0, -12.0f },
                           Case { channel, 5.6, 6.0f }, Case { channel, 0.0, 1.0f }, Case { channel, 17.0, 16.0f } })
    {
        // The synchronous notification passes the value on before setValue() returns, so the
        // parameter can be read at once.
        c.control.slider.setValue (c.attempted, juce::sendNotificationSync);
        EXPECT_EQ (stored (c.control.id), c.stored) << c.control.id << " " << c.attempted;
    }
}

TEST_F (GlobalControls, FollowHostAutomationToTheExtremesAndDoubleClickBackToTheDefault)
{
    struct Case
    {
        Control control;
        double lowest, highest, byDefault;
    };

    for (const auto& c : { Case { swing, -1.0, 1.0, 0.0 }, Case { octave, -2.0, 2.0, 0.0 },
                           Case { transpose, -12.0, 12.0, 0.0 }, Case { channel, 1.0, 16.0, 1.0 } })
    {
        auto* parameter = session.processor->valueTreeState.getParameter (c.control.id);

        // A host's values run from 0 to 1; -3 and 7 lie outside on purpose and must end at the
        // lowest and highest value.
        for (const auto& hostValueAndShown : { std::pair { -3.0f, c.lowest }, { 7.0f, c.highest } })
        {
            // Plain copies: C++17 lambdas (the wait below) cannot capture structured bindings.
            const auto normalised = hostValueAndShown.first;
            const auto expected = hostValueAndShown.second;
            parameter->setValueNotifyingHost (normalised);
            EXPECT_EVENTUALLY (c.control.slider.getValue() == expected) << c.control.id << " host value " << normalised;
        }

        // The loop leaves the control at its highest value, which is no control's default, so the
        // double-click has to change something to pass.
        c.control.slider.mouseDoubleClick (mouseEvent (c.control.slider, leftButton, { 5.0f, 5.0f }, { 5.0f, 5.0f }, 2));
        EXPECT_EQ (stored (c.control.id), (float) c.byDefault) << c.control.id;
    }

    EXPECT_EQ (settings.channelBox.getTooltip(), "Sets the master Midi channel");
    EXPECT_EQ (settings.caption.getText(), "Master \nMidi CH");
}

// ---- colours ------------------------------------------------------------------------------------

// A bottom panel as the main panel builds it, before and after its first colour refresh.
struct ColourCase
{
    // `read` is a function because some colours are looked up by id and others come from a member
    // or getter. It also lets the same row be read twice from one panel.
    const char* what;
    std::function<juce::Colour (NqMARLOv3_BottomPanel&)> read;
    juce::uint32 beforeRefresh, afterRefresh;
};

juce::Colour colourOf (juce::Component& c, int id)
{
    // A colour that is not set on the component itself is looked up in its look-and-feel, so this
    // gives a result in either case.
    return c.findColour (id);
}

TEST (BottomPanelColours, BeforeAndAfterTheFirstRefresh)
{
    using B = NqMARLOv3_BottomPanel;
    // Rows with the same number twice, such as the swing thumb and the settings frame, are colours
    // that the refresh must leave alone.
    const ColourCase cases[] = {
        { "selector frame outline", [] (B& b) { return b.getFrameOutline(); }, 0xff222222, 0xff9c9c9c },
        { "swing thumb", [] (B& b) { return colourOf (b.getMainPage().swingPanel.swingKnob, juce::Slider::thumbColourId); },
          0xfff3e056, 0xfff3e056 },
        { "TP thumb", [] (B& b) { return colourOf (b.getMainPage().octTpPanel.transposeKnob, juce::Slider::thumbColourId); },
          0xfff3e056, 0xfff3e056 },
        { "swing text", [] (B& b) { return colourOf (b.getMainPage().swingPanel.swingKnob, juce::Slider::textBoxTextColourId); },
          0xffc0c0c0, 0xffcccccc },
        { "OCT background", [] (B& b) { return colourOf (b.getMainPage().octTpPanel.octaveKnob, juce::Slider::backgroundColourId); },
          0xffd5d5d5, 0xff27282c },
        { "ReStart", [] (B& b) { return colourOf (b.getMainPage().resetPanel.buttons[0], juce::TextButton::buttonColourId); },
          0xff505050, 0xff808080 },
        { "ReSync text", [] (B& b) { return colourOf (b.getMainPage().resetPanel.buttons[1], juce::TextButton::textColourOffId); },
          0xffb0b0b0, 0xffa5a5a5 },
        { "restart caption text", [] (B& b) { return colourOf (b.getMainPage().resetPanel.caption, juce::Label::textColourId); },
          0xffcccccc, 0xffb0b0b0 },
        { "settings frame", [] (B& b) { return b.getSettingsPage().getFrameFill(); }, 0xff14202e, 0xff14202e },
        { "settings caption text", [] (B& b) { return colourOf (b.getSettingsPage().caption, juce::Label::textColourId); },
          0xff747b84, 0xff747b84 },
        { "settings page", [] (B& b) { return b.getSettingsPage().currentColour; }, 0xffd5d5d5, 0xff27282c },
        { "separator bars", [] (B& b) { return b.getMainPage().getSeparatorFill(); }, 0xff000000, 0xff646568 },
    };

    // The panel is built without an editor, so no colour refresh has reached it when the first
    // values are read.
    NqMarlov3AudioProcessor processor;
    NqMARLOv3_BottomPanel panel (processor.valueTreeState, processor.mainTree, processor.paramTree,
                                 &processor.globalData, &processor.scaleData);

    // All rows are read before the index is set, since one call changes the whole panel; checking
    // both values row by row would find later rows already refreshed.
    for (const auto& c : cases)
        EXPECT_EQ (c.read (panel).getARGB(), c.beforeRefresh) << c.what << " before";

    panel.setColourIndex (1);

    for (const auto& c : cases)
        EXPECT_EQ (c.read (panel).getARGB(), c.afterRefresh) << c.what << " after";
}

TEST (BottomPanelColours, IndexOutsideThePaletteIsLimitedToItsSlots)
{
    NqMarlov3AudioProcessor processor;
    NqMARLOv3_BottomPanel panel (processor.valueTreeState, processor.mainTree, processor.paramTree,
                                 &processor.globalData, &processor.scaleData);

    // 99 stops at the last slot and -5 at the first. The 1 comes after them to show that an index
    // in range passes unchanged.
    for (const auto& [index, limited] : { std::pair { 99, GuiPalette::numSlots - 1 }, { -5, 0 }, { 1, 1 } })
    {
        panel.setColourIndex (index);

        // Checks both pages, a panel nested inside one of them and the selector, so the limited
        // index must have been handed down and not just kept at the top. The list names its type
        // because the four pointers have different classes.
        for (auto* page : std::initializer_list<NqGuiBase*> { &panel.getMainPage(), &panel.getSettingsPage(),
                                                              &panel.getMainPage().swingPanel, &panel.getPageSelector() })
            EXPECT_EQ (page->colourIndex, limited) << index;
    }
}
} // namespace
