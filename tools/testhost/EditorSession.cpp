/*
 * Carries out the steps of a script on one or more loaded plug-ins and prints report lines with
 * the results. run() finds the handler of a step, gives it the open window if it needs one, and
 * then reports what the plug-ins announced meanwhile. Handlers work on the current instance, which
 * load() and the "use" step set, so start() has to succeed before the first run(). Input goes
 * through the desktop, and the handlers run the message loop between its parts so that the plug-in
 * can answer.
 */
#include "testhost/EditorSession.h"

#include "testhost/PluginChunk.h"
#include "testhost/ScriptFiles.h"

#include <iostream>
#include <map>

namespace
{
// Time the message loop runs after each piece of input, as a user's hand would leave between
// events, so the plug-in sees them one by one.
constexpr int inputGapMs = 20;
// Limits the wait for an answer to a press. A press nobody answers is reported as "none" and does
// not fail the step.
constexpr int pressAnswerTimeoutMs = 1000;
// A drag goes in several moves, so the plug-in sees a path and not one jump.
constexpr int dragMoves = 8;
constexpr int defaultSettleMs = 5000;
// Shared by "settle", for drawing, and "until-changed", for the state.
constexpr int settledQuietMs = 150;
// A wait for a condition ends as soon as it holds; the limit only stops a run that would hang.
constexpr int defaultUntilMs = 10000;
// The pause between two tests of a condition, in which the message loop runs; a wait can overshoot
// its limit by about this much and the time of a test.
constexpr int untilPollMs = 10;

// `first` is the index of X, with Y right after it: a drag has its points at 0 and 2. The parser
// has checked that the arguments are there and are integers.
juce::Point<int> pointArgument (const EditorStep& step, int first)
{
    return { step.arguments[first].getIntValue(), step.arguments[first + 1].getIntValue() };
}

juce::String pointText (juce::Point<int> p)
{
    return juce::String (p.x) + "," + juce::String (p.y);
}

// Used in place of a sleep: the editor lives on this thread and could not answer input while it
// slept.
void pump (int milliseconds)
{
    PluginRunner::pumpMessages (milliseconds);
}

// The state the plug-in's chunk holds, without the flag it flips by itself some time after an
// edit to tell the host that the project changed.
juce::String editedState (const juce::MemoryBlock& chunk)
{
    if (auto document = juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize()))
    {
        document->removeAttribute ("dummy");
        return document->toString();
    }

    // A chunk that is not JUCE's binary form of XML is compared as a whole, so there a change of
    // any byte counts.
    return chunk.toBase64Encoding();
}

// The value of `key` in the element at `path` (child names joined by '/', "." for the root) of the
// plug-in's state; void when the state, the element or the key is missing.
juce::var stateValue (const juce::MemoryBlock& chunk, const juce::String& path, const juce::String& key)
{
    auto document = juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
    const juce::XmlElement* element = document.get();

    // Goes down one level for each name: "A/B" is the child B of the child A of the root. A name
    // that is not found makes the pointer null, and it stays null for the names after it.
    if (path != ".")
        for (const auto& name : juce::StringArray::fromTokens (path, "/", {}))
            element = element != nullptr ? element->getChildByName (name) : nullptr;

    if (element == nullptr || ! element->hasAttribute (key))
        return {};

    return element->getStringAttribute (key);
}

// Numbers compare as numbers ("1" is "1.0"), anything else as text.
bool sameValue (const juce::var& stored, const juce::String& wanted)
{
    // A missing value matches nothing. As text it would be empty and so equal to an empty
    // `wanted`.
    if (stored.isVoid())
        return false;

    const auto text = stored.toString();
    const auto isNumber = [] (const juce::String& s) { return s.isNotEmpty() && s.containsOnly ("-+.0123456789eE"); };

    if (isNumber (text) && isNumber (wanted))
        return std::abs (text.getDoubleValue() - wanted.getDoubleValue()) < 1.0e-9;

    return text == wanted;
}
} // namespace

EditorSession::EditorSession (EditorDesktop& desktopToUse, Settings settingsToUse)
    : desktop (desktopToUse), settings (std::move (settingsToUse))
{
}

// Takes things down in the reverse order of use: the transports and windows of all instances, then
// a turn of the message loop, then the plug-ins.
EditorSession::~EditorSession()
{
    for (auto& instance : instances)
    {
        // The transport goes first, as it runs the plug-in's audio on a thread of its own while
        // the window is being closed.
        instance->running.reset();
        instance->window.reset();
    }

    // What closing started (deferred deletes, idle calls) runs while the plug-ins still exist.
    pump (50);

    for (auto& instance : instances)
    {
        // `notices` belongs to the instance and the plug-in holds a pointer to it, so it is taken
        // out before either of them goes.
        instance->plugin->removeListener (&instance->notices);
        instance->plugin->releaseResources();
        instance->plugin.reset();
    }
}

