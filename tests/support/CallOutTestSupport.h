#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// A call-out box that owns its content and is deleted once its modal state ends, as JUCE's
// asynchronous one, but that stays open while the test process is not the foreground application
// (JUCE's closes after 200 ms then, and a test run has no foreground window).
inline juce::CallOutBox& launchCallOutForTests (std::unique_ptr<juce::Component> content, juce::Rectangle<int> area,
                                               juce::Component* parent)
{
    struct Owner : juce::ModalComponentManager::Callback
    {
        Owner (std::unique_ptr<juce::Component> c, juce::Rectangle<int> a, juce::Component* p)
            : content (std::move (c)), box (*content, a, p)
        {
            box.setVisible (true);
            box.enterModalState (true, this);
        }

        void modalStateFinished (int) override {}

        std::unique_ptr<juce::Component> content;
        juce::CallOutBox box;
    };

    // The modal manager takes and deletes it.
    return (new Owner (std::move (content), area, parent))->box;
}
