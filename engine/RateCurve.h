#pragma once

// The free-rate knob's curve on 0..1: a rational approximation of (20^x - 1) / 19, 0 at 0 and
// 1 at 1. The engine turns it into hertz as mapRateCurve (x) x 19.99 + 0.01; the panel shows the
// rate with the same curve.
double mapRateCurve (double x) noexcept;