// With `openAtStart` off, loading alone decides the result. Notices are reported after a failure
// too, as they may help to explain it.
bool EditorSession::start (juce::String& error)
{
    const bool started = load (settings.plugin, error) && (! settings.openAtStart || openEditor (error));
    reportNotices();
    return started;
}

bool EditorSession::run (const EditorStep& step, juce::String& error)
{
    // Set before the step runs, as instanceLine() and reportNotices() put this number into their
    // lines.
    stepNumber = step.number;
    const bool succeeded = runStep (step, error);
    reportNotices();
    return succeeded;
}

// Goes through all instances, not just the current one, since a plug-in may announce something
// while another is being worked on. The lines therefore carry the number of their own instance.
void EditorSession::reportNotices()
{
    for (auto& instance : instances)
    {
        auto lines = instance->notices.take();

        // Null until the instance has had its editor opened for the first time.
        if (instance->resizes != nullptr)
            for (auto& line : instance->resizes->take())
                lines.push_back (std::move (line));

        for (auto& line : lines)
            report (line.with ("instance", juce::String (instance->number)).with ("step", juce::String (stepNumber)));
    }
}

// The state is taken before an input step does anything, so "until-changed" also sees a change
// that came while the input was still being sent. Each input step takes it anew: after "press",
// "move" and "release" the comparison is with the state just before the release.
bool EditorSession::runStep (const EditorStep& step, juce::String& error)
{
    const auto handler = handlerFor (step.name);

    // What "until-changed" compares with.
    if (isInput (step.name))
        current().stateBeforeInput = editedState (PluginChunk::get (*current().plugin));

    // A step of this kind fails here when the editor is closed, so its handler can rely on the
    // window.
    if (handler.onWindow != nullptr)
    {
        auto* window = openWindow (error);
        return window != nullptr && (this->*handler.onWindow) (step, *window, error);
    }

    if (handler.plain != nullptr)
        return (this->*handler.plain) (step, error);

    error = "no handler for '" + step.name + "'";
    return false;
}

// Flushes after each line, so what was reported is not lost when the watchdog ends the process.
void EditorSession::report (const ReportLine& line)
{
    std::cout << line.toString() << std::endl;
}

// Decides which steps renew the state "until-changed" compares with. "move" is not among them, so
// hovering after a click keeps the state from before the click.
bool EditorSession::isInput (const juce::String& stepName)
{
    static const juce::StringArray inputSteps { "click", "double-click", "right-click", "drag", "press", "release", "scroll", "key" };
    return inputSteps.contains (stepName);
}

// An entry with one function fills `plain`, for steps that can do without an open editor; one with
// a leading nullptr fills `onWindow`. The names must be those of the parser's table. An unknown
// name gives a handler with neither, which runStep() reports.
EditorSession::StepHandler EditorSession::handlerFor (const juce::String& stepName)
{
    static const std::map<juce::String, StepHandler> handlers {
        { "wait", { &EditorSession::stepWait } },
        { "open", { &EditorSession::stepOpen } },
        { "close", { nullptr, &EditorSession::stepClose } },
        { "use", { &EditorSession::stepUse } },
        { "size", { nullptr, &EditorSession::stepSize } },
        { "until-size", { nullptr, &EditorSession::stepUntilSize } },
        { "click", { nullptr, &EditorSession::stepClick } },
        { "double-click", { nullptr, &EditorSession::stepClick } },
        { "right-click", { nullptr, &EditorSession::stepClick } },
        { "drag", { nullptr, &EditorSession::stepDrag } },
        { "press", { nullptr, &EditorSession::stepPress } },
        { "release", { nullptr, &EditorSession::stepRelease } },
        { "move", { nullptr, &EditorSession::stepMove } },
        { "scroll", { nullptr, &EditorSession::stepScroll } },
        { "key", { &EditorSession::stepKey } },
        { "settle", { nullptr, &EditorSession::stepSettle } },
        { "shot", { nullptr, &EditorSession::stepShot } },
        { "shot-changed", { nullptr, &EditorSession::stepShotChanged } },
        { "shot-drawn", { nullptr, &EditorSession::stepShotDrawn } },
        { "shot-same", { nullptr, &EditorSession::stepShotSame } },
        { "until-changed", { &EditorSession::stepUntilChanged } },
        { "until-param", { &EditorSession::stepUntilParam } },
        { "until-state", { &EditorSession::stepUntilState } },
        { "params", { &EditorSession::stepParams } },
        { "param", { &EditorSession::stepParam } },
        { "param-plain", { &EditorSession::stepParamPlain } },
        { "save-state", { &EditorSession::stepSaveState } },
        { "load-state", { &EditorSession::stepLoadState } },
        { "save-chunk", { &EditorSession::stepSaveChunk } },
        { "load-chunk", { &EditorSession::stepLoadChunk } },
        { "play", { &EditorSession::stepPlay } },
        { "start", { &EditorSession::stepStart } },
        { "stop", { &EditorSession::stepStop } },
    };

    const auto found = handlers.find (stepName);
    return found != handlers.end() ? found->second : StepHandler {};
}

