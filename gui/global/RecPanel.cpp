/*
 * Runs the MIDI recorder's controls by polling flags in the shared model. A click on the record
 * button copies its state into the arm flags and starts a poll that waits for slot 0 to clear,
 * then releases the button and shows the drag items of slots that hold data. A second poll watches
 * track0Changed and, after a short delay, sets the controls' visibility from the recording flag.
 * The take length and the track targets are kept in the parameter tree's "otherparams" child
 * instead. The target editor opens in a call-out box that this panel watches but does not own.
 */
#include "gui/global/RecPanel.h"

#include "core/Marlov3GlobalData.h"
#include "core/SafeConvert.h"
#include "gui/editor/NqMARLOv3_MainPanel.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/global/PanelCaption.h"
#include "gui/global/RecEditPanel.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr juce::uint32 itemIconColour = 0xffb0b0b0;
constexpr int firstShowDelayMs = 1000;
constexpr int armedPollMs = 300, stateChangePollMs = 40, stateChangeDelayMs = 100, itemRefreshMs = 100;
constexpr int controlRole = 1, backgroundRole = 2, popupRole = 3, pitchRole = 36;
constexpr double textBoxShade = 0.9090909;

const juce::Colour labelTextAtRefresh { 0xffb0b0b0 };
const juce::Colour editOn { 0xffd0d0d0 }, editTextOn { 0xff101010 };
const juce::Colour editAtBuild { 0xff505050 }, editAtRefresh { 0xff808080 };
const juce::Colour editTextAtBuild { 0xffb0b0b0 }, editTextAtRefresh { 0xffa5a5a5 };
const juce::Colour recOn { 0xffea5550 }, recTextOff { 0xffa0a0a0 };
const juce::Colour boxText { 0xffd0d0d0 }, boxOutline { 0xb2d0d0d0 };
const juce::Colour targetBoxOutline { 0xff909090 };
const juce::Identifier lengthKey { "p0_recleng" };
constexpr int maxBars = 128;

// The take length the recorder makes of a stored number: whole bars, and 0 (also text that is no
// number) for the longest take, 128 bars; the box's range then holds the rest to 1..128.
double takeLengthOf (double stored)
{
    // The fraction is dropped before the test for 0, so 4.7 gives 4 bars while 0.5 counts as 0 and
    // gives 128. A negative number passes through and is left to the box's range.
    const int bars = nq::truncateToInt (nq::finiteOrZero (stored));
    return bars == 0 ? maxBars : bars;
}
} // namespace

RecPanel::Layout RecPanel::computeLayout (int w, int h)
{
    using nq::scaledSize;
    const int margin = juce::jlimit (2, 12, scaledSize (w, 0.01f));
    const int width = juce::jmax (w - 2 * margin, 0), height = juce::jmax (h - 2, 0);

    Layout layout;
    const int titleHeight = scaledSize (height, 0.26f);
    layout.title = { margin, 1, width, titleHeight };

    const int rest = height - titleHeight;
    const int gap = scaledSize (rest, 0.22f);
    const int rowHeight = scaledSize (rest - gap, 0.9f);
    const int y = 1 + titleHeight + gap;

    const int side = scaledSize (width, 0.01f);
    const int rowWidth = width - 2 * side, x0 = margin + side;
    const int itemWidth = scaledSize (rowWidth, 0.2f);
    // The row is divided from the right: a row of 500 gives an item of 100 and a gap of 20, which
    // leaves 380 for the record button and the length controls.
    layout.dragItem = { x0 + rowWidth - itemWidth, y, itemWidth, rowHeight };

    const int beforeItem = rowWidth - itemWidth - scaledSize (itemWidth, 0.2f);
    const int recWidth = scaledSize (beforeItem, 0.41f);
    layout.recButton = { x0, y, recWidth, rowHeight };

    const int lengthArea = beforeItem - recWidth;
    const int labelWidth = scaledSize (lengthArea, 0.88f);
    // The label is set against the right end of its area, so the share it does not take becomes
    // the space after the record button: an area of 221 gives a label of 194 and a space of 27.
    const int labelX = x0 + recWidth + lengthArea - labelWidth;
    const int labelHeight = scaledSize (rowHeight, 0.41f);
    layout.lengthLabel = { labelX, y, labelWidth, labelHeight };

    const int below = rowHeight - labelHeight;
    // The gap is a tenth of the space but at least 2 pixels: 50 gives 5 and 12 gives 2. The lower
    // limit shrinks with the space because jlimit needs ordered limits; with 1 pixel left the gap
    // takes it and the box gets height 0.
    const int boxGap = juce::jlimit (juce::jmin (2, below), below, scaledSize (below, 0.1f));
    const int inset = scaledSize (labelWidth, 0.1f);
    layout.lengthBox = { labelX + inset, y + labelHeight + boxGap, juce::jmax (0, labelWidth - 2 * inset),
                         below - boxGap };
    return layout;
}

