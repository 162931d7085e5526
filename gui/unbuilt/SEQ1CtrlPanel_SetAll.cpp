/*
 * Lets the user pick a target from a menu and edit one stored number for it. Eight editors lie on
 * the same spot: the menu's onChange runs showTargetEditor, which leaves one visible, and an edit
 * starts a short timer whose callback stores the visible editor's value. The two steps work out
 * the target separately and have to agree on it. Relative mode is not kept here but asked of the
 * enclosing panel when needed, so showTargetEditor must be called again when that mode changes.
 */
#include "gui/unbuilt/SEQ1CtrlPanel_SetAll.h"

#include "core/TreeValues.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/SetAllTargets.h"
#include "gui/unbuilt/NqMARLOv3_SEQ1Panel.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Layout.h"
#include "state/TreeEditLock.h"

SEQ1CtrlPanel_SetAll::SEQ1CtrlPanel_SetAll (juce::ValueTree guiState) : tree (std::move (guiState))
{
    setUpCaption (targetCaption, "Target");
    setUpCaption (valueCaption, "Value");

    addAndMakeVisible (targetMenu);
    targetMenu.setLookAndFeel (&menuStyle.get());

    // A combo box reserves item id 0 for no selection, so ids are one above the target number.
    for (int target = 0; target <= seq1::lastMenuTarget; ++target)
        targetMenu.addItem (setall::menuTexts()[target], target + 1);

    targetMenu.onChange = [this] { showTargetEditor(); };

    for (int target = 0; target < seq1::numValueEditors; ++target)
        setUpValueEditor (target);

    addAndMakeVisible (shiftButtons);
    refreshColours();
    // The editors were added hidden, so this shows the first one. With nothing selected the index
    // is -1, which selectedTarget turns into 0, and without a parent the mode counts as not
    // relative.
    showTargetEditor();
}

SEQ1CtrlPanel_SetAll::~SEQ1CtrlPanel_SetAll()
{
    // Stopped before the editors go, since the callback reads them; an edit still waiting is not
    // stored.
    stopTimer (storeTimer);

    for (auto& editor : valueEditors)
        editor.setLookAndFeel (nullptr);

    targetMenu.setLookAndFeel (nullptr);
    valueCaption.setLookAndFeel (nullptr);
    targetCaption.setLookAndFeel (nullptr);
}

void SEQ1CtrlPanel_SetAll::setUpCaption (juce::Label& caption, const juce::String& text)
{
    addAndMakeVisible (caption);
    caption.setLookAndFeel (&labelStyle.get());
    caption.setText (text, juce::dontSendNotification);
    caption.setJustificationType (juce::Justification::centred);
}

void SEQ1CtrlPanel_SetAll::setUpValueEditor (int target)
{
    auto& editor = valueEditors[(size_t) target];
    const auto range = setall::valueEditorRange (target);

    addChildComponent (editor);
    editor.setLookAndFeel (&boxStyle.get());
    editor.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    editor.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    editor.setRange (range.minimum, range.maximum, 1.0);
    // The target is captured by value because the lambda outlives this call.
    editor.textFromValueFunction = [target] (double v) { return setall::valueText (target, v); };

    // The default stands both without a tree and when the tree has no such property.
    double stored = range.defaultValue;

    if (tree.isValid())
    {
        const juce::ScopedLock sl (state::treeLockFor (tree));
        stored = nq::readDoubleProperty (tree, seq1::setAllValueKey (target), range.defaultValue);
    }

    // Clamped because the stored number may lie outside this target's range, and set silently so
    // that loading does not start the store timer.
    editor.setValue (juce::jlimit (range.minimum, range.maximum, stored), juce::dontSendNotification);
    // All editors share one timer, so the callback can't tell which one changed and takes the
    // selected target's editor.
    editor.onValueChange = [this] { startTimer (storeTimer, storeDelayMs); };
}

int SEQ1CtrlPanel_SetAll::selectedTarget() const
{
    return juce::jlimit (0, seq1::lastMenuTarget, targetMenu.getSelectedItemIndex());
}

bool SEQ1CtrlPanel_SetAll::inRelativeMode() const
{
    const auto* panel = findParentComponentOfClass<NqMARLOv3_SEQ1Panel>();
    return panel != nullptr && panel->isRelativeMode();
}

