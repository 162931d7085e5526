// Random sequences of the operations that reach snapshots. After every step each record equals
// its tree, and a bar played after switching to a random snapshot is the bar the editor's values
// give. A failing sequence is shrunk to the shortest that still fails and printed with its seed.
//
// NQ_SNAPSHOT_SEQUENCE_STEPS sets the number of steps of each of the ten shards (default 1000),
// NQ_SNAPSHOT_SEQUENCE_SEED the seed of the first (default: a new one each run, printed on failure).
#include "SnapshotAgreementSupport.h"

#include "state/SnapshotRecordEquality.h"

#include <chrono>
#include <map>
#include <optional>
#include <string_view>

using namespace snapshotagreement;

namespace
{
enum class Op
{
    editStep, editHeader, editModulator, editParameterUnit, switchSnapshot, switchWithEditInWindow,
    copyWithinUnit, copyToAnotherUnit, store, stateRoundTrip, emptyOtherInstance, mainPreset,
    unitPreset, unitPresetWithoutSnapshots, initialiseUnit, initialiseAll, randomise, shift, setAll,
    numOps
};

const char* const opNames[] = {
    "edit step", "edit header", "edit modulator", "edit parameter unit", "switch", "switch with an edit in the window",
    "copy within a unit", "copy to another unit", "store", "state round trip", "state of an instance with empty snapshots",
    "main preset", "unit preset", "unit preset without snapshots", "initialise unit", "initialise all", "randomise",
    "shift", "set all"
};
static_assert (std::size (opNames) == (size_t) Op::numOps);

// Values that keep the played notes free of chance (probability, random directions and
// modulator assignments stay at their defaults), so that two instances play alike.
struct Field
{
    const char* key;
    int minimum, maximum;
};

const Field stepFields[] = { { "pch", 0, 12 }, { "oct", 0, 4 }, { "vel", 1, 127 }, { "gate", 1, 100 },
                             { "slr", 0, 1 }, { "spwr", 0, 1 }, { "relpch", -12, 12 } };
const Field headerFields[] = { { "size", 1, 32 }, { "strt", 1, 32 }, { "goct", -2, 2 }, { "tp", -12, 12 },
                               { "relmode", 0, 1 }, { "relbn", 37, 72 } };
const Field modulatorFields[] = { { "pwr", 0, 1 }, { "engn", 0, 2 }, { "bwf", 0, 7 }, { "ksr", 0, 13 },
                                  { "bbi", 0, 1 }, { "kfr", 0, 100 }, { "klv", 0, 100 }, { "kos", 0, 100 } };
// Not "emenu": whether it holds the menu id or the index is open between the parameter model's
// setter and its loader, and no engine reads it.
const Field parameterUnitFields[] = { { "sval", 0, 100 }, { "prob", 0, 100 }, { "spwr", 0, 1 } };
// Set-all targets and randomise targets (1-based) without the probability.
const Field setAllTargets[] = { { "0", 0, 12 }, { "1", 0, 4 }, { "2", 1, 127 }, { "3", 1, 100 },
                                { "5", 0, 1 }, { "6", 0, 1 }, { "7", -12, 12 } };
const int randomiseTargets[] = { 1, 2, 3, 4, 6, 7 };

// One step, with every number it needs drawn when the sequence is made.
struct Step
{
    Op op;
    int kind, unit, index, number, snapshot, otherSnapshot, value;
    int checkSnapshot;
};

// Loads and initialise replace whole units: drawn a quarter as often as the edits, switches and
// copies, so that snapshots fill up between them (and a step costs less).
bool replacesUnits (Op op)
{
    switch (op)
    {
        case Op::stateRoundTrip: case Op::emptyOtherInstance: case Op::mainPreset: case Op::unitPreset:
        case Op::unitPresetWithoutSnapshots: case Op::initialiseUnit: case Op::initialiseAll:
            return true;
        default:
            return false;
    }
}

Op drawOp (juce::Random& random)
{
    static const std::vector<Op> weighted = []
    {
        std::vector<Op> ops;

        for (int op = 0; op < (int) Op::numOps; ++op)
            ops.insert (ops.end(), replacesUnits ((Op) op) ? 1 : 4, (Op) op);

        return ops;
    }();

    return weighted[(size_t) random.nextInt ((int) weighted.size())];
}

int draw (juce::Random& random, int minimum, int maximum)
{
    return minimum + random.nextInt (maximum - minimum + 1);
}

template <typename Table>
int drawIndex (juce::Random& random, const Table& table)
{
    return random.nextInt ((int) std::size (table));
}

Step drawStep (juce::Random& random)
{
    Step s {};
    s.op = drawOp (random);
    s.kind = random.nextInt (3) == 0 ? paramKind : pitchKind;
    s.unit = random.nextInt (2);
    s.index = random.nextInt (1000);
    s.number = draw (random, 1, 32);
    s.snapshot = random.nextInt (state::numSnapshots);
    s.otherSnapshot = random.nextInt (state::numSnapshots);
    s.value = random.nextInt (1 << 20);
    s.checkSnapshot = random.nextInt (state::numSnapshots);
    return s;
}

juce::String describe (const Step& s)
{
    return juce::String (opNames[(int) s.op]) + " (kind " + juce::String (s.kind) + ", unit " + juce::String (s.unit)
         + ", index " + juce::String (s.index) + ", number " + juce::String (s.number) + ", snapshots "
         + juce::String (s.snapshot + 1) + "/" + juce::String (s.otherSnapshot + 1) + ", value " + juce::String (s.value)
         + "), then switch to " + juce::String (s.checkSnapshot + 1);
}

template <typename Table>
const Field& pick (const Table& table, int index)
{
    return table[(size_t) index % std::size (table)];
}

double valueIn (const Field& field, int value, double scale = 1.0)
{
    return (field.minimum + value % (field.maximum - field.minimum + 1)) * scale;
}

double scaleOf (const Field& field)
{
    return field.maximum == 100 && juce::String (field.key).startsWith ("k") ? 0.01 : 1.0;
}

// What the operations load: an instance with empty snapshots, instances with edited snapshots,
// and unit presets of theirs. Made once, from fixed seeds.
struct Sources
{
    Sources()
    {
        Instance empty;
        addUnitsOfOtherKinds (empty.processor);
        emptyState = empty.state();

        for (int d = 0; d < 3; ++d)
        {
            Instance donor;
            addUnitsOfOtherKinds (donor.processor);
            juce::Random random (1000 + d);

            for (int i = 0; i < 24; ++i)
            {
                donor.switchTo (pitchKind, 0, random.nextInt (state::numSnapshots));
                const auto& field = pick (stepFields, random.nextInt (100));
                donor.edit (pitchKind, 0, field.key + juce::String (draw (random, 1, 32)), valueIn (field, random.nextInt (1000)));
                donor.editModulator (pitchKind, 0, draw (random, 1, 8), "klv", random.nextInt (100) * 0.01);
                donor.edit (paramKind, 0, "sval" + juce::String (draw (random, 1, 32)), random.nextInt (100) * 0.01);
            }

            mainPresets.push_back (donor.processor.createStateXml ("Donor " + juce::String (d)));

            for (int kind : { pitchKind, paramKind })
            {
                juce::ValueTree preset ("Preset");
                donor.processor.buildUnitPresetTree (preset, kind, 0);
                unitPresets.push_back ({ kind, preset });
            }
        }
    }

