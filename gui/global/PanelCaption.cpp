/*
 * Styles a label as a page caption and adds it to its parent, with a variant that fixes the
 * recorder's text colours.
 */
#include "gui/global/PanelCaption.h"

#include "gui/foundation/PropertyReaders.h"

void setupPanelCaption (juce::Component& parent, juce::Label& caption, juce::LookAndFeel& style,
                        juce::Colour background, juce::Colour textColour, const juce::String& text, double fontSize)
{
    parent.addAndMakeVisible (caption);
    // The label does not own the style, so the caller has to keep it alive for as long as the
    // label uses it.
    caption.setLookAndFeel (&style);
    caption.setJustificationType (juce::Justification::centred);
    // The background is held as a property and as a label colour, so a later recolouring has to
    // write both.
    nq::writeColourProperty (caption, "bgcolor", background);
    caption.setColour (juce::Label::backgroundColourId, background);
    caption.setColour (juce::Label::textColourId, textColour);
    caption.getProperties().set ("fontface", "Medium");
    caption.setText (text, juce::dontSendNotification);
    caption.getProperties().set ("fontsize", fontSize);
}

void setupRecorderCaption (juce::Component& parent, juce::Label& caption, juce::LookAndFeel& style,
                           juce::Colour background, const juce::String& text, double fontSize)
{
    setupPanelCaption (parent, caption, style, background, juce::Colour (0xffcccccc), text, fontSize);
    caption.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colour (0xff000000));
}
