// Gallery sheets of the combo-box styles and the popup menus. The boxes are rendered as components
// with a selected item; the menus are drawn by calling drawPopupMenuBackground and
// drawPopupMenuItem into an image, item below item, as a shown menu would lay them out.
#include "GallerySection.h"

#include "gui/styles/ComboBoxStyles.h"

namespace
{
using nqrender::ContactSheet;
using nqrender::ScopedBaseStyle;

const juce::Colour cellBackground (0xff101010);

// One combo box to draw. Its size is not part of the case, since addBoxes gives all boxes of a
// call the same one.
struct BoxCase
{
    juce::String caption;
    juce::String text;
    juce::NamedValueSet properties {};
    bool enabled = true;
};

// Makes a box with a single item and selects it, so that the closed box shows the case's text. The
// four colours are fixed here; what varies within a style is the text, the properties and the
// enabled state.
juce::Image renderBox (juce::LookAndFeel& style, const BoxCase& c, int width, int height)
{
    juce::ComboBox box;
    // Item ids start at 1, because JUCE keeps 0 for "nothing selected".
    box.addItem (c.text, 1);
    box.setSelectedId (1, juce::dontSendNotification);
    box.setEnabled (c.enabled);
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff27282c));
    box.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff707070));
    box.setColour (juce::ComboBox::arrowColourId, juce::Colour (0xff38bdc5));
    box.setColour (juce::ComboBox::textColourId, juce::Colour (0xffdddddd));
    return nqrender::renderWithStyle (box, style, width, height, c.properties, galleryScale, cellBackground);
}

// Renders the cases with the shared instance of Style, which the pointer keeps alive through the
// loop. The default size is 100 x 20; the chord-note pickers pass 28 x 36 instead.
template <typename Style>
void addBoxes (ContactSheet& sheet, const juce::String& styleName, std::initializer_list<BoxCase> cases, int width = 100,
               int height = 20)
{
    const juce::SharedResourcePointer<Style> style;

    for (const auto& c : cases)
        sheet.add (styleName + " " + c.caption, renderBox (style.get(), c, width, height));
}

void addComboBoxes (ContactSheet& sheet, ScopedBaseStyle&)
{
    // Shared by the cases that are not about a property, so that they differ only in text or
    // enabled state.
    const juce::NamedValueSet grey { { "bgcolor", "ff080808" } };

    addBoxes<NqCLAF_FlatMenu> (sheet, "FlatMenu",
                               { { "default", "Pitch", {} },
                                 { "corner 4", "Velocity", { { "bgcolor", "ff080808" }, { "corner", 4.0 } } },
                                 { "disabled", "Velocity", grey, false },
                                 { "long text", "A very long target name", grey } });
    addBoxes<NqCLAF_EventMenu> (sheet, "EventMenu",
                                { { "default", "Gate", grey },
                                  { "long text", "A very long target name", grey },
                                  { "disabled", "Gate", grey, false } });
    addBoxes<NqCLAF_BaseNoteMenu> (sheet, "BaseNoteMenu",
                                   { { "default", "C#", grey }, { "corner 3", "C#", { { "corner", 3.0 } } },
                                     { "disabled", "C#", grey, false } });
    addBoxes<NqCLAF_CornerFlatMenu> (sheet, "CornerFlatMenu",
                                     { { "all rounded", "Major", grey },
                                       { "right+bottom square", "Major", { { "corner_r", 1 }, { "corner_b", 1 } } },
                                       { "left square", "Major", { { "corner_l", "1" } } },
                                       { "disabled", "Major", grey, false } });
    addBoxes<NqCLAF_SeqStepMenu> (sheet, "SeqStepMenu",
                                  { { "default", "Preset 1", {} },
                                    { "bglayercolor", "Preset 1", { { "bglayercolor", "4038bdc5" } } },
                                    { "arrowflag 0", "Preset 1", { { "arrowflag", 0 } } },
                                    { "disabled", "Preset 1", {}, false } });
}

void addChordNoteBoxes (ContactSheet& sheet, ScopedBaseStyle&)
{
    addBoxes<NqCLAF_ChordNoteMenu> (sheet, "ChordNoteMenu", { { "C4", "C4", {} }, { "F#-1", "F#-1", {} } }, 28, 36);
    // The texts run from one character to five: "C" has 1, "C4" 2, "F#3" and "C-1" 3, "F#-1" 4 and
    // "C#-10" 5, the last being the case its caption describes as drawing nothing.
    addBoxes<NqCLAF_ChordNoteMenu2> (sheet, "ChordNoteMenu2",
                                     { { "C", "C", {} }, { "C4", "C4", {} }, { "F#3", "F#3", {} }, { "F#-1", "F#-1", {} },
                                       { "C-1", "C-1", {} }, { "5 chars: nothing", "C#-10", {} } },
                                     28, 36);
}

