#include "engine/ChrSequencer.h"

#include "core/Marlov3GlobalData.h"

ChrSequencer::ChrSequencer (Marlov3GlobalData* global) : globalModel (global) {}

void ChrSequencer::prepare (const juce::dsp::ProcessSpec&) {}

void ChrSequencer::reset() {}

void ChrSequencer::process (double, int, Overrides& overrides, int)
{
    overrides.fill (-1);
    globalModel->chrColumn = -1;
}
