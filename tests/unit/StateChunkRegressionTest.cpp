#include "core/NqMarlov3AudioProcessor.h"
#include "state/StateDocumentParser.h"

#include <gtest/gtest.h>

// Every kept hostile input loads into a fresh processor without harm: a refused one changes
// nothing, and the state saved afterwards always reads back.
TEST (StateChunkFuzzRegressions, KeptInputsLoadAndSaveCleanly)
{
    const juce::File directory (NQ_FUZZ_REGRESSION_DIR);
    const auto inputs = directory.findChildFiles (juce::File::findFiles, false, "*.bin");

    for (const auto& input : inputs)
    {
        SCOPED_TRACE (input.getFileName());
        juce::MemoryBlock data;
        ASSERT_TRUE (input.loadFileAsData (data));

        NqMarlov3AudioProcessor processor;
        juce::MemoryBlock before;
        processor.getStateInformation (before);
        processor.setStateInformation (data.getData(), (int) data.getSize());

        juce::MemoryBlock saved;
        processor.getStateInformation (saved);
        EXPECT_NE (state::parseStateChunk (saved.getData(), (int) saved.getSize()), nullptr);

        if (state::parseStateChunk (data.getData(), (int) data.getSize()) == nullptr)
        {
            EXPECT_EQ (saved, before);
        }
    }
}