RecPanel::RecPanel (juce::ValueTree tree, Marlov3GlobalData& globalModel)
    : paramTree (tree), model (globalModel)
{
    // Has to come before the setup calls, which copy this colour into the captions, the buttons
    // and the length box.
    currentColour = palette->role (controlRole, colourIndex);

    setupDragItems();
    setupEditButton();
    setupRecorderCaption (*this, title, labelStyle.get(), currentColour, "Midi Recorder", 0.85);
    setupRecorderCaption (*this, lengthLabel, labelStyle.get(), currentColour, "Rec Leng", 0.88);
    setupRecButton();
    setupLengthBox();

    // An editor opened while the engine's transport start is still flagged hides the button; it
    // comes back a second later in any case. A timer of the panel's own, so that nothing pending
    // outlives it.
    startTimer (firstShowTimer, firstShowDelayMs);
    // Unlike the other timers, this one runs for the panel's whole life.
    startTimer (stateChangePollTimer, stateChangePollMs);
}

RecPanel::~RecPanel()
{
    for (const int id : { armedPollTimer, stateChangePollTimer, stateChangeDelayTimer, itemRefreshTimer, firstShowTimer })
        stopTimer (id);

    // An update still queued must not reach a destroyed panel; the delay timer that could queue
    // another has been stopped just above.
    cancelPendingUpdate();
    closeTargetEditor();
}

void RecPanel::setupDragItems()
{
    for (int i = 0; i < numItems; ++i)
    {
        auto& item = dragItems[(size_t) i];
        // The index ties an item to its model slot: refreshDragItems shows item i according to
        // hasData[i].
        item = std::make_unique<DdMidiFileItem> ("midifile" + juce::String (i + 1), itemIconColour);
        addAndMakeVisible (*item);
        item->setVisible (false);   // shown by the item refresh once a take is there
    }
}

void RecPanel::setupEditButton()
{
    addAndMakeVisible (editButton);
    editButton.setButtonText ("EDIT");
    editButton.setTooltip ("Edits the recording target units");
    editButton.setLookAndFeel (&editButtonStyle.get());
    nq::writeColourProperty (editButton, "bgcolor", currentColour);
    editButton.getProperties().set ("fontsize", 0.95);
    editButton.getProperties().set ("corner", 2.0);
    editButton.setColour (juce::TextButton::buttonOnColourId, editOn);
    editButton.setColour (juce::TextButton::buttonColourId, editAtBuild);
    editButton.setColour (juce::TextButton::textColourOffId, editTextAtBuild);
    editButton.setColour (juce::TextButton::textColourOnId, editTextOn);
    editButton.onClick = [this] { openTargetEditor(); };
}

void RecPanel::setupRecButton()
{
    addAndMakeVisible (recButton);
    recButton.setLookAndFeel (&recButtonStyle.get());
    // The button switches its own state before onClick runs, and applyArming relies on reading the
    // new state there.
    recButton.setClickingTogglesState (true);
    recButton.setColour (juce::TextButton::buttonColourId, currentColour);
    recButton.setColour (juce::TextButton::buttonOnColourId, recOn);
    recButton.setColour (juce::TextButton::textColourOffId, recTextOff);
    recButton.setColour (juce::TextButton::textColourOnId, recOn);
    recButton.setTooltip ("Record the midi out of the sequencer. To procede: with the host clock idle, first select the "
                          "length, then activate this button. The recording will begin as soon as the host clock is "
                          "restarted.");
    recButton.onClick = [this] { applyArming(); };
}

