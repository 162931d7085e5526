/*
 * Builds, binds and lays out the controls and displays of one modulator, and shows those that suit
 * the engine mode and power read from the owner's header. attachToState binds the controls to the
 * tree and then refreshes texts, visibility and enablement from the bound values. Controls that
 * shape the LFO cycle call requestWaveRedraw, whose timer makes lfoDisplay draw again; the display
 * in turn pulls its settings through currentWaveSettings. The displays overlap in one rectangle,
 * as do the two rate knobs, so the visibility rules decide what is seen.
 */
#include "gui/modulation/LfoPanel.h"

#include "core/SafeConvert.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/foundation/StyledSliderSetup.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/modulation/FloatUnitPanel.h"
#include "gui/modulation/ModulatorValueTexts.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int pitchColourRole = 36;
constexpr int knobTextRole = 8;
constexpr int slotOutlineRole = 31;
constexpr int velocityOffsetEntry = 0;
constexpr int lastEngineMode = 2;
// The synced rate knob steps through 0 to 13, which makes 14 positions.
constexpr int lastDivision = 13;
constexpr int popupHoverMs = 2000;
constexpr double switchOutlineShade = 0.5263158, switchTextShade = 0.8333333, sahTextShade = 0.7692308;

const char* const switchCaptions[] = { "Bi", "Phi", "Exp", "Sat" };
const char* const switchKeys[] = { "bbi", "bphi", "bexp", "bsat" };
const char* const switchTooltips[] = { "Bipolar switch, output signal becomes -1 ~ +1 range", "Invert the waveform",
                                       "Squares the output signal", "Saturates the output signal" };

const char* const knobCaptions[] = { "Rate", "Phase", "Offset", "Smooth", "Level" };
const char* const knobKeys[] = { "kfr", "kph", "kos", "ksm", "klv" };
const float knobDefaults[] = { 0.5f, 0.0f, 0.5f, 0.0f, 1.0f };
const char* const knobTooltips[] = { "Controls the rate of the LFO", "Adjusts the start phase of the LFO",
                                     "Adjusts the offset level of the LFO", "Controls the smoothness",
                                     "Controls the output level" };
} // namespace

// lfoDisplay receives this panel before the knobs and switches are constructed, so its constructor
// may only keep the reference. The owner's header must already exist, since the body reads the
// engine mode from it.
LfoPanel::LfoPanel (FloatUnitPanel& ownerPanel, int unit, int modulator, LfoData* data)
    : owner (ownerPanel), lfoDisplay (*this, data, unit, modulator),
      sahDisplay (data, unit, modulator), probabilities (unit, modulator, data),
      backgroundColour (palette->role (backgroundRole, 0)), accentColour (palette->role (pitchColourRole, 0))
{
    addAndMakeVisible (background);
    background.toBack();

    addAndMakeVisible (waveformSelector);
    waveformSelector.setAccentColour (accentColour);
    addChildComponent (sahModeSelector);

    addAndMakeVisible (lfoDisplay);
    lfoDisplay.setAccentColour (accentColour);
    addChildComponent (sahDisplay);
    addChildComponent (probabilities);

    addAndMakeVisible (sync);

    for (int i = 0; i < numSwitches; ++i)
        setUpSwitch (i);

    for (int i = 0; i < numKnobs; ++i)
        setUpKnob (knobs[(size_t) i], knobCaptions[i], knobTooltips[i]);

    setUpKnob (syncedRateKnob, "Rate", "Controls the rate of the LFO");

    // Only these three knobs enter LfoWaveSettings; rate and smoothness leave the drawn cycle as
    // it is, so they request no redraw.
    for (auto knob : { phaseKnob, offsetKnob, levelKnob })
        knobs[(size_t) knob].valueSlider.onValueChange = [this] { requestWaveRedraw(); };

    // Comes last because the set-up calls above make every knob and switch visible, both rate
    // knobs included; this hides those the mode does not use.
    applyEngineMode();
}

