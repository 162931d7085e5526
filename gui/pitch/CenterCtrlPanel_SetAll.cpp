/*
 * Takes a value from the editor chosen in a menu to the steps of one unit. A menu change stores
 * the target and swaps the visible editor; a value change only restarts a short timer, whose
 * callback hands the value to the processor and then stores it. The relative mode and the
 * processor both come from enclosing components, which do not exist yet during construction, so
 * they are looked up at each use. Stored values are restored without notification, so that opening
 * the panel does not edit any steps.
 */
#include "gui/pitch/CenterCtrlPanel_SetAll.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "core/TreeValues.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/foundation/StyledSliderSetup.h"
#include "gui/pitch/NqMARLOv3_CenterPitchSeqPanel.h"
#include "state/TreeEditLock.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int valueTextRole = 34;
constexpr int valueOutlineRole = 33;
constexpr int unitColourRole = 36;
constexpr int velocityOffsetEntry = 0;
} // namespace

CenterCtrlPanel_SetAll::CenterCtrlPanel_SetAll (int kind, int unit, juce::ValueTree guiState)
    : unitKind (kind),
      unitIndex (unit),
      background (palette->role (backgroundRole, colourIndex)),
      targetKey (setall::targetKey (kind, unit)),
      tree (std::move (guiState))
{
    setUpLabel (targetLabel, "Target");
    setUpLabel (valueLabel, "Value");
    setUpTargetMenu();

    for (int i = 0; i < setall::numValueEditors; ++i)
        setUpValueEditor (i);

    addAndMakeVisible (arrows);
    arrows.setPitchUnit (unitIndex);

    // A timer of the panel's own, so that nothing pending outlives it.
    startTimer (firstShowTimer, firstShowDelayMs);
}

CenterCtrlPanel_SetAll::~CenterCtrlPanel_SetAll()
{
    // A value change still waiting for applyTimer is dropped here, neither applied nor stored.
    stopTimer (applyTimer);
    stopTimer (firstShowTimer);
    // The styles are declared after the widgets and are therefore released before them, so each
    // widget lets go of its style first.
    targetMenu.setLookAndFeel (nullptr);

    for (auto* label : { &targetLabel, &valueLabel })
        label->setLookAndFeel (nullptr);

    for (auto& editor : valueEditors)
        editor.setLookAndFeel (nullptr);
}

void CenterCtrlPanel_SetAll::setUpLabel (juce::Label& label, const juce::String& text)
{
    addAndMakeVisible (label);
    label.setLookAndFeel (&labelStyle.get());
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false, false);
    label.getProperties().set ("fontsize", 0.78);
    label.getProperties().set ("fontface", "Medium");
    label.setColour (juce::Label::backgroundColourId, palette->role (backgroundRole, colourIndex));
    label.setColour (juce::Label::textColourId, juce::Colour (0xffa0a0a0));
}

void CenterCtrlPanel_SetAll::setUpTargetMenu()
{
    addAndMakeVisible (targetMenu);
    targetMenu.setLookAndFeel (&menuStyle.get());
    targetMenu.setTooltip ("Sets the setall target parameter");
    targetMenu.getProperties().set ("fontsize", 0.55);
    targetMenu.getProperties().set ("corner", 2.0);
    nq::writeColourProperty (targetMenu, "bgcolor", palette->role (backgroundRole, colourIndex));
    targetMenu.setColour (juce::ComboBox::backgroundColourId, palette->role (backgroundRole, colourIndex));
    targetMenu.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff606060));
    targetMenu.setColour (juce::ComboBox::textColourId, juce::Colour (0xffc0c0c0));
    targetMenu.setColour (juce::ComboBox::arrowColourId, juce::Colour (0xffa0a0a0));
    // Item ids start at 1 because a combo box keeps 0 for "nothing selected"; the tree stores the
    // zero-based index instead.
    targetMenu.addItemList (setall::menuTexts(), 1);

    int stored = 0;
    {
        // The lock covers the read alone and is released before the menu is touched.
        const juce::ScopedLock sl (state::treeLockFor (tree));
        stored = nq::readIntProperty (tree, targetKey, 0);
    }

    // An out-of-range number in the tree is clamped, so a stored 99 selects the last entry.
    // Nothing is written back at this point.
    targetMenu.setSelectedItemIndex (juce::jlimit (0, setall::numMenuTargets - 1, stored), juce::dontSendNotification);
    targetMenu.onChange = [this] { showTargetEditor(); };
}

