/*
 * Supplies the default behaviour for storing an index, filling in slot trees and adding sliders;
 * index changes reach subclasses through selectedIndexChanged.
 */
#include "gui/foundation/NqGuiBase.h"

#include "gui/foundation/StyledSliderSetup.h"

namespace
{
constexpr int modulatorSlotCount = 8;

juce::Identifier modulatorSlotName (int slot)
{
    return "mod" + juce::String (slot);
}
} // namespace

NqGuiBase::NqGuiBase() = default;
NqGuiBase::~NqGuiBase() = default;

void NqGuiBase::setSelectedIndex (int index)
{
    selectedIndex = index;
    selectedIndexChanged();
}

void NqGuiBase::ensureModTree (juce::ValueTree parent, const juce::Identifier& name)
{
    // Slots already there keep their contents, and missing ones are appended at the end. ValueTree
    // copies share their data, so the caller's tree changes although parent is passed by value.
    // The nullptr undo manager keeps these changes out of undo.
    if (auto existing = parent.getChildWithName (name); existing.isValid())
    {
        for (int slot = 1; slot <= modulatorSlotCount; ++slot)
            if (! existing.getChildWithName (modulatorSlotName (slot)).isValid())
                existing.appendChild (juce::ValueTree (modulatorSlotName (slot)), nullptr);

        return;
    }

    juce::ValueTree created (name);

    for (int slot = 1; slot <= modulatorSlotCount; ++slot)
        created.appendChild (juce::ValueTree (modulatorSlotName (slot)), nullptr);

    // Attached once complete, so listeners on the parent see a finished tree; with an invalid
    // parent the new tree is dropped.
    if (parent.isValid())
        parent.appendChild (created, nullptr);
}

void NqGuiBase::addStyledSlider (juce::Slider& slider, juce::LookAndFeel* style, juce::String name, juce::String tooltip)
{
    setupStyledSlider (*this, slider, style, name, tooltip);
}
