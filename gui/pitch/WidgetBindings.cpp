#include "gui/pitch/WidgetBindings.h"

#include "state/LockedTreePropertyValue.h"
#include "state/TreeEditLock.h"

namespace
{
constexpr int newComboBoxPropertyId = 48;
}

void bindSliderToProperty (juce::ValueTree tree, const juce::Identifier& key, float defaultValue,
                           juce::NormalisableRange<double> range, juce::Slider& slider)
{
    const auto widenedDefault = (double) defaultValue;
    state::createTreePropertyIfMissing (tree, key, widenedDefault);

    slider.setNormalisableRange (range);
    slider.getValueObject().referTo (state::lockedTreePropertyValue (tree, key));
    slider.setDoubleClickReturnValue (true, widenedDefault, juce::ModifierKeys::altModifier);
}

void bindButtonToProperty (juce::ValueTree tree, const juce::Identifier& key, bool defaultValue,
                           juce::Button& button)
{
    state::createTreePropertyIfMissing (tree, key, defaultValue ? 1 : 0);
    button.getToggleStateValue().referTo (state::lockedTreePropertyValue (tree, key));
}

void bindComboBoxToProperty (juce::ValueTree tree, const juce::Identifier& key, juce::ComboBox& comboBox)
{
    state::createTreePropertyIfMissing (tree, key, newComboBoxPropertyId);
    auto value = state::lockedTreePropertyValue (tree, key);

    // Selected before the value is bound, so the listeners hear it here, once.
    comboBox.setSelectedId ((int) value.getValue(), juce::sendNotificationSync);
    comboBox.getSelectedIdAsValue().referTo (value);
}

void bindLabelToProperty (juce::ValueTree tree, const juce::Identifier& key, const juce::String& defaultText,
                          juce::Label& label)
{
    const bool created = state::createTreePropertyIfMissing (tree, key, defaultText);
    label.getTextValue().referTo (state::lockedTreePropertyValue (tree, key));

    if (created)
        label.setText (defaultText, juce::dontSendNotification);
}
