// Gallery sheet of the vector icons, each fitted into a box with proportions kept and centred; the
// box is outlined so the fitting shows.
#include "IconGalleryCells.h"

#include "gui/styles/IconPaths.h"

namespace
{
void addIcons (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    addIconCells (sheet, {
        { "chevronLeft", nq::icons::chevronLeft },       { "chevronRight", nq::icons::chevronRight },
        { "menuBars", nq::icons::menuBars },             { "diceFace", nq::icons::diceFace },
        { "powerSymbol", nq::icons::powerSymbol },       { "padlockClosed", nq::icons::padlockClosed },
        { "padlockOpen", nq::icons::padlockOpen },       { "curvedArrow", nq::icons::curvedArrow },
        { "openHand", nq::icons::openHand },             { "upDownArrows", nq::icons::upDownArrows },
        { "sliderBars", nq::icons::sliderBars },         { "thinArrowRight", nq::icons::thinArrowRight },
        { "thinArrowLeft", nq::icons::thinArrowLeft },   { "thinArrowUp", nq::icons::thinArrowUp },
        { "thinArrowDown", nq::icons::thinArrowDown },
    });
}

const GallerySection::Registration registration ({ "styles-icons", "Icon outlines (fitted, centred)", 5, addIcons });
} // namespace
