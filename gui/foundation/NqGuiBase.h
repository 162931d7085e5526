#pragma once

#include "gui/foundation/GuiPalette.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Base of the editor's own panels, containers and composite controls: a component that is also an
// asynchronous updater, a multi-timer and a listener of sliders, buttons, combo boxes and values
// (all callbacks empty, so a panel overrides only what it needs), holding the shared palette and
// the colour-set slot it draws with. Draws nothing itself.
class NqGuiBase : public juce::Component,
                  public juce::AsyncUpdater,
                  public juce::MultiTimer,
                  public juce::Slider::Listener,
                  public juce::Button::Listener,
                  public juce::ComboBox::Listener,
                  public juce::Value::Listener
{
public:
    NqGuiBase();
    ~NqGuiBase() override;

    void handleAsyncUpdate() override {}
    void timerCallback (int) override {}
    void sliderValueChanged (juce::Slider*) override {}
    void sliderDragStarted (juce::Slider*) override {}
    void sliderDragEnded (juce::Slider*) override {}
    void buttonClicked (juce::Button*) override {}
    void buttonStateChanged (juce::Button*) override {}
    void comboBoxChanged (juce::ComboBox*) override {}
    void valueChanged (juce::Value&) override {}

    // Stores the index, then always calls selectedIndexChanged.
    virtual void setSelectedIndex (int index);
    // 0 = "Overwrite", 1 = "Save as new"; for the panels that save presets.
    virtual void performSaveCommand (int) {}
    // Reads the palette at colourIndex, passes the index on to the children and repaints.
    virtual void refreshColours() {}
    // Makes sure parent's child tree `name` exists and holds the slots "mod1" .. "mod8".
    virtual void ensureModTree (juce::ValueTree parent, const juce::Identifier& name);
    virtual void selectedIndexChanged() {}
    virtual void layoutChildren() {}
    virtual void addStyledSlider (juce::Slider& slider, juce::LookAndFeel* style, juce::String name,
                                  juce::String tooltip);

    juce::SharedResourcePointer<GuiPalette> palette;
    int selectedIndex = -1;
    int colourIndex = 0;
    juce::Colour currentColour;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NqGuiBase)
};