//==============================================================================
bool EditorSession::load (const juce::File& file, juce::String& error)
{
    // An instance joins the list only when its plug-in has loaded, so after a failure the list and
    // the current instance are as before.
    auto plugin = PluginRunner::loadPrepared (file, settings.sampleRate, settings.blockSize, error);

    if (plugin == nullptr)
    {
        error = "cannot load " + file.getFullPathName() + ": " + error;
        return false;
    }

    auto instance = std::make_unique<Instance>();
    // Numbers count from 1 and indices from 0: the first instance has number 1 and index 0.
    instance->number = (int) instances.size() + 1;
    instance->plugin = std::move (plugin);
    instance->sampleRate = settings.sampleRate;
    instance->blockSize = settings.blockSize;
    // The plug-in keeps this address. It stays good when the list grows, as the list holds
    // pointers to the instances.
    instance->plugin->addListener (&instance->notices);
    instances.push_back (std::move (instance));
    currentIndex = (int) instances.size() - 1;

    report (instanceLine ("load")
                .with ("name", current().plugin->getName())
                .with ("format", current().plugin->getPluginDescription().pluginFormatName)
                .with ("file", file.getFullPathName()));
    return true;
}

bool EditorSession::openEditor (juce::String& error)
{
    auto& instance = current();

    if (instance.window != nullptr)
    {
        error = "the editor is open already";
        return false;
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor (instance.plugin->createEditorIfNeeded());

    if (editor == nullptr)
    {
        error = "the plug-in made no editor";
        return false;
    }

    // Two instances' windows side by side on a screen wide enough.
    const auto screen = desktop.getScreenArea();
    // Odd numbers go to the left edge and even ones to the middle: on a screen 1920 wide instance
    // 2 gets 1 % 2 * 1920 / 2 = 960, and instance 3 gets 0 again, over instance 1.
    const juce::Point<int> position { (instance.number - 1) % 2 * screen.getWidth() / 2, 0 };

    // editorToScreen() adds an editor position straight to that of the window, which fits as long
    // as the editor lies at the window's origin.
    editor->setTopLeftPosition (0, 0);
    instance.window = std::make_unique<EditorWindow> (std::move (editor), position);

    // Listens from here on, when the window has the editor: the size it opens with is in the
    // "open" line below, and later ones become notices.
    instance.resizes = std::make_unique<EditorResizes> (instance.window->getEditor());
    const auto& shown = instance.window->getEditor();
    desktop.raise (instance.window->getNativeWindow());

    report (instanceLine ("open")
                .with ("width", juce::String (shown.getWidth()))
                .with ("height", juce::String (shown.getHeight()))
                .with ("x", juce::String (position.x))
                .with ("y", juce::String (position.y)));
    return true;
}

ReportLine EditorSession::instanceLine (const juce::String& kind) const
{
    ReportLine line;
    line.kind = kind;
    return line.with ("instance", juce::String (current().number)).with ("step", juce::String (stepNumber));
}

// The parser has checked that the names are known, but the keyboard of this display may still lack
// such a key. Callers press keys before any button, so a failure leaves no button down. Who calls
// this must let the keys go again with setKeys().
bool EditorSession::pressKeys (const juce::StringArray& keys, juce::String& error)
{
    if (desktop.setKeys (keys, true))
        return true;

    error = "the display has no key for one of '" + keys.joinIntoString ("+") + "'";
    return false;
}

ReportLine EditorSession::pointLine (const juce::String& kind, juce::Point<int> at) const
{
    return instanceLine (kind).with ("x", juce::String (at.x)).with ("y", juce::String (at.y));
}

EditorWindow* EditorSession::openWindow (juce::String& error) const
{
    auto* window = current().window.get();

    if (window == nullptr)
        error = "the editor of instance " + juce::String (current().number) + " is not open";

    return window;
}

// Asks for the window's position at each call, so a window that has moved is still hit.
juce::Point<int> EditorSession::editorToScreen (const EditorWindow& window, juce::Point<int> editorPosition) const
{
    return desktop.getScreenPosition (window.getNativeWindow()) + editorPosition;
}

// Brings the window to the front first, or the pointer could land on another one that covers it.
void EditorSession::pointTo (const EditorWindow& window, juce::Point<int> editorPosition)
{
    desktop.raise (window.getNativeWindow());
    // Throws away presses left from earlier steps, which whoHandledPresses() would otherwise count
    // for the coming one.
    desktop.takePressedWindows();
    desktop.movePointer (editorToScreen (window, editorPosition));
    pump (inputGapMs);
}

// Tells whose window answered the presses sent since pointTo(): the host's own top window, one
// inside it (the plug-in's) or any other. It returns as soon as `expected` answers are in, or
// after 200 turns of 5 ms.
juce::String EditorSession::whoHandledPresses (const EditorWindow& window, int expected)
{
    const auto top = window.getNativeWindow();
    int byPlugin = 0, byHost = 0, byOthers = 0;

    for (int waited = 0; byPlugin + byHost + byOthers < expected && waited < pressAnswerTimeoutMs; waited += 5)
    {
        pump (5);

        for (const auto requester : desktop.takePressedWindows())
        {
            if (requester == top)
                ++byHost;
            else if (desktop.isDescendant (requester, top))
                ++byPlugin;
            else
                ++byOthers;
        }
    }

    pump (inputGapMs);
    // One answer from the plug-in outweighs the others: a double-click with one press taken by the
    // host and one by the plug-in counts as "plugin".
    return byPlugin > 0 ? "plugin" : byHost > 0 ? "host" : byOthers > 0 ? "other" : "none";
}

// Tries the index, then the name, then the host id, and takes the first match. With 10 parameters
// "3" is an index, while "12" is out of range and is looked for as a name and an id.
juce::AudioProcessorParameter* EditorSession::findParameter (const juce::String& id) const
{
    const auto& parameters = current().plugin->getParameters();

    if (id.containsOnly ("0123456789") && id.getIntValue() < parameters.size())
        return parameters[id.getIntValue()];

    for (auto* parameter : parameters)
        if (parameter->getName (1024) == id)
            return parameter;

    for (auto* parameter : parameters)
        if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameter))
            if (hosted->getParameterID() == id)
                return parameter;

    return nullptr;
}

