// The editor mode drives editors on an X display; builds without X11 have none.
#include "testhost/EditorMode.h"

#include <iostream>

juce::String editorModeUsage()
{
    return "nq_testhost editor: not in this build (it needs X11)\n";
}

int runEditorMode (const juce::StringArray&)
{
    std::cerr << editorModeUsage();
    return 2;
}
