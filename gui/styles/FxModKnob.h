#pragma once

#include "engine/CurveTables.h"
#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/NameTables.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/styles/RotaryKnobStyles.h"

#include <functional>
#include <optional>

// One modulation slot of a control: a small depth knob showing which source is assigned, a hidden
// source selector (0 none, 1..8 the unit's modulators, 9..16 macros), a right-click source menu,
// a drop target for modulator drag items and a blink while the assigned modulator's drag item is
// hovered. Source and depth live in the unit's value tree. Message thread only.
class FxModKnob : public juce::Component,
                  public juce::DragAndDropTarget,
                  public juce::MultiTimer,
                  private juce::Value::Listener
{
public:
    // The depth knob: a right press opens the source menu; while dragging, values just around the
    // middle snap to it.
    class PopupSlider : public juce::Slider
    {
    public:
        explicit PopupSlider (FxModKnob& ownerSlot) : owner (ownerSlot) {}

        void mouseDown (const juce::MouseEvent& e) override;
        double snapValue (double attemptedValue, juce::Slider::DragMode dragMode) override;

    private:
        FxModKnob& owner;
    };

    FxModKnob();
    ~FxModKnob() override;

    void attachToState (juce::ValueTree tree, const juce::String& depthKey, const juce::String& sourceKey,
                        const juce::String& unitTag);

    void setKnobColour (juce::Colour colour);
    void setOutlineColour (juce::Colour colour);
    NqCLAF_ModKnob& getSlotStyle() { return modKnobStyle.get(); }

    void refreshSourceDisplay();
    void buildSourceList (const juce::String& unitTag);
    void showSourceMenu();

    // Sets the source as a menu choice or a drop does: with notification, so the tree follows.
    void setSource (int source);
    int getSource() const { return (int) sourceSelector.getValue(); }

    // Whether modulator `modulator` (0-based) of a unit is bipolar; nothing when it cannot be known
    // (no editor above the slot). By default asks the processor of the editor above the slot.
    std::function<std::optional<bool> (int unitKind, int unitIndex, int modulator)> polarityQuery;

    int slotIndex = 0;
    PopupSlider depthKnob { *this };

    // juce::Component
    void paint (juce::Graphics& g) override;
    void resized() override;
    void enablementChanged() override;

    // juce::DragAndDropTarget
    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;
    bool shouldDrawDragImageWhenOver() override { return true; }

    // juce::MultiTimer: 0 attach settle, 1 blink, 2 hook to the editor.
    void timerCallback (int timerId) override;

    bool isHookedToEditor() const { return hookedToEditor; }
    bool isAttached() const { return attached; }
    const juce::StringArray& getAcceptedDescriptions() const { return sourceNames; }

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_ModKnob> modKnobStyle;
    juce::SharedResourcePointer<CurveTables> curves;
    juce::SharedResourcePointer<NameTables> names;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;

    int cachedUnitKind = 0, cachedUnitIndex = 0;
    bool hookedToEditor = false, attached = false;

    juce::Slider sourceSelector;
    juce::Colour knobColour { 0xff000000 }, outlineColour { 0xff909090 }, activeSourceBoxColour { 0xff303030 };
    juce::StringArray sourceNames;
    juce::Value refreshValue, hoveredModulatorValue;

    void valueChanged (juce::Value& value) override;
    void hookToEditor();
    void updateHoverBlink();
    void reportDepth();
    juce::String unitTagOfEnclosingUnit();
    std::optional<bool> askProcessorPolarity (int unitKind, int unitIndex, int modulator) const;

    JUCE_DECLARE_WEAK_REFERENCEABLE (FxModKnob)
    JUCE_DECLARE_NON_COPYABLE (FxModKnob)
};
