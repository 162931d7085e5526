#include "gui/pitch/WidgetBindings.h"

#include "state/LockedTreePropertyValue.h"
#include "state/TreeEditLock.h"

#include <cmath>

namespace
{
constexpr int newComboBoxPropertyId = 48;

// A slider's view of a stored number: one that is not finite (the text "nan" of a foreign state)
// reads as the slider's default. A slider that took a NaN would write it back, and the tree,
// seeing a NaN that never equals the one it holds, would tell the slider again, endlessly.
// Writes go through unchanged.
class FiniteNumberSource final : public juce::Value::ValueSource,
                                 private juce::Value::Listener
{
public:
    FiniteNumberSource (juce::Value storedValue, double fallbackValue)
        : stored (std::move (storedValue)), fallback (fallbackValue)
    {
        stored.addListener (this);
    }

    ~FiniteNumberSource() override { stored.removeListener (this); }

    juce::var getValue() const override
    {
        const auto value = stored.getValue();
        return std::isfinite ((double) value) ? value : juce::var (fallback);
    }

    void setValue (const juce::var& newValue) override { stored = newValue; }

private:
    void valueChanged (juce::Value&) override { sendChangeMessage (true); }

    juce::Value stored;
    const double fallback;

    JUCE_DECLARE_NON_COPYABLE (FiniteNumberSource)
};
} // namespace

void bindSliderToProperty (juce::ValueTree tree, const juce::Identifier& key, float defaultValue,
                           juce::NormalisableRange<double> range, juce::Slider& slider)
{
    const auto widenedDefault = (double) defaultValue;
    state::createTreePropertyIfMissing (tree, key, widenedDefault);

    slider.setNormalisableRange (range);
    slider.getValueObject().referTo (juce::Value (new FiniteNumberSource (state::lockedTreePropertyValue (tree, key), widenedDefault)));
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