ReportLine EditorSession::parameterLine (juce::AudioProcessorParameter& parameter) const
{
    // A parameter that is not of the hosted kind has no id of its own, so its index stands in the
    // line instead.
    auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (&parameter);

    return instanceLine ("param")
        .with ("index", juce::String (parameter.getParameterIndex()))
        .with ("id", hosted != nullptr ? hosted->getParameterID() : juce::String (parameter.getParameterIndex()))
        .with ("name", parameter.getName (1024))
        .with ("value", juce::String (parameter.getValue(), 7))
        .with ("text", parameter.getCurrentValueAsText());
}

// Returns the milliseconds waited, or -1 when the limit is reached. The result can be 0 when the
// condition holds at once, so callers must test for less than 0.
int EditorSession::pumpUntil (const std::function<bool()>& holds, int maxMs)
{
    const auto start = juce::Time::getMillisecondCounter();

    for (;;)
    {
        const auto waited = (int) (juce::Time::getMillisecondCounter() - start);

        // Tested before the limit, so the condition gets a try even with a limit of 0, and one
        // more after the last pause.
        if (holds())
            return waited;

        if (waited >= maxMs)
            return -1;

        pump (untilPollMs);
    }
}

// `optionalArgument` is the index at which the limit would stand, which is the number of arguments
// before it: 2 for "until-param ID VALUE [MAX_MS]".
int EditorSession::untilLimit (const EditorStep& step, int optionalArgument)
{
    return step.arguments.size() > optionalArgument ? step.arguments[optionalArgument].getIntValue() : defaultUntilMs;
}

//==============================================================================
bool EditorSession::stepWait (const EditorStep& step, juce::String&)
{
    pump (step.arguments[0].getIntValue());
    return true;
}

bool EditorSession::stepOpen (const EditorStep&, juce::String& error)
{
    return openEditor (error);
}

bool EditorSession::stepClose (const EditorStep&, EditorWindow&, juce::String&)
{
    // Destroys the window the second parameter refers to, so nothing may use that reference
    // afterwards. Sizes noted before this stay in `resizes` and are reported after the step.
    current().window.reset();
    report (instanceLine ("close"));
    return true;
}

bool EditorSession::stepUse (const EditorStep& step, juce::String& error)
{
    const int number = step.arguments[0].getIntValue();

    // With two instances "use 3" loads a third and opens its editor, even when the run was started
    // with --closed. load() has made it current, and it stays so if its editor then fails to open.
    if (number == (int) instances.size() + 1)
        return load (step.arguments.size() > 1 ? ScriptFiles::resolve (step.arguments[1]) : settings.plugin, error)
               && openEditor (error);

    // A plug-in may be named for a new instance only: "use 1 FILE" is refused, as instance 1 has
    // its plug-in already.
    if (number < 1 || number > (int) instances.size() || step.arguments.size() > 1)
    {
        error = "instances are 1.." + juce::String (instances.size()) + "; a new one is "
                + juce::String (instances.size() + 1);
        return false;
    }

    currentIndex = number - 1;

    if (auto* window = current().window.get())
    {
        desktop.raise (window->getNativeWindow());
        pump (inputGapMs);
    }

    report (instanceLine ("use"));
    return true;
}