LfoPanel::~LfoPanel()
{
    stopTimer (waveRedrawTimer);
    stopTimer (displayCheckTimer);
    // The background's shapes are allocated with new, and a JUCE component does not delete its
    // children by itself.
    background.deleteAllChildren();

    for (auto& button : switches)
        button.setLookAndFeel (nullptr);

    for (auto* knob : { &knobs[0], &knobs[1], &knobs[2], &knobs[3], &knobs[4], &syncedRateKnob })
        knob->valueSlider.setLookAndFeel (nullptr);
}

// Holds just the colours that follow the accent, so setAccentColour can call it again. The colours
// taken from the background are set once in setUpSwitch.
void LfoPanel::colourSwitch (MappableButton& button, juce::Colour colour)
{
    nq::writeColourProperty (button, "outlinecolor", nq::darkenChannels (colour, switchOutlineShade));
    button.setColour (juce::TextButton::buttonOnColourId, colour);
    button.setColour (juce::TextButton::textColourOffId, nq::darkenChannels (colour, switchTextShade));
}

void LfoPanel::setUpSwitch (int i)
{
    auto& button = switches[(size_t) i];
    addAndMakeVisible (button);
    button.setButtonText (switchCaptions[i]);
    button.setLookAndFeel (&switchStyle.get());
    button.setClickingTogglesState (true);
    button.setTooltip (switchTooltips[i]);
    colourSwitch (button, accentColour);
    button.setColour (juce::TextButton::buttonColourId, backgroundColour);
    button.setColour (juce::TextButton::textColourOnId, backgroundColour);
    button.onClick = [this] { requestWaveRedraw(); };
}

void LfoPanel::setUpKnob (NqModulatableKnob& knob, const juce::String& caption, const juce::String& tooltip)
{
    addAndMakeVisible (knob);
    auto& slider = knob.valueSlider;
    slider.setName (caption);
    knob.setKnobColour (palette->role (backgroundRole, 0));
    slider.setColour (juce::Slider::textBoxTextColourId, palette->extraRole (knobTextRole, 0));
    slider.setColour (juce::Slider::thumbColourId, accentColour);
    knob.setOutlineColour (palette->role (slotOutlineRole, 0));
    knob.setFontSize (1.6);
    knob.modSlotSizeRatio = 0.3f;
    knob.sideSlots = 1;
    // The slot ratio and side count above are plain assignments, so the knob is told to lay itself
    // out again with them.
    knob.resized();

    slider.setLookAndFeel (&knobStyle.get());
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, accentColour);
    slider.getProperties().set ("fontface", "SemiBold");
    slider.getProperties().set ("fontsize", 1.5);
    applySliderVelocityOffset (slider, palette->sliderOffset (velocityOffsetEntry));
    slider.setTooltip (tooltip);
}

// Binds first and refreshes afterwards: the texts, the visible rate knob, the enablement and the
// mode all depend on values that the bindings or the header supply. The header should therefore
// hold its own stored mode and power before this runs.
void LfoPanel::attachToState (juce::ValueTree state, const juce::String& prefix)
{
    keyPrefix = prefix;
    waveformSelector.attachToState (state, prefix);
    sahModeSelector.attachToState (state, prefix);
    probabilities.sliders.attachToState (state, prefix);
    sync.attachToState (state, prefix);

    for (int i = 0; i < numSwitches; ++i)
        bindButtonToProperty (state, prefix + switchKeys[i], false, switches[(size_t) i]);

    // Captions, keys and defaults are parallel arrays in the order of the Knob enum. Index 4, for
    // example, binds the level knob to the prefix plus "klv" with default 1.0, so a reordering
    // must touch all of them.
    for (int i = 0; i < numKnobs; ++i)
        knobs[(size_t) i].attachToState (state, prefix + knobKeys[i], knobDefaults[i], { 0.0, 1.0 });

    syncedRateKnob.attachToState (state, prefix + "ksr", 8.0f, { 0.0, (double) lastDivision, 1.0 });

    using namespace nq::modulator;
    knobs[rateKnob].valueSlider.textFromValueFunction = rateText;
    knobs[phaseKnob].valueSlider.textFromValueFunction = percentText;
    knobs[offsetKnob].valueSlider.textFromValueFunction = offsetText;
    knobs[smoothKnob].valueSlider.textFromValueFunction = percentText;
    knobs[levelKnob].valueSlider.textFromValueFunction = percentText;
    // This text depends on the sync state and clock type as well as on the knob's value. A change
    // of either leaves the old text standing until updateText is called, which updateRateKnobs
    // does.
    syncedRateKnob.valueSlider.textFromValueFunction = [this] (double v)
    {
        return syncedRateText (v, sync.isSyncOn(), sync.clockType.getCurrentIndex());
    };
    knobs[offsetKnob].valueSlider.getProperties().set ("iscenter", true);

    valueBubblesWanted = true;
    placeValueBubbles();

    // Assigning a text function does not refresh a JUCE slider's text, so it is asked for
    // explicitly.
    for (auto* knob : valueKnobs())
        knob->valueSlider.updateText();

    updateRateKnobs();
    applyPowerState();
    applyEngineMode();
}

