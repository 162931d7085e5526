/*
 * Builds the settings page: a rounded frame that holds a caption above the channel box, which an
 * attachment ties to the host parameter. The constructor picks the colours and sets up the
 * children, computeLayout turns a page size into rectangles without touching any component, and
 * resized applies them. A later colour change reaches only the page background, because paint
 * reads currentColour afresh.
 */
#include "gui/global/SettingPanelMain.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/global/PanelCaption.h"
#include "gui/global/RoundedFrame.h"

namespace
{
constexpr int frameColourEntry = 3;
constexpr int trackColourRole = 36;
constexpr double captionLightening = 0.58823526;
constexpr double boxTextLightening = 0.9090909;
} // namespace

SettingPanelMain::Layout SettingPanelMain::computeLayout (int w, int h)
{
    using nq::scaledSize;
    // One pixel stays free on each side, and jmax stops a tiny page from giving negative sizes. A
    // 1002 x 102 page gives 1000 x 100 here, margins of 12 and 6, and so a frame at (13, 7) of 976
    // x 88.
    const float width = (float) juce::jmax (0, w - 2), height = (float) juce::jmax (0, h - 2);
    const float marginY = juce::jlimit (2.0f, 10.0f, height * 0.06f);
    const float marginX = juce::jlimit (2.0f, 20.0f, width * 0.012f);

    Layout layout;
    layout.frame = { 1.0f + marginX, 1.0f + marginY, juce::jmax (0.0f, width - 2.0f * marginX),
                     juce::jmax (0.0f, height - 2.0f * marginY) };

    // The insets are derived from the page size but applied inside the frame. For the same page
    // insetX would be 30 and is capped at 20, while insetY is 10, so the inner area starts at (33,
    // 17) and measures 936 x 68.
    const int insetY = juce::jlimit (1, 10, (int) (height * 0.1f));
    const int insetX = juce::jlimit (2, 20, (int) (width * 0.03f));
    const auto frame = layout.frame.toNearestInt();
    const int innerX = frame.getX() + insetX, innerY = frame.getY() + insetY;
    const int innerWidth = juce::jmax (0, frame.getWidth() - 2 * insetX);
    const int innerHeight = juce::jmax (0, frame.getHeight() - 2 * insetY);

    const int captionWidth = juce::jmin (innerWidth, scaledSize (innerWidth, 0.05f));
    const int captionHeight = juce::jmin (innerHeight, scaledSize (innerHeight, 0.48f));
    layout.caption = { innerX, innerY, captionWidth, captionHeight };

    // The box area sits at the bottom of the rest, since rest - boxArea is skipped above it; the
    // padding then shrinks the box equally on opposite sides.
    const int rest = innerHeight - captionHeight;
    const int boxArea = juce::jmin (rest, scaledSize (rest, 0.91f));
    const int padX = scaledSize (captionWidth, 0.15f), padY = scaledSize (boxArea, 0.15f);
    layout.channelBox = { innerX + padX, innerY + captionHeight + (rest - boxArea) + padY,
                          juce::jmax (0, captionWidth - 2 * padX), juce::jmax (0, boxArea - 2 * padY) };
    return layout;
}

SettingPanelMain::SettingPanelMain (juce::AudioProcessorValueTreeState& state)
{
    currentColour = palette->role (1, colourIndex);

    const auto frameColour = palette->single (frameColourEntry);
    frame.setFill (frameColour);
    frameOutline.setFill (juce::Colour (0xff000000));
    // Added before the caption and the channel box, so that both are drawn on top of the frame.
    addAndMakeVisible (frame);
    addAndMakeVisible (frameOutline);

    const auto textColour = nq::lightenChannels (frameColour, captionLightening);
    setupChannelBox (frameColour, textColour);
    // The attachment gives the box the parameter's range and value. It is declared after
    // channelBox, so it is destroyed first and never outlives its slider.
    channelAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, "p0_gch", channelBox);
    setupCaption (frameColour, textColour);

    // An opaque component must cover its whole area in paint, so the fillAll there has to stay.
    setOpaque (true);
}

void SettingPanelMain::setupChannelBox (juce::Colour frameColour, juce::Colour textColour)
{
    addStyledSlider (channelBox, &channelBoxStyle.get(), "CH", "Sets the master Midi channel");
    channelBox.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    channelBox.getProperties().set ("barflag", 0);
    channelBox.getProperties().set ("fontsize", 0.9);
    channelBox.setColour (juce::Slider::backgroundColourId, frameColour);
    channelBox.setColour (juce::Slider::textBoxBackgroundColourId, palette->role (2, colourIndex));
    channelBox.setColour (juce::Slider::textBoxTextColourId, nq::lightenChannels (textColour, boxTextLightening));
    // 0x66 is 102 of 255, so the track is about 40 % opaque; the outline's 0xb2 is 178, about 70
    // %.
    channelBox.setColour (juce::Slider::trackColourId, palette->role (trackColourRole, colourIndex).withAlpha ((juce::uint8) 0x66));
    channelBox.setColour (juce::Slider::textBoxOutlineColourId, textColour.withAlpha ((juce::uint8) 0xb2));
}

void SettingPanelMain::setupCaption (juce::Colour frameColour, juce::Colour textColour)
{
    setupPanelCaption (*this, caption, labelStyle.get(), frameColour, textColour, "Master \nMidi CH", 0.53);
}

void SettingPanelMain::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void SettingPanelMain::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());
    setRoundedFrame (frame, frameOutline, layout.frame, 1.0f);
    caption.setBounds (layout.caption);
    channelBox.setBounds (layout.channelBox);
}

// The frame, the caption and the channel box keep their colours.
void SettingPanelMain::refreshColours()
{
    currentColour = palette->role (1, colourIndex);
    repaint();
}
