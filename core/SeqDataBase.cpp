/*
 * Publishes each unit's current snapshot through a shared Value and splits unit value names into
 * unit and key. On the message thread the Value is set directly; on other threads the number waits
 * in an atomic slot until publishPendingSnapshots moves it over.
 */
#include "core/SeqDataBase.h"

namespace
{
// Marks an empty slot; 0 would not do, as it is a snapshot number that can be published.
constexpr int nothingPending = std::numeric_limits<int>::min();
}

SeqDataBase::SeqDataBase()
{
    for (auto& value : unitSnapshotValues)
        value = 0;

    for (auto& pending : pendingPublished)
        pending = nothingPending;
}

juce::Value SeqDataBase::getUnitSnapshotValue (int unit)
{
    jassert (juce::isPositiveAndBelow (unit, maxUnits));
    return juce::Value (unitSnapshotValues[(size_t) juce::jlimit (0, maxUnits - 1, unit)]);
}

void SeqDataBase::publishUnitSnapshot (int unit, int snapshot)
{
    if (! juce::isPositiveAndBelow (unit, maxUnits))
        return;

    if (juce::MessageManager::existsAndIsCurrentThread())
    {
        unitSnapshotValues[(size_t) unit] = snapshot;
        return;
    }

    // The slot holds one number, so a newer snapshot replaces one not yet passed on. It is stored
    // before the wake, so the woken thread can find it.
    pendingPublished[(size_t) unit] = snapshot;

    if (publishWake != nullptr)
        publishWake->wake();
}

void SeqDataBase::publishPendingSnapshots()
{
    for (size_t unit = 0; unit < pendingPublished.size(); ++unit)
    {
        const int snapshot = pendingPublished[unit].exchange (nothingPending);

        if (snapshot != nothingPending)
            unitSnapshotValues[unit] = snapshot;
    }
}

int SeqDataBase::unitFromName (const juce::String& name, int maxUnit)
{
    // Read in place: host parameters reach here on the audio thread, which must not allocate.
    const auto character = name.length() > 4 ? name[4] : juce::juce_wchar ('0');
    const int digit = character >= '0' && character <= '9' ? (int) (character - '0') : 0;
    // A '3' gives unit 2; a '0', a non-digit or a short name gives -1, which is clamped to 0.
    return juce::jlimit (0, maxUnit, digit - 1);
}

juce::String SeqDataBase::keyFromName (const juce::String& name)
{
    return name.length() > 6 ? name.substring (6) : juce::String();
}
