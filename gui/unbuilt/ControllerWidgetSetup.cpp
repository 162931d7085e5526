/*
 * Gives captions and number boxes of one kind the same look and behaviour, so a panel passes in
 * its own widgets and style and keeps ownership of them.
 */
#include "gui/unbuilt/ControllerWidgetSetup.h"

#include "gui/pitch/ControlNumberBox.h"
#include "gui/pitch/StepValueBoxSetup.h"

void setUpControllerCaption (juce::Component& owner, juce::Label& label, juce::LookAndFeel& style, const juce::String& text)
{
    owner.addAndMakeVisible (label);
    // The label keeps only a pointer, so the style must outlive it or be detached first.
    label.setLookAndFeel (&style);
    label.setJustificationType (juce::Justification::centred);
    label.setText (text, juce::dontSendNotification);
}

void setUpControllerBox (juce::Component& owner, juce::Slider& box, juce::LookAndFeel& style, const GuiPalette& palette,
                         const juce::String& tooltip)
{
    owner.addAndMakeVisible (box);
    setUpStepValueBox (box, style, palette, 0.86);
    box.setTooltip (tooltip);
    box.setRange (0.0, 127.0, 1.0);
    box.textFromValueFunction = decimalIntegerText;
}
