#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A floating window for a panel that can be undocked from the editor. It remembers where it sits
// as fractions of its parent's size (height, x, y) in a state tree, 100 ms after the last move;
// Backspace or the close button dock the panel back by removing it from the editor. The window
// never resizes itself to its content.
class MyDocumentWindow : public juce::DocumentWindow,
                         public juce::KeyListener,
                         public juce::MultiTimer
{
public:
    static constexpr int storeTimer = 0;
    static constexpr int storeDelayMs = 100;

    // Component IDs of the floating panels the close button removes from the editor.
    static constexpr const char* chordWindowId = "floatchordwndw";
    static constexpr const char* modulatorWindowId = "floatmodwndw";

    MyDocumentWindow (const juce::String& title, juce::Colour background, int buttonsWanted,
                      juce::ValueTree stateTree);
    ~MyDocumentWindow() override;

    // Names of the stored height, x and y fractions; nothing is stored while they are empty.
    void setBoundsPropertyNames (const juce::Identifier& height, const juce::Identifier& x, const juce::Identifier& y);
    void setChordWindow (bool isChordWindow) noexcept { chordWindow = isChordWindow; }

    void moved() override;
    void childBoundsChanged (juce::Component*) override {}
    void closeButtonPressed() override;

    using juce::DocumentWindow::keyPressed;
    bool keyPressed (const juce::KeyPress& key, juce::Component* originatingComponent) override;
    void timerCallback (int timerId) override;

    // Writes the height, x and y fractions. A parent (or, without one, a monitor area) with no width
    // or height gives no fraction worth keeping: then nothing is written.
    void storeBounds();

private:
    juce::ValueTree boundsTree;
    juce::Identifier heightProperty, xProperty, yProperty;
    bool chordWindow = false;

    juce::Rectangle<int> parentArea() const;
};