// One row of a drawn menu. The flags are positional: { "Channel", false, true, false, false, true
// } is no separator, active, not highlighted, not ticked and has a submenu. With the defaults, a
// text alone gives a plain active item.
struct MenuItem
{
    juce::String text;
    bool separator = false, active = true, highlighted = false, ticked = false, subMenu = false;
    juce::String shortcut {};
};

// The whole menu window as the style draws it: its background, then each item in its row.
juce::Image renderMenu (juce::LookAndFeel& style, const std::vector<MenuItem>& items, int width, int itemHeight)
{
    // The border is left free on all four sides: it counts twice in the height, and a row is width
    // - 2 * 2 wide, which is 176 for a menu of 180.
    constexpr int separatorHeight = 8, border = 2;
    int height = 2 * border;

    // The image needs its height before anything is drawn, so the rows are summed first. For
    // learnMenu with rows of 22 that is 2 * 2 + 7 * 22 + 8 = 166. The rule for a row's height must
    // stay the same as in the drawing loop below, or the last rows would be cut off or leave a
    // gap.
    for (const auto& item : items)
        height += item.separator ? separatorHeight : itemHeight;

    // The lambda captures by reference, so it may only run while this call and its arguments are
    // alive.
    return nqrender::renderDrawing (width, height, [&] (juce::Graphics& g) {
        style.drawPopupMenuBackground (g, width, height);
        // Top of the next row. In learnMenu with rows of 22 the first item starts at 2, the
        // separator after four items at 2 + 4 * 22 = 90, and "Channel" at 98.
        int y = border;

        for (const auto& item : items)
        {
            const auto rowHeight = item.separator ? separatorHeight : itemHeight;
            // The two null pointers are the icon and the text colour: no row has an icon, and the
            // choice of text colour is left to the style.
            style.drawPopupMenuItem (g, { border, y, width - 2 * border, rowHeight }, item.separator, item.active,
                                     item.highlighted, item.ticked, item.subMenu, item.text, item.shortcut, nullptr,
                                     nullptr);
            y += rowHeight;
        }
    }, galleryScale, cellBackground);
}

// Covers the states a row can be in: plain, highlighted, ticked, inactive, separator, submenu and
// shortcut, and last highlighted together with inactive, to show how a style settles that
// conflict. Adding an entry makes all three menus below taller.
const std::vector<MenuItem> learnMenu {
    { "MIDI Learn" },
    { "Clear MIDI Learn", false, true, true },
    { "Learnt: CC 74", false, true, false, true },
    { "Unassigned", false, false },
    { "", true },
    { "Channel", false, true, false, false, true },
    { "Copy", false, true, false, false, false, "Ctrl+C" },
    { "Highlighted but disabled", false, false, true },
};

void addPopupMenus (ContactSheet& sheet, ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_MidiLearnPopMenu> learn;
    sheet.add ("MidiLearnPopMenu", renderMenu (learn.get(), learnMenu, 180, 22));
    // The same items in rows of 14 instead of 22, which brings the height from 166 down to 110;
    // the separator keeps its 8.
    sheet.add ("MidiLearnPopMenu, short rows", renderMenu (learn.get(), learnMenu, 180, 14));

    // The combo styles keep the drop-down list of NqCLAF_Base; a private instance takes the colours.
    NqCLAF_FlatMenu flat;
    // Set before renderMenu, which draws with the colours the style holds at that moment.
    flat.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff27282c));
    flat.setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff38bdc5));
    sheet.add ("FlatMenu drop-down (NqCLAF_Base items)", renderMenu (flat, learnMenu, 180, 22));
}

// Three sheets from one file. The file names must differ from those of other sections, since main
// derives the output path from them alone.
const GallerySection::Registration registrations[] = {
    GallerySection::Registration ({ "styles-combobox", "Combo-box styles", 4, addComboBoxes }),
    GallerySection::Registration ({ "styles-combobox-chordnote", "Chord-note pickers", 8, addChordNoteBoxes }),
    GallerySection::Registration ({ "styles-popupmenu", "Popup menus", 3, addPopupMenus }),
};
} // namespace
