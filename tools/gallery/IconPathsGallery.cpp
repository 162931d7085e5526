// Gallery sheet of the vector icons, each fitted into a box with proportions kept and centred; the
// box is outlined so the fitting shows.
#include "GallerySection.h"

#include "gui/styles/IconPaths.h"

namespace
{
void addIcons (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const std::pair<const char*, juce::Path (*)()> icons[] = {
        { "chevronLeft", nq::icons::chevronLeft },       { "chevronRight", nq::icons::chevronRight },
        { "menuBars", nq::icons::menuBars },             { "diceFace", nq::icons::diceFace },
        { "powerSymbol", nq::icons::powerSymbol },       { "padlockClosed", nq::icons::padlockClosed },
        { "padlockOpen", nq::icons::padlockOpen },       { "curvedArrow", nq::icons::curvedArrow },
        { "openHand", nq::icons::openHand },             { "upDownArrows", nq::icons::upDownArrows },
        { "sliderBars", nq::icons::sliderBars },         { "thinArrowRight", nq::icons::thinArrowRight },
        { "thinArrowLeft", nq::icons::thinArrowLeft },   { "thinArrowUp", nq::icons::thinArrowUp },
        { "thinArrowDown", nq::icons::thinArrowDown },
    };

    for (const auto& [name, make] : icons)
        sheet.add (name, nqrender::renderDrawing (
                             80, 60,
                             [makeIcon = make] (juce::Graphics& g) {
                                 const juce::Rectangle<float> box (4.0f, 4.0f, 72.0f, 52.0f);
                                 g.setColour (juce::Colour (0xff505050));
                                 g.drawRect (box, 0.5f);
                                 g.setColour (juce::Colours::white);
                                 g.fillPath (nq::icons::fittedInto (makeIcon(), box));
                             },
                             galleryScale, juce::Colour (0xff101010)));
}

const GallerySection::Registration registration ({ "styles-icons", "Icon outlines (fitted, centred)", 5, addIcons });
} // namespace
