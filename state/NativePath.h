#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>

// A JUCE file as a standard-library path, for the file-system queries JUCE does not offer.
namespace presetfiles
{
inline std::filesystem::path nativePath (const juce::File& file)
{
    return std::filesystem::u8path (file.getFullPathName().toStdString());
}
} // namespace presetfiles
