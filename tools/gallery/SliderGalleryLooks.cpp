/*
 * Supplies the looks and the drawing loop shared by the knob and slider sheets. For each size and
 * look, addSliderLooks makes a slider, runs the fixture, then the look, and renders it with the
 * given style. The looks rely on that order, since they place values within a range the fixture
 * has set.
 */
#include "SliderGalleryLooks.h"

#include "gui/foundation/HoverState.h"

#include <optional>

void setProportion (juce::Slider& slider, double proportion)
{
    // Goes through the slider's own mapping, so the result depends on its current range: on -12 to
    // 12, a proportion of 0.3 gives -4.8.
    slider.setValue (slider.proportionOfLengthToValue (proportion), juce::dontSendNotification);
}

void writeModulation (juce::Slider& slider, double sign)
{
    auto& properties = slider.getProperties();
    // Depths are stored as text and colours as ARGB hex text, while the polarity is a number. A
    // sign of -1 turns the depths into -0.35 and -0.3.
    properties.set ("Mod1", juce::String (0.35 * sign));
    properties.set ("polindex1", 0);
    properties.set ("mod1trkcolor", "ffe4007f");
    properties.set ("Mod2", juce::String (0.3 * sign));
    properties.set ("polindex2", 1);
    properties.set ("mod2trkcolor", "ff00a1e9");
}

std::vector<SliderLook> standardSliderLooks()
{
    return {
        { "min", [] (juce::Slider& s) { setProportion (s, 0.0); } },
        { "centre", [] (juce::Slider& s) { setProportion (s, 0.5); } },
        { "max", [] (juce::Slider& s) { setProportion (s, 1.0); } },
        { "mod +", [] (juce::Slider& s) { setProportion (s, 0.5); writeModulation (s, 1.0); } },
        { "mod -", [] (juce::Slider& s) { setProportion (s, 0.5); writeModulation (s, -1.0); } },
        { "hover", [] (juce::Slider& s) { setProportion (s, 0.3); }, true },
        { "----", [] (juce::Slider& s) { setProportion (s, 0.3); writeModulation (s, 1.0); s.setName ("----"); } },
        { "disabled", [] (juce::Slider& s) { setProportion (s, 0.3); s.setEnabled (false); } },
    };
}

void addSliderLooks (nqrender::ContactSheet& sheet, juce::LookAndFeel& style, const juce::String& prefix,
                     const std::function<void (juce::Slider&)>& fixture, const std::vector<juce::Point<int>>& sizes,
                     const std::vector<SliderLook>& looks)
{
    for (const auto size : sizes)
        for (const auto& look : looks)
        {
            // A new slider for every cell keeps names, properties and disabled states of one look
            // out of the next.
            juce::Slider slider;
            fixture (slider);
            look.apply (slider);

            // The optional forces hover only for looks that ask for it, yet lasts until the cell
            // has been rendered. Being declared after the slider, it is destroyed before it.
            std::optional<nq::ScopedForcedHover> hover;

            if (look.hovered)
                hover.emplace (slider);

            const auto caption = prefix + " " + look.caption + " " + juce::String (size.x) + "x" + juce::String (size.y);
            // The property set passed here is empty because fixture and look have already written
            // their properties to the slider.
            sheet.add (caption, nqrender::renderWithStyle (slider, style, size.x, size.y, {}, galleryScale,
                                                           juce::Colour (0xff101010)));
        }
}
