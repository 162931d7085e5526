/*
 * Assembles a unit's general settings, binds them to properties under one key prefix and lays them
 * out in rows. The relative-mode toggle also affects the rest of the unit: a click, a change of
 * its value or the end of attachToState runs applyRelativeMode, which tells the owning panel and
 * then shows or hides the base note controls. The layout works from the top down, each step
 * cutting its strip off the remaining area, so the order of the calls fixes the positions. Later
 * rows are sized from the base note knobs, which the first row places.
 */
#include "gui/pitch/CenterPitchSeq_CtrlPanel1.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/ControlNumberBox.h"
#include "gui/pitch/NoteOctaveNaming.h"
#include "gui/pitch/NqMARLOv3_CenterPitchSeqPanel.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int knobOutlineRole = 31;
constexpr int outlineRole = 33;
constexpr int unitColourRole = 36;
constexpr int numNotes = 128;
constexpr int pitchKind = 0;
constexpr float boxKnobWidthFactor = 1.9f;

// Takes min (amount, what is left) from the top of the area.
juce::Rectangle<int> takeTop (juce::Rectangle<int>& area, int amount)
{
    // The area passed in shrinks by the strip returned, and a negative amount takes nothing.
    return area.removeFromTop (juce::jlimit (0, area.getHeight(), amount));
}

juce::Rectangle<int> takeLeft (juce::Rectangle<int>& area, int amount)
{
    return area.removeFromLeft (juce::jlimit (0, area.getWidth(), amount));
}
} // namespace

// The owner is merely stored here; the first call into it comes from applyRelativeMode, so it must
// outlive this panel.
CenterPitchSeq_CtrlPanel1::CenterPitchSeq_CtrlPanel1 (int unit, NqMARLOv3_CenterPitchSeqPanel& ownerPanel)
    : unitIndex (unit), background (palette->role (backgroundRole, 0)), owner (ownerPanel)
{
    addAndMakeVisible (directionSelector);
    addAndMakeVisible (clockSection);

    for (auto* box : { &startBox, &sizeBox, &octaveBox, &transposeBox })
    {
        addAndMakeVisible (box);
        box->knobWidthFactor = boxKnobWidthFactor;
        // Called directly because a new factor is not a size change and would not trigger a layout
        // by itself.
        box->resized();
    }

    addAndMakeVisible (resetBox);
    addAndMakeVisible (channelPanel);
    channelPanel.applyUnitColours();

    setupRelativeModeButton();
    setupBaseNoteMenu();

    addAndMakeVisible (baseNoteKnobs);
    baseNoteKnobs.setKnobColour (palette->role (backgroundRole, colourIndex));
    baseNoteKnobs.setOutlineColour (palette->role (knobOutlineRole, colourIndex));
}

CenterPitchSeq_CtrlPanel1::~CenterPitchSeq_CtrlPanel1()
{
    // Stops value callbacks, which would otherwise reach the owner, before the controls lose their
    // styles.
    relativeModeButton.getToggleStateValue().removeListener (this);
    baseNoteMenu.setLookAndFeel (nullptr);
    relativeModeButton.setLookAndFeel (nullptr);
}

void CenterPitchSeq_CtrlPanel1::setupRelativeModeButton()
{
    addAndMakeVisible (relativeModeButton);
    relativeModeButton.setLookAndFeel (&toggleStyle.get());
    relativeModeButton.setClickingTogglesState (true);
    relativeModeButton.setTooltip ("Relative step pitch mode");
    relativeModeButton.getProperties().set ("fontsize", 0.6);
    nq::writeColourProperty (relativeModeButton, "bgcolor", palette->role (backgroundRole, colourIndex));
    nq::writeColourProperty (relativeModeButton, "outlinecolor", palette->role (outlineRole, colourIndex));
    relativeModeButton.setColour (juce::TextButton::buttonOnColourId, palette->role (unitColourRole, colourIndex));
    relativeModeButton.setColour (juce::TextButton::buttonColourId, palette->role (backgroundRole, colourIndex));
    relativeModeButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff707070));
    relativeModeButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff202020));
    // A click runs this at once, and the value listener added in attachToState runs it again soon
    // after, so applyRelativeMode must bear repeating.
    relativeModeButton.onClick = [this] { applyRelativeMode(); };
}

