/*
 * Checks that the VST3 at NQ_VST3_PATH loads, printing the loader's error text otherwise.
 */
#include <gtest/gtest.h>
#include "testhost/PluginRunner.h"
TEST (SmokeHost, loads) { juce::String e; auto p = PluginRunner::load (juce::File (NQ_VST3_PATH), 48000, 512, e); ASSERT_NE (p, nullptr) << e; }
