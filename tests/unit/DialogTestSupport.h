#pragma once

// Helpers of the dialog and tooltip tests: an editor built from a processor as a host builds it,
// and running the message loop so timers, posted clicks and call-out dismissals happen.
#include "support/GuiTestSupport.h"
#include "support/WaitUntil.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"

#include <memory>

namespace dialogtest
{
struct OpenEditor
{
    OpenEditor()
        : editor (dynamic_cast<NqMarlov3AudioProcessorEditor*> (processor.createEditor()))
    {
    }

    NqMarlov3AudioProcessor processor;
    std::unique_ptr<NqMarlov3AudioProcessorEditor> editor;
};

// The call-out boxes the editor currently shows.
inline juce::Array<juce::CallOutBox*> callOutsOn (juce::Component& editor)
{
    juce::Array<juce::CallOutBox*> boxes;

    for (auto* child : editor.getChildren())
        if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
            boxes.add (box);

    return boxes;
}

// The content of the only call-out box on the editor, as the given class; null when there is none.
template <typename Content>
Content* callOutContent (juce::Component& editor)
{
    const auto boxes = callOutsOn (editor);
    return boxes.size() == 1 ? dynamic_cast<Content*> (boxes[0]->getChildComponent (0)) : nullptr;
}
} // namespace dialogtest
