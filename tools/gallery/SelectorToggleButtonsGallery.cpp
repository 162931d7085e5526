// Gallery sheet of the selector and toggle styles: direction and clock-type rows, snapshot slots,
// arrows, the octave box and the recorder target cells.
#include "ButtonGalleryCells.h"

#include "gui/styles/SelectorToggleButtonStyles.h"

namespace
{
// Draws the selector, snapshot, arrow, octave and target button styles, either as single buttons
// in their states or as connected rows. Most fixtures come from selector(), which gives a button
// text the common editor colours and fills in the background and outline properties only where the
// caller has not set them. Each sheet function holds its shared style while it draws, and the
// registrations at the end give every function its sheet. The octave and target buttons build
// their fixtures directly because they use other colours.
ButtonFixture selector (const juce::String& text, juce::NamedValueSet properties = {})
{
    // Skips keys that are already present, so a caller's own bgcolor or outlinecolor wins over the
    // default. The set was passed by value, so the caller's copy is unchanged.
    for (const auto& [key, value] : colourProperties ({ { "bgcolor", editorRole (2) }, { "outlinecolor", editorRole (23) } }))
        if (! properties.contains (key))
            properties.set (key, value);

    return { text, properties, editorRole (18), editorRole (19), editorRole (20), editorRole (21) };
}

void addDirButtons (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_DirButton> dir;

    // The caption starts from a juce::String because two plain character pointers cannot be joined
    // with +.
    for (const auto* text : { ">", "<", "1/16" })
        addButtonStates (sheet, juce::String ("Dir '") + text + "'", dir.get(), selector (text), 36, 18);

    juce::NamedValueSet svg;
    svg.set ("svgflag", 1);
    addButtonStates (sheet, "Dir 'Menu' svgflag", dir.get(), selector ("Menu", svg), 36, 18);

    juce::NamedValueSet curved;
    curved.set ("curvefactor", 6.0);
    // The last argument is the zero-based position of the button that is on: 1 lights "<" here,
    // and 0 lights "Nrm" in the next row. All four fixtures carry the same curvefactor, so the row
    // is drawn with one corner setting.
    addConnectedRow (sheet, "Dir row, connected, curvefactor 6", dir.get(),
                     { selector (">", curved), selector ("<", curved), selector ("><1", curved), selector ("?", curved) }, 36,
                     18, 1);
    // These fixtures do not set curvefactor at all, so the row shows what the style does when the
    // property is absent.
    addConnectedRow (sheet, "Dir row, curvefactor 0", dir.get(),
                     { selector ("Nrm"), selector ("Trp"), selector ("Dot") }, 36, 18, 0);

    const juce::SharedResourcePointer<NqCLAF_MwScrlButton> mwScrl;
    addButtonStates (sheet, "MwScrl 'onoff'", mwScrl.get(), selector ("onoff"), 36, 18);
}

void addSnapArrowButtons (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_SnapButton> snap;
    addButtonStates (sheet, "Snap '0'", snap.get(), selector ("0"), 20, 20);
    addButtonStates (sheet, "Snap '7'", snap.get(), selector ("7"), 20, 20);

    // The slots are given the digits "0" to "7" as text, while the caption names them A to H. The
    // on position 2 is thus the third slot, C.
    std::vector<ButtonFixture> slots;
    for (int i = 0; i < 8; ++i)
        slots.push_back (selector (juce::String (i)));
    addConnectedRow (sheet, "Snap row A..H, C on", snap.get(), slots, 20, 20, 2);

    const juce::SharedResourcePointer<NqCLAF_ArrowButton> arrow;
    for (const auto* text : { "right", "left", "up", "down", "dice" })
        addButtonStates (sheet, juce::String ("Arrow '") + text + "'", arrow.get(), selector (text), 20, 20);
}

void addOctTargetButtons (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_OctButton> oct;
    // Built without selector() because this style also takes a layer colour and a focus colour.
    // The layer has an alpha of 0x20, about 13 percent, so it only tints what lies below it.
    const auto octProperties = colourProperties ({ { "bgcolor", editorRole (2) },
                                                   { "bglayercolor", juce::Colour (0x2038bdc5) },
                                                   { "focuscolor", editorRole (36) },
                                                   { "outlinecolor", editorRole (23) } });
    addButtonStates (sheet, "Oct", oct.get(), { "+1", octProperties, editorRole (18), editorRole (36), {}, {} }, 24, 14);

    const juce::SharedResourcePointer<NqCLAF_SwgTarButton> target;
    // The bgcolor comes from role 3 instead of the role 2 used by selector(), and no outlinecolor
    // is set.
    for (const auto* text : { "1", "5" })
        addButtonStates (sheet, juce::String ("SwgTar '") + text + "'", target.get(),
                         { text, colourProperties ({ { "bgcolor", editorRole (3) } }), editorRole (18), editorRole (36),
                           juce::Colour (0xff909090), juce::Colour (0xff000000) },
                         20, 20);
}

const GallerySection::Registration registrations[] = {
    GallerySection::Registration ({ "styles-selector-buttons", "NqCLAF_DirButton, NqCLAF_MwScrlButton", 7, addDirButtons }),
    GallerySection::Registration ({ "styles-snap-arrow-buttons", "NqCLAF_SnapButton, NqCLAF_ArrowButton", 7, addSnapArrowButtons }),
    GallerySection::Registration ({ "styles-oct-target-buttons", "NqCLAF_OctButton, NqCLAF_SwgTarButton", 7, addOctTargetButtons }),
};
} // namespace