// Out-of-range modes are clamped, so 5 shows as 2 and -1 as 0, and exactly one of the three flags
// is true. S&H mode keeps rate, smoothness, level and the bipolar switch; the other two modes show
// all the switches and knobs, apart from the rate knob that sync hides.
void LfoPanel::applyEngineMode()
{
    shownEngineMode = juce::jlimit (0, lastEngineMode, owner.getEngineMode());
    const bool lfo = shownEngineMode == 0, sah = shownEngineMode == 1, plfo = shownEngineMode == 2;

    waveformSelector.setVisible (lfo);
    lfoDisplay.setVisible (lfo);
    sahModeSelector.setVisible (sah);
    sahDisplay.setVisible (sah);
    probabilities.setVisible (plfo);

    for (auto knob : { phaseKnob, offsetKnob })
        knobs[(size_t) knob].setVisible (! sah);

    for (auto button : { phaseInvertSwitch, exponentSwitch, saturateSwitch })
        switches[(size_t) button].setVisible (! sah);

    updateRateKnobs();
}

// Exactly one of the two rate knobs is visible. They are bound to separate keys, "kfr" and "ksr",
// so switching sync back and forth loses neither value.
void LfoPanel::updateRateKnobs()
{
    const bool synced = sync.isSyncOn();
    knobs[rateKnob].setVisible (! synced);
    syncedRateKnob.setVisible (synced);
    syncedRateKnob.valueSlider.updateText();
}

std::array<NqModulatableKnob*, LfoPanel::numKnobs + 1> LfoPanel::valueKnobs()
{
    return { &knobs[0], &knobs[1], &knobs[2], &knobs[3], &knobs[4], &syncedRateKnob };
}

// The editor is found by walking up the parents, so the answer can change whenever the panel or
// one of its ancestors is moved.
void LfoPanel::parentHierarchyChanged()
{
    placeValueBubbles();
}

void LfoPanel::placeValueBubbles()
{
    // The bubble is a child of the editor, so only the bubble itself is drawn over the controls
    // around it. On a window of its own, an X server without a compositor would show that
    // window's transparent corners as an opaque rectangle. No editor, no bubble.
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();
    // Attaching and being placed in the editor can happen in either order. Each of them calls this
    // method, and the bubbles turn on once both have happened; leaving the editor turns them off
    // again.
    const bool shown = valueBubblesWanted && editor != nullptr;

    for (auto* knob : valueKnobs())
        knob->valueSlider.setPopupDisplayEnabled (shown, shown, editor, popupHoverMs);
}

// Includes the controls that the current mode hides, so a later mode change needs no new enabling
// pass. A control added to the panel must be listed here to follow the power switch.
std::vector<juce::Component*> LfoPanel::allControls()
{
    std::vector<juce::Component*> controls { &waveformSelector, &sync, &sahModeSelector, &lfoDisplay,
                                             &sahDisplay, &probabilities, &syncedRateKnob };
    for (auto& knob : knobs)      controls.push_back (&knob);
    for (auto& button : switches) controls.push_back (&button);
    return controls;
}

void LfoPanel::applyPowerState()
{
    controlsEnabled = owner.isPowerOn();

    // Disabling reaches the displays as well: lfoDisplay reacts in enablementChanged by hiding its
    // wave and meter and stopping the meter timer.
    for (auto* control : allControls())
        control->setEnabled (controlsEnabled);
}

