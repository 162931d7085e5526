/*
 * Runs a pop-up chord editor whose note menus are bound to values handed in by the owner, so an
 * edit there reaches the owner's chord directly. Generating, shifting, inverting, sorting,
 * clearing and loading presets all end in setChord, which writes item indexes into those menus. A
 * menu change starts a short timer, and its callback redraws the keyboard display from getChord.
 * MIDI capture is switched through a slot number in the processor and has to be ended through the
 * owner before the panel goes. The layout stacks keyboard, generator rows and note row from top to
 * bottom.
 */
#include "gui/unbuilt/SEQ1ChordModeEditPanel.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/EmbeddedTypefaces.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/unbuilt/ChordNoteItems.h"
#include "gui/unbuilt/ChordPresetDocument.h"

namespace
{
constexpr int popupRole = 3;
// Each menu change restarts this wait, so setting several boxes in a row refreshes the keyboard
// once.
constexpr int refreshDelayMs = 100;
constexpr int captureIntervalMs = 100;
constexpr int numSelectorOctaves = 10;
constexpr int whiteKeysPerOctave = 7;
constexpr int blackKeysPerOctave = 5;
constexpr double keyLightening = 0.8333333;
// Shares its order with the shift captions, the tooltips and shiftButtons, since one index picks
// from all four; index 2 is the +1 button.
constexpr std::array<int, SEQ1ChordModeEditPanel::numShifts> shiftAmounts { -12, -1, 1, 12 };
const char* const whiteNames[] = { "C", "D", "E", "F", "G", "A", "B" };
const char* const blackNames[] = { "C#", "D#", "F#", "G#", "A#" };
// The white key (within its octave) to the left of each black key.
constexpr std::array<int, blackKeysPerOctave> whiteLeftOfBlack { 0, 1, 3, 4, 5 };

const juce::Colour outline { 0xff707070 };

using juce::TextButton;
} // namespace

