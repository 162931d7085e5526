/*
 * Puts two momentary buttons and a caption on a panel and ties each button to a host parameter.
 * The constructor reads the panel colour first, because the button and caption setup both use it,
 * and connects the parameters once the buttons are configured. From then on the attachments carry
 * presses to the host, resized places the children from computeLayout, and setColourIndex repeats
 * the colouring with its own greys.
 */
#include "gui/global/ResetPanel.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/global/PanelCaption.h"

namespace
{
const juce::Colour buttonOn { 0xffd0d0d0 };
const juce::Colour buttonTextOn { 0xff101010 };
// The AtBuild greys hold until the first setColourIndex call, which replaces them with the
// AtRefresh greys.
const juce::Colour buttonAtBuild { 0xff505050 }, buttonAtRefresh { 0xff808080 };
const juce::Colour buttonTextOffAtBuild { 0xffb0b0b0 }, buttonTextOffAtRefresh { 0xffa5a5a5 };
const juce::Colour captionTextAtBuild { 0xffcccccc }, captionTextAtRefresh { 0xffb0b0b0 };
} // namespace

ResetPanel::Layout ResetPanel::computeLayout (int w, int h)
{
    using nq::scaledSize;
    const int side = juce::jlimit (2, 12, scaledSize (w, 0.04f));
    const int height = juce::jmax (0, h - 2);
    const int captionHeight = juce::jmin (height, scaledSize (height, 0.25f));
    const int usable = juce::jmax (0, w - 2 * side);

    const int rest = height - captionHeight;
    // The button row gets 93% of the space below the caption and the rest stays empty at the
    // bottom. The inset applies above and below the buttons: an area of 40 with an inset of 6
    // gives a height of 28.
    int area = juce::jmin (rest, scaledSize (rest, 0.93f));
    const int topGap = juce::jmin (area, scaledSize (area, 0.2f));
    area -= topGap;
    const int inset = juce::jlimit (1, 12, scaledSize (area, 0.15f));
    const int y = captionHeight + topGap + inset + 1;
    const int buttonHeight = juce::jmax (0, area - 2 * inset);

    const int restartWidth = juce::jmin (usable, scaledSize (usable, 0.46f));
    // Both buttons are equally wide and ReSync is aligned to the right edge, so the unused width
    // falls between them. With usable 100 and a width of 46, ReStart covers side + 1 to side + 45
    // and ReSync starts at side + 55.
    const int resyncWidth = juce::jmin (usable - restartWidth, restartWidth);

    return { { side, 1, usable, captionHeight },
             { side + 1, y, juce::jmax (0, restartWidth - 2), buttonHeight },
             { usable + side - resyncWidth + 1, y, juce::jmax (0, resyncWidth - 2), buttonHeight } };
}

ResetPanel::ResetPanel (juce::AudioProcessorValueTreeState& state)
{
    currentColour = palette->role (1, colourIndex);

    setupButton (buttons[restartButton], "ReStart", "Forces to restart the target sequencer units");
    setupButton (buttons[resyncButton], "ReSync",
                 "Forces to resync the target sequencer units to the host song position");

    for (auto& button : buttons)
        button.momentary = true;

    using Attachment = juce::AudioProcessorValueTreeState::ButtonAttachment;
    attachments[restartButton] = std::make_unique<Attachment> (state, "p0_clk_reset", buttons[restartButton]);
    attachments[resyncButton] = std::make_unique<Attachment> (state, "p0_clk_resync", buttons[resyncButton]);

    setupCaption();
}

// This body runs before the members are destroyed, so the attachments still exist and can pass the
// release on.
ResetPanel::~ResetPanel()
{
    // A press still held would leave its parameter on in the host.
    for (auto& button : buttons)
        button.releaseIfHeld();
}

void ResetPanel::setupButton (MomentaryButton& button, const juce::String& text, const juce::String& tooltip)
{
    addAndMakeVisible (button);
    button.setButtonText (text);
    button.setTooltip (tooltip);
    // The button does not own its style. buttonStyle is declared before buttons, so it is
    // destroyed after them.
    button.setLookAndFeel (&buttonStyle.get());
    button.getProperties().set ("fontsize", 0.7);
    button.getProperties().set ("corner", 2.0);
    applyButtonColours (button, buttonAtBuild, buttonTextOffAtBuild);
}

// Reads currentColour, so that must be up to date before this is called.
void ResetPanel::applyButtonColours (MomentaryButton& button, juce::Colour background, juce::Colour textOff)
{
    nq::writeColourProperty (button, "bgcolor", currentColour);
    button.setColour (juce::TextButton::buttonOnColourId, buttonOn);
    button.setColour (juce::TextButton::buttonColourId, background);
    button.setColour (juce::TextButton::textColourOffId, textOff);
    button.setColour (juce::TextButton::textColourOnId, buttonTextOn);
}

void ResetPanel::setupCaption()
{
    setupPanelCaption (*this, caption, labelStyle.get(), currentColour, captionTextAtBuild, "SEQ ReStart/ReSync", 0.91);
    caption.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colour (0xff000000));
}

void ResetPanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void ResetPanel::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());
    caption.setBounds (layout.caption);
    buttons[restartButton].setBounds (layout.restart);
    buttons[resyncButton].setBounds (layout.resync);
}

void ResetPanel::setColourIndex (int index)
{
    colourIndex = index;
    currentColour = palette->role (1, index);

    nq::writeColourProperty (caption, "bgcolor", currentColour);
    caption.setColour (juce::Label::backgroundColourId, currentColour);
    caption.setColour (juce::Label::textColourId, captionTextAtRefresh);

    for (auto& button : buttons)
        applyButtonColours (button, buttonAtRefresh, buttonTextOffAtRefresh);

    repaint();
}
