/*
 * Listens to the host's editor component and keeps a report line for each change of its size until
 * take() collects them.
 */
#include "testhost/EditorResizes.h"

EditorResizes::EditorResizes (juce::Component& hostEditor) : editor (&hostEditor)
{
    hostEditor.addComponentListener (this);
}

EditorResizes::~EditorResizes()
{
    // The safe pointer is null once the editor is deleted, so the window may go before this
    // listener.
    if (editor != nullptr)
        editor->removeComponentListener (this);
}

std::vector<ReportLine> EditorResizes::take()
{
    auto taken = std::move (pending);
    pending.clear();
    return taken;
}

void EditorResizes::componentMovedOrResized (juce::Component& component, bool, bool wasResized)
{
    if (wasResized)
        pending.push_back (ReportLine { "notice" }
                               .with ("what", "resize")
                               .with ("width", juce::String (component.getWidth()))
                               .with ("height", juce::String (component.getHeight())));
}