void RecPanel::setupLengthBox()
{
    addAndMakeVisible (lengthBox);
    lengthBox.setName ({});
    lengthBox.setLookAndFeel (&numberBoxStyle.get());
    lengthBox.setTooltip ("Sets the recording bar length. 1~128");
    lengthBox.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    lengthBox.getProperties().set ("barflag", false);
    lengthBox.getProperties().set ("fontsize", 0.9);
    lengthBox.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    lengthBox.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    lengthBox.setTextBoxIsEditable (true);

    // Created with the length the model and the state start with, so box and take agree. A stored
    // length is shown as the take it gives and kept as it is until the user sets another: building
    // the panel is no edit of the state.
    bindSliderToProperty (recorderKeysOf (paramTree), lengthKey, 1.0f, { 1.0, (double) maxBars, 1.0 }, lengthBox,
                          takeLengthOf);
    // The number's background comes from the palette only at build; setColourIndex replaces it
    // with a darkened control colour.
    applyLengthBoxColours (palette->role (backgroundRole, colourIndex));
}

// Shared by the build and the recolouring. It reads currentColour and colourIndex, so both have to
// be up to date before the call.
void RecPanel::applyLengthBoxColours (juce::Colour textBoxBackground)
{
    lengthBox.setColour (juce::Slider::backgroundColourId, currentColour);
    lengthBox.setColour (juce::Slider::textBoxBackgroundColourId, textBoxBackground);
    lengthBox.setColour (juce::Slider::textBoxTextColourId, boxText);
    // Alpha 0x66 is 102 of 255, so the track is drawn at 40% opacity.
    lengthBox.setColour (juce::Slider::trackColourId, palette->role (pitchRole, colourIndex).withAlpha ((juce::uint8) 0x66));
    lengthBox.setColour (juce::Slider::textBoxOutlineColourId, boxOutline);
}

void RecPanel::setColourIndex (int index)
{
    colourIndex = index;
    // Updated before anything else is recoloured, since the items, labels, buttons and length box
    // below all take their colour from this member.
    currentColour = palette->role (controlRole, index);

    for (auto& item : dragItems)
        item->setBackgroundColour (currentColour);

    for (auto* label : { &title, &lengthLabel })
    {
        nq::writeColourProperty (*label, "bgcolor", currentColour);
        label->setColour (juce::Label::backgroundColourId, currentColour);
        // The captions were built with a lighter grey, so their text darkens slightly at the first
        // call, as the shades of the edit button also change.
        label->setColour (juce::Label::textColourId, labelTextAtRefresh);
    }

    nq::writeColourProperty (editButton, "bgcolor", currentColour);
    editButton.setColour (juce::TextButton::buttonOnColourId, editOn);
    editButton.setColour (juce::TextButton::buttonColourId, editAtRefresh);
    editButton.setColour (juce::TextButton::textColourOffId, editTextAtRefresh);
    editButton.setColour (juce::TextButton::textColourOnId, editTextOn);

    recButton.setColour (juce::TextButton::buttonColourId, currentColour);
    applyLengthBoxColours (nq::darkenChannels (currentColour, textBoxShade));
    repaint();
}

void RecPanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void RecPanel::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());
    title.setBounds (layout.title);
    lengthLabel.setBounds (layout.lengthLabel);
    lengthBox.setBounds (layout.lengthBox);
    recButton.setBounds (layout.recButton);
    // The layout has a single place for a drag item, and it goes to slot 0.
    dragItems[0]->setBounds (layout.dragItem);
}

// ---- arming and the engine's flags ---------------------------------------------------------------

void RecPanel::applyArming()
{
    const bool armed = recButton.getToggleState();

    // All slots are armed and disarmed together, although the poll afterwards looks at slot 0
    // alone.
    for (auto& flag : model.arm)
        flag = armed;

    // Started on disarming too: the next tick then finds the flag clear and goes on to refresh the
    // drag items. Starting a timer that already runs restarts its interval.
    startTimer (armedPollTimer, armedPollMs);
}

void RecPanel::pollArmedFlag()
{
    // A set flag means the take is still waiting or running, so the poll keeps ticking and nothing
    // changes.
    if (model.arm[0].load())
        return;

    stopTimer (armedPollTimer);

    // The click notification disarms every slot again (and restarts this poll, which then ends).
    if (recButton.getToggleState())
        recButton.setToggleState (false, juce::sendNotificationSync);

    // When the button was still on, two refreshes follow: one 100 ms from now, and another at
    // about 400 ms, because the restarted poll fires at 300 ms and comes through here again.
    startTimer (itemRefreshTimer, itemRefreshMs);
}

