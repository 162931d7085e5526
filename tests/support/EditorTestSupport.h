#pragma once

// An editor built in-process from the static library, as a host would build it, with the JUCE
// message loop pumped for the editor's own timers (10, 100, 200 and 500 ms matter).
#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMARLOv3_MainPanel.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "RenderHarness.h"

#include <memory>

inline void pumpMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

// Pumps until the condition holds or the time is up; true when it held. Timers fire late on a busy
// machine, so tests wait for what a timer does rather than for a fixed time.
template <typename Condition>
bool pumpUntil (Condition condition, int maxMilliseconds = 3000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) maxMilliseconds;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;

        pumpMessages (5);
    }

    return true;
}

struct EditorSession
{
    EditorSession() : processor (std::make_unique<NqMarlov3AudioProcessor>()) { open(); }
    ~EditorSession() { close(); }

    void open()
    {
        // As a host does: the processor then knows its active editor (command 1000 goes there).
        editor.reset (static_cast<NqMarlov3AudioProcessorEditor*> (processor->createEditorIfNeeded()));
    }

    void close() { editor.reset(); }

    NqMARLOv3_MainPanel& mainPanel() { return *editor->getMainPanel(); }

    juce::Image render (float scale = 1.0f)
    {
        return nqrender::renderComponent (*editor, editor->getWidth(), editor->getHeight(), scale);
    }

    std::unique_ptr<NqMarlov3AudioProcessor> processor;
    std::unique_ptr<NqMarlov3AudioProcessorEditor> editor;
};
