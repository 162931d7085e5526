#pragma once

#include <juce_graphics/juce_graphics.h>

// The files an editor-mode script names: paths relative to the working directory, and the PNG
// screenshots it writes and compares with.
namespace ScriptFiles
{
juce::File resolve (const juce::String& path);

// Replaces the file; false when it cannot be written.
bool writePng (const juce::Image& image, const juce::File& file);

// Null when the file is missing or holds no image.
juce::Image readImage (const juce::File& file);
} // namespace ScriptFiles
