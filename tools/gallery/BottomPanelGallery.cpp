// Gallery sheet of the bottom panel at the editor's base size, on each of its four pages, in the
// colours of colour index 0 and of index 1 (the editor's own).
#include "GallerySection.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/global/NqMARLOv3_BottomPanel.h"

namespace
{
constexpr int baseWidth = 1000, baseHeight = 59;
const char* const pageNames[] = { "Main", "page 1", "page 2", "Settings" };

void addBottomPanels (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    NqMarlov3AudioProcessor processor;

    for (const int colourIndex : { 0, 1 })
    {
        for (int page = 0; page < BottomMenuButton::numPages; ++page)
        {
            NqMARLOv3_BottomPanel panel (processor.valueTreeState, processor.mainTree, processor.paramTree,
                                         &processor.globalData, &processor.scaleData);
            panel.setColourIndex (colourIndex);
            panel.getPageSelector().pageButtons[(size_t) page].setToggleState (true, juce::sendNotificationSync);
            panel.showPage (page);

            sheet.add (juce::String (pageNames[page]) + ", colour index " + juce::String (colourIndex),
                       nqrender::renderComponent (panel, baseWidth, baseHeight, galleryScale));
        }
    }
}

const GallerySection::Registration registration ({ "panels-bottompanel", "NqMARLOv3_BottomPanel", 1, addBottomPanels });
} // namespace
