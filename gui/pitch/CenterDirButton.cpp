/*
 * Keeps a row of radio buttons in step with one direction number held by a hidden slider.
 * attachToState ties that slider to the unit's tree; a click goes through selection at once, while
 * changes reported by the slider or its Value only restart a timer, whose callback selects the
 * button for the stored number. Until attachToState has run, the slider is not bound to the tree.
 */
#include "gui/pitch/CenterDirButton.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/NqCenterUnitPanelBase.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
// Radio groups work among children of the same parent, so several of these components can use the
// same id without switching each other's buttons off.
constexpr int radioGroup = 1000;
constexpr int reselectTimer = 0;
constexpr int backgroundRole = 2;
constexpr int textOnRole = 21;
constexpr int knobOutlineRole = 31;
constexpr int unitColourRole = 36;

// An entry's position is both its button number and the stored value: 3 is "><2". Reordering the
// table would change what saved numbers mean on screen.
struct Direction
{
    const char* caption;
    const char* tooltip;
};

// The tooltips' double blanks after the commas are the system's own.
const Direction directions[] = {
    { ">", "Forward direction,  e.g. 1 > 2 > 3 > 4..." },
    { "<", "Backward direction,  e.g. 4 > 3 > 2 > 1..." },
    { "><1", "Forward/Back direction,  e.g. 1 > 2 > 3 > 4 > 3 > 2 > 1 > 2..." },
    { "><2", "Forward/Back direction2,  e.g. 1 > 2 > 3 > 4 > 4 > 3 > 2 > 1 > 1 > 2..." },
    { "?", "Random direction" },
    { "??", "Random direction without repeating same step" },
};
} // namespace

CenterDirButton::CenterDirButton() : background (palette->role (backgroundRole, 0))
{
    for (int k = 0; k < numButtons; ++k)
        setupButton (k);

    // No parent exists yet, so the palette supplies the unit colour; setColourIndex can later take
    // it from the enclosing unit panel.
    colourButtons (palette->role (unitColourRole, colourIndex));

    buttons.front().setConnectedEdges (juce::Button::ConnectedOnRight);

    for (int k = 1; k < numButtons - 1; ++k)
        buttons[(size_t) k].setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);

    buttons.back().setConnectedEdges (juce::Button::ConnectedOnLeft);

    valueSlider.setName ("DirButton");
    valueSlider.addListener (this);
    valueSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    valueSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);

    addAndMakeVisible (modKnobs);
    modKnobs.setKnobColour (palette->role (backgroundRole, colourIndex));
    modKnobs.setOutlineColour (palette->role (knobOutlineRole, colourIndex));
}

CenterDirButton::~CenterDirButton()
{
    // The callback uses selection and valueSlider, so the timer stops before anything is taken
    // apart.
    stopTimer (reselectTimer);
    valueSlider.getValueObject().removeListener (this);
    valueSlider.removeListener (this);

    for (auto& button : buttons)
        button.setLookAndFeel (nullptr);
}

void CenterDirButton::setupButton (int k)
{
    auto& button = buttons[(size_t) k];
    addAndMakeVisible (button);
    button.setRadioGroupId (radioGroup);
    button.setLookAndFeel (&buttonStyle.get());
    // Without this a click would not switch the button on; the radio group then switches the
    // others off.
    button.setClickingTogglesState (true);
    button.getProperties().set ("fontsize", 0.8);
    button.getProperties().set ("fontface", "SemiBold");
    button.getProperties().set ("curvefactor", 3.0);
    button.setButtonText (directions[k].caption);
    button.setTooltip (directions[k].tooltip);
    button.getProperties().set (RadioSelection::indexProperty, k);
    // Clicks arrive through this lambda alone. Registering the component as a button listener too
    // would run buttonClicked twice per click. The captured reference holds because the array's
    // elements never move.
    button.onClick = [this, &button] { buttonClicked (&button); };
}

void CenterDirButton::colourButtons (juce::Colour on)
{
    for (auto& button : buttons)
    {
        nq::writeColourProperty (button, "bgcolor", palette->role (backgroundRole, colourIndex));
        button.getProperties().set ("outlinecolor", "0");
        button.setColour (juce::TextButton::buttonOnColourId, on);
        button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff262626));
        button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff808080));
        button.setColour (juce::TextButton::textColourOnId, palette->role (textOnRole, colourIndex));
    }
}

void CenterDirButton::setColourIndex (int index)
{
    colourIndex = index;
    background = palette->role (backgroundRole, colourIndex);
    auto unitColour = palette->role (unitColourRole, colourIndex);

    // The enclosing panel's own unit colour takes precedence over the palette's.
    if (auto* unitPanel = findParentComponentOfClass<NqCenterUnitPanelBase>())
        unitColour = unitPanel->unitColour;

    colourButtons (unitColour);
    modKnobs.setKnobColour (palette->role (backgroundRole, colourIndex));
    modKnobs.setOutlineColour (palette->role (knobOutlineRole, colourIndex));
    repaint();
}

void CenterDirButton::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix)
{
    // Binding comes first because the selection that follows reads the slider, which needs the
    // stored value and the 0..5 range by then.
    bindSliderToProperty (unitTree, keyPrefix + "dir", 0.0f, { 0.0, 5.0, 1.0 }, valueSlider);
    modKnobs.attachToState (unitTree, keyPrefix + "dir");
    selection.selectStoredWithinRange();
    valueSlider.getValueObject().addListener (this);
    // Called by hand to start the timer, so the stored button is selected once more 100 ms later
    // even if nothing changes.
    sliderValueChanged (&valueSlider);
}

void CenterDirButton::buttonClicked (juce::Button* button)
{
    if (button != nullptr)
        selection.selectClicked (*button);
}

void CenterDirButton::sliderValueChanged (juce::Slider*)
{
    startTimer (reselectTimer, reselectDelayMs);
}

void CenterDirButton::valueChanged (juce::Value&)
{
    // This shares its timer with sliderValueChanged, so a change reported both ways causes one
    // reselection. Reports at 0, 60 and 120 ms lead to a single one at about 220 ms.
    startTimer (reselectTimer, reselectDelayMs);
}

void CenterDirButton::timerCallback (int)
{
    selection.selectStored();
    // Stopping after the selection also cancels any restart that the selection itself caused.
    stopTimer (reselectTimer);
}

void CenterDirButton::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CenterDirButton::resized()
{
    // At 290 by 20, k is 44 and the knobs start at 245. That leaves w at 244, gap 12, remaining
    // 232 and bw 37.
    int w = getWidth() - 2;
    const int h = juce::jmax (getHeight(), 0);
    const int k = juce::jmax (0, juce::jmin (w, nq::scaledSize (h, 2.2f)));
    modKnobs.setBounds (w - k + 1, 0, k, h);
    w -= k;

    const int gap = juce::jmin (w, juce::jmax (2, nq::scaledSize (w, 0.05f)));
    const int remaining = juce::jmax (w - gap, 0);
    const int bw = nq::scaledSize (remaining, 0.16f);
    const int bh = juce::jmax (h - 2, 0);
    // The 5 stands for the one-pixel gaps between six buttons. With the sizes above x0 is 1 + 5 /
    // 2 = 3, and the last button runs from 193 to 230.
    const int x0 = 1 + (remaining - numButtons * bw - 5) / 2;

    for (int i = 0; i < numButtons; ++i)
        buttons[(size_t) i].setBounds (x0 + i * (bw + 1), 1, bw, bh);
}
