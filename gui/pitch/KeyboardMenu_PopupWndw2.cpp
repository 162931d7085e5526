/*
 * Assembles a note popup from a key panel, which holds the pitch class, and an octave row, which
 * holds the octave. The opened note is split between the two, and applyNoteToComboBox joins them
 * again into a note number and selects the matching item in the owner box. stepNote moves the key,
 * and the octave where needed, before it calls applyNoteToComboBox, while shiftOctave works
 * through the octave buttons alone. The owner is held by a SafePointer, because the popup may
 * still be open when the box is deleted.
 */
#include "gui/pitch/KeyboardMenu_PopupWndw2.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/KeyboardMenu2.h"

namespace
{
constexpr int popupRole = 3;
constexpr int notesPerOctave = 12;
constexpr int highestNote = 127;
constexpr int octaveOfNoSelection = 5;
} // namespace

KeyboardMenu_PopupWndw2::KeyboardMenu_PopupWndw2 (KeyboardMenu2& ownerBox, int openedNote, juce::Colour accent)
    : keyPanel (accent), octaveSelector (accent), owner (&ownerBox)
{
    addAndMakeVisible (keyPanel);
    // Takes the whole note, as the panel reduces it modulo 12: note 64 lights E, and 64 / 12 = 5
    // picks the octave below. Nothing is notified, so opening the popup does not write to the box.
    keyPanel.selectPitchClass (openedNote, false);

    addAndMakeVisible (octaveSelector);
    octaveSelector.applyOnColour();
    // The sign is tested first because -1 / 12 is 0 in C++, which would light the lowest octave
    // instead of the default one.
    octaveSelector.setOctave (openedNote >= 0 ? (float) (openedNote / notesPerOctave) : (float) octaveOfNoSelection);

    // Slot 2 is skipped and so never becomes a visible child; it leaves a gap between the downward
    // and the upward pair.
    setupShiftButton (0, "-12", "Shift all chord notes -12 semitones", [this] { shiftOctave (false); });
    setupShiftButton (1, "-1", "Shift all chord notes -1 semitone", [this] { stepNote (false); });
    setupShiftButton (3, "+1", "Shift all chord notes +1 semitone", [this] { stepNote (true); });
    setupShiftButton (4, "+12", "Shift all chord notes +12 semitones", [this] { shiftOctave (true); });

    shiftButtons[0].setConnectedEdges (juce::Button::ConnectedOnRight | juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
    shiftButtons[3].setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);

    for (const int slot : { 1, 4 })
        shiftButtons[(size_t) slot].setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight
                                                       | juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);

    setupCloseButton();
}

KeyboardMenu_PopupWndw2::~KeyboardMenu_PopupWndw2()
{
    // shiftStyle and closeStyle are declared after the buttons and are released first, so no
    // button may still point to them by then.
    closeButton.setLookAndFeel (nullptr);

    for (auto& button : shiftButtons)
        button.setLookAndFeel (nullptr);
}

void KeyboardMenu_PopupWndw2::setupShiftButton (int slot, const juce::String& caption, const juce::String& tooltip,
                                                std::function<void()> action)
{
    auto& button = shiftButtons[(size_t) slot];
    const auto popupColour = palette->role (popupRole, colourIndex);

    addAndMakeVisible (button);
    button.setButtonText (caption);
    button.setLookAndFeel (&shiftStyle.get());
    button.getProperties().set ("fontsize", 0.83);
    nq::writeColourProperty (button, "bgcolor", popupColour);
    button.getProperties().set ("svgflag", 0);
    nq::writeColourProperty (button, "outlinecolor", juce::Colour (0xff434343));
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffb0b0b0));
    button.setColour (juce::TextButton::buttonColourId, popupColour.withAlpha ((juce::uint8) 0));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffa0a0a0));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff000000));
    button.setTooltip (tooltip);
    button.onClick = std::move (action);
}

void KeyboardMenu_PopupWndw2::setupCloseButton()
{
    addAndMakeVisible (closeButton);
    closeButton.setTooltip ("Closes the chord edit window");
    closeButton.setLookAndFeel (&closeStyle.get());
    closeButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffc0c0c0));
    closeButton.setColour (juce::TextButton::buttonColourId, palette->role (popupRole, colourIndex));
    closeButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff606060));
    closeButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0x00000000));
    closeButton.onClick = [this]
    {
        // dismiss only posts a message, so the popup is not deleted while its own button is still
        // handling the click. Outside a call-out the button does nothing.
        if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
            box->dismiss();
    };
}

