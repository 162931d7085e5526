/*
 * Ties a lock button and a range knob to two properties of a shared value tree, and lets the lock
 * decide what can be used. setTarget loads the stored values silently; from then on a lock click
 * is written at once, while a range change passes through a one-shot timer. Until setTarget has
 * supplied a valid tree nothing is written. Reads from the tree are made under its edit lock, and
 * the controls are updated after that lock is released.
 */
#include "gui/unbuilt/SEQ1CtrlPanel_DiceUnit.h"

#include "core/SafeConvert.h"
#include "core/TreeValues.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Keys.h"
#include "gui/unbuilt/SEQ1Layout.h"
#include "state/TreeEditLock.h"

#include <cmath>

namespace
{
constexpr int popupHoverTimeoutMs = 2000;
const juce::Colour diceLit { 0xffc0c0c0 };

juce::String rangeText (double value)
{
    // Rounds down, so "100%" appears only at the full range: 0.999 gives 99.9, then 99.
    return juce::String (nq::truncateToInt (std::floor (value * 100.0))) + "%";
}
} // namespace

SEQ1CtrlPanel_DiceUnit::SEQ1CtrlPanel_DiceUnit()
{
    setUpDice();
    setUpRangeKnob();
    setUpLock();
}

SEQ1CtrlPanel_DiceUnit::~SEQ1CtrlPanel_DiceUnit()
{
    // Stopped first because the callback reads the knob and the tree. A range change still waiting
    // for its delay is dropped here.
    stopTimer (rangeTimer);
    lock.setLookAndFeel (nullptr);
    rangeKnob.setLookAndFeel (nullptr);
    dice.setLookAndFeel (nullptr);
}

void SEQ1CtrlPanel_DiceUnit::setUpDice()
{
    addAndMakeVisible (dice);
    dice.setName ("dice");
    dice.setLookAndFeel (&diceStyle.get());
    dice.getProperties().set ("fontsize", 1.0);
    seq1colours::applyToggleColours (dice, diceLit, palette->role (1, colourIndex), juce::Colour (0xff505050), diceLit);
}

void SEQ1CtrlPanel_DiceUnit::setUpRangeKnob()
{
    addAndMakeVisible (rangeKnob);
    rangeKnob.setLookAndFeel (&rangeStyle.get());
    rangeKnob.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    // The sweep runs from 234 to 486 degrees, 252 in all, which puts the value 0.5 at the top. The
    // last argument stops the knob at its ends instead of letting it wrap round.
    rangeKnob.setRotaryParameters (juce::MathConstants<float>::pi * 1.3f, juce::MathConstants<float>::pi * 2.7f, true);
    rangeKnob.setRange (0.0, 1.0, 0.0);
    // The double-click value equals the default that setTarget uses when no range is stored.
    rangeKnob.setDoubleClickReturnValue (true, 1.0);
    rangeKnob.setColour (juce::TooltipWindow::backgroundColourId, juce::Colour (0x50ffffff));
    rangeKnob.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    rangeKnob.getProperties().set ("barflag", 1);
    rangeKnob.getProperties().set ("fontsize", 0.72);
    rangeKnob.getProperties().set ("popupfontsize", 3.0);
    rangeKnob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    rangeKnob.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffcccccc));
    rangeKnob.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xff000000));
    // A drag reports its value once, at release, so intermediate positions never reach the tree.
    rangeKnob.setChangeNotificationOnlyOnRelease (true);
    rangeKnob.textFromValueFunction = rangeText;
    // Starting a running timer restarts its count, so changes less than 50 ms apart end in a
    // single write.
    rangeKnob.onValueChange = [this] { startTimer (rangeTimer, rangeDelayMs); };
}

void SEQ1CtrlPanel_DiceUnit::setUpLock()
{
    addAndMakeVisible (lock);
    lock.setName ("lock");
    lock.setButtonText ("lock");
    lock.setLookAndFeel (&lockStyle.get());
    // The button flips its state before onClick runs, so lockChanged already reads the new state.
    lock.setClickingTogglesState (true);
    lock.getProperties().set ("outlinecolor", "3f3f3f");
    lock.getProperties().set ("focuscolor", "3f3f3f");
    seq1colours::applyToggleColours (lock, palette->role (36, colourIndex), palette->role (2, colourIndex),
                                     juce::Colour (0xff606060), juce::Colour (0xff202020));
    lock.getProperties().set ("reducefactor", 0.11);
    lock.onClick = [this] { lockChanged(); };
}

