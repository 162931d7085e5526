#pragma once

#include "gui/foundation/GuiPalette.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A step button whose toggle state can be painted across a row: an Alt-drag that starts on one
// button gives every such button it enters the starting button's state, as the drag enters it.
// Right-button presses are left alone.
class DraggableButton : public juce::TextButton,
                        public juce::DragAndDropContainer,
                        public juce::DragAndDropTarget
{
public:
    using juce::TextButton::TextButton;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;
    bool shouldDrawDragImageWhenOver() override { return true; }

private:
    void startStateDrag();

    juce::SharedResourcePointer<GuiPalette> palette;
};
