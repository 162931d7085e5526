/*
 * Runs a processor's state through saving, editing and loading, and checks what survives. Most
 * tests save the processor to a document, change attributes or elements in it, load it back, and
 * then read the parameters, the live trees or the plain data derived from them. Saving is not
 * passive: it copies the live unit into the current snapshot. The first load differs from later
 * ones, because it runs inside the restore window, so the order of loads matters in the lock test.
 * The last test repeats saving and loading on a second thread while this one edits the trees.
 */
#include "core/NqMarlov3AudioProcessor.h"
#include "state/StateDocumentParser.h"
#include "state/StateTreePaths.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// The position in this list is the parameter index that setParameterValue and getParameterValue
// take: 1 is p1m11_ch, 5 is p0_gtp and 10 is p8_scale_root. On the saved root element each id sits
// one place later, because pluginVersion comes first.
const char* const parameterIds[] = { "p1m11_pwr", "p1m11_ch", "p1m11_snp", "p0_swing", "p0_goct", "p0_gtp", "p0_gch",
                                     "p8_scale_pwr", "p8_scale_type", "p8_scale_order", "p8_scale_root",
                                     "p8_scale_rootshift", "p0_clk_reset", "p0_clk_resync", "p0_midimute",
                                     "p0_midithru", "dummy" };

// Takes the route through the binary chunk, so the framing and the parser are part of each test
// that uses it. The caller owns the result and can edit it without touching the processor.
std::unique_ptr<juce::XmlElement> savedDocument (NqMarlov3AudioProcessor& processor)
{
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    return state::parseStateChunk (chunk.getData(), (int) chunk.getSize());
}

// The empty name leaves the stored preset name alone, so two texts taken around an operation
// differ only by what that operation did.
juce::String savedText (NqMarlov3AudioProcessor& processor)
{
    return processor.createStateXml ({}).toString();
}

// With an empty name, the presetname inside the document is the one that takes effect.
void load (NqMarlov3AudioProcessor& processor, juce::XmlElement& document)
{
    processor.loadStateFromXml (&document, {});
}

juce::ValueTree liveUnit (NqMarlov3AudioProcessor& processor)
{
    return state::liveUnitTree (processor.paramTree, 0, 0);
}

// Googletest builds a new fixture for each test, so each one starts with default values and with
// its first load still to come.
struct StateDocument : ::testing::Test
{
    NqMarlov3AudioProcessor processor;
};
} // namespace

TEST_F (StateDocument, FreshChunkHoldsEveryTreeAndParameterWithItsDefault)
{
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    // Nine bytes are the frame alone: four of magic, four of length and one closing zero. The
    // assertion stops the test before the reads below could run past a shorter block.
    ASSERT_GT (chunk.getSize(), 9u);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (chunk.getData()), juce::ByteOrder::littleEndianInt ("VC2!"));
    // The length field counts only the XML text. A chunk of 1009 bytes would declare 1000.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (static_cast<char*> (chunk.getData()) + 4), chunk.getSize() - 9);
    EXPECT_EQ (static_cast<char*> (chunk.getData())[chunk.getSize() - 1], 0);

    const auto xml = state::parseStateChunk (chunk.getData(), (int) chunk.getSize());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "NQKELVOFREE");
    ASSERT_EQ (xml->getNumAttributes(), 18);
    EXPECT_EQ (xml->getAttributeName (0), "pluginVersion");
    EXPECT_EQ (xml->getAttributeValue (0), "1.181");

    const char* const defaults[] = { "1.0", "0.0", "0.0", "0.0", "0.0", "0.0", "1.0", "1.0", "0.0", "0.0", "0.0",
                                     "0.0", "0.0", "0.0", "0.0", "0.0", "0.0" };

    for (int i = 0; i < 17; ++i)
    {
        EXPECT_EQ (xml->getAttributeName (i + 1), parameterIds[i]);
        EXPECT_EQ (xml->getAttributeValue (i + 1), defaults[i]) << parameterIds[i];
    }

    ASSERT_EQ (xml->getNumChildElements(), 3);
    EXPECT_EQ (xml->getChildElement (0)->getTagName(), "maintree");
    EXPECT_EQ (xml->getChildElement (1)->getTagName(), "param");
    EXPECT_EQ (xml->getChildElement (2)->getTagName(), "snapmain");
    EXPECT_EQ (xml->getChildElement (0)->getNumAttributes(), 251);
    // 0.4f widened to double is not the same number as 0.4, so the expected text is made from the
    // widened value to get the same digits.
    EXPECT_EQ (xml->getChildElement (0)->getStringAttribute ("mod_wndwhfactor"),
               juce::var ((double) 0.4f).toString());

    // The writer stores the live unit into the current snapshot; the others stay empty.
    const auto* container = xml->getChildElement (2)->getChildByName ("ptchsq1");
    ASSERT_NE (container, nullptr);
    EXPECT_EQ (container->getChildByName ("snap1")->getNumAttributes(), 970);
    EXPECT_EQ (container->getChildByName ("snap2")->getNumAttributes(), 0);
    const auto* modulators = xml->getChildElement (2)->getChildByName ("modsnapmain")->getChildByName ("seqmodtree1");
    // Modulator snapshots use keys without the prefix of the live tree, hence "ksr" here and
    // p6m115_ksr style keys there.
    EXPECT_EQ (modulators->getChildByName ("snap1")->getChildByName ("unit5")->getNumAttributes(), 48);
    EXPECT_EQ (modulators->getChildByName ("snap1")->getChildByName ("unit5")->getStringAttribute ("ksr"), "8.0");
}

