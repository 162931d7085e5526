#pragma once

#include "gui/modulation/SeqUnitModPanelMain.h"
#include "gui/pitch/NqCenterUnitPanelBase.h"
#include "gui/pitch/SnapButton.h"
#include "gui/unbuilt/UnbuiltUnitIdentity.h"

#include <array>

class LfoData;

// What the parameter, CC, octave/transpose and CC-rack panels share: the unit's identity and
// trees, the snapshot selector, the modulator area, the background drawn in the kind's colours
// and the unit preset content. Minimising lays the panel out again.
class CenterUnbuiltUnitPanel : public NqCenterUnitPanelBase
{
public:
    CenterUnbuiltUnitPanel (int kind, int unitIndex, juce::ValueTree unitTree, juce::ValueTree modulatorTree,
                            LfoData* lfo, juce::ValueTree guiState);
    ~CenterUnbuiltUnitPanel() override;

    void initialiseUnit() override;
    void rebuildBackground() override;

    // The GUI-state tree as a unit preset named presetName; none without a tree.
    std::unique_ptr<juce::XmlElement> createPresetXml (const juce::String& presetName) const;
    int readSnapshotIndex();
    int getCurrentSnapshot() const noexcept { return currentSnapshot; }
    const juce::Path& getSnapshotSeparator() const noexcept { return snapshotSeparator; }

    void paint (juce::Graphics& g) override;
    void valueChanged (juce::Value& value) override;

    const UnbuiltUnitIdentity identity;
    const juce::ValueTree unitTree;
    SnapButton snapSelector;
    SeqUnitModPanelMain modulatorArea;

protected:
    // Background, snapshot selector and header in the panel's colour index.
    void refreshUnitColours();
    // True when the panel is too small for a header; then nothing is placed or drawn.
    bool collapseWhenTooSmall();
    juce::Colour unitRoleColour() const;

    juce::Path snapshotSeparator;
    const juce::ValueTree guiState;

private:
    std::array<juce::DrawablePath, 4> backgroundShapes;
    juce::DrawableComposite backgroundComposite;
    int currentSnapshot = 0;
};
