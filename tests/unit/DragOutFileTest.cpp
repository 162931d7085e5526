// The recorder's drag-out file: its bytes for small takes, and the private folder it is written
// to (links planted at the old shared place or at the file's name are never followed).
#include "engine/MidiFileExport.h"
#include "gui/global/DragOutFile.h"
#include "gui/global/PrivateTempFolder.h"
#include "support/GuiTestSupport.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<juce::uint8>;

// The tick is a double because a take may hold positions between two ticks, such as 10.4 in the
// table below.
struct TimedEvent
{
    juce::MidiMessage message;
    double tick;
};

// Velocity 100 and note 60 appear in the expected bytes as 0x64 and 0x3c.
juce::MidiMessage on (int note)  { return juce::MidiMessage::noteOn (1, note, (juce::uint8) 100); }
juce::MidiMessage off (int note) { return juce::MidiMessage::noteOff (1, note, (juce::uint8) 0); }
// 500000 microseconds per quarter note, which is 07 a1 20 in the three data bytes of the tempo
// event.
juce::MidiMessage tempo()        { return juce::MidiMessage::tempoMetaEvent (500000); }

// The messages are made with time 0, so the tick added here becomes their time. The sequence sorts
// by time and keeps the given order for equal times.
juce::MidiMessageSequence takeOf (std::initializer_list<TimedEvent> events)
{
    juce::MidiMessageSequence take;
    for (const auto& e : events)
        take.addEvent (e.message, e.tick);
    return take;
}

Bytes bytesOf (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const juce::uint8*> (block.getData());
    return { data, data + block.getSize() };
}

// Header chunk, then the track chunk around `events` (which end with the end of track).
Bytes fileWith (Bytes events)
{
    // The header says format 1, one track and 0x03c0 = 960 ticks per quarter note. The upper two
    // bytes of the track length are fixed at 0 here, so `events` must stay below 65536 bytes.
    Bytes file { 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0x03, 0xc0, 'M', 'T', 'r', 'k', 0, 0 };
    file.push_back ((juce::uint8) (events.size() >> 8));
    file.push_back ((juce::uint8) events.size());
    file.insert (file.end(), events.begin(), events.end());
    return file;
}

// Each of these events starts with its delta time of 0, so they fit only where no time has passed
// since the event before.
const Bytes tempoEvent { 0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20 };
const Bytes nameEvent { 0x00, 0xff, 0x03, 0x07, 'M', 'i', 'd', 'i', 'R', 'e', 'c' };
const Bytes endOfTrack { 0x00, 0xff, 0x2f, 0x00 };

Bytes joined (std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& part : parts)
        all.insert (all.end(), part.begin(), part.end());
    return all;
}

struct FileCase
{
    const char* description;
    juce::MidiMessageSequence take;
    Bytes expected;
};

class DragOutFileBytes : public ::testing::TestWithParam<FileCase> {};

TEST_P (DragOutFileBytes, MatchTheStandardMidiFileLayout)
{
    juce::MemoryOutputStream out;
    ASSERT_TRUE (writeRecorderMidiFile (GetParam().take, out));
    EXPECT_EQ (bytesOf (out.getMemoryBlock()), fileWith (GetParam().expected));
}

// Delta times use seven bits per byte: 480 = 3 * 128 + 96 becomes 83 60. In the second case the
// note at 10.4 lands on tick 10, hence delta 0, and the note-off at 20 gets 0a. In the third the
// note at -5 is written with delta 0, but the tempo after it still counts from -5 and gets 05. The
// track name follows the events up to tick 0.
const FileCase fileCases[] = {
    { "note-on at tick 0 comes between the tempo and the track name",
      takeOf ({ { tempo(), 0.0 }, { on (60), 0.0 }, { off (60), 480.0 } }),
      joined ({ tempoEvent, { 0x00, 0x90, 0x3c, 0x64 }, nameEvent, { 0x83, 0x60, 0x80, 0x3c, 0x00 }, endOfTrack }) },
    { "running status leaves out a repeated status byte",
      takeOf ({ { tempo(), 0.0 }, { on (60), 10.0 }, { on (64), 10.4 }, { off (60), 20.0 } }),
      joined ({ tempoEvent, nameEvent, { 0x0a, 0x90, 0x3c, 0x64, 0x00, 0x40, 0x64, 0x0a, 0x80, 0x3c, 0x00 }, endOfTrack }) },
    { "an event before tick 0 is written with delta 0",
      takeOf ({ { on (60), -5.0 }, { tempo(), 0.0 }, { off (60), 7.0 } }),
      joined ({ { 0x00, 0x90, 0x3c, 0x64, 0x05, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20 }, nameEvent,
                { 0x07, 0x80, 0x3c, 0x00 }, endOfTrack }) },
    { "an empty take holds only the track name",
      {}, joined ({ nameEvent, endOfTrack }) },
};

INSTANTIATE_TEST_SUITE_P (Table, DragOutFileBytes, ::testing::ValuesIn (fileCases), CaseNameFromDescription());

#if ! JUCE_WINDOWS
// The folder tests compare owners by user id and set permission bits, which is why they are left
// out on Windows.
const auto me = getuid();

juce::MidiMessageSequence shortTake()
{
    return takeOf ({ { tempo(), 0.0 }, { on (60), 0.0 }, { off (60), 480.0 } });
}

bool isLink (const juce::File& file) { return file.isSymbolicLink(); }

