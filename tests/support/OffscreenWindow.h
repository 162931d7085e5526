#pragma once

// A top-level window for in-process tests without a display: the content sits on the desktop
// through a peer that only keeps its bounds and always holds the keyboard focus, so components
// inside count as showing and can take the focus, as in a host's window.
#include <juce_gui_basics/juce_gui_basics.h>

class OffscreenPeer final : public juce::ComponentPeer
{
public:
    OffscreenPeer (juce::Component& owner, int styleFlags) : ComponentPeer (owner, styleFlags), bounds (owner.getBounds()) {}

    using ComponentPeer::globalToLocal;
    using ComponentPeer::localToGlobal;

    void* getNativeHandle() const override { return nullptr; }
    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
    juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
    void setMinimised (bool) override {}
    bool isMinimised() const override { return false; }
    void setFullScreen (bool) override {}
    bool isFullScreen() const override { return false; }
    void setIcon (const juce::Image&) override {}
    bool contains (juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains (p); }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    bool setAlwaysOnTop (bool) override { return false; }
    void toFront (bool) override {}
    void toBehind (ComponentPeer*) override {}
    bool isFocused() const override { return true; }
    void grabFocus() override {}
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}
    void repaint (const juce::Rectangle<int>&) override {}
    void performAnyPendingRepaintsNow() override {}
    void setAlpha (float) override {}
    juce::StringArray getAvailableRenderingEngines() override { return {}; }

private:
    juce::Rectangle<int> bounds;
};

// Shows `content` (kept at its size) on the desktop while it lives.
class OffscreenWindow final : public juce::Component
{
public:
    explicit OffscreenWindow (juce::Component& content)
    {
        setBounds (content.getLocalBounds());
        addAndMakeVisible (content);
        setVisible (true);
        addToDesktop (0);
    }

    ~OffscreenWindow() override
    {
        removeFromDesktop();
        removeAllChildren();
    }

    juce::ComponentPeer* createNewPeer (int styleFlags, void*) override { return new OffscreenPeer (*this, styleFlags); }
};