TEST_F (StateDocument, LoadingAFreshDocumentChangesNoValue)
{
    const auto before = savedText (processor);
    NqMarlov3AudioProcessor other;
    auto document = savedDocument (processor);
    load (other, *document);

    EXPECT_EQ (savedText (other), before);
    EXPECT_FALSE (other.stateLoading);
    EXPECT_FALSE (other.restoreWindowOpen);
    // Loaded properties hold text.
    EXPECT_TRUE (liveUnit (other)["p1m11_pch1"].isString());
}

TEST_F (StateDocument, ParameterAttributesConvertWithDefaultsForMissingAndZeroForNonNumbers)
{
    struct Case { const char* id; const char* text; int index; float expected; };
    const Case cases[] = {
        { "p0_gch", nullptr, 6, 1.0f },          // missing: default, not the current value
        { "p0_gtp", "abc", 5, 0.0f },
        { "p0_goct", "nan", 4, 0.0f },
        { "p0_swing", "inf", 3, 0.0f },
        { "p1m11_ch", "1e300", 1, 0.0f },         // beyond float: 0
        { "p8_scale_root", "99", 10, 11.0f },     // clamped to the range
        { "p0_gtp", "-3", 5, -3.0f },
    };

    for (const auto& c : cases)
    {
        // The values are set before saving, so that the document differs from the processor in one
        // attribute only. In the rows that expect 0, the starting 1 shows that the load wrote the
        // value instead of skipping the attribute.
        processor.setParameterValue (6, 5.0f);
        processor.setParameterValue (c.index, 1.0f);
        auto document = savedDocument (processor);

        if (c.text == nullptr)
            document->removeAttribute (c.id);
        else
            document->setAttribute (c.id, c.text);

        load (processor, *document);
        EXPECT_FLOAT_EQ (processor.getParameterValue (c.index), c.expected) << c.id << " " << (c.text ? c.text : "-");
    }
}

TEST_F (StateDocument, TreeTextThatIsNoFiniteNumberReadsAsZero)
{
    auto document = savedDocument (processor);
    auto* unit = document->getChildByName ("param")->getChildByName ("seqmain")->getChildByName ("ptchsq1");
    unit->setAttribute ("p1m11_vel1", "inf");
    unit->setAttribute ("p1m11_gate1", "1e300");
    unit->setAttribute ("p1m11_prob1", "x");
    load (processor, *document);

    // Key suffixes count from 1 and the arrays from 0, so p1m11_vel1 arrives in steps[0]. The
    // check reads the plain data, which a load has to update along with the tree.
    const auto& step = processor.pitchData.units[0].snapshots[0].steps[0];
    EXPECT_EQ (step.vel.value.load(), 0.0f);
    EXPECT_EQ (step.gate.value.load(), 0.0f);
    EXPECT_EQ (step.prob.value.load(), 0.0f);
}

