/*
 * Checks, on the built plug-in in both formats, that its state survives saving and loading and
 * that malformed or odd chunks have a defined effect. One test edits the plug-in's XML document,
 * passes the resulting chunk to a second instance and compares the two instances' chunks and
 * rendered notes. The other builds a table of damaged or altered chunks, loads each over a known
 * good state and inspects the document read back. The parameterised fixture supplies a loaded
 * instance, which both tests check for null before use.
 */
#include "support/PluginStateChunk.h"

namespace
{
struct StateThroughHost : ::testing::TestWithParam<PluginFormat>
{
    // GoogleTest builds a new fixture for each test, so no state carries over from one test or
    // format to the next.
    std::unique_ptr<juce::AudioPluginInstance> plugin = loadBuiltPlugin (GetParam());

    // Dereferences the plug-in, so call it only after the null check.
    std::unique_ptr<juce::XmlElement> document() { return getPluginDocument (*plugin, GetParam()); }
};

// Follows the tags down from `xml`, taking the first child of each name. A missing tag gives null
// and the remaining tags are skipped; an empty path gives `xml` itself. The result still belongs
// to the document, so it must not outlive it.
juce::XmlElement* child (juce::XmlElement& xml, std::initializer_list<const char*> path)
{
    auto* element = &xml;

    for (const auto* tag : path)
        if (element != nullptr)
            element = element->getChildByName (tag);

    return element;
}

// Many edits with values that text represents exactly: parameters, live steps and unit fields,
// a modulator, editor settings and a stored snapshot.
void editDocument (juce::XmlElement& xml)
{
    xml.setAttribute ("p1m11_ch", 3.0);
    xml.setAttribute ("p0_gch", 5.0);
    xml.setAttribute ("p0_gtp", 2.0);
    xml.setAttribute ("p0_goct", 1.0);
    xml.setAttribute ("p0_swing", 0.25);
    xml.setAttribute ("p8_scale_pwr", 0.0);
    xml.setAttribute ("p8_scale_root", 4.0);

    // Paths are looked up, not created: the document passed in must already hold these elements,
    // since the results are used without a null check.
    auto* unit = child (xml, { "param", "seqmain", "ptchsq1" });

    // Varies the fields with different periods so that neighbouring steps differ. Step 1 gets 1,
    // 2, 61, 24 and 1; step 12 gets 0, 1, 72, 68 and 1. The last field is 0 at steps 5, 10 and 15.
    for (int step = 1; step <= 16; ++step)
    {
        const auto s = juce::String (step);
        unit->setAttribute ("p1m11_pch" + s, step % 12);
        unit->setAttribute ("p1m11_oct" + s, 1 + step % 3);
        unit->setAttribute ("p1m11_vel" + s, 60 + step);
        unit->setAttribute ("p1m11_gate" + s, 20 + 4 * step);
        unit->setAttribute ("p1m11_spwr" + s, step % 5 == 0 ? 0 : 1);
    }

    unit->setAttribute ("p1m11_size", 12);
    unit->setAttribute ("p1m11_strt", 3);
    unit->setAttribute ("p1m11_sclk", 12);
    unit->setAttribute ("p1m11_goct", -1);
    unit->setAttribute ("p1m11_relbn", 61);

    auto* mod2 = child (xml, { "param", "modmain", "ptchsq1mod", "mod2" });
    mod2->setAttribute ("p6m112_pwr", 1);
    mod2->setAttribute ("p6m112_kfr", 0.125);
    mod2->setAttribute ("p6m112_bwf", 3);

    auto* main = child (xml, { "maintree" });
    // The ampersand and angle brackets must be escaped in XML, so this label also exercises the
    // escaping on the way out and back.
    main->setAttribute ("unitlabel1", "Lead & <Bass>");
    main->setAttribute ("c_scl_p", 3.5);
    main->setAttribute ("ctstate", "CT:100 500");

    // These values differ from the live unit's 1 and 12 set above, so stored and live data stay
    // distinguishable.
    auto* snap5 = child (xml, { "snapmain", "ptchsq1", "snap5" });
    snap5->setAttribute ("p1m11_pch1", 9);
    snap5->setAttribute ("p1m11_size", 7);
    child (xml, { "snapmain", "modsnapmain", "seqmodtree1", "snap5", "unit1" })->setAttribute ("engn", 2);
}

std::vector<TimedMidiEvent> renderBars (juce::AudioPluginInstance& plugin, int bars)
{
    SimulatedTransport::Settings settings;
    settings.bpm = 120.0;
    SimulatedTransport transport (settings);
    // Four beats a bar at 0.5 s each (120 bpm) and 48000 samples a second: one bar is 96000
    // samples, four bars are 384000. A change of tempo above has to be matched here.
    const auto samples = (juce::int64) (bars * 4 * 0.5 * 48000.0);
    return PluginRunner::render (plugin, transport, samples, fixedBlocks (512)).events;
}

bool sameEvents (const std::vector<TimedMidiEvent>& a, const std::vector<TimedMidiEvent>& b)
{
    // The four-iterator form also compares the lengths, so a list that is merely the beginning of
    // the other does not match.
    return std::equal (a.begin(), a.end(), b.begin(), b.end(), [] (const auto& x, const auto& y)
    {
        return x.samplePosition == y.samplePosition && x.message.getDescription() == y.message.getDescription();
    });
}
} // namespace

