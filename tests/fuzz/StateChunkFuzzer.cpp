// Feeds arbitrary bytes to the host state reader of a fresh processor, then checks that whatever
// the reader accepted, the writer's chunk is accepted again.
#include "core/NqMarlov3AudioProcessor.h"
#include "state/StateDocumentParser.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static const juce::ScopedJuceInitialiser_GUI juce;

    if (size > (size_t) std::numeric_limits<int>::max())
        return 0;

    NqMarlov3AudioProcessor processor;
    processor.setStateInformation (data, (int) size);

    juce::MemoryBlock saved;
    processor.getStateInformation (saved);

    if (state::parseStateChunk (saved.getData(), (int) saved.getSize()) == nullptr)
        std::abort();

    return 0;
}
