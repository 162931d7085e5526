/*
 * Builds the host parameter layout from a table, then gives other code index-based access to those
 * parameters in plain units. Registration stores each id and pushes its default through
 * parameterChanged; until then the index accessors find nothing. Timer restarts take one of two
 * paths: started directly on the message thread, or recorded and started there after a wake.
 */
#include "core/NqParamBase.h"

#include "core/SafeConvert.h"
#include "state/TreeEditLock.h"

// The layout is built while valueTreeState is being initialised and reads parameterTable, so
// parameterTable must stay declared before it, as must undoManager.
NqParamBase::NqParamBase (juce::AudioProcessor& processor)
    : valueTreeState (processor, &undoManager, "NQMARLOV3", createValueTreeState()),
      snapshotUnitTable (units::makeSnapshotUnitTable())
{
    undoManager.clearUndoHistory();

    for (auto& kind : snapshotParameterByUnit)
        kind.fill (noSnapshotParameter);

    // Only kind 0 gets a snapshot parameter, index 2 for each of its four units; the other kinds
    // keep -1.
    snapshotParameterByUnit[0].fill (pitchSnapshotParameter[0]);
}

NqParamBase::~NqParamBase()
{
    detachListenersAndTimers();
}

void NqParamBase::detachListenersAndTimers()
{
    // The wake stops before the timers, since a late wake could start one again.
    offThreadWake.stop();

    for (int timerId = 0; timerId < numTimerIds; ++timerId)
        stopTimer (timerId);

    for (const auto& id : parameterIds)
        if (id.isNotEmpty())
            valueTreeState.removeParameterListener (id, this);

    paramTree.removeListener (this);

    for (const auto* root : { &mainTree, &paramTree, &snapTree })
        state::unregisterTreeLock (*root);
}

juce::AudioProcessorValueTreeState::ParameterLayout NqParamBase::createValueTreeState() const
{
    auto group = std::make_unique<juce::AudioProcessorParameterGroup> ("global", "Global", " | ");

    for (int i = 0; i < HostParameterTable::numParameters; ++i)
    {
        const auto attributes = juce::AudioProcessorValueTreeStateParameterAttributes()
                                    .withAutomatable (parameterTable.isAutomatable (i))
                                    .withDiscrete (parameterTable.isDiscrete (i));

        group->addChild (std::make_unique<juce::AudioProcessorValueTreeState::Parameter> (
            juce::ParameterID { parameterTable.getId (i), 1 }, parameterTable.getName (i),
            parameterTable.getRange (i), parameterTable.getDefault (i), attributes));
    }

    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add (std::move (group));
    return layout;
}

void NqParamBase::registerParameterListeners()
{
    for (int i = 0; i < HostParameterTable::numParameters; ++i)
    {
        const auto& id = parameterTable.getId (i);
        // Removing first leaves one registration if this runs again.
        valueTreeState.removeParameterListener (id, this);
        valueTreeState.addParameterListener (id, this);
        // Stored before the callback, so a lookup of this index from parameterChanged already
        // succeeds.
        parameterIds[(size_t) i] = id;
        parameterChanged (id, parameterTable.getDefault (i));
    }
}

juce::AudioProcessorParameter* NqParamBase::getParameterByIndex (int index) const
{
    if (! juce::isPositiveAndBelow (index, HostParameterTable::numParameters) || parameterIds[(size_t) index].isEmpty())
        return nullptr;

    return valueTreeState.getParameter (parameterIds[(size_t) index]);
}

void NqParamBase::setParameterValue (int index, float plainValue)
{
    auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (getParameterByIndex (index));

    if (parameter == nullptr || ! std::isfinite (plainValue))
        return;

    // The host side works in 0..1, so the plain value is converted through the parameter's own
    // range.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

void NqParamBase::restartTimer (int timerId, int intervalMs)
{
    if (juce::MessageManager::existsAndIsCurrentThread())
    {
        // Drops a restart recorded earlier by another thread, which would otherwise replace this
        // newer interval.
        timerRequests.cancel (timerId);
        startTimer (timerId, intervalMs);
        return;
    }

    // Recorded before the wake, so the woken callback finds it.
    timerRequests.request (timerId, intervalMs);
    offThreadWake.wake();
}

void NqParamBase::applyOffThreadRequests()
{
    timerRequests.applyPending ([this] (int timerId, int remainingMs) { startTimer (timerId, remainingMs); });
}

float NqParamBase::getParameterValue (int index) const
{
    auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (getParameterByIndex (index));
    return parameter != nullptr ? parameter->convertFrom0to1 (parameter->getValue()) : 0.0f;
}
