#include "engine/ModulationRunner.h"

ModulationRunner::ModulationRunner (Marlov3GlobalData*, LfoData*) {}

void ModulationRunner::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
}

void ModulationRunner::reset() {}

void ModulationRunner::process (const juce::dsp::AudioBlock<float>&, float, bool, int, bool, int)
{
    reloadRequested = false;
}