void CenterCtrlPanel_SetAll::setUpValueEditor (int index)
{
    auto& editor = valueEditors[(size_t) index];
    const auto range = setall::valueEditorRange (index);

    addAndMakeVisible (editor);
    editor.setLookAndFeel (&valueStyle.get());
    editor.setName ({});
    editor.setTooltip ("Changes the target step values at once in the range of defined by Start/Size parameters");
    editor.getProperties().set ("barflag", 0);
    editor.getProperties().set ("fontsize", 0.7);
    editor.setColour (juce::Slider::backgroundColourId, palette->role (backgroundRole, colourIndex));
    editor.setColour (juce::Slider::textBoxBackgroundColourId, palette->role (backgroundRole, colourIndex));
    editor.setColour (juce::Slider::textBoxTextColourId, palette->role (valueTextRole, colourIndex));
    editor.setColour (juce::Slider::trackColourId, palette->role (unitColourRole, colourIndex).withAlpha ((juce::uint8) 0x66));
    editor.setColour (juce::Slider::textBoxOutlineColourId, palette->role (valueOutlineRole, colourIndex));
    editor.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    editor.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    editor.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    applySliderVelocityOffset (editor, palette->sliderOffset (velocityOffsetEntry));
    // The range has to be in place before setValue below, since a slider clamps to the range it
    // has at that moment.
    editor.setRange (range.minimum, range.maximum, 1.0);
    editor.setDoubleClickReturnValue (true, range.defaultValue, juce::ModifierKeys::altModifier);
    // The index is captured by value because the function is called long after this method has
    // returned.
    editor.textFromValueFunction = [index] (double v) { return setall::valueText (index, v); };
    // Editors start hidden; showTargetEditor later reveals the one that fits the target.
    editor.setVisible (false);

    double stored = 0.0;
    {
        const juce::ScopedLock sl (state::treeLockFor (tree));
        stored = nq::readDoubleProperty (tree, setall::valueKey (unitKind, unitIndex, index), 0.0);
    }

    // A missing key reads as 0.0 and is then clamped, so an editor whose minimum lies above 0
    // starts at that minimum.
    editor.setValue (juce::jlimit (range.minimum, range.maximum, stored), juce::dontSendNotification);
    // Each change restarts the countdown: changes at 0, 6 and 12 ms lead to one apply at about 22
    // ms.
    editor.onValueChange = [this] { startTimer (applyTimer, applyDelayMs); };
}

int CenterCtrlPanel_SetAll::selectedTarget() const
{
    // With nothing selected the combo box reports -1, which becomes target 0.
    return juce::jlimit (0, setall::numMenuTargets - 1, targetMenu.getSelectedItemIndex());
}

bool CenterCtrlPanel_SetAll::isRelativeModeOn() const
{
    // False also covers the case of no enclosing pitch panel, which is why showTargetEditor tests
    // for the panel separately.
    auto* panel = findParentComponentOfClass<NqMARLOv3_CenterPitchSeqPanel>();
    return panel != nullptr && panel->isRelativeModeOn();
}

void CenterCtrlPanel_SetAll::showTargetEditor()
{
    // This runs on every call, so the first-show timer and a change of parents store the target as
    // well as a menu choice.
    state::setTreeProperty (tree, targetKey, selectedTarget());

    for (auto& editor : valueEditors)
        editor.setVisible (false);

    const int target = selectedTarget();

    // "All" leaves every editor hidden; going on would use its number as an index into
    // valueEditors.
    if (target == setall::allTarget)
        return;

    if (target != setall::noteEditor)
    {
        valueEditors[(size_t) target].setVisible (true);
        return;
    }

    // The note editor follows the relative mode of the enclosing pitch panel; outside one the
    // mode is unknown and no editor is shown.
    if (findParentComponentOfClass<NqMARLOv3_CenterPitchSeqPanel>() != nullptr)
        valueEditors[(size_t) (isRelativeModeOn() ? setall::relativeNoteEditor : setall::noteEditor)].setVisible (true);
}