TEST_F (StateDocument, LocksKeepChannelAndScaleOutsideTheRestoreWindow)
{
    auto lockDocument = savedDocument (processor);
    lockDocument->getChildByName ("param")->setAttribute ("p0_midichlock", 1);
    lockDocument->getChildByName ("param")->setAttribute ("p0_scalelock", 1);
    load (processor, *lockDocument); // first load: inside the restore window, locks come from the document
    ASSERT_TRUE (processor.globalData.midichlock.load());
    ASSERT_TRUE (processor.globalData.scalelock.load());

    // These edits come after the first load and before the second document is saved. The document
    // then gets different values, 5 and 7 against 3 and 4 here, so a kept value can be told from a
    // loaded one.
    processor.setParameterValue (1, 3.0f);
    processor.setParameterValue (10, 4.0f);
    processor.paramTree.setProperty ("p8_scale_type1_wkey2", 0, nullptr);

    auto document = savedDocument (processor);
    document->setAttribute ("p1m11_ch", 5.0);
    document->setAttribute ("p8_scale_root", 7.0);
    auto* param = document->getChildByName ("param");
    param->setAttribute ("p8_scale_type1_wkey2", 1);
    param->setAttribute ("scale_type1_presetname", "Other");
    // The document tries to switch both locks off. Outside the restore window the processor's own
    // locks win, otherwise any loaded preset could undo them.
    param->setAttribute ("p0_midichlock", 0);
    param->setAttribute ("p0_scalelock", 0);
    param->setAttribute ("presetname", "Loaded");
    load (processor, *document);

    EXPECT_FLOAT_EQ (processor.getParameterValue (1), 3.0f);
    EXPECT_FLOAT_EQ (processor.getParameterValue (10), 4.0f);
    EXPECT_EQ ((int) processor.paramTree["p8_scale_type1_wkey2"], 0);
    EXPECT_EQ (processor.paramTree["scale_type1_presetname"].toString(), "Preset");
    EXPECT_TRUE (processor.globalData.midichlock.load());
    EXPECT_TRUE (processor.globalData.scalelock.load());
    // The preset name is under neither lock, so its change proves that the second load really ran.
    EXPECT_EQ (processor.paramTree["presetname"].toString(), "Loaded");
}

TEST_F (StateDocument, ForeignRootChangesNothingButEndsTheLoad)
{
    const auto before = savedText (processor);
    auto document = savedDocument (processor);
    document->setTagName ("OTHERPLUGIN");
    // This value would show up in the comparison if the root's attributes were applied before its
    // tag was checked.
    document->setAttribute ("p0_gtp", 5.0);
    // Stopped first, so that a running timer afterwards can only come from the load, which has to
    // finish its closing steps even for a refused document.
    processor.stopTimer (NqParamBase::editorRefreshTimer);

    load (processor, *document);

    EXPECT_EQ (savedText (processor), before);
    EXPECT_FALSE (processor.stateLoading);
    EXPECT_FALSE (processor.restoreWindowOpen);
    EXPECT_TRUE (processor.isTimerRunning (NqParamBase::editorRefreshTimer));

    processor.loadStateFromXml (nullptr, {});
    EXPECT_EQ (savedText (processor), before);
}

TEST_F (StateDocument, RootWithoutAttributesSetsParameterDefaults)
{
    processor.setParameterValue (5, 4.0f);
    processor.setParameterValue (0, 0.0f);
    // The lower-case tag is accepted, so the root name is compared without regard to case. Each
    // parameter lacking its attribute then falls back to its default: index 5 goes from 4 to 0 and
    // index 0 from 0 to 1.
    juce::XmlElement document ("nqkelvofree");
    load (processor, document);

    EXPECT_FLOAT_EQ (processor.getParameterValue (5), 0.0f);
    EXPECT_FLOAT_EQ (processor.getParameterValue (0), 1.0f);
}

TEST_F (StateDocument, MissingTreesStayAndLaterOperationsOnThemDoNothing)
{
    // Moves the live unit off its defaults, so that a tree kept as it was differs from one rebuilt
    // fresh.
    liveUnit (processor).setProperty ("p1m11_pch2", 9.0, nullptr);
    const auto mainBefore = processor.mainTree.toXmlString();
    const auto paramBefore = processor.paramTree.toXmlString();

    auto document = savedDocument (processor);
    document->deleteAllChildElementsWithTagName ("maintree");
    document->deleteAllChildElementsWithTagName ("param");
    auto* snapmain = document->getChildByName ("snapmain");
    snapmain->deleteAllChildElementsWithTagName ("modsnapmain");
    snapmain->deleteAllChildElementsWithTagName ("ptchsq1");
    load (processor, *document);

    EXPECT_EQ (processor.mainTree.toXmlString(), mainBefore);
    EXPECT_EQ (processor.paramTree.toXmlString(), paramBefore);
    // The emptied snapmain element is still present and therefore takes effect, leaving no
    // snapshots, while the two absent elements leave their trees alone.
    EXPECT_EQ (processor.snapTree.getNumChildren(), 0);

    // Saving, switching and loading again with the snapshot trees gone touch nothing else.
    processor.switchUnitSnapshot (1, 0, 3);
    auto again = savedDocument (processor);
    ASSERT_NE (again, nullptr);
    load (processor, *again);
    EXPECT_EQ (processor.snapTree.getNumChildren(), 0);
    EXPECT_EQ (processor.paramTree.toXmlString(), paramBefore);
}

