#pragma once

#include "gui/editor/NqMARLOv3_CenterContent.h"
#include "gui/foundation/NqCLAF_Base.h"
#include "gui/styles/StepPageButtonStyles.h"

// A viewport that never scrolls on the mouse wheel: the wheel belongs to the controls inside.
class MyViewport : public juce::Viewport
{
public:
    explicit MyViewport (juce::ValueTree guiState) : state (std::move (guiState)) {}

    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}

private:
    juce::ValueTree state;
};

// A scroll bar that hands its wheel to the vertical bar of the enclosing centre area's viewport.
class CustomScrollbar : public juce::ScrollBar
{
public:
    using juce::ScrollBar::ScrollBar;

    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
};

// The centre area: a thin header strip over a viewport that shows the unit panel. The scrolling
// machinery (a second bar kept in step, a show/hide toggle) stays hidden by every layout pass.
class NqMARLOv3_CenterPanelMain : public NqGuiBase,
                                  public juce::ScrollBar::Listener
{
public:
    struct Layout
    {
        juce::Rectangle<int> strip, viewport;
    };

    static Layout computeLayout (int w, int h);

    NqMARLOv3_CenterPanelMain (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree,
                               juce::ValueTree paramTree, Marlov3GlobalData* global, ScaleData* scale,
                               ChordData* chord, CtrPtchSqData* pitch, LfoData* lfo);
    ~NqMARLOv3_CenterPanelMain() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void refreshColours() override;
    void scrollBarMoved (juce::ScrollBar* bar, double newRangeStart) override;
    void timerCallback (int timerId) override;

    void focusViewport();

    NqMARLOv3_CenterContent& getContent() noexcept { return *content; }
    MyViewport& getViewport() noexcept { return viewport; }

private:
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;
    juce::SharedResourcePointer<NqCLAF_EditButton> editButtonStyle;
    juce::DrawablePath headerStrip;
    juce::TextButton scrollBarToggle;
    MyViewport viewport;
    CustomScrollbar secondScrollBar { true };
    std::unique_ptr<NqMARLOv3_CenterContent> content;
    juce::Colour background;

    void setUpScrollBar (juce::ScrollBar& bar, const juce::String& name);
    void setUpScrollBarToggle();
};
