#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/styles/ComboBoxStyles.h"

#include <juce_gui_basics/juce_gui_basics.h>

class NqMarlov3AudioProcessor;

// One snapshot button (A .. H) of a unit. Held for more than 200 ms and dragged onto a snapshot
// button of a unit of the same kind, it offers to copy its snapshot there; a right click opens
// the MIDI-learn menu of the unit's snapshot parameter.
class SnapButtonBase : public juce::TextButton,
                       public juce::DragAndDropContainer,
                       public juce::DragAndDropTarget
{
public:
    static constexpr int numSlots = 8;
    static constexpr int dragHoldMs = 200;
    static constexpr int learnMenuLearn = 1, learnMenuUnlearn = 2, learnMenuAssigned = 3;

    explicit SnapButtonBase (int slotIndex);

    // The unit number 1..15 and the id of its snapshot parameter, shared by the unit's eight buttons.
    void setUnit (int unitNumber, const juce::String& parameterId);
    int getUnitNumber() const noexcept { return unitNumber; }
    const juce::String& getParameterId() const noexcept { return parameterId; }

    // Copies snapshot sourceSlot of unit sourceUnitNumber onto snapshot targetSlot of this unit.
    void copySnapshot (int sourceUnitNumber, int sourceSlot, int targetSlot);

    // "Midi Learn", "Midi UnLearn" and the disabled "Assigned CC: n" (or "--").
    juce::PopupMenu buildMidiLearnMenu (NqMarlov3AudioProcessor& processor) const;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;
    bool shouldDrawDragImageWhenOver() override { return true; }

    const int slotIndex;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_MidiLearnPopMenu> menuStyle;
    int unitNumber = 0;
    juce::String parameterId;

    void showMidiLearnMenu();
    void askToCopy (int sourceUnitNumber, int sourceSlot);
};

// The MIDI-learn menu's answer for `button`: 1 arms learning for its snapshot parameter, 2 removes
// the parameter's lowest-numbered controller; anything else does nothing.
void handleMidiLearnMenuResult (SnapButtonBase& button, int result);

// The lowest controller number mapped to `parameterId`, in decimal; "--" when none is.
juce::String assignedControllerText (NqMarlov3AudioProcessor& processor, const juce::String& parameterId);
