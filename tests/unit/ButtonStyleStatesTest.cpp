// Every button style over its states: the fill that shows the on/off state, the colour of the icon
// or text, connected edges, icons fitted with proportions kept and centred, and buttons too small
// to draw anything but their background.
#include "support/ButtonTestSupport.h"

#include "gui/styles/DiceLockButtonStyle.h"
#include "gui/styles/FlatModeLockButtonStyles.h"
#include "gui/styles/MenuRecordButtonStyles.h"
#include "gui/styles/ScaleKeyButtonStyle.h"
#include "gui/styles/SelectorToggleButtonStyles.h"
#include "gui/styles/StepPageButtonStyles.h"

namespace
{
using namespace buttontest;

// What a probe point shows, per drawn state.
enum Shown
{
    off,       // buttonColourId
    on,        // buttonOnColourId
    offDark3,  // buttonColourId darker (0.3)
    // buttonOnColourId darker (0.3)
    onDark3,
    offDark2,  // buttonColourId darker (0.2)
    // buttonOnColourId darker (0.2)
    onDark2,
    black,     // the default "bgcolor" of most styles: no body drawn here
    flatGrey,  // the default "bgcolor" 0xff202020 of the menu button
    cellGrey,  // the fixed dark cell of the recorder target buttons
    keyFace,   // buttonColourId at alpha 204 over black
    textOn     // textColourOnId
};

// Turns the symbolic entries of the state table into real colours, so the table can say which role
// a pixel plays and stays readable when the test colours change.
juce::Colour colourOf (Shown shown)
{
    // There is no default label, so compilers that check enum switches can point out an enumerator
    // added without a colour.
    switch (shown)
    {
        case off:      return offColour;
        case on:       return onColour;
        case offDark3: return offColour.darker (0.3f);
        case onDark3:  return onColour.darker (0.3f);
        case offDark2: return offColour.darker (0.2f);
        case onDark2:  return onColour.darker (0.2f);
        case black:    return juce::Colour (0xff000000);
        // Shares its value with cellGrey but keeps its own name, because one is a background
        // default and the other a fixed cell colour, and either may change alone.
        case flatGrey:
        case cellGrey: return juce::Colour (0xff202020);
        // Alpha 204 of 255 is 0.8, so over black each channel keeps four fifths of the off colour.
        // The result is written out as numbers and must be recalculated if offColour changes.
        case keyFace:  return juce::Colour (51, 77, 102);
        case textOn:   return textOnColour;
    }

    // Reached only with a value outside the enumerators; it also gives every path a return value.
    return {};
}

// Sizes the table rows and bounds the loop in the test, so a new look needs an entry in the looks,
// the names and every row.
constexpr int numLooks = 7;  // normal, hover, down, on, on+hover, disabled, disabled while toggled on

struct StateCase
{
    const char* description;
    StyleSource style;
    int width, height;
    // Must hit the part whose fill is being tested and miss icon, text and frame, which have
    // colours of their own.
    juce::Point<int> probe;
    // One expected colour per look, in the order given at numLooks.
    std::array<Shown, numLooks> shown;
};

class ButtonStates : public GuiTest, public ::testing::WithParamInterface<StateCase> {};

// Draws the button once per look and checks one pixel against the row's entry for that look. The
// text is left empty, so styles that take their caption from it add nothing near the probe.
TEST_P (ButtonStates, ProbeShowsTheStateColour)
{
    const auto& c = GetParam();
    // Disabled appears twice on purpose. The second one is told apart by the toggled flag set in
    // the loop, not by the look itself.
    const Look looks[] = { Look::normal, Look::hover, Look::down, Look::on, Look::onHover, Look::disabled, Look::disabled };
    // Parallel to the looks above and used just in failure messages.
    const char* names[] = { "normal", "hover", "down", "on", "on+hover", "disabled", "disabled+on" };

    for (int i = 0; i < numLooks; ++i)
    {
        // The seventh field switches the toggle state on for the last pass alone, which gives
        // disabled while toggled on.
        const auto image = draw (c.style, { "", c.width, c.height, looks[i], {}, {}, i == numLooks - 1 });
        EXPECT_TRUE (coloursNear (image.getPixelAt (c.probe.x, c.probe.y), colourOf (c.shown[(size_t) i]), 2))
            << c.description << ", " << names[i];
    }
}

// Read a row from left to right as normal, hover, down, on, on+hover, disabled, disabled+on. In
// rows marked toggle only, the down entry equals the normal one because pressing alone does not
// light the button. Black under disabled means the body is not drawn at all. The control page and
// page selector have two rows each, one probe per half, since lighting one half must leave the
// other dark.
INSTANTIATE_TEST_SUITE_P (
    AllButtonStyles, ButtonStates,
    ::testing::Values (
        StateCase { "step toggle", hold<NqCLAF_CenterSqButton>, 40, 20, { 4, 10 }, { off, offDark3, offDark3, on, onDark3, off, off } },
        StateCase { "SEQ1 step toggle", hold<NqCLAF_Seq1Button>, 40, 20, { 4, 10 }, { off, offDark3, offDark3, on, onDark3, off, off } },
        StateCase { "relative mode", hold<NqCLAF_RelModeButton>, 40, 20, { 19, 2 }, { off, off, on, on, on, black, black } },
        StateCase { "flat", hold<NqCLAF_FlatButton>, 40, 20, { 4, 10 }, { off, offDark2, onDark2, on, onDark2, off, off } },
        StateCase { "scale lock, no disabled look", hold<NqCLAF_LockButton>, 40, 20, { 4, 10 }, { off, off, off, on, on, off, on } },
        StateCase { "dice and lock", hold<NqCLAF_DiceLockButton>, 40, 20, { 4, 10 }, { off, off, on, on, on, off, off } },
        StateCase { "direction", hold<NqCLAF_DirButton>, 40, 20, { 4, 10 }, { off, off, on, on, on, off, off } },
        StateCase { "mouse-wheel toggle", hold<NqCLAF_MwScrlButton>, 40, 20, { 4, 10 }, { off, off, on, on, on, off, off } },
        StateCase { "snapshot", hold<NqCLAF_SnapButton>, 40, 20, { 4, 10 }, { off, off, on, on, on, off, off } },
        StateCase { "arrow", hold<NqCLAF_ArrowButton>, 40, 20, { 4, 10 }, { off, off, on, on, on, off, off } },
        StateCase { "octave", hold<NqCLAF_OctButton>, 40, 20, { 4, 10 }, { off, off, on, on, on, black, black } },
        StateCase { "recorder target, toggle only", hold<NqCLAF_SwgTarButton>, 40, 20, { 4, 10 },
                    { cellGrey, cellGrey, cellGrey, on, onDark3, cellGrey, cellGrey } },
        StateCase { "scale key, toggle only", hold<NqCLAF_ScaleKeyButton>, 40, 20, { 4, 10 },
                    { keyFace, keyFace, keyFace, on, on, black, black } },
        StateCase { "menu button", hold<NqCLAF_ModOpenButton>, 40, 20, { 4, 10 }, { flatGrey, flatGrey, on, on, on, flatGrey, off } },
        StateCase { "record dot, toggle only", hold<NqCLAF_RecButton>, 40, 20, { 20, 10 }, { off, off, off, textOn, textOn, off, textOn } },
        StateCase { "scroll-bar toggle", hold<NqCLAF_EditButton>, 40, 20, { 4, 10 }, { off, off, off, off, off, off, off } },
        StateCase { "control page, upper box", hold<NqCLAF_CtrlPageButton>, 40, 20, { 20, 5 },
                    { on, onDark3, onDark3, black, black, black, black } },
        StateCase { "control page, lower box", hold<NqCLAF_CtrlPageButton>, 40, 20, { 20, 15 },
                    { black, black, black, on, onDark3, black, black } },
        StateCase { "page selector, first page", hold<NqCLAF_PageButton2>, 200, 20, { 22, 3 }, { on, on, black, black, black, black, black } },
        StateCase { "page selector, second page", hold<NqCLAF_PageButton2>, 200, 20, { 140, 3 }, { black, black, on, on, on, black, black } }),
    CaseNameFromDescription());

//==============================================================================
// The colour of the icon or text: the colour that covers most of the foreground area, apart from
// the fill behind it; "none" when nothing but the fill is there.
struct InkCase
{
    const char* description;
    StyleSource style;
    Drawn drawn;
    // Should hold the foreground and the plain fill behind it but no frame, and the fill must
    // cover the larger part.
    juce::Rectangle<int> area;  // in button pixels
    // Empty when the style must draw no foreground in this state.
    std::optional<juce::Colour> ink;
};

// Counts the exact colours in the area, takes the most frequent as the fill and the next as the
// ink. If an icon covered more of the area than the fill did, the two would swap, so areas must
// not be cut too tightly around an icon.
std::optional<juce::Colour> dominantInk (const juce::Image& image, juce::Rectangle<int> area)
{
    // Keyed by the packed ARGB value. The map is ordered, so a tie always resolves to the lower
    // value and the result is repeatable.
    std::map<juce::uint32, int> counts;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            ++counts[image.getPixelAt (x, y).getARGB()];

    // An empty exception differs from every colour, so passing nullopt excludes nothing. The
    // lookup of the best count finds an existing key and adds no entry to the map being walked.
    const auto mostCommon = [&counts] (std::optional<juce::uint32> except) {
        std::optional<juce::uint32> best;
        for (const auto& [argb, count] : counts)
            if (argb != except && (! best.has_value() || count > counts[*best]))
                best = argb;
        return best;
    };

    const auto ground = mostCommon (std::nullopt);
    // Antialiased edges spread over many blended shades with few pixels each, so the solid ink
    // colour outnumbers any one of them.
    const auto ink = mostCommon (ground);

    // Fewer than four pixels of a colour count as stray. The empty check has to come first,
    // because an area of one single colour yields no second colour to look up.
    if (! ink.has_value() || counts[*ink] < 4)
        return std::nullopt;

    return juce::Colour (*ink);
}

class ButtonInk : public GuiTest, public ::testing::WithParamInterface<InkCase> {};

// Finds the prevailing foreground colour and compares it with the expected one, or requires that
// there is none. It ignores the shape, so it would not notice a wrong icon in the right colour.
TEST_P (ButtonInk, ForegroundTakesTheStateTextColour)
{
    const auto& c = GetParam();
    auto drawn = c.drawn;
    // Thin strokes at normal size may consist of blended pixels alone. Three times larger, they
    // have a fully covered core in the true colour.
    drawn.scale = 3.0f;
    const auto image = draw (c.style, drawn);
    // The area is given in button pixels and has to grow with the image.
    const auto ink = dominantInk (image, { c.area.getX() * 3, c.area.getY() * 3, c.area.getWidth() * 3, c.area.getHeight() * 3 });

    if (c.ink.has_value())
    {
        // Has to be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE (ink.has_value()) << c.description;
        EXPECT_TRUE (coloursNear (*ink, *c.ink, 2)) << c.description;
    }
    else
    {
        // The message is evaluated only when the expectation fails, which is exactly when ink
        // holds a value, so the dereference never meets an empty optional.
        EXPECT_FALSE (ink.has_value()) << c.description << ": " << ink->toString();
    }
}

using P = std::map<juce::String, juce::var>;
// Centred, leaving 8 pixels free at the sides and 3 at top and bottom, which keeps frames out of
// the count.
const juce::Rectangle<int> middle (8, 3, 24, 14);  // of a 40 x 20 button

// Pairs of rows separate toggled from pressed: the arrow changes its ink when pressed but not when
// toggled on, and the key caption does the opposite. The relative mode caption areas start at x =
// 20 to leave out the icon column, while its disabled row covers icon and caption together. The
// die is searched in the lower part of a 30 x 40 button, from y = 20 to 38.
INSTANTIATE_TEST_SUITE_P (
    AllButtonStyles, ButtonInk,
    ::testing::Values (
        InkCase { "step power icon off", hold<NqCLAF_CenterSqButton>, { "", 40, 20 }, middle, textOffColour },
        InkCase { "step power icon on", hold<NqCLAF_CenterSqButton>, { "", 40, 20, Look::on }, middle, textOnColour },
        InkCase { "step slur icon on", hold<NqCLAF_CenterSqButton>, { "slur", 40, 20, Look::on }, middle, textOnColour },
        InkCase { "step icon disabled: none", hold<NqCLAF_CenterSqButton>, { "", 40, 20, Look::disabled, {}, {}, true }, middle, std::nullopt },
        InkCase { "SEQ1 step icon on", hold<NqCLAF_Seq1Button>, { "", 40, 20, Look::on }, middle, textOnColour },
        InkCase { "relative mode caption on", hold<NqCLAF_RelModeButton>, { "", 80, 20, Look::on }, { 20, 2, 58, 16 }, textOnColour },
        InkCase { "relative mode caption off", hold<NqCLAF_RelModeButton>, { "", 80, 20 }, { 20, 2, 58, 16 }, textOffColour },
        InkCase { "relative mode disabled: none", hold<NqCLAF_RelModeButton>, { "", 80, 20, Look::disabled }, { 2, 2, 76, 16 }, std::nullopt },
        InkCase { "flat text pressed", hold<NqCLAF_FlatButton>, { "Main", 40, 20, Look::down }, middle, textOnColour },
        InkCase { "flat text disabled: none", hold<NqCLAF_FlatButton>, { "Main", 40, 20, Look::disabled }, middle, std::nullopt },
        InkCase { "scale lock text off", hold<NqCLAF_LockButton>, { "LOCK", 40, 20 }, middle, textOffColour },
        InkCase { "scale lock text pressed", hold<NqCLAF_LockButton>, { "LOCK", 40, 20, Look::down }, middle, textOnColour },
        InkCase { "scale lock text disabled still drawn", hold<NqCLAF_LockButton>, { "LOCK", 40, 20, Look::disabled }, middle, textOffColour },
        InkCase { "padlock off", hold<NqCLAF_DiceLockButton>, { "lock", 40, 20 }, middle, textOffColour },
        InkCase { "padlock on", hold<NqCLAF_DiceLockButton>, { "lock", 40, 20, Look::on }, middle, textOnColour },
        InkCase { "die pressed", hold<NqCLAF_DiceLockButton>, { "dice", 30, 40, Look::down }, { 5, 20, 20, 18 }, textOnColour },
        InkCase { "other text on dice style: none", hold<NqCLAF_DiceLockButton>, { "Lock", 40, 20 }, middle, std::nullopt },
        InkCase { "direction chevron off", hold<NqCLAF_DirButton>, { ">", 40, 20 }, middle, textOffColour },
        InkCase { "direction text on", hold<NqCLAF_DirButton>, { "1/16", 40, 20, Look::on }, middle, textOnColour },
        InkCase { "direction disabled: none", hold<NqCLAF_DirButton>, { ">", 40, 20, Look::disabled, {}, {}, true }, middle, std::nullopt },
        InkCase { "snapshot letter on", hold<NqCLAF_SnapButton>, { "3", 40, 20, Look::on }, middle, textOnColour },
        InkCase { "arrow toggled on keeps the off colour", hold<NqCLAF_ArrowButton>, { "up", 40, 20, Look::on }, middle, textOffColour },
        InkCase { "arrow pressed", hold<NqCLAF_ArrowButton>, { "up", 40, 20, Look::down }, middle, textOnColour },
        InkCase { "octave box has no caption", hold<NqCLAF_OctButton>, { "+1", 40, 20, Look::on }, middle, std::nullopt },
        InkCase { "menu bars on", hold<NqCLAF_ModOpenButton>, { "Menu", 40, 20, Look::on }, middle, textOnColour },
        InkCase { "menu text off", hold<NqCLAF_ModOpenButton>, { "EDIT", 40, 20 }, middle, textOffColour },
        InkCase { "menu text disabled: none", hold<NqCLAF_ModOpenButton>, { "EDIT", 40, 20, Look::disabled }, middle, std::nullopt },
        InkCase { "key caption toggled", hold<NqCLAF_ScaleKeyButton>, { "", 40, 20, Look::on, P { { "dispnote", "C" } } }, middle, textOnColour },
        InkCase { "key caption pressed keeps the off colour", hold<NqCLAF_ScaleKeyButton>,
                  { "", 40, 20, Look::down, P { { "dispnote", "C" } } }, middle, textOffColour },
        InkCase { "key disabled: none", hold<NqCLAF_ScaleKeyButton>, { "", 40, 20, Look::disabled, P { { "dispnote", "C" } } }, middle, std::nullopt },
        InkCase { "scroll-bar toggle icon disabled still drawn", hold<NqCLAF_EditButton>,
                  { "", 40, 20, Look::disabled, {}, "1", true }, middle, textOnColour }),
    CaseNameFromDescription());
} // namespace
