/*
 * Implements one modulation slot, whose depth and source sliders are bound to a value tree and
 * whose state is passed on to the enclosing NqModulatableKnob. A menu choice or a drop goes
 * through setSource; changes from the tree arrive in valueChanged, and both paths end in
 * refreshSourceDisplay and reportDepth. The slot must be attached with attachToState before
 * hookToEditor will link it to the editor's shared values, which announce refreshes and the
 * hovered modulator. Timers retry that link and drive the blink.
 */
#include "gui/styles/FxModKnob.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/pitch/WidgetBindings.h"
#include "gui/styles/ModulatableKnobSupport.h"
#include "gui/styles/ModulationUnitScope.h"
#include "gui/styles/NqModulatableKnob.h"

namespace
{
enum Timers
{
    settleTimer,
    blinkTimer,
    hookTimer
};

// Property on depthKnob that the blink flips between 0 and 1; while unset it reads as 0, so the
// first flip gives 1.
const juce::Identifier indicatorKey ("indicator");
const juce::Colour dragHighlight (0xff202020);

// Null while the slot is not inside an editor, so callers have to check.
NqMarlov3AudioProcessorEditor* editorAbove (const juce::Component& c)
{
    return c.findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();
}
} // namespace

void FxModKnob::PopupSlider::mouseDown (const juce::MouseEvent& e)
{
    // A right press is not handed to juce::Slider, so it cannot start a drag that changes the
    // depth.
    if (e.mods.isRightButtonDown())
        owner.showSourceMenu();
    else
        juce::Slider::mouseDown (e);
}

double FxModKnob::PopupSlider::snapValue (double attemptedValue, juce::Slider::DragMode dragMode)
{
    // Both bounds are exclusive: a drag to 0.497 gives 0.5, while 0.495 stays. Outside a drag the
    // value is returned unchanged.
    if (dragMode != juce::Slider::notDragging && attemptedValue > 0.495 && attemptedValue < 0.505)
        return 0.5;

    return attemptedValue;
}

FxModKnob::FxModKnob()
{
    polarityQuery = [this] (int kind, int unit, int modulator) { return askProcessorPolarity (kind, unit, modulator); };
    // Built with an empty tag for now; attachToState rebuilds the list with the real one.
    buildSourceList ({});

    addAndMakeVisible (depthKnob);
    depthKnob.setName ("Mod");
    depthKnob.setTooltip ("Modulation of this parameter. Right click to assign a modulation source. Left click to adjust amount.");
    depthKnob.setLookAndFeel (&modKnobStyle.get());
    depthKnob.getProperties().set ("popupfontsize", 0.9);
    depthKnob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    depthKnob.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    // The sweep covers 1.9 pi, or 342 degrees, and its middle lies at 2 pi, straight up, so a
    // depth of 0 in the range -1 to 1 points to the top.
    depthKnob.setRotaryParameters (juce::MathConstants<float>::pi * 1.05f, juce::MathConstants<float>::pi * 2.95f, true);
    depthKnob.setColour (juce::Slider::trackColourId, juce::Colour (0xff87ceeb));
    depthKnob.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xff999999));
    depthKnob.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0xff303030));
    depthKnob.setTextValueSuffix ({});
    depthKnob.onValueChange = [this] { reportDepth(); };

    sourceSelector.onValueChange = [this] {
        refreshSourceDisplay();
        reportDepth();
    };

    // Opaque means JUCE skips painting what lies behind, so paint must cover every pixel and
    // knobColour must have full alpha.
    setOpaque (true);
    refreshSourceDisplay();

    // Hook to the editor once the knob has been placed in one; a timer of its own, so nothing
    // outlives the knob.
    startTimer (hookTimer, 2000);
}

