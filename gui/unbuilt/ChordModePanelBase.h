#pragma once

#include "gui/foundation/NqGuiBase.h"

// Base of the chord parts of step units: the chord editor asks its owner, through this, to stop
// the MIDI note capture it may have armed.
class ChordModePanelBase : public NqGuiBase
{
public:
    virtual void stopChordCapture() {}
};
