#pragma once

// Runs of the test host's editor mode (`nq_testhost editor`) on the built plug-ins, each under
// this test process's private X server and with a home folder of its own, and the report they
// print. See the README ("The test host") for the steps a script can use.
#include "support/LoadedPlugin.h"
#include "support/SettingsFile.h"
#include "support/XvfbDisplay.h"
#include "testhost/ReportLine.h"

#include <optional>

#if ! JUCE_WINDOWS
 #include <sys/stat.h>
#endif
#include <ostream>
#include <vector>

struct EditorSize
{
    int width = 0, height = 0;

    bool operator== (const EditorSize& other) const { return width == other.width && height == other.height; }
    bool operator!= (const EditorSize& other) const { return ! operator== (other); }

    friend std::ostream& operator<< (std::ostream& stream, const EditorSize& size)
    {
        return stream << size.width << " x " << size.height;
    }
};

// What one run printed. Instances and steps are numbered from 1 (step 0: loading and opening the
// first instance at the start); 0 in a query means any.
struct EditorReport
{
    int exitCode = -1;
    juce::String output; // everything the test host printed, for failure messages
    std::vector<ReportLine> lines;

    // Every step ran (exit code 0, "done" reported).
    bool succeeded() const { return exitCode == 0 && ! all ("done").empty(); }

    std::vector<ReportLine> all (const juce::String& kind, int instance = 0) const
    {
        std::vector<ReportLine> found;

        for (const auto& line : lines)
            if (line.kind == kind && (instance == 0 || line.getInt ("instance") == instance))
                found.push_back (line);

        return found;
    }

    // The last line of a kind; one with an empty kind and no fields when there is none.
    ReportLine last (const juce::String& kind, int instance = 0) const
    {
        const auto found = all (kind, instance);
        return found.empty() ? ReportLine {} : found.back();
    }

    // The sizes of the "open" (at opening) or "size" lines, in order.
    std::vector<EditorSize> sizes (const juce::String& kind, int instance = 1) const
    {
        std::vector<EditorSize> found;

        for (const auto& line : all (kind, instance))
            found.push_back ({ line.getInt ("width"), line.getInt ("height") });

        return found;
    }

    // The last value the host reported for a parameter (by name) of an instance.
    std::optional<double> parameterValue (const juce::String& name, int instance = 1) const
    {
        std::optional<double> value;

        for (const auto& line : all ("param", instance))
            if (line["name"] == name)
                value = line.getDouble ("value");

        return value;
    }

    // The MIDI written during the "play" steps of an instance (or the one at step `step`), at
    // sample positions from each play's start.
    std::vector<TimedMidiEvent> events (int instance = 1, int step = 0) const
    {
        std::vector<TimedMidiEvent> found;

        for (const auto& line : all ("event", instance))
        {
            if (step != 0 && line.getInt ("step") != step)
                continue;

            juce::MemoryBlock bytes;
            bytes.loadFromHexString (line["bytes"]);
            found.push_back ({ line["sample"].getLargeIntValue(), juce::MidiMessage (bytes.getData(), (int) bytes.getSize()) });
        }

        return found;
    }

    // The screenshot of a "shot" line, as the X server showed it (RGB).
    static juce::Image loadShot (const ReportLine& shot)
    {
        return juce::ImageFileFormat::loadFrom (juce::File (shot["file"]));
    }
};

// The plug-in document of a chunk file ("save-chunk"); null when the file holds none.
inline std::unique_ptr<juce::XmlElement> readChunkDocument (const juce::File& file)
{
    juce::MemoryBlock chunk;
    file.loadFileAsData (chunk);
    return juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
}

// Writes a plug-in document as a chunk file for "load-chunk".
inline void writeChunkDocument (const juce::XmlElement& document, const juce::File& file)
{
    juce::MemoryBlock chunk;
    juce::AudioProcessor::copyXmlToBinary (document, chunk);
    file.replaceWithData (chunk.getData(), chunk.getSize());
}

// One run of `nq_testhost editor` on a built plug-in. The run has a home folder of its own
// (settings file, Documents) and a work folder in which relative file names of the steps (shots,
// states) land; both go when the object does.
class EditorHostRun
{
public:
    explicit EditorHostRun (PluginFormat pluginFormat) : format (pluginFormat)
    {
        home().createDirectory();
        folder().createDirectory();
        runtimeFolder().createDirectory();
       #if ! JUCE_WINDOWS
        chmod (runtimeFolder().getFullPathName().toRawUTF8(), 0700);
       #endif
    }

    ~EditorHostRun() { root.deleteRecursively(); }

    EditorHostRun (const EditorHostRun&) = delete;
    EditorHostRun& operator= (const EditorHostRun&) = delete;

    // The settings file the plug-in reads (at the editor's opening, among others).
    void writeSettings (settingsfile::Keys keys) const { settingsfile::writeAt (settingsFile(), keys); }
    void writeWindowScale (double scale) const
    {
        const auto text = juce::String (scale);
        writeSettings ({ { "window_scalefactor", text.toRawUTF8() } });
    }

    juce::File settingsFile() const { return settingsfile::locationUnder (home()); }

    // A file in the work folder (where relative names in steps land).
    juce::File file (const juce::String& name) const { return folder().getChildFile (name); }

    // Runs a script written as in a script file: run ("settle click 10 12 param \"Midi Mute\" 1").
    EditorReport run (const juce::String& script, const juce::StringArray& options = {}) const
    {
        return run (tokenise (script), options);
    }

    // Runs the steps (words as on the command line: "click", "10", "12", ...) with extra command
    // line options such as "--rate" "44100". Fails the test when no X server can be had.
    EditorReport run (const juce::StringArray& steps, const juce::StringArray& options = {}) const
    {
        EditorReport report;
        const auto& display = XvfbDisplay::get();

        if (! display.isRunning())
        {
            ADD_FAILURE() << display.getError();
            return report;
        }

        // The test host sees its own home, display, working and runtime folder, and no other
        // XDG folders of the caller's.
        juce::StringArray command { "/usr/bin/env", "-u", "XDG_CONFIG_HOME", "-u", "XDG_DATA_HOME",
                                    "-u", "XDG_DOCUMENTS_DIR", "-C", folder().getFullPathName(),
                                    "HOME=" + home().getFullPathName(), "DISPLAY=" + display.getName(),
                                    "XDG_RUNTIME_DIR=" + runtimeFolder().getFullPathName() };
        command.addArray (environment);
        command.addArray ({ NQ_TESTHOST_PATH, "editor", builtPluginFile (format).getFullPathName() });
        command.addArray (options);
        command.addArray (steps);

        juce::ChildProcess process;

        if (! process.start (command))
        {
            ADD_FAILURE() << "cannot start " << NQ_TESTHOST_PATH;
            return report;
        }

        report.output = process.readAllProcessOutput();
        process.waitForProcessToFinish (-1);
        report.exitCode = (int) process.getExitCode();

        for (const auto& line : juce::StringArray::fromLines (report.output))
            if (auto parsed = ReportLine::parse (line))
                report.lines.push_back (std::move (*parsed));

        return report;
    }

    juce::File home() const { return root.getChildFile ("home"); }
    juce::File folder() const { return root.getChildFile ("work"); }
    // The run's private runtime folder (mode 0700), where the recorder's drag-out file lands.
    juce::File runtimeFolder() const { return root.getChildFile ("runtime"); }

    const PluginFormat format;
    // More variables for the test host's environment ("NAME=value").
    juce::StringArray environment;

private:
    const juce::File root = juce::File::createTempFile ("editor-run");
};