FxModKnob::~FxModKnob()
{
    for (const auto id : { settleTimer, blinkTimer, hookTimer })
        stopTimer (id);

    refreshValue.removeListener (this);
    hoveredModulatorValue.removeListener (this);
    sourceSelector.getValueObject().removeListener (this);
    depthKnob.getValueObject().removeListener (this);
    // modKnobStyle is declared after depthKnob and is therefore destroyed first, so the knob has
    // to let go of the style here.
    depthKnob.setLookAndFeel (nullptr);
}

void FxModKnob::attachToState (juce::ValueTree tree, const juce::String& depthKey, const juce::String& sourceKey,
                               const juce::String& unitTag)
{
    bindSliderToProperty (tree, depthKey, 0.0f, { -1.0, 1.0 }, depthKnob);
    // The selector runs in whole steps from 0 to the shared count minus 1; a count of 17 would
    // give sources 0 to 16.
    bindSliderToProperty (tree, sourceKey, 0.0f, { 0.0, (double) sharedInt->value - 1.0, 1.0 }, sourceSelector);

    // Changes that reach the tree from elsewhere (snapshots, presets) arrive through the values.
    sourceSelector.getValueObject().addListener (this);
    // The sliders adopt a change of their Value without calling onValueChange, so these listeners
    // are needed as well as the callbacks set in the constructor.
    depthKnob.getValueObject().addListener (this);

    buildSourceList (unitTag);
    depthKnob.textFromValueFunction = [this] (double depth) { return nq::modulation::makeDepthText (depth, *curves); };
    refreshSourceDisplay();

    startTimer (settleTimer, 1000);
    // Replaces the constructor's hook timer if it is still running. If that one has already fired,
    // it did nothing because the slot was not attached yet.
    startTimer (hookTimer, 1000);
    reportDepth();
    attached = true;
}

void FxModKnob::setKnobColour (juce::Colour colour)
{
    // Kept as a member because a drag overwrites the knob's background colour, and leaving or
    // dropping must restore it.
    knobColour = colour;
    depthKnob.setColour (juce::Slider::backgroundColourId, colour);
    depthKnob.repaint();
    repaint();
}

void FxModKnob::setOutlineColour (juce::Colour colour)
{
    outlineColour = colour;
    depthKnob.setColour (juce::Slider::rotarySliderOutlineColourId, colour);
}

void FxModKnob::setSource (int source)
{
    // Synchronous, so the display and the reported depth are up to date on return. Setting the
    // source already held triggers no callback.
    sourceSelector.setValue (source, juce::sendNotificationSync);
}

void FxModKnob::refreshSourceDisplay()
{
    const auto source = juce::jlimit (0, sharedInt->value - 1, getSource());
    depthKnob.getProperties().set ("modsrc", nq::modulation::sourceLabel (source));
    depthKnob.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);

    juce::Colour sourceColour;

    if (source == 0)
    {
        depthKnob.setColour (juce::Slider::trackColourId, {});
        depthKnob.setColour (juce::Slider::textBoxTextColourId, {});
        depthKnob.setColour (juce::Slider::textBoxBackgroundColourId, knobColour);
        depthKnob.setMouseCursor (juce::MouseCursor::NormalCursor);
        // This writes through to the bound depth: a stored depth of 0.4 with source 0 becomes 0.
        // Code that restores both must not let a refresh run while the source is still 0.
        depthKnob.setValue (0.0, juce::sendNotificationSync);  // clearing a source clears its depth
    }
    else if (source <= 16)
    {
        const bool isMacro = source > 8;
        sourceColour = isMacro ? palette->extraRole (1, 0) : juce::Colour (0xffa0a0a0);
        depthKnob.setColour (juce::Slider::trackColourId, sourceColour);
        depthKnob.setColour (juce::Slider::textBoxTextColourId, isMacro ? sourceColour : juce::Colour (0xffb8b8b8));
        depthKnob.setColour (juce::Slider::textBoxBackgroundColourId, activeSourceBoxColour);
    }

    int polarity = 0;

    if (source > 0)
    {
        // With no enclosing unit scope, the kind and index found last are used, starting from 0
        // and 0.
        if (auto* unit = findParentComponentOfClass<ModulationUnitScope>())
        {
            cachedUnitKind = unit->getModulationUnitKind();
            cachedUnitIndex = unit->getModulationUnitIndex();
        }

        // The query counts modulators from 0 and sources count from 1, so source 3 asks about
        // modulator 2. An empty function or an unknown answer leaves polarity at 0.
        if (const auto bipolar = polarityQuery ? polarityQuery (cachedUnitKind, cachedUnitIndex, source - 1) : std::nullopt)
        {
            polarity = *bipolar ? 1 : 0;
            depthKnob.getProperties().set ("polindex", polarity);
        }
    }

    if (auto* knob = findParentComponentOfClass<NqModulatableKnob>())
    {
        // Also called for source 0, where the colour is still the default transparent one.
        knob->setModulationSource (slotIndex, sourceColour, polarity);
        knob->repaint();
    }

    depthKnob.repaint();
}

