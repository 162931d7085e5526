// The editor's main preset files: saving over the current preset, the "Save preset as..." dialog
// with its question, and loading an archive.
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMARLOv3_MainPanel.h"
#include "gui/editor/NqOverWritePresetWndw2.h"
#include "gui/foundation/LayoutMath.h"
#include "state/MainPresetFiles.h"

namespace
{
constexpr int saveDialogFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                              | juce::FileBrowserComponent::warnAboutOverwriting;
const juce::Colour questionBackground { 0xff141414 };
const juce::Colour questionText { 0xffdddddd };
const juce::Colour questionOutline { 0xffaaaaaa };
} // namespace

void NqMarlov3AudioProcessorEditor::savePreset (bool saveAs)
{
    const auto current = processor.currentPresetFile;

    if (saveAs || ! juce::File::isAbsolutePath (current))
    {
        openSaveAsChooser();
        return;
    }

    switch (presetfiles::saveOverCurrentPreset (processor, juce::File (current)))
    {
        case presetfiles::SaveOutcome::saved: break;
        case presetfiles::SaveOutcome::folderMissing:
        case presetfiles::SaveOutcome::folderNotWritable: showPresetFolderNotFoundMessage(); break;
        case presetfiles::SaveOutcome::writeFailed: showCouldNotSaveMessage(); break;
    }
}

void NqMarlov3AudioProcessorEditor::openSaveAsChooser()
{
    auto start = processor.currentPresetFolder;

    if (start.isEmpty())
        start = processor.presetFolder.toString();

    saveChooser = std::make_unique<juce::FileChooser> ("Save preset as...",
                                                       juce::File::isAbsolutePath (start) ? juce::File (start) : juce::File(),
                                                       "*", false, false, this);
    saveChooser->launchAsync (saveDialogFlags,
                              [safeThis = juce::Component::SafePointer<NqMarlov3AudioProcessorEditor> (this)] (const juce::FileChooser& chooser)
                              {
                                  if (safeThis != nullptr)
                                      safeThis->onSavePresetChosen (chooser.getResult());
                              });
}

void NqMarlov3AudioProcessorEditor::onSavePresetChosen (const juce::File& chosen)
{
    const auto result = presetfiles::completeSaveAs (processor, chosen);

    switch (result.decision.step)
    {
        case presetfiles::SaveAsStep::cancelled: return;
        case presetfiles::SaveAsStep::folderNotWritable: showFolderPermissionMessage(); return;
        case presetfiles::SaveAsStep::askOverwrite:
            // "Overwrite" then saves over the archive this save would have written.
            pendingSavePath = result.decision.target.archive.getFullPathName();
            askWhetherToReplace (result.decision.existingFileName);
            return;
        case presetfiles::SaveAsStep::save: break;
    }

    if (result.outcome == presetfiles::SaveOutcome::folderNotWritable || result.outcome == presetfiles::SaveOutcome::folderMissing)
        showFolderPermissionMessage();
    else if (result.outcome == presetfiles::SaveOutcome::writeFailed)
        showCouldNotSaveMessage();
}

void NqMarlov3AudioProcessorEditor::askWhetherToReplace (const juce::String& existingFileName)
{
    auto question = std::make_unique<NqOverWritePresetWndw2> (this, existingFileName, questionBackground, questionText,
                                                              questionBackground, questionText, questionText,
                                                              questionBackground);
    question->setSize (nq::scaledSize (getWidth(), 0.19f), nq::scaledSize (getWidth(), 0.085f));

    juce::Rectangle<int> anchor;

    if (mainPanel != nullptr)
    {
        auto& bar = mainPanel->getTopBar();
        anchor = bar.saveAsButton.getBounds().translated (bar.barX, 0);
    }

    auto& box = juce::CallOutBox::launchAsynchronously (std::move (question), anchor, this);
    box.setColour (juce::BubbleComponent::backgroundColourId, questionBackground);
    box.setColour (juce::BubbleComponent::outlineColourId, questionOutline);
}

void NqMarlov3AudioProcessorEditor::showCouldNotSaveMessage()
{
    showMessage ("The preset could not be saved.", "The previous file was left as it was.", 0.21f);
}

void NqMarlov3AudioProcessorEditor::loadPresetFile (const juce::File& file)
{
    presetfiles::loadMainPreset (processor, file);
}
