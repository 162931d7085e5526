// The editor's main preset files: saving over the current preset, the "Save preset as..." dialog
// with its question, and loading an archive.
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMARLOv3_MainPanel.h"
#include "gui/editor/NqOverWritePresetWndw2.h"
#include "gui/foundation/LayoutMath.h"
#include "state/MainPresetFiles.h"
#include "state/UserPresetFolder.h"

namespace
{
// JUCE's overwrite warning belongs to the file dialog; the question raised in onSavePresetChosen
// is a separate one that follows from completeSaveAs.
constexpr int saveDialogFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                              | juce::FileBrowserComponent::warnAboutOverwriting;
const juce::Colour questionBackground { 0xff141414 };
const juce::Colour questionText { 0xffdddddd };
const juce::Colour questionOutline { 0xffaaaaaa };
} // namespace

void NqMarlov3AudioProcessorEditor::savePreset (bool saveAs)
{
    const auto current = processor.currentPresetFile;

    // Saving over needs a full path to write to. Without one, as when no preset is current, a
    // plain save becomes "save as".
    if (saveAs || ! juce::File::isAbsolutePath (current))
    {
        openSaveAsChooser();
        return;
    }

    // Both folder problems share one message, and a successful save is silent.
    switch (presetfiles::saveOverCurrentPreset (processor, juce::File (current)))
    {
        case presetfiles::SaveOutcome::saved: break;
        case presetfiles::SaveOutcome::folderMissing:
        case presetfiles::SaveOutcome::folderNotWritable: showPresetFolderNotFoundMessage(); break;
        case presetfiles::SaveOutcome::writeFailed: showCouldNotSaveMessage(); break;
    }
}

juce::File NqMarlov3AudioProcessorEditor::ensurePresetFolders()
{
    const auto path = processor.presetFolder.toString();
    // An unusable setting is passed on as File(), and the result can be File() too, which
    // saveAsStartFolder checks for.
    return presetfiles::ensureUserPresetFolder (juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File());
}

// The folder the dialog opens in: the current preset's folder; with none, the user's own
// sub-folder of the preset folder, whose presets the browser lists.
juce::File NqMarlov3AudioProcessorEditor::saveAsStartFolder()
{
    const auto& current = processor.currentPresetFolder;

    // The remembered folder may have been deleted or its drive removed, so it must still exist to
    // be used.
    if (juce::File::isAbsolutePath (current) && juce::File (current).isDirectory())
        return juce::File (current);

    if (const auto userFolder = ensurePresetFolders(); userFolder != juce::File())
        return userFolder;

    // Last resort: the preset folder itself, without a check that it exists, or File() when the
    // setting is not an absolute path.
    const auto presetFolder = processor.presetFolder.toString();
    return juce::File::isAbsolutePath (presetFolder) ? juce::File (presetFolder) : juce::File();
}

void NqMarlov3AudioProcessorEditor::openSaveAsChooser()
{
    saveDialog.launch ("Save preset as...", saveAsStartFolder(), saveDialogFlags,
                       [safeThis = juce::Component::SafePointer<NqMarlov3AudioProcessorEditor> (this)] (
                           const juce::File& chosen, const juce::File& shownFolder)
                       {
                           if (safeThis != nullptr)
                               safeThis->onSaveDialogClosed (chosen, shownFolder);
                       });
}

// A name typed with a folder part may make a sub-folder of the folder the dialog showed, but
// never lead out of it.
void NqMarlov3AudioProcessorEditor::onSaveDialogClosed (const juce::File& chosen, const juce::File& shownFolder)
{
    // File() is how the dialog reports a cancel, so nothing is shown.
    if (chosen == juce::File())
        return;

    // The check hands back the file to save, or File() for a refusal. With the folder "/Presets"
    // shown, "User/P1" stays inside, while "../P1" leads out and gets the message.
    const auto inside = presetfiles::fileInsideFolder (chosen, shownFolder);

    if (inside == juce::File())
        showFolderPermissionMessage();
    else
        onSavePresetChosen (inside);
}

void NqMarlov3AudioProcessorEditor::onSavePresetChosen (const juce::File& chosen)
{
    // This call both decides and, when the step is "save", does the writing. The outcome is
    // therefore looked at only after the switch, which the other steps leave early.
    const auto result = presetfiles::completeSaveAs (processor, chosen);

    switch (result.decision.step)
    {
        case presetfiles::SaveAsStep::cancelled: return;
        case presetfiles::SaveAsStep::folderNotWritable: showFolderPermissionMessage(); return;
        case presetfiles::SaveAsStep::askOverwrite:
            // "Overwrite" then saves over the archive this save would have written.
            pendingSavePath = result.decision.target.archive.getFullPathName();
            // The question is answered after this method has returned, so the target has to wait
            // in pendingSavePath, set before the box opens.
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
    // Both sides derive from the editor's width, which keeps the box's proportions: an editor 1000
    // wide gives about 190 x 85.
    question->setSize (nq::scaledSize (getWidth(), 0.19f), nq::scaledSize (getWidth(), 0.085f));

    // Without a main panel the anchor stays empty at the editor's top left corner.
    juce::Rectangle<int> anchor;

    if (mainPanel != nullptr)
    {
        auto& bar = mainPanel->getTopBar();
        // The button's bounds are relative to its own parent, so barX is added to get the x
        // position in the editor: a button at 40 with barX 100 is anchored at 140.
        anchor = bar.saveAsButton.getBounds().translated (bar.barX, 0);
    }

    // The call-out box takes ownership of the question and deletes itself after it is dismissed,
    // so the reference is used only here, to set the colours, and must not be kept.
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