TEST_P (StateThroughHost, RoundTripGivesTheSameDocumentAndTheSameNotes)
{
    ASSERT_NE (plugin, nullptr);
    auto edited = document();
    ASSERT_NE (edited, nullptr);
    editDocument (*edited);
    setPluginDocument (*plugin, GetParam(), *edited);

    const auto first = getPluginChunk (*plugin, GetParam());
    auto firstDocument = juce::AudioProcessor::getXmlFromBinary (first.getData(), (int) first.getSize());
    ASSERT_NE (firstDocument, nullptr);
    EXPECT_EQ (firstDocument->getChildByName ("maintree")->getStringAttribute ("unitlabel1"), "Lead & <Bass>");
    EXPECT_EQ (firstDocument->getStringAttribute ("p0_gch"), "5.0");
    // The edit wrote 62 (60 + 2) only to the live unit, never to snap1, so this expects the
    // plug-in to have carried the live steps into that snapshot.
    EXPECT_EQ (child (*firstDocument, { "snapmain", "ptchsq1", "snap1" })->getStringAttribute ("p1m11_vel2"), "62");

    auto fresh = loadBuiltPlugin (GetParam());
    ASSERT_NE (fresh, nullptr);
    setPluginChunk (*fresh, GetParam(), first);
    const auto second = getPluginChunk (*fresh, GetParam());

    EXPECT_EQ (first.toString(), second.toString());

    const auto notes = renderBars (*plugin, 4);
    const auto freshNotes = renderBars (*fresh, 4);
    // Two silent renders would compare equal too, so a minimum number of events is required.
    EXPECT_GE (notes.size(), 32u);
    EXPECT_TRUE (sameEvents (notes, freshNotes)) << notes.size() << " vs " << freshNotes.size();
}