void FxModKnob::buildSourceList (const juce::String& unitTag)
{
    // The order matters: itemDropped turns a position in this list into a source number.
    sourceNames = nq::modulation::acceptedDragDescriptions (unitTag);
}

void FxModKnob::showSourceMenu()
{
    auto* editor = editorAbove (*this);

    if (editor == nullptr || ! isEnabled())
        return;

    // Sizes scale with the editor and are truncated: at 1210 by 810 the minimum width is 133 and
    // the item height 26.
    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (this)
                             .withMinimumWidth ((int) (0.11 * editor->getWidth()))
                             .withStandardItemHeight ((int) (0.033 * editor->getHeight()))
                             .withMaximumNumColumns (8);

    // The menu returns at once and the slot may be deleted while it is open, hence the weak
    // reference. A result that maps to no source leaves the slot as it is.
    nq::modulation::buildModulatorMenu().showMenuAsync (options, [weak = juce::WeakReference<FxModKnob> (this)] (int result) {
        if (weak == nullptr)
            return;

        if (const auto source = nq::modulation::sourceForMenuResult (result))
            weak->setSource (*source);
    });
}

void FxModKnob::paint (juce::Graphics& g)
{
    g.fillAll (knobColour);
}

void FxModKnob::resized()
{
    // The one-pixel margin lets the knobColour painted behind show as a border; the clamps keep
    // tiny slots from giving negative sizes.
    depthKnob.setBounds (1, 1, juce::jmax (0, getWidth() - 2), juce::jmax (0, getHeight() - 2));

    if (isTimerRunning (settleTimer) || isTimerRunning (blinkTimer))
    {
        stopTimer (settleTimer);
        stopTimer (blinkTimer);
    }

    // Another chance to hook for a slot that was not inside an editor earlier; once hooked, the
    // callback has no effect.
    if (isShowing())
        startTimer (hookTimer, 2000);
}

void FxModKnob::enablementChanged()
{
    if (attached && ! hookedToEditor)
        hookToEditor();

    if (editorAbove (*this) != nullptr)
        refreshSourceDisplay();

    // When disabled, clicks pass by the depth knob, so neither a drag nor the source menu can
    // start from it.
    depthKnob.setInterceptsMouseClicks (isEnabled(), isEnabled());
}

bool FxModKnob::isInterestedInDragSource (const SourceDetails& details)
{
    return isEnabled() && sourceNames.contains (details.description.toString());
}

void FxModKnob::itemDragEnter (const SourceDetails& details)
{
    if (sourceNames.contains (details.description.toString()))
        depthKnob.setColour (juce::Slider::backgroundColourId, dragHighlight);
}

void FxModKnob::itemDragExit (const SourceDetails& details)
{
    if (sourceNames.contains (details.description.toString()))
        depthKnob.setColour (juce::Slider::backgroundColourId, knobColour);
}

void FxModKnob::itemDropped (const SourceDetails& details)
{
    const auto index = sourceNames.indexOf (details.description.toString());

    if (index < 0)
        return;

    // Position 0 is source 1, so position 8 becomes source 9.
    setSource (index + 1);
    // Needed when the dropped source is the one already assigned, since setSource then triggers no
    // refresh.
    refreshSourceDisplay();
    depthKnob.setColour (juce::Slider::backgroundColourId, knobColour);
}

