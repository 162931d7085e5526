// Leaks that LeakSanitizer is not to report in sanitizer builds of the test host (the runtime
// asks for this list; other builds never call it).
//
// JUCE 7.0.5's VST2 hosting (getChildWindow in juce_VSTPluginFormat.cpp) never frees the child
// list that XQueryTree returns, each time it looks for the plug-in's editor window. Without frame
// pointers in libX11 the leak's stack ends at XQueryTree, so that is what is named; the test
// host's own calls free their lists.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:XQueryTree\n";
}
