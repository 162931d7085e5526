#pragma once

#include "testhost/ReportLine.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// The sizes a hosted plug-in asks its host for once its editor is open (VST3 `resizeView`, VST2
// `audioMasterSizeWindow`): JUCE's host resizes its editor component to each of them. Message
// thread.
class EditorResizes : private juce::ComponentListener
{
public:
    explicit EditorResizes (juce::Component& hostEditor);
    ~EditorResizes() override;

    // The sizes since the last call, in order, as report lines of the kind "notice" without the
    // instance and step fields.
    std::vector<ReportLine> take();

private:
    void componentMovedOrResized (juce::Component& component, bool wasMoved, bool wasResized) override;

    juce::Component::SafePointer<juce::Component> editor;
    std::vector<ReportLine> pending;

    JUCE_DECLARE_NON_COPYABLE (EditorResizes)
};
