/*
 * Shows which pitch units are driven as four toggles that switch independently of each other.
 * Their states are tied to the unit's tree by attachToState, while the owner sets colourIndex and
 * then calls refreshColours.
 */
#include "gui/unbuilt/CenterParamSeq_TargetPanel.h"

#include "gui/pitch/WidgetBindings.h"

CenterParamSeq_TargetPanel::CenterParamSeq_TargetPanel()
{
    for (size_t k = 0; k < targetButtons.size(); ++k)
    {
        auto& button = targetButtons[k];
        addAndMakeVisible (button);
        button.setLookAndFeel (&buttonStyle.get());
        button.setClickingTogglesState (true);
        // Labels count from 1 while the array counts from 0, in step with the keys: button 0 shows
        // 1 and is bound to tar1.
        button.setButtonText (juce::String ((int) k + 1));
        button.setTooltip ("Pitch sequencer " + juce::String ((int) k + 1) + " is a target of this unit");
    }

    refreshColours();
}

CenterParamSeq_TargetPanel::~CenterParamSeq_TargetPanel()
{
    for (auto& button : targetButtons)
        button.setLookAndFeel (nullptr);
}

void CenterParamSeq_TargetPanel::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix)
{
    // As the data model reads them: only the first pitch unit is a target by default.
    for (size_t k = 0; k < targetButtons.size(); ++k)
        bindButtonToProperty (unitTree, keyPrefix + "tar" + juce::String ((int) k + 1), k == 0, targetButtons[k]);
}

void CenterParamSeq_TargetPanel::refreshColours()
{
    currentColour = palette->role (1, colourIndex);

    for (auto& button : targetButtons)
    {
        // The parameter control page passes role 37 to its base as well, so a new role has to be
        // set in both places.
        button.setColour (juce::TextButton::buttonOnColourId, palette->role (37, colourIndex));
        button.setColour (juce::TextButton::buttonColourId, palette->role (2, colourIndex));
    }

    repaint();
}

void CenterParamSeq_TargetPanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void CenterParamSeq_TargetPanel::resized()
{
    const int W = juce::jmax (getWidth() - 4, 0);
    // The quarter is rounded down and the spare pixels stay on the right: a width of 106 gives W =
    // 102 and B = 25, so the buttons start at 3, 28, 53 and 78, each 23 wide.
    const int B = juce::jmin (W, (int) (0.25 * W));

    for (int k = 0; k < 4; ++k)
        targetButtons[(size_t) k].setBounds (2 + k * B + 1, 1, juce::jmax (B - 2, 0), juce::jmax (getHeight() - 2, 0));
}
