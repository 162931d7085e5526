#pragma once

#include <juce_graphics/juce_graphics.h>

// Geometry of a knob's arc, filled by a style just before drawing, and the routine that strokes a
// value or modulation-depth arc on it. Angles in radians, 0 at twelve o'clock, clockwise.
struct KnobArcParams
{
    float centreX = 0.0f;
    float centreY = 0.0f;
    float radius = 0.0f;
    float startAngle = 0.0f;  // the arc starts here (for a depth arc: the knob's value angle)
    float minAngle = 0.0f;    // no arc end goes below this ...
    float maxAngle = 0.0f;    // ... or above this
    float angleRange = 0.0f;  // the angle a proportion of 1.0 spans
    float strokeWidth = 0.0f;

    // Mode 1: two halves spread around startAngle, the lower one darkened, the upper one lightened
    // (by 0.8 per channel); any other mode: one arc from startAngle in the colour as given.
    void drawArc (juce::Graphics& g, float proportion, int mode, float radiusFactor, juce::Colour colour) const;
};

// The same record for the swing knob, whose centre x is a whole pixel.
struct SwingArcParams
{
    int centreX = 0;
    float centreY = 0.0f;
    float radius = 0.0f;
    float startAngle = 0.0f;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
    float angleRange = 0.0f;
    float strokeWidth = 0.0f;

    void drawArc (juce::Graphics& g, float proportion, int mode, float radiusFactor, juce::Colour colour) const;
};
