// Gallery sheets of the icon button styles, the main-panel and top-bar button styles, and the
// icon outlines they draw.
#include "ButtonGalleryCells.h"
#include "IconGalleryCells.h"

#include "gui/styles/ChordEditButtonStyle.h"
#include "gui/styles/IconButtonIcons.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/MainPanelButtonStyles.h"
#include "gui/styles/MainPanelIcons.h"
#include "gui/styles/ModulatorSymbols.h"

namespace
{
using nqrender::ContactSheet;
using nqrender::ScopedBaseStyle;

void addOwnIcons (ContactSheet& sheet, ScopedBaseStyle&)
{
    // The last entry comes from the chord edit button style instead of nq::icons, because that
    // class holds its own outline. With one cell each, the 24 outlines fill four rows of the
    // sheet's six columns.
    addIconCells (sheet, {
        { "powerRing", nq::icons::powerRing },         { "triangleDown", nq::icons::triangleDown },
        { "triangleRight", nq::icons::triangleRight }, { "expandArrows", nq::icons::expandArrows },
        { "nodes", nq::icons::nodes },                 { "closeCross", nq::icons::closeCross },
        { "sortBars", nq::icons::sortBars },           { "eraser", nq::icons::eraser },
        { "keyboard", nq::icons::keyboard },           { "group", nq::icons::group },
        { "metronome", nq::icons::metronome },         { "plusMinus", nq::icons::plusMinus },
        { "roundPadlockClosed", nq::icons::roundPadlockClosed },
        { "roundPadlockOpen", nq::icons::roundPadlockOpen },
        { "speakerMute", nq::icons::speakerMute },     { "thruArrow", nq::icons::thruArrow },
        { "undoArrow", nq::icons::undoArrow },         { "redoArrow", nq::icons::redoArrow },
        { "phaseInvert", nq::icons::phaseInvert },     { "crossSquared", nq::icons::crossSquared },
        { "fuelPump", nq::icons::fuelPump },           { "plugConnected", nq::icons::plugConnected },
        { "plugApart", nq::icons::plugApart },         { "pencil", NqCLAF_ChordEditButton::pencilIcon },
    });
}

// Colours shared by the functions below; changing one alters several sheets at once.
const juce::Colour grey (0xff303030), light (0xffe0e0e0), unit (0xff38bdc5);

void addSvgButtons (ContactSheet& sheet, ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_SvgButton> svg;

    // The empty name is part of the list, so the sheet also shows what the style draws when no
    // icon is named.
    for (const auto* name : { "power", "minimize", "menu", "<", ">", "expand", "mod", "" })
    {
        juce::NamedValueSet properties;
        // The icon is chosen through this property; the button text stays empty in the fixture
        // below.
        properties.set ("svgname", name);
        // The name is wrapped in a juce::String so that == compares characters; between two char
        // pointers it would compare addresses.
        properties.set ("scale", juce::String (name) == "menu" ? 0.85 : 0.9);
        addButtonStates (sheet, juce::String ("svg \"") + name + "\"", *svg,
                         { {}, properties, juce::Colour (0xff080808), unit, grey.brighter (0.8f), light }, 24, 24);
    }

    const juce::SharedResourcePointer<NqCLAF_NumbPwrButton> numbPower;

    // -1 shows an index below zero next to two ordinary ones. The other properties and the colours
    // stay the same, so differences between the rows come from the index.
    for (const int unitIndex : { -1, 0, 14 })
    {
        juce::NamedValueSet properties;
        properties.set ("uniti", unitIndex);
        properties.set ("svgname", "menu");
        addButtonStates (sheet, "unit power uniti " + juce::String (unitIndex), *numbPower,
                         { {}, properties, juce::Colour (0xff080808), unit, juce::Colour (0xff505050), unit }, 26, 26);
    }
}

void addPowerAndCloseButtons (ContactSheet& sheet, ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_PowerButton> power;
    // The layer colour has alpha 0x30, 48 of 255 or about 19 percent, so what lies beneath it
    // stays visible.
    addButtonStates (sheet, "power", *power, { {}, colourProperties ({ { "bglayercolor", juce::Colour (0x3038bdc5) } }),
                                               juce::Colour (0xff080808), unit, juce::Colour (0xff505050), unit }, 20, 20);

    const juce::SharedResourcePointer<NqCLAF_CloseButton> close;

    // The text is what varies here, with no properties set. "Other" stands next to the four
    // specific words to show how the style handles a text outside that group.
    for (const auto* text : { "Close", "Sort", "Eraser", "Key", "Other" })
        addButtonStates (sheet, text, *close, { text, {}, juce::Colour (0xff141414), unit, juce::Colour (0xff909090), light },
                         24, 24);
}

void addSeq1SvgButtons (ContactSheet& sheet, ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_SEQ1SvgButton> seq1;

    for (const auto* text : { "chord", "lock", "sync", "rel" })
    {
        // The set is built anew for each text, but with equal values, so the rows differ in their
        // text alone.
        auto properties = colourProperties ({ { "bgcolor", juce::Colour (0xff080808) }, { "outlinecolor", juce::Colour (0xff171717) },
                                              { "focuscolor", juce::Colour (0xffc0c0c0) } });
        properties.set ("reducefactor", 0.11);
        addButtonStates (sheet, text, *seq1, { text, properties, juce::Colour (0xff080808), unit, juce::Colour (0xff606060),
                                               juce::Colour (0xff202020) }, 22, 22);
    }
}

void addMainPanelButtons (ContactSheet& sheet, ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_MidiButton> midi;

    // Each text carries its own font size: "CH LOCK", the longest, gets 0.6 and the others 0.61.
    for (const auto& [text, size] : { std::pair { "MUTE", 0.61 }, { "THRU", 0.61 }, { "CH LOCK", 0.6 } })
    {
        auto properties = colourProperties ({ { "bgcolor", juce::Colour (0xff000000) } });
        properties.set ("fontsize", size);
        // The first three fixture colours are black like bgcolor, so the last one is the sole
        // bright colour the fixture supplies.
        addButtonStates (sheet, text, *midi, { text, properties, juce::Colour (0xff000000), juce::Colour (0xff000000),
                                               juce::Colour (0xff000000), juce::Colour (0xff00fdff) }, 50, 20);
    }

    const juce::SharedResourcePointer<NqCLAF_MuteButton> mute;

    // The text is empty and the varying word goes into the fixture's last field, the component
    // name. "mute" and "Mute" differ in case alone, which shows whether the style tells them
    // apart.
    for (const auto* name : { "mute", "thru", "Mute" })
        addButtonStates (sheet, juce::String ("mute style, name ") + name, *mute,
                         { {}, {}, juce::Colour (0xff808080), unit, juce::Colour (0xff909090), juce::Colour (0xff000000), name },
                         40, 30);

    const juce::SharedResourcePointer<NqCLAF_ChLockButton> chLock;
    // Neither a text nor a name is given, so the drawing rests on the style, the four colours and
    // the button state.
    addButtonStates (sheet, "ch lock style", *chLock,
                     { {}, {}, juce::Colour (0xff808080), unit, juce::Colour (0xff909090), juce::Colour (0xff000000) }, 40, 40);
}

void addTopBarButtons (ContactSheet& sheet, ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_PresetButton> preset;
    // One property set serves both the single buttons and the connected row, so the two can be
    // compared without a difference in colour or font size.
    auto properties = colourProperties ({ { "outlinecolor", juce::Colour (0xff505050) }, { "bgcolor", juce::Colour (0xff000000) } });
    properties.set ("fontsize", 0.6);

    for (const auto* text : { "Menu", "<", ">", "Save", "Undo", "Redo", "Browser" })
        addButtonStates (sheet, text, *preset,
                         { text, properties, juce::Colour (0xff27282c), juce::Colour (0xffcccccc), juce::Colour (0xff808080),
                           juce::Colour (0xffd5d5d5) }, 56, 20);

    // The row is collected first because addConnectedRow takes all its buttons together, unlike
    // addButtonStates, which takes one fixture per call.
    std::vector<ButtonFixture> row;

    for (const auto* text : { "Save", "Save as", "Undo", "Redo", "Browser" })
        row.push_back ({ text, properties, juce::Colour (0xff27282c), juce::Colour (0xffcccccc), juce::Colour (0xff808080),
                         juce::Colour (0xffd5d5d5) });

    // The final 4 is the zero-based index of the button that is on: Save 0, Save as 1, Undo 2,
    // Redo 3, Browser 4. Adding or reordering entries above means changing this index and the
    // caption too.
    addConnectedRow (sheet, "connected row, Browser on", *preset, row, 56, 20, 4);
}

void addUnitAddButtons (ContactSheet& sheet, ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_CenterUnitAddButton> add;

    // The u suffix makes the colour type in the pair explicitly unsigned, which is what the
    // juce::Colour constructor takes for an ARGB value.
    for (const auto& [text, colour] : { std::pair { "Pitch SEQ1", 0xff34aa91u }, { "Param SEQ2", 0xfff0c50fu },
                                        { "CC SEQ3", 0xfff7798au }, { "Oct/TP SEQ", 0xff00a1e9u }, { "CC Rack1", 0xff9554afu } })
    {
        // The accent of each unit is used three times, for the outline here and for the last two
        // fixture colours, while the backgrounds stay the same grey for all five.
        auto properties = colourProperties ({ { "bgcolor", juce::Colour (0xff484848) }, { "outlinecolor", juce::Colour (colour) } });
        properties.set ("fontsize", 0.55);
        properties.set ("fontface", "SemiBold");
        properties.set ("corner", 1.0);
        addButtonStates (sheet, text, *add, { text, properties, juce::Colour (0xff2a2a2a), juce::Colour (0xff3a3a3a),
                                              juce::Colour (colour), juce::Colour (colour) }, 80, 24);
    }
}

// Sections are appended in the order of this array. The first string of each entry becomes the PNG
// name, so it must differ from those of all other sections or one sheet would overwrite another.
const GallerySection::Registration registrations[] = {
    GallerySection::Registration ({ "styles-icons-own", "Icon outlines of the icon, main-panel and modulator buttons", 6, addOwnIcons }),
    GallerySection::Registration ({ "styles-svg-buttons", "NqCLAF_SvgButton, NqCLAF_NumbPwrButton", 7, addSvgButtons }),
    GallerySection::Registration ({ "styles-power-close-buttons", "NqCLAF_PowerButton, NqCLAF_CloseButton", 7, addPowerAndCloseButtons }),
    GallerySection::Registration ({ "styles-seq1svg-buttons", "NqCLAF_SEQ1SvgButton", 7, addSeq1SvgButtons }),
    GallerySection::Registration ({ "styles-main-panel-buttons", "NqCLAF_MidiButton, NqCLAF_MuteButton, NqCLAF_ChLockButton", 7,
                                    addMainPanelButtons }),
    GallerySection::Registration ({ "styles-top-bar-buttons", "NqCLAF_PresetButton", 7, addTopBarButtons }),
    GallerySection::Registration ({ "styles-unit-add-buttons", "NqCLAF_CenterUnitAddButton", 7, addUnitAddButtons }),
};
} // namespace
