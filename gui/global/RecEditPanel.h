#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <array>

// One recorder track's targets: "Track N" over ten toggles, the units whose notes the track
// records (1-4 pitch units, 5-8 CC units, 9-10 CC racks), each bound to "p0_rectrk" N "tarunit" u
// in the "otherparams" child of the "param" tree. Track N starts with toggle N alone on.
class RecTrkPanel : public juce::Component
{
public:
    static constexpr int numToggles = 10;

    struct Layout
    {
        juce::Rectangle<int> caption;
        std::array<juce::Rectangle<int>, numToggles> toggles;
    };

    static Layout computeLayout (int w, int h);

    // trackIndex 0..3 (clamped).
    RecTrkPanel (juce::ValueTree paramTree, int trackIndex, juce::uint32 colour);

    void paint (juce::Graphics& g) override;
    void resized() override;

    static juce::String targetKey (int trackIndex, int toggle);

private:
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_SwgTarButton> toggleStyle;
    const juce::Colour colour;

public:
    juce::Label caption;
    std::array<juce::TextButton, numToggles> toggles;

private:
    void setupToggle (juce::TextButton& toggle, int index, juce::ValueTree otherParams, int trackIndex);
};

// The recorder's track-target editor: a caption over the four tracks' columns.
class RecEditPanel : public juce::Component
{
public:
    static constexpr int numTracks = 4;

    struct Layout
    {
        juce::Rectangle<int> caption;
        std::array<juce::Rectangle<int>, numTracks> tracks;
    };

    static Layout computeLayout (int w, int h);

    RecEditPanel (juce::ValueTree paramTree, juce::uint32 colour);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    const juce::Colour colour;

public:
    std::array<std::unique_ptr<RecTrkPanel>, numTracks> tracks;
    juce::Label caption;
};

// The "otherparams" child of the "param" tree, made (under the tree's lock) when a tree lacks it.
juce::ValueTree recorderKeysOf (juce::ValueTree paramTree);
