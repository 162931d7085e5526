// Gallery sheets of the number-box styles: values at the ends of their ranges, value bars (plain,
// bipolar, past the full scale, with a full scale that must not draw), captions, hot and disabled.
#include "GallerySection.h"

#include "gui/foundation/HoverState.h"
#include "gui/styles/NumberBoxStyles.h"

namespace
{
using nqrender::ContactSheet;
using nqrender::ScopedBaseStyle;

// Turns tables of number-box cases into labelled cells on contact sheets. Each table row becomes a
// fresh slider in renderBox, which sets it up, draws it with the style under test and the row's
// properties, and returns an image that the caller adds under the row's caption. The two bar
// styles share one table through addBarBoxes, so their sheets can be compared cell by cell; the
// two channel styles have short tables of their own. The static registrations at the end tie each
// sheet's id to the function that fills it.
const juce::Colour cellBackground (0xff101010);

enum class BoxState
{
    normal,
    hot,
    disabled
};

// One cell as plain data. The last two fields have defaults, so a row can stop after its
// properties and is then drawn in the normal state.
struct BoxCase
{
    juce::String caption;
    juce::String name;
    double minimum, maximum, value;
    juce::NamedValueSet properties {};
    BoxState state = BoxState::normal;
};

// A number box as the panels make it: a rotary slider with no text box, in the step colours.
void setUpNumberBox (juce::Slider& slider, const BoxCase& c)
{
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    // The range has to come before the value: a slider clamps to its current range, and a new
    // juce::Slider spans 0 to 10, so a value of 100 set first would end up as 10. The interval of
    // 1 keeps values whole.
    slider.setRange (c.minimum, c.maximum, 1.0);
    slider.setValue (c.value, juce::dontSendNotification);
    slider.setName (c.name);
    // Only the disabled state is applied here. Hot is not a slider setting, so renderBox forces it
    // around the drawing.
    slider.setEnabled (c.state != BoxState::disabled);
    slider.setColour (juce::Slider::backgroundColourId, juce::Colour (0xff080808));
    slider.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0xff252525));
    slider.setColour (juce::Slider::trackColourId, juce::Colour (0xff38bdc5).withAlpha ((juce::uint8) 0x60));
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffc3c3c3));
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xff555555));
}

juce::Image renderBox (juce::LookAndFeel& style, const BoxCase& c, int width, int height)
{
    juce::Slider slider;
    setUpNumberBox (slider, c);

    if (c.state == BoxState::hot)
    {
        // The hover is tied to this object's lifetime. The image is rendered in the return
        // expression, before the object is destroyed, so the slider still counts as hovered while
        // it is painted.
        const nq::ScopedForcedHover hover (slider);
        return nqrender::renderWithStyle (slider, style, width, height, c.properties, galleryScale, cellBackground);
    }

    return nqrender::renderWithStyle (slider, style, width, height, c.properties, galleryScale, cellBackground);
}

using Props = juce::NamedValueSet;

// The table for both bar styles. Bars need barflag, and maxval is the full scale: 64 of 127 fills
// about half, while 100 against a maxval of 50 is twice the full scale and tests clipping. The
// zero and "nan" rows cover full scales that cannot be divided by; "nan" is passed as text, so the
// style's own conversion is exercised too.
std::vector<BoxCase> barBoxCases()
{
    const auto bar = Props ({ { "barflag", 1 } });
    // The full scale of 64 matches one side of the -64 to 64 range, so +32 is half of the positive
    // side and -64 all of the negative one.
    const auto bipolar = Props ({ { "barflag", 1 }, { "bipolar", 1 }, { "maxval", 64.0 } });

    return {
        { "minimum, bar on (no bar)", "", 0, 127, 0, bar },
        { "value 32, no barflag", "", 0, 127, 32, {} },
        { "value 64, bar", "", 0, 127, 64, Props ({ { "barflag", 1 }, { "maxval", 127.0 } }) },
        { "maximum, bar", "", 0, 127, 127, Props ({ { "barflag", 1 }, { "maxval", 127.0 } }) },
        { "past full scale (clipped)", "", 0, 127, 100, Props ({ { "barflag", 1 }, { "maxval", 50.0 } }) },
        { "bipolar -64", "", -64, 64, -64, bipolar },
        { "bipolar 0 (no bar)", "", -64, 64, 0, bipolar },
        { "bipolar +32", "", -64, 64, 32, bipolar },
        { "bipolar +64", "", -64, 64, 64, bipolar },
        { "maxval 0 (no bar)", "", 0, 127, 64, Props ({ { "barflag", 1 }, { "maxval", 0.0 } }) },
        { "maxval nan (no bar)", "", 0, 127, 64, Props ({ { "barflag", 1 }, { "maxval", "nan" } }) },
        { "caption, value", "Vel", 0, 127, 100, Props ({ { "barflag", 1 }, { "maxval", 127.0 } }) },
        { "caption, hot", "Vel", 0, 127, 100, Props ({ { "barflag", 1 }, { "maxval", 127.0 } }), BoxState::hot },
        { "caption, disabled", "Vel", 0, 127, 100, Props ({ { "barflag", 1 }, { "maxval", 127.0 } }),
          BoxState::disabled },
        { "fontsize 0.8, Numb2", "", 0, 127, 88, Props ({ { "fontsize", 0.8 }, { "fontface", "Numb2" } }) },
    };
}

