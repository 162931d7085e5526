/*
 * Keeps a set of mutually exclusive snapshot buttons in step with a host parameter. A click goes
 * to the selection helper, which works on the hidden slider, and the slider's attachment links
 * that to the parameter. A change of the slider, from either side, starts a short timer whose
 * callback makes the helper select from the slider again. The layout direction is a flag read only
 * in resized, so setVerticalLayout has to be called before the bounds are set.
 */
#include "gui/pitch/SnapButton.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"

namespace
{
constexpr int reselectTimer = 0;
constexpr int radioGroup = 1000;
} // namespace

SnapButton::SnapButton()
{
    for (int i = 0; i < numButtons; ++i)
        buttons.add (new SnapButtonBase (i));

    background = palette->role (1, 0);

    for (int i = 0; i < numButtons; ++i)
        setUpSlotButton (i);

    // The end buttons join on one side and the inner ones (1 to 6) on both, so the row reads as
    // one strip with free outer edges.
    buttons.getFirst()->setConnectedEdges (juce::Button::ConnectedOnRight);

    for (int i = 1; i < numButtons - 1; ++i)
        buttons[i]->setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);

    buttons.getLast()->setConnectedEdges (juce::Button::ConnectedOnLeft);

    for (auto* button : buttons)
        button->setTooltip ("Selects the snapshot");

    valueSlider.setName ("ArpMode");
    valueSlider.addListener (this);
    valueSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    valueSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
}

SnapButton::~SnapButton()
{
    // The timer and the attachment stop first, so neither can call into the object while it is
    // being taken apart.
    stopTimer (reselectTimer);
    attachment.reset();

    // The shared style is deleted with its last holder, so the buttons let go of it before that
    // can happen.
    for (auto* button : buttons)
        button->setLookAndFeel (nullptr);
}

void SnapButton::setUpSlotButton (int index)
{
    auto* button = buttons[index];
    addAndMakeVisible (button);
    // JUCE limits a radio group to the children of one parent, so every SnapButton can use the
    // same group id without disturbing another.
    button->setRadioGroupId (radioGroup);
    button->setLookAndFeel (&buttonStyle.get());
    button->setClickingTogglesState (true);
    button->getProperties().set ("fontsize", 0.88);
    nq::writeColourProperty (*button, "bgcolor", palette->role (1, colourIndex));
    nq::writeColourProperty (*button, "outlinecolor", palette->role (23, colourIndex));
    button->setColour (juce::TextButton::buttonOnColourId, palette->role (19, colourIndex));
    button->setColour (juce::TextButton::buttonColourId, palette->role (18, colourIndex));
    button->setColour (juce::TextButton::textColourOffId, palette->role (20, colourIndex));
    button->setColour (juce::TextButton::textColourOnId, palette->role (21, colourIndex));
    button->setButtonText (juce::String (index));
    // selectClicked is handed nothing but the button, so each button carries its own slot index.
    button->getProperties().set (RadioSelection::indexProperty, index);
    button->onClick = [this, button] { buttonClicked (button); };
}

void SnapButton::setVerticalLayout()
{
    vertical = true;
    buttons.getFirst()->setConnectedEdges (juce::Button::ConnectedOnBottom);

    for (int i = 1; i < numButtons - 1; ++i)
        buttons[i]->setConnectedEdges (juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);

    buttons.getLast()->setConnectedEdges (juce::Button::ConnectedOnTop);
}

void SnapButton::attachSnapshotParameter (int unitNumber, juce::AudioProcessorValueTreeState& state,
                                          const juce::String& parameterId)
{
    // The old attachment goes before the new one is built, otherwise two would be tied to the
    // slider for a moment. The new one gives the slider the parameter's range and value, which is
    // why the stored selection is read only after it.
    attachment.reset();
    attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, parameterId, valueSlider);
    selection.selectStoredWithinRange();

    for (auto* button : buttons)
        button->setUnit (unitNumber, parameterId);
}

void SnapButton::buttonClicked (juce::Button* button)
{
    if (button != nullptr)
        selection.selectClicked (*button);
}

void SnapButton::sliderValueChanged (juce::Slider*)
{
    // Starting a running timer begins its wait anew, so a burst of changes ends in one
    // reselection: changes at 0, 40 and 80 ms select once, at about 180 ms.
    startTimer (reselectTimer, reselectDelayMs);
}

void SnapButton::timerCallback (int timerId)
{
    if (timerId != reselectTimer)
        return;

    // The timer would repeat, so stopping it here makes it a single shot per burst.
    stopTimer (reselectTimer);
    selection.selectStored();
}

void SnapButton::applyColours (juce::Colour backgroundColour, juce::Colour outline, juce::Colour on, juce::Colour off,
                               juce::Colour textOn, juce::Colour textOff, float fontSize)
{
    // These colours last until refreshColours puts the palette's back; the font size is not
    // touched there and stays.
    background = backgroundColour;

    for (auto* button : buttons)
    {
        button->getProperties().set ("fontsize", fontSize);
        nq::writeColourProperty (*button, "bgcolor", backgroundColour);
        nq::writeColourProperty (*button, "outlinecolor", outline);
        button->setColour (juce::TextButton::buttonOnColourId, on);
        button->setColour (juce::TextButton::buttonColourId, off);
        button->setColour (juce::TextButton::textColourOnId, textOn);
        button->setColour (juce::TextButton::textColourOffId, textOff);
    }

    repaint();
}

void SnapButton::refreshColours()
{
    background = palette->role (1, colourIndex);

    for (auto* button : buttons)
    {
        nq::writeColourProperty (*button, "bgcolor", background);
        nq::writeColourProperty (*button, "outlinecolor", palette->role (23, colourIndex));
        button->setColour (juce::TextButton::buttonOnColourId, palette->role (19, colourIndex));
        button->setColour (juce::TextButton::buttonColourId, background);
        button->setColour (juce::TextButton::textColourOffId, palette->role (25, colourIndex));
        button->setColour (juce::TextButton::textColourOnId, palette->role (21, colourIndex));
    }

    repaint();
}

void SnapButton::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void SnapButton::resized()
{
    const int w = getWidth(), h = getHeight();

    if (vertical)
    {
        const int b = juce::jmax (0, h - 4);
        const int c = nq::scaledSize (b, 0.12f);
        // Eight cells of size c with seven gaps of 1 pixel take 8 * c + 7, and half of what is
        // left over goes in front. With b = 300 and c = 36 the column is 295 high, the leftover 5
        // halves to 2 and y0 is 4. A negative leftover moves the start up instead, so the column
        // stays centred.
        const int y0 = 2 - (int) (-0.5f * (float) (b - 8 * c - 7));

        for (int i = 0; i < numButtons; ++i)
            buttons[i]->setBounds (1, y0 + i * (c + 1), juce::jmax (0, w - 2), c);

        return;
    }

    const int mx = nq::scaledSize (w, 0.05f), my = nq::scaledSize (h, 0.18f);
    const int iw = juce::jmax (0, w - 2 * mx), ih = juce::jmax (0, h - 2 * my);
    const int c = nq::scaledSize (iw, 0.12f);
    // The same centring as in the column, here across the width inside the margins.
    const int x0 = mx - (int) (-0.5f * (float) (iw - 8 * c - 7));

    for (int i = 0; i < numButtons; ++i)
        buttons[i]->setBounds (x0 + i * (c + 1), 1 + my, c, juce::jmax (0, ih - juce::jmin (1, ih) - 2));
}
