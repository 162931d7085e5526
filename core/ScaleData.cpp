/*
 * Turns the twelve key flags of the scale editor into a table that moves each pitch class to its
 * nearest in-scale neighbour, and hands that table to the audio thread. A key change only restarts
 * a timer; its callback reads all the flags from the attached tree, builds the table and stores it
 * under tableLock with a changed flag, which takeQuantiseTable checks before copying. The other
 * settings go straight into atomic fields. Until setParamTree attaches a tree, a rebuild does
 * nothing.
 */
#include "core/ScaleData.h"

#include "core/RealtimeScope.h"
#include "core/SafeConvert.h"

namespace
{
// These positions follow the order in which buildParameterIndex adds its keys, so a key inserted
// or moved there needs the same change here. The targets start at 6, the key flags at 10 and the
// class map at 22.
enum ScaleIndex
{
    pwrIndex = 1,
    typeIndex,
    orderIndex,
    rootIndex,
    rootShiftIndex,
    targetFirst,
    keyFlagFirst = targetFirst + ScaleData::numTargetUnits,
    classMapFirst = keyFlagFirst + ScaleData::numPitchClasses
};

constexpr int rebuildTimer = 0;
constexpr int firstRebuildDelayMs = 100;
constexpr int keyChangeDelayMs = 30;
// On a circle of twelve classes no class is more than six steps away, so this reaches any in-scale
// class.
constexpr int maxSearchDistance = 6;

const std::array<juce::String, ScaleData::numPitchClasses> defaultNoteNames { "C", "C#", "D", "D#", "E", "F",
                                                                              "F#", "G", "G#", "A", "A#", "B" };

ScaleData::QuantiseTable identityTable() noexcept
{
    ScaleData::QuantiseTable table {};

    for (int i = 0; i < ScaleData::numPitchClasses; ++i)
        table[(size_t) i] = i;

    return table;
}

int positiveModulo (int x, int m) noexcept
{
    // The remainder keeps the sign of x in C++: -1 % 12 is -1, which becomes 11.
    const int r = x % m;
    return r < 0 ? r + m : r;
}
} // namespace

ScaleData::ScaleData()
    : keyFlagIds (makeKeyFlagIds()),
      quantiseTable (identityTable()),
      noteNames (defaultNoteNames)
{
    for (auto& target : targetUnits)
        target = true;
}

ScaleData::~ScaleData()
{
    stopTimer (rebuildTimer);
}

std::array<juce::Identifier, ScaleData::numPitchClasses> ScaleData::makeKeyFlagIds()
{
    // Pitch classes C..B on the white keys 1..7 and black keys 1..5 of the scale editor.
    const char* keys[] { "wkey1", "bkey1", "wkey2", "bkey2", "wkey3", "wkey4",
                         "bkey3", "wkey5", "bkey4", "wkey6", "bkey5", "wkey7" };

    std::array<juce::Identifier, numPitchClasses> ids;

    // The array position is the pitch class, which rebuildQuantiseTable relies on: entry 1 (C#) is
    // "p8_scale_type1_bkey1".
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = juce::String ("p8_scale_type1_") + keys[i];

    return ids;
}

void ScaleData::buildParameterIndex()
{
    ParameterIndexBuilder builder (parameterIndex, {}, {});

    for (auto key : { "p8_scale_pwr", "p8_scale_type", "p8_scale_order", "p8_scale_root", "p8_scale_rootshift" })
        builder.addKey (key);

    for (int n = 1; n <= numTargetUnits; ++n)
        builder.addKey ("p8_scaletar" + juce::String (n));

    for (const auto& id : keyFlagIds)
        builder.addKey (id.toString());

    // The per-class map of a second scale type: accepted, but nothing uses it.
    for (int n = 1; n <= numPitchClasses; ++n)
        builder.addKey ("p8_scale_type1_cmap" + juce::String (n));
}

// The value of a key flag is not stored here. It restarts the 30 ms delay, so a burst of key
// changes ends in one rebuild that reads the flags from the tree.
void ScaleData::setParameter (const juce::String& name, float value)
{
    const int index = parameterIndex.indexOf (name);

    if (index == pwrIndex)               scaleOn = nq::isSwitchOn (value);
    else if (index == orderIndex)        order = nq::truncateToInt (value);
    else if (index == rootIndex)         root = nq::truncateToInt (value);
    else if (index == rootShiftIndex)    rootShift = nq::isSwitchOn (value);
    else if (index >= targetFirst && index < keyFlagFirst)
        targetUnits[(size_t) (index - targetFirst)] = nq::isSwitchOn (value);
    else if (index >= keyFlagFirst && index < classMapFirst)
        startTimer (rebuildTimer, keyChangeDelayMs);
}

