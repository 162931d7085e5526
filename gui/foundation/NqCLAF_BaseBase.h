#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What every style of the editor shares: typeface names resolve to the embedded fonts, and the
// slider value bubble. Styles are shared per process and keep no per-widget state.
class NqCLAF_BaseBase : public juce::LookAndFeel_V4
{
public:
    NqCLAF_BaseBase();

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;
    void drawBubble (juce::Graphics& g, juce::BubbleComponent& bubble, const juce::Point<float>& tip,
                     const juce::Rectangle<float>& body) override;
};