// The chord values are shared with the caller, not copied into the panel, and the owner is held
// through a pointer that turns null when it is deleted.
SEQ1ChordModeEditPanel::SEQ1ChordModeEditPanel (ChordModePanelBase& ownerPanel, const std::array<juce::Value, numBoxes>& chord,
                                                juce::Colour accent)
    : owner (&ownerPanel), accentColour (accent)
{
    presetExtension = chordpreset::extension;
    const int base = chordnotes::octaveBase();
    octaveNames = chordnotes::octaveNames (base);

    setupKeys();
    setupNoteBoxes (chord);
    // Lights the keys of the stored chord at once, without waiting for the refresh timer.
    refreshKeyboard();

    const juce::StringArray shiftCaptions { "-12", "-1", "+1", "+12" };
    const juce::StringArray shiftTooltips { "Shift all chord notes -12 semitones", "Shift all chord notes -1 semitone",
                                            "Shift all chord notes +1 semitone", "Shift all chord notes +12 semitones" };

    for (size_t i = 0; i < shiftButtons.size(); ++i)
    {
        shiftButtons[i].setButtonText (shiftCaptions[(int) i]);
        setupTextButton (shiftButtons[i], shiftTooltips[(int) i], 0.83, false);
        shiftButtons[i].onClick = [this, i] { shiftChord (shiftAmounts[i]); };
    }

    setupTextButton (generateButton, "Generates the chord notes", 0.83, false);
    generateButton.onClick = [this] { generateChord(); };
    setupTextButton (rootInvButton, "Inverts the current chord", 0.83, false);
    rootInvButton.onClick = [this] { invertChord(); };

    setupIconButton (closeButton, "Closes the chord edit window", juce::Colour (0x00000000));
    closeButton.onClick = [this] { closeEditor(); };
    setupIconButton (sortButton, "Sorts the chord notes", juce::Colour (0x00000000));
    sortButton.onClick = [this] { sortChord(); };
    setupIconButton (eraserButton, "Clear the chord notes", juce::Colour (0x00000000));
    eraserButton.onClick = [this] { clearChord(); };
    setupIconButton (keyButton, "You can set the chord notes via midi keyboard,  1, Turn on this button, 2, Press your midi keyboard keys",
                     juce::Colour (0xffdddddd));
    // The toggle state flips before onClick runs, so applyCaptureButton reads the new state.
    keyButton.setClickingTogglesState (true);
    keyButton.onClick = [this] { applyCaptureButton(); };

    juce::StringArray chordNames;

    // The names keep the order of chordTypes(), which lets generateChord pass the item index of
    // chordBox as the chord type.
    for (const auto& type : chords::chordTypes())
        chordNames.add (type.name);

    setupSelector (rootBox, "Selects the root note", { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" });
    juce::StringArray selectorOctaves (octaveNames);
    // Keeps the first ten octave names; removeRange limits its count to what is there, so passing
    // the full size removes everything from index 10 on.
    selectorOctaves.removeRange (numSelectorOctaves, octaveNames.size());
    setupSelector (octaveBox, "Selects the octave of chord notes", selectorOctaves);
    setupSelector (chordBox, "Selects the chord type", chordNames);
    chordBox.getProperties().set ("arrowsize", 0.1);

    // These starting choices leave the chord alone: the selectors have no onChange here and are
    // read when generateButton is clicked.
    rootBox.setSelectedItemIndex (0, juce::sendNotificationAsync);
    octaveBox.setSelectedItemIndex (5, juce::sendNotificationAsync);
    chordBox.setSelectedItemIndex (0, juce::sendNotificationAsync);

    for (auto* button : { &menuButton, &previousButton, &nextButton })
        setupTextButton (*button, "Cycle through all saved presets", 0.85, true);

    setupTextButton (presetButton, "Selects the chord preset", 0.85, false);
    previousButton.onClick = [this] { loadAdjacentPreset (false, {}); };
    nextButton.onClick = [this] { loadAdjacentPreset (true, {}); };

    setupConnectedEdges();
}

SEQ1ChordModeEditPanel::~SEQ1ChordModeEditPanel()
{
    stopTimer (keyboardRefreshTimer);
    // The panel can be destroyed without closeEditor, for example when the box is dismissed by a
    // click outside it. After closeEditor this is a second call, and the owner may be gone by
    // then.
    endCapture();

    // The styles are shared objects, so each child drops its pointer before the panel lets go of
    // them.
    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
}

// ---- construction -------------------------------------------------------------------------------

void SEQ1ChordModeEditPanel::setupKeys()
{
    const auto keyBackground = palette->role (popupRole, colourIndex);
    const auto lit = nq::lightenChannels (accentColour, keyLightening);

    // The lit colour is stored as the button's on colour, so refreshKeyboard can show a note by
    // toggle state alone.
    auto setupKey = [&] (TextButton& key, const char* name, juce::Colour off, juce::Colour textOff)
    {
        addAndMakeVisible (key);
        key.setLookAndFeel (&keyStyle.get());
        key.setClickingTogglesState (true);
        // A display only: clicks go to the panel behind.
        key.setInterceptsMouseClicks (false, false);
        nq::writeColourProperty (key, "bgcolor", keyBackground);
        key.getProperties().set ("fontsize", 1.0);
        key.getProperties().set ("dispnote", name);
        key.setColour (TextButton::buttonOnColourId, lit);
        key.setColour (TextButton::buttonColourId, off);
        key.setColour (TextButton::textColourOffId, textOff);
        key.setColour (TextButton::textColourOnId, juce::Colour (0xff202020));
    };

    // The remainder repeats the names in each octave: white key 9 gives 9 % 7 = 2, an E, and black
    // key 6 gives 6 % 5 = 1, a D#.
    for (size_t i = 0; i < whiteKeys.size(); ++i)
        setupKey (whiteKeys[i], whiteNames[i % whiteKeysPerOctave], juce::Colour (0xff808080), juce::Colour (0xff202020));

    for (size_t j = 0; j < blackKeys.size(); ++j)
        setupKey (blackKeys[j], blackNames[j % blackKeysPerOctave], juce::Colour (0xff101010), juce::Colour (0xff707070));
}

void SEQ1ChordModeEditPanel::setupNoteBoxes (const std::array<juce::Value, numBoxes>& chord)
{
    const auto background = palette->role (popupRole, colourIndex);

    for (size_t i = 0; i < noteBoxes.size(); ++i)
    {
        auto& box = noteBoxes[i];
        addAndMakeVisible (box);
        box.setLookAndFeel (&noteBoxStyle.get());
        chordnotes::fillNoteMenu (box, chordnotes::octaveBase());
        box.accentColour = accentColour;
        box.setColour (juce::ComboBox::backgroundColourId, background);
        box.setColour (juce::ComboBox::outlineColourId, outline);
        box.setColour (juce::ComboBox::textColourId, juce::Colour (0xffc0c0c0));
        // Runs for choices made by hand and for setChord calls that send a notification.
        box.onChange = [this] { startTimer (keyboardRefreshTimer, refreshDelayMs); };

        auto& label = noteLabels[i];
        addAndMakeVisible (label);
        label.setText ("Note" + juce::String (i + 1), juce::dontSendNotification);
        label.setLookAndFeel (&labelStyle.get());
        nq::writeColourProperty (label, "bgcolor", background);
        label.setJustificationType (juce::Justification::centredLeft);
        label.setColour (juce::Label::backgroundColourId, background);
        label.setColour (juce::Label::textColourId, juce::Colour (0xff606060));
    }

    // Binding waits until the menus are filled, because a stored id can only be shown when its
    // item exists. The shared values hold item ids, whereas chords::Boxes holds item indexes.
    for (size_t i = 0; i < noteBoxes.size(); ++i)
        noteBoxes[i].getSelectedIdAsValue().referTo (chord[i]);
}

void SEQ1ChordModeEditPanel::setupTextButton (TextButton& button, const juce::String& tooltip, double fontSize, bool icon)
{
    addAndMakeVisible (button);
    button.setLookAndFeel (&buttonStyle.get());
    button.setTooltip (tooltip);
    button.getProperties().set ("fontsize", fontSize);
    nq::writeColourProperty (button, "bgcolor", palette->role (popupRole, colourIndex));
    button.getProperties().set ("svgflag", icon ? 1 : 0);
    nq::writeColourProperty (button, "outlinecolor", outline);
    button.setColour (TextButton::buttonOnColourId, juce::Colour (0xffb0b0b0));
    button.setColour (TextButton::buttonColourId, palette->role (popupRole, colourIndex));
    button.setColour (TextButton::textColourOffId, juce::Colour (0xff909090));
    button.setColour (TextButton::textColourOnId, juce::Colour (0xff000000));
}

// keyButton passes an opaque textOn because it is the one icon button set to toggle here.
void SEQ1ChordModeEditPanel::setupIconButton (TextButton& button, const juce::String& tooltip, juce::Colour textOn)
{
    addAndMakeVisible (button);
    button.setLookAndFeel (&iconStyle.get());
    button.setTooltip (tooltip);
    button.setColour (TextButton::buttonOnColourId, juce::Colour (0xffc0c0c0));
    button.setColour (TextButton::buttonColourId, palette->role (popupRole, colourIndex));
    button.setColour (TextButton::textColourOffId, juce::Colour (0xff707070));
    button.setColour (TextButton::textColourOnId, textOn);
}

void SEQ1ChordModeEditPanel::setupSelector (juce::ComboBox& box, const juce::String& tooltip, const juce::StringArray& items)
{
    addAndMakeVisible (box);
    box.setLookAndFeel (&selectorStyle.get());
    box.setTooltip (tooltip);
    // Ids start at 1 because a ComboBox keeps 0 for no selection, so an item's id is its index
    // plus one.
    box.addItemList (items, 1);
    box.setEditableText (false);
    box.setJustificationType (juce::Justification::centredLeft);
    box.setScrollWheelEnabled (true);
    box.setTextWhenNothingSelected ("--");
    box.getProperties().set ("fontsize", 0.5);
    box.getProperties().set ("fontface", "Medium");
    nq::writeColourProperty (box, "bgcolor", palette->role (popupRole, colourIndex));
    box.getProperties().set ("corner_r", 1);
    box.getProperties().set ("corner_b", 1);
    box.setColour (juce::ComboBox::textColourId, juce::Colour (0xffdddddd));
    box.setColour (juce::ComboBox::outlineColourId, outline);
    box.setColour (juce::ComboBox::backgroundColourId, palette->role (popupRole, colourIndex));
    box.setColour (juce::ComboBox::arrowColourId, juce::Colour (0xff999999));
}

void SEQ1ChordModeEditPanel::setupConnectedEdges()
{
    const int left = juce::Button::ConnectedOnLeft, right = juce::Button::ConnectedOnRight;
    const int top = juce::Button::ConnectedOnTop, bottom = juce::Button::ConnectedOnBottom;

    // The edges follow the cell order in layoutGenerator, where rootInvButton sits between the
    // second and third shift button. The two outer shift buttons leave their free side
    // unconnected; moving a cell there means changing its edges here.
    shiftButtons[0].setConnectedEdges (right | top | bottom);
    shiftButtons[1].setConnectedEdges (left | right | top | bottom);
    shiftButtons[2].setConnectedEdges (left | right | top | bottom);
    shiftButtons[3].setConnectedEdges (left | top | bottom);
    generateButton.setConnectedEdges (left | bottom);
    rootInvButton.setConnectedEdges (left | right);
    menuButton.setConnectedEdges (left | top);
    presetButton.setConnectedEdges (right | top);
    previousButton.setConnectedEdges (left | right | top);
    nextButton.setConnectedEdges (left | right | top);
}

// ---- the chord ----------------------------------------------------------------------------------

chords::Boxes SEQ1ChordModeEditPanel::getChord() const
{
    chords::Boxes boxes;

    // A box with nothing selected gives -1, which refreshKeyboard skips.
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = noteBoxes[i].getSelectedItemIndex();

    return boxes;
}

// Writing a selection also updates the bound value, so the owner's chord changes whatever the
// notification is. With dontSendNotification, however, onChange stays silent and the keyboard
// display is not refreshed. An index outside the menu clears the box.
void SEQ1ChordModeEditPanel::setChord (const chords::Boxes& boxes, juce::NotificationType notification)
{
    for (size_t i = 0; i < boxes.size(); ++i)
        noteBoxes[i].setSelectedItemIndex (boxes[i], notification);
}

void SEQ1ChordModeEditPanel::refreshKeyboard()
{
    // All keys go off first because the loop below only turns keys on, and notes of the previous
    // chord would stay lit.
    for (auto& key : whiteKeys)
        key.setToggleState (false, juce::dontSendNotification);

    for (auto& key : blackKeys)
        key.setToggleState (false, juce::dontSendNotification);

    for (const int index : getChord())
    {
        // Menu indexes 1 to numNotes stand for notes; anything else leaves the keyboard dark.
        if (index < 1 || index > chordnotes::numNotes)
            continue;

        // Menu index 1 is note 0. The key's index counts within its own colour, so the arrays need
        // a key for every note below numNotes. Two boxes with the same note light one key.
        const auto key = chords::keyOfNote (index - 1);
        auto& button = key.white ? whiteKeys[(size_t) key.index] : blackKeys[(size_t) key.index];
        button.setToggleState (true, juce::dontSendNotification);
    }
}

// Replaces the whole chord, including notes chosen by hand, with one built from the three selector
// indexes.
void SEQ1ChordModeEditPanel::generateChord()
{
    setChord (chords::generate (rootBox.getSelectedItemIndex(), octaveBox.getSelectedItemIndex(),
                                chordBox.getSelectedItemIndex()));
}

void SEQ1ChordModeEditPanel::shiftChord (int semitones)
{
    setChord (chords::transpose (getChord(), semitones));
}

void SEQ1ChordModeEditPanel::invertChord()
{
    // An empty result leaves the boxes as they are.
    if (const auto inverted = chords::rootInversion (getChord()))
        setChord (*inverted, juce::sendNotificationAsync);
}

void SEQ1ChordModeEditPanel::sortChord()
{
    setChord (chords::sort (getChord()));
}

void SEQ1ChordModeEditPanel::clearChord()
{
    chords::Boxes empty;
    // Every box is set to the no-note item, so no note of the old chord is left in the bound
    // values.
    empty.fill (chordnotes::noNoteIndex);
    setChord (empty);
}

void SEQ1ChordModeEditPanel::applyCaptureButton()
{
    const bool on = keyButton.getToggleState();

    if (on)
        startTimer (captureTimer, captureIntervalMs);
    else
        stopTimer (captureTimer);

    // The slot is written only while the panel sits inside the plug-in editor; -1 means that no
    // slot is being captured.
    if (auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>())
        editor->getProcessor().chordCaptureSlot = on ? captureSlotIndex : -1;
}

// Leaves the rest to the owner instead of looking for the editor among the parents, so it does not
// depend on the panel still having a parent when the destructor calls it.
void SEQ1ChordModeEditPanel::endCapture()
{
    stopTimer (captureTimer);

    // Through a safe pointer: the owner may be gone already.
    if (auto* ownerPanel = owner.getComponent())
        ownerPanel->stopChordCapture();
}

void SEQ1ChordModeEditPanel::closeEditor()
{
    stopTimer (keyboardRefreshTimer);
    // Ended here, while the owner is still inside the editor, rather than only when the box has
    // let go of this panel.
    endCapture();

    // dismiss posts a message and returns, so the box closes after this click handler has
    // finished.
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void SEQ1ChordModeEditPanel::timerCallback (int timerId)
{
    // Returning before stopTimer keeps the capture timer running, while the keyboard timer below
    // fires once per start.
    if (timerId == captureTimer)
        return;

    stopTimer (timerId);

    if (timerId == keyboardRefreshTimer)
        refreshKeyboard();
}

// ---- presets ------------------------------------------------------------------------------------

void SEQ1ChordModeEditPanel::initialisePreset()
{
    clearChord();
}

void SEQ1ChordModeEditPanel::loadPresetFromTree (juce::ValueTree preset, juce::String name)
{
    // Loading goes through the bound menus, so the owner's chord is replaced at once.
    setChord (chordpreset::readBoxes (preset));
    presetButton.setButtonText (name);
    // Clears a hover or pressed look that the button may still have.
    presetButton.setState (juce::Button::buttonNormal);
}

bool SEQ1ChordModeEditPanel::isOwnPresetDocument (const juce::ValueTree& preset) const
{
    return chordpreset::isPresetDocument (preset);
}

juce::XmlElement SEQ1ChordModeEditPanel::createPresetXml (juce::String name)
{
    // Building the document also renames the preset button, before the caller has done anything
    // with the XML.
    presetButton.setButtonText (name);
    return chordpreset::makeDocument (name, getChord());
}

// ---- layout and drawing -------------------------------------------------------------------------

void SEQ1ChordModeEditPanel::resized()
{
    // At 804 by 300 pixels m is 12, iw 800 and ih 276. The keyboard takes 91, leaving 185, of
    // which the note row gets 59 and the generator 126. The parts then start at 12, 103 and 229
    // and end at 288, one margin above the bottom.
    int m = nq::scaledSize (getHeight(), 0.041f);

    if (m <= 2)
        m = 2;

    const int iw = juce::jmax (getWidth() - 4, 0);
    const int ih = juce::jmax (getHeight() - 2 * m, 0);

    const int d = nq::scaledSize (iw, 0.021f);
    closeButton.setBounds (iw - m - d + 2, m + ih - d, d, d);

    const int kh = juce::jmin (ih, nq::scaledSize (ih, 0.33f));
    layoutKeyboard (m, iw, kh);

    const int top = m + kh;
    const int lower = ih - kh;
    const int bottomPart = juce::jmin (lower, nq::scaledSize (lower, 0.32f));
    const int upperPart = lower - bottomPart;
    // The rows use the middle half of the width; an iw of 800 gives a column 400 wide from x 202.
    // Pixels lost in the division go to the column.
    const int quarter = iw / 4;
    const juce::Rectangle<int> column (2 + quarter, 0, iw - 2 * quarter, 0);

    layoutGenerator (column, top, upperPart);
    layoutNoteRow (column, top + upperPart, bottomPart);
}

void SEQ1ChordModeEditPanel::layoutKeyboard (int m, int iw, int kh)
{
    const int ls = juce::jmin (kh, nq::scaledSize (kh, 0.215f));
    const int wh = kh - ls;
    const int kw = nq::scaledSize (iw, 0.0125f);
    // White keys are kw wide with one pixel between them, and half of the unused width goes to the
    // left of the first.
    const int firstX = 2 + (iw - numWhiteKeys * kw - (numWhiteKeys - 1)) / 2;
    auto whiteX = [&] (int i) { return firstX + i * (kw + 1); };

    for (int i = 0; i < numWhiteKeys; ++i)
        whiteKeys[(size_t) i].setBounds (whiteX (i), m, kw, wh);

    const int blackHeight = wh - juce::jmin (wh, nq::scaledSize (wh, 0.4f));

    for (int j = 0; j < numBlackKeys; ++j)
    {
        // Black key 6 belongs to the second octave: 7 * (6 / 5) + whiteLeftOfBlack[1] gives white
        // key 8. With kw at 10 it starts 7 pixels into that key and is 8 wide, so it straddles the
        // gap to the next one.
        const int leftWhite = whiteKeysPerOctave * (j / blackKeysPerOctave) + whiteLeftOfBlack[(size_t) (j % blackKeysPerOctave)];
        blackKeys[(size_t) j].setBounds (whiteX (leftWhite) + kw / 2 + 2, m, juce::jmax (kw - 2, 0), blackHeight);
    }

    const int stripTop = m + wh;
    // Spans seven keys with the gap after each, so neighbouring octave areas meet without a space.
    const int octaveWidth = whiteX (whiteKeysPerOctave) - whiteX (0);
    const float lineHeight = (float) juce::jmax (ls - 2, 0);
    // The path is kept between calls, so without this the lines of earlier sizes would still be
    // drawn.
    octaveSeparators.clear();

    auto addSeparator = [&] (int x) { octaveSeparators.addRectangle ((float) x - 0.35f, (float) stripTop + 1.0f, 0.7f, lineHeight); };

    for (size_t k = 0; k < octaveLabelAreas.size(); ++k)
    {
        const int x = whiteX (whiteKeysPerOctave * (int) k);
        octaveLabelAreas[k] = juce::Rectangle<int> (x, stripTop, octaveWidth, ls).toFloat();
        addSeparator (x);
    }

    // The loop draws the left edge of each octave; this line closes the right edge of the last
    // key.
    addSeparator (whiteX (numWhiteKeys - 1) + kw);
    octaveFontHeight = 0.75f * (float) ls;
}

void SEQ1ChordModeEditPanel::layoutGenerator (juce::Rectangle<int> column, int top, int height)
{
    const int firstGap = juce::jmin (height, nq::scaledSize (height, 0.2f));
    // Tracks the height still free. With a height of 126 the first gap is 25, the rows are 25 and
    // the gaps 6, so the three rows use 87 of the remaining 101.
    int remaining = height - firstGap;
    const int rowHeight = juce::jmin (remaining, nq::scaledSize (remaining, 0.25f));
    const int gap = juce::jlimit (2, 8, rowHeight / 4);
    const int margin = nq::scaledSize (column.getWidth(), 0.12f);
    const int rw = juce::jmax (column.getWidth() - 2 * margin, 0);
    const int s = nq::scaledSize (rw, 0.19f);
    const int x2 = column.getX() + margin + (rw - 5 * s) / 2;

    int y = top + firstGap;
    // Hands out the next row and moves y on, so the calls must run from top to bottom. Gap and
    // height are cut to what remains, which lets the last rows shrink to nothing instead of
    // running into the note row.
    auto takeRow = [&] (bool gapBefore)
    {
        if (gapBefore)
        {
            const int g = juce::jmin (gap, remaining);
            y += g;
            remaining -= g;
        }

        const int h = juce::jmin (rowHeight, remaining);
        remaining -= h;
        const int rowTop = y;
        y += h;
        return std::pair<int, int> { rowTop, h };
    };

    // Cells are placed edge to edge, as the connected edges of the buttons expect, and each row's
    // widths add up to 5 * s.
    auto placeRow = [&] (std::pair<int, int> row, std::initializer_list<std::pair<juce::Component*, int>> cells)
    {
        int x = x2;

        for (const auto& [component, width] : cells)
        {
            component->setBounds (x, row.first, width, row.second);
            x += width;
        }
    };

    placeRow (takeRow (false), { { &rootBox, s }, { &octaveBox, s }, { &chordBox, 2 * s }, { &generateButton, s } });
    placeRow (takeRow (true), { { &shiftButtons[0], s }, { &shiftButtons[1], s }, { &rootInvButton, s }, { &shiftButtons[2], s },
                                { &shiftButtons[3], s } });
    // An odd s loses a pixel in each half, and menuButton takes up the difference: s = 57 gives
    // 171, 28, 28 and 58, together 285.
    const int half = s / 2;
    placeRow (takeRow (true), { { &presetButton, 3 * s }, { &previousButton, half }, { &nextButton, half },
                                { &menuButton, 5 * s - 3 * s - 2 * half } });
}

void SEQ1ChordModeEditPanel::layoutNoteRow (juce::Rectangle<int> column, int top, int height)
{
    const int f = juce::jmax (height - 4, 0);
    const int g = juce::jmin (f, nq::scaledSize (f, 0.4f));
    const int c = nq::scaledSize (column.getWidth(), 0.15f);
    const int q = nq::scaledSize (column.getWidth(), 0.03f);
    // Centres five boxes and four gaps. In a column 400 wide from x 202, c = 60 and q = 12 leave
    // 52 pixels, so the first box starts at 228.
    const int x1 = column.getX() + (column.getWidth() - 5 * c - 4 * q) / 2;
    const int labelTop = top + 2;
    const int boxTop = labelTop + g + 2;

    for (int i = 0; i < numBoxes; ++i)
    {
        noteLabels[(size_t) i].setBounds (x1 + i * (c + q), labelTop, c, g);
        noteBoxes[(size_t) i].setBounds (x1 + i * (c + q), boxTop, c, g);
    }

    const int o = juce::jmax (nq::scaledSize (c, 0.4f), 0);
    const int spacing = nq::scaledSize (o, 0.33f);
    // Reads the position of the last note box, so the loop above has to run first.
    const int sortX = noteBoxes.back().getRight() + q;
    sortButton.setBounds (sortX, boxTop, o, g);
    eraserButton.setBounds (sortX + o + spacing, boxTop, o, g);
    keyButton.setBounds (x1 - spacing - o, boxTop, o, g);
}

void SEQ1ChordModeEditPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (popupRole, colourIndex));

    // The path is empty until the first layout has run.
    if (! octaveSeparators.isEmpty())
    {
        g.setColour (juce::Colour (0xff606060));
        g.fillPath (octaveSeparators);
    }

    g.setColour (juce::Colour (0xff707070));
    g.setFont (juce::Font (EmbeddedTypefaces::typefaceForName ("SemiBold"))
                   .withHeight (juce::jlimit (0.1f, 10000.0f, octaveFontHeight))
                   .withStyle (juce::Font::bold));

    // Name k goes into area k, so there must be no more octave names than label areas.
    for (int k = 0; k < octaveNames.size(); ++k)
        g.drawFittedText (octaveNames[k], octaveLabelAreas[(size_t) k].toNearestInt(), juce::Justification::centred, 1, 0.5f);
}
