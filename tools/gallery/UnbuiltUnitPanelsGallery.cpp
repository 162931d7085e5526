// Gallery sheets of the parameter, CC, octave/transpose and CC-rack centre panels, which the
// product never builds: each at the pitch panel's size in the default editor, expanded on both
// step pages and minimised to a one-row header, in colour index 0 and 1; and one step unit of
// each kind at the size such a panel gives it, enlarged.
#include "GallerySection.h"

#include "core/UnitIdentifiers.h"
#include "gui/unbuilt/NqMARLOv3_CenterCcRackPanel.h"
#include "gui/unbuilt/NqMARLOv3_CenterCcSeqPanel.h"
#include "gui/unbuilt/NqMARLOv3_CenterOctTpSeqPanel.h"
#include "gui/unbuilt/NqMARLOv3_CenterParamSeqPanel.h"

namespace
{
constexpr int panelWidth = 990, panelHeight = 276, minimisedHeight = 26;

// The two pages share the full height and differ in the page toggle. The minimised look changes
// both the height and the minimise button.
enum class Look { firstPage, secondPage, minimised };

// Builds a fresh panel for each picture, so no state carries over from one look to the next. The
// kind is a plain number that the compiler can't check against the panel type; the caller has to
// pair them correctly.
template <typename Panel>
juce::Image renderPanel (int kind, Look look, int colourIndex)
{
    // The local variable `units` hides the namespace for ordinary uses, but a name before :: is
    // looked up only among namespaces and types, so the calls on this line still resolve. The
    // trees are declared before the panel and therefore outlive it.
    juce::ValueTree units (units::unitId (kind, 0)), modulators (units::modulationTreeId (kind, 0)), gui ("maintree");
    Panel panel (0, units, modulators, nullptr, gui);
    panel.initialiseUnit();
    // As the centre area shows its unit panel: with the modulator area in the lower third.
    panel.lowerPaneButton.setToggleState (true, juce::dontSendNotification);
    panel.lowerPaneSizeButton.setToggleState (true, juce::dontSendNotification);
    panel.colourIndex = colourIndex;
    // Comes after the index is assigned, so that it runs with the new colour index.
    panel.refreshColours();
    const int height = look == Look::minimised ? minimisedHeight : panelHeight;
    panel.setBounds (0, 0, panelWidth, height);

    // The branch is dropped at compile time for a panel that doesn't derive from the frame, so
    // such a panel needs no pageToggle member.
    if constexpr (std::is_base_of_v<CenterSeqPanelFrame, Panel>)
        panel.pageToggle.setToggleState (look == Look::secondPage, juce::dontSendNotification);

    panel.minimiseButton.setToggleState (look == Look::minimised, juce::dontSendNotification);
    // Delivers messages already posted to the message thread before the picture is taken.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
    // The layout made by setBounds came before the page and minimise switches were set, and those
    // were set without notification. This runs the layout again with both in place.
    panel.resized();
    return nqrender::renderComponent (panel, panelWidth, height, 1.0f);
}

// A paged panel adds three pictures per colour index, six in all; an unpaged one adds two per
// index, four in all. `paged` must agree with the frame test in renderPanel, otherwise the second
// page would be a copy of the first.
template <typename Panel>
void addPanel (nqrender::ContactSheet& sheet, const juce::String& name, int kind, bool paged)
{
    for (const int colourIndex : { 0, 1 })
    {
        const auto suffix = " (colour " + juce::String (colourIndex) + ")";
        sheet.add (name + (paged ? " steps 1-16" : "") + suffix, renderPanel<Panel> (kind, Look::firstPage, colourIndex));

        if (paged)
            sheet.add (name + " steps 17-32" + suffix, renderPanel<Panel> (kind, Look::secondPage, colourIndex));

        sheet.add (name + " minimised" + suffix, renderPanel<Panel> (kind, Look::minimised, colourIndex));
    }
}

// Three paged panels and one unpaged one give 3 x 6 + 4 = 22 pictures.
void addSequencerPanels (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    addPanel<NqMARLOv3_CenterParamSeqPanel> (sheet, "Param", 1, true);
    addPanel<NqMARLOv3_CenterCcSeqPanel> (sheet, "CC", 2, true);
    addPanel<NqMARLOv3_CenterOctTpSeqPanel> (sheet, "Oct/TP", 3, true);
    addPanel<NqMARLOv3_CenterCcRackPanel> (sheet, "CC rack", 4, false);
}

void addEnlargedSteps (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    CenterParamSeq_StepUnit parameter;
    // The synchronous notification lets the unit react to the new target before its value is set
    // on the next line.
    parameter.targetMenu.setSelectedId (2, juce::sendNotificationSync);
    parameter.valueKnob.valueSlider.setValue (0.6);
    CenterCcSeq_StepUnit cc;
    cc.setOutputRange (0.0, 127.0);
    cc.valueKnob.valueSlider.setValue (0.5);
    CenterOctTpSeq_StepUnit octTp;
    octTp.valueKnob.valueSlider.setValue (5.0);
    CenterCcRack_StepUnit slot;
    slot.knob.valueSlider.setValue (0.5);
    // A JUCE slider's setValue notifies asynchronously by default, so the listeners of the values
    // above run only once the message loop does. Without this the units would be drawn before
    // those callbacks.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (30);

    // Each unit is laid out at its real size and only the drawing is enlarged: 51 x 143 at 3.0
    // becomes 153 x 429 pixels.
    sheet.add ("CenterParamSeq_StepUnit (Direction)", nqrender::renderComponent (parameter, 51, 143, 3.0f));
    sheet.add ("CenterCcSeq_StepUnit (0..127)", nqrender::renderComponent (cc, 51, 143, 3.0f));
    sheet.add ("CenterOctTpSeq_StepUnit (+5)", nqrender::renderComponent (octTp, 51, 143, 3.0f));
    sheet.add ("CenterCcRack_StepUnit (64)", nqrender::renderComponent (slot, 86, 172, 3.0f));
}

const GallerySection::Registration panels ({ "unbuilt-unit-panels", "Parameter, CC, Oct/TP and CC-rack panels", 2,
                                             addSequencerPanels });
const GallerySection::Registration steps ({ "unbuilt-unit-panel-steps", "Their step units, enlarged", 4, addEnlargedSteps });
} // namespace
