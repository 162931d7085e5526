/*
 * Keeps two groups of clock controls in one strip and shows the group that the sync toggle
 * selects. The constructor, a click and the attaching of host parameters all end in syncClicked,
 * which reads the toggle and sets visibility, so the mode is held nowhere but in the toggle.
 * Colours come from the palette by colourIndex, and refreshColours has to run again after that
 * index changes.
 */
#include "gui/unbuilt/SEQ1CtrlPanel_ClockPanel.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/CenterPitchSeq_ClockPanel.h"
#include "gui/unbuilt/OptionalAttachment.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Keys.h"
#include "gui/unbuilt/SEQ1Layout.h"

SEQ1CtrlPanel_ClockPanel::SEQ1CtrlPanel_ClockPanel()
{
    addAndMakeVisible (caption);
    caption.setLookAndFeel (&labelStyle.get());
    caption.setText ("Clock", juce::dontSendNotification);

    setUpBox (syncedDivision);
    syncedDivision.setRange (0.0, (double) (NameTables::numClockDivisions - 1), 1.0);
    // Set without a notification; it stands until an attachment brings in the host's value.
    syncedDivision.setValue (11.0, juce::dontSendNotification);
    syncedDivision.textFromValueFunction = [this] (double v) { return CenterPitchSeq_ClockPanel::divisionText (*names, v); };

    setUpBox (freeRate);
    freeRate.setRange (0.0, 1.0, 0.0);
    freeRate.setValue (0.3, juce::dontSendNotification);
    freeRate.textFromValueFunction = CenterPitchSeq_ClockPanel::freeRateText;

    // Added after the boxes, so that these controls and the toggle lie in front of them: resized
    // places them inside the boxes' rectangle.
    addAndMakeVisible (clockType);
    addAndMakeVisible (modKnobs);

    addAndMakeVisible (syncToggle);
    syncToggle.setLookAndFeel (&switchStyle.get());
    syncToggle.setClickingTogglesState (true);
    syncToggle.setToggleState (true, juce::dontSendNotification);
    syncToggle.onClick = [this] { syncClicked(); };

    refreshColours();
    // Both groups were made visible above and the toggle was set silently, so this call is what
    // hides the unselected group.
    syncClicked();
}

SEQ1CtrlPanel_ClockPanel::~SEQ1CtrlPanel_ClockPanel()
{
    // The attachments listen to a control and to a host parameter, so they go while both still
    // exist. After that each control drops its pointer to a shared style, which can be deleted
    // together with its last holder.
    syncAttachment.reset();
    rateAttachment.reset();
    divisionAttachment.reset();
    syncToggle.setLookAndFeel (nullptr);
    freeRate.setLookAndFeel (nullptr);
    syncedDivision.setLookAndFeel (nullptr);
    caption.setLookAndFeel (nullptr);
}

void SEQ1CtrlPanel_ClockPanel::setUpBox (juce::Slider& box)
{
    addAndMakeVisible (box);
    box.setLookAndFeel (&boxStyle.get());
    box.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    box.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    box.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    box.getProperties().set ("barflag", 1);
}

void SEQ1CtrlPanel_ClockPanel::attachHostParameters (juce::AudioProcessorValueTreeState& state)
{
    attachWhenPresent (divisionAttachment, state, seq1::unitParameterId ("sclk"), syncedDivision);
    attachWhenPresent (rateAttachment, state, seq1::unitParameterId ("fclk"), freeRate);
    attachWhenPresent (syncAttachment, state, seq1::unitParameterId ("csync"), syncToggle);
    // Attaching can load a stored value into the toggle, so the visible group is matched to it
    // once more.
    syncClicked();
}

void SEQ1CtrlPanel_ClockPanel::syncClicked()
{
    const bool synced = syncToggle.getToggleState();
    syncedDivision.setVisible (synced);
    clockType.setVisible (synced);
    freeRate.setVisible (! synced);
    modKnobs.setVisible (! synced);
}

void SEQ1CtrlPanel_ClockPanel::refreshColours()
{
    currentColour = palette->role (1, colourIndex);
    clockType.colourIndex = colourIndex;
    clockType.refreshColours();
    seq1colours::applyCaption (caption, *palette, colourIndex, juce::Colour (0xff303030));

    for (auto* box : { &syncedDivision, &freeRate })
        seq1colours::applyControlBox (*box, *palette, colourIndex);

    nq::writeColourProperty (syncToggle, "bgcolor", palette->role (18, colourIndex));
    nq::writeColourProperty (syncToggle, "outlinecolor", palette->role (23, colourIndex));
    syncToggle.getProperties().set ("focuscolor", "ffa0a0a0");
    seq1colours::applyToggleColours (syncToggle, palette->role (19, colourIndex), palette->role (18, colourIndex),
                                     palette->role (20, colourIndex), palette->role (21, colourIndex));

    seq1colours::applyModKnobs (modKnobs, *palette, colourIndex);
    repaint();
}

void SEQ1CtrlPanel_ClockPanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void SEQ1CtrlPanel_ClockPanel::resized()
{
    using namespace seq1layout;
    const int g = nonNegative (getHeight() - 2);
    const int h = juce::jmin (g, nq::scaledSize (g, 0.61f));
    const int d = nonNegative (getWidth() - 2);
    // Both boxes take the same full-width rectangle, because only one of them is visible at a
    // time.
    syncedDivision.setBounds (1, 1, d, h);
    freeRate.setBounds (1, 1, d, h);

    const int k = juce::jmin (d, nq::scaledSize (d, 0.18f));
    modKnobs.setBounds (d - k + 1, 1, k, h);

    const int r = juce::jmax (d - k - m2 (nq::scaledSize (d, 0.075f)), 0);
    syncToggle.setBounds (2, 1, juce::jmin (r, h), h);

    // The toggle is square while there is room, and the clock type gets at most what it leaves of
    // r, ending at the right edge. With r = 150 and h = 20 the toggle takes 20 and c is the
    // smaller of 130 and about 62. It may cover the modulation knobs' place, since the two are
    // never shown together.
    const int c = juce::jmin (r - juce::jmin (r, h), nq::scaledSize (h, 3.1f));
    clockType.setBounds (d - c + 1, 1, c, h);
}
