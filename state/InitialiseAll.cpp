/*
 * Sets each host parameter to its table default, then initialises one unit, sets the scale key
 * flags to 1 and names the preset "Preset".
 */
#include "core/NqParamBase.h"

#include "state/StateTreeLayout.h"

void NqParamBase::initialiseAll()
{
    const juce::ScopedLock sl (parameterLock);

    for (int index = 0; index < HostParameterTable::numParameters; ++index)
        setParameterValue (index, parameterTable.getDefault (index));

    initialiseUnit (0, 0);

    // Taken while parameterLock is still held, so the order is parameter lock first, then tree
    // lock.
    const juce::ScopedLock treeLock (stateTreeLock);

    for (const auto& flag : state::scaleKeyFlagNames())
        paramTree.setProperty (flag, 1, nullptr);

    paramTree.setProperty ("presetname", "Preset", nullptr);
}
