// Gallery sheets of the SEQ1 panel family, which the product never builds: the panel at the full
// centre width on both pages, powered off and in relative mode; each step row and the control
// panel at the sizes the panel gives them.
#include "GallerySection.h"

#include "gui/unbuilt/NqMARLOv3_SEQ1Panel.h"

namespace
{
// Builds whole SEQ1 panels, fills their steps with a fixed pattern, lets pending messages run and
// renders either the panel or its parts. addPanels makes a new panel for each look and applies
// page, mode and power by setting a button and then calling its handler. The other two sheets use
// LaidOutPanel, since the parts have their sizes only after the panel has been laid out. The order
// is the same throughout: fill, set bounds, settle, render.
constexpr int panelWidth = 990, panelHeight = 276;

// Runs the message loop for 150 ms so that queued notifications and other asynchronous updates are
// delivered before drawing. It has to be called on the message thread.
void settle()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (150);
}

// Some steps set, so the rows show values, toggles and a lit LED.
void fillSteps (SEQ1PanelContent& page)
{
    // Each control gets a pattern computed from the step index, so neighbouring steps differ and
    // every run draws the same picture. For step index 3 the absolute value is 15 % 13 = 2, the
    // relative value 3 - 4 = -1 and the octave value 3, and the step is off.
    for (int i = 0; i < 16; ++i)
    {
        page.knobRow.units[(size_t) i].absoluteKnob.valueSlider.setValue ((i * 5) % 13, juce::sendNotificationSync);
        // Without a notification argument a juce::Slider notifies asynchronously, so listeners to
        // this value and those below hear of it only once settle() runs the message loop.
        page.knobRow.units[(size_t) i].relativeKnob.valueSlider.setValue ((i % 9) - 4);
        page.octaveRow.units[(size_t) i].selector.row.valueSlider.setValue (i % 5);
        page.onOffRow.units[(size_t) i].toggle.setToggleState (i % 4 != 3, juce::dontSendNotification);
        page.slurRow.units[(size_t) i].toggle.setToggleState (i % 3 == 0, juce::dontSendNotification);

        // Dividing by 7.0 spreads the eight possible remainders over 0 to 1 and keeps the division
        // out of integer arithmetic. Step index 0 in row 1 gives 3 / 7, about 0.43.
        for (int row = 0; row < SEQ1StepVgpPanel::numRows; ++row)
            page.vgpRow.rows[(size_t) row].units[(size_t) i].numberBox.setValue (((i + 3 * row) % 8) / 7.0);
    }

    // Puts one step lock and one relative button in their on state, on different steps, so each
    // can be seen by itself.
    page.knobRow.units[2].stepLock.setToggleState (true, juce::dontSendNotification);
    page.knobRow.units[4].relativeKnob.valueButton.setToggleState (true, juce::dontSendNotification);
}

void addPanels (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    struct Look
    {
        const char* name;
        bool secondPage, powerOff, relative;
    };

    for (const auto look : { Look { "steps 1~16", false, false, false }, Look { "steps 17~32", true, false, false },
                             Look { "power off", false, true, false }, Look { "relative mode", false, false, true } })
    {
        NqMARLOv3_SEQ1Panel panel (juce::ValueTree ("maintree"));
        fillSteps (panel.page1);
        fillSteps (panel.page2);
        panel.page1.ledRow.watchedStep = 5;
        // Steps count from zero across both pages. The second page starts at 16, so 21 is its
        // sixth step, just as 5 is on the first page.
        panel.page2.ledRow.watchedStep = 21;
        panel.setBounds (0, 0, panelWidth, panelHeight);

        // The buttons are set silently and the handlers called directly, so each change is applied
        // once, at a known point and in a fixed order.
        panel.pageButton.setToggleState (look.secondPage, juce::dontSendNotification);
        panel.applyPageTab();
        panel.controlPanel.relModeButton.setToggleState (look.relative, juce::dontSendNotification);
        panel.controlPanel.relModeClicked();
        panel.controlPanel.powerButton.setToggleState (! look.powerOff, juce::dontSendNotification);
        panel.controlPanel.powerClicked();
        settle();
        sheet.add (juce::String ("NqMARLOv3_SEQ1Panel ") + look.name, nqrender::renderComponent (panel, panelWidth, panelHeight, 1.0f));
    }
}

// A panel laid out at the full centre width, its first page filled.
struct LaidOutPanel
{
    LaidOutPanel()
    {
        fillSteps (panel.page1);
        panel.page1.ledRow.watchedStep = 5;
        panel.setBounds (0, 0, panelWidth, panelHeight);
        settle();
    }

    NqMARLOv3_SEQ1Panel panel { juce::ValueTree ("maintree") };
};

void addControlAndLocks (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    LaidOutPanel laidOut;
    auto& panel = laidOut.panel;
    sheet.add ("NqMARLOv3_SEQ1CtrlPanel", nqrender::renderComponent (panel.controlPanel, panel.controlPanel.getWidth(),
                                                                   panel.controlPanel.getHeight(), 2.0f));
    // The panel's own layout gives the lock panel no place, so it gets its bounds here: 40 wide
    // and as tall as the whole panel.
    panel.lockPanel.setBounds (0, 0, 40, panelHeight);
    panel.lockPanel.toggles[2].setToggleState (true, juce::dontSendNotification);
    sheet.add ("NqMARLOv3_LockPanel (placed nowhere; 40 wide, V locked)",
               nqrender::renderComponent (panel.lockPanel, 40, panelHeight, 2.0f));
}

void addRows (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    LaidOutPanel laidOut;
    auto& page = laidOut.panel.page1;
    // Points at rows inside laidOut, which has to stay alive through the loop below. Their widths
    // and heights come from the layout done in its constructor.
    const std::pair<const char*, juce::Component*> rows[] = {
        { "SEQ1StepLedPanel (step 6 lit)", &page.ledRow },
        { "SEQ1StepKnobPanel", &page.knobRow },
        { "SEQ1StepOctPanel", &page.octaveRow },
        { "SEQ1StepVgpPanel", &page.vgpRow },
        { "SEQ1StepButtonPanel (on/off)", &page.onOffRow },
        { "SEQ1StepButtonPanel (slur)", &page.slurRow },
    };

    for (const auto& [name, row] : rows)
        sheet.add (name, nqrender::renderComponent (*row, row->getWidth(), row->getHeight(), 1.5f));
}

const GallerySection::Registration panels ({ "unbuilt-seq1-panel", "NqMARLOv3_SEQ1Panel", 1, addPanels });
const GallerySection::Registration controls ({ "unbuilt-seq1-control", "SEQ1 control panel and lock panel", 2, addControlAndLocks });
const GallerySection::Registration rows ({ "unbuilt-seq1-rows", "SEQ1 step rows", 1, addRows });
} // namespace
