// Gallery sheet of the step toggles and the step-page selectors, set up as the pitch-sequencer
// panel and the centre area set them.
#include "ButtonGalleryCells.h"

#include "gui/styles/StepPageButtonStyles.h"

namespace
{
// Two texts by two styles makes four calls. For each text both styles get the same fixture at the
// same 30 x 18 size, so any difference between their cells comes from the style alone.
void addStepButtons (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const auto stepProperties = colourProperties ({ { "bgcolor", editorRole (2) }, { "outlinecolor", editorRole (23) } });
    // Holding the shared pointers in the function keeps both styles alive until all the calls
    // below have returned. The same pattern is used in the functions that follow.
    const juce::SharedResourcePointer<NqCLAF_CenterSqButton> centre;
    const juce::SharedResourcePointer<NqCLAF_Seq1Button> seq1;

    for (const auto* text : { "", "slur" })
    {
        const ButtonFixture step { text, stepProperties, editorRole (2), editorRole (36), editorRole (22), editorRole (21) };
        addButtonStates (sheet, juce::String ("CenterSq '") + text + "'", centre.get(), step, 30, 18);
        addButtonStates (sheet, juce::String ("Seq1 '") + text + "'", seq1.get(), step, 30, 18);
    }
}

void addPageSelector (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_PageButton2> page;
    const juce::SharedResourcePointer<NqCLAF_EditButton> edit;

    // One fixture only, with an empty text and a wide 220 x 16 cell. The fourth colour is the
    // editor role made slightly darker, while the last two are fixed values that don't follow the
    // editor's roles.
    addButtonStates (sheet, "PageButton2", page.get(),
                     { "", colourProperties ({ { "bgcolor", editorRole (2) } }), editorRole (2), editorRole (36).darker (0.1f),
                       juce::Colour (0xff787878), juce::Colour (0xff202020) },
                     220, 16);
}

void addPageButtons (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_CtrlPageButton> ctrlPage;
    const juce::SharedResourcePointer<NqCLAF_EditButton> edit;
    addButtonStates (sheet, "CtrlPage 'R'", ctrlPage.get(),
                     { "R", colourProperties ({ { "bgcolor", editorRole (2) } }), juce::Colour (0xff3a3a3a), editorRole (36),
                       juce::Colour (0xff303030), juce::Colour (0xff303030) },
                     16, 22);

    // The text stays empty and the property set has no entries. The digit goes into the fixture's
    // last field, the name, so the two rows differ in nothing but caption and name.
    for (const auto* name : { "1", "0" })
        addButtonStates (sheet, juce::String ("Edit name '") + name + "'", edit.get(),
                         { "", {}, editorRole (2), editorRole (2), juce::Colour (0xff656565), juce::Colour (0xffffffff), name },
                         18, 18);
}

// These objects are built with the program's other statics and receive the functions as pointers.
// A new sheet function needs an entry here, as nothing else in this file refers to it.
const GallerySection::Registration registrations[] = {
    GallerySection::Registration ({ "styles-step-buttons", "Step toggles: NqCLAF_CenterSqButton, NqCLAF_Seq1Button", 7,
                                    addStepButtons }),
    GallerySection::Registration ({ "styles-page-selector", "Step-page selector: NqCLAF_PageButton2", 2, addPageSelector }),
    GallerySection::Registration ({ "styles-page-buttons", "NqCLAF_CtrlPageButton, NqCLAF_EditButton", 7, addPageButtons }),
};
} // namespace
