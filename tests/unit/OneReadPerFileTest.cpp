// Fault: every reader checked by path that a file was a regular one, then opened the path again
// with a blocking open: a preset swapped for a FIFO in between blocked the editor's message thread
// for good. Now each reader opens the path once, without blocking, and asks that descriptor what
// it is, so whatever lies at the path, the reader returns at once.
#include "state/BoundedRead.h"
#include "state/PresetArchiveReader.h"
#include "state/XmlDocumentReader.h"
#include "state/XmlPresetFile.h"
#include "support/BoundedRun.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#if ! JUCE_WINDOWS
 #include <sys/stat.h>

using presetfiles::ReadOutcome;

TEST (OneReadPerFile, WhatLiesAtThePathIsAskedOfTheOpenedDescriptor)
{
    const auto folder = std::make_shared<TemporaryFolder>();
    const auto fifo = *folder / "preset.pchsq";
    ASSERT_EQ (mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);
    (*folder / "small.xml").replaceWithText ("<A/>");

    struct Case { const char* what; juce::File file; ReadOutcome expected; };
    const Case cases[] = {
        { "FIFO", fifo, ReadOutcome::unreadable },
        { "folder", folder->get(), ReadOutcome::missing },
        { "missing", *folder / "gone.xml", ReadOutcome::missing },
        { "inside a file", *folder / "small.xml/x", ReadOutcome::missing },
        { "above the limit", *folder / "small.xml", ReadOutcome::tooLarge },
        { "regular file", *folder / "small.xml", ReadOutcome::read },
    };

    for (const auto& c : cases)
    {
        auto outcome = std::make_shared<ReadOutcome> (ReadOutcome::read);
        const auto limit = c.expected == ReadOutcome::tooLarge ? 3 : 100;

        ASSERT_TRUE (finishesWithin ([folder, file = c.file, outcome, limit]
                                     {
                                         juce::MemoryBlock bytes;
                                         *outcome = presetfiles::readFileBounded (file, limit, bytes);
                                     }))
            << c.what << ": the read blocks";
        EXPECT_EQ (*outcome, c.expected) << c.what;
    }
}

TEST (OneReadPerFile, EveryReaderRefusesAFifoWithoutBlocking)
{
    const auto folder = std::make_shared<TemporaryFolder>();
    const auto fifo = *folder / "fifo";
    ASSERT_EQ (mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);

    const std::pair<const char*, std::function<bool()>> readers[] = {
        { "XML file", [fifo] { return state::parseXmlFile (fifo) == nullptr; } },
        { "unit, scale or chord preset", [fifo] { return presetfiles::readXmlPresetFile (fifo) == nullptr; } },
        { "main preset", [fifo] { return presetfiles::readPresetArchive (fifo, "NQKELVOFREE").document == nullptr; } },
    };

    for (const auto& [what, refuses] : readers)
    {
        auto refused = std::make_shared<bool> (false);
        ASSERT_TRUE (finishesWithin ([folder, refuses = refuses, refused] { *refused = refuses(); })) << what << ": blocks";
        EXPECT_TRUE (*refused) << what;
    }
}
#endif