TEST_P (StateThroughHost, BadChunksAreRefusedOrAppliedAsTheReaderSays)
{
    ASSERT_NE (plugin, nullptr);
    renderBars (*plugin, 1);

    const auto good = getPluginChunk (*plugin, GetParam());
    const auto goodText = good.toString();

    // Parses `good` anew on each call, so edits do not add up between cases. The result is framed
    // correctly again, and only its content differs.
    auto chunkWith = [&] (std::function<void (juce::XmlElement&)> edit)
    {
        auto xml = juce::AudioProcessor::getXmlFromBinary (good.getData(), (int) good.getSize());
        edit (*xml);
        juce::MemoryBlock chunk;
        juce::AudioProcessor::copyXmlToBinary (*xml, chunk);
        return chunk;
    };

    // Builds the frame by hand: four magic bytes, a little-endian length, the text and a closing
    // zero. The length is passed separately so that it can contradict the text.
    auto framed = [] (const juce::String& text, int declaredLength)
    {
        juce::MemoryOutputStream out;
        out.write ("VC2!", 4);
        out.writeInt (declaredLength);
        out << text;
        out.writeByte (0);
        return out.getMemoryBlock();
    };

    auto deep = juce::String();
    for (int i = 0; i < 200; ++i) deep << "<d>";
    for (int i = 0; i < 200; ++i) deep << "</d>";

    // Works on a copy, because `good` is reloaded before every case.
    juce::MemoryBlock wrongMagic (good);
    wrongMagic[0] = 'X';
    // Skips the 8 header bytes, magic and length, to get the bare XML.
    const auto text = juce::String::fromUTF8 (static_cast<const char*> (good.getData()) + 8);

    using Check = std::function<void (juce::XmlElement& after)>;
    // Ignores the document it is given and takes a new chunk. It therefore fits both refused
    // chunks and accepted ones that leave nothing different.
    auto unchanged = [&] (juce::XmlElement&) { EXPECT_EQ (getPluginChunk (*plugin, GetParam()).toString(), goodText); };
    auto attribute = [] (const char* id, const char* expected)
    {
        return [=] (juce::XmlElement& after) { EXPECT_EQ (after.getStringAttribute (id), expected) << id; };
    };

    struct Case { const char* what; juce::MemoryBlock chunk; Check check; };
    // For root attributes, unusable text is expected to end as a fixed value and 40 as 12.0,
    // whereas the tree value 1e999 must come back as the same text.
    const Case cases[] = {
        { "empty", {}, unchanged },
        { "8 bytes", juce::MemoryBlock (good.getData(), 8), unchanged },
        { "wrong magic", wrongMagic, unchanged },
        { "length 0", framed (text, 0), unchanged },
        { "cut, length larger than the data", juce::MemoryBlock (good.getData(), good.getSize() / 2), unchanged },
        { "cut inside the start tag", framed ("<NQKELVOFREE pluginVersion=\"1.1", 30), unchanged },
        { "invalid XML", framed ("<NQKELVOFREE><maintree></NQKELVOFREE>", 37), unchanged },
        { "nested too deep", framed ("<NQKELVOFREE>" + deep + "</NQKELVOFREE>", 13 + deep.length() + 14), unchanged },
        { "another root tag",
          chunkWith ([] (juce::XmlElement& x) { x.setTagName ("OTHER"); x.setAttribute ("p0_gtp", 9.0); }), unchanged },
        { "root without attributes", framed ("<NQKELVOFREE/>", 14),
          [&] (juce::XmlElement& after) { EXPECT_EQ (after.getStringAttribute ("p0_gch"), "1.0");
                                          EXPECT_EQ (after.getStringAttribute ("p1m11_pwr"), "1.0"); } },
        { "non-numeric", chunkWith ([] (juce::XmlElement& x) { x.setAttribute ("p0_gtp", "twelve"); }), attribute ("p0_gtp", "0.0") },
        { "nan", chunkWith ([] (juce::XmlElement& x) { x.setAttribute ("p0_swing", "nan"); }), attribute ("p0_swing", "0.0") },
        { "inf", chunkWith ([] (juce::XmlElement& x) { x.setAttribute ("p0_goct", "inf"); }), attribute ("p0_goct", "0.0") },
        { "huge", chunkWith ([] (juce::XmlElement& x) { x.setAttribute ("p0_gch", "1e300"); }), attribute ("p0_gch", "1.0") },
        { "out of range", chunkWith ([] (juce::XmlElement& x) { x.setAttribute ("p0_gtp", "40"); }), attribute ("p0_gtp", "12.0") },
        { "huge tree value",
          chunkWith ([] (juce::XmlElement& x) { child (x, { "param", "seqmain", "ptchsq1" })->setAttribute ("p1m11_vel1", "1e999"); }),
          [] (juce::XmlElement& after) { EXPECT_EQ (child (after, { "param", "seqmain", "ptchsq1" })->getStringAttribute ("p1m11_vel1"), "1e999"); } },
        { "missing maintree",
          chunkWith ([] (juce::XmlElement& x) { x.deleteAllChildElementsWithTagName ("maintree"); }), unchanged },
        { "missing snapmain",
          chunkWith ([] (juce::XmlElement& x) { x.deleteAllChildElementsWithTagName ("snapmain"); }), unchanged },
        { "missing param",
          chunkWith ([] (juce::XmlElement& x) { x.deleteAllChildElementsWithTagName ("param"); }), unchanged },
        { "param with extra keys",
          chunkWith ([] (juce::XmlElement& x) { x.getChildByName ("param")->setAttribute ("p1m99_extra", 1);
                                                child (x, { "param", "seqmain" })->createNewChildElement ("ptchsq2"); }),
          unchanged },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Restores the good state first, so that a case's result does not depend on the cases
        // before it.
        setPluginChunk (*plugin, GetParam(), good);
        renderBars (*plugin, 1);
        setPluginChunk (*plugin, GetParam(), c.chunk);
        renderBars (*plugin, 1);

        auto after = document();
        // A failure here ends the whole test, including the remaining cases, while a failed check
        // lets the loop go on.
        ASSERT_NE (after, nullptr);
        c.check (*after);
    }
}

INSTANTIATE_TEST_SUITE_P (Formats, StateThroughHost, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