template <typename Style>
void addBarBoxes (ContactSheet& sheet, int width, int height)
{
    // Holds the shared style instance for the whole loop; renderBox only borrows a reference to
    // it.
    const juce::SharedResourcePointer<Style> style;

    for (const auto& c : barBoxCases())
        sheet.add (c.caption, renderBox (style.get(), c, width, height));
}

void addCenterNumbBoxes (ContactSheet& sheet, ScopedBaseStyle&)
{
    addBarBoxes<NqCLAF_CenterNumbBox> (sheet, 56, 18);
}

void addSeq1NumbBoxes (ContactSheet& sheet, ScopedBaseStyle&)
{
    addBarBoxes<NqCLAF_Seq1NumbBox> (sheet, 72, 18);
}

void addChannelBoxes (ContactSheet& sheet, ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_ChNumbBox> channel;

    // The range starts at 0, one below the first channel, because 0 has a display of its own, "M".
    // Both ends are shown, with 10 as the two-digit case in between.
    for (const auto& c : { BoxCase { "ch 0 (M)", "", 0, 16, 0, {} }, BoxCase { "ch 1", "", 0, 16, 1, {} },
                           BoxCase { "ch 10", "", 0, 16, 10, {} }, BoxCase { "ch 16", "", 0, 16, 16, {} },
                           BoxCase { "ch 16, hot", "", 0, 16, 16, {}, BoxState::hot },
                           BoxCase { "ch 5, disabled (no glyph)", "", 0, 16, 5, {}, BoxState::disabled } })
        sheet.add ("ChNumbBox " + c.caption, renderBox (channel.get(), c, 40, 20));

    const juce::SharedResourcePointer<NqCLAF_GMidiChBox> master;

    // This range runs one past the channels at each end, 0 to 17. The captions record that the end
    // values show as the nearest channel, 1 and 16, while 16 itself appears unchanged for
    // comparison.
    for (const auto& c : { BoxCase { "0 (shows 1)", "", 0, 17, 0, {} }, BoxCase { "16", "", 0, 17, 16, {} },
                           BoxCase { "17 (shows 16)", "", 0, 17, 17, {} },
                           BoxCase { "9, hot", "", 0, 17, 9, {}, BoxState::hot },
                           BoxCase { "9, disabled", "", 0, 17, 9, {}, BoxState::disabled },
                           BoxCase { "9, fontsize 0.8", "", 0, 17, 9, Props ({ { "fontsize", 0.8 } }) } })
        sheet.add ("GMidiChBox " + c.caption, renderBox (master.get(), c, 40, 20));
}

const GallerySection::Registration registrations[] = {
    GallerySection::Registration ({ "styles-numberbox-center", "NqCLAF_CenterNumbBox", 5, addCenterNumbBoxes }),
    GallerySection::Registration ({ "styles-numberbox-seq1", "NqCLAF_Seq1NumbBox", 5, addSeq1NumbBoxes }),
    GallerySection::Registration ({ "styles-numberbox-channel", "NqCLAF_ChNumbBox and NqCLAF_GMidiChBox", 6,
                                    addChannelBoxes }),
};
} // namespace
