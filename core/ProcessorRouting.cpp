#include "core/NqMarlov3AudioProcessor.h"

#include "core/SafeConvert.h"

namespace
{
constexpr int snapshotQueueDelayMs = 10;
constexpr int hostNotificationDelayMs = 300;
} // namespace

NqDataModelBase* NqMarlov3AudioProcessor::modelForName (const juce::String& name, bool fromTree)
{
    const auto character = name.length() > 1 ? name[1] : juce::juce_wchar (0);
    const int model = juce::CharacterFunctions::isDigit (character) ? (int) (character - '0') : 0;

    switch (model)
    {
        case 0: return &globalData;
        case 1: return &pitchData;
        case 2: return fromTree ? &paramData : nullptr;
        case 3: return fromTree ? &ccData : nullptr;
        case 4: return fromTree ? &octTpData : nullptr;
        case 5: return fromTree ? &ccRackData : nullptr;
        case 6: return fromTree ? &lfoData : nullptr;
        case 8: return &scaleData;
        default: return nullptr;
    }
}

void NqMarlov3AudioProcessor::parameterChanged (const juce::String& parameterId, float newValue)
{
    // Before the value reaches the model, so the queued change knows the snapshot it leaves.
    if (! stateLoading)
        if (const int unitNumber = units::unitOfSnapshotId (snapshotUnitById, parameterId); unitNumber != 0)
            queueSnapshotChange (unitNumber, newValue);

    if (auto* model = modelForName (parameterId, false))
        model->setParameter (parameterId, newValue);
}

bool NqMarlov3AudioProcessor::isUnitValueModel (const NqDataModelBase* model) const
{
    return model != nullptr && model != &globalData && model != &scaleData;
}

bool NqMarlov3AudioProcessor::snapshotSwitchQueued()
{
    if (stateLoading || snapshotDrainRunning || bulkTreeEditRunning)
        return false;

    const juce::ScopedLock sl (processorLock);
    return ! snapshotQueue.isEmpty();
}

void NqMarlov3AudioProcessor::queueSnapshotChange (int unitNumber, float newValue)
{
    // Of the snapshot ids only the pitch units' can be host parameters.
    if (unitNumber > CtrPtchSqData::numUnits)
        return;

    const SnapshotChange change { nq::truncateToInt (newValue), pitchData.units[(size_t) unitNumber - 1].snp,
                                  unitNumber };
    {
        const juce::ScopedLock sl (processorLock);

        // A full queue folds the change into the newest entry of the same unit: replaying the
        // intermediate snapshot would only store and recall values nobody could edit meanwhile.
        if (! snapshotQueue.push (change) && snapshotQueue.back().unitNumber == unitNumber)
            snapshotQueue.back().newSnapshot = change.newSnapshot;
    }

    restartTimer (snapshotQueueTimer, snapshotQueueDelayMs);
}

void NqMarlov3AudioProcessor::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    if (treeListenerSuspended)
        return;

    const auto name = property.toString();
    auto* model = modelForName (name, true);

    // The unit's model already plays the snapshot a queued switch asked for, while the tree still
    // shows the old one: the switch runs now, stores this edit into the snapshot it was made in
    // and reads that snapshot's records back from it; the edited value reaches no other record.
    if (isUnitValueModel (model) && snapshotSwitchQueued())
    {
        const juce::ScopedValueSetter<bool> edited (editedWhileSwitchQueued, true);
        drainSnapshotQueue();
    }

    if (model != nullptr)
        model->setParameter (name, nq::toFiniteFloat (nq::finiteOrZero ((double) tree[property])));

    if (! stateLoading)
        restartTimer (hostNotificationTimer, hostNotificationDelayMs);
}
