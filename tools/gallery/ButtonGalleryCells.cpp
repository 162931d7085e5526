/*
 * Turns button fixtures into captioned contact sheet cells, either one cell per look or one cell
 * for a whole connected row. Both paths fill a fresh TextButton through setUp, then add state,
 * properties and style before the image is taken. The buttons live only as long as the call that
 * draws them, while the style belongs to the caller. Two small helpers supply palette colours and
 * colour properties for the fixtures.
 */
#include "ButtonGalleryCells.h"

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/PropertyReaders.h"

namespace
{
const juce::Colour cellBackground (0xff101010);

juce::String lookName (GalleryLook look)
{
    switch (look)
    {
        case GalleryLook::normal:     return "off";
        case GalleryLook::hover:      return "over";
        case GalleryLook::down:       return "down";
        case GalleryLook::on:         return "on";
        case GalleryLook::onHover:    return "on+over";
        case GalleryLook::disabled:   return "disabled";
        case GalleryLook::disabledOn: return "disabled+on";
    }

    // Reached only for a value outside the enum, since each named look returns above.
    return {};
}

void applyLook (juce::Button& button, GalleryLook look)
{
    using nqrender::ButtonLook;
    // Indexed by the GalleryLook value, so the entries must keep that enum's order. disabledOn is
    // 6 and picks the second disabled entry; the toggle below then tells it apart from disabled.
    const ButtonLook harnessLook[] = { ButtonLook::normal,  ButtonLook::hover,    ButtonLook::down,    ButtonLook::on,
                                       ButtonLook::onHover, ButtonLook::disabled, ButtonLook::disabled };
    nqrender::applyButtonLook (button, harnessLook[(int) look]);

    if (look == GalleryLook::disabledOn)
        button.setToggleState (true, juce::dontSendNotification);
}

void setUp (juce::TextButton& button, const ButtonFixture& fixture)
{
    button.setButtonText (fixture.text);
    button.setName (fixture.name);
    button.setColour (juce::TextButton::buttonColourId, fixture.buttonColour);
    button.setColour (juce::TextButton::buttonOnColourId, fixture.buttonOnColour);
    button.setColour (juce::TextButton::textColourOffId, fixture.textOffColour);
    button.setColour (juce::TextButton::textColourOnId, fixture.textOnColour);
}
} // namespace

void addButtonStates (nqrender::ContactSheet& sheet, const juce::String& caption, juce::LookAndFeel& style,
                      const ButtonFixture& fixture, int width, int height)
{
    for (const auto look : allGalleryLooks)
    {
        // A new button for each look keeps the toggle or disabled state of one cell out of the
        // next.
        juce::TextButton button;
        setUp (button, fixture);
        applyLook (button, look);
        sheet.add (caption + " " + lookName (look),
                   nqrender::renderWithStyle (button, style, width, height, fixture.properties, galleryScale, cellBackground));
    }
}

void addConnectedRow (nqrender::ContactSheet& sheet, const juce::String& caption, juce::LookAndFeel& style,
                      const std::vector<ButtonFixture>& fixtures, int buttonWidth, int height, int onIndex)
{
    juce::Component row;
    std::vector<std::unique_ptr<juce::TextButton>> buttons;
    // An empty list gives -1: the loop is skipped and the cell is 0 wide.
    const auto last = (int) fixtures.size() - 1;

    for (int i = 0; i <= last; ++i)
    {
        auto& button = *buttons.emplace_back (std::make_unique<juce::TextButton>());
        setUp (button, fixtures[(size_t) i]);

        // The row is rendered as a plain component, so properties and style have to be put on each
        // button by hand, unlike in addButtonStates, which passes them to renderWithStyle.
        for (const auto& property : fixtures[(size_t) i].properties)
            button.getProperties().set (property.name, property.value);

        // Of three buttons, the first joins on the right, the middle on both sides and the last on
        // the left. A single button has no joined edge.
        button.setConnectedEdges ((i > 0 ? juce::Button::ConnectedOnLeft : 0) | (i < last ? juce::Button::ConnectedOnRight : 0));
        // An onIndex outside the list, such as -1, leaves the whole row off.
        button.setToggleState (i == onIndex, juce::dontSendNotification);
        button.setLookAndFeel (&style);
        button.setBounds (i * buttonWidth, 0, buttonWidth, height);
        row.addAndMakeVisible (button);
    }

    sheet.add (caption, nqrender::renderComponent (row, buttonWidth * (last + 1), height, galleryScale, cellBackground));

    // The buttons do not own the style, so they let go of it before they are destroyed.
    for (auto& button : buttons)
        button->setLookAndFeel (nullptr);
}

juce::Colour editorRole (int role)
{
    const juce::SharedResourcePointer<GuiPalette> palette;
    return palette->role (role, 1);
}

juce::NamedValueSet colourProperties (std::initializer_list<std::pair<const char*, juce::Colour>> colours)
{
    juce::NamedValueSet properties;

    // A key given twice keeps its last colour, as set replaces an existing value.
    for (const auto& [key, colour] : colours)
        properties.set (key, nq::colourToPropertyText (colour));

    return properties;
}
