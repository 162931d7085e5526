#pragma once

// Cubic Bezier easing from (0,0) to (1,1) with control points (x1, y1) and (x2, y2): solves
// X(t) = x with five Newton steps from t = x (t clamped to 0..1 after each) and returns Y(t).
// Callers pass control points whose x-derivative stays positive on 0..1. Single precision.
float cubicBezierEase (float x, float x1, float y1, float x2, float y2) noexcept;
