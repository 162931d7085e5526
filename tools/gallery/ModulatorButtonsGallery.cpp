// Gallery sheets of the modulator switches, the waveform selector and the chord edit button.
#include "GallerySection.h"

#include "gui/foundation/HoverState.h"
#include "gui/styles/ChordEditButtonStyle.h"
#include "gui/styles/ModulatorButtonStyles.h"

namespace
{
using nqrender::ButtonLook;
using nqrender::ContactSheet;
using nqrender::ScopedBaseStyle;

const juce::Colour cellBackground (0xff101010);
const juce::Colour unitColour (0xff38bdc5);

// Puts the button into the wanted look, forces hover where the look asks for it, and renders it.
// The caller sets colours and properties beforehand, as renderWithStyle gets an empty property set
// here.
juce::Image renderButton (juce::TextButton& button, juce::LookAndFeel& style, int width, int height, ButtonLook look)
{
    nqrender::applyButtonLook (button, look);
    // Declared outside the if so that a forced hover lasts until the function returns, after the
    // image has been rendered. For looks without hover it stays empty.
    std::optional<nq::ScopedForcedHover> hover;

    if (look == ButtonLook::hover || look == ButtonLook::onHover)
        hover.emplace (button);

    return nqrender::renderWithStyle (button, style, width, height, {}, galleryScale, cellBackground);
}

// Multiplies red, green and blue by the factor, dropping fractions, and keeps alpha. The unit
// colour ff38bdc5 times 0.5263158 gives 56 to 29, 189 to 99 and 197 to 103, that is ff1d6367. The
// factor must lie between 0 and 1, since a larger product might not fit into a uint8.
juce::Colour scaled (juce::Colour colour, float factor)
{
    return juce::Colour::fromRGBA ((juce::uint8) (colour.getRed() * factor), (juce::uint8) (colour.getGreen() * factor),
                                   (juce::uint8) (colour.getBlue() * factor), colour.getAlpha());
}

void addLfoButtons (ContactSheet& sheet, ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_LfoButton> style;

    // The four looks follow the order in the sheet's title and match its four columns, so the 7
    // texts give 28 cells. A look added here needs both changed.
    for (const auto* text : { "Bi", "Phi", "Exp", "Sat", "Sync", "SC", "----" })
        for (const auto look : { ButtonLook::normal, ButtonLook::hover, ButtonLook::on, ButtonLook::disabled })
        {
            juce::TextButton button (text);
            // The property holds the colour as ARGB hex text, here "ff1d6367". The cast to int
            // turns the value negative because alpha is ff, but toHexString writes the bit
            // pattern, so the digits are unaffected.
            button.getProperties().set ("outlinecolor", juce::String::toHexString ((int) scaled (unitColour, 0.5263158f).getARGB()));
            button.setColour (juce::TextButton::buttonOnColourId, unitColour);
            button.setColour (juce::TextButton::textColourOffId, scaled (unitColour, 0.8333333f));
            button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff080808));
            button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff080808));
            sheet.add (juce::String (text) + " " + nqrender::toString (look), renderButton (button, *style, 34, 22, look));
        }
}

void addWaveformButtons (ContactSheet& sheet, ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_WaveformButton> style;

    // The eight waveform names, then "Other" as a text that is none of them, to show what the
    // style does with it.
    for (const auto* text : { "Sin", "Tri", "ExpLog", "Up", "UpC1", "UpDown", "RectUp", "Rnd", "Other" })
        for (const auto look : { ButtonLook::normal, ButtonLook::hover, ButtonLook::on, ButtonLook::disabled })
        {
            juce::TextButton button (text);
            button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff080808));
            button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffd0d0d0));
            button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff909090));
            button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff080808));
            // Joined on both sides, as a button in the middle of the selector is.
            button.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
            sheet.add (juce::String (text) + " " + nqrender::toString (look), renderButton (button, *style, 30, 21, look));
        }

    // The selector as a row, first and last joined on one side only.
    sheet.add ("row of eight, Tri on", nqrender::renderDrawing (240, 21, [&] (juce::Graphics& g) {
                   int x = 0;
                   // The row assumes eight names: 8 * 30 fills the width of 240, and index 7 is
                   // treated as the last button. If the list of names changes in length, the width
                   // and that index have to follow.
                   for (int i = 0; i < style->waveNames.size(); ++i, x += 30)
                   {
                       juce::TextButton button (style->waveNames[i]);
                       button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff080808));
                       button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffd0d0d0));
                       button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff909090));
                       button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff080808));
                       // The end buttons are joined only to their one neighbour, the six between
                       // them on both sides.
                       button.setConnectedEdges (i == 0   ? juce::Button::ConnectedOnRight
                                                 : i == 7 ? juce::Button::ConnectedOnLeft
                                                          : juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
                       button.setToggleState (i == 1, juce::dontSendNotification);
                       // Set by hand because all the buttons are painted into one drawing, whereas
                       // renderWithStyle gives an image of its own for a single component.
                       button.setLookAndFeel (&style.get());
                       button.setBounds (0, 0, 30, 21);
                       // Restores origin and clip at the end of each pass, so x counts from the
                       // left end of the row. Without it the shifts would add up: the third
                       // button, at x = 60, would land at 30 + 60 = 90.
                       juce::Graphics::ScopedSaveState save (g);
                       g.setOrigin (x, 0);
                       // Comes after the shift, so the rectangle is in the button's own
                       // coordinates and keeps it from painting over its neighbours.
                       g.reduceClipRegion (0, 0, 30, 21);
                       // Paints with the button's top left corner at the current origin and takes
                       // no account of its position in a parent, which is why the origin is moved
                       // for each button.
                       button.paintEntireComponent (g, false);
                       // Detaches the style before the button is destroyed at the end of the pass.
                       button.setLookAndFeel (nullptr);
                   }
               }, galleryScale, cellBackground));
}

void addChordEditButtons (ContactSheet& sheet, ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_ChordEditButton> style;

    // One cell for each look in the shared list, all with the same text and colours.
    for (const auto look : nqrender::allButtonLooks)
    {
        juce::TextButton button ("Edit");
        button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff202020));
        button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff909090));
        button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff38bdc5));
        sheet.add (nqrender::toString (look), renderButton (button, *style, 30, 40, look));
    }

    // One more button that carries the two properties named in the caption, drawn only in the
    // normal look. They are set on the button itself, before renderButton is called.
    juce::TextButton button ("Edit");
    button.getProperties().set ("stepindex", 12);
    button.getProperties().set ("reducefactor", 0.15);
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff202020));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff909090));
    sheet.add ("stepindex 12, reducefactor 0.15", renderButton (button, *style, 30, 40, ButtonLook::normal));
}

// The first two sheets need their four columns to keep one text per row, as four looks are added
// for each text.
const GallerySection::Registration registrations[] = {
    GallerySection::Registration ({ "styles-lfo-buttons", "NqCLAF_LfoButton: normal | hover | on | disabled", 4, addLfoButtons }),
    GallerySection::Registration ({ "styles-waveform-buttons", "NqCLAF_WaveformButton: normal | hover | on | disabled", 4,
                                    addWaveformButtons }),
    GallerySection::Registration ({ "styles-chord-edit-button", "NqCLAF_ChordEditButton", 4, addChordEditButtons }),
};
} // namespace
