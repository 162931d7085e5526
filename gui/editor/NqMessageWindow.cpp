/*
 * Draws a framed message over the editor and asks the editor to remove it on a press. Each size
 * change goes through resized to layoutChildren, which stores the areas that paint and
 * getTextPointHeight read later; until the first layout they are empty. The editor owns the window
 * and sets its bounds after adding it.
 */
#include "gui/editor/NqMessageWindow.h"

#include "gui/editor/DialogSupport.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/LayoutMath.h"

NqMessageWindow::Layout NqMessageWindow::computeLayout (int w, int h, bool hasSecondText)
{
    using nq::scaledSize;
    Layout result;

    const juce::Rectangle<int> window (0, 0, juce::jmax (0, w), juce::jmax (0, h));
    // The margin comes from the height on all four sides: 1000 by 398 gives 139, so the box is 722
    // by 120.
    result.box = window.reduced (scaledSize (window.getHeight(), 0.35f));

    auto textArea = result.box.reduced (scaledSize (result.box.getHeight(), 0.15f));
    textArea.removeFromBottom (scaledSize (textArea.getHeight(), 0.1f));

    // In a box 120 high, 76 remain after the insets: 38 for each of two texts, or all 76 for a
    // single one.
    if (hasSecondText)
        result.secondText = textArea.removeFromBottom (scaledSize (textArea.getHeight(), 0.5f));

    result.firstText = textArea;
    return result;
}

NqMessageWindow::NqMessageWindow (const juce::String& t, const juce::String& second, float textHeightFactor,
                                  juce::Colour outline, juce::Colour textColour, juce::Colour c3, juce::Colour c4,
                                  juce::Colour c5, juce::Colour c6)
    : text (t), secondText (second), heightFactor (textHeightFactor), colours { outline, textColour, c3, c4, c5, c6 }
{
}

void NqMessageWindow::layoutChildren()
{
    layout = computeLayout (getWidth(), getHeight(), secondText.isNotEmpty());

    // Replaces the caller's factor for good, before paint asks for the point height.
    if (secondText.isNotEmpty())
        heightFactor = twoTextHeightFactor;
}

void NqMessageWindow::resized()
{
    layoutChildren();
}

float NqMessageWindow::getTextPointHeight() const
{
    return (float) layout.firstText.getHeight() * heightFactor;
}

void NqMessageWindow::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.setColour (colours[0]);
    g.drawRect (layout.box.toFloat(), 1.0f);

    g.setColour (colours[1]);
    const float points = getTextPointHeight();
    nq::drawDialogText (g, text, layout.firstText, points, maxLines);

    if (secondText.isNotEmpty())
        nq::drawDialogText (g, secondText, layout.secondText, points, maxLines);
}

// The editor deletes the window, so nothing may touch it after the call.
void NqMessageWindow::mouseDown (const juce::MouseEvent&)
{
    if (auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>())
        editor->closeMessageWindow();
}
