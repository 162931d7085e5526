#pragma once

#include <juce_core/juce_core.h>

// The number written as "pluginVersion": "a.b.c" gives a + b / 10 + c / 10^(digits of c + 1),
// "a.b" gives a + b / 10^(digits of b + 1); any other form gives 1.0.
double versionStringToNumber (const juce::String& text);
