// Gallery sheet of the text buttons of the main, scale and recorder panels and the record button.
#include "ButtonGalleryCells.h"

#include "gui/styles/MenuRecordButtonStyles.h"

namespace
{
// Both styles go through addButtonStates, which receives a caption, the style, a fixture
// describing the button and the size.
void addMenuRecordButtons (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_ModOpenButton> modOpen;
    auto properties = colourProperties ({ { "bgcolor", editorRole (3) } });
    properties.set ("corner", 2.0);

    // Captures properties by reference and copies them into each fixture, so "corner" has to be
    // set before the first call. The name is left empty unless a caller passes one.
    const auto textButton = [&] (const juce::String& text, const juce::String& name = {}) {
        return ButtonFixture { text, properties, juce::Colour (0xff505050), editorRole (36), juce::Colour (0xffa0a0a0),
                               juce::Colour (0xff000000), name };
    };

    for (const auto* text : { "ReStart", "EDIT", "Menu", "<", ">" })
        addButtonStates (sheet, juce::String ("ModOpen '") + text + "'", modOpen.get(), textButton (text), 60, 20);

    // This pair has the same text, colours and size and differs only in the button's name, so a
    // difference between the two rows comes from the style's handling of that name.
    addButtonStates (sheet, "ModOpen named 'Preset'", modOpen.get(), textButton ("Dorian minor pentatonic", "Preset"), 100, 20);
    addButtonStates (sheet, "ModOpen not named 'Preset'", modOpen.get(), textButton ("Dorian minor pentatonic"), 100, 20);

    const juce::SharedResourcePointer<NqCLAF_RecButton> rec;
    // The fixture has no text and no properties, and its last two colours are grey and red.
    addButtonStates (sheet, "Rec", rec.get(),
                     { "", {}, editorRole (3), editorRole (3), juce::Colour (0xff808080), juce::Colour (0xffff3030) }, 30, 30);
}

const GallerySection::Registration registration ({ "styles-menu-record-buttons", "NqCLAF_ModOpenButton, NqCLAF_RecButton", 7,
                                                   addMenuRecordButtons });
} // namespace
