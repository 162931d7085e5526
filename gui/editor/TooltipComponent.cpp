/*
 * Polls the main mouse source on a timer and copies the hovered component's tooltip into the
 * label.
 */
#include "gui/editor/TooltipComponent.h"

TooltipComponent::TooltipComponent() : juce::Label ("tooltip")
{
    if (juce::Desktop::getInstance().getMainMouseSource().canHover())
        startTimer (pollIntervalMs);
}

juce::String TooltipComponent::getTipFor (juce::Component* component)
{
    // The cast of a null pointer gives null, so the test below returns before component is
    // dereferenced.
    auto* client = dynamic_cast<juce::TooltipClient*> (component);

    if (client == nullptr || component->isCurrentlyBlockedByAnotherModalComponent())
        return {};

    return client->getTooltip();
}

void TooltipComponent::timerCallback()
{
    const auto source = juce::Desktop::getInstance().getMainMouseSource();
    setText (getTipFor (source.isMouse() ? source.getComponentUnderMouse() : nullptr), juce::dontSendNotification);
}
