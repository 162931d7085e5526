/*
 * Runs a native file dialog asynchronously and passes its result on.
 */
#include "gui/pitch/PresetChooser.h"

void launchNativePresetChooser (std::unique_ptr<juce::FileChooser>& holder, const PresetChooserRequest& request)
{
    holder = std::make_unique<juce::FileChooser> (request.title, request.start, request.pattern, true);
    // The completion is copied because the request may be gone by then.
    holder->launchAsync (request.flags, [completion = request.completion] (const juce::FileChooser& chooser)
    {
        completion (chooser.getResult());
    });
}
