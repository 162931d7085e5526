// Writes PNGs of the whole editor, rendered in-process with no display, at 50 %, 100 % and 200 %:
//   nq_editor_shots OUTDIR
// The editor saves the settings file when it closes, so the tool works in a home folder of its own.
#include "RenderHarness.h"
#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"

#include <cstdlib>
#include <iostream>

namespace
{
bool useTemporaryHome()
{
    auto pattern = juce::File::getSpecialLocation (juce::File::tempDirectory)
                       .getChildFile ("nq-shots-home-XXXXXX").getFullPathName().toStdString();

    if (mkdtemp (pattern.data()) == nullptr)
        return false;

    setenv ("HOME", pattern.c_str(), 1);
    return true;
}

bool writeShot (const juce::File& folder, float scale)
{
    NqMarlov3AudioProcessor processor;
    processor.windowScaleFactor = scale;
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());

    // The delayed set-up, preset name and first refreshes all run within 600 ms.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (600);

    // As the zoom menu sets it: 50 % lies below the corner resizer's minimum.
    editor->setSize ((int) (1000.0f * scale), (int) (398.0f * scale));

    const auto image = nqrender::renderComponent (*editor, editor->getWidth(), editor->getHeight());
    const auto file = folder.getChildFile ("render-" + juce::String (juce::roundToInt (scale * 100)).paddedLeft ('0', 3) + ".png");
    std::cout << file.getFullPathName() << " " << editor->getWidth() << "x" << editor->getHeight() << "\n";
    return nqrender::writePng (image, file);
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: nq_editor_shots OUTDIR\n";
        return 2;
    }

    const auto homeFolder = useTemporaryHome();
    const juce::ScopedJuceInitialiser_GUI juce;
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    folder.createDirectory();

    bool ok = homeFolder;

    for (const float scale : { 0.5f, 1.0f, 2.0f })
        ok = writeShot (folder, scale) && ok;

    return ok ? 0 : 1;
}