TEST (PrivateTempFolder, RuntimeFolderIsUsedOnlyWhenItIsPrivate)
{
    TemporaryFolder shared;
    const auto runtime = shared / "runtime";
    ASSERT_TRUE (runtime.createDirectory());
    // The user id in the name keeps the fallback folders of different users apart in one shared
    // place.
    const auto fallback = shared / ("nq-kelvo-free-" + juce::String ((juce::int64) me));

    chmod (runtime.getFullPathName().toRawUTF8(), 0700);
    EXPECT_EQ (nq::choosePrivateFolder (runtime.getFullPathName(), shared.get(), me), runtime);

    const auto link = shared / "runtime-link";
    ASSERT_TRUE (runtime.createSymbolicLink (link, true));
    // Mode 0755 lets other users read the folder, which is enough to make it unfit, although it
    // was accepted with 0700 just before.
    chmod (runtime.getFullPathName().toRawUTF8(), 0755);

    for (const auto& candidate : { runtime.getFullPathName(), link.getFullPathName(), juce::String ("relative/dir"),
                                   juce::String() })
    {
        // Whatever is wrong with the candidate, the answer is the same fallback. Later rounds meet
        // the folder that already exists and must accept it again.
        EXPECT_EQ (nq::choosePrivateFolder (candidate, shared.get(), me), fallback) << candidate;
        EXPECT_TRUE (nq::isPrivateFolder (fallback, me));
    }
}

TEST (PrivateTempFolder, FallbackFolderLeftOpenIsClosedAgain)
{
    TemporaryFolder shared;
    const auto fallback = shared / ("nq-kelvo-free-" + juce::String ((juce::int64) me));
    ASSERT_TRUE (fallback.createDirectory());
    // Set explicitly, because the mode a new folder gets depends on the umask of the process.
    chmod (fallback.getFullPathName().toRawUTF8(), 0777);

    EXPECT_EQ (nq::choosePrivateFolder ({}, shared.get(), me), fallback);
    EXPECT_TRUE (nq::isPrivateFolder (fallback, me));
}

TEST (PrivateTempFolder, FoldersOfAnotherOwnerOrLinksAreRefused)
{
    TemporaryFolder shared, elsewhere;
    // Asking on behalf of another id gives a foreign owner without the root rights that changing
    // the real owner would need.
    const auto stranger = me + 1;

    // Everything here belongs to us, so to a stranger none of it is private.
    chmod (elsewhere.get().getFullPathName().toRawUTF8(), 0700);
    EXPECT_FALSE (nq::isPrivateFolder (elsewhere.get(), stranger));
    // A fallback made by this process would belong to us as well, so no folder is left for the
    // stranger and the empty File is returned.
    EXPECT_EQ (nq::choosePrivateFolder (elsewhere.get().getFullPathName(), shared.get(), stranger), juce::File());

    // A link planted at the fallback's name is refused, not followed.
    const auto planted = shared / ("nq-kelvo-free-" + juce::String ((juce::int64) me));
    // The target is our own folder with mode 0700, so the link itself is the only reason to refuse
    // it.
    ASSERT_TRUE (elsewhere.get().createSymbolicLink (planted, true));
    EXPECT_EQ (nq::choosePrivateFolder ({}, shared.get(), me), juce::File());
    // The empty File can be handed straight on: the writer answers it with an empty File too.
    EXPECT_EQ (nq::writeDragOutFile (shortTake(), nq::choosePrivateFolder ({}, shared.get(), me)), juce::File());
    EXPECT_FALSE ((elsewhere / "file.mid").exists());
}

TEST (DragOutFile, LinksAtTheSharedPlaceAndAtTheNameAreNeverWrittenThrough)
{
    TemporaryFolder shared, victims;
    victims.addFiles ({ "a.txt", "b.txt" }, "keep me");
    // createSymbolicLink is called on the target and takes the place of the link. This one leads
    // from the shared folder to a.txt, the later one from the private folder to b.txt.
    ASSERT_TRUE ((victims / "a.txt").createSymbolicLink (shared / "file.mid", true));

    const auto folder = nq::choosePrivateFolder ({}, shared.get(), me);
    ASSERT_NE (folder, juce::File());
    ASSERT_TRUE ((victims / "b.txt").createSymbolicLink (folder.getChildFile ("file.mid"), true));

    const auto written = nq::writeDragOutFile (shortTake(), folder);
    // The file has the name of the planted link but is a real file, so the link was replaced and
    // b.txt kept its text. The link in the shared folder is still there.
    ASSERT_EQ (written, folder.getChildFile ("file.mid"));
    EXPECT_FALSE (isLink (written));
    EXPECT_TRUE (isLink (shared / "file.mid"));

    for (const auto* name : { "a.txt", "b.txt" })
        EXPECT_EQ ((victims / name).loadFileAsString(), "keep me") << name;

    juce::FileInputStream in (written);
    // Reading the result back shows that it is a complete MIDI file.
    juce::MidiFile read;
    EXPECT_TRUE (read.readFrom (in));
    EXPECT_EQ (folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*").size(), 1)
        << "no temporary file is left behind";
}

TEST (DragOutFile, MissingFolderWritesNothing)
{
    TemporaryFolder shared;
    // The writer does not make a missing folder; choosing and creating it is the part of
    // choosePrivateFolder.
    EXPECT_EQ (nq::writeDragOutFile (shortTake(), shared / "gone"), juce::File());
    EXPECT_EQ (nq::writeDragOutFile (shortTake(), juce::File()), juce::File());
    EXPECT_FALSE ((shared / "gone").exists());
}
#endif
} // namespace