void RecPanel::refreshDragItems()
{
    // Works in both directions: an item whose slot has no data is hidden again.
    for (size_t i = 0; i < dragItems.size(); ++i)
        dragItems[i]->setVisible (model.hasData[i].load());
}

void RecPanel::timerCallback (int timerId)
{
    switch (timerId)
    {
        case armedPollTimer:
            pollArmedFlag();
            break;

        case stateChangePollTimer:
            // Tested and cleared in one step, so a wake-up set in between is never lost.
            if (model.track0Changed.exchange (false))
            {
                // A newer change replaces an update that is queued but not yet delivered and
                // starts the delay afresh. Changes noticed at 0 and 80 ms therefore lead to one
                // update, at about 180 ms.
                cancelPendingUpdate();
                startTimer (stateChangeDelayTimer, stateChangeDelayMs);
            }
            break;

        case stateChangeDelayTimer:
            // A MultiTimer repeats until it is stopped, so each timer meant to fire once stops
            // itself first.
            stopTimer (stateChangeDelayTimer);
            triggerAsyncUpdate();
            break;

        case itemRefreshTimer:
            stopTimer (itemRefreshTimer);
            refreshDragItems();
            break;

        case firstShowTimer:
            stopTimer (firstShowTimer);
            recButton.setVisible (true);
            break;

        default:
            break;
    }
}

void RecPanel::handleAsyncUpdate()
{
    // There are three cases. With slot 0 not recording, the record button is shown. Recording
    // while the button is off hides it, so it cannot be switched on midway. Recording with the
    // button on hides the previous take's items, which come back through the refresh after the arm
    // flag clears.
    if (! model.recording[0].load())
        recButton.setVisible (true);
    else if (! recButton.getToggleState())
        recButton.setVisible (false);
    else
        for (auto& item : dragItems)
            item->setVisible (false);
}

// ---- the target editor --------------------------------------------------------------------------

void RecPanel::openTargetEditor()
{
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    // The box needs the plug-in editor as its parent, so outside one the click does nothing. A box
    // that is still open is not doubled; the pointer turns null when the box is deleted, which
    // allows the next one.
    if (editor == nullptr || targetEditorBox != nullptr)
        return;

    const auto boxColour = palette->role (popupRole, colourIndex);
    auto content = std::make_unique<RecEditPanel> (paramTree, boxColour.getARGB());
    // The content needs its size before the launch, because the box fits itself around it. An
    // editor of 1000 by 800 gives 200 by 240.
    content->setSize (nq::scaledSize (editor->getWidth(), 0.2f), nq::scaledSize (editor->getHeight(), 0.3f));

    // The button's rectangle is relative to this panel, while the box is placed in the editor,
    // hence the conversion.
    auto& box = juce::CallOutBox::launchAsynchronously (std::move (content),
                                                        editor->getLocalArea (this, editButton.getBounds()), editor);
    box.setColour (juce::BubbleComponent::backgroundColourId, boxColour);
    box.setColour (juce::BubbleComponent::outlineColourId, targetBoxOutline);
    // The box can be dismissed without this panel taking part, so its deletion is the signal that
    // editing has ended.
    box.addComponentListener (this);
    targetEditorBox = &box;
}

void RecPanel::componentBeingDeleted (juce::Component& component)
{
    component.removeComponentListener (this);

    // Compared as a plain component: the box is no call-out box any more while it is deleted.
    if (&component != targetEditorBox.getComponent())
        return;

    // Clears any hover or pressed look the button kept from the click that opened the box.
    editButton.setState (juce::Button::buttonNormal);

    // Keyboard focus goes back to the centre area; the lookup gives null when the panel is no
    // longer inside a main panel.
    if (auto* mainPanel = findParentComponentOfClass<NqMARLOv3_MainPanel>())
        mainPanel->getCentreArea().focusViewport();
}

// The box belongs to JUCE's modal manager, which deletes it (and the editor in it) once its modal
// state has ended; this panel only stops listening and ends that state.
void RecPanel::closeTargetEditor()
{
    if (auto* box = getTargetEditorBox())
    {
        // Comes first, so that the later deletion does not call back into a panel that may be gone
        // by then.
        box->removeComponentListener (this);
        // The deletion follows asynchronously after the modal state ends, so hiding the box makes
        // it disappear at once.
        box->setVisible (false);
        box->exitModalState (0);
    }
}