void CenterCtrlPanel_SetAll::timerCallback (int timerId)
{
    if (timerId == applyTimer)
    {
        applySetAll();
    }
    else if (timerId == firstShowTimer)
    {
        // A MultiTimer repeats until stopped, and this one is needed only once.
        stopTimer (firstShowTimer);
        showTargetEditor();
    }
}

void CenterCtrlPanel_SetAll::applySetAll()
{
    // Stopping before the early return below keeps the timer from firing every 10 ms while there
    // is no enclosing editor. In that case the value is neither applied nor stored.
    stopTimer (applyTimer);

    // "All" has no value: the set-all operation would read its number as the relative note.
    int target = juce::jlimit (0, setall::allTarget - 1, targetMenu.getSelectedItemIndex());
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    if (editor == nullptr)
        return;

    // The switch comes before the value is read, so the editor, the processor's target and the
    // storage key all refer to the relative note. The mode counts as it is now, not as it was when
    // the value changed.
    if (target == setall::noteEditor && isRelativeModeOn())
        target = setall::relativeNoteEditor;

    const auto value = (float) valueEditors[(size_t) target].getValue();
    editor->getProcessor().setAllSteps (unitKind, unitIndex, target, value);
    state::setTreeProperty (tree, setall::valueKey (unitKind, unitIndex, target), (double) value);
}

void CenterCtrlPanel_SetAll::parentHierarchyChanged()
{
    // A new ancestor may be the pitch panel that decides which note editor applies, so the choice
    // is made again.
    showTargetEditor();
}

void CenterCtrlPanel_SetAll::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CenterCtrlPanel_SetAll::resized()
{
    using nq::scaledSize;
    const int m = juce::jmax (2, scaledSize (getWidth(), 0.05f));
    const int iw = juce::jmax (0, getWidth() - 2 * m);
    const int ih = juce::jmax (0, getHeight() - 4);

    // At 302 by 48, m is 15, iw 272, ih 44 and aw 57, so the arrows start at 230. The gap takes 11
    // and 2 more pixels, leaving cw at 202, from x 16 to 218.
    const int aw = juce::jmin (iw, scaledSize (ih, 1.3f));
    arrowBlockArea = { m + iw - aw, 2, aw, ih };
    arrows.setBounds (arrowBlockArea);

    const int cw = juce::jmax (0, (iw - aw) - juce::jmin (juce::jmax (2, scaledSize (aw, 0.2f)), iw - aw) - 2);
    const int h2 = juce::jmax (0, ih - 2);
    const int lh = juce::jmin (h2, scaledSize (h2, 0.49f));

    const int lw = juce::jmin (cw, scaledSize (cw, 0.45f));
    // The label ends at lh + 2, one pixel above the row of the menu and editors at lh + 3.
    targetLabel.setBounds (m + 1, 4, lw, juce::jmax (0, lh - 2));
    targetMenu.setBounds (m + 1, lh + 3, lw, h2 - lh);

    const int rw = cw - lw;
    const int vw = juce::jmin (rw, scaledSize (rw, 0.86f));
    // The value column is aligned to the right end of cw, so what vw leaves of rw becomes the
    // space between the columns: 14 pixels for an rw of 100.
    const int vx = m + 1 + cw - vw;
    valueLabel.setBounds (vx, 4, vw, juce::jmax (0, lh - 2));

    // All editors share one rectangle, since no more than one is visible at a time.
    for (auto& editor : valueEditors)
        editor.setBounds (vx, lh + 3, vw, h2 - lh);
}
