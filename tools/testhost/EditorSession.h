#pragma once

#include "testhost/EditorDesktop.h"
#include "testhost/EditorResizes.h"
#include "testhost/EditorScript.h"
#include "testhost/EditorWindow.h"
#include "testhost/HostNotices.h"
#include "testhost/ReportLine.h"
#include "testhost/RunningTransport.h"

#include <functional>
#include <memory>
#include <vector>

// Hosts plug-in instances with their editors in real windows on the desktop and runs script
// steps on them: input through the desktop's own input path, screenshots of what the screen shows, host automation,
// state and a simulated transport. Every result is printed as a report line on stdout. Runs on
// the message thread, which it keeps pumping while it waits. Report lines name the instance and
// the step (from 1; 0 for loading and opening the first instance at the start).
class EditorSession
{
public:
    struct Settings
    {
        juce::File plugin;
        double sampleRate = 48000.0;
        int blockSize = 512;
        bool openAtStart = true;  // false: the first instance's editor waits for an "open" step
    };

    EditorSession (EditorDesktop& desktop, Settings settings);
    ~EditorSession();

    // Loads the first instance and opens its editor (unless the settings keep it closed).
    bool start (juce::String& error);

    // Runs one step, then reports what the plug-ins told their host meanwhile ("notice" lines).
    bool run (const EditorStep& step, juce::String& error);

    static void report (const ReportLine& line);

private:
    struct Instance
    {
        int number = 0;
        std::unique_ptr<juce::AudioPluginInstance> plugin;
        std::unique_ptr<EditorWindow> window;
        double sampleRate = 0.0;
        int blockSize = 0;
        std::unique_ptr<RunningTransport> running; // between "start" and "stop"
        juce::String stateBeforeInput;              // before the last click, drag or key
        HostNotices notices;
        std::unique_ptr<EditorResizes> resizes; // of the open editor
    };

    // A step runs on its own or on the current instance's open editor window.
    struct StepHandler
    {
        bool (EditorSession::*plain) (const EditorStep&, juce::String&) = nullptr;
        bool (EditorSession::*onWindow) (const EditorStep&, EditorWindow&, juce::String&) = nullptr;
    };

    static StepHandler handlerFor (const juce::String& stepName);
    static bool isInput (const juce::String& stepName);

    bool load (const juce::File& file, juce::String& error);
    bool openEditor (juce::String& error);
    bool runStep (const EditorStep& step, juce::String& error);
    void reportNotices();
    ReportLine instanceLine (const juce::String& kind) const;
    ReportLine pointLine (const juce::String& kind, juce::Point<int> editorPosition) const;
    EditorWindow* openWindow (juce::String& error) const;
    juce::Point<int> editorToScreen (const EditorWindow& window, juce::Point<int> editorPosition) const;
    void pointTo (const EditorWindow& window, juce::Point<int> editorPosition);
    bool pressKeys (const juce::StringArray& keys, juce::String& error);
    juce::String whoHandledPresses (const EditorWindow& window, int expected);
    juce::AudioProcessorParameter* findParameter (const juce::String& id) const;
    ReportLine parameterLine (juce::AudioProcessorParameter& parameter) const;
    bool setParameter (const juce::String& id, float normalised, juce::String& error);
    bool writeStateFile (const EditorStep& step, const juce::MemoryBlock& data, juce::String& error);
    bool readStateFile (const EditorStep& step, juce::MemoryBlock& data, juce::String& error);
    bool prepareForTransport (const PlayOptions& options, juce::String& error);
    SimulatedTransport::Settings transportSettings (const PlayOptions& options) const;
    void reportPlayed (const PluginRunner::Result& result);
    void setLeftButton (const EditorStep& step, EditorWindow& window, bool down);
    static int pumpUntil (const std::function<bool()>& holds, int maxMs);
    static int untilLimit (const EditorStep& step, int optionalArgument);

    bool stepWait (const EditorStep&, juce::String&);
    bool stepOpen (const EditorStep&, juce::String&);
    bool stepClose (const EditorStep&, EditorWindow&, juce::String&);
    bool stepUse (const EditorStep&, juce::String&);
    bool stepSize (const EditorStep&, EditorWindow&, juce::String&);
    bool stepUntilSize (const EditorStep&, EditorWindow&, juce::String&); // EditorSizeSteps.cpp
    bool stepClick (const EditorStep&, EditorWindow&, juce::String&);
    bool stepDrag (const EditorStep&, EditorWindow&, juce::String&);
    bool stepPress (const EditorStep&, EditorWindow&, juce::String&);
    bool stepRelease (const EditorStep&, EditorWindow&, juce::String&);
    bool stepMove (const EditorStep&, EditorWindow&, juce::String&);
    bool stepScroll (const EditorStep&, EditorWindow&, juce::String&);
    bool stepKey (const EditorStep&, juce::String&);
    bool stepSettle (const EditorStep&, EditorWindow&, juce::String&);
    bool stepShot (const EditorStep&, EditorWindow&, juce::String&);
    bool stepShotChanged (const EditorStep&, EditorWindow&, juce::String&);
    bool stepShotDrawn (const EditorStep&, EditorWindow&, juce::String&);
    bool stepShotSame (const EditorStep&, EditorWindow&, juce::String&);
    bool shotAgainstReference (const EditorStep&, EditorWindow&, bool same, juce::String& error);
    juce::Image captureEditor (const EditorWindow& window);
    bool writeShot (const EditorStep& step, const juce::Image& image, juce::String& error);
    bool shotOnceShown (const EditorStep&, EditorWindow&, const std::function<bool (const juce::Image&)>& shows,
                        const juce::String& failure, juce::String& error);
    bool stepUntilChanged (const EditorStep&, juce::String&);
    bool stepUntilParam (const EditorStep&, juce::String&);
    bool stepUntilState (const EditorStep&, juce::String&);
    bool stepParams (const EditorStep&, juce::String&);
    bool stepParam (const EditorStep&, juce::String&);
    bool stepParamPlain (const EditorStep&, juce::String&);
    bool stepSaveState (const EditorStep&, juce::String&);
    bool stepLoadState (const EditorStep&, juce::String&);
    bool stepSaveChunk (const EditorStep&, juce::String&);
    bool stepLoadChunk (const EditorStep&, juce::String&);
    bool stepPlay (const EditorStep&, juce::String&);
    bool stepStart (const EditorStep&, juce::String&);
    bool stepStop (const EditorStep&, juce::String&);

    Instance& current() const { return *instances[(size_t) currentIndex]; }

    EditorDesktop& desktop;
    Settings settings;
    std::vector<std::unique_ptr<Instance>> instances;
    int currentIndex = 0;
    int stepNumber = 0; // of the step running; 0 while starting
};
