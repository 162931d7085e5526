/*
 * Owns the controls common to the sequencer kinds, binds them under one key prefix and colours
 * them, while derived panels do the layout. setColourIndex stores the index and calls the virtual
 * refreshColours, so an override must call this version to colour the shared controls.
 */
#include "gui/unbuilt/CenterSeqCtrlPanelBase.h"

#include "gui/pitch/ControlNumberBox.h"

namespace
{
constexpr int backgroundRole = 2;
}

CenterSeqCtrlPanelBase::CenterSeqCtrlPanelBase (int role) : unitColourRole (role)
{
    for (juce::Component* c : std::initializer_list<juce::Component*> { &directionSelector, &clockSection, &resetBox,
                                                                         &startBox, &sizeBox })
        addAndMakeVisible (c);

    startBox.numberBox.setName ("Start");
    sizeBox.numberBox.setName ("Size");
    refreshColours();
}

void CenterSeqCtrlPanelBase::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix)
{
    directionSelector.attachToState (unitTree, keyPrefix);
    clockSection.attachToState (unitTree, keyPrefix);
    resetBox.attachToState (unitTree, keyPrefix);
    // Start and size both run from 1 to 32; with nothing stored the loop covers 16 steps from step
    // 1.
    startBox.attachToState (unitTree, keyPrefix + "strt", 1.0f, { 1.0, 32.0, 1.0 });
    sizeBox.attachToState (unitTree, keyPrefix + "size", 16.0f, { 1.0, 32.0, 1.0 });

    for (auto* box : { &startBox, &sizeBox })
    {
        // Assigning the function does not redraw text already shown, hence the explicit update.
        box->numberBox.textFromValueFunction = decimalIntegerText;
        box->numberBox.updateText();
    }
}

void CenterSeqCtrlPanelBase::setColourIndex (int index)
{
    colourIndex = index;
    refreshColours();
}

void CenterSeqCtrlPanelBase::refreshColours()
{
    currentColour = palette->role (backgroundRole, colourIndex);
    directionSelector.setColourIndex (colourIndex);
    clockSection.setColourIndex (colourIndex);

    // The tint uses colour index 0 whatever the current index is, at 0x33 of 0xff, or 20% opacity.
    for (auto* box : { &startBox, &sizeBox })
        box->numberBox.setColour (juce::Slider::trackColourId, palette->role (unitColourRole, 0).withAlpha ((juce::uint8) 0x33));

    repaint();
}

void CenterSeqCtrlPanelBase::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}
