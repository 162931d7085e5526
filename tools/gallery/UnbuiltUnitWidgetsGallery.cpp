// Gallery sheet of the unit-panel widgets that the product never builds: the step units of the
// parameter, CC and octave/transpose sequencers, the mode and octave selectors and the parameter
// knob and number box; the chord panels' note box and its keyboard popup; plus the set-all and
// randomise block, with "All" selected.
#include "GallerySection.h"

#include "gui/pitch/CenterPitchSeq_CtrlPanel2.h"
#include "gui/styles/ComboBoxStyles.h"
#include "gui/unbuilt/ControlModeButton.h"
#include "gui/unbuilt/KeyboardMenu.h"
#include "gui/unbuilt/KeyboardMenu_PopupWndw.h"
#include "gui/unbuilt/NqMidiFxKnob.h"
#include "gui/unbuilt/OscOctButton.h"
#include "gui/unbuilt/OtherKindStepUnits.h"

namespace
{
// Puts each unit in a different state: a chosen target, switched on, and locked. The changes are
// made without notification, so no listener callback is needed before drawing.
void addStepUnits (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    CenterParamSeq_StepUnit parameter;
    // This is a position in the list counted from 0, so 6 picks the seventh item. It is not an
    // item ID.
    parameter.targetMenu.setSelectedItemIndex (6, juce::dontSendNotification);
    CenterCcSeq_StepUnit cc;
    cc.onOffButton.setToggleState (true, juce::dontSendNotification);
    CenterOctTpSeq_StepUnit octTp;
    octTp.lockButton.setToggleState (true, juce::dontSendNotification);

    sheet.add ("CenterParamSeq_StepUnit (S-Pitch)", nqrender::renderComponent (parameter, 48, 160, galleryScale));
    sheet.add ("CenterCcSeq_StepUnit (on)", nqrender::renderComponent (cc, 48, 160, galleryScale));
    sheet.add ("CenterOctTpSeq_StepUnit (locked)", nqrender::renderComponent (octTp, 48, 160, galleryScale));
}

// Each selector has a different button switched on, by index 1, 2 and 0, so the lit state is seen
// at more than one position in a row.
void addSelectorsAndKnobs (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    ControlModeButton mode;
    mode.row.button (1).setToggleState (true, juce::dontSendNotification);
    OscOctButton octave;
    octave.row.button (2).setToggleState (true, juce::dontSendNotification);
    OscOctButton2 octave2;
    octave2.row.button (0).setToggleState (true, juce::dontSendNotification);

    sheet.add ("ControlModeButton", nqrender::renderComponent (mode, 80, 16, galleryScale));
    sheet.add ("OscOctButton", nqrender::renderComponent (octave, 120, 20, galleryScale));
    sheet.add ("OscOctButton2", nqrender::renderComponent (octave2, 80, 18, galleryScale));

    // The layout mode is a constructor argument, so each mode gets a knob of its own, with the
    // same name and value to make the layouts comparable.
    for (const int layoutMode : { -1, 0, 1 })
    {
        NqMidiFxKnob knob ("Depth", layoutMode, true);
        knob.knob.setValue (0.7);
        sheet.add ("NqMidiFxKnob mode " + juce::String (layoutMode), nqrender::renderComponent (knob, 50, 70, galleryScale));
    }

    NqMidiFxNumbBox box ("Rate", true);
    box.box.setValue (0.4);
    sheet.add ("NqMidiFxNumbBox", nqrender::renderComponent (box, 60, 18, galleryScale));
}

// The box in the chord-note look, the popup at the size it takes against an editor of 1000 x 398.
void addFirstGenerationNotePicker (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    // Declared outside the loop so that the style outlives every box that points to it.
    const juce::SharedResourcePointer<NqCLAF_ChordNoteMenu> boxStyle;

    // Index 0 is the entry captioned "Clear" below; 41 stands for an ordinary note, whose caption
    // is read from the box itself.
    for (const int index : { 0, 41 })
    {
        KeyboardMenu box;
        box.setLookAndFeel (&boxStyle.get());
        box.addNoteItems();
        box.accentColour = juce::Colour (0xff34aa91);
        box.setSelectedItemIndex (index, juce::dontSendNotification);
        // Built last because it takes the box, the index and the accent colour as arguments, so
        // the items and the colour must be set by then. Being declared after the box, it is also
        // destroyed before it.
        KeyboardMenu_PopupWndw popup (box, index, box.accentColour);
        const juce::String shown = index == 0 ? "Clear" : box.getText();

        sheet.add ("KeyboardMenu (" + shown + ")", nqrender::renderComponent (box, 36, 36, galleryScale));
        sheet.add ("KeyboardMenu_PopupWndw (" + shown + ")", nqrender::renderComponent (popup, 170, 139, galleryScale));
        // JUCE components keep a reference to their look-and-feel without owning it, so the box
        // lets go of the shared style before it is destroyed.
        box.setLookAndFeel (nullptr);
    }
}

// Builds the block twice from a prepared state tree, once for target 2 and once for target 7.
// Apart from the target, both trees hold the same values.
void addSetAllBlock (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    for (const int target : { 2, 7 })
    {
        juce::ValueTree gui ("maintree");
        gui.setProperty ("c_pchsq1_setall_tar", target, nullptr);
        gui.setProperty ("c_pchsq1_setall_val3", 64.0, nullptr);
        gui.setProperty ("c_pchsq1_prmlck3", 1, nullptr);

        // Gives the seven ranges visibly different settings: 0.25, 0.5, 0.75 and 1.0 for 1 to 4,
        // then 0 for 5, and 0.25 and 0.5 again for 6 and 7.
        for (int k = 1; k <= 7; ++k)
            gui.setProperty ("c_pchsq1_rndrng" + juce::String (k), 0.25 * (k % 5), nullptr);

        // Constructed only after the tree is filled, so the properties are already there when the
        // block receives it.
        CenterPitchSeq_CtrlPanel2 block (0, 0, gui);
        block.rndPanel.setColourIndex (0);
        block.setAll.showTargetEditor();
        // Follows showTargetEditor so that this setting has the last word: the editor at index 2
        // is visible for target 2 and hidden for target 7.
        block.setAll.valueEditors[2].setVisible (target == 2);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        // Drawn at twice the usual gallery scale; the layout size stays 132 x 84.
        sheet.add (target == 2 ? "SetAll: Velo 64, V locked" : "SetAll: All",
                   nqrender::renderComponent (block, 132, 84, galleryScale * 2.0f));
    }
}

// One registration per sheet function, each an object with static lifetime. The functions are
// reached only through the pointers passed here, so removing an entry drops its sheet.
const GallerySection::Registration stepUnits ({ "unbuilt-step-units", "Step units of the other unit kinds", 3, addStepUnits });
const GallerySection::Registration selectors ({ "unbuilt-parameter-widgets", "ControlModeButton, OscOctButton, NqMidiFx", 3,
                                                addSelectorsAndKnobs });
const GallerySection::Registration notePicker ({ "unbuilt-note-picker", "KeyboardMenu and KeyboardMenu_PopupWndw", 2,
                                                 addFirstGenerationNotePicker });
const GallerySection::Registration setAllBlock ({ "panels-setall-randomise", "CenterPitchSeq_CtrlPanel2", 2, addSetAllBlock });
} // namespace