void KeyboardMenu_PopupWndw2::applyNoteToComboBox()
{
    if (owner == nullptr)
        return;

    const int pc = keyPanel.getSelectedPitchClass();
    // Octave 10 reaches past the MIDI range: B there is 11 + 120 = 131 and is limited to 127. With
    // no key lit the octave is ignored and the note is 0.
    const int note = juce::jlimit (0, highestNote, pc < 0 ? 0 : pc + notesPerOctave * octaveSelector.getCurrentOctave());
    const int noteId = note + owner->firstNoteId;
    // Item ids are note numbers shifted by firstNoteId. A note the box has no item for becomes id
    // 0, which in a ComboBox means nothing selected.
    const int id = owner->indexOfItemId (noteId) >= 0 ? noteId : 0;
    owner->setSelectedId (id, juce::sendNotificationAsync);
}

void KeyboardMenu_PopupWndw2::turnOnOctave (int octave)
{
    const int o = juce::jlimit (0, KeyboardMenu_OctButton::numOctaves - 1, octave);
    // Sent synchronously, so the row's buttonClicked has updated currentOctave before this
    // returns. If the button is already lit, as when octave 11 is clamped to 10, no click follows.
    octaveSelector.buttons[(size_t) o].setToggleState (true, juce::sendNotificationSync);
}

void KeyboardMenu_PopupWndw2::stepNote (bool up)
{
    const int pc = keyPanel.getSelectedPitchClass();

    if (pc >= 0)
    {
        const int current = octaveSelector.getCurrentOctave();
        int next = 0;

        if (up)
        {
            // Going up from B wraps the key to C and needs the next octave: pitch class 11 in
            // octave 4 is note 59, and class 0 in octave 5 is note 60. The downward branch mirrors
            // this at C.
            if (pc == notesPerOctave - 1)
                turnOnOctave (current + 1);

            next = (pc + 1) % notesPerOctave;
        }
        else
        {
            if (pc == 0 && current > 0)
                turnOnOctave (current - 1);

            next = pc == 0 ? notesPerOctave - 1 : pc - 1;
        }

        keyPanel.selectPitchClass (next, true);
    }

    // Written last, once key and octave have both moved, so the new key is not paired with the old
    // octave.
    applyNoteToComboBox();
}

void KeyboardMenu_PopupWndw2::shiftOctave (bool up)
{
    // The lit key is left alone, so the pitch class is kept. Octave 10 is held by the clamp in
    // turnOnOctave, octave 0 by the test below.
    const int current = octaveSelector.getCurrentOctave();

    if (up)
        turnOnOctave (current + 1);
    else if (current > 0)
        turnOnOctave (current - 1);
}

void KeyboardMenu_PopupWndw2::resized()
{
    const int w = getWidth(), h = getHeight();
    const int mx = juce::jmax (nq::scaledSize (w, 0.04f), 2), my = juce::jmax (nq::scaledSize (h, 0.095f), 2);
    const int W = juce::jmax (w - 2 * mx, 0), H = juce::jmax (h - 2 * my, 0);

    const int kh = juce::jmin (nq::scaledSize (H, 0.5f), H);
    const int m = nq::scaledSize (W, 0.1f);
    keyPanel.setBounds (mx + m, my, juce::jmax (W - 2 * m, 0), kh);
    const int kx = keyPanel.getX(), kw = keyPanel.getWidth();

    // Width of the strip to the right of the keys, where Close sits; it depends on the final
    // bounds of keyPanel, so those are set first.
    const int rw = w - kx - kw - 2;
    const int cs = nq::scaledSize (kh, 0.3f);
    const int a = nq::scaledSize (rw, 0.1f), b = nq::scaledSize (cs, 0.1f);
    closeButton.setBounds (kx + kw + 2 + a, b + nq::scaledSize (h, 0.06f), juce::jmax (rw - 2 * a, 0), juce::jmax (cs - 2 * b, 0));

    // From here rest is the height not yet given out, and each share is capped by it so that it
    // cannot go negative. With 100 left, a gap of 11 and an octave row of 53, the shift buttons
    // get 100 - 11 - 53 - 11 = 25.
    int rest = H - kh;
    const int g = juce::jmax (nq::scaledSize (rest, 0.11f), 2);
    const int g1 = juce::jmin (rest, g);
    rest -= g1;
    const int y = my + kh + g1;
    const int oh = juce::jmin (nq::scaledSize (rest, 0.6f), rest);
    octaveSelector.setBounds (mx, y, W, oh);

    rest -= oh;
    const int g2 = juce::jmin (g, rest);
    rest -= g2;
    const int y2 = y + oh + g2;
    const int sw = nq::scaledSize (W, 0.19f);
    // Five slots with four one-pixel gaps between them, centred in W. The empty slot is counted
    // too, which keeps the two pairs apart.
    const int x0 = mx + (W - 5 * sw - 4) / 2;

    for (int k = 0; k < numShiftSlots; ++k)
        shiftButtons[(size_t) k].setBounds (x0 + k * (sw + 1), y2, sw, rest);
}

void KeyboardMenu_PopupWndw2::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (popupRole, colourIndex));
}
