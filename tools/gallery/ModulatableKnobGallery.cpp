// Gallery sheet of the modulatable knob with its two modulation slots, and the pair of slots.
#include "GallerySection.h"

#include "gui/styles/NqModulatableKnob.h"
#include "gui/styles/NqPairOfModKnobs.h"

namespace
{
const juce::Colour cellBackground (0xff101010);

// One knob with its two slots: the source and depth of each, the knob's own value, and whether the
// slots sit at the side.
struct KnobCase
{
    const char* caption;
    int source1, source2;
    double depth1, depth2, value;
    bool sideSlots;
};

void addModulatableKnobs (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    // Going by the captions, source 0 is no assignment, 1 to 3 are MOD1 to MOD3 and 10 is MACRO2.
    for (const auto& c : { KnobCase { "unassigned, named ----", 0, 0, 0.0, 0.0, 0.3, false },
                           KnobCase { "MOD1 +0.5, MOD2 -0.8", 1, 2, 0.5, -0.8, 0.4, false },
                           KnobCase { "MACRO2 +1, none", 10, 0, 1.0, 0.0, 0.6, false },
                           KnobCase { "side slots, MOD3 +0.7", 3, 4, 0.7, 0.3, 0.5, true } })
    {
        // A new tree for each case: all knobs attach under the same key, so a shared tree could
        // carry stored values from one cell into the next.
        juce::ValueTree tree ("ptchsq1");
        NqModulatableKnob knob;
        knob.sideSlots = c.sideSlots ? 1 : 0;
        knob.attachToState (tree, "p1m11_pch1", (float) c.value, { 0.0, 1.0 });

        // Only the first case has both sources at 0, so it alone keeps the name the knob starts
        // with.
        if (c.source1 != 0 || c.source2 != 0)
            knob.valueSlider.setName ("Pitch");

        knob.setKnobColour (juce::Colour (0xff080808));
        knob.setOutlineColour (juce::Colour (0xff202020));
        knob.slots[0].setSource (c.source1);
        knob.slots[1].setSource (c.source2);
        // The synchronous notification runs the slider's listeners inside this call, so they have
        // reacted before the knob is rendered; no message loop runs here to deliver a later one.
        knob.slots[0].depthKnob.setValue (c.depth1, juce::sendNotificationSync);
        knob.slots[1].depthKnob.setValue (c.depth2, juce::sendNotificationSync);
        knob.valueSlider.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0x8038bdc5));
        sheet.add (c.caption, nqrender::renderComponent (knob, 60, 60, galleryScale, cellBackground));
    }

    // The slot count and the width vary separately: 30 per slot for the first two pairs, 15 for
    // the last. Spelling out the first std::pair gives the list its element type.
    for (const auto& [count, width] : { std::pair { 1, 30 }, { 2, 60 }, { 2, 30 } })
    {
        juce::ValueTree tree ("ptchsq1");
        NqPairOfModKnobs pair (count);
        pair.attachToState (tree, "p1m11_oct1");
        // Only slot 0 is set, as it is the one that exists for both counts; a second slot shows
        // its initial state.
        pair.slots[0].setSource (1);
        pair.slots[0].depthKnob.setValue (0.6, juce::sendNotificationSync);
        sheet.add ("pair of " + juce::String (count) + ", " + juce::String (width) + " x 20",
                   nqrender::renderComponent (pair, width, 20, galleryScale, cellBackground));
    }
}

const GallerySection::Registration registration ({ "styles-modulatable-knob",
                                                   "NqModulatableKnob and NqPairOfModKnobs", 4, addModulatableKnobs });
} // namespace
