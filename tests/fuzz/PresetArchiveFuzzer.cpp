// Saves arbitrary bytes as a ".zip" preset file and loads it the way the editor does. The
// reader must refuse what it cannot take without harm; an archive it accepts must apply, and a
// preset saved afterwards must read back. Only accepted archives pay for a processor.
#include "core/NqMarlov3AudioProcessor.h"
#include "state/MainPresetFiles.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <cstdlib>

namespace
{
// Never destroyed, so the exit handler that removes the file can still name it.
const juce::File& inputFile()
{
    static const auto* file = new juce::File (juce::File::getSpecialLocation (juce::File::tempDirectory)
                                                  .getChildFile ("nq-preset-archive-fuzz-" + juce::String (juce::Random().nextInt64()) + ".zip"));
    return *file;
}

void removeInputFile() { inputFile().deleteFile(); }

bool writeInput (const uint8_t* data, size_t size)
{
    inputFile().deleteFile();
    juce::FileOutputStream out (inputFile());
    return out.openedOk() && out.write (data, size);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Never torn down: libFuzzer exits from inside its driver, after which JUCE's shutdown would
    // run against singletons that static destruction has already taken apart.
    static const auto* juce = new juce::ScopedJuceInitialiser_GUI();
    static const auto rootTag = NqMarlov3AudioProcessor().stateRootTag;
    static const int registered = std::atexit (removeInputFile);
    juce::ignoreUnused (juce, registered);

    if (! writeInput (data, size))
        std::abort();

    if (presetfiles::readPresetArchive (inputFile(), rootTag).outcome != presetfiles::ArchiveReadOutcome::accepted)
        return 0;

    NqMarlov3AudioProcessor processor;

    if (presetfiles::loadMainPreset (processor, inputFile()) != presetfiles::ArchiveReadOutcome::accepted)
        std::abort();

    const auto saved = presetfiles::buildPresetArchive (processor.createStateXml ({}), "x.nqkelvo", juce::Time::getCurrentTime());

    if (presetfiles::readStateFromArchive (saved, rootTag, "x").outcome != presetfiles::ArchiveReadOutcome::accepted)
        std::abort();

    return 0;
}
