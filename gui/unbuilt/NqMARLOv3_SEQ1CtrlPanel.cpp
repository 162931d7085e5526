/*
 * Builds the control column of the SEQ1 panel and keeps its parts in step. The constructor creates
 * and colours the widgets, and attachHostParameters connects them to the host afterwards. Clicks
 * on power and relative mode are passed up to the enclosing NqMARLOv3_SEQ1Panel, found through the
 * parent chain, before the column updates its own parts. colourIndex flows the other way, from
 * here down to the child parts. resized works from top to bottom, taking rows from a shrinking
 * remainder of the height.
 */
#include "gui/unbuilt/NqMARLOv3_SEQ1CtrlPanel.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/ControlNumberBox.h"
#include "gui/pitch/NoteOctaveNaming.h"
#include "gui/unbuilt/NqMARLOv3_SEQ1Panel.h"
#include "gui/unbuilt/OptionalAttachment.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Keys.h"
#include "gui/unbuilt/SEQ1Layout.h"

namespace
{
constexpr int numNotes = 128;

struct BoxSetting
{
    const char* caption;
    double minimum, maximum, initial;
};

// The index here is the box's index in boxes, so the order also fixes the layout: Start and Size
// share the upper row, Oct and TP the lower.
const BoxSetting boxSettings[NqMARLOv3_SEQ1CtrlPanel::numBoxes] = {
    { "Start", 1.0, 32.0, 1.0 },
    { "Size", 1.0, 32.0, 16.0 },
    { "Oct", -2.0, 2.0, 0.0 },
    { "TP", -12.0, 12.0, 0.0 },
};
} // namespace

NqMARLOv3_SEQ1CtrlPanel::NqMARLOv3_SEQ1CtrlPanel (juce::ValueTree guiState) : bottom (std::move (guiState))
{
    setUpPower();
    addAndMakeVisible (direction);
    addAndMakeVisible (clock);
    setUpRelativeMode();
    setUpBoxes();
    addAndMakeVisible (reset);
    addAndMakeVisible (channel);
    addAndMakeVisible (bottom);
    addAndMakeVisible (separator);
    // The separator is a drawn line only, so mouse clicks pass through to what lies beneath it.
    separator.setInterceptsMouseClicks (false, false);

    refreshColours();
    // Relative mode starts off, so its base-note row starts hidden.
    showBaseNoteRow (false);
}

NqMARLOv3_SEQ1CtrlPanel::~NqMARLOv3_SEQ1CtrlPanel()
{
    // The attachments refer to the widgets and the host state, so they go first. The styles are
    // detached only when nothing can change the widgets through an attachment.
    baseNoteAttachment.reset();
    relModeAttachment.reset();
    powerAttachment.reset();
    baseNoteMenu.setLookAndFeel (nullptr);
    baseNoteCaption.setLookAndFeel (nullptr);
    relModeButton.setLookAndFeel (nullptr);
    powerButton.setLookAndFeel (nullptr);
}

void NqMARLOv3_SEQ1CtrlPanel::setUpPower()
{
    addAndMakeVisible (powerButton);
    powerButton.setLookAndFeel (&powerStyle.get());
    powerButton.setTooltip ("Turn on/off this track");
    powerButton.setClickingTogglesState (true);
    // The track shows as on until a parameter is attached. No notification is sent, so
    // powerClicked does not run during construction.
    powerButton.setToggleState (true, juce::dontSendNotification);
    powerButton.onClick = [this] { powerClicked(); };
}

