/*
 * Places two neighbouring modulator panels side by side with a separator between them. The
 * constructor builds both panels and binds each to its own child of the modulator tree. The owner
 * then passes the unit's colour through setUnitColour, which reaches the separator and both
 * panels.
 */
#include "gui/modulation/SeqUnitModTabContent.h"

#include "core/UnitIdentifiers.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr double separatorShade = 0.42553192;
} // namespace

SeqUnitModTabContent::SeqUnitModTabContent (juce::ValueTree modulatorTree, LfoData* data, int unitKind, int unitIndex,
                                            int tab)
    : tabIndex (tab), backgroundColour (palette->role (backgroundRole, 0))
{
    const int flatUnit = units::flatIndex (unitKind, unitIndex);

    for (int i = 0; i < modulatorsPerTab; ++i)
        panels[(size_t) i] = std::make_unique<FloatUnitPanel> (data, ModulatorIdentity { flatUnit, modulatorsPerTab * tab + i });

    // Filled with the background colour, the separator cannot be seen until setUnitColour is
    // called.
    separator.setFill (backgroundColour);
    addAndMakeVisible (separator);

    for (int i = 0; i < modulatorsPerTab; ++i)
    {
        // Zero-based within the unit: tab 2 holds modulators 4 and 5, bound to "mod5" and "mod6".
        // If that child is absent, the panel is given an invalid tree.
        const int modulator = modulatorsPerTab * tab + i;
        panels[(size_t) i]->attachToState (modulatorTree.getChildWithName ("mod" + juce::String (modulator + 1)),
                                           makeParamPrefix (unitKind, unitIndex, modulator));
        addAndMakeVisible (*panels[(size_t) i]);
    }

    setOpaque (true);
}

juce::String SeqUnitModTabContent::makeParamPrefix (int unitKind, int unitIndex, int modulator)
{
    // Modulators count from 1 in the key, as digit 0 belongs to the area's own keys: kind 0, unit
    // 0, modulator 4 gives "p6m115_".
    return units::modulatorPrefix (unitKind, unitIndex, modulator + 1);
}

void SeqUnitModTabContent::setUnitColour (juce::Colour colour)
{
    separator.setFill (nq::darkenChannels (colour, separatorShade));

    for (auto& panel : panels)
        panel->setUnitColour (colour);
}

void SeqUnitModTabContent::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void SeqUnitModTabContent::resized()
{
    const int w = juce::jmax (0, getWidth() - 2), h = juce::jmax (0, getHeight() - 2);
    const int w2 = juce::jmax (0, w - 2), h2 = juce::jmax (0, h - 2);
    const int half = juce::jmin (w2, nq::scaledSize (w2, 0.5f));
    const int rest = w2 - half;

    juce::Path line;
    line.addRectangle (juce::Rectangle<int> (half + 2, 2, 1, h2).toFloat());
    separator.setPath (line);

    // The gap beside the separator grows with the height but stays within 1 to 10. With w2 = 398,
    // half = 199 and g = 5, the panels span 3 to 195 and 207 to 399, with the separator at 201.
    const int g = juce::jlimit (1, 10, nq::scaledSize (h2, 0.05f));
    panels[0]->setBounds (3, 3, juce::jmax (0, juce::jmax (0, half - 2) - g), juce::jmax (0, h2 - 2));
    panels[1]->setBounds (half + 3 + g, 3, juce::jmax (0, juce::jmax (0, rest - 2) - g), juce::jmax (0, h2 - 2));
}
