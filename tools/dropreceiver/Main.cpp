// nq_drop_receiver: a window that takes files dropped onto it from another program (on Linux
// through XDND), as a host's MIDI track does, and reports each drop on stdout:
//
//   nq_drop_receiver X Y WIDTH HEIGHT [--timeout SECONDS] [--ready FILE]
//
//   dropped file=/run/user/1000/file.mid x=40 y=52 bytes=4d546864...
//
// a line for each file and its bytes as they were at the drop. Once its window is on the screen it
// writes FILE (with the line "ready x=1500 y=0 width=300 height=200"), so a caller can wait for it
// without reading the output of a program that is still running. It exits with 0 after the first
// drop, with 1 when nothing was dropped in time (default 60 s) and with 2 for a faulty command line.
#include "testhost/ReportLine.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

#include <X11/Xlib.h>

namespace
{
int ignoreXError (::Display*, XErrorEvent*)
{
    return 0;
}

class DropArea : public juce::Component,
                 public juce::FileDragAndDropTarget
{
public:
    bool isInterestedInFileDrag (const juce::StringArray&) override { return true; }

    void filesDropped (const juce::StringArray& files, int x, int y) override
    {
        for (const auto& path : files)
        {
            juce::MemoryBlock bytes;
            juce::File (path).loadFileAsData (bytes);
            print (ReportLine { "dropped" }
                       .with ("file", path)
                       .with ("x", juce::String (x))
                       .with ("y", juce::String (y))
                       .with ("bytes", juce::String::toHexString (bytes.getData(), (int) bytes.getSize(), 0)));
        }

        dropped = true;
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkslateblue); }

    static void print (const ReportLine& line) { std::cout << line.toString() << std::endl; }

    bool dropped = false;
};

int run (const juce::Rectangle<int>& area, int timeoutSeconds, const juce::File& readyFile)
{
    // JUCE installs its X error handler only in a JUCEApplication; without one, Xlib would end
    // the program on the first harmless error (properties set with atoms that only a window
    // manager creates, and there is none on a bare X server).
    XSetErrorHandler (ignoreXError);
    juce::ScopedJuceInitialiser_GUI gui;
    DropArea window;
    window.setOpaque (true);
    window.setBounds (area);
    window.addToDesktop (0);
    window.setVisible (true);

    auto* messages = juce::MessageManager::getInstance();
    messages->runDispatchLoopUntil (200);

    if (readyFile != juce::File())
        readyFile.replaceWithText (ReportLine { "ready" }
                                       .with ("x", juce::String (area.getX()))
                                       .with ("y", juce::String (area.getY()))
                                       .with ("width", juce::String (area.getWidth()))
                                       .with ("height", juce::String (area.getHeight()))
                                       .toString());

    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutSeconds * 1000;

    while (! window.dropped && juce::Time::getMillisecondCounter() < end)
        messages->runDispatchLoopUntil (10);

    // The source hears the drop is finished before the window goes.
    messages->runDispatchLoopUntil (100);
    return window.dropped ? 0 : 1;
}

// The value after `name` (removed with it from the arguments), or the fallback.
juce::String takeOption (juce::StringArray& args, const juce::String& name, const juce::String& fallback)
{
    const int at = args.indexOf (name);

    if (at < 0)
        return fallback;

    const auto value = args[at + 1];
    args.removeRange (at, 2);
    return value;
}
} // namespace

int main (int argc, char* argv[])
{
    juce::StringArray args;

    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);

    const auto timeoutSeconds = takeOption (args, "--timeout", "60").getIntValue();
    const auto readyPath = takeOption (args, "--ready", {});

    if (args.size() != 4 || timeoutSeconds <= 0 || args[2].getIntValue() <= 0 || args[3].getIntValue() <= 0)
    {
        std::cerr << "usage: nq_drop_receiver X Y WIDTH HEIGHT [--timeout SECONDS] [--ready FILE]" << std::endl;
        return 2;
    }

    return run ({ args[0].getIntValue(), args[1].getIntValue(), args[2].getIntValue(), args[3].getIntValue() },
                timeoutSeconds,
                readyPath.isNotEmpty() ? juce::File::getCurrentWorkingDirectory().getChildFile (readyPath) : juce::File());
}
