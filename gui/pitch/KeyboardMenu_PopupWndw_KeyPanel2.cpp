/*
 * Draws one octave of piano keys and reports which pitch class is lit. Keys are stored by
 * position, white ones before black, and pitchClasses translates a position into a pitch class;
 * lookups go through it in both directions. The selection lives only in the buttons' toggle
 * states, which the radio group keeps to one lit key at most. A click that leaves its key lit asks
 * an enclosing KeyboardNotePopup to apply the note.
 */
#include "gui/pitch/KeyboardMenu_PopupWndw_KeyPanel2.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/KeyboardNotePopup.h"

namespace
{
constexpr int radioGroup = 1000;
constexpr int popupRole = 3;
constexpr int numWhiteKeys = 7;
// The white keys (by position) that each black key sits over.
constexpr int blackKeyOverWhite[] = { 0, 1, 3, 4, 5 };
const char* const pitchClassNames[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
} // namespace

KeyboardMenu_PopupWndw_KeyPanel2::KeyboardMenu_PopupWndw_KeyPanel2 (juce::Colour accent)
{
    // Order matters: the black keys are added after the white ones, so they are painted on top and
    // receive the clicks where they overlap.
    for (int key = 0; key < numKeys; ++key)
        setupKeyButton (key, accent);
}

KeyboardMenu_PopupWndw_KeyPanel2::~KeyboardMenu_PopupWndw_KeyPanel2()
{
    for (auto& key : keys)
        key.setLookAndFeel (nullptr);
}

void KeyboardMenu_PopupWndw_KeyPanel2::setupKeyButton (int index, juce::Colour accent)
{
    auto& key = keys[(size_t) index];
    const bool white = index < numWhiteKeys;
    const auto popupColour = palette->role (popupRole, colourIndex);

    addAndMakeVisible (key);
    key.setRadioGroupId (radioGroup);
    key.setLookAndFeel (&keyStyle.get());
    key.setClickingTogglesState (true);
    nq::writeColourProperty (key, "bgcolor", popupColour);
    key.setColour (juce::TextButton::buttonOnColourId, accent);
    key.setColour (juce::TextButton::buttonColourId, white ? juce::Colour (0xff959595) : popupColour);
    key.setColour (juce::TextButton::textColourOffId, juce::Colour (white ? 0xff101010 : 0xff808080));
    key.setColour (juce::TextButton::textColourOnId, popupColour);

    // A key turned off because another turned on has no note to give.
    key.onClick = [this, &key]
    {
        if (! key.getToggleState())
            return;

        if (auto* popup = findParentComponentOfClass<KeyboardNotePopup>())
            popup->applyNoteToComboBox();
    };
}

juce::TextButton& KeyboardMenu_PopupWndw_KeyPanel2::keyOfPitchClass (int pitchClass) noexcept
{
    // The second modulo brings negative input into 0..11: -1 gives (-1 + 12) % 12 = 11, the key B.
    // As pitchClasses holds each value of 0..11 once, the search below cannot fail.
    const int pc = ((pitchClass % numKeys) + numKeys) % numKeys;
    const auto found = std::find (pitchClasses.begin(), pitchClasses.end(), pc);
    return keys[(size_t) std::distance (pitchClasses.begin(), found)];
}

void KeyboardMenu_PopupWndw_KeyPanel2::selectPitchClass (int pitchClass, bool notify)
{
    if (pitchClass < 0)
    {
        // A radio group switches keys off only when another turns on, so clearing them all has to
        // be done key by key.
        for (auto& key : keys)
            key.setToggleState (false, juce::dontSendNotification);
    }
    else
    {
        // Lighting a key that is already lit changes nothing and sends no click, even with notify
        // set.
        keyOfPitchClass (pitchClass).setToggleState (true, notify ? juce::sendNotificationSync : juce::dontSendNotification);
    }

    refreshKeyCaptions();
}

int KeyboardMenu_PopupWndw_KeyPanel2::getSelectedPitchClass() const
{
    for (int key = 0; key < numKeys; ++key)
        if (keys[(size_t) key].getToggleState())
            return pitchClasses[(size_t) key];

    return -1;
}

void KeyboardMenu_PopupWndw_KeyPanel2::refreshKeyCaptions()
{
    for (int key = 0; key < numKeys; ++key)
    {
        keys[(size_t) key].getProperties().set ("dispnote", pitchClassNames[pitchClasses[(size_t) key]]);
        // Changing a property does not redraw a component, so the repaint is asked for here.
        keys[(size_t) key].repaint();
    }
}

void KeyboardMenu_PopupWndw_KeyPanel2::resized()
{
    const int w = juce::jmax (getWidth() - 4, 0), h = juce::jmax (getHeight() - 4, 0);
    const int kw = nq::scaledSize (w, 0.131f);
    // The 12 stands for six gaps of two pixels between seven white keys. With w = 300 and kw = 39
    // they span 273 + 12 = 285, so x0 = 2 + 15 / 2 = 9.
    const int x0 = 2 + (w - numWhiteKeys * kw - 12) / 2;

    for (int i = 0; i < numWhiteKeys; ++i)
        keys[(size_t) i].setBounds (x0 + i * (kw + 2), 2, kw, h);

    const int blackHeight = h - juce::jmin (nq::scaledSize (h, 0.4f), h);

    for (int i = 0; i < numKeys - numWhiteKeys; ++i)
    {
        // Straddles the gap to the next white key, so the white bounds must be set first. With a
        // white key at 9 and kw = 39, the black one starts at 9 + 2 + 19 = 30 and is 37 wide, over
        // the gap at 48..50.
        const int x = keys[(size_t) blackKeyOverWhite[i]].getX() + 2 + kw / 2;
        keys[(size_t) (numWhiteKeys + i)].setBounds (x, 2, juce::jmax (kw - 2, 0), blackHeight);
    }
}

void KeyboardMenu_PopupWndw_KeyPanel2::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (popupRole, colourIndex));
}