bool EditorSession::stepSize (const EditorStep&, EditorWindow& window, juce::String&)
{
    report (instanceLine ("size")
                .with ("width", juce::String (window.getEditor().getWidth()))
                .with ("height", juce::String (window.getEditor().getHeight())));
    return true;
}

// Keeps the order of a user's hand: pointer, modifier keys, button, and then the keys again. A
// double-click is two presses and releases with pauses of 20 ms, so two answers are expected for
// it.
bool EditorSession::stepClick (const EditorStep& step, EditorWindow& window, juce::String& error)
{
    const auto at = pointArgument (step, 0);
    const auto button = step.name == "right-click" ? EditorDesktop::Button::right : EditorDesktop::Button::left;
    const int count = step.name == "double-click" ? 2 : 1;

    pointTo (window, at);

    if (! pressKeys (step.extras, error))
        return false;

    for (int i = 0; i < count; ++i)
    {
        desktop.setButton (button, true);
        pump (inputGapMs);
        desktop.setButton (button, false);
        pump (inputGapMs);
    }

    // Before the wait for answers, so that the modifiers are not held down through it.
    desktop.setKeys (step.extras, false);

    report (pointLine (step.name, at).with ("handled", whoHandledPresses (window, count)));
    return true;
}

bool EditorSession::stepDrag (const EditorStep& step, EditorWindow& window, juce::String& error)
{
    const auto from = pointArgument (step, 0);
    const auto to = pointArgument (step, 2);

    pointTo (window, from);

    if (! pressKeys (step.extras, error))
        return false;
    desktop.setButton (EditorDesktop::Button::left, true);
    pump (inputGapMs);

    for (int i = 1; i <= dragMoves; ++i)
    {
        // Multiplies before it divides, so the last move ends exactly on `to`: from x 10 to 30 the
        // first move goes to 10 + 20 * 1 / 8 = 12 and the eighth to 30.
        desktop.movePointer (editorToScreen (window, from + (to - from) * i / dragMoves));
        pump (inputGapMs / 2);
    }

    desktop.setButton (EditorDesktop::Button::left, false);
    // The keys go up after the button, so the plug-in still has the modifiers when the drag ends.
    desktop.setKeys (step.extras, false);

    report (instanceLine ("drag")
                .with ("from", pointText (from))
                .with ("to", pointText (to))
                .with ("handled", whoHandledPresses (window, 1)));
    return true;
}

// The move comes first, with a pause, so the plug-in knows the position before the button changes.
// Unlike pointTo() this does not raise the window, so a release leaves the stacking of the windows
// as it is.
void EditorSession::setLeftButton (const EditorStep& step, EditorWindow& window, bool down)
{
    const auto at = pointArgument (step, 0);
    desktop.movePointer (editorToScreen (window, at));
    pump (inputGapMs);
    desktop.setButton (EditorDesktop::Button::left, down);
    pump (inputGapMs);
}

// Returns with the button and the modifiers still down, for the steps that follow.
bool EditorSession::stepPress (const EditorStep& step, EditorWindow& window, juce::String& error)
{
    pointTo (window, pointArgument (step, 0));

    if (! pressKeys (step.extras, error))
        return false;

    setLeftButton (step, window, true);
    report (pointLine ("press", pointArgument (step, 0)).with ("handled", whoHandledPresses (window, 1)));
    return true;
}

bool EditorSession::stepRelease (const EditorStep& step, EditorWindow& window, juce::String&)
{
    setLeftButton (step, window, false);
    // Lets go the keys named in this step, not those of the press: "press 5 5 shift" needs
    // "release 9 9 shift".
    desktop.setKeys (step.extras, false);
    report (pointLine ("release", pointArgument (step, 0)));
    return true;
}

bool EditorSession::stepMove (const EditorStep& step, EditorWindow& window, juce::String&)
{
    const auto at = pointArgument (step, 0);
    pointTo (window, at);
    report (pointLine ("move", at));
    return true;
}

bool EditorSession::stepScroll (const EditorStep& step, EditorWindow& window, juce::String&)
{
    const auto at = pointArgument (step, 0);
    const int steps = step.arguments[2].getIntValue();
    pointTo (window, at);

    // The wheel works as a pair of buttons, one press and release for each notch: -3 gives three
    // of `wheelDown`. With 0 the pointer moves there and nothing turns.
    for (int i = 0; i < std::abs (steps); ++i)
    {
        desktop.setButton (steps > 0 ? EditorDesktop::Button::wheelUp : EditorDesktop::Button::wheelDown, true);
        desktop.setButton (steps > 0 ? EditorDesktop::Button::wheelUp : EditorDesktop::Button::wheelDown, false);
        pump (inputGapMs);
    }

    report (pointLine ("scroll", at).with ("steps", juce::String (steps)));
    return true;
}

