#pragma once

#include <juce_core/juce_core.h>

#include <string>

// State text in the plug-in's own chunk frame ("VC2!", the length with its end byte, the text,
// 0), taken as it stands: hostile or broken documents that the plug-in's writer would never make.
inline juce::MemoryBlock rawStateChunk (const std::string& text)
{
    juce::MemoryOutputStream out;
    out.write ("VC2!", 4);
    out.writeInt ((int) text.size() + 1);
    out.write (text.data(), text.size());
    out.writeByte (0);
    return out.getMemoryBlock();
}

// A main preset archive holding `text`, deflated as another tool may write it.
inline juce::MemoryBlock rawPresetArchive (const std::string& text)
{
    juce::ZipFile::Builder builder;
    builder.addEntry (new juce::MemoryInputStream (text.data(), text.size(), true), 9, "a.nqkelvo",
                      juce::Time::getCurrentTime());
    juce::MemoryOutputStream out;
    builder.writeToStream (out, nullptr);
    return out.getMemoryBlock();
}
