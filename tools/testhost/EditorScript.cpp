/*
 * Turns script words into steps that are checked as far as possible without a plug-in. One table
 * gives each step's name, argument types, kind of extras and usage text; parse() walks through the
 * words with it, and describeSteps() prints it. Steps have no separator, so the end of one follows
 * from the types of its arguments and from the next word that is a step name. PlayOptions::parse()
 * serves twice: here as a check, and in the session to get the values when the step runs.
 */
#include "testhost/EditorScript.h"

#include "testhost/ReportLine.h"
#include "testhost/EditorDesktop.h"

namespace
{
// The kind of words that may follow a step's arguments; isExtra() decides which words belong to
// it.
enum class Extras { none, modifiers, playOptions, area };

// For example "ii?i" of "until-size" stands for two integers that must be there and a third that
// may be left out.
struct StepSyntax
{
    const char* name;
    const char* arguments; // a letter per argument: i integer, n number, s word; after '?' optional
    Extras extras;
    const char* usage;
};

// A step added here also needs an entry in EditorSession::handlerFor(), or it passes the parser
// and fails when it runs. A usage text that goes over several lines brings its own line breaks and
// indent, since describeSteps() indents the first line only.
const StepSyntax stepSyntax[] = {
    { "wait", "i", Extras::none, "wait MS                     run the message loop for MS milliseconds" },
    { "open", "", Extras::none, "open                        open the current instance's editor" },
    { "close", "", Extras::none, "close                       close the current instance's editor" },
    { "use", "i?s", Extras::none, "use N [PLUGIN]              make instance N current; a new one (N = count + 1) loads\n"
                                  "                            PLUGIN (default: the first one's) and opens its editor" },
    { "size", "", Extras::none, "size                        print the editor's size" },
    { "until-size", "ii?i", Extras::none, "until-size WIDTH HEIGHT [MAX_MS]  run the message loop until the editor's window has\n"
                                          "                            that size (at most MAX_MS, 10000; fails when not)" },
    { "click", "ii", Extras::modifiers, "click X Y [MOD...]          left click at editor coordinates; MOD: shift ctrl alt meta" },
    { "double-click", "ii", Extras::modifiers, "double-click X Y [MOD...]" },
    { "right-click", "ii", Extras::modifiers, "right-click X Y [MOD...]" },
    { "drag", "iiii", Extras::modifiers, "drag X1 Y1 X2 Y2 [MOD...]   press at X1 Y1, move to X2 Y2 and release there" },
    { "press", "ii", Extras::modifiers, "press X Y [MOD...]          move the mouse there and hold the left button down\n"
                                        "                            (moves and waits may follow before the release)" },
    { "release", "ii", Extras::modifiers, "release X Y [MOD...]        move the mouse there and let the left button go" },
    { "move", "ii", Extras::none, "move X Y                    move the mouse there (hover)" },
    { "scroll", "iii", Extras::none, "scroll X Y STEPS            mouse wheel there, up for positive STEPS" },
    { "key", "s", Extras::none, "key NAME                    press and release a key: an X keysym name, modifiers\n"
                                "                            joined with '+' (key Return, key ctrl+z, key shift+Tab)" },
    { "settle", "?i", Extras::none, "settle [MAX_MS]             make the desktop ask the plug-in to draw its window again\n"
                                    "                            and wait until it has and then drew nothing for 150 ms\n"
                                    "                            (at most MAX_MS, 5000; fails when it drew nothing)" },
    { "shot", "s", Extras::none, "shot FILE.png               screenshot of the editor as the screen shows it" },
    { "shot-changed", "ss?i", Extras::area, "shot-changed FILE.png REF.png [MAX_MS] [area=X,Y,W,H] [at-once]  screenshot\n"
                                            "                            once the area (default: all the editor) differs from the\n"
                                            "                            shot REF.png and then stays the same for 150 ms (at-once:\n"
                                            "                            as soon as it differs; at most MAX_MS, 10000)" },
    { "shot-same", "ss?i", Extras::area, "shot-same FILE.png REF.png [MAX_MS] [area=X,Y,W,H] [at-once]  the same, once\n"
                                         "                            the area shows what it shows in REF.png (a menu gone)" },
    { "shot-drawn", "s?i", Extras::area, "shot-drawn FILE.png [MAX_MS] [area=X,Y,W,H] [at-once]  screenshot once the\n"
                                         "                            area shows more than one colour (something drawn on a\n"
                                         "                            plain background), then as shot-changed" },
    { "until-changed", "?i", Extras::none, "until-changed [MAX_MS]      run the message loop until the plug-in's state differs from\n"
                                           "                            what it was before the last click, drag or key and then\n"
                                           "                            stays for 150 ms (at most MAX_MS, 10000; fails when not)" },
    { "until-state", "sss?i", Extras::none, "until-state PATH KEY VALUE [MAX_MS]  run the message loop until the element PATH of\n"
                                             "                            the plug-in's state (child names joined by '/', '.' for the\n"
                                             "                            root) has KEY = VALUE (at most MAX_MS, 10000; fails when not)" },
    { "until-param", "sn?i", Extras::none, "until-param ID VALUE [MAX_MS]  run the message loop until the parameter has the\n"
                                           "                            normalised VALUE (at most MAX_MS, 10000; fails when not)" },
    { "params", "", Extras::none, "params                      print every host parameter" },
    { "param", "sn", Extras::none, "param ID VALUE              set a host parameter to the normalised VALUE (0..1);\n"
                                   "                            ID: its index, its name or its host id" },
    { "param-plain", "snnn", Extras::none, "param-plain ID VALUE START END   set it to the plain VALUE of the range START..END" },
    { "save-state", "s", Extras::none, "save-state FILE             the host's state of the plug-in, as a project keeps it" },
    { "load-state", "s", Extras::none, "load-state FILE" },
    { "save-chunk", "s", Extras::none, "save-chunk FILE             the plug-in's own state chunk" },
    { "load-chunk", "s", Extras::none, "load-chunk FILE" },
    { "play", "n", Extras::playOptions, "play BARS [bpm=120] [rate=HZ] [block=N] [stopped] [in=SAMPLE:HEX]...\n"
                                        "                            run the transport, audio on a worker thread; in= sends\n"
                                        "                            a MIDI message (hex bytes) at a sample position" },
    { "start", "", Extras::playOptions, "start [bpm=120] [rate=HZ] [block=N] [in=SAMPLE:HEX]...\n"
                                        "                            start the transport as play does, in step with the clock,\n"
                                        "                            and go on with the next steps while it runs" },
    { "stop", "", Extras::none, "stop                        stop the running transport; prints every MIDI event it wrote" },
};

// Compares whole names, with upper and lower case distinct. readStep() also uses it to see where a
// step with optional arguments ends.
const StepSyntax* findSyntax (const juce::String& name)
{
    for (const auto& syntax : stepSyntax)
        if (name == syntax.name)
            return &syntax;

    return nullptr;
}

// Looks at the characters of a word, not at its range: "-0.5" is a number, "." is none for want of
// a digit, and "1e3" is none because an exponent is not taken.
bool hasType (const juce::String& word, char type)
{
    const auto digits = word.trimCharactersAtStart ("-");

    switch (type)
    {
        case 'i': return digits.isNotEmpty() && digits.containsOnly ("0123456789");
        case 'n': return digits.isNotEmpty() && digits.containsOnly ("0123456789.") && digits.containsAnyOf ("0123456789");
        default:  return word.isNotEmpty();
    }
}

bool isExtra (const juce::String& word, Extras extras)
{
    switch (extras)
    {
        case Extras::modifiers:   return EditorScript::isModifier (word);
        // Takes any word with '=' that is no step name, so a misspelt "bmp=90" is reported as a
        // bad play option and not as an unknown step.
        case Extras::playOptions: return word == "stopped" || (word.containsChar ('=') && findSyntax (word) == nullptr);
        case Extras::area:        return word.startsWith ("area=") || word == "at-once";
        case Extras::none:        break;
    }

    return false;
}

// "ctrl+z" is checked as "ctrl" and "z". A wrong name thus ends the run before the first step, not
// in the middle of the script.
bool checkKeyNames (const EditorStep& step, juce::String& error)
{
    for (const auto& name : juce::StringArray::fromTokens (step.arguments[0], "+", {}))
        if (! EditorDesktop::isKnownKey (name))
        {
            error = "unknown key name '" + name + "'";
            return false;
        }

    return true;
}

// "area=X,Y,W,H": a rectangle of editor pixels with room in it, at most one; "at-once".
bool checkArea (const EditorStep& step, juce::String& error)
{
    int areas = 0;

    for (const auto& extra : step.extras)
    {
        if (extra == "at-once")
            continue;

        const auto numbers = juce::StringArray::fromTokens (extra.fromFirstOccurrenceOf ("=", false, false), ",", {});
        // X and Y may have any value here, as the size of the editor is not known yet; whether the
        // area lies inside it is tested when the shot is taken.
        const bool valid = numbers.size() == 4 && hasType (numbers[0], 'i') && hasType (numbers[1], 'i')
                        && hasType (numbers[2], 'i') && hasType (numbers[3], 'i')
                        && numbers[2].getIntValue() > 0 && numbers[3].getIntValue() > 0;

        // Counts valid areas only; a second one is a fault even if it equals the first.
        if (! valid || ++areas > 1)
        {
            error = "bad area '" + extra + "'; usage: area=X,Y,WIDTH,HEIGHT (one)";
            return false;
        }
    }

    return true;
}

bool checkStep (const EditorStep& step, juce::String& error)
{
    // The hyphen matters: this takes in "shot-changed", "shot-same" and "shot-drawn" but not
    // "shot", which has no extras.
    if (step.name.startsWith ("shot-"))
        return checkArea (step, error);

    if (step.name == "key")
        return checkKeyNames (step, error);

    // The options themselves are dropped here, as the session reads them again from the step.
    if (step.name == "play" || step.name == "start")
        return PlayOptions::parse (step, error).has_value();

    return true;
}

// Reads the step that starts at words[index] and moves index past it.
std::optional<EditorStep> readStep (const juce::StringArray& words, int& index, int number, juce::String& error)
{
    const auto* syntax = findSyntax (words[index]);

    if (syntax == nullptr)
    {
        error = "unknown step '" + words[index] + "'";
        return std::nullopt;
    }

    EditorStep step;
    step.number = number;
    step.name = words[index++];
    bool optional = false;

    for (const auto* type = syntax->arguments; *type != 0; ++type)
    {
        // The mark is no argument itself: it makes all the types after it optional and uses up no
        // word.
        if (*type == '?')
        {
            optional = true;
            continue;
        }

        // An optional argument ends where the next step or this step's extras begin.
        const bool present = index < words.size()
                             && ! (optional && (findSyntax (words[index]) != nullptr || isExtra (words[index], syntax->extras)));

        // With "use 2 click 5 5" the 2 fills the first type; "click" is a step name, so the
        // optional plug-in is absent and the step ends there. An argument that must be there is
        // not tested this way: "save-state open" saves to a file named "open".
        if (! present && optional)
            break;

        // An optional argument that is there must fit its type as well: "settle abc" is a fault,
        // not a "settle" followed by an unknown step.
        if (! present || ! hasType (words[index], *type))
        {
            error = "bad or missing argument; usage: " + juce::String (syntax->usage);
            return std::nullopt;
        }

        step.arguments.add (words[index++]);
    }

    // Takes extras as long as they fit the step's kind; the first word that does not fit must
    // begin the next step.
    while (index < words.size() && isExtra (words[index], syntax->extras))
        step.extras.add (words[index++]);

    if (! checkStep (step, error))
        return std::nullopt;

    return step;
}

// Reads "SAMPLE:HEX" as one whole MIDI message: "0:903c64" gives the bytes 90 3c 64 at sample 0. A
// negative position, an odd number of hex digits or any other character is refused.
std::optional<TimedMidiEvent> parseInputEvent (const juce::String& value)
{
    const auto sample = value.upToFirstOccurrenceOf (":", false, false);
    const auto hex = value.fromFirstOccurrenceOf (":", false, false);

    if (! hasType (sample, 'i') || sample.startsWithChar ('-') || hex.isEmpty() || hex.length() % 2 != 0
        || ! hex.containsOnly ("0123456789abcdefABCDEF"))
        return std::nullopt;

    juce::MemoryBlock bytes;
    bytes.loadFromHexString (hex);
    int used = 0;
    juce::MidiMessage message (bytes.getData(), (int) bytes.getSize(), used, 0, 0.0, false);

    // The message must use up all the bytes: "903c6440" has four, of which a note-on takes three.
    // The first byte needs its top bit set, as data bytes alone make no message without a status
    // byte before them.
    if (used != (int) bytes.getSize() || (static_cast<const juce::uint8*> (bytes.getData())[0] & 0x80) == 0)
        return std::nullopt;

    return TimedMidiEvent { sample.getLargeIntValue(), message };
}
} // namespace