void FxModKnob::timerCallback (int timerId)
{
    switch (timerId)
    {
        case settleTimer:
            stopTimer (settleTimer);
            break;

        case blinkTimer:
            // Hovering starts this timer at 10 ms so the first flip comes at once; from here on it
            // runs every 350 ms.
            startTimer (blinkTimer, 350);
            depthKnob.getProperties().set (indicatorKey, 1 - (int) depthKnob.getProperties()[indicatorKey]);
            depthKnob.repaint();
            break;

        case hookTimer:
            // Runs once per start. If hooking fails, attachToState, resized or enablementChanged
            // can try again.
            stopTimer (hookTimer);
            hookToEditor();
            break;

        default:
            break;
    }
}

void FxModKnob::valueChanged (juce::Value& value)
{
    // JUCE hands listeners a temporary copy of the Value, so comparing addresses would fail; the
    // underlying source has to be compared.
    if (value.refersToSameSourceAs (sourceSelector.getValueObject()))
    {
        refreshSourceDisplay();
        reportDepth();
    }
    else if (value.refersToSameSourceAs (depthKnob.getValueObject()))
        reportDepth();
    else if (value.refersToSameSourceAs (hoveredModulatorValue))
        updateHoverBlink();
    else if (value.refersToSameSourceAs (refreshValue))
        refreshSourceDisplay();
}

void FxModKnob::hookToEditor()
{
    auto* editor = editorAbove (*this);

    // Hooks at most once, and the flag is never cleared, so the slot stays linked to the first
    // editor it finds.
    if (hookedToEditor || ! attached || editor == nullptr)
        return;

    refreshValue.referTo (editor->modulationRefreshValue);
    hoveredModulatorValue.referTo (editor->hoveredModulator);
    // Added after referTo, so that redirecting the values does not itself call valueChanged; the
    // refresh below brings the display up to date instead.
    refreshValue.addListener (this);
    hoveredModulatorValue.addListener (this);
    hookedToEditor = true;
    refreshSourceDisplay();
}

void FxModKnob::updateHoverBlink()
{
    const auto source = getSource();

    if (source < 1)
    {
        stopTimer (blinkTimer);
        return;
    }

    if (nq::modulation::hoveredSource (hoveredModulatorValue.toString(), unitTagOfEnclosingUnit()) == source)
    {
        startTimer (blinkTimer, 10);
        return;
    }

    stopTimer (blinkTimer);

    // The blink may have stopped in its lit phase, so the property is put back to 0, with a
    // repaint just in that case.
    if ((int) depthKnob.getProperties()[indicatorKey] == 1)
    {
        depthKnob.getProperties().set (indicatorKey, 0);
        depthKnob.repaint();
    }
}

void FxModKnob::reportDepth()
{
    // Does nothing outside an NqModulatableKnob. Slots under the same knob need different
    // slotIndex values, or they report to the same place.
    if (auto* knob = findParentComponentOfClass<NqModulatableKnob>())
        knob->setModulationDepthDisplay (slotIndex, depthKnob.getValue());
}

juce::String FxModKnob::unitTagOfEnclosingUnit()
{
    if (auto* unit = findParentComponentOfClass<ModulationUnitScope>())
        return "m" + juce::String (unit->getModulationUnitKind() + 1) + juce::String (unit->getModulationUnitIndex() + 1);

    return {};
}

std::optional<bool> FxModKnob::askProcessorPolarity (int unitKind, int unitIndex, int modulator) const
{
    auto* editor = editorAbove (*this);

    // No editor means the answer is unknown, which differs from a false for a unipolar modulator.
    if (editor == nullptr)
        return std::nullopt;

    return editor->getProcessor().isModulatorBipolar (unitKind, unitIndex, modulator);
}
