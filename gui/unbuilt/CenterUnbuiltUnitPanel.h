#pragma once

#include "gui/modulation/SeqUnitModPanelMain.h"
#include "gui/pitch/NqCenterUnitPanelBase.h"
#include "gui/pitch/SnapButton.h"
#include "gui/styles/LabelStyles.h"
#include "gui/unbuilt/UnbuiltUnitIdentity.h"

#include <array>

class LfoData;

// What the parameter, CC, octave/transpose and CC-rack panels share: the unit's identity and
// trees, the snapshot selector, the modulator area, the background drawn in the kind's colours
// and the unit preset content, the kind's caption in the header. Minimising lays the panel out
// again.
class CenterUnbuiltUnitPanel : public NqCenterUnitPanelBase
{
public:
    CenterUnbuiltUnitPanel (int kind, int unitIndex, juce::ValueTree unitTree, juce::ValueTree modulatorTree,
                            LfoData* lfo, juce::ValueTree guiState);
    ~CenterUnbuiltUnitPanel() override;

    void initialiseUnit() override;
    void rebuildBackground() override;

    // The GUI-state tree as a unit preset named presetName; none without a tree.
    std::unique_ptr<juce::XmlElement> createPresetXml (const juce::String& presetName) const override;
    // Takes back the values of a saved GUI state.
    bool applyPresetDocument (const juce::ValueTree& preset) override;
    int readSnapshotIndex();
    int getCurrentSnapshot() const noexcept { return currentSnapshot; }
    const juce::Path& getSnapshotSeparator() const noexcept { return snapshotSeparator; }

    void paint (juce::Graphics& g) override;
    void valueChanged (juce::Value& value) override;

    const UnbuiltUnitIdentity identity;
    const juce::ValueTree unitTree;
    SnapButton snapSelector;
    SeqUnitModPanelMain modulatorArea;
    // The short caption runs up the header strip below the power switch; minimised, the long one
    // follows the switch along the one-row header.
    juce::Label captionLabel;

protected:
    // Background, snapshot selector and header in the panel's colour index.
    void refreshUnitColours();
    // True when the panel is too small for a header; then nothing is placed or drawn.
    bool collapseWhenTooSmall();
    // After the base's header layout.
    void layoutCaption();
    juce::Colour unitRoleColour() const;

    juce::Path snapshotSeparator;
    const juce::ValueTree guiState;

private:
    juce::SharedResourcePointer<NqCLAF_Label3> captionStyle;

    void setUpCaption();
    std::array<juce::DrawablePath, 4> backgroundShapes;
    juce::DrawableComposite backgroundComposite;
    int currentSnapshot = 0;
};
