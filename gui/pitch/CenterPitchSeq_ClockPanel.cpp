/*
 * Switches one display area between a tempo-synced division and a free rate. attachToState binds
 * the clock type, both rate boxes and the sync switch to properties that share the unit's key
 * prefix, then listens to the switch. Each change of the switch reaches showSyncedOrFree, which
 * picks the controls to show; both rates stay bound, so the hidden one keeps its value.
 * setColourIndex repaints the same controls in another colour set and can run at any time after
 * construction.
 */
#include "gui/pitch/CenterPitchSeq_ClockPanel.h"

#include "core/SafeConvert.h"
#include "engine/RateCurve.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/ControlNumberBox.h"
#include "gui/pitch/NqCenterUnitPanelBase.h"
#include "gui/pitch/WidgetBindings.h"

#include <cmath>

namespace
{
constexpr int plainRole = 1;
constexpr int backgroundRole = 2;
constexpr int plainOffRole = 18;
constexpr int textOffRole = 20;
constexpr int textOnRole = 21;
constexpr int outlineRole = 23;
constexpr int knobOutlineRole = 31;
constexpr int outlineBoxRole = 33;
constexpr int textRole = 34;
constexpr int unitColourRole = 36;
constexpr juce::uint8 trackAlpha = 0x4c;
// Recolouring raises the track's opacity from about 30 percent (0x4c) to 40 percent (0x66).
constexpr juce::uint8 recolouredTrackAlpha = 0x66;
constexpr float defaultDivision = 11.0f;
constexpr float defaultFreeRate = 0.3f;
} // namespace

// The literal 0 is needed because colourIndex is declared after background and has no value yet
// when this initialiser runs.
CenterPitchSeq_ClockPanel::CenterPitchSeq_ClockPanel() : background (palette->role (backgroundRole, 0))
{
    addAndMakeVisible (modKnobs);
    modKnobs.setKnobColour (palette->role (backgroundRole, colourIndex));
    modKnobs.setOutlineColour (palette->role (knobOutlineRole, colourIndex));

    addAndMakeVisible (clockType);
    clockType.applyUnitColours();

    setupClockBox (syncedBox);
    syncedBox.setTooltip ("Sets the clock speed");
    syncedBox.getProperties().set ("maxval", 13.0);
    setupClockBox (freeBox);

    setupSyncSwitch();
}

CenterPitchSeq_ClockPanel::~CenterPitchSeq_ClockPanel()
{
    // Removed first, so the switch can no longer call back into a panel that is being torn down.
    syncSwitch.getToggleStateValue().removeListener (this);
    syncSwitch.setLookAndFeel (nullptr);
    freeBox.setLookAndFeel (nullptr);
    syncedBox.setLookAndFeel (nullptr);
}

void CenterPitchSeq_ClockPanel::setupClockBox (juce::Slider& box)
{
    addAndMakeVisible (box);
    setUpControlNumberBox (box, boxStyle.get(), *palette, 0.87, controlboxes::clockOffsetEntry, trackAlpha, true);
    // A continuous 0 to 1 range to start with; attachToState supplies the real range of each box
    // along with its property.
    box.setRange (0.0, 1.0, 0.0);
}

void CenterPitchSeq_ClockPanel::setupSyncSwitch()
{
    addAndMakeVisible (syncSwitch);
    syncSwitch.setButtonText ("sync");
    syncSwitch.setLookAndFeel (&switchStyle.get());
    syncSwitch.setClickingTogglesState (true);
    syncSwitch.setTooltip ("BPM synced speed");
    nq::writeColourProperty (syncSwitch, "bgcolor", palette->role (backgroundRole, colourIndex));
    nq::writeColourProperty (syncSwitch, "outlinecolor", palette->role (outlineRole, colourIndex));
    syncSwitch.getProperties().set ("reducefactor", 0.03);
    syncSwitch.setColour (juce::TextButton::buttonOnColourId, palette->role (unitColourRole, colourIndex));
    syncSwitch.setColour (juce::TextButton::buttonColourId, palette->role (backgroundRole, colourIndex));
    syncSwitch.setColour (juce::TextButton::textColourOffId, palette->role (textOffRole, colourIndex));
    syncSwitch.setColour (juce::TextButton::textColourOnId, palette->role (textOnRole, colourIndex));
}

juce::String CenterPitchSeq_ClockPanel::divisionText (const NameTables& tables, double value)
{
    // Drops the fraction, then clamps, so the table index is valid for any stored number: 11.9
    // gives 11, -3 gives 0 and 20 gives 13.
    const int index = juce::jlimit (0, NameTables::numClockDivisions - 1, nq::truncateToInt (value));
    return tables.clockDivisionNames[(size_t) index];
}

juce::String CenterPitchSeq_ClockPanel::freeRateText (double value)
{
    // Builds the rate in whole hundredths of a hertz. Adding 1 before rounding down means a curve
    // result of 0 still reads 0.01 Hz rather than 0.
    const double hz = std::floor (mapRateCurve (value) * 2002.0 + 1.0) * 0.01;
    // Zeros are trimmed before the point, so whole numbers keep their own zeros: "20.000000"
    // becomes "20." and then "20", while "1.540000" becomes "1.54".
    return juce::String (hz, 6, false).trimCharactersAtEnd ("0").trimCharactersAtEnd (".") + " Hz";
}

