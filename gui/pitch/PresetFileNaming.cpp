/*
 * Builds the save path; `extension` needs its leading dot, because getFileExtension returns one.
 */
#include "gui/pitch/PresetFileNaming.h"

juce::File withPresetExtension (const juce::File& chosen, const juce::String& extension)
{
    if (chosen.getFileExtension().equalsIgnoreCase (extension))
        return chosen;

    return juce::File (chosen.getFullPathName() + extension);
}
