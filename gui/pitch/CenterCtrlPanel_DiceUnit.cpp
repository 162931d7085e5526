/*
 * Combines a dice button, a range knob and a lock for one target of a unit. attachToState stores
 * the target's identity, reads the range and lock from the tree and sets the widgets from them.
 * After that, a knob change is written back after a delay, a lock change at once, and a dice click
 * is handed to the processor found through the enclosing editor. The lock also decides which of
 * the other two controls can be used. Two free functions hold the dice button's basic set-up and
 * colours, so they can be applied to any text button.
 */
#include "gui/pitch/CenterCtrlPanel_DiceUnit.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "core/SafeConvert.h"
#include "core/TreeValues.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/foundation/StyledSliderSetup.h"
#include "gui/pitch/SetAllTargets.h"
#include "state/TreeEditLock.h"

#include <cmath>

namespace
{
constexpr int backgroundRole = 2;
constexpr int diceTextOffRole = 35;
constexpr int rangeTextRole = 34;
constexpr int velocityOffsetEntry = 0;
constexpr double rangeBoxShade = 0.45454544;
constexpr int popupHoverTimeoutMs = 2000;
const juce::Colour diceOn { 0xffc0c0c0 };
} // namespace

// The button keeps only a reference to the style, so the style must outlive it or be detached
// first, as this panel's destructor does. The focus colour set here is a neutral default, which
// applyUnitColours replaces once the unit is known.
void setUpDiceButton (juce::TextButton& dice, juce::LookAndFeel& style, const juce::String& tooltip)
{
    dice.setLookAndFeel (&style);
    dice.setTooltip (tooltip);
    dice.getProperties().set ("fontsize", 1.0);
    nq::writeColourProperty (dice, "focuscolor", diceOn);
}

void applyDiceButtonColours (juce::TextButton& dice, const GuiPalette& palette, int colourIndex)
{
    dice.setColour (juce::TextButton::buttonOnColourId, diceOn);
    dice.setColour (juce::TextButton::buttonColourId, palette.role (backgroundRole, colourIndex));
    dice.setColour (juce::TextButton::textColourOffId, palette.role (diceTextOffRole, colourIndex));
    dice.setColour (juce::TextButton::textColourOnId, diceOn);
}

// The initialiser of background reads palette and colourIndex, so both must be declared before it
// in the class.
CenterCtrlPanel_DiceUnit::CenterCtrlPanel_DiceUnit()
    : background (palette->role (backgroundRole, colourIndex))
{
    addAndMakeVisible (dice);
    setUpDiceButton (dice, diceStyle.get(),
                     "Left click: Randomizes target step values, Right click: Initializes target step values");
    applyDiceButtonColours (dice, *palette, colourIndex);
    dice.onClick = [this] { rollDice(); };

    addAndMakeVisible (rangeKnob);
    rangeKnob.setLookAndFeel (&rangeStyle.get());
    rangeKnob.setName ("RndRange");
    rangeKnob.setTooltip ("Sets the randomize range");
    rangeKnob.getProperties().set ("barflag", 1);
    rangeKnob.getProperties().set ("fontsize", 0.72);
    rangeKnob.getProperties().set ("popupfontsize", 3.0);
    rangeKnob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    rangeKnob.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    // Angles run clockwise from the top, so the knob turns from 234 to 486 degrees. That is a
    // sweep of 252 degrees, with the 108 degree gap centred at the bottom.
    rangeKnob.setRotaryParameters (juce::MathConstants<float>::pi * 1.3f, juce::MathConstants<float>::pi * 2.7f, true);
    // An interval of 0 leaves the value continuous, without steps.
    rangeKnob.setRange (0.0, 1.0, 0.0);
    rangeKnob.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    applySliderVelocityOffset (rangeKnob, palette->sliderOffset (velocityOffsetEntry));
    // A drag reports its value once, on release, so the tree is not written while the knob is
    // moving.
    rangeKnob.setChangeNotificationOnlyOnRelease (true);
    rangeKnob.setColour (juce::Slider::textBoxTextColourId, palette->role (rangeTextRole, colourIndex));
    rangeKnob.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xff000000));
    rangeKnob.setColour (juce::TooltipWindow::backgroundColourId, juce::Colour (0x50ffffff));
    // Each further change restarts the delay, so only the value the knob rests at is stored by
    // timerCallback.
    rangeKnob.onValueChange = [this] { startTimer (rangeTimer, rangeDelayMs); };

    addAndMakeVisible (lock);
    lock.setLookAndFeel (&lockStyle.get());
    lock.setTooltip ("Locks the target parameter, locked parameter will ignore randomize all action");
    lock.setClickingTogglesState (true);
    lock.getProperties().set ("outlinecolor", "3f3f3f");
    lock.getProperties().set ("focuscolor", "3f3f3f");
    lock.getProperties().set ("reducefactor", 0.11);
    lock.setColour (juce::TextButton::buttonColourId, palette->role (backgroundRole, colourIndex));
    lock.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff606060));
    lock.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff202020));
    lock.onClick = [this] { lockChanged(); };
}

CenterCtrlPanel_DiceUnit::~CenterCtrlPanel_DiceUnit()
{
    stopTimer (rangeTimer);
    lock.setLookAndFeel (nullptr);
    rangeKnob.setLookAndFeel (nullptr);
    dice.setLookAndFeel (nullptr);
}