void NqMARLOv3_SEQ1CtrlPanel::setUpRelativeMode()
{
    addAndMakeVisible (relModeButton);
    relModeButton.setLookAndFeel (&relModeStyle.get());
    relModeButton.setClickingTogglesState (true);
    relModeButton.onClick = [this] { relModeClicked(); };

    // addChildComponent leaves the component invisible, and showBaseNoteRow decides when it
    // appears.
    addChildComponent (baseNoteCaption);
    baseNoteCaption.setLookAndFeel (&captionStyle.get());
    baseNoteCaption.setText ("Base Note", juce::dontSendNotification);
    baseNoteCaption.setJustificationType (juce::Justification::centred);

    addChildComponent (baseNoteMenu);
    baseNoteMenu.setName ("NoteMenu");
    baseNoteMenu.setLookAndFeel (&baseNoteStyle.get());
    const int offset = notenaming::currentOctaveOffset();

    // Item ids start at 1 because a JUCE combo box uses 0 for "nothing selected", so note 60 has
    // id 61. The octave offset is read once, before the loop, so the whole list uses the same
    // naming.
    for (int note = 0; note < numNotes; ++note)
        baseNoteMenu.addItem (notenaming::noteText (note, offset), note + 1);

    addChildComponent (baseNoteKnobs);
}

void NqMARLOv3_SEQ1CtrlPanel::setUpBoxes()
{
    for (int i = 0; i < numBoxes; ++i)
    {
        auto& box = boxes[(size_t) i].numberBox;
        addAndMakeVisible (boxes[(size_t) i]);
        box.setName (boxSettings[i].caption);
        // The range comes before the value, because a slider limits its value to the range in
        // force.
        box.setRange (boxSettings[i].minimum, boxSettings[i].maximum, 1.0);
        box.setValue (boxSettings[i].initial, juce::dontSendNotification);
        box.getProperties().set ("maxval", boxSettings[i].maximum);
        // A negative minimum marks the box as bipolar: Oct, from -2, gets 1, and Start, from 1,
        // gets 0.
        box.getProperties().set ("bipolar", boxSettings[i].minimum < 0.0 ? 1 : 0);
        box.textFromValueFunction = decimalIntegerText;
        // Assigning the text function does not redraw the text already shown, so it is refreshed
        // here.
        box.updateText();
        // The rows here are tall: slots as wide as the pitch panel's would leave no box.
        boxes[(size_t) i].knobWidthFactor = 0.7f;
    }
}

void NqMARLOv3_SEQ1CtrlPanel::attachHostParameters (juce::AudioProcessorValueTreeState& state)
{
    // The onClick handlers were set in the constructor, so a toggle change that is notified during
    // attachment already runs them.
    attachWhenPresent (powerAttachment, state, seq1::unitParameterId ("pwr"), powerButton);
    attachWhenPresent (relModeAttachment, state, seq1::unitParameterId ("relmode"), relModeButton);
    attachWhenPresent (baseNoteAttachment, state, seq1::unitParameterId ("relbasenote"), baseNoteMenu);
    direction.row.attachToParameter (state, seq1::unitParameterId ("dir"));
    clock.attachHostParameters (state);
    reset.attachHostParameter (state);
    channel.attachChannelParameter (state, seq1::unitParameterId ("ch"));
}

void NqMARLOv3_SEQ1CtrlPanel::powerClicked()
{
    // Outside an NqMARLOv3_SEQ1Panel the search gives null, and only this column's own parts are
    // switched.
    if (auto* panel = findParentComponentOfClass<NqMARLOv3_SEQ1Panel>())
        panel->applyPowerState();

    const bool on = powerButton.getToggleState();

    // The power button is left out of the list, since a disabled one could not turn the track on
    // again.
    for (juce::Component* child : std::initializer_list<juce::Component*> {
             &direction, &clock, &boxes[0], &boxes[1], &boxes[2], &boxes[3], &bottom, &reset, &channel,
             &relModeButton, &baseNoteCaption, &baseNoteMenu })
        child->setEnabled (on);
}

void NqMARLOv3_SEQ1CtrlPanel::relModeClicked()
{
    const bool relative = relModeButton.getToggleState();

    if (auto* panel = findParentComponentOfClass<NqMARLOv3_SEQ1Panel>())
        panel->applyRelativeMode();

    showBaseNoteRow (relative);
    // The set-all editor is chosen again after the panel has applied the new mode.
    bottom.setAll.showTargetEditor();
}

void NqMARLOv3_SEQ1CtrlPanel::showBaseNoteRow (bool shown)
{
    baseNoteCaption.setVisible (shown);
    baseNoteMenu.setVisible (shown);
    baseNoteKnobs.setVisible (shown);
}

