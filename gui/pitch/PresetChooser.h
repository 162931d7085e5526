#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// The file choosers of the panels that keep preset files: what a panel asks for, shown by default
// as JUCE's native chooser that the panel owns. Tests take the request instead, as no dialog can
// run there, and answer it through `completion`.
struct PresetChooserRequest
{
    juce::String title;
    juce::File start;
    juce::String pattern;
    int flags = 0;
    // Takes the chosen file; File() when the chooser was cancelled.
    std::function<void (const juce::File&)> completion;
};

// Replaces the chooser in `holder` (closing an open one) and launches the new one asynchronously.
void launchNativePresetChooser (std::unique_ptr<juce::FileChooser>& holder, const PresetChooserRequest& request);

// A chooser's completion that reaches `panel` only while it exists.
template <typename Panel>
std::function<void (const juce::File&)> completionWhileAlive (Panel& panel, void (Panel::*completion) (const juce::File&))
{
    return [safePanel = juce::Component::SafePointer<Panel> (&panel), completion] (const juce::File& chosen)
    {
        if (auto* alive = safePanel.getComponent())
            (alive->*completion) (chosen);
    };
}