void SEQ1CtrlPanel_DiceUnit::setTarget (int index, const juce::String& name, const juce::Identifier& key,
                                        juce::ValueTree guiState)
{
    targetIndex = index;
    targetName = name;
    rangeKey = key;
    // A ValueTree is a handle to shared data, so later writes through this member are seen by
    // every other holder of the same tree.
    tree = std::move (guiState);
    dice.getProperties().set ("labeltext", targetName);

    // The target is remembered even without a tree, but the controls keep the state they had.
    if (! tree.isValid())
        return;

    bool locked = false;
    double range = 1.0;
    {
        const juce::ScopedLock sl (state::treeLockFor (tree));
        // Only a stored 1 means locked; a missing property or another number leaves the unit
        // unlocked.
        locked = nq::readIntProperty (tree, seq1::lockKey (targetIndex), 0) == 1;
        range = nq::readDoubleProperty (tree, rangeKey, 1.0);
    }

    lock.setToggleState (locked, juce::dontSendNotification);
    // A stored value outside the knob's range is clamped, for example 1.7 to 1.0. Loading without
    // a notification keeps it from starting the timer and being written back.
    rangeKnob.setValue (juce::jlimit (0.0, 1.0, range), juce::dontSendNotification);
    // The silent toggle above did not run lockChanged, so the dependent controls are updated here.
    showLockState();
}

// Locking affects only the controls: the range value stays in the knob and in the tree, ready for
// when the unit is unlocked.
void SEQ1CtrlPanel_DiceUnit::showLockState()
{
    const bool locked = lock.getToggleState();
    dice.setEnabled (! locked);

    // Slur and on/off have no range knob to hide.
    if (targetName != "S" && targetName != "OO")
        rangeKnob.setVisible (! locked);
}

void SEQ1CtrlPanel_DiceUnit::lockChanged()
{
    showLockState();

    if (tree.isValid())
        state::setTreeProperty (tree, seq1::lockKey (targetIndex), lock.getToggleState() ? 1 : 0);
}

void SEQ1CtrlPanel_DiceUnit::timerCallback (int timerId)
{
    if (timerId != rangeTimer)
        return;

    // The timer would otherwise repeat; stopping it makes each start lead to one write. The knob
    // is read now, so the latest value is the one stored.
    stopTimer (rangeTimer);

    if (tree.isValid() && rangeKey.isValid())
        state::setTreeProperty (tree, rangeKey, rangeKnob.getValue());
}

// Replaces most of the colours given during set-up, so the owner has to set colourIndex before
// calling this.
void SEQ1CtrlPanel_DiceUnit::refreshColours()
{
    currentColour = palette->role (1, colourIndex);
    nq::writeColourProperty (rangeKnob, "textcolor", palette->role (16, colourIndex));

    nq::writeColourProperty (dice, "bgcolor", palette->role (1, colourIndex));
    nq::writeColourProperty (dice, "focuscolor", palette->role (4, colourIndex));
    seq1colours::applyToggleColours (dice, palette->role (1, colourIndex), palette->role (1, colourIndex),
                                     palette->role (28, colourIndex), palette->role (1, colourIndex));

    seq1colours::applyToggleColours (lock, palette->role (4, colourIndex), palette->role (1, colourIndex),
                                     palette->role (28, colourIndex), juce::Colour (0xff202020));

    rangeKnob.setColour (juce::Slider::backgroundColourId, palette->role (1, colourIndex));
    rangeKnob.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0xff050505));
    rangeKnob.setColour (juce::Slider::trackColourId,
                         nq::lightenChannels (palette->role (4, colourIndex), 0.7692308).withAlpha ((juce::uint8) 212));

    // Shown while dragging, inside the editor; never on the bare desktop.
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();
    // No editor is found until the unit sits inside one, so a call made during construction leaves
    // the popup off. It takes another refreshColours after the unit has been added to switch it
    // on.
    rangeKnob.setPopupDisplayEnabled (editor != nullptr, false, editor, popupHoverTimeoutMs);
    repaint();
}

void SEQ1CtrlPanel_DiceUnit::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void SEQ1CtrlPanel_DiceUnit::resized()
{
    using namespace seq1layout;
    const int h = nonNegative (getHeight() - 2), w = nonNegative (getWidth() - 2);
    // Splits the height from the top into lock, dice and knob, each part capped by what is left so
    // that none turns negative. With h = 100, d is about 36 and c 64; the dice gets about 49, the
    // gap 1, and f is 14. The knob then starts at 89 and is 12 high, ending at 101, one pixel
    // above the unit's lower edge.
    const int d = juce::jmin (h, nq::scaledSize (h, 0.36f));
    lock.setBounds (1, 3, w, nonNegative (d - 4));

    const int c = h - d;
    const int q = juce::jmin (c, nq::scaledSize (c, 0.77f));
    dice.setBounds (1, d + 1, w, q);

    const int gap = juce::jmin (c - q, 1);
    const int f = c - q - gap;
    rangeKnob.setBounds (1, d + 1 + q + gap + juce::jmin (f, 2), w, f - juce::jmin (f, 2));
}
