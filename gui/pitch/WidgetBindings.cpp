#include "gui/pitch/WidgetBindings.h"

#include "state/LockedTreePropertyValue.h"
#include "state/TreeEditLock.h"

#include <cmath>

namespace
{
constexpr int newComboBoxPropertyId = 48;

// A slider's view of a stored number: as the slider would show it, held within its range and
// snapped to its steps; one that is not finite (the text "nan" of a foreign state) reads as the
// slider's default. So a slider never writes a stored value back just because it could not show
// it: the tree keeps what it has until the user edits it. (A slider that took a NaN would even
// write it back endlessly, the tree never finding it equal to the NaN it holds.) Writes go
// through unchanged.
class SliderViewOfNumber final : public juce::Value::ValueSource,
                                 private juce::Value::Listener
{
public:
    SliderViewOfNumber (juce::Value storedValue, juce::NormalisableRange<double> sliderRange, double fallbackValue,
                        std::function<double (double)> shownForStored)
        : stored (std::move (storedValue)),
          range (std::move (sliderRange)),
          fallback (fallbackValue),
          shownFor (std::move (shownForStored))
    {
        stored.addListener (this);
    }

    ~SliderViewOfNumber() override { stored.removeListener (this); }

    juce::var getValue() const override
    {
        const auto value = stored.getValue();
        const auto number = shownFor != nullptr ? shownFor ((double) value) : (double) value;

        if (! std::isfinite (number))
            return fallback;

        const auto shown = range.snapToLegalValue (number);
        return shown == (double) value ? value : juce::var (shown);
    }

    void setValue (const juce::var& newValue) override { stored = newValue; }

private:
    void valueChanged (juce::Value&) override { sendChangeMessage (true); }

    juce::Value stored;
    const juce::NormalisableRange<double> range;
    const double fallback;
    const std::function<double (double)> shownFor;

    JUCE_DECLARE_NON_COPYABLE (SliderViewOfNumber)
};
} // namespace

void bindSliderToProperty (juce::ValueTree tree, const juce::Identifier& key, float defaultValue,
                           juce::NormalisableRange<double> range, juce::Slider& slider)
{
    bindSliderToProperty (std::move (tree), key, defaultValue, std::move (range), slider, nullptr);
}

void bindSliderToProperty (juce::ValueTree tree, const juce::Identifier& key, float defaultValue,
                           juce::NormalisableRange<double> range, juce::Slider& slider,
                           std::function<double (double)> shownFor)
{
    const auto widenedDefault = (double) defaultValue;
    state::createTreePropertyIfMissing (tree, key, widenedDefault);

    slider.setNormalisableRange (range);
    slider.getValueObject().referTo (juce::Value (new SliderViewOfNumber (state::lockedTreePropertyValue (tree, key),
                                                                          range, widenedDefault, std::move (shownFor))));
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