void LfoPanel::setAccentColour (juce::Colour colour)
{
    accentColour = colour;
    waveformSelector.setAccentColour (colour);

    for (auto& button : sahModeSelector.buttons)
    {
        button.setColour (juce::TextButton::buttonOnColourId, colour);
        button.setColour (juce::TextButton::textColourOffId, nq::darkenChannels (colour, sahTextShade));
    }

    lfoDisplay.setAccentColour (colour);
    sahDisplay.setDisplayColour (colour);
    // lfoDisplay lays itself out again inside its own setAccentColour; for the S&H display the
    // layout is requested here, after the colour is set.
    sahDisplay.resized();
    probabilities.setAccentColour (colour);
    sync.setAccentColour (colour);

    for (auto& button : switches)
        colourSwitch (button, colour);

    for (auto* knob : { &knobs[0], &knobs[1], &knobs[2], &knobs[3], &knobs[4], &syncedRateKnob })
    {
        knob->valueSlider.setColour (juce::Slider::thumbColourId, colour);
        knob->valueSlider.setColour (juce::Slider::rotarySliderOutlineColourId, colour);
    }

    repaint();
}

// Starting a running JUCE timer resets its countdown, so a burst of knob moves ends in one redraw
// about 10 ms after the last of them.
void LfoPanel::requestWaveRedraw()
{
    startTimer (waveRedrawTimer, waveRedrawDelayMs);
}

// Takes values from the widgets, not from the tree, so it also works before attachToState. The
// waveform is the selector's selected index, which is updated before the selector requests a
// redraw.
LfoWaveSettings LfoPanel::currentWaveSettings() const
{
    LfoWaveSettings s;
    s.waveform = waveformSelector.getSelectedIndex();
    s.phase = (float) knobs[phaseKnob].valueSlider.getValue();
    s.offset = (float) knobs[offsetKnob].valueSlider.getValue();
    s.level = (float) knobs[levelKnob].valueSlider.getValue();
    s.bipolar = switches[bipolarSwitch].getToggleState();
    s.phaseInvert = switches[phaseInvertSwitch].getToggleState();
    s.exponent = switches[exponentSwitch].getToggleState();
    s.saturate = switches[saturateSwitch].getToggleState();
    return s;
}

void LfoPanel::timerCallback (int timerId)
{
    if (timerId == waveRedrawTimer)
    {
        // A hidden panel keeps its timer until it shows again.
        if (isShowing())
        {
            // JUCE timers repeat, so stopping at the first tick with the panel showing makes this
            // a single redraw.
            stopTimer (waveRedrawTimer);
            lfoDisplay.redrawWave();
        }
        return;
    }

    lfoDisplay.updateTimers();
    sahDisplay.updateTimers();
    probabilities.updateTimers();
}

void LfoPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

// Replaces the shapes on each resize. The old ones are deleted before the size check, so a panel
// of 2 pixels or less in either direction ends up with no shapes.
void LfoPanel::rebuildBackground()
{
    background.deleteAllChildren();
    const auto area = juce::Rectangle<float> (1.0f, 1.0f, (float) juce::jmax (getWidth() - 2, 0),
                                              (float) juce::jmax (getHeight() - 2, 0));
    if (area.isEmpty())
        return;

    juce::Path outline;
    outline.addRoundedRectangle (area, 2.0f);
    const auto colour = palette->role (backgroundRole, 0);

    auto* fill = new juce::DrawablePath();
    fill->setPath (outline);
    fill->setFill (colour);

    juce::Path stroked;
    // The stroke is turned into a filled shape because the frame is coloured through setFill.
    // Being 0.8 wide and centred on the outline, it reaches 0.4 pixels beyond the fill.
    juce::PathStrokeType (0.8f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt).createStrokedPath (stroked, outline);
    auto* frame = new juce::DrawablePath();
    frame->setPath (stroked);
    frame->setFill (colour);

    // From here the composite refers to both shapes, and the next rebuild or the destructor
    // deletes them. The frame is added second so that it lies on top.
    background.addAndMakeVisible (fill);
    background.addAndMakeVisible (frame);
}

