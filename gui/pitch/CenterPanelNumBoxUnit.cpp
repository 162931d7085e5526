/*
 * Combines a number box and a modulation slot that work on the same stored property. The
 * constructor applies the shared look, setupForField adds what differs between the fields, and
 * attachToState binds both controls to one key.
 */
#include "gui/pitch/CenterPanelNumBoxUnit.h"

#include "core/SafeConvert.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/pitch/StepValueBoxSetup.h"
#include "gui/pitch/WidgetBindings.h"

#include <cmath>

namespace
{
constexpr int backgroundRole = 2;
constexpr juce::uint32 slotOutline = 0xff3a3a3a;

struct FieldLook
{
    const char* name;
    // Goes into the box's "maxval" property, so it should match the top of the range given to
    // attachToState.
    double barScale;
    const char* tooltip;
};

constexpr FieldLook fieldLooks[] = {
    { "V", 127.0, "Sets the step velocity" },
    { "G", 100.0, "Sets the step gate value (0~100%)" },
    { "P", 100.0, "Sets the step trigger probability value (0~100%)" },
};
} // namespace

CenterPanelNumBoxUnit::CenterPanelNumBoxUnit() : background (palette->role (backgroundRole, 0))
{
    addAndMakeVisible (modulation);
    modulation.setKnobColour (palette->role (backgroundRole, colourIndex));
    modulation.setOutlineColour (juce::Colour (slotOutline));

    addAndMakeVisible (numberBox);
    setUpStepValueBox (numberBox, boxStyle.get(), *palette, 0.79);
    numberBox.getProperties().set ("barflag", true);
    numberBox.setColour (juce::Slider::backgroundColourId, palette->role (backgroundRole, colourIndex));
    numberBox.setOpaque (true);
}

CenterPanelNumBoxUnit::~CenterPanelNumBoxUnit()
{
    numberBox.setLookAndFeel (nullptr);
}

// A name outside the table changes the box's name alone; scale, tooltip and text function stay as
// they were.
void CenterPanelNumBoxUnit::setupForField (const juce::String& name)
{
    numberBox.setName (name);

    for (const auto& look : fieldLooks)
    {
        if (name != look.name)
            continue;

        numberBox.getProperties().set ("maxval", look.barScale);
        numberBox.setTooltip (look.tooltip);
        // Rounds down, so 99.7 reads "99" and never shows a value not yet reached.
        numberBox.textFromValueFunction = [] (double value) { return juce::String (nq::truncateToInt (std::floor (value))); };
    }
}

void CenterPanelNumBoxUnit::attachToState (juce::ValueTree tree, const juce::String& key, float defaultValue,
                                           juce::NormalisableRange<double> range)
{
    bindSliderToProperty (tree, key, defaultValue, range, numberBox);
    modulation.attachToState (tree, key);
}

void CenterPanelNumBoxUnit::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CenterPanelNumBoxUnit::resized()
{
    const int w = juce::jmax (0, getWidth() - 4), h = juce::jmax (0, getHeight() - 2);
    // The slot's width follows the height, up to the full width; the box gets the rest less a
    // one-pixel gap. For 64 by 22, w = 60, h = 20 and kw = 24: the slot starts at 38 and the box
    // covers 2 to 37.
    const int kw = juce::jmin (w, nq::scaledSize (h, 1.2f));
    modulation.setBounds (2 + w - kw, 1, kw, h);
    numberBox.setBounds (2, 1, (w - kw) - juce::jmin (1, w - kw), h);
}
