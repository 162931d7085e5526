// Fault: a loaded state kept every element and attribute it brought, and the next save wrote all
// of it back (1M empty elements in "snapmain" became a 4 MB chunk). Now only what the plug-in's
// own trees have room for is kept; a state the plug-in wrote loses nothing.
#include "core/NqMarlov3AudioProcessor.h"
#include "support/FullestState.h"

#include <gtest/gtest.h>

namespace
{
juce::String savedText (NqMarlov3AudioProcessor& processor)
{
    return processor.createStateXml ({}).toString();
}
} // namespace

TEST (LoadedStateJunk, UnknownElementsAndAttributesAreNotSavedBack)
{
    NqMarlov3AudioProcessor source;
    storeEverySnapshot (source);
    auto document = source.createStateXml ({});

    auto* mainTree = document.getChildByName ("maintree");
    auto* snapMain = document.getChildByName ("snapmain");
    ASSERT_NE (mainTree, nullptr);
    ASSERT_NE (snapMain, nullptr);
    mainTree->setAttribute ("junkmain", "1");
    mainTree->createNewChildElement ("junkchild");
    snapMain->createNewChildElement ("e");
    auto* snapshot = snapMain->getChildElement (0)->getChildByName ("snap1");
    ASSERT_NE (snapshot, nullptr);
    snapshot->setAttribute ("junkslot", "2");
    snapshot->createNewChildElement ("deeper")->setAttribute ("x", "3");

    NqMarlov3AudioProcessor target;
    target.loadStateFromXml (&document, {});
    const auto saved = savedText (target);

    for (const char* junk : { "junkmain", "junkchild", "<e/>", "junkslot", "deeper" })
        EXPECT_FALSE (saved.contains (junk)) << junk;
}

TEST (LoadedStateJunk, FullestStateThePluginWritesLoadsBackUnchanged)
{
    NqMarlov3AudioProcessor source;
    storeEverySnapshot (source);
    const auto written = savedText (source);

    NqMarlov3AudioProcessor target;
    auto document = source.createStateXml ({});
    target.loadStateFromXml (&document, {});

    EXPECT_EQ (savedText (target), written);
}