void ScaleData::setParamTree (juce::ValueTree tree)
{
    paramTree = tree;
    startTimer (rebuildTimer, firstRebuildDelayMs);
}

void ScaleData::scheduleRebuild (int delayMs)
{
    startTimer (rebuildTimer, delayMs);
}

void ScaleData::timerCallback (int timerId)
{
    if (timerId != rebuildTimer)
        return;

    // A JUCE timer repeats until stopped, so this makes the rebuild run once per start.
    stopTimer (rebuildTimer);
    rebuildQuantiseTable();
}

ScaleData::QuantiseTable ScaleData::makeQuantiseTable (const std::array<bool, numPitchClasses>& inScale) noexcept
{
    if (std::none_of (inScale.begin(), inScale.end(), [] (bool on) { return on; }))
        return identityTable();

    QuantiseTable table {};

    for (int i = 0; i < numPitchClasses; ++i)
    {
        table[(size_t) i] = i;

        if (inScale[(size_t) i])
            continue;

        for (int k = 1; k <= maxSearchDistance; ++k)
        {
            // Looking upward first settles ties: with the C major keys, C# (1) goes to D (2), not
            // C (0). Entries are not wrapped, so they range from -5 to 17: with only C on, B (11)
            // maps to 12. Readers must reduce the result modulo 12.
            if (inScale[(size_t) positiveModulo (i + k, numPitchClasses)]) { table[(size_t) i] = i + k; break; }
            if (inScale[(size_t) positiveModulo (i - k, numPitchClasses)]) { table[(size_t) i] = i - k; break; }
        }
    }

    return table;
}

void ScaleData::rebuildQuantiseTable()
{
    if (! paramTree.isValid())
        return;

    std::array<bool, numPitchClasses> inScale {};

    // A flag missing from the tree reads as 0 and so counts as off.
    for (size_t i = 0; i < inScale.size(); ++i)
        inScale[i] = (int) paramTree.getProperty (keyFlagIds[i]) == 1;

    replaceTable (makeQuantiseTable (inScale), true);
}

void ScaleData::replaceTable (const QuantiseTable& table, bool markChanged)
{
    const juce::ScopedLock sl (tableLock);
    quantiseTable = table;

    // Set while the lock is held, because the reader also clears it under the lock and so cannot
    // erase the mark of a table it has not copied.
    if (markChanged)
        tableChanged.store (true, std::memory_order_release);
}

bool ScaleData::takeQuantiseTable (QuantiseTable& destination, bool evenIfUnchanged) noexcept
{
    if (! evenIfUnchanged && ! tableChanged.load (std::memory_order_acquire))
        return false;

    // Only after a rebuild: the engine then tries the table's lock, which the sanitizer would flag.
    const nq::ScopedRealtimeExemption handOffTriesLock;
    const juce::ScopedTryLock stl (tableLock);

    // The changed flag stays set when the lock is busy, so a later call tries again.
    if (! stl.isLocked())
        return false;

    destination = quantiseTable;
    tableChanged.store (false, std::memory_order_relaxed);
    return true;
}

juce::String ScaleData::getNoteName (int note) const
{
    const int r = note % numPitchClasses;

    if (! scaleOn)
        return noteNames[(size_t) juce::jmax (0, r)];

    const int rootValue = root;
    int offset;

    if (rootShift)
    {
        offset = quantiseTable[(size_t) positiveModulo (r, numPitchClasses)];
    }
    else
    {
        // Looks the note up relative to the root; adding 36 keeps the index from going negative
        // for roots up to 36. With the C major keys and root 2, note 0 gives 34 % 12 = 10, the
        // table moves 10 to 11, and 2 + 11 = 13 names C#.
        const int64_t a = juce::jmax<int64_t> (0, (int64_t) note - rootValue + 36);
        offset = quantiseTable[(size_t) (a % numPitchClasses)];
    }

    return noteNames[(size_t) positiveModulo ((int) (((int64_t) rootValue + offset) % numPitchClasses), numPitchClasses)];
}

void ScaleData::resetToDefaults()
{
    scaleOn = true;
    root = 0;
    rootShift = false;
    order = 0;

    for (auto& target : targetUnits)
        target = true;

    // Not marked as changed, so this identity table alone does not prompt the engine to copy; the
    // rebuild started below sets the mark.
    replaceTable (identityTable(), false);
    noteNames = defaultNoteNames;
    startTimer (rebuildTimer, firstRebuildDelayMs);
}
