/*
 * Builds each icon's outline and fills it in white, fitted into a grey-outlined box, as one
 * captioned cell of the sheet.
 */
#include "IconGalleryCells.h"

#include "gui/styles/IconPaths.h"

void addIconCells (nqrender::ContactSheet& sheet, std::initializer_list<NamedIcon> icons)
{
    for (const auto& [name, make] : icons)
        sheet.add (name, nqrender::renderDrawing (
                             80, 60,
                             [makeIcon = make] (juce::Graphics& g) {
                                 // A margin of 4 on all sides of the 80 x 60 drawing: 80 - 2 * 4 =
                                 // 72 wide, 60 - 2 * 4 = 52 high.
                                 const juce::Rectangle<float> box (4.0f, 4.0f, 72.0f, 52.0f);
                                 g.setColour (juce::Colour (0xff505050));
                                 g.drawRect (box, 0.5f);
                                 g.setColour (juce::Colours::white);
                                 g.fillPath (nq::icons::fittedInto (makeIcon(), box));
                             },
                             galleryScale, juce::Colour (0xff101010)));
}
