// The step that waits for the plug-in to have resized its window.
#include "testhost/EditorSession.h"

// Polls the size instead of listening for a change, so an editor that already has the wanted size
// passes too. Width and height must both match in the same check.
bool EditorSession::stepUntilSize (const EditorStep& step, EditorWindow& window, juce::String& error)
{
    const auto& editor = window.getEditor();
    const int width = step.arguments[0].getIntValue(), height = step.arguments[1].getIntValue();
    const int maxMs = untilLimit (step, 2);
    const auto waited = pumpUntil ([&] { return editor.getWidth() == width && editor.getHeight() == height; }, maxMs);

    // A negative wait means the limit ran out; the size in the error is read after the wait, not
    // before it.
    if (waited < 0)
    {
        error = "waited " + juce::String (maxMs) + " ms in vain: the editor stayed " + juce::String (editor.getWidth()) + " x "
                + juce::String (editor.getHeight());
        return false;
    }

    report (instanceLine ("size")
                .with ("width", juce::String (width))
                .with ("height", juce::String (height))
                .with ("waited", juce::String (waited)));
    return true;
}