void CenterPitchSeq_ClockPanel::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix)
{
    clockType.attachToState (unitTree, keyPrefix);

    bindSliderToProperty (unitTree, keyPrefix + "sclk", defaultDivision,
                          { 0.0, (double) (NameTables::numClockDivisions - 1), 1.0 }, syncedBox);
    modKnobs.attachToState (unitTree, keyPrefix + "sclk");

    bindSliderToProperty (unitTree, keyPrefix + "fclk", defaultFreeRate, { 0.0, 1.0 }, freeBox);

    bindButtonToProperty (unitTree, keyPrefix + "csync", true, syncSwitch);
    syncSwitch.getToggleStateValue().addListener (this);

    // Assigning a text function does not refresh a slider, hence the updateText calls once both
    // are set.
    syncedBox.textFromValueFunction = [this] (double value) { return divisionText (*names, value); };
    freeBox.textFromValueFunction = freeRateText;
    syncedBox.updateText();
    freeBox.updateText();

    // The listener reports later changes, so the state just bound has to be applied directly.
    showSyncedOrFree();
}

// The two boxes share the same bounds, so exactly one of them may be visible at a time.
void CenterPitchSeq_ClockPanel::showSyncedOrFree()
{
    const bool synced = syncSwitch.getToggleState();
    syncedBox.setVisible (synced);
    clockType.setVisible (synced);
    freeBox.setVisible (! synced);
}

void CenterPitchSeq_ClockPanel::valueChanged (juce::Value&)
{
    showSyncedOrFree();
}

void CenterPitchSeq_ClockPanel::setColourIndex (int index)
{
    colourIndex = index;
    background = palette->role (backgroundRole, colourIndex);
    auto unitColour = palette->role (unitColourRole, colourIndex);

    // A surrounding unit panel's own colour wins over the palette's. The lookup works only once
    // this panel has been added below such a parent; before that the palette colour is used.
    if (auto* unitPanel = findParentComponentOfClass<NqCenterUnitPanelBase>())
        unitColour = unitPanel->unitColour;

    // The index is written before the refresh, so the clock type redraws with the new set.
    clockType.colourIndex = index;
    clockType.refreshColours();

    for (auto* box : { &syncedBox, &freeBox })
    {
        box->setColour (juce::Slider::backgroundColourId, background);
        box->setColour (juce::Slider::textBoxBackgroundColourId, background);
        box->setColour (juce::Slider::textBoxTextColourId, palette->role (textRole, colourIndex));
        box->setColour (juce::Slider::trackColourId, unitColour.withAlpha (recolouredTrackAlpha));
        box->setColour (juce::Slider::textBoxOutlineColourId, palette->role (outlineBoxRole, colourIndex));
    }

    nq::writeColourProperty (syncSwitch, "bglayercolor", palette->role (plainRole, colourIndex));
    nq::writeColourProperty (syncSwitch, "outlinecolor", palette->role (outlineRole, colourIndex));
    nq::writeColourProperty (syncSwitch, "focuscolor", unitColour);
    syncSwitch.setColour (juce::TextButton::buttonOnColourId, unitColour);
    // Uses a different role from setupSyncSwitch, so recolouring with index 0 does not bring back
    // the look set at construction.
    syncSwitch.setColour (juce::TextButton::buttonColourId, palette->role (plainOffRole, colourIndex));
    syncSwitch.setColour (juce::TextButton::textColourOffId, palette->role (textOffRole, colourIndex));
    syncSwitch.setColour (juce::TextButton::textColourOnId, palette->role (textOnRole, colourIndex));

    modKnobs.setKnobColour (background);
    modKnobs.setOutlineColour (palette->role (knobOutlineRole, colourIndex));
    // The background is a plain field, so nothing else would make paint run again with the new
    // colour.
    repaint();
}

void CenterPitchSeq_ClockPanel::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CenterPitchSeq_ClockPanel::resized()
{
    const int w = getWidth() - 2, h = getHeight() - 2;
    // Splits the height into a top row, a gap of at most one pixel and a bottom row. With h = 100
    // that is t = 56, g = 1 and b = 43, so the bottom row starts at 58. A very small panel makes w
    // and h negative, which is why the sizes are clamped to 0.
    const int t = juce::jmax (0, juce::jmin (h, nq::scaledSize (h, 0.56f)));
    const int g = juce::jmax (0, juce::jmin (1, h - t));
    const int b = juce::jmax (0, h - t - g);
    const int bottomY = 1 + t + g;

    // The slots stand in the top row but take their width from the bottom row's height, limited to
    // 40 percent of the panel. With b = 43 and w = 200 the limit applies and k = 80.
    const int k = juce::jmax (0, juce::jmin (nq::scaledSize (b, 2.4f), nq::scaledSize (w, 0.4f), w));
    modKnobs.setBounds (1 + w - k, 1, k, t);

    // Leaves 5 percent of the width, and at least 2 pixels if there is room, before the slots:
    // with w = 200 and k = 80 the box is 110 wide.
    const int boxWidth = juce::jmax (0, w - k - juce::jmin (w - k, juce::jmax (2, nq::scaledSize (w, 0.05f))));
    syncedBox.setBounds (1, 1, boxWidth, t);
    freeBox.setBounds (1, 1, boxWidth, t);

    const int s = juce::jmax (0, juce::jmin (w, nq::scaledSize (b, 1.55f)));
    syncSwitch.setBounds (1, bottomY, s, b);

    // The space after the switch is 68 percent of the switch's width. With s = 50 the switch ends
    // at 51 and the clock type starts at 85, then runs to the right edge.
    const int x = juce::jmin (1 + w, s + nq::scaledSize (s, 0.68f) + 1);
    clockType.setBounds (x, bottomY, juce::jmax (0, 1 + w - x), b);
}
