#pragma once

#include "gui/foundation/NqCLAF_BaseBase.h"
#include "gui/styles/WaveformIconSet.h"

// The toggle buttons of the modulator editor. Shared per process (juce::SharedResourcePointer);
// each draws from the button's colour ids, text, state and component properties alone.

// The modulator switches "Bi", "Phi", "Exp", "Sat" (and "Sync", "SC"): a rounded frame in
// "outlinecolor", filled in the on colour while on, with a symbol chosen by the text. A button
// named "----" is a placeholder: no hover stroke, no symbol.
class NqCLAF_LfoButton : public NqCLAF_BaseBase
{
public:
    NqCLAF_LfoButton();

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown) override;

private:
    // Constant outlines, built once with the style.
    const juce::Path metronome, phaseInvert, crossSquared, fuelPump, plugConnected, plugApart;
};

// The waveform selector's radio buttons: a frame joined to its neighbours, and the stroked outline
// of the waveform named by the text.
class NqCLAF_WaveformButton : public NqCLAF_BaseBase
{
public:
    NqCLAF_WaveformButton() = default;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown) override;

    // Max (1, 0.06 x (height - 1)): set by each background pass for the text pass of the same button.
    float getIconStrokeWidth() const noexcept { return iconStrokeWidth; }

    const juce::StringArray waveNames { "Sin", "Tri", "ExpLog", "Up", "UpC1", "UpDown", "RectUp", "Rnd" };

private:
    juce::SharedResourcePointer<WaveformIconSet> iconSet;
    float iconStrokeWidth = 1.0f;
};
