#pragma once

#include "gui/foundation/KnobArcParams.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

// Drawing pieces the knob and slider styles share: the live/hover tests, the step-number glyph
// index, the modulation slots a modulatable knob writes on its value slider, fitted paths and the
// rounded pointer. Message thread only, like all painting.
namespace nq
{
constexpr float knobPi = juce::MathConstants<float>::pi;
constexpr float knobArcStart = 1.25f * knobPi;  // every knob's track spans 1.25 pi ..
constexpr float knobArcEnd = 2.75f * knobPi;    // .. 2.75 pi, whatever the slider's rotary angles
constexpr float modArcAngleRange = 1.6f * knobPi;
constexpr juce::uint32 defaultModTrackArgb = 0xff202020;

// A control whose name is "----" stands for an unassigned control and is drawn inactive.
bool isPlaceholderName (const juce::String& name);

// Enabled (itself and every parent) and not named "----".
bool isLiveKnob (const juce::Component& slider);

// Under the mouse or being dragged, and enabled.
bool isKnobHovered (const juce::Component& slider);

// The numberPaths entry for a control named after a step: the name's leading integer clamped to
// 1..32 before the 1 is taken off, so "0", "" and "Pitch" show 1, "40" and huge numbers 32.
int stepGlyphIndex (const juce::String& name);

// One modulation slot as NqModulatableKnob writes it: "Mod<n>", "polindex<n>", "mod<n>trkcolor".
struct ModulationSlot
{
    double depth = 0.0;  // 0 draws nothing
    int mode = 0;        // 1 = two-sided arc
    juce::Colour colour;
};

ModulationSlot readModulationSlot (const juce::Component& slider, int slotNumber, juce::uint32 defaultColourArgb);

// Depth arcs of slots 1 and 2 at radius factors 0.9 and 0.76, each in its slot's mode and colour.
template <typename ArcParams>
void drawModulationArcs (juce::Graphics& g, const juce::Component& slider, const ArcParams& arc)
{
    constexpr float radiusFactors[] = { 0.9f, 0.76f };

    for (int slot = 1; slot <= 2; ++slot)
    {
        const auto mod = readModulationSlot (slider, slot, defaultModTrackArgb);

        if (mod.depth != 0.0)
            arc.drawArc (g, (float) mod.depth, mod.mode, radiusFactors[slot - 1], mod.colour);
    }
}

// The arc record of a knob whose depth arcs start at its value angle and stay on the track.
KnobArcParams makeKnobArc (float centreX, float centreY, float radius, float valueAngle, float strokeWidth);

// A copy of the path mapped onto the box, with or without keeping its proportions (centred).
// An empty box or path gives an empty path, never a path left at its design size.
juce::Path fittedPath (const juce::Path& path, juce::Rectangle<float> box, bool keepProportions);

juce::Path circlePath (float centreX, float centreY, float radius);

// The path scaled by the factor about the point.
juce::Path scaledAbout (const juce::Path& path, float factor, float centreX, float centreY);

// The outline of an arc of the given radius stroked with mitred joints and butt ends.
juce::Path strokedArc (float centreX, float centreY, float radius, float fromAngle, float toAngle, float thickness);

void strokeMitred (juce::Graphics& g, const juce::Path& path, float thickness);

// The rounded pointer bar (-0.12 r, -0.57 r, 0.24 r, 0.53 r, corners 2) turned to the angle about
// the centre, filled 0xffeaeae1 and outlined 1.0 wide in 0xff2d2d1f.
void drawRoundedPointer (juce::Graphics& g, float radius, float angle, float centreX, float centreY);

// A linear gradient from the top middle to the bottom middle of the path's bounds.
juce::ColourGradient verticalGradient (const juce::Path& path, juce::Colour top, juce::Colour bottom);

// "-" justified left and "+" justified right in the box, typeface "Bold", height factor 1.5.
void drawCentreSigns (juce::Graphics& g, juce::Rectangle<float> box, juce::Colour colour);

// What a radius cache was built from. A shared style draws many knobs; comparing every input keeps
// a paint identical to a fresh build when two knobs share a radius but not a place or a colour.
struct KnobCacheKey
{
    juce::Rectangle<float> bounds;
    float radius = 0.0f, centreX = 0.0f, centreY = 0.0f, strokeWidth = 0.0f;
    juce::uint32 colourArgb = 0;

    bool operator== (const KnobCacheKey& other) const;
    bool operator!= (const KnobCacheKey& other) const { return ! operator== (other); }
};

// True when the key differs from the stored one (or none is stored); the key is then stored.
bool cacheNeedsRebuild (std::optional<KnobCacheKey>& stored, const KnobCacheKey& key);
} // namespace nq