void CenterCtrlPanel_DiceUnit::attachToState (const juce::String& text, const juce::String& key, int kind, int unit,
                                              int number, juce::ValueTree guiState)
{
    // These three numbers form the lock's key and are also what rollDice sends, so they are set
    // before anything below uses them.
    unitKind = kind;
    unitIndex = unit;
    targetNumber = number;
    tree = std::move (guiState);
    label = text;
    dice.getProperties().set ("labeltext", label);
    // A juce::Identifier may not be empty, so a target without a key uses the property name
    // "none".
    rangeKey = key.isNotEmpty() ? juce::Identifier (key) : juce::Identifier ("none");

    double range = 0.0;
    bool locked = false;
    {
        // One lock spans both reads, so range and lock state come from the same moment. It is
        // released before the widgets are touched.
        const juce::ScopedLock sl (state::treeLockFor (tree));
        range = nq::readDoubleProperty (tree, rangeKey, 0.0);
        // Only a stored 1 means locked; a missing property reads as 0 and leaves the target
        // unlocked.
        locked = nq::readIntProperty (tree, setall::lockKey (unitKind, unitIndex, targetNumber), 0) == 1;
    }

    // Asynchronous: a stored range the knob holds within 0..1 comes back into the tree limited.
    rangeKnob.setValue (range, juce::sendNotificationAsync);
    // Silent, so loading does not run lockChanged and write the property back; showLockState is
    // therefore called directly.
    lock.setToggleState (locked, juce::dontSendNotification);
    showLockState();
    applyUnitColours();
}

bool CenterCtrlPanel_DiceUnit::hasRange() const
{
    // Slur and on/off are drawn as on or off: no range.
    return label != "S" && label != "OO";
}

void CenterCtrlPanel_DiceUnit::showLockState()
{
    const bool locked = lock.getToggleState();
    dice.setEnabled (! locked);
    // Unlocking does not bring the knob back for a target without a range: label "S" keeps it
    // hidden in both states.
    rangeKnob.setVisible (! locked && hasRange());
}

void CenterCtrlPanel_DiceUnit::applyUnitColours()
{
    // Depends on unitKind, so it gives the right colour only after attachToState has stored the
    // kind. The alpha values are about 90 percent (0xe6 = 230 of 255) for the track and 70 percent
    // (0xb2 = 178 of 255) for the lock's focus colour.
    const auto unitColour = palette->role (setall::unitColourRole (unitKind), colourIndex);
    nq::writeColourProperty (dice, "focuscolor", unitColour);
    rangeKnob.setColour (juce::Slider::trackColourId, unitColour.withAlpha ((juce::uint8) 0xe6));
    rangeKnob.setColour (juce::Slider::textBoxBackgroundColourId, nq::darkenChannels (unitColour, rangeBoxShade));
    nq::writeColourProperty (lock, "focuscolor", unitColour.withAlpha ((juce::uint8) 0xb2));
    lock.setColour (juce::TextButton::buttonOnColourId, unitColour);
}

void CenterCtrlPanel_DiceUnit::lockChanged()
{
    showLockState();
    // Written as 1 or 0, the form attachToState compares against when it reads the lock back.
    state::setTreeProperty (tree, setall::lockKey (unitKind, unitIndex, targetNumber), lock.getToggleState() ? 1 : 0);
}

void CenterCtrlPanel_DiceUnit::rollDice()
{
    // Outside an editor there is no processor to reach and the click does nothing. The
    // rightClicked flag goes along with the target, as the tooltip gives the two mouse buttons
    // different actions.
    if (auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>())
        editor->getProcessor().randomiseUnitSteps (unitKind, unitIndex, targetNumber, dice.rightClicked);
}

void CenterCtrlPanel_DiceUnit::timerCallback (int timerId)
{
    if (timerId != rangeTimer)
        return;

    // Stopped before writing, so one change of the knob leads to one write, not one per interval.
    stopTimer (rangeTimer);
    state::setTreeProperty (tree, rangeKey, rangeKnob.getValue());
}

void CenterCtrlPanel_DiceUnit::setColourIndex (int index)
{
    colourIndex = index;
    background = palette->role (backgroundRole, colourIndex);
    // Rounds down, so 0.999 reads "99%" and "100%" appears only at the full 1.0.
    rangeKnob.textFromValueFunction = [] (double v) { return juce::String (nq::truncateToInt (std::floor (v * 100.0))) + "%"; };

    // Shown while dragging, inside the editor; never on the bare desktop.
    if (auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>())
        rangeKnob.setPopupDisplayEnabled (true, false, editor, popupHoverTimeoutMs);

    repaint();
}

void CenterCtrlPanel_DiceUnit::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CenterCtrlPanel_DiceUnit::resized()
{
    const int w = juce::jmax (0, getWidth() - 2);
    const int h = juce::jmax (0, getHeight() - 2);
    // For h = 100, with scaled sizes of 40 and 46, the lock spans 2 to 39, the dice 41 to 87 and
    // the knob 90 to 101.
    const int lockHeight = juce::jmin (h, nq::scaledSize (h, 0.4f));
    lock.setBounds (2, 2, juce::jmax (0, w - 2), juce::jmax (0, lockHeight - juce::jmin (1, lockHeight) - 2));

    const int rest = h - lockHeight;
    const int diceHeight = juce::jmin (rest, nq::scaledSize (rest, 0.77f));
    dice.setBounds (1, 1 + lockHeight, w, diceHeight);

    // The two gaps take up to 3 pixels before the knob gets any. With 2 pixels left below the
    // dice, both gaps become 1 and the knob's height is 0, never negative.
    const int g1 = juce::jmin (1, rest - diceHeight);
    const int g2 = juce::jmin (2, rest - diceHeight - g1);
    rangeKnob.setBounds (1, 1 + lockHeight + diceHeight + g1 + g2, w, rest - diceHeight - g1 - g2);
}
