/*
 * Resolves script paths and reads and writes the images they name.
 */
#include "testhost/ScriptFiles.h"

juce::File ScriptFiles::resolve (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

bool ScriptFiles::writePng (const juce::Image& image, const juce::File& file)
{
    // A FileOutputStream starts at the end of an existing file, so the new image would otherwise
    // follow the old bytes.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    return stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream);
}

juce::Image ScriptFiles::readImage (const juce::File& file)
{
    return file.existsAsFile() ? juce::ImageFileFormat::loadFrom (file) : juce::Image();
}