// Called after a colour change and after a layout, since the fill depends on the first and the
// path on the second.
void NqMARLOv3_SEQ1CtrlPanel::refreshSeparator()
{
    separator.setFill (palette->role (30, colourIndex));
    separator.setPath (separatorPath);
}

void NqMARLOv3_SEQ1CtrlPanel::refreshColours()
{
    currentColour = palette->role (1, colourIndex);

    for (NqGuiBase* part : std::initializer_list<NqGuiBase*> { &direction, &clock, &boxes[0], &boxes[1], &boxes[2],
                                                               &boxes[3], &reset, &channel, &bottom })
    {
        // Each part reads its own colourIndex when it refreshes, so the index must be handed over
        // before the call.
        part->colourIndex = colourIndex;
        part->refreshColours();
    }

    nq::writeColourProperty (powerButton, "bgcolor", palette->role (1, colourIndex));
    powerButton.getProperties().set ("outlinecolor", "ff101010");
    seq1colours::applyToggleColours (powerButton, palette->role (4, colourIndex), palette->role (1, colourIndex),
                                     juce::Colour (0xff202020), juce::Colour (0xff202020));

    nq::writeColourProperty (relModeButton, "bgcolor", palette->role (1, colourIndex));
    relModeButton.getProperties().set ("outlinecolor", "ff101010");
    seq1colours::applyToggleColours (relModeButton, palette->role (4, colourIndex), palette->role (1, colourIndex),
                                     juce::Colour (0xff080808), juce::Colour (0xff151515));

    nq::writeColourProperty (baseNoteCaption, "bgcolor", palette->role (1, colourIndex));
    baseNoteCaption.setColour (juce::Label::backgroundColourId, palette->role (1, colourIndex));
    baseNoteCaption.setColour (juce::Label::textColourId, palette->role (11, colourIndex));

    baseNoteMenu.setColour (juce::ComboBox::backgroundColourId, palette->role (10, colourIndex));
    baseNoteMenu.setColour (juce::ComboBox::outlineColourId, palette->role (14, colourIndex));
    baseNoteMenu.setColour (juce::ComboBox::textColourId, palette->role (15, colourIndex));

    seq1colours::applyModKnobs (baseNoteKnobs, *palette, colourIndex);

    refreshSeparator();
    repaint();
}

