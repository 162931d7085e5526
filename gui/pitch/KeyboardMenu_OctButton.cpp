/*
 * Builds a row of octave buttons and keeps three copies of one choice in step: the lit button,
 * valueSlider and currentOctave. A click goes through buttonClicked, which stores the octave,
 * copies it to the slider and then asks an enclosing KeyboardNotePopup to apply the note. The
 * other way round, a slider notification starts a timer whose callback lights the button for the
 * slider's value. setOctave sets all three silently, so it neither applies a note nor starts that
 * timer.
 */
#include "gui/pitch/KeyboardMenu_OctButton.h"

#include "core/SafeConvert.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/KeyboardNotePopup.h"
#include "gui/pitch/NoteOctaveNaming.h"

namespace
{
// JUCE radio groups work among siblings of one parent, so another panel using the same id does not
// switch these buttons off.
constexpr int radioGroup = 1000;
constexpr int popupRole = 3;
constexpr int reselectTimer = 0;
constexpr int reselectDelayMs = 100;
} // namespace

KeyboardMenu_OctButton::KeyboardMenu_OctButton (juce::Colour on) : onColour (on)
{
    // Read once, so the captions keep the numbering found at construction. With an offset of 2
    // they run from -2 to 8, while the stored indices stay 0..10.
    const int offset = notenaming::currentOctaveOffset();

    for (int i = 0; i < numOctaves; ++i)
        setupOctaveButton (i, offset);

    buttons.front().setConnectedEdges (juce::Button::ConnectedOnRight);

    for (int i = 1; i < numOctaves - 1; ++i)
        buttons[(size_t) i].setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);

    buttons.back().setConnectedEdges (juce::Button::ConnectedOnLeft);

    valueSlider.setName ("ClockType");
    valueSlider.addListener (this);
    valueSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    valueSlider.setRange (0.0, (double) (numOctaves - 1), 1.0);
    valueSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);

    setupLabel();
}

KeyboardMenu_OctButton::~KeyboardMenu_OctButton()
{
    stopTimer (reselectTimer);
    valueSlider.removeListener (this);
    // The shared styles are declared after the controls and so are released before them; each
    // control must let go of its style first.
    caption.setLookAndFeel (nullptr);

    for (auto& button : buttons)
        button.setLookAndFeel (nullptr);
}

void KeyboardMenu_OctButton::setupOctaveButton (int octave, int hostOctaveOffset)
{
    auto& button = buttons[(size_t) octave];
    const auto popupColour = palette->role (popupRole, colourIndex);

    addAndMakeVisible (button);
    button.setRadioGroupId (radioGroup);
    button.setLookAndFeel (&buttonStyle.get());
    button.setClickingTogglesState (true);
    button.getProperties().set ("fontsize", 0.95);
    nq::writeColourProperty (button, "outlinecolor", juce::Colour (0xff454545));
    nq::writeColourProperty (button, "bgcolor", popupColour);
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffbbbbbb));
    button.setColour (juce::TextButton::buttonColourId, popupColour);
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffa0a0a0));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff121212));
    button.setButtonText (juce::String (octave - hostOctaveOffset));
    button.getProperties().set (RadioSelection::indexProperty, octave);
    button.onClick = [this, &button] { buttonClicked (&button); };
}

void KeyboardMenu_OctButton::setupLabel()
{
    const auto popupColour = palette->role (popupRole, colourIndex);

    addAndMakeVisible (caption);
    caption.setLookAndFeel (&labelStyle.get());
    nq::writeColourProperty (caption, "bgcolor", popupColour);
    caption.setColour (juce::Label::backgroundColourId, popupColour);
    caption.setColour (juce::Label::textColourId, juce::Colour (0xff787878));
    caption.setJustificationType (juce::Justification::centred);
    caption.getProperties().set ("fontsize", 0.9);
    caption.setText ("Octave", juce::dontSendNotification);
}

void KeyboardMenu_OctButton::applyOnColour()
{
    for (auto& button : buttons)
        button.setColour (juce::TextButton::buttonOnColourId, onColour);
}

void KeyboardMenu_OctButton::setOctave (float octave)
{
    // Clamped before indexing: 5.9 lights button 5, and 12 lights button 10.
    const int v = juce::jlimit (0, numOctaves - 1, nq::truncateToInt (octave));
    buttons[(size_t) v].setToggleState (true, juce::dontSendNotification);
    valueSlider.setValue (v, juce::dontSendNotification);
    currentOctave = v;
}

void KeyboardMenu_OctButton::buttonClicked (juce::Button* button)
{
    // The button that the radio group switches off can send a click as well; only the one now lit
    // carries a choice.
    if (button == nullptr || ! button->getToggleState())
        return;

    const int index = (int) button->getProperties()[RadioSelection::indexProperty];

    // A second click on the lit button still arrives here and ends without applying the note
    // again.
    if (index == currentOctave || index < 0)
        return;

    // Stored before the slider and the popup are told, so getCurrentOctave already gives the new
    // octave when applyNoteToComboBox runs.
    currentOctave = index;
    valueSlider.setValue (index, juce::sendNotificationSync);

    if (auto* popup = findParentComponentOfClass<KeyboardNotePopup>())
        popup->applyNoteToComboBox();
}

void KeyboardMenu_OctButton::sliderValueChanged (juce::Slider*)
{
    startTimer (reselectTimer, reselectDelayMs);
}

// Keeps running once started, as long as the row lives.
void KeyboardMenu_OctButton::timerCallback (int)
{
    const int v = nq::truncateToInt (valueSlider.getValue());

    // After a click or setOctave the two values already agree, so a tick changes nothing; only a
    // slider moved by other means gets this far.
    if (v != currentOctave && juce::isPositiveAndBelow (v, numOctaves))
    {
        currentOctave = v;
        buttons[(size_t) v].setToggleState (true, juce::dontSendNotification);
    }
}

void KeyboardMenu_OctButton::layoutChildren()
{
    const int w = juce::jmax (getWidth() - 2, 0), h = juce::jmax (getHeight() - 2, 0);
    // Each part is capped by the height still left, so rest cannot go negative in a very low row.
    const int lh = juce::jmin (nq::scaledSize (h, 0.39f), h);
    caption.setBounds (1, 1, w, lh);

    const int gap = juce::jmin (2, h - lh);
    const int rest = h - lh - gap;
    const int bw = nq::scaledSize (w, 0.09f);
    // Centres the row by halving the leftover width: with w = 300 and bw = 27 the buttons take
    // 297, and x0 = 1 + 3 / 2 = 2.
    const int x0 = 1 + (w - numOctaves * bw) / 2;

    for (int k = 0; k < numOctaves; ++k)
        buttons[(size_t) k].setBounds (x0 + k * bw, lh + 1 + gap, bw, rest);
}

void KeyboardMenu_OctButton::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (popupRole, colourIndex));
}
