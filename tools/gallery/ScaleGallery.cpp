// Gallery sheet of the scale section at its size on the Main page (285 x 51) with the power on and
// off, the custom scale for C major and for C-E-G with root D, and the key editor at its call-out
// size over the base-size editor (180 x 139).
#include "GallerySection.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/global/ScaleEditPanel.h"
#include "gui/global/ScalePanel.h"
#include "gui/global/ScalePresetDocument.h"

namespace
{
// Builds real processors and panels in chosen scale states and renders them to one sheet. setScale
// puts the key flags and the root into a processor, then a panel is constructed on that processor,
// brought up to date by hand and drawn. Each panel state gets a new processor, so nothing carries
// over from the cell before.
constexpr int sectionWidth = 285, sectionHeight = 51;
constexpr int editorWidth = 180, editorHeight = 139;

// Flags by pitch class C..B.
void setScale (NqMarlov3AudioProcessor& processor, const std::array<int, 12>& byClass, int root)
{
    // Maps a pitch class to its key number: the white keys C to B are 0 to 6, the black keys 7 to
    // 11. F sharp, class 6, is therefore key 9, and G, class 7, is key 4.
    static const std::array<int, 12> keyOfClass { 0, 7, 1, 8, 2, 3, 9, 4, 10, 5, 11, 6 };

    for (size_t c = 0; c < byClass.size(); ++c)
        processor.paramTree.setProperty (scalepreset::treeKey (keyOfClass[c]), byClass[c], nullptr);

    // Comes after the loop so that all twelve flags are in the tree before the table is rebuilt.
    processor.scaleData.rebuildQuantiseTable();
    auto* rootParameter = processor.valueTreeState.getParameter ("p8_scale_root");
    // The host-facing setter takes a value from 0 to 1, hence the conversion. The root is also
    // written straight into scaleData, so both places agree before a panel is built.
    rootParameter->setValueNotifyingHost (rootParameter->convertTo0to1 ((float) root));
    processor.scaleData.root = root;
}

void addScaleStates (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    struct State
    {
        const char* name;
        std::array<int, 12> flags;
        int root;
        bool power;
    };

    // Flags count from the root, not from C. With C, E and G set (0, 4, 7) and root 2, the
    // sounding classes are 2, 6 and 9: D, F sharp and A.
    for (const auto& s : { State { "C major, power on", { 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1 }, 0, true },
                           State { "C-E-G with root D (D, F#, A lit)", { 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0 }, 2, true },
                           State { "power off (frame only)", { 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1 }, 0, false } })
    {
        // Declared before the panel, which is given references into it, so it is destroyed after
        // the panel.
        NqMarlov3AudioProcessor processor;
        setScale (processor, s.flags, s.root);
        processor.scaleData.scaleOn = s.power;
        ScalePanel panel (processor.valueTreeState, processor.mainTree, processor.paramTree, processor.globalData,
                          processor.scaleData);
        panel.colourIndex = 1;
        panel.refreshColours();
        // The synchronous notification lets the button's listeners react before the panel is
        // rendered a few lines further on.
        panel.powerButton.setToggleState (s.power, juce::sendNotificationSync);
        panel.setSize (sectionWidth, sectionHeight);
        panel.customScale.rebuildKeyboardDisplay();
        sheet.add (s.name, nqrender::renderComponent (panel, sectionWidth, sectionHeight, galleryScale));
    }

    NqMarlov3AudioProcessor processor;
    setScale (processor, { 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1 }, 2);
    ScaleEditPanel editor (processor.paramTree);
    editor.attachHostParameters (processor.valueTreeState);
    sheet.add ("key editor, root D", nqrender::renderComponent (editor, editorWidth, editorHeight, galleryScale));
}

const GallerySection::Registration registration ({ "panels-scale", "ScalePanel, ScaleType1Panel, ScaleEditPanel", 1,
                                                   addScaleStates });
} // namespace
