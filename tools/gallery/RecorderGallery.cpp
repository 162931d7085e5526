// Gallery sheet of the "Midi Recorder" section at its size on the Main page (113 x 51): idle,
// armed, and with a take (slot 0's drag item shown), in the colours of index 0 and of index 1;
// and the track-target editor at its call-out size over the base-size editor (200 x 119).
#include "GallerySection.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/global/RecEditPanel.h"
#include "gui/global/RecPanel.h"

namespace
{
constexpr int sectionWidth = 113, sectionHeight = 51;
constexpr int editorWidth = 200, editorHeight = 119;   // 0.2 and 0.3 of 1000 x 398

void addRecorderStates (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    NqMarlov3AudioProcessor processor;

    for (const int colourIndex : { 0, 1 })
    {
        for (const auto* state : { "idle", "armed", "with a take" })
        {
            RecPanel panel (processor.paramTree, processor.globalData);
            panel.setColourIndex (colourIndex);
            panel.recButton.setToggleState (juce::String (state) == "armed", juce::dontSendNotification);
            panel.dragItems[0]->setVisible (juce::String (state) == "with a take");

            sheet.add (juce::String (state) + ", colour index " + juce::String (colourIndex),
                       nqrender::renderComponent (panel, sectionWidth, sectionHeight, galleryScale));
        }
    }

    const juce::SharedResourcePointer<GuiPalette> palette;
    RecEditPanel targets (processor.paramTree, palette->role (3, 1).getARGB());
    targets.tracks[1]->toggles[4].setToggleState (true, juce::dontSendNotification);
    sheet.add ("target editor (track 2 also records CC unit 1)",
               nqrender::renderComponent (targets, editorWidth, editorHeight, galleryScale));
}

const GallerySection::Registration registration ({ "panels-recorder", "RecPanel, RecEditPanel", 1, addRecorderStates });
} // namespace
