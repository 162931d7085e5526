#pragma once

// Gallery cells of button styles: one button drawn in each of its states, or a row of connected
// buttons, set up as the owning panel sets them (colours, properties, text and name).
#include "GallerySection.h"

struct ButtonFixture
{
    juce::String text;
    juce::NamedValueSet properties;
    juce::Colour buttonColour, buttonOnColour, textOffColour, textOnColour;
    juce::String name = {};
};

enum class GalleryLook
{
    normal,
    hover,
    down,
    on,
    onHover,
    disabled,
    disabledOn
};

constexpr GalleryLook allGalleryLooks[] = { GalleryLook::normal,  GalleryLook::hover,    GalleryLook::down,
                                            GalleryLook::on,      GalleryLook::onHover,  GalleryLook::disabled,
                                            GalleryLook::disabledOn };

// One cell per look, captioned "<caption> <look>".
void addButtonStates (nqrender::ContactSheet& sheet, const juce::String& caption, juce::LookAndFeel& style,
                      const ButtonFixture& fixture, int width, int height);

// The buttons side by side, connected to their neighbours as a panel connects a selector row; the
// button at `onIndex` is toggled on.
void addConnectedRow (nqrender::ContactSheet& sheet, const juce::String& caption, juce::LookAndFeel& style,
                      const std::vector<ButtonFixture>& fixtures, int buttonWidth, int height, int onIndex);

// Colour properties written as the panels write them ("ff202020").
juce::NamedValueSet colourProperties (std::initializer_list<std::pair<const char*, juce::Colour>> colours);

// A palette colour of the editor's slot.
juce::Colour editorRole (int role);
