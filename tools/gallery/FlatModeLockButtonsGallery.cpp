// Gallery sheet of the relative-mode toggle, the bottom panel's page buttons and the scale lock,
// set up as their panels set them.
#include "ButtonGalleryCells.h"

#include "gui/styles/FlatModeLockButtonStyles.h"

namespace
{
void addFlatModeLockButtons (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_RelModeButton> relMode;
    const juce::SharedResourcePointer<NqCLAF_FlatButton> flat;
    const juce::SharedResourcePointer<NqCLAF_LockButton> lock;

    // Each style gets its own property set, so a value meant for one button cannot leak into
    // another's cells.
    auto relModeProperties = colourProperties ({ { "bgcolor", editorRole (2) }, { "outlinecolor", editorRole (33) } });
    relModeProperties.set ("fontsize", 0.6);
    // The text is empty here, so whatever appears in these cells comes from the style and the
    // properties.
    addButtonStates (sheet, "RelMode", relMode.get(),
                     { "", relModeProperties, editorRole (2), editorRole (36), juce::Colour (0xff707070), juce::Colour (0xff202020) },
                     84, 18);

    auto flatProperties = colourProperties ({ { "bgcolor", editorRole (2) } });
    flatProperties.set ("fontsize", 1.03);
    flatProperties.set ("fontface", "Medium");
    flatProperties.set ("corner", 1.5);
    // Both page buttons share one property set, colours and size. The rows differ in their text
    // alone, which shows a short and a long caption in the same 64 x 16 area.
    for (const auto* text : { "Main", "Setting" })
        addButtonStates (sheet, juce::String ("Flat '") + text + "'", flat.get(),
                         { text, flatProperties, editorRole (2), juce::Colour (0xffdddddd), juce::Colour (0xff7a7a7a),
                           juce::Colour (0xff000000) },
                         64, 16);

    // No colour properties are set for the lock, just a font size; its colours come from the four
    // palette roles in the fixture.
    juce::NamedValueSet lockProperties;
    lockProperties.set ("fontsize", 0.96);
    addButtonStates (sheet, "Lock 'LOCK'", lock.get(),
                     { "LOCK", lockProperties, editorRole (2), editorRole (39), editorRole (22), editorRole (21) }, 40, 14);
}

const GallerySection::Registration registration ({ "styles-flat-mode-lock-buttons",
                                                   "NqCLAF_RelModeButton, NqCLAF_FlatButton, NqCLAF_LockButton", 7,
                                                   addFlatModeLockButtons });
} // namespace