    juce::MemoryBlock emptyState;
    std::vector<juce::XmlElement> mainPresets;
    std::vector<std::pair<int, juce::ValueTree>> unitPresets;
};

// Keeps the snapshots of a unit preset whose bit in `mask` is set, empties the others.
juce::ValueTree withoutSnapshots (const juce::ValueTree& preset, int mask)
{
    auto copy = preset.createCopy();
    auto snapshots = copy.getChildWithName ("snapmain");

    for (int n = 0; n < snapshots.getNumChildren(); ++n)
        if ((mask & (1 << n)) == 0)
            snapshots.getChild (n).removeAllProperties (nullptr);

    return copy;
}

void editStepField (Instance& a, const Step& s)
{
    const auto& field = pick (stepFields, s.index);
    a.edit (pitchKind, 0, field.key + juce::String (s.number), valueIn (field, s.value));
}

void apply (Instance& a, const Sources& sources, const Step& s)
{
    auto& p = a.processor;
    const int current = (int) p.getParameterValue (snapshotParameter);

    switch (s.op)
    {
        case Op::editStep: editStepField (a, s); break;

        case Op::editHeader:
        {
            const auto& field = pick (headerFields, s.index);
            a.edit (pitchKind, 0, field.key, valueIn (field, s.value));
            break;
        }

        case Op::editModulator:
        {
            const auto& field = pick (modulatorFields, s.index);
            a.editModulator (s.kind, 0, 1 + s.number % 8, field.key, valueIn (field, s.value, scaleOf (field)));
            break;
        }

        case Op::editParameterUnit:
        {
            const auto& field = pick (parameterUnitFields, s.index);
            const double scale = juce::String (field.key) == "sval" ? 0.01 : 1.0;
            a.edit (paramKind, s.unit, field.key + juce::String (s.number), valueIn (field, s.value, scale));
            break;
        }

        case Op::switchSnapshot: a.switchTo (s.kind, 0, s.snapshot); break;

        case Op::switchWithEditInWindow:
            a.queueSwitch (s.kind, 0, s.snapshot);

            if (s.kind == pitchKind)
                editStepField (a, s);
            else
                a.edit (paramKind, 0, "prob" + juce::String (s.number), s.value % 101);

            a.runQueuedSwitches();
            break;

        case Op::copyWithinUnit:
            p.copyUnitSnapshot (p.unitModelOfKind (s.kind), p.lfoData, s.kind, 0, 0, s.snapshot,
                                s.value % 2 == 0 ? current : s.otherSnapshot);
            break;

        case Op::copyToAnotherUnit:
            p.copyUnitSnapshot (p.unitModelOfKind (s.kind), p.lfoData, s.kind, s.unit, 1 - s.unit, s.snapshot, s.otherSnapshot);
            break;

        case Op::store: p.storeUnitSnapshot (pitchKind, 0, current); break;
        case Op::stateRoundTrip: a.load (a.state()); break;
        case Op::emptyOtherInstance: a.load (sources.emptyState); break;

        case Op::mainPreset:
        {
            auto document = sources.mainPresets[(size_t) s.index % sources.mainPresets.size()];
            p.loadStateFromXml (&document, document.getChildByName ("param")->getStringAttribute ("presetname"));
            break;
        }

        case Op::unitPreset:
        case Op::unitPresetWithoutSnapshots:
        {
            const auto& [kind, preset] = sources.unitPresets[(size_t) s.index % sources.unitPresets.size()];
            p.applyUnitPresetTree (s.op == Op::unitPreset ? preset : withoutSnapshots (preset, s.value & 0xff), kind, 0);
            break;
        }

        case Op::initialiseUnit: p.initialiseUnit (s.kind, s.kind == paramKind ? s.unit : 0); break;
        case Op::initialiseAll: p.initialiseAll(); break;
        case Op::randomise: p.randomiseUnitSteps (pitchKind, 0, randomiseTargets[(size_t) s.index % std::size (randomiseTargets)], s.value % 2 == 0); break;
        case Op::shift: p.shiftUnitSteps (pitchKind, 0, s.value % 4); break;

        case Op::setAll:
        {
            const auto& target = pick (setAllTargets, s.index);
            p.setAllSteps (pitchKind, 0, juce::String (target.key).getIntValue(), (float) valueIn (target, s.value));
            break;
        }

        case Op::numOps: break;
    }
}

// Keeps the invariant check to the snapshots a step may have changed: it remembers each
// snapshot's records and the content of the trees they read when they last agreed, and vouches
// for a snapshot only when neither moved since (a snapshot's tree may be the live unit, a stored
// snapshot or the defaults: only the content counts).
class VerifiedSnapshots
{
public:
    explicit VerifiedSnapshots (NqMarlov3AudioProcessor& p) : processor (p) {}

