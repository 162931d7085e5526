// Gallery sheet of the piano keys of the scale editor and note pickers.
#include "ButtonGalleryCells.h"

#include "gui/styles/ScaleKeyButtonStyle.h"

namespace
{
// Draws the piano key style as a white key, a black key and a wide key, each through
// addButtonStates with its own size and colours. The background colour and the note name reach the
// style as properties, the other colours as fields of the fixture.
void addScaleKeys (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_ScaleKeyButton> style;

    auto white = colourProperties ({ { "bgcolor", editorRole (3) } });
    white.set ("dispnote", "C");
    addButtonStates (sheet, "white key 'C'", style.get(),
                     { "", white, juce::Colour (0xffd8d8d8), editorRole (36), juce::Colour (0xff404040), juce::Colour (0xff000000) },
                     20, 60);

    // Built anew rather than copied from the white key, so each key's dispnote belongs to its own
    // set.
    auto black = colourProperties ({ { "bgcolor", editorRole (3) } });
    black.set ("dispnote", "C#");
    addButtonStates (sheet, "black key 'C#'", style.get(),
                     { "", black, juce::Colour (0xff303030), editorRole (36), juce::Colour (0xffb0b0b0), juce::Colour (0xff000000) },
                     14, 38);

    // Leaves dispnote unset to cover a key without a note name, at a width greater than its
    // height.
    addButtonStates (sheet, "wide key, no dispnote", style.get(),
                     { "", colourProperties ({ { "bgcolor", editorRole (3) } }), juce::Colour (0xff606060), editorRole (36),
                       juce::Colour (0xffd0d0d0), juce::Colour (0xff000000) },
                     40, 18);
}

const GallerySection::Registration registration ({ "styles-scale-key-buttons", "NqCLAF_ScaleKeyButton", 7, addScaleKeys });
} // namespace