// Holds all the keys of a combination down together: with "ctrl+z" both are pressed before either
// goes up. It raises no window and needs no open editor.
bool EditorSession::stepKey (const EditorStep& step, juce::String& error)
{
    const auto keys = juce::StringArray::fromTokens (step.arguments[0], "+", {});

    if (! pressKeys (keys, error))
        return false;

    pump (inputGapMs);
    desktop.setKeys (keys, false);
    pump (inputGapMs);

    report (instanceLine ("key").with ("name", step.arguments[0]));
    return true;
}

// Exposes the plug-in's windows and waits until the drawing this causes has stopped. With drawings
// seen at 40 and 90 ms it ends at about 240 ms.
bool EditorSession::stepSettle (const EditorStep& step, EditorWindow& window, juce::String& error)
{
    const int maxMs = step.arguments.isEmpty() ? defaultSettleMs : step.arguments[0].getIntValue();
    const auto top = window.getNativeWindow();
    const auto watch = desktop.startDrawingWatch (top);

    if (watch == 0)
    {
        error = "the desktop cannot watch windows draw";
        return false;
    }

    const auto start = juce::Time::getMillisecondCounter();
    const auto elapsed = [start] { return (int) (juce::Time::getMillisecondCounter() - start); };
    bool exposed = false, drawn = false;
    int lastDrawing = 0;

    // The plug-in's windows may reach the server only after a turn of the message loop.
    while (elapsed() < maxMs && ! (drawn && elapsed() - lastDrawing >= settledQuietMs))
    {
        // Tried again each turn until there is an inner window to expose.
        if (! exposed)
        {
            for (const auto inner : desktop.getInnermostWindows (top))
            {
                desktop.expose (inner);
                exposed = true;
            }

            // Drops what was drawn before the expose, so that the drawings counted below come
            // after it.
            desktop.takeDrawings (watch);
        }

        pump (10);

        if (exposed && desktop.takeDrawings (watch) > 0)
        {
            drawn = true;
            lastDrawing = elapsed();
        }
    }

    // Ahead of both ways out, so the watch ends on failure too.
    desktop.stopDrawingWatch (watch);

    // Fails only if nothing was drawn. A plug-in that goes on drawing until the limit passes, with
    // "quiet" reported as "no".
    if (! drawn)
    {
        error = "the plug-in drew nothing in " + juce::String (maxMs) + " ms after its window was exposed";
        return false;
    }

    report (instanceLine ("settle")
                .with ("waited", juce::String (elapsed()))
                .with ("quiet", elapsed() - lastDrawing >= settledQuietMs ? "yes" : "no"));
    return true;
}

bool EditorSession::stepShot (const EditorStep& step, EditorWindow& window, juce::String& error)
{
    return writeShot (step, captureEditor (window), error);
}

// Takes the editor's rectangle from the screen, so a menu or another window that lies over the
// editor is in the picture.
juce::Image EditorSession::captureEditor (const EditorWindow& window)
{
    return desktop.capture (window.getEditor().getLocalBounds().withPosition (editorToScreen (window, {})));
}

// The shot of a "shot" step or a step that takes one, into the file its first argument names.
bool EditorSession::writeShot (const EditorStep& step, const juce::Image& image, juce::String& error)
{
    const auto file = ScriptFiles::resolve (step.arguments[0]);
    // Makes missing folders, so a script can name a new one for its shots.
    file.getParentDirectory().createDirectory();

    if (! image.isValid() || ! ScriptFiles::writePng (image, file))
    {
        error = "cannot take or write the screenshot " + file.getFullPathName();
        return false;
    }

    report (instanceLine ("shot")
                .with ("file", file.getFullPathName())
                .with ("width", juce::String (image.getWidth()))
                .with ("height", juce::String (image.getHeight())));
    return true;
}

bool EditorSession::stepUntilChanged (const EditorStep& step, juce::String& error)
{
    auto& instance = current();

    // Empty as long as no input step has run on this instance, so there is nothing to compare
    // with.
    if (instance.stateBeforeInput.isEmpty())
    {
        error = "no click, drag or key on instance " + juce::String (instance.number) + " before";
        return false;
    }

    const int maxMs = untilLimit (step, 0);
    // An edit may come in several messages (the moves of a drag, a recall after its switch): the
    // state has changed and then stayed the same for a while, as "settle" waits for drawing.
    const auto start = juce::Time::getMillisecondCounter();
    const auto elapsed = [start] { return (int) (juce::Time::getMillisecondCounter() - start); };
    // Starts from the state before the input, so a change made before this step began is found by
    // the first test.
    auto last = instance.stateBeforeInput;
    // -1 stands for "no change seen yet"; 0 would be a change at the very start.
    int lastChange = -1;
    const auto changedAndQuiet = [&]
    {
        auto now = editedState (PluginChunk::get (*instance.plugin));

        if (now != last)
        {
            last = std::move (now);
            lastChange = elapsed();
        }

        // Each further change starts the quiet time again: with changes at 30 and 100 ms the wait
        // ends at about 250 ms.
        return lastChange >= 0 && elapsed() - lastChange >= settledQuietMs;
    };
    const auto waited = pumpUntil (changedAndQuiet, maxMs);

    if (waited < 0)
    {
        error = "the state chunk did not change within " + juce::String (maxMs) + " ms";
        return false;
    }

    report (instanceLine ("until-changed").with ("waited", juce::String (waited)));
    return true;
}

