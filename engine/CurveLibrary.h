#pragma once

#include <functional>

// Numbered shaping functions on 0..1 (numbers 0..20) from which the modulator engines and the
// waveform display build their shape tables. Number 18 and numbers outside 0..20 give curve 0.
std::function<float (float)> makeCurveFunction (int curveNumber);

// Curve 7, the S-curve.
std::function<float (float)> makeSCurveFunction();