// Splits the panel into a left column of displays and a right area of three rows. Each step takes
// its share from what the previous one left, and the jmin and jmax limits keep sizes from going
// negative in a very small panel.
void LfoPanel::resized()
{
    const int W = getWidth(), H = getHeight();
    rebuildBackground();

    const int mX = juce::jmax (2, nq::scaledSize (W, 0.012f)), mY = juce::jmax (2, nq::scaledSize (H, 0.03f));
    // The 2 stands for a one-pixel border on both sides: with W 600 and mX 6, iw is 600 - 2 - 12 =
    // 586.
    const int iw = juce::jmax (W - 2 - 2 * mX, 0), ih = juce::jmax (H - 2 - 2 * mY, 0);

    // Left column: the displays.
    const int cw = juce::jmin (nq::scaledSize (iw, 0.35f), iw);
    const int w0 = juce::jmax (cw - 2 * nq::scaledSize (cw, 0.01f), 0);
    // The gap to the right of the displays is 7 percent of the column, held to 2..14 and never
    // more than the column itself. A w0 of 300 hits the cap of 14 and leaves 286 for the displays.
    const int g = juce::jmin (juce::jlimit (2, 14, nq::scaledSize (w0, 0.07f)), w0);
    const juce::Rectangle<int> displays (mX + 1 + nq::scaledSize (cw, 0.01f), mY + 2, w0 - g, juce::jmax (ih - 2, 0));
    lfoDisplay.setBounds (displays);
    sahDisplay.setBounds (displays);
    probabilities.setBounds (displays);

    // Right area, row 1: the selectors.
    const int x0 = mX + cw + 1, rw = iw - cw;
    const int r1 = juce::jmin (nq::scaledSize (ih, 0.185f), ih);
    const juce::Rectangle<int> row1 (x0, mY + 2, rw, juce::jmax (r1 - 2, 0));
    waveformSelector.setBounds (row1.reduced (nq::scaledSize (rw, 0.04f), 0));
    sahModeSelector.setBounds (row1.reduced (nq::scaledSize (rw, 0.2f), 0));

    // Row 2: sync and the switches.
    const int rest = ih - r1;
    const int gap2 = juce::jmin (nq::scaledSize (rest, 0.075f), rest);
    const int t2 = mY + r1 + 1 + gap2;
    // Row 2 is as high as row 1 unless less remains: with ih 100, r1 18 and gap2 6, 76 pixels are
    // left and r2 is 18.
    const int r2 = juce::jmin (rest - gap2, r1);
    const int y2 = t2 + 1, h2 = juce::jmax (r2 - 2, 0);
    const int sw = juce::jmin (nq::scaledSize (rw, 0.3f), rw);
    sync.setBounds (juce::Rectangle<int> (x0, y2, sw, h2).reduced (nq::scaledSize (sw, 0.1f), 0));

    int left = rw - sw, x = x0 + sw;
    for (auto& button : switches)
    {
        // Capping each slot at the width still left keeps rounding from pushing the last switch
        // past the edge. If 103 pixels gave slots of 26, the fourth would get the remaining 25.
        const int slot = juce::jmin (nq::scaledSize (rw - sw, 0.25f), left);
        button.setBounds (juce::Rectangle<int> (x, y2, slot, h2).reduced (nq::scaledSize (slot, 0.1f), 0));
        x += slot;
        left -= slot;
    }

    // Row 3: the knobs.
    const int rest3 = rest - gap2 - r2;
    const int bottom = nq::scaledSize (H, 0.97f);
    // Limited to bottom, so the knob height cannot fall below zero.
    const int top = juce::jmin (t2 + r2 + juce::jmin (nq::scaledSize (rest3, 0.11f), rest3), bottom);
    const int kw = nq::scaledSize (rw, 0.19f), kg = nq::scaledSize (rw, 0.015f);
    // Centres the row even when it is wider than the area. The ratios add up to 1.01, so with rw
    // 200, kw 38 and kg 3 the row takes 202 and starts one pixel left of x0.
    const int kx = x0 + (int) ((float) (rw - 5 * kw - 4 * kg) * 0.5f);

    for (int i = 0; i < numKnobs; ++i)
        knobs[(size_t) i].setBounds (kx + i * (kw + kg), top, kw, bottom - top);

    // The synced knob takes the free rate knob's place, as only one of them is visible at a time.
    syncedRateKnob.setBounds (knobs[rateKnob].getBounds());
}