// The words of all lines go into one list, so line ends have no meaning for the parser and a step
// may run over several lines. A missing file gives an empty list and sets `error`, which the
// caller has to test, as an empty file gives an empty list too.
juce::StringArray EditorScript::readWords (const juce::File& file, juce::String& error)
{
    juce::StringArray lines, words;

    if (! file.existsAsFile())
    {
        error = "no script file " + file.getFullPathName();
        return {};
    }

    file.readLines (lines);

    for (const auto& line : lines)
        words.addArray (tokenise (line.upToFirstOccurrenceOf ("#", false, false)));

    return words;
}

// Stops at the first fault and returns no steps at all. No words make an empty list, which counts
// as valid: the run then loads the plug-in and does nothing more.
std::optional<std::vector<EditorStep>> EditorScript::parse (const juce::StringArray& words, juce::String& error)
{
    std::vector<EditorStep> steps;

    // No increment here: readStep() moves the index past the words it takes, at least the step's
    // name when it succeeds.
    for (int index = 0; index < words.size();)
    {
        auto step = readStep (words, index, (int) steps.size() + 1, error);

        if (! step.has_value())
        {
            // The same number, counted from 1, that the step carries in the report lines of a run.
            error = "step " + juce::String (steps.size() + 1) + ": " + error;
            return std::nullopt;
        }

        steps.push_back (std::move (*step));
    }

    return steps;
}