    NqMarlov3AudioProcessor::SnapshotUnchanged vouch()
    {
        contentHashes.clear();
        return [this] (int kind, int unit, int snapshot, const juce::ValueTree& unitSource, const juce::ValueTree& modulatorSource)
        {
            return unchanged (kind, unit, snapshot, contentHash (unitSource), contentHash (modulatorSource));
        };
    }

private:
    struct Verified
    {
        bool valid = false;
        size_t unitHash = 0, modulatorHash = 0;
        PitchSnapshotRecord pitch;
        ParamSnapshotRecord param;
        ModulatorSet modulators;
    };

    // The properties and children of a tree, whatever the tree itself is called.
    size_t contentHash (const juce::ValueTree& tree)
    {
        if (! tree.isValid())
            return 0;

        // The defaults may stand for several snapshots: each tree is read once per check.
        for (const auto& [known, hash] : contentHashes)
            if (known == tree)
                return hash;

        juce::MemoryOutputStream out;
        tree.writeToStream (out);
        const auto skipped = (size_t) tree.getType().toString().getNumBytesAsUTF8() + 1;
        const auto hash = std::hash<std::string_view> {} (std::string_view ((const char*) out.getData() + skipped, out.getDataSize() - skipped));
        contentHashes.push_back ({ tree, hash });
        return hash;
    }