TEST_F (StateDocument, ParamMergeDropsUnknownKeysAndReplacesMainTreeWholesale)
{
    auto document = savedDocument (processor);
    auto* param = document->getChildByName ("param");
    // The fresh param tree has no such key. The merge writes only into keys and children that
    // already exist, so this one, the extra child and p1m11_unknown all vanish.
    param->setAttribute ("p9_chord1_cn1", 60);
    param->createNewChildElement ("stranger")->setAttribute ("x", 1);
    param->getChildByName ("seqmain")->getChildByName ("ptchsq1")->setAttribute ("p1m11_unknown", 3);
    param->getChildByName ("seqmain")->getChildByName ("ptchsq1")->setAttribute ("p1m11_pch4", 6);
    document->getChildByName ("maintree")->removeAttribute ("c_scl_p");
    document->getChildByName ("maintree")->setAttribute ("ctstate", "CT:100 1300 500");
    load (processor, *document);

    EXPECT_FALSE (processor.paramTree.hasProperty ("p9_chord1_cn1"));
    EXPECT_FALSE (processor.paramTree.getChildWithName ("stranger").isValid());
    EXPECT_FALSE (liveUnit (processor).hasProperty ("p1m11_unknown"));
    EXPECT_EQ (processor.pitchData.units[0].snapshots[0].steps[3].pch.value.load(), 6);
    // The main tree is not merged: a key absent from the document is gone after the load instead
    // of keeping its old value.
    EXPECT_FALSE (processor.mainTree.hasProperty ("c_scl_p"));
    // The entries 100, 1300 and 500 after the CT: mark become 1, 13 and 5, and the list holds them
    // in ascending order.
    EXPECT_EQ (processor.globalData.activeUnits, (std::vector<int32_t> { 1, 5, 13 }));
}

TEST_F (StateDocument, PresetNamesFollowSavingAndLoading)
{
    // A given name goes into the live param tree as well as into the returned document.
    auto saved = processor.createStateXml ("My Preset");
    EXPECT_EQ (processor.paramTree["presetname"].toString(), "My Preset");
    EXPECT_EQ (saved.getChildByName ("param")->getStringAttribute ("presetname"), "My Preset");

    processor.createStateXml ({});
    EXPECT_EQ (processor.paramTree["presetname"].toString(), "My Preset");

    // The name passed in beats the "My Preset" stored in the document.
    processor.loadStateFromXml (&saved, "From File");
    EXPECT_EQ (processor.paramTree["presetname"].toString(), "From File");
}

TEST_F (StateDocument, ModulatorPolarityComesFromTheLiveTree)
{
    auto mod1 = state::liveModulationTree (processor.paramTree, 0, 0).getChildWithName ("mod1");
    EXPECT_FALSE (processor.isModulatorBipolar (0, 0, 0));

    mod1.setProperty ("p6m111_bbi", 1, nullptr);
    EXPECT_TRUE (processor.isModulatorBipolar (0, 0, 0));
    // The text form matters because a loaded tree holds "1" and not the integer.
    mod1.setProperty ("p6m111_bbi", "1", nullptr);
    EXPECT_TRUE (processor.isModulatorBipolar (0, 0, 0));

    // Modulator indexes run from 0 to 7, so 8 is out of range. This and the units without a tree
    // answer false.
    EXPECT_FALSE (processor.isModulatorBipolar (0, 0, 8));
    EXPECT_FALSE (processor.isModulatorBipolar (1, 0, 0));
    EXPECT_FALSE (processor.isModulatorBipolar (-1, 0, 0));
}

TEST_F (StateDocument, SavesAndLoadsOnAnotherThreadWhileTheMessageThreadEditsTrees)
{
    auto document = savedDocument (processor);
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    std::atomic<bool> done { false };

    std::thread host ([&]
    {
        for (int i = 0; i < 30; ++i)
        {
            juce::MemoryBlock saved;
            processor.getStateInformation (saved);
            processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
        }

        done = true;
    });

    for (int i = 0; ! done; ++i)
    {
        processor.switchUnitSnapshot (1, i % 8, (i + 1) % 8);
        // The lock covers both finding the unit and writing to it, since a load on the other
        // thread may change the trees in between. It is released at the end of each pass, which
        // lets the other thread get its turn.
        const juce::ScopedLock sl (processor.stateTreeLock);
        liveUnit (processor).setProperty ("p1m11_pch1", i % 12, nullptr);
    }

    // The thread uses the processor and locals by reference, so it must end before they go out of
    // scope. Destroying a joinable std::thread would also terminate the program.
    host.join();
    EXPECT_NE (savedDocument (processor), nullptr);
}
