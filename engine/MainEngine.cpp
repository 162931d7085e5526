#include "engine/MainEngine.h"

MainEngine::MainEngine (Marlov3GlobalData* global, CtrPtchSqData*, CtrPrmSqData*, CtrCcSqData*, CtrOctSqData*,
                        CtrCcRackData*, LfoData*, MacroData*, ScaleData*, ChordData*)
    : globalData (global)
{
}

void MainEngine::prepare (const juce::dsp::ProcessSpec&) {}

void MainEngine::process (const juce::MidiBuffer&, juce::MidiBuffer&,
                          const juce::Optional<juce::AudioPlayHead::PositionInfo>&, int)
{
}

void MainEngine::endSoundingNotes (juce::MidiBuffer&, int) {}
