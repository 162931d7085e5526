#pragma once

#include <juce_graphics/juce_graphics.h>

// Row icons of the in-editor file browser, designed in a 512-unit box as outlines to fill:
// a folder with a tab, and a sheet with a folded top-left corner.
namespace nq
{
juce::Path makeFolderIcon();
juce::Path makeFileIcon();
} // namespace nq
