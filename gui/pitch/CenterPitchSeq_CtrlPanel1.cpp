#include "gui/pitch/CenterPitchSeq_CtrlPanel1.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/NqMARLOv3_CenterPitchSeqPanel.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int outlineRole = 33;
constexpr int unitColourRole = 36;
} // namespace

CenterPitchSeq_CtrlPanel1::CenterPitchSeq_CtrlPanel1 (int /*unitIndex*/, NqMARLOv3_CenterPitchSeqPanel& ownerPanel)
    : background (palette->role (backgroundRole, 0)), owner (ownerPanel)
{
    addAndMakeVisible (relativeModeButton);
    relativeModeButton.setLookAndFeel (&toggleStyle.get());
    relativeModeButton.setClickingTogglesState (true);
    relativeModeButton.setTooltip ("Relative step pitch mode");
    relativeModeButton.getProperties().set ("fontsize", 0.6);
    nq::writeColourProperty (relativeModeButton, "bgcolor", palette->role (backgroundRole, colourIndex));
    nq::writeColourProperty (relativeModeButton, "outlinecolor", palette->role (outlineRole, colourIndex));
    relativeModeButton.setColour (juce::TextButton::buttonOnColourId, palette->role (unitColourRole, colourIndex));
    relativeModeButton.setColour (juce::TextButton::buttonColourId, palette->role (backgroundRole, colourIndex));
    relativeModeButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff707070));
    relativeModeButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff202020));
    relativeModeButton.onClick = [this] { applyRelativeMode(); };
}

CenterPitchSeq_CtrlPanel1::~CenterPitchSeq_CtrlPanel1()
{
    relativeModeButton.getToggleStateValue().removeListener (this);
    relativeModeButton.setLookAndFeel (nullptr);
}

void CenterPitchSeq_CtrlPanel1::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix)
{
    bindButtonToProperty (unitTree, keyPrefix + "relmode", false, relativeModeButton);
    relativeModeButton.getToggleStateValue().addListener (this);
    applyRelativeMode();
}

void CenterPitchSeq_CtrlPanel1::valueChanged (juce::Value&)
{
    applyRelativeMode();
}

void CenterPitchSeq_CtrlPanel1::applyRelativeMode()
{
    owner.applyRelativeModeToSteps();
}

void CenterPitchSeq_CtrlPanel1::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CenterPitchSeq_CtrlPanel1::resized()
{
    const int w = getWidth(), h = getHeight();
    const int my = juce::jmax (2, nq::scaledSize (h, wideSpacing ? 0.035f : 0.02f));
    const int mx = juce::jmax (2, nq::scaledSize (w, 0.03f));
    const int width = w - 2 * mx;
    const int top = my + 1;
    const int height = juce::jmax (0, h - 2 * my - 1);

    const int rowHeight = nq::scaledSize (height, 0.17f);
    relativeModeButton.setBounds (mx, top, juce::jmax (0, juce::jmin (width, nq::scaledSize (width, 0.34f))), rowHeight);
}
