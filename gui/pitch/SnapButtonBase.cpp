/*
 * Adds two gestures to a text button: a held drag that copies one snapshot onto another, and a
 * right click that opens a MIDI-learn menu. The dragged button writes its slot and unit into its
 * own component properties, and the button under the mouse reads them back to decide whether to
 * accept the drop and ask for confirmation. Work on the processor goes through the editor found
 * among the parents, and nothing happens when there is none. setUnit has to come first: unit
 * number 0 matches no kind, so drops are refused, and an empty parameter id leaves the menu's
 * choices without effect.
 */
#include "gui/pitch/SnapButtonBase.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "core/UnitIdentifiers.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/RightButton.h"
#include "gui/pitch/NqConfirmWndw.h"

namespace
{
const juce::Identifier snapIndexProperty ("snapindex");
const juce::Identifier unitNumberProperty ("seqidindex");
const juce::String dragDescription ("snapshot");
constexpr float dragImageAlpha = 0.9f;

constexpr juce::uint32 confirmBackground = 0xff202020;
constexpr juce::uint32 confirmText = 0xffdddddd;
constexpr juce::uint32 confirmOutline = 0xff707070;

int intPropertyOf (const juce::Component* source, const juce::Identifier& key)
{
    // A null source or a missing property gives -1, which the slot and unit checks all reject. The
    // source can be null because the drag details hold it weakly and it may be deleted during the
    // drag.
    return source != nullptr ? (int) source->getProperties().getWithDefault (key, -1) : -1;
}

bool isUnitNumber (int unitNumber)
{
    return unitNumber >= 1 && unitNumber <= units::numUnits;
}

bool areSameKind (int unitNumber, int otherUnitNumber)
{
    // Both range checks run before the kind lookup, so kindOfUnitNumber is not asked about a
    // number outside 1 to numUnits. Two buttons without a unit do not count as the same kind
    // either.
    return isUnitNumber (unitNumber) && isUnitNumber (otherUnitNumber)
           && units::kindOfUnitNumber (unitNumber).kind == units::kindOfUnitNumber (otherUnitNumber).kind;
}

juce::String slotLetter (int slot)
{
    // Slot 0 gives "A" and slot 7 gives "H".
    return juce::String::charToString ((juce::juce_wchar) ('A' + slot));
}

NqMarlov3AudioProcessorEditor* editorAbove (const juce::Component& c)
{
    return c.findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();
}
} // namespace

SnapButtonBase::SnapButtonBase (int slot) : slotIndex (slot)
{
}

void SnapButtonBase::setUnit (int number, const juce::String& id)
{
    unitNumber = number;
    parameterId = id;
}

void SnapButtonBase::mouseDown (const juce::MouseEvent& e)
{
    if (nq::isRightButtonHeld())
    {
        // The base class does not see this press, so it starts no click and toggles nothing; the
        // state is set back by hand.
        showMidiLearnMenu();
        setState (buttonNormal);
        return;
    }

    juce::TextButton::mouseDown (e);
}

void SnapButtonBase::mouseUp (const juce::MouseEvent& e)
{
    // A right click never selects a snapshot.
    if (nq::endRightButtonPress (*this, e))
        return;

    juce::TextButton::mouseUp (e);
}

void SnapButtonBase::mouseDrag (const juce::MouseEvent& e)
{
    juce::TextButton::mouseDrag (e);

    // The hold must be longer than the limit: at exactly 200 ms no drag starts yet. The base class
    // has already handled the movement, so a shorter one remains a normal press.
    if (nq::isRightButtonHeld() || (e.eventTime - e.mouseDownTime).inMilliseconds() <= dragHoldMs)
        return;

    // The search begins at the parent, so the button does not find itself although it is a
    // container too.
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);

    // Drag events keep arriving while the mouse moves, so a drag that is already running must not
    // be started again.
    if (container == nullptr || container->isDragAndDropActive())
        return;

    // Fading needs an alpha channel, which the snapshot of an opaque component may lack, hence the
    // conversion first.
    auto image = createComponentSnapshot (getLocalBounds(), true, 1.0f).convertedToFormat (juce::Image::ARGB);
    image.multiplyAllAlphas (dragImageAlpha);

    // Set before the drag starts, because targets read both values from the source as soon as it
    // is over them. The slot is stored counting from 1: button C, slot index 2, stores 3.
    getProperties().set (snapIndexProperty, slotIndex + 1);
    getProperties().set (unitNumberProperty, unitNumber);
    container->startDragging (dragDescription, this, juce::ScaledImage (image), false);
}

bool SnapButtonBase::isInterestedInDragSource (const SourceDetails& details)
{
    // Buttons of the same unit pass this test as well, so a snapshot can be copied within its
    // unit.
    return details.description.toString() == dragDescription
           && areSameKind (intPropertyOf (details.sourceComponent.get(), unitNumberProperty), unitNumber);
}

void SnapButtonBase::itemDragEnter (const SourceDetails& details)
{
    if (intPropertyOf (details.sourceComponent.get(), snapIndexProperty) > 0)
        setState (buttonOver);
}

void SnapButtonBase::itemDragExit (const SourceDetails&)
{
    setState (buttonNormal);
}

