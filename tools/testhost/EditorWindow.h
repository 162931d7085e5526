#pragma once

#include "testhost/EditorDesktop.h"

#include <juce_audio_processors/juce_audio_processors.h>

// A top-level window on the desktop that shows a hosted plug-in's editor at its origin, as a
// host's plug-in window does (without a title bar). The window follows the editor's size as the
// plug-in resizes it.
class EditorWindow : public juce::Component, private juce::ComponentListener
{
public:
    EditorWindow (std::unique_ptr<juce::AudioProcessorEditor> editor, juce::Point<int> screenPosition);
    ~EditorWindow() override;

    juce::AudioProcessorEditor& getEditor() const noexcept { return *editor; }
    EditorDesktop::WindowId getNativeWindow() const;

    void paint (juce::Graphics& g) override;

private:
    void componentMovedOrResized (juce::Component& component, bool wasMoved, bool wasResized) override;

    std::unique_ptr<juce::AudioProcessorEditor> editor;

    JUCE_DECLARE_NON_COPYABLE (EditorWindow)
};
