/*
 * Styles the two answer buttons of an overwrite question and passes the chosen command on to the
 * component that asked.
 */
#include "gui/editor/NqOverWritePresetWndw.h"

#include "gui/editor/DialogSupport.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

NqOverWritePresetWndw::NqOverWritePresetWndw (NqGuiBase& resultTarget, const juce::String& t, juce::Colour c1,
                                              juce::Colour c2, juce::Colour c3, juce::Colour c4, juce::Colour c5,
                                              juce::Colour c6)
    : OverwriteQuestion (t, shareOf<NqCLAF_DirButton>(), { c1, c2, c3, c4, c5, c6 }),
      target (&resultTarget)
{
    for (auto* button : { &overwriteButton, &saveAsNewButton })
    {
        nq::writeColourProperty (*button, "bgcolor", c1);
        nq::writeColourProperty (*button, "outlinecolor", nq::darkenChannels (c4, 2.0 / 3.0));
        button->getProperties().set ("fontsize", 0.6f);
    }

    // Has to follow the loop, which would otherwise put 0.6 back.
    saveAsNewButton.getProperties().set ("fontsize", 0.55f);
}

void NqOverWritePresetWndw::answer (int commandId)
{
    nq::dismissEnclosingCallOut (*this);

    // Read after the dismissal, so this object has to outlive that call. The SafePointer turns
    // null once the asker is deleted.
    if (target != nullptr)
        target->performSaveCommand (commandId);
}