void SnapButtonBase::itemDropped (const SourceDetails& details)
{
    setState (buttonNormal);

    // The drag properties come from whatever component was dragged: only a snapshot slot of a
    // unit of this kind counts.
    const auto* source = details.sourceComponent.get();
    const int sourceSlotNumber = intPropertyOf (source, snapIndexProperty);
    const int sourceUnit = intPropertyOf (source, unitNumberProperty);

    if (sourceSlotNumber < 1 || sourceSlotNumber > numSlots || ! areSameKind (sourceUnit, unitNumber))
        return;

    // Dropping a button on itself is ignored, while the same letter of another unit of this kind
    // is a valid target.
    if (sourceUnit == unitNumber && sourceSlotNumber == slotIndex + 1)
        return;

    // Back to counting from 0: a stored 3 becomes slot 2.
    askToCopy (sourceUnit, sourceSlotNumber - 1);
}

void SnapButtonBase::askToCopy (int sourceUnitNumber, int sourceSlot)
{
    auto* editor = editorAbove (*this);

    if (editor == nullptr)
        return;

    const auto question = "Copy Snapshot from " + slotLetter (sourceSlot) + " into " + slotLetter (slotIndex) + " ?";
    auto window = std::make_unique<NqConfirmWndw> (sourceUnitNumber, unitNumber, sourceSlot, slotIndex, *this, question,
                                                   juce::Colour (confirmBackground), juce::Colour (confirmText),
                                                   juce::Colour (confirmBackground), juce::Colour (confirmText),
                                                   juce::Colour (confirmText), juce::Colour (confirmBackground));
    const int width = editor->getWidth();
    // The call-out box fits itself around its content, so the size must be set before launching.
    // An editor 1000 pixels wide gives about 170 by 80.
    window->setSize (nq::scaledSize (width, 0.17f), nq::scaledSize (width, 0.08f));

    // The box takes ownership of the window and deletes itself when dismissed. The editor is its
    // parent, so the button's area is converted to the editor's coordinates.
    auto& box = juce::CallOutBox::launchAsynchronously (std::move (window), editor->getLocalArea (this, getLocalBounds()),
                                                        editor);
    box.setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (confirmBackground));
    box.setColour (juce::BubbleComponent::outlineColourId, juce::Colour (confirmOutline));
    box.setAlwaysOnTop (true);
}

void SnapButtonBase::copySnapshot (int sourceUnitNumber, int sourceSlot, int targetSlot)
{
    auto* editor = editorAbove (*this);

    // The method is public, so it checks units and slots itself instead of relying on the drop
    // handler having done so.
    if (editor == nullptr || ! areSameKind (sourceUnitNumber, unitNumber)
        || ! juce::isPositiveAndBelow (sourceSlot, numSlots) || ! juce::isPositiveAndBelow (targetSlot, numSlots))
        return;

    auto& processor = editor->getProcessor();
    // Unit numbers run across all kinds, while the processor wants a kind and an index within it.
    // Both units are known to share a kind here, so the source's kind serves for both.
    const auto source = units::kindOfUnitNumber (sourceUnitNumber);
    const auto target = units::kindOfUnitNumber (unitNumber);
    processor.copyUnitSnapshot (processor.unitModelOfKind (source.kind), processor.lfoData, source.kind,
                                source.unitIndex, target.unitIndex, sourceSlot, targetSlot);
}

juce::PopupMenu SnapButtonBase::buildMidiLearnMenu (NqMarlov3AudioProcessor& processor) const
{
    juce::PopupMenu menu;
    menu.addItem (learnMenuLearn, "Midi Learn");
    menu.addItem (learnMenuUnlearn, "Midi UnLearn");
    menu.addSeparator();
    // The assigned controller is looked up once, when the menu is built; the item is disabled and
    // only informs.
    menu.addItem (learnMenuAssigned, "Assigned CC: " + assignedControllerText (processor, parameterId), false);
    return menu;
}

void SnapButtonBase::showMidiLearnMenu()
{
    auto* editor = editorAbove (*this);

    if (editor == nullptr)
        return;

    auto menu = buildMidiLearnMenu (editor->getProcessor());
    menu.setLookAndFeel (&menuStyle.get());

    const int width = editor->getWidth();
    const auto options = juce::PopupMenu::Options()
                             .withMinimumWidth (nq::scaledSize (width, 0.075f))
                             .withStandardItemHeight (nq::scaledSize (width, 0.026f))
                             .withTargetComponent (this)
                             .withTargetScreenArea (getScreenBounds());

    // The menu answers later, when the button may already be gone, so the callback holds a safe
    // pointer and does nothing if it is empty.
    menu.showMenuAsync (options, [safeButton = juce::Component::SafePointer<SnapButtonBase> (this)] (int result)
    {
        if (auto* button = safeButton.getComponent())
            handleMidiLearnMenuResult (*button, result);
    });
}

void handleMidiLearnMenuResult (SnapButtonBase& button, int result)
{
    auto* editor = editorAbove (button);

    if (editor == nullptr || button.getParameterId().isEmpty())
        return;

    auto& processor = editor->getProcessor();

    // Dismissing the menu gives 0, which matches neither branch.
    if (result == SnapButtonBase::learnMenuLearn)
        processor.armMidiLearn (button.getParameterId());
    else if (result == SnapButtonBase::learnMenuUnlearn)
        processor.unlearnParameter (button.getParameterId());
}

juce::String assignedControllerText (NqMarlov3AudioProcessor& processor, const juce::String& parameterId)
{
    if (parameterId.isNotEmpty())
    {
        // The map is shared with the audio thread's MIDI input.
        const juce::ScopedLock sl (processor.processorLock);

        // Counting upwards makes the lowest number win: a parameter mapped to controllers 20 and
        // 74 reads "20".
        for (int controller = 0; controller < PluginSettingState::numControllers; ++controller)
            if (processor.midiMap[(size_t) controller] == parameterId)
                return juce::String (controller);
    }

    return "--";
}
