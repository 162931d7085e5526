/*
 * Asks for confirmation before a snapshot is copied, and closes the call-out box around it on
 * either answer. The constructor styles both buttons and ties them to copyAndClose and close, with
 * the copy passing through a safe pointer to the target button. Sizes are fractions of the
 * component's own, and paint takes its font height from the text area set in resized.
 */
#include "gui/pitch/NqConfirmWndw.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/pitch/SnapButtonBase.h"

namespace
{
constexpr juce::uint32 okButtonColour = 0xff98605e;
} // namespace

NqConfirmWndw::NqConfirmWndw (int sourceUnit, int /*targetUnit*/, int fromSlot, int toSlot, SnapButtonBase& targetButton,
                              const juce::String& message, juce::Colour backgroundColour, juce::Colour messageColour,
                              juce::Colour cancelColour, juce::Colour buttonOn, juce::Colour buttonTextOff,
                              juce::Colour buttonTextOn)
    : text (message), background (backgroundColour), textColour (messageColour), sourceUnitNumber (sourceUnit),
      sourceSlot (fromSlot), targetSlot (toSlot), target (&targetButton)
{
    setUpButton (okButton, juce::Colour (okButtonColour), buttonOn, buttonTextOff, buttonTextOn);
    setUpButton (cancelButton, cancelColour, buttonOn, buttonTextOff, buttonTextOn);
    okButton.onClick = [this] { copyAndClose(); };
    cancelButton.onClick = [this] { close(); };
}

// The shared style is declared after the buttons and so is destroyed before them; they must let go
// of it first.
NqConfirmWndw::~NqConfirmWndw()
{
    okButton.setLookAndFeel (nullptr);
    cancelButton.setLookAndFeel (nullptr);
}

void NqConfirmWndw::setUpButton (juce::TextButton& button, juce::Colour colour, juce::Colour on,
                                 juce::Colour textOff, juce::Colour textOn)
{
    addAndMakeVisible (button);
    button.setLookAndFeel (&buttonStyle.get());
    button.setColour (juce::TextButton::buttonOnColourId, on);
    button.setColour (juce::TextButton::buttonColourId, colour);
    button.setColour (juce::TextButton::textColourOffId, textOff);
    button.setColour (juce::TextButton::textColourOnId, textOn);
}

void NqConfirmWndw::copyAndClose()
{
    // The safe pointer turns null when the target button is deleted while the question is open.
    // The box then closes without a copy.
    if (auto* button = target.getComponent())
        button->copySnapshot (sourceUnitNumber, sourceSlot, targetSlot);

    close();
}

void NqConfirmWndw::close()
{
    // Outside a call-out box this does nothing. JUCE dismisses the box through a posted message,
    // so the button's click handler can finish before this component goes.
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void NqConfirmWndw::paint (juce::Graphics& g)
{
    g.fillAll (background);
    g.setColour (textColour);
    // The 12 is only a starting size, replaced by 91% of the text area's height. A long message is
    // squeezed onto one line.
    g.setFont (juce::Font ("Medium", 12.0f, juce::Font::bold).withPointHeight (0.91f * (float) textArea.getHeight()));
    g.drawFittedText (text, textArea, juce::Justification::centred, 1, 0.1f);
}

void NqConfirmWndw::resized()
{
    const int w = getWidth(), h = getHeight();
    const int margin = nq::scaledSize (h, 0.15f);
    textArea = { margin, nq::scaledSize (h, 0.21f), juce::jmax (0, w - 2 * margin), juce::jmax (0, nq::scaledSize (h, 0.155f)) };

    const int rowTop = textArea.getBottom() + 1;
    const int space = juce::jmax (0, h - 1 - rowTop);
    const int inset = nq::scaledSize (space, 0.26f);
    const int side = nq::scaledSize (w, 0.1f);
    // The row takes the space below the text less 26% at its top and bottom. The limits keep its
    // position inside and its size from going negative in a tiny box.
    auto row = juce::Rectangle<int> (side, juce::jmin (h - 1, rowTop) + inset, juce::jmax (0, w - 2 * side),
                                     juce::jmax (0, space - 2 * inset));
    row.removeFromTop (juce::jmin (row.getHeight(), nq::scaledSize (row.getHeight(), 0.1f)));

    // Two buttons of 43.5% leave about 13% between them: a row 160 wide gives two of about 70 with
    // some 20 between, Cancel left and OK right.
    const int buttonWidth = juce::jmax (0, nq::scaledSize (row.getWidth(), 0.435f));
    cancelButton.setBounds (row.withWidth (buttonWidth));
    okButton.setBounds (row.withTrimmedLeft (row.getWidth() - buttonWidth));
}
