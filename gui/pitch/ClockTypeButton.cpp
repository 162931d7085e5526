/*
 * Offers three radio buttons and keeps the choice in a hidden slider bound to a ValueTree
 * property. A click goes through buttonClicked to selection; a change of the slider's value
 * arrives in valueChanged, which starts a timer, and timerCallback then lights the button for the
 * stored value. attachToState makes the link to the tree, so it has to run before a choice can be
 * stored there. All colour schemes go through colourButtons, and unitColouring decides which one
 * refreshColours restores.
 */
#include "gui/pitch/ClockTypeButton.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/NqCenterUnitPanelBase.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int radioGroup = 1000;
constexpr int reselectTimer = 0;
constexpr int backgroundRole = 2;
constexpr int plainBackgroundRole = 1;
constexpr int plainOffRole = 18;
constexpr int plainOnRole = 19;
constexpr int textOffRole = 20;
constexpr int textOnRole = 21;
constexpr int outlineRole = 23;
constexpr int unitColourRole = 36;
constexpr juce::uint32 unitOutline = 0xff454545;
constexpr double accentOutlineShade = 0.6666667;
const char* const tooltips[] = { "The clock becomes normal notes", "The clock becomes triplet notes",
                                 "The clock becomes dotted notes" };
} // namespace

ClockTypeButton::ClockTypeButton()
{
    for (int k = 0; k < numButtons; ++k)
        setupTypeButton (k);

    colourFromPalette();
    // Tells the style which sides adjoin a neighbour, so the three can be drawn as one strip.
    buttons[0].setConnectedEdges (juce::Button::ConnectedOnRight);
    buttons[1].setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
    buttons[2].setConnectedEdges (juce::Button::ConnectedOnLeft);

    for (int k = 0; k < numButtons; ++k)
        buttons[(size_t) k].setTooltip (tooltips[k]);

    valueSlider.setName ("ClockType");
    valueSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    valueSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
}

ClockTypeButton::~ClockTypeButton()
{
    // The timer and the value listener both call back into this object, so they are cut off before
    // anything is torn down. The buttons then release the shared style.
    stopTimer (reselectTimer);
    valueSlider.getValueObject().removeListener (this);

    for (auto& button : buttons)
        button.setLookAndFeel (nullptr);
}

void ClockTypeButton::setupTypeButton (int k)
{
    auto& button = buttons[(size_t) k];
    addAndMakeVisible (button);
    // JUCE applies a radio group among children of the same parent, so several of these panels can
    // use the same id without switching each other's buttons off.
    button.setRadioGroupId (radioGroup);
    button.setLookAndFeel (&buttonStyle.get());
    button.setClickingTogglesState (true);
    button.getProperties().set ("fontsize", 1.2);
    button.setButtonText (captions[k]);
    button.getProperties().set (RadioSelection::indexProperty, k);
    // The reference captured is to the element of the buttons array, not to a local, so it stays
    // valid for as long as the button that holds the lambda.
    button.onClick = [this, &button] { buttonClicked (&button); };
}

void ClockTypeButton::colourButtons (juce::Colour outline, juce::Colour on, juce::Colour off, juce::Colour textOff,
                                     juce::Colour textOn)
{
    for (auto& button : buttons)
    {
        nq::writeColourProperty (button, "outlinecolor", outline);
        button.setColour (juce::TextButton::buttonOnColourId, on);
        button.setColour (juce::TextButton::buttonColourId, off);
        button.setColour (juce::TextButton::textColourOffId, textOff);
        button.setColour (juce::TextButton::textColourOnId, textOn);
    }
}

void ClockTypeButton::colourFromPalette()
{
    colourButtons (palette->role (outlineRole, colourIndex), palette->role (plainOnRole, colourIndex),
                   palette->role (plainOffRole, colourIndex), palette->role (textOffRole, colourIndex),
                   palette->role (textOnRole, colourIndex));
}

void ClockTypeButton::applyUnitColours()
{
    unitColouring = true;
    colourButtons (juce::Colour (unitOutline), palette->role (unitColourRole, colourIndex),
                   palette->role (backgroundRole, colourIndex), juce::Colour (0xff909090),
                   palette->role (textOnRole, colourIndex));
}

void ClockTypeButton::applyAccentColour (juce::Colour accent)
{
    // The scheme is inverted between states: accent text on the background colour when off,
    // background-coloured text on the accent when on. The accent is not remembered, so the next
    // refreshColours replaces it and it must be applied again.
    colourButtons (nq::darkenChannels (accent, accentOutlineShade), accent, palette->role (backgroundRole, colourIndex),
                   accent, palette->role (backgroundRole, colourIndex));
}

void ClockTypeButton::refreshColours()
{
    auto unitColour = palette->role (unitColourRole, colourIndex);

    // The enclosing unit panel's own colour takes precedence; the palette's is the fallback when
    // there is no such parent. Either one matters only while unitColouring is set.
    if (auto* unitPanel = findParentComponentOfClass<NqCenterUnitPanelBase>())
        unitColour = unitPanel->unitColour;

    if (unitColouring)
        colourButtons (juce::Colour (unitOutline), unitColour, palette->role (backgroundRole, colourIndex),
                       juce::Colour (0xff959595), palette->role (textOnRole, colourIndex));
    else
        colourFromPalette();

    repaint();
}

void ClockTypeButton::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix)
{
    // The range 0 to 2 in steps of 1 matches the three button indices. A keyPrefix of "a" binds
    // the property "aclktyp".
    bindSliderToProperty (unitTree, keyPrefix + "clktyp", 0.0f, { 0.0, 2.0, 1.0 }, valueSlider);
    selection.selectStoredWithinRange();
    // Listening starts after the binding, since the line above has already lit the button for the
    // initial value and needs no delayed reselect.
    valueSlider.getValueObject().addListener (this);
}

void ClockTypeButton::buttonClicked (juce::Button* button)
{
    if (button != nullptr)
        selection.selectClicked (*button);
}

void ClockTypeButton::valueChanged (juce::Value&)
{
    // Starting a running timer resets its countdown, so a burst gives one reselect: changes at 0,
    // 60 and 90 ms light the button at about 190 ms.
    startTimer (reselectTimer, reselectDelayMs);
}

void ClockTypeButton::timerCallback (int)
{
    selection.selectStored();
    // The timer repeats until stopped; this makes it fire once for each burst of changes.
    stopTimer (reselectTimer);
}

void ClockTypeButton::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (unitColouring ? backgroundRole : plainBackgroundRole, colourIndex));
}

void ClockTypeButton::resized()
{
    const int w = juce::jmax (getWidth() - 2, 0), h = juce::jmax (getHeight() - 2, 0);
    const int bw = nq::scaledSize (w, 0.315f);
    // Neighbours sit bw + 1 apart, which leaves a one-pixel gap. At width 102, w is 100; if bw
    // comes to 31, x0 is 1 + (100 - 93 - 4) / 2 = 2, and the buttons start at 2, 34 and 66.
    const int x0 = 1 + (w - 3 * bw - 4) / 2;

    for (int k = 0; k < numButtons; ++k)
        buttons[(size_t) k].setBounds (x0 + k * (bw + 1), 1, bw, h);
}
