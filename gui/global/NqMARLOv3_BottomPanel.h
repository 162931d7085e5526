#pragma once

#include "gui/editor/MyDocumentWindow.h"
#include "gui/editor/MyWndwBar.h"
#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/NqCLAF_Base.h"
#include "gui/global/BottomMenuButton.h"
#include "gui/global/ScaleEtcMainPanel.h"
#include "gui/global/SettingPanelMain.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The strip along the bottom of the main panel: one of four pages in a tabbed component whose tab
// bar is hidden, chosen by the page selector at the left edge. The selected page is stored in
// "maintree" as "btm_wndwsel", so it travels with the plug-in state. It also holds a floating window
// ("floatmodwndw") and a menu-bar model for a panel that could float out of it; this edition never
// shows either.
class NqMARLOv3_BottomPanel : public juce::Component,
                              public juce::MultiTimer
{
public:
    struct Layout
    {
        juce::Rectangle<int> frame, selector, pages;
    };

    static Layout computeLayout (int w, int h);

    NqMARLOv3_BottomPanel (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree,
                           juce::ValueTree paramTree, Marlov3GlobalData* global, ScaleData* scale);
    ~NqMARLOv3_BottomPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback (int timerId) override;

    // Indices outside the palette's slots are limited to them.
    void setColourIndex (int index);
    void showPage (int page);
    int getCurrentPage() const { return pages.getCurrentTabIndex(); }

    // The custom scale's delayed redraw with its preset name, its redraw with the note names
    // (200 ms), and its Initialize.
    void startScalePanelRedraw (int delayMs);
    void startScalePanelRefresh();
    void initialiseScalePreset();

    BottomMenuButton& getPageSelector() noexcept { return pageSelector; }
    ScaleEtcMainPanel& getMainPage() noexcept { return mainPage; }
    SettingPanelMain& getSettingsPage() noexcept { return settingsPage; }
    juce::Colour getFrameFill() const { return frameFill.getFill().colour; }
    juce::Colour getFrameOutline() const { return frameOutline.getFill().colour; }
    MyDocumentWindow& getFloatingWindow() noexcept { return floatingWindow; }
    MyWndwBar& getWindowBar() noexcept { return windowBar; }

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;
    int colourIndex = 0;
    juce::Colour currentColour { 0xff000000 };
    BottomMenuButton pageSelector;
    juce::TabbedComponent pages { juce::TabbedButtonBar::TabsAtTop };
    ScaleEtcMainPanel mainPage;     // the tabs only show the pages, which go before them
    SettingPanelMain settingsPage;
    MyWndwBar windowBar;                // attached to no window
    MyDocumentWindow floatingWindow;    // never on the desktop, in a parent or filled
    juce::DrawablePath frameFill, frameOutline;  // the selector's frame, behind every other child
    juce::ValueTree guiState;

    void setupPageSelector();
    void setupFloatingWindow();
};
