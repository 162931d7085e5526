/*
 * Keeps a row of radio buttons and a hidden slider in step, with the slider holding the selected
 * number. A click goes through RadioSelection at once, while a slider change only starts a timer
 * whose callback lights the matching button. The owner component becomes the parent of the buttons
 * and must place them through layout or placeJoined.
 */
#include "gui/unbuilt/RadioButtonRow.h"

#include "gui/unbuilt/OptionalAttachment.h"

namespace
{
std::vector<std::unique_ptr<MappableButton>> makeButtons (int count)
{
    std::vector<std::unique_ptr<MappableButton>> made;

    for (int i = 0; i < count; ++i)
        made.push_back (std::make_unique<MappableButton>());

    return made;
}
} // namespace

RadioButtonRow::RadioButtonRow (juce::Component& owner, const juce::StringArray& captions, int marginPixels,
                                juce::LookAndFeel& style)
    : buttons (makeButtons (captions.size())),
      selection (valueSlider, [this] (int i) -> juce::Button& { return *buttons[(size_t) i]; }, captions.size()),
      margin (marginPixels)
{
    // Four captions give the range 0 to 3 in whole steps; with no captions the lower bound of 0
    // keeps the range from turning negative.
    valueSlider.setRange (0.0, juce::jmax (0.0, (double) captions.size() - 1.0), 1.0);

    for (int i = 0; i < captions.size(); ++i)
    {
        auto& b = *buttons[(size_t) i];
        owner.addAndMakeVisible (b);
        b.setButtonText (captions[i]);
        b.setRadioGroupId (1000);
        b.setClickingTogglesState (true);
        b.getProperties().set (RadioSelection::indexProperty, i);
        b.setLookAndFeel (&style);
        b.addListener (this);
    }

    valueSlider.addListener (this);
}

RadioButtonRow::~RadioButtonRow()
{
    stopTimer();

    for (auto& b : buttons)
        b->setLookAndFeel (nullptr);
}

void RadioButtonRow::layout (juce::Rectangle<int> bounds)
{
    const auto inner = bounds.reduced (margin);
    // Counting at least one button avoids a division by zero in an empty row. An inner width of
    // 103 with 4 buttons gives 25 each, and the 3 pixels left over move the row right by 1.
    const int count = juce::jmax (1, size());
    const int width = juce::jmax (0, inner.getWidth() / count);
    const int x = inner.getX() + (inner.getWidth() - width * count) / 2;

    for (int i = 0; i < size(); ++i)
        buttons[(size_t) i]->setBounds (x + i * width, inner.getY(), width, juce::jmax (0, inner.getHeight()));
}

void RadioButtonRow::placeJoined (int innerWidth, int buttonWidth, int spare, int y, int height)
{
    const int width = juce::jmax (0, buttonWidth);
    const int firstX = 1 + (innerWidth - size() * width - spare) / 2;

    for (int i = 0; i < size(); ++i)
        buttons[(size_t) i]->setBounds (firstX + i * (width + 1), y, width, juce::jmax (0, height));
}

void RadioButtonRow::buttonClicked (juce::Button* clicked)
{
    selection.selectClicked (*clicked);
}

void RadioButtonRow::sliderValueChanged (juce::Slider*)
{
    // Restarting resets the countdown, so a burst of changes leads to one reselection after the
    // last of them.
    startTimer (reselectDelayMs);
}

void RadioButtonRow::timerCallback()
{
    // Stopping comes before the selection, so a timer started again by that selection would
    // survive.
    if (! keepsReselecting)
        stopTimer();

    selection.selectStored();
}

void RadioButtonRow::attachToParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    attachWhenPresent (attachment, state, parameterId, valueSlider);
}