    bool sameAsVerified (const Verified& v, int kind, int unit, int snapshot) const
    {
        const auto& modulators = processor.lfoData.records[(size_t) units::flatIndex (kind, unit)][(size_t) snapshot];

        for (size_t m = 0; m < modulators.size(); ++m)
            if (! sameRecord (modulators[m], v.modulators[m]))
                return false;

        if (kind == pitchKind)
            return sameRecord (processor.pitchData.units[(size_t) unit].snapshots[(size_t) snapshot], v.pitch);

        return kind != paramKind || sameRecord (processor.paramData.units[(size_t) unit].snapshots[(size_t) snapshot], v.param);
    }

    bool unchanged (int kind, int unit, int snapshot, size_t unitHash, size_t modulatorHash)
    {
        auto& v = verified[(size_t) (units::flatIndex (kind, unit) * state::numSnapshots + snapshot)];

        if (v.valid && v.unitHash == unitHash && v.modulatorHash == modulatorHash && sameAsVerified (v, kind, unit, snapshot))
            return true;

        // Checked now: remembered as it is, on the understanding that the check passes.
        v.valid = true;
        v.unitHash = unitHash;
        v.modulatorHash = modulatorHash;
        v.pitch = processor.pitchData.units[(size_t) juce::jmin (unit, 3)].snapshots[(size_t) snapshot];
        v.param = processor.paramData.units[(size_t) juce::jmin (unit, 3)].snapshots[(size_t) snapshot];
        v.modulators = processor.lfoData.records[(size_t) units::flatIndex (kind, unit)][(size_t) snapshot];
        return false;
    }

