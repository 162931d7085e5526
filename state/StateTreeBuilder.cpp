#include "core/NqParamBase.h"

void NqParamBase::buildStateTrees()
{
    registerParameterListeners();

    mainTree = juce::ValueTree ("maintree");
    paramTree = juce::ValueTree ("param");
    paramTree.addListener (this);
    snapTree = juce::ValueTree ("snapmain");
}
