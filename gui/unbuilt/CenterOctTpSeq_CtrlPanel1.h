#pragma once

#include "gui/unbuilt/CenterSeqCtrlPanelBase.h"

// The first control page of the octave/transpose unit: the shared settings only.
class CenterOctTpSeq_CtrlPanel1 : public CenterSeqCtrlPanelBase
{
public:
    CenterOctTpSeq_CtrlPanel1();

    void resized() override;
};