    NqMarlov3AudioProcessor& processor;
    std::vector<Verified> verified = std::vector<Verified> ((size_t) units::numUnits * state::numSnapshots);
    std::vector<std::pair<juce::ValueTree, size_t>> contentHashes;
};

struct Failure
{
    size_t step;
    juce::String reason;
};

std::optional<Failure> run (const std::vector<Step>& steps, const Sources& sources, EditorReference& editor)
{
    Instance a;
    addUnitsOfOtherKinds (a.processor);
    VerifiedSnapshots changed (a.processor);

    for (size_t i = 0; i < steps.size(); ++i)
    {
        apply (a, sources, steps[i]);

        if (const auto mismatch = a.processor.findSnapshotRecordMismatch (changed.vouch()); mismatch.isNotEmpty())
            return Failure { i, "after the step: " + mismatch };

        a.switchTo (pitchKind, 0, steps[i].checkSnapshot);

        if (const auto mismatch = a.processor.findSnapshotRecordMismatch (changed.vouch()); mismatch.isNotEmpty())
            return Failure { i, "after the switch: " + mismatch };

        if (a.playBar() != editor.notesShownBy (a))
            return Failure { i, "the bar played differs from the one the editor's values give" };
    }

    return std::nullopt;
}

// Removes runs of steps, halving their length, as long as the sequence still fails.
std::vector<Step> shrink (std::vector<Step> steps, const Sources& sources, EditorReference& editor)
{
    for (size_t chunk = steps.size() / 2; chunk >= 1; chunk /= 2)
    {
        for (size_t start = 0; start + chunk <= steps.size();)
        {
            auto candidate = steps;
            candidate.erase (candidate.begin() + (std::ptrdiff_t) start, candidate.begin() + (std::ptrdiff_t) (start + chunk));

            if (! candidate.empty() && run (candidate, sources, editor).has_value())
                steps = candidate;
            else
                start += chunk;
        }
    }

    return steps;
}

juce::int64 environmentNumber (const char* name, juce::int64 fallback)
{
    const auto text = juce::SystemStats::getEnvironmentVariable (name, {});
    return text.isEmpty() ? fallback : text.getLargeIntValue();
}
} // namespace

// The suite's steps run as parallel shards of their own seeds: shard n plays from seed + n.
class SnapshotRandomSequences : public ::testing::TestWithParam<int>
{
};

TEST_P (SnapshotRandomSequences, EveryStepLeavesRecordsEqualToTreesAndPlaysWhatTheEditorShows)
{
    // Long sequences spread the cost of a fresh instance; a failing one is cut at its failing step
    // before it is shrunk.
    constexpr size_t stepsPerSequence = 200;
    const auto totalSteps = (size_t) environmentNumber ("NQ_SNAPSHOT_SEQUENCE_STEPS", 1000);
    const auto seed = environmentNumber ("NQ_SNAPSHOT_SEQUENCE_SEED", juce::Random::getSystemRandom().nextInt64()) + GetParam();

    const Sources sources;
    EditorReference editor;
    const auto started = std::chrono::steady_clock::now();
    juce::Random random (seed);

    for (size_t done = 0; done < totalSteps; done += stepsPerSequence)
    {
        std::vector<Step> steps;

        for (size_t i = 0; i < stepsPerSequence; ++i)
            steps.push_back (drawStep (random));

        const auto failure = run (steps, sources, editor);

        if (! failure.has_value())
            continue;

        steps.resize (failure->step + 1);
        const auto shortest = shrink (steps, sources, editor);
        juce::String text;

        for (const auto& step : shortest)
            text << "\n    " << describe (step);

        FAIL() << "seed " << seed << " (replay: NQ_SNAPSHOT_SEQUENCE_SEED=" << seed << " on shard 0), sequence from step "
               << done << ": " << failure->reason << "\n  shortest failing sequence (" << shortest.size() << " steps):" << text
               << "\n  fails with: " << run (shortest, sources, editor).value_or (Failure { 0, "(passes alone)" }).reason;
    }

    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
    std::cout << "snapshot sequences: " << totalSteps << " steps, seed " << seed << ", " << seconds.count() << " s\n";
}

INSTANTIATE_TEST_SUITE_P (TenShards, SnapshotRandomSequences, ::testing::Range (0, 10));
