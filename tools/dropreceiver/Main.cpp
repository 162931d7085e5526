// nq_drop_receiver: a window that takes files dropped onto it from another program (on Linux
// through XDND), as a host's MIDI track does, and reports each drop on stdout:
//
//   nq_drop_receiver X Y WIDTH HEIGHT [--timeout SECONDS]
//
//   ready x=1500 y=0 width=300 height=200          once the window is on the screen
//   dropped file=/run/user/1000/file.mid x=40 y=52 bytes=4d546864...
//                                                  a file and its bytes as they were at the drop
//
// It exits with 0 after the first drop, with 1 when nothing was dropped in time (default 60 s)
// and with 2 for a faulty command line.
#include "testhost/ReportLine.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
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

int run (const juce::Rectangle<int>& area, int timeoutSeconds)
{
    juce::ScopedJuceInitialiser_GUI gui;
    DropArea window;
    window.setBounds (area);
    window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    window.setVisible (true);

    auto* messages = juce::MessageManager::getInstance();
    messages->runDispatchLoopUntil (200);
    DropArea::print (ReportLine { "ready" }
                         .with ("x", juce::String (area.getX()))
                         .with ("y", juce::String (area.getY()))
                         .with ("width", juce::String (area.getWidth()))
                         .with ("height", juce::String (area.getHeight())));

    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutSeconds * 1000;

    while (! window.dropped && juce::Time::getMillisecondCounter() < end)
        messages->runDispatchLoopUntil (10);

    // The source hears the drop is finished before the window goes.
    messages->runDispatchLoopUntil (100);
    return window.dropped ? 0 : 1;
}
} // namespace

int main (int argc, char* argv[])
{
    juce::StringArray args;

    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);

    const int timeoutAt = args.indexOf ("--timeout");
    const int timeoutSeconds = timeoutAt >= 0 ? args[timeoutAt + 1].getIntValue() : 60;

    if (timeoutAt >= 0)
        args.removeRange (timeoutAt, 2);

    if (args.size() != 4 || timeoutSeconds <= 0 || args[2].getIntValue() <= 0 || args[3].getIntValue() <= 0)
    {
        std::cerr << "usage: nq_drop_receiver X Y WIDTH HEIGHT [--timeout SECONDS]" << std::endl;
        return 2;
    }

    return run ({ args[0].getIntValue(), args[1].getIntValue(), args[2].getIntValue(), args[3].getIntValue() },
                timeoutSeconds);
}