void SEQ1CtrlPanel_SetAll::showTargetEditor()
{
    int target = selectedTarget();

    // The menu has no entry for the relative note, so its first entry stands for either note
    // editor. The timer callback repeats this rule; if the two differed, a hidden editor's value
    // would be stored.
    if (target == 0 && inRelativeMode())
        target = seq1::relativeNoteTarget;

    for (auto& editor : valueEditors)
        editor.setVisible (false);

    valueEditors[(size_t) target].setVisible (true);
}

void SEQ1CtrlPanel_SetAll::timerCallback (int timerId)
{
    if (timerId != storeTimer)
        return;

    // Stopped before the checks below, so an early return doesn't leave the timer repeating.
    stopTimer (storeTimer);

    if (findParentComponentOfClass<NqMarlov3AudioProcessorEditor>() == nullptr || ! tree.isValid())
        return;

    int target = selectedTarget();

    if (target == 0 && inRelativeMode())
        target = seq1::relativeNoteTarget;

    // The value passes through float, which keeps whole numbers exact up to 16777216. Relative
    // note target 7 is stored under "sq1_setall_val8".
    const float value = (float) valueEditors[(size_t) target].getValue();
    state::setTreeProperty (tree, seq1::setAllValueKey (target), (double) value);
}

void SEQ1CtrlPanel_SetAll::refreshColours()
{
    currentColour = palette->role (1, colourIndex);
    shiftButtons.colourIndex = colourIndex;
    shiftButtons.refreshColours();

    nq::writeColourProperty (targetMenu, "bgcolor", palette->role (1, colourIndex));
    targetMenu.setColour (juce::ComboBox::backgroundColourId, palette->role (1, colourIndex));
    targetMenu.setColour (juce::ComboBox::outlineColourId, palette->role (14, colourIndex));
    targetMenu.setColour (juce::ComboBox::textColourId, palette->role (15, colourIndex));
    // The arrow uses the text colour at 60% opacity, 153 of 255.
    targetMenu.setColour (juce::ComboBox::arrowColourId, palette->role (15, colourIndex).withAlpha ((juce::uint8) 0x99));

    for (auto& editor : valueEditors)
        seq1colours::applyControlBox (editor, *palette, colourIndex);

    for (auto* caption : { &targetCaption, &valueCaption })
        seq1colours::applyCaption (*caption, *palette, colourIndex, palette->role (12, colourIndex));

    repaint();
}

void SEQ1CtrlPanel_SetAll::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void SEQ1CtrlPanel_SetAll::resized()
{
    using namespace seq1layout;
    const int mx = m2 (nq::scaledSize (getWidth(), 0.05f));
    const int e = nonNegative (getWidth() - 2 * mx);
    const int my = m2 (nq::scaledSize (getHeight(), 0.2f));
    const int h = nonNegative (getHeight() - 2 * my);

    // The shift buttons are sized from the height and take the right end first; the menu and the
    // editors share the rest.
    const int l = juce::jmin (e, nq::scaledSize (h, 1.1f));
    shiftButtons.setBounds (mx + e - l, my, l, h);
    const int rest = e - l;

    const int x1 = mx + 1;
    const int r = m2 (nq::scaledSize (l, 0.2f));
    const int textWidth = nonNegative (rest - juce::jmin (rest, r) - 2);
    const int menuWidth = juce::jmin (textWidth, nq::scaledSize (textWidth, 0.45f));
    // With textWidth = 100 the menu gets about 45, the value column about 47 of the remaining 55,
    // and the 8 left over form the gap between them.
    const int valueWidth = juce::jmin (textWidth - menuWidth, nq::scaledSize (textWidth - menuWidth, 0.86f));
    const int x2 = x1 + textWidth - valueWidth;

    const int h2 = nonNegative (h - 2);
    const int c = juce::jmin (h2, nq::scaledSize (h2, 0.49f));
    targetCaption.setBounds (x1, my + 2, menuWidth, nonNegative (c - 2));
    targetMenu.setBounds (x1, my + c + 1, menuWidth, h2 - c);
    valueCaption.setBounds (x2, my + 2, valueWidth, nonNegative (c - 2));

    for (auto& editor : valueEditors)
        editor.setBounds (x2, my + c + 1, valueWidth, h2 - c);
}