bool EditorSession::stepUntilParam (const EditorStep& step, juce::String& error)
{
    auto* parameter = findParameter (step.arguments[0]);

    if (parameter == nullptr)
    {
        error = "no parameter '" + step.arguments[0] + "'";
        return false;
    }

    const auto wanted = step.arguments[1].getFloatValue();
    const int maxMs = untilLimit (step, 2);
    // Parameter values are floats and may come back slightly rounded, so the test allows a
    // difference below 0.0001: 0.50005 passes for 0.5.
    const auto waited = pumpUntil ([parameter, wanted] { return std::abs (parameter->getValue() - wanted) < 1.0e-4f; }, maxMs);

    if (waited < 0)
    {
        error = "\"" + parameter->getName (1024) + "\" stayed at " + juce::String (parameter->getValue(), 7) + ", not "
                + step.arguments[1] + ", for " + juce::String (maxMs) + " ms";
        return false;
    }

    report (parameterLine (*parameter).with ("waited", juce::String (waited)));
    return true;
}

bool EditorSession::stepUntilState (const EditorStep& step, juce::String& error)
{
    auto& plugin = *current().plugin;
    const auto& path = step.arguments[0];
    const auto& key = step.arguments[1];
    const auto& wanted = step.arguments[2];
    const int maxMs = untilLimit (step, 3);
    juce::var last;
    // Fetches the whole state anew for each test and keeps the value found, for the report or the
    // error after the wait.
    const auto holds = [&] { last = stateValue (PluginChunk::get (plugin), path, key); return sameValue (last, wanted); };
    const auto waited = pumpUntil (holds, maxMs);

    if (waited < 0)
    {
        error = path + " " + key + " stayed " + (last.isVoid() ? juce::String ("missing") : "at " + last.toString())
                + ", not " + wanted + ", for " + juce::String (maxMs) + " ms";
        return false;
    }

    report (instanceLine ("until-state").with ("path", path).with ("key", key).with ("value", last.toString())
                                        .with ("waited", juce::String (waited)));
    return true;
}

bool EditorSession::stepParams (const EditorStep&, juce::String&)
{
    for (auto* parameter : current().plugin->getParameters())
        report (parameterLine (*parameter));

    return true;
}

bool EditorSession::stepParam (const EditorStep& step, juce::String& error)
{
    return setParameter (step.arguments[0], step.arguments[1].getFloatValue(), error);
}

bool EditorSession::stepParamPlain (const EditorStep& step, juce::String& error)
{
    const auto start = step.arguments[2].getFloatValue();
    const auto end = step.arguments[3].getFloatValue();

    // An empty range would make the division below one by zero.
    if (end == start)
    {
        error = "the range " + step.arguments[2] + ".." + step.arguments[3] + " is empty";
        return false;
    }

    return setParameter (step.arguments[0], (step.arguments[1].getFloatValue() - start) / (end - start), error);
}

bool EditorSession::setParameter (const juce::String& id, float normalised, juce::String& error)
{
    auto* parameter = findParameter (id);

    if (parameter == nullptr)
    {
        error = "no parameter '" + id + "'";
        return false;
    }

    // Not clamped: a test may send what a faulty host would.
    parameter->setValueNotifyingHost (normalised);
    // Reads the value back from the parameter, so the line shows what it holds now and not what
    // was sent.
    report (parameterLine (*parameter));
    return true;
}

// Keeps the state as the host gets it, for "load-state"; "save-chunk" and "load-chunk" are a pair
// of their own for the plug-in's chunk.
bool EditorSession::stepSaveState (const EditorStep& step, juce::String& error)
{
    juce::MemoryBlock state;
    current().plugin->getStateInformation (state);
    return writeStateFile (step, state, error);
}

bool EditorSession::stepLoadState (const EditorStep& step, juce::String& error)
{
    juce::MemoryBlock state;

    // The file is read before the plug-in is touched, so a missing or empty one leaves its state
    // as it was.
    if (! readStateFile (step, state, error))
        return false;

    current().plugin->setStateInformation (state.getData(), (int) state.getSize());
    return true;
}

bool EditorSession::stepSaveChunk (const EditorStep& step, juce::String& error)
{
    return writeStateFile (step, PluginChunk::get (*current().plugin), error);
}

bool EditorSession::stepLoadChunk (const EditorStep& step, juce::String& error)
{
    juce::MemoryBlock chunk;

    if (! readStateFile (step, chunk, error))
        return false;

    PluginChunk::set (*current().plugin, chunk);
    return true;
}