void NqMARLOv3_SEQ1CtrlPanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void NqMARLOv3_SEQ1CtrlPanel::resized()
{
    using namespace seq1layout;
    const int W = getWidth(), H = getHeight();
    const int gx = m2 (nq::scaledSize (W, 0.06f));
    const int iw = nonNegative (W - 2 * gx);
    const int gy = m2 (nq::scaledSize (H, 0.045f));
    const int ih = nonNegative (H - 2 * gy);
    // The unit for rows and gaps. Down to the separator they add up to about 10.7 units, roughly
    // 80 % of ih before m2 and rounding, and the bottom area gets what is left.
    const int ru = juce::jmin (ih, nq::scaledSize (ih, 0.075f));
    // With 30 pixels left, a request for 40 gets 30 and the next gets 0, so rows shrink to nothing
    // rather than run past the bottom.
    int rest = ih;
    int y = gy;

    // Takes a gap and a row from what remains; both are limited to it.
    auto take = [&rest] (int wanted) { const int got = juce::jmin (rest, wanted); rest -= got; return got; };

    // Row 1: power and relative mode.
    const int r1 = take (ru);
    const int e = nq::scaledSize (iw, 0.039f);
    const int v = iw - 2 * e;
    const int px = gx + e;
    // Power takes about 64 % of v. The relative-mode button fills the space from there to 97 % of
    // the full width, less a tenth as the gap: of 200 pixels, 20 are gap and 180 button.
    const int p = v - nq::scaledSize (v, 0.36f);
    const int right1 = px + p;
    powerButton.setBounds (px, y, nonNegative (p), r1);
    const int a = nq::scaledSize (W, 0.97f);
    const int b0 = a - right1;
    const int relX = right1 + nq::scaledSize (b0, 0.1f);
    const int relWidth = nonNegative (b0 - nq::scaledSize (b0, 0.1f));
    relModeButton.setBounds (relX, y, relWidth, r1);
    y += r1;

    // Row 2: direction; the base-note column beside it.
    y += take (m2 (nq::scaledSize (ru, 0.6f)));
    const int r2 = take (nq::scaledSize (ru, 1.98f));
    direction.setBounds (gx + 2, y, nonNegative (right1 - gx - 4), r2);

    const int l = juce::jmin (r2, nq::scaledSize (r2, 0.51f));
    // This column does not follow y. It starts only about 0.18 of a unit below row 1, where the
    // direction starts about 0.6 below, so the caption sits higher. With r2 = 100 and l = 51, the
    // caption is 48 high and the menu begins 49 below c0.
    const int c0 = gy + ru + m2 (nq::scaledSize (ru, 0.18f));
    baseNoteCaption.setBounds (relX, c0, relWidth, nonNegative (r2 - l - 1));
    // With relWidth = 100 and q = 55, the menu is 45 wide and the knobs take 54 after a one-pixel
    // gap.
    const int q = juce::jmin (relWidth, nq::scaledSize (relWidth, 0.55f));
    baseNoteMenu.setBounds (relX, c0 + r2 - l, relWidth - q, l);
    baseNoteKnobs.setBounds (relX + relWidth - q + 1, c0 + r2 - l, nonNegative (q - 1), l);
    y += r2;

    // Row 3: clock, reset count and channel.
    y += take (m2 (nq::scaledSize (ru, 0.2f)));
    const int r3 = take (nq::scaledSize (ru, 1.95f));
    const int lw = iw - nq::scaledSize (iw, 0.49f);
    clock.setBounds (gx, y, lw - juce::jmin (lw, 2), r3);
    const int xr = relX + relWidth;
    // Limiting the split to the right edge keeps x from going negative in a narrow panel. With x =
    // 100 and third = 33, the reset is 65 wide from c1 + 1 and the channel 31 wide from c1 + 68.
    const int c1 = juce::jmin (xr, gx + lw);
    const int x = xr - c1;
    const int third = nq::scaledSize (x, 0.33f);
    reset.setBounds (c1 + 1, y, nonNegative (x - third - 2), r3);
    channel.setBounds (c1 + x - third + 1, y, nonNegative (third - 2), r3);
    y += r3;

    // Rows 4 and 5: the four boxes in two columns.
    const int s = m2 (nq::scaledSize (iw, 0.02f));
    const int iw2 = nonNegative (iw - 2 * s);
    const int bw = nq::scaledSize (iw2, 0.48f);
    // The right box is never wider than the left and is aligned to the right edge. With iw2 = 100
    // and bw = 48, both are 48 wide with 4 pixels between them.
    const int rightWidth = juce::jmin (iw2 - bw, bw);

    for (int row = 0; row < 2; ++row)
    {
        y += take (m2 (nq::scaledSize (ru, 0.35f)));
        const int rh = take (nq::scaledSize (ru, 1.95f));
        boxes[(size_t) (2 * row)].setBounds (gx + s, y, bw, rh);
        boxes[(size_t) (2 * row + 1)].setBounds (gx + s + iw2 - rightWidth, y, rightWidth, rh);
        y += rh;
    }

    // The separator line, then the bottom area down to 99.6 % of the height.
    y += take (m2 (nq::scaledSize (ru, 0.35f)));
    const int z = take (2);
    const int ys = y + z;
    separatorPath.clear();
    separatorPath.addRectangle ((float) gx, (float) ys, (float) iw, 1.0f);

    const int bottomEdge = nq::scaledSize (H, 0.996f);
    // The top is limited to bottomEdge, so when no height remains the bottom area is empty, not
    // negative.
    const int yb = juce::jmin (bottomEdge, ys + juce::jmin (rest, m2 (nq::scaledSize (rest, 0.05f))));
    bottom.setBounds (2, yb, nonNegative (W - 4), nonNegative (bottomEdge - yb));

    // The separator shows the new path only once it is handed over, so this follows the rebuild
    // above.
    refreshSeparator();
}