void CenterPitchSeq_CtrlPanel1::setupBaseNoteMenu()
{
    addAndMakeVisible (baseNoteMenu);
    baseNoteMenu.setName ("NoteMenu");
    baseNoteMenu.setTooltip ("Sets the base note of relative step pitch");
    baseNoteMenu.setLookAndFeel (&menuStyle.get());
    baseNoteMenu.getProperties().set ("fontsize", 0.65);
    baseNoteMenu.getProperties().set ("fontface", "SemiBold");
    baseNoteMenu.setColour (juce::ComboBox::backgroundColourId, palette->role (backgroundRole, colourIndex));
    baseNoteMenu.setColour (juce::ComboBox::outlineColourId, palette->role (outlineRole, colourIndex));
    baseNoteMenu.setColour (juce::ComboBox::textColourId, juce::Colour (0xffc0c0c0));
    baseNoteMenu.setScrollWheelEnabled (true);

    // Read once, so the item names follow the octave naming in force when the panel is built.
    const int offset = notenaming::currentOctaveOffset();

    for (int note = 0; note < numNotes; ++note)
        baseNoteMenu.addItem (notenaming::noteText (note, offset), note + 1);

    baseNoteMenu.accentColour = palette->unitShade (pitchKind);
}

void CenterPitchSeq_CtrlPanel1::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix)
{
    directionSelector.attachToState (unitTree, keyPrefix);
    resetBox.attachToState (unitTree, keyPrefix);
    clockSection.attachToState (unitTree, keyPrefix);

    bindButtonToProperty (unitTree, keyPrefix + "relmode", false, relativeModeButton);
    relativeModeButton.getToggleStateValue().addListener (this);

    bindComboBoxToProperty (unitTree, keyPrefix + "relbn", baseNoteMenu);
    // Shares the menu's key, so the slots modulate the same base note the menu sets.
    baseNoteKnobs.attachToState (unitTree, keyPrefix + "relbn");

    startBox.attachToState (unitTree, keyPrefix + "strt", 1.0f, { 1.0, 32.0, 1.0 });
    sizeBox.attachToState (unitTree, keyPrefix + "size", 16.0f, { 1.0, 32.0, 1.0 });
    octaveBox.attachToState (unitTree, keyPrefix + "goct", 0.0f, { -3.0, 3.0, 1.0 });
    transposeBox.attachToState (unitTree, keyPrefix + "tp", 0.0f, { -12.0, 12.0, 1.0 });

    // Must list the captions in the order of the boxes in the loop below, since they are paired by
    // position alone.
    const char* const captions[] = { "Start", "Size", "Oct", "TP" };
    int i = 0;

    for (auto* box : { &startBox, &sizeBox, &octaveBox, &transposeBox })
    {
        box->numberBox.setName (captions[i++]);
        box->numberBox.getProperties().set ("fontsize", 0.88);
        box->numberBox.textFromValueFunction = decimalIntegerText;
        // Refreshes the text already shown, as replacing the text function does not do so.
        box->numberBox.updateText();
    }

    // Applies the state just bound without waiting for a change. The owner therefore has to be
    // ready for applyRelativeModeToSteps when it attaches this panel.
    applyRelativeMode();
}

void CenterPitchSeq_CtrlPanel1::valueChanged (juce::Value&)
{
    // Covers changes that do not come from a click, such as a newly loaded state.
    applyRelativeMode();
}

void CenterPitchSeq_CtrlPanel1::applyRelativeMode()
{
    owner.applyRelativeModeToSteps();
    const bool relative = relativeModeButton.getToggleState();
    baseNoteMenu.setVisible (relative);
    baseNoteKnobs.setVisible (relative);
}

void CenterPitchSeq_CtrlPanel1::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CenterPitchSeq_CtrlPanel1::layoutTopRow (juce::Rectangle<int>& area)
{
    // Takes 17 percent of the height. The shares that follow are of the width still left, not of
    // the whole row: in a row of 500 the toggle gets 170, 136 stay empty, and of the remaining 190
    // the menu gets about 93 and the knobs 95.
    auto row = takeTop (area, nq::scaledSize (area.getHeight(), 0.17f));
    const int rowHeight = row.getHeight();

    const int t = juce::jmin (row.getWidth(), nq::scaledSize (row.getWidth(), 0.34f));
    relativeModeButton.setBounds (takeLeft (row, t));

    takeLeft (row, 2);
    takeLeft (row, juce::jmin (row.getWidth(), nq::scaledSize (t, 0.8f)));
    takeLeft (row, 2);

    const auto menu = takeLeft (row, nq::scaledSize (row.getWidth(), 0.49f));
    baseNoteMenu.setBounds (menu.getX(), menu.getY() + 1, menu.getWidth(), juce::jmax (0, rowHeight - 2));

    takeLeft (row, 2);
    const int inset = nq::scaledSize (rowHeight, 0.15f);
    // The inset is taken off above and below, so a row 40 high gives knobs of 28. resized scales
    // the direction and clock rows from this height.
    baseNoteKnobs.setBounds (row.getX(), row.getY() + inset, row.getWidth(), juce::jmax (0, rowHeight - 2 * inset));
}

