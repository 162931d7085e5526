#include "core/NqMarlov3AudioProcessor.h"
#include "state/MainPresetFiles.h"

#include <gtest/gtest.h>

// Every kept hostile archive loads into a fresh processor without harm: a refused one changes
// neither the state nor the current preset, and a preset saved afterwards always reads back.
TEST (PresetArchiveFuzzRegressions, KeptArchivesLoadCleanly)
{
    const auto inputs = juce::File (NQ_ARCHIVE_FUZZ_REGRESSION_DIR).findChildFiles (juce::File::findFiles, false, "*.zip");
    ASSERT_FALSE (inputs.isEmpty());

    for (const auto& input : inputs)
    {
        SCOPED_TRACE (input.getFileName());
        NqMarlov3AudioProcessor processor;
        juce::MemoryBlock before;
        processor.getStateInformation (before);

        if (presetfiles::loadMainPreset (processor, input) != presetfiles::ArchiveReadOutcome::accepted)
        {
            juce::MemoryBlock after;
            processor.getStateInformation (after);
            EXPECT_EQ (after, before);
            EXPECT_TRUE (processor.currentPresetFile.isEmpty());
        }

        const auto saved = presetfiles::buildPresetArchive (processor.createStateXml ({}), "x.nqkelvo",
                                                            juce::Time::getCurrentTime());
        EXPECT_EQ (presetfiles::readStateFromArchive (saved, processor.stateRootTag, "x").outcome,
                   presetfiles::ArchiveReadOutcome::accepted);
    }
}
