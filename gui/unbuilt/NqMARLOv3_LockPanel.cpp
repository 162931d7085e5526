/*
 * Builds a column of toggle buttons and binds each to its own property in the GUI state, so a
 * click is kept there without any host parameter. Colours come from the palette by colourIndex,
 * and resized places the toggles at fixed fractions of the height.
 */
#include "gui/unbuilt/NqMARLOv3_LockPanel.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/WidgetBindings.h"
#include "gui/unbuilt/SEQ1Colours.h"

namespace
{
const char* const rowNames[seq1::numLockRows] = { "N", "O", "V", "G", "P", "S", "OO" };
// Fractions of the full height, in the order of rowNames. The closest two are 0.079 apart, more
// than the 0.065 toggle height, so neighbours do not overlap.
const float toggleTops[seq1::numLockRows] = { 0.117f, 0.39f, 0.53f, 0.618f, 0.697f, 0.778f, 0.858f };
} // namespace

NqMARLOv3_LockPanel::NqMARLOv3_LockPanel (juce::ValueTree guiState) : tree (std::move (guiState))
{
    // Keys count from 1 and arrays from 0: k = 3 binds lockKey (3) to toggles[2], labelled "V".
    for (int k = 1; k <= seq1::numLockRows; ++k)
    {
        auto& toggle = toggles[(size_t) (k - 1)];
        addAndMakeVisible (toggle);
        toggle.setLookAndFeel (&lockStyle.get());
        toggle.setButtonText (rowNames[k - 1]);
        toggle.getProperties().set ("labeltext", rowNames[k - 1]);
        toggle.setClickingTogglesState (true);

        if (tree.isValid())
            bindButtonToProperty (tree, seq1::lockKey (k), false, toggle);
    }

    refreshColours();
}

NqMARLOv3_LockPanel::~NqMARLOv3_LockPanel()
{
    // JUCE expects no component to be using a look-and-feel when it is deleted, so the shared
    // style is detached here.
    for (auto& toggle : toggles)
        toggle.setLookAndFeel (nullptr);
}

void NqMARLOv3_LockPanel::refreshColours()
{
    currentColour = palette->role (1, colourIndex);

    for (auto& toggle : toggles)
    {
        nq::writeColourProperty (toggle, "focuscolor", palette->role (23, colourIndex));
        nq::writeColourProperty (toggle, "outlinecolor", palette->role (23, colourIndex));
        seq1colours::applyToggleColours (toggle, palette->role (4, colourIndex), palette->role (1, colourIndex),
                                         palette->role (28, colourIndex), palette->role (21, colourIndex));
    }

    repaint();
}

void NqMARLOv3_LockPanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void NqMARLOv3_LockPanel::resized()
{
    const int h = getHeight();
    const int inner = juce::jmax (0, h - 2);
    const int c = juce::jmin (inner, nq::scaledSize (inner, 0.065f));

    for (int i = 0; i < seq1::numLockRows; ++i)
        toggles[(size_t) i].setBounds (1, nq::scaledSize (h, toggleTops[i]), juce::jmax (0, getWidth() - 2), c);
}
