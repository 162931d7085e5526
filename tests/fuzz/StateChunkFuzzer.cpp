// Feeds arbitrary bytes to the host state reader, then checks that whatever the reader accepted,
// the writer's chunk is accepted again. A refused chunk touches no processor, so only accepted
// documents pay for building a fresh one (which setStateInformation would then load).
#include "core/NqMarlov3AudioProcessor.h"
#include "state/StateDocumentParser.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Never torn down: libFuzzer exits from inside its driver, after which JUCE's shutdown would
    // run against singletons that static destruction has already taken apart.
    static const auto* juce = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (juce);

    if (size > (size_t) std::numeric_limits<int>::max())
        return 0;

    auto document = state::parseStateChunk (data, (int) size);

    if (document == nullptr)
        return 0;

    NqMarlov3AudioProcessor processor;
    processor.loadStateFromXml (document.get(), {});

    juce::MemoryBlock saved;
    processor.getStateInformation (saved);

    if (state::parseStateChunk (saved.getData(), (int) saved.getSize()) == nullptr)
        std::abort();

    return 0;
}
