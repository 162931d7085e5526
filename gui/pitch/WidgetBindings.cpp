#include "gui/pitch/WidgetBindings.h"

void bindSliderToProperty (juce::ValueTree tree, const juce::Identifier& key, float defaultValue,
                           juce::NormalisableRange<double> range, juce::Slider& slider)
{
    const auto widenedDefault = (double) defaultValue;

    if (! tree.hasProperty (key))
        tree.setProperty (key, widenedDefault, nullptr);

    slider.setNormalisableRange (range);
    slider.getValueObject().referTo (tree.getPropertyAsValue (key, nullptr, false));
    slider.setDoubleClickReturnValue (true, widenedDefault, juce::ModifierKeys::altModifier);
}