void CenterPitchSeq_CtrlPanel1::layoutClockRow (juce::Rectangle<int> row)
{
    const int w = row.getWidth();
    const int cw = juce::jmin (w, nq::scaledSize (w, 0.48f));
    // The right part takes 48 percent and the clock the rest, less a gap of up to 2 pixels: a
    // width of 500 gives 240 and 258. The reset count and the channel divide the right part
    // without a gap.
    clockSection.setBounds (row.getX(), row.getY(), w - cw - juce::jmin (2, w - cw), row.getHeight());

    const int c = juce::jmin (cw, nq::scaledSize (cw, 0.34f));
    const int rightX = row.getX() + w - cw;
    resetBox.setBounds (rightX, row.getY(), cw - c, row.getHeight());
    channelPanel.setBounds (rightX + cw - c, row.getY(), c, row.getHeight());
}

void CenterPitchSeq_CtrlPanel1::layoutBoxRows (juce::Rectangle<int>& area, int gap)
{
    takeTop (area, gap);
    const int w = area.getWidth(), x = area.getX();
    const int r4 = juce::jmin (area.getHeight(), nq::scaledSize (area.getHeight(), 0.47f));
    const int hw = juce::jmin (w, nq::scaledSize (w, 0.498f));
    // The box height follows the column width, so wide panels keep the boxes' proportions, but it
    // never exceeds the row: hw = 249 gives about 53 if r4 allows it.
    const int bh = juce::jmax (0, juce::jmin (r4, nq::scaledSize (hw, 0.213f)));
    const int rw = juce::jmin (w - hw, hw);

    const int row4Y = area.getY();
    const int row5Y = row4Y + r4 + juce::jmin (2, area.getHeight() - r4);

    startBox.setBounds (x, row4Y, juce::jmax (0, hw - 1), bh);
    // Right-aligned: with w = 500 and both columns 249, the left box covers 0 to 248 and this one
    // 252 to 500, relative to x.
    sizeBox.setBounds (x + w - rw + 1, row4Y, juce::jmax (0, rw - 1), bh);
    octaveBox.setBounds (x, row5Y, juce::jmax (0, hw - 1), bh);
    transposeBox.setBounds (x + w - rw + 1, row5Y, juce::jmax (0, rw - 1), bh);
}

void CenterPitchSeq_CtrlPanel1::resized()
{
    const int w = getWidth(), h = getHeight();
    // wideSpacing changes only margins, gaps and the clock row's height, and is read here, so it
    // must be set before the panel gets its bounds.
    const int my = juce::jmax (2, nq::scaledSize (h, wideSpacing ? 0.035f : 0.02f));
    const int mx = juce::jmax (2, nq::scaledSize (w, 0.03f));
    juce::Rectangle<int> area (mx, my, juce::jmax (0, w - 2 * mx), juce::jmax (0, h - 2 * my));
    takeTop (area, 1);

    layoutTopRow (area);
    // Valid only after layoutTopRow; read earlier, it would be the height from the previous
    // layout. Hidden knobs are placed too, so the rows do not move when relative mode changes.
    const int knobHeight = baseNoteKnobs.getHeight();
    const int gap = juce::jmax (2, nq::scaledSize (area.getHeight(), wideSpacing ? 0.062f : 0.05f));

    takeTop (area, gap);
    const auto directionRow = takeTop (area, nq::scaledSize (knobHeight, 1.2f));
    directionSelector.setBounds (directionRow.getX() + 1, directionRow.getY(), juce::jmax (0, directionRow.getWidth() - 2),
                                 directionRow.getHeight());

    takeTop (area, gap);
    // With knobs 28 high the clock row is about 62 in the wide layout and 59 in the other; the box
    // rows share whatever remains.
    layoutClockRow (takeTop (area, nq::scaledSize (knobHeight, wideSpacing ? 2.2f : 2.1f)));

    layoutBoxRows (area, gap);
}
