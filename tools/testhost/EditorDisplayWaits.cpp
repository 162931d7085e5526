// The steps that wait for the editor to show something, not for a time: a screenshot taken once
// the editor has drawn what it draws after an input or a load, and a size the editor takes.
#include "testhost/EditorSession.h"

#include "testhost/ScriptFiles.h"

namespace
{
// As "settle" and "until-changed": the drawing is done when nothing has changed for this long,
// seen by this many captures in a row (a process the machine has not run for a while has not
// watched). "at-once" takes the first capture that shows it: a display that moves with the clock
// is never quiet.
constexpr int quietMs = 150;
constexpr int quietCaptures = 3;
// A redrawn area may round an edge pixel differently with nothing else changed.
constexpr int channelTolerance = 8;

bool sameColour (juce::Colour a, juce::Colour b)
{
    return std::abs (a.getRed() - b.getRed()) <= channelTolerance
        && std::abs (a.getGreen() - b.getGreen()) <= channelTolerance
        && std::abs (a.getBlue() - b.getBlue()) <= channelTolerance;
}

// `shown` is a capture of `area` of the editor; `reference` a shot of all of it.
bool showsReference (const juce::Image& shown, const juce::Image& reference, juce::Rectangle<int> area)
{
    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
            if (! sameColour (shown.getPixelAt (x, y), reference.getPixelAt (area.getX() + x, area.getY() + y)))
                return false;

    return true;
}

bool isPlain (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (! sameColour (image.getPixelAt (x, y), image.getPixelAt (0, 0)))
                return false;

    return true;
}

bool sameImage (const juce::Image& a, const juce::Image& b)
{
    if (! a.isValid() || ! b.isValid() || a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

juce::String areaText (juce::Rectangle<int> area)
{
    return juce::String (area.getX()) + "," + juce::String (area.getY()) + "," + juce::String (area.getWidth()) + ","
           + juce::String (area.getHeight());
}

// The "area=X,Y,W,H" of a step, in editor pixels; the whole editor when there is none.
juce::Rectangle<int> areaOption (const EditorStep& step, juce::Rectangle<int> editor)
{
    for (const auto& extra : step.extras)
        if (extra.startsWith ("area="))
        {
            const auto numbers = juce::StringArray::fromTokens (extra.fromFirstOccurrenceOf ("=", false, false), ",", {});
            return { numbers[0].getIntValue(), numbers[1].getIntValue(), numbers[2].getIntValue(), numbers[3].getIntValue() };
        }

    return editor;
}
} // namespace

bool EditorSession::stepShotChanged (const EditorStep& step, EditorWindow& window, juce::String& error)
{
    return shotAgainstReference (step, window, false, error);
}

bool EditorSession::stepShotSame (const EditorStep& step, EditorWindow& window, juce::String& error)
{
    return shotAgainstReference (step, window, true, error);
}

bool EditorSession::shotAgainstReference (const EditorStep& step, EditorWindow& window, bool same, juce::String& error)
{
    const auto referenceFile = ScriptFiles::resolve (step.arguments[1]);
    const auto reference = ScriptFiles::readImage (referenceFile);
    const auto editor = window.getEditor().getLocalBounds();

    if (! reference.isValid() || reference.getBounds() != editor)
    {
        error = "the reference " + referenceFile.getFullPathName() + " is no shot of the editor as it is shown ("
                + juce::String (editor.getWidth()) + " x " + juce::String (editor.getHeight()) + ")";
        return false;
    }

    const auto area = areaOption (step, editor);
    const auto wanted = [&] (const juce::Image& shown) { return showsReference (shown, reference, area) == same; };
    return shotOnceShown (step, window, wanted, (same ? "never showed what " : "still showed what ") + step.arguments[1] + " shows",
                          error);
}

bool EditorSession::stepShotDrawn (const EditorStep& step, EditorWindow& window, juce::String& error)
{
    return shotOnceShown (step, window, [] (const juce::Image& shown) { return ! isPlain (shown); },
                          "still showed one colour only", error);
}

bool EditorSession::shotOnceShown (const EditorStep& step, EditorWindow& window, const std::function<bool (const juce::Image&)>& shows,
                                   const juce::String& failure, juce::String& error)
{
    const auto editor = window.getEditor().getLocalBounds();
    const auto area = areaOption (step, editor);

    if (area.isEmpty() || ! editor.contains (area))
    {
        error = "the area " + areaText (area) + " is not inside the editor";
        return false;
    }

    const int maxMs = untilLimit (step, step.name == "shot-drawn" ? 1 : 2);
    const bool atOnce = step.extras.contains ("at-once");
    const auto start = juce::Time::getMillisecondCounter();
    const auto elapsed = [start] { return (int) (juce::Time::getMillisecondCounter() - start); };
    juce::Image last, lastArea;
    int lastChange = 0, sameCaptures = 0;
    bool shown = false;

    const auto shownAndQuiet = [&]
    {
        auto captured = captureEditor (window);
        auto inArea = captured.isValid() && captured.getBounds() == editor ? captured.getClippedImage (area).createCopy() : juce::Image();
        shown = inArea.isValid() && shows (inArea);

        if (shown && sameImage (inArea, lastArea))
            ++sameCaptures;
        else
        {
            sameCaptures = 0;
            lastChange = elapsed();
        }

        last = std::move (captured);
        lastArea = std::move (inArea);
        return shown && (atOnce || (sameCaptures >= quietCaptures && elapsed() - lastChange >= quietMs));
    };

    const auto waited = pumpUntil (shownAndQuiet, maxMs);

    if (waited < 0)
    {
        error = "waited " + juce::String (elapsed()) + " ms in vain: the area " + areaText (area)
                + (shown ? juce::String (" kept changing") : " " + failure);
        return false;
    }

    report (instanceLine (step.name).with ("area", areaText (area)).with ("waited", juce::String (waited)));
    return writeShot (step, last, error);
}
