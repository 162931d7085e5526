#include "gui/pitch/CenterPitchSeq_CtrlPanel2.h"

namespace
{
constexpr int backgroundRole = 2;
} // namespace

CenterPitchSeq_CtrlPanel2::CenterPitchSeq_CtrlPanel2 (int /*unitIndex*/, juce::ValueTree /*guiState*/)
{
    setOpaque (true);
}

void CenterPitchSeq_CtrlPanel2::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (backgroundRole, 0));
}
