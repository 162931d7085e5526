// VST2 declarations for JUCE's VST2 wrapper and host, on top of the free fst headers.
// fst declares VstSpeakerArrangement with an unsized speaker array and VstPinProperties without
// the trailing reserve, while JUCE sizes buffers for eight speakers and writes nine bytes of
// short label. The layouts below keep the binary layout a host passes and give JUCE that room.
#ifndef NQ_VST2_AEFFECT_H
#define NQ_VST2_AEFFECT_H

#define FST2VST 1
#define VstSpeakerArrangement VstSpeakerArrangementUnsized
#define VstPinProperties VstPinPropertiesShort
#include <pluginterfaces/fst/fst.h>
#undef VstSpeakerArrangement
#undef VstPinProperties

typedef struct VstSpeakerArrangement
{
    int type;
    int numChannels;
    VstSpeakerProperties speakers[8];
} VstSpeakerArrangement;

typedef struct VstPinProperties
{
    char label[64];
    int flags;
    int arrangementType;
    char shortLabel[8];
    char future[48];
} VstPinProperties;

#endif
