// Gallery sheet of the pitch unit's modulator area at the size of the pitch panel's lower pane
// (600 x 150): tab 0 with modulator 1 powered and 2 not, tab 3 with modulator 7 powered in the
// probability-LFO mode, and modulator 1's drag item hovered.
#include "GallerySection.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/modulation/SeqUnitModPanelMain.h"
#include "state/TreeEditLock.h"

namespace
{
constexpr int areaWidth = 600, areaHeight = 150;

void pump() { juce::MessageManager::getInstance()->runDispatchLoopUntil (50); }

void addModulatorAreaStates (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    NqMarlov3AudioProcessor processor;
    auto modulators = processor.paramTree.getChildWithName ("modmain").getChildWithName ("ptchsq1mod");
    state::setTreeProperty (modulators.getChildWithName ("mod1"), "p6m111_pwr", 1);
    state::setTreeProperty (modulators.getChildWithName ("mod7"), "p6m117_pwr", 1);
    state::setTreeProperty (modulators.getChildWithName ("mod7"), "p6m117_engn", 2);

    SeqUnitModPanelMain area (modulators, &processor.lfoData, 0);
    area.setSize (areaWidth, areaHeight);
    pump();
    sheet.add ("tab 0: modulator 1 powered, 2 off", nqrender::renderComponent (area, areaWidth, areaHeight, galleryScale));

    auto& item = area.getContent (0)->getPanel (0).header.dragItem;
    item.mouseEnter (nqrender::mouseEventOn (item, {}, { 5.0f, 5.0f }, { 5.0f, 5.0f }));
    sheet.add ("tab 0: modulator 1's drag item hovered", nqrender::renderComponent (area, areaWidth, areaHeight, galleryScale));
    item.mouseExit (nqrender::mouseEventOn (item, {}, { 5.0f, 5.0f }, { 5.0f, 5.0f }));

    state::setTreeProperty (modulators, "p6m110_tab", 3);
    pump();
    sheet.add ("tab 3: modulator 7 powered (PLFO), 8 off", nqrender::renderComponent (area, areaWidth, areaHeight, galleryScale));
}

const GallerySection::Registration registration ({ "panels-modulator-area", "SeqUnitModPanelMain", 1, addModulatorAreaStates });
} // namespace