bool EditorSession::writeStateFile (const EditorStep& step, const juce::MemoryBlock& data, juce::String& error)
{
    const auto file = ScriptFiles::resolve (step.arguments[0]);
    file.getParentDirectory().createDirectory();

    if (! file.replaceWithData (data.getData(), data.getSize()))
    {
        error = "cannot write " + file.getFullPathName();
        return false;
    }

    report (instanceLine (step.name).with ("file", file.getFullPathName()).with ("bytes", juce::String ((juce::int64) data.getSize())));
    return true;
}

// An empty file counts as unreadable, so the callers do not hand an empty state to the plug-in.
bool EditorSession::readStateFile (const EditorStep& step, juce::MemoryBlock& data, juce::String& error)
{
    const auto file = ScriptFiles::resolve (step.arguments[0]);

    if (! file.loadFileAsData (data) || data.isEmpty())
    {
        error = "cannot read " + file.getFullPathName();
        return false;
    }

    report (instanceLine (step.name).with ("file", file.getFullPathName()).with ("bytes", juce::String ((juce::int64) data.getSize())));
    return true;
}

// Makes the plug-in ready for the rate and block size of a transport. It refuses while another one
// runs, since that uses the plug-in on its own thread.
bool EditorSession::prepareForTransport (const PlayOptions& options, juce::String& error)
{
    auto& instance = current();

    if (instance.running != nullptr)
    {
        error = "the transport is running; stop it first";
        return false;
    }

    const double rate = options.sampleRate > 0.0 ? options.sampleRate : instance.sampleRate;
    const int block = options.blockSize > 0 ? options.blockSize : instance.blockSize;

    // Prepares again only on a change, and the new values are kept: after "play 1 rate=96000" a
    // plain "play 1" runs at 96000 as well.
    if (rate != instance.sampleRate || block != instance.blockSize)
    {
        instance.plugin->releaseResources();
        instance.plugin->prepareToPlay (rate, block);
        instance.sampleRate = rate;
        instance.blockSize = block;
    }

    return true;
}

// Takes the rate from the instance, so prepareForTransport() has to come first.
SimulatedTransport::Settings EditorSession::transportSettings (const PlayOptions& options) const
{
    SimulatedTransport::Settings transport;
    transport.sampleRate = current().sampleRate;
    transport.bpm = options.bpm;
    transport.playing = options.playing;
    return transport;
}

// Prints the events and then the totals. The last line is of the kind "play" for a "stop" step
// too, so both can be read in the same way.
void EditorSession::reportPlayed (const PluginRunner::Result& result)
{
    for (const auto& event : result.events)
        report (instanceLine ("event")
                    .with ("sample", juce::String (event.samplePosition))
                    .with ("bytes", juce::String::toHexString (event.message.getRawData(), event.message.getRawDataSize(), 0)));

    report (instanceLine ("play")
                .with ("samples", juce::String (result.numSamples))
                .with ("events", juce::String ((int) result.events.size()))
                .with ("silent", result.audioSilent ? "yes" : "no"));
}

bool EditorSession::stepPlay (const EditorStep& step, juce::String& error)
{
    const auto options = PlayOptions::parse (step, error);

    if (! options.has_value() || ! prepareForTransport (*options, error))
        return false;

    auto& instance = current();
    SimulatedTransport transport (transportSettings (*options));
    const int block = instance.blockSize;
    // A bar has four beats: 2 bars at 120 bpm are 2 * 4 * 60 / 120 = 4 seconds, or 192000 samples
    // at 48000. A fraction of a sample is dropped.
    const auto numSamples = (juce::int64) (options->bars * 4.0 * 60.0 / options->bpm * instance.sampleRate);

    const auto result = PluginRunner::render (*instance.plugin, transport, numSamples, [block] { return block; },
                                              PluginRunner::sendInput (options->input, block));
    reportPlayed (result);
    return true;
}

// Returns while the transport runs on, so that the next steps can work with the editor. `running`
// marks this for the other transport steps until "stop" clears it.
bool EditorSession::stepStart (const EditorStep& step, juce::String& error)
{
    const auto options = PlayOptions::parse (step, error);

    if (! options.has_value() || ! prepareForTransport (*options, error))
        return false;

    auto& instance = current();
    instance.running = std::make_unique<RunningTransport> (*instance.plugin, transportSettings (*options),
                                                           instance.blockSize, options->input);
    report (instanceLine ("start"));
    return true;
}

bool EditorSession::stepStop (const EditorStep&, juce::String& error)
{
    auto& instance = current();

    if (instance.running == nullptr)
    {
        error = "the transport is not running";
        return false;
    }

    // The result has to be fetched before the transport is deleted in the next line.
    const auto result = instance.running->stop();
    instance.running.reset();
    reportPlayed (result);
    return true;
}
