/*
 * Asks about a file name that is already taken and, unlike NqOverWritePresetWndw, runs the save
 * itself on the editor before it dismisses the box.
 */
#include "gui/editor/NqOverWritePresetWndw2.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/DialogSupport.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"

juce::String NqOverWritePresetWndw2::makeQuestionText (const juce::String& fileName)
{
    return "\"" + fileName + "\"" + " " + " already exists.";
}

NqOverWritePresetWndw2::NqOverWritePresetWndw2 (NqMarlov3AudioProcessorEditor* owner, const juce::String& fileName,
                                                juce::Colour c1, juce::Colour c2, juce::Colour c3, juce::Colour c4,
                                                juce::Colour c5, juce::Colour c6)
    : OverwriteQuestion (makeQuestionText (fileName), shareOf<NqCLAF_Base>(), { c1, c2, c3, c4, c5, c6 }),
      editor (owner)
{
}

void NqOverWritePresetWndw2::answer (int commandId)
{
    if (editor != nullptr)
    {
        if (commandId == overwriteCommand)
        {
            // savePreset (false) saves over the current preset, so the file has to be switched
            // first. The path is read only now, so pendingSavePath must stay unchanged while the
            // question is open.
            editor->getProcessor().setCurrentPresetFile (editor->pendingSavePath);
            editor->savePreset (false);
        }
        else
        {
            editor->savePreset (true);
        }
    }

    nq::dismissEnclosingCallOut (*this);
}