juce::String EditorScript::describeSteps()
{
    juce::String text;

    for (const auto& syntax : stepSyntax)
        text << "  " << syntax.usage << "\n";

    return text;
}

// The session hands these words as key names to the desktop, so a new one must be a name the
// desktop knows.
bool EditorScript::isModifier (const juce::String& word)
{
    return word == "shift" || word == "ctrl" || word == "alt" || word == "meta";
}

// Fills in what the step names and leaves the rest at the defaults, where a rate or block size of
// 0 means "as prepared". An option given twice keeps its last value, while each "in=" adds an
// event.
std::optional<PlayOptions> PlayOptions::parse (const EditorStep& step, juce::String& error)
{
    PlayOptions options;
    const bool untilStopped = step.name == "start";
    // "start" has no arguments, so reading arguments[0] has to be avoided for it.
    options.bars = untilStopped ? 0.0 : step.arguments[0].getDoubleValue();

    for (const auto& extra : step.extras)
    {
        const auto key = extra.upToFirstOccurrenceOf ("=", false, false);
        const auto value = extra.fromFirstOccurrenceOf ("=", false, false);

        if (extra == "stopped")
            options.playing = false;
        else if (key == "bpm" && hasType (value, 'n') && value.getDoubleValue() > 0.0)
            options.bpm = value.getDoubleValue();
        else if (key == "rate" && hasType (value, 'n') && value.getDoubleValue() > 0.0)
            options.sampleRate = value.getDoubleValue();
        else if (key == "block" && hasType (value, 'i') && value.getIntValue() > 0)
            options.blockSize = value.getIntValue();
        else if (auto event = key == "in" ? parseInputEvent (value) : std::nullopt)
            options.input.push_back (*event);
        else
        {
            error = "bad play option '" + extra + "'";
            return std::nullopt;
        }
    }

    // The type check lets 0 and negative numbers through, and these would give no samples to play.
    if (! untilStopped && options.bars <= 0.0)
    {
        error = "play needs a positive number of bars";
        return std::nullopt;
    }

    // Stable, so that events at the same sample keep the order in which the script gives them,
    // such as a note-off before the next note-on.
    std::stable_sort (options.input.begin(), options.input.end(),
                      [] (const auto& a, const auto& b) { return a.samplePosition < b.samplePosition; });
    return options;
}
