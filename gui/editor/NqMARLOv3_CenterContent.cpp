/*
 * Builds the panel of the first unit and ties it to its state. The constructor finds or creates
 * the two container trees under the tree lock, looks up the unit's sequence and modulator trees
 * there, and only then builds the panel and attaches it to the host parameters and its tree. After
 * that the class only fits the panel into its bounds and fills the background behind it.
 */
#include "gui/editor/NqMARLOv3_CenterContent.h"

#include "gui/foundation/LayoutMath.h"
#include "state/TreeEditLock.h"

namespace
{
constexpr int unitColourRole = 36;

std::array<juce::String, NqMARLOv3_CenterContent::numUnits> withSuffix (
    const std::array<juce::String, NqMARLOv3_CenterContent::numUnits>& names, const juce::String& suffix)
{
    auto result = names;

    for (auto& name : result)
        name += suffix;

    return result;
}

// The position in this list is the unit's index and must match parameterPrefixes: index 0 pairs
// "ptchsq1" with the prefix "p1m11_", and withSuffix turns the same entry into the modulator tree
// name "ptchsq1mod".
const std::array<juce::String, NqMARLOv3_CenterContent::numUnits> ids {
    "ptchsq1", "ptchsq2", "ptchsq3", "ptchsq4", "prmsq1", "prmsq2", "prmsq3", "prmsq4",
    "ccsq1",   "ccsq2",   "ccsq3",   "ccsq4",   "octtpsq", "ccrack1", "ccrack2"
};
} // namespace

NqMARLOv3_CenterContent::NqMARLOv3_CenterContent (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree,
                                                  juce::ValueTree parameterTree, Marlov3GlobalData* global,
                                                  ScaleData* scale, ChordData* chord, CtrPtchSqData* pitch,
                                                  LfoData* lfo)
    : unitIds (ids),
      modulatorTreeNames (withSuffix (ids, "mod")),
      parameterPrefixes { "p1m11_", "p1m12_", "p1m13_", "p1m14_", "p2m21_", "p2m22_", "p2m23_", "p2m24_",
                          "p3m31_", "p3m32_", "p3m33_", "p3m34_", "p4m41_", "p5m51_", "p5m52_" },
      parameterState (state),
      guiState (mainTree),
      paramTree (parameterTree),
      background (palette->role (2, 0))
{
    // Declared outside the locked block because the panel takes them after the lock is released.
    juce::ValueTree unitTree, modulatorTree;
    {
        // Structural edits of the state trees, so under the lock a host's save or load takes too.
        const juce::ScopedLock sl (state::treeLockFor (paramTree));
        modMain = childOfParamTree ("modmain");

        // Only the unit shown here gets its modulator slots made sure of: the state holds no trees
        // of the other units, and an editor that is only opened must leave the state as it was.
        ensureModTree (modMain, modulatorTreeNames[0]);

        seqMain = childOfParamTree ("seqmain");
        unitTree = seqMain.getChildWithName (unitIds[0]);
        // Looked up after ensureModTree, so that a tree added by that call is found. If there is
        // none of that name, the result is an invalid tree.
        modulatorTree = modMain.getChildWithName (modulatorTreeNames[0]);
    }

    unitPanel = std::make_unique<NqMARLOv3_CenterPitchSeqPanel> (0, guiState, modulatorTree,
                                                                  palette->role (unitColourRole, 0), global, scale,
                                                                  chord, pitch, lfo);
    unitPanel->attachHostParameters (parameterState);
    unitPanel->attachToState (unitTree, parameterPrefixes[0]);
    unitPanel->lowerPaneButton.setToggleState (true, juce::dontSendNotification);
    unitPanel->refreshHeaderColours();
    unitPanel->lowerPaneSizeButton.setToggleState (true, juce::dontSendNotification);
    addAndMakeVisible (*unitPanel);
}

// Finds the child or appends a new one, so it can change the state and must be called with the
// tree lock held. The null undo manager keeps the insertion out of any undo history. The returned
// ValueTree refers to the same data as the child in the tree, so later edits through it change the
// state.
juce::ValueTree NqMARLOv3_CenterContent::childOfParamTree (const juce::Identifier& name)
{
    auto child = paramTree.getChildWithName (name);

    if (! child.isValid())
    {
        child = juce::ValueTree (name);
        paramTree.appendChild (child, nullptr);
    }

    return child;
}

juce::Rectangle<int> NqMARLOv3_CenterContent::unitPanelBounds (int w, int h)
{
    // The margin is derived from the height alone, which makes it equally wide on all four sides.
    return juce::Rectangle<int> (0, 0, w, h).reduced (nq::scaledSize (h, 0.017f));
}

void NqMARLOv3_CenterContent::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void NqMARLOv3_CenterContent::resized()
{
    unitPanel->setBounds (unitPanelBounds (getWidth(), getHeight()));
}

void NqMARLOv3_CenterContent::refreshColours()
{
    // paint uses the stored colour, so a changed colourIndex shows only after this call.
    background = palette->role (2, colourIndex);
    repaint();
}
