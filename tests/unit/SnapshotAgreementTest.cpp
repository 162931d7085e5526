/*
 * Drives one unit of an instance through edits, switches, loads, presets and initialise, then
 * checks that its records, its live values and, for the pitch unit, the played bar agree. A
 * sequence works on the instance through `SequenceRun` and returns the snapshots to visit, in
 * order, with which of two values must still be held. The test visits them on that same instance,
 * so an earlier visit can influence a later one. Cases do not share state: a fresh instance is
 * built for every case and unit kind.
 */
#include "SnapshotAgreementSupport.h"

using namespace snapshotagreement;

namespace
{
// Two step-1 values of a unit kind: what the sequences hold in a snapshot, and their defaults.
struct KindValues
{
    int kind;
    const char* first;
    double heldFirst, defaultFirst;
    const char* second;
    double heldSecond, defaultSecond;
};

// Held values differ from the defaults, so a leftover cannot pass for a default. All are exact in
// binary (31, 5, 0.25), which lets the records be compared with `EXPECT_EQ` after widening to
// double.
const KindValues pitchValues { pitchKind, "vel1", 31.0, 100.0, "pch1", 5.0, 0.0 };
const KindValues paramValues { paramKind, "prob1", 31.0, 100.0, "sval1", 0.25, 0.0 };

// Reads step 1 of the first unit straight from the records, without going through the live values.
// The pair's order must match `first` and `second` in `KindValues`: vel1 then pch1, or prob1 then
// sval1.
std::pair<double, double> recordValues (Instance& a, int kind, int snapshot)
{
    if (kind == pitchKind)
    {
        const auto& step = a.processor.pitchData.units[0].snapshots[(size_t) snapshot].steps[0];
        return { step.vel.value.load(), step.pch.value.load() };
    }

    const auto& step = a.processor.paramData.units[0].snapshots[(size_t) snapshot].steps[0];
    return { step.prob.value.load(), step.sval.value.load() };
}

// What each snapshot must show and play after a sequence.
struct Expected
{
    // Zero-based: 3 is snapshot 4.
    int snapshot;
    bool firstHeld, secondHeld;
};

struct SequenceRun
{
    Instance& a;
    const KindValues& v;

    void editBoth()
    {
        a.edit (v.kind, 0, v.first, v.heldFirst);
        a.edit (v.kind, 0, v.second, v.heldSecond);
        // The test has no expected value for this modulator edit; it gives the modulators content
        // besides their defaults.
        a.editModulator (v.kind, 0, 1, "klv", 0.25);
    }

    // Snapshot 4 holds the values; the unit is back on snapshot 1.
    void holdInSnapshot4()
    {
        // The switch must come before the edits, or they would land in the snapshot that was
        // current until then.
        a.switchTo (v.kind, 0, 3);
        editBoth();
        a.switchTo (v.kind, 0, 0);
    }

    // A new instance with unedited snapshots, given the same extra units as the instance under
    // test.
    std::unique_ptr<Instance> otherInstance() const
    {
        auto donor = std::make_unique<Instance>();
        addUnitsOfOtherKinds (donor->processor);
        return donor;
    }
};

using Sequence = std::function<std::vector<Expected> (SequenceRun&)>;

struct Case
{
    const char* name;
    // Runs the operations when called; the result is visited in order and may name a snapshot
    // twice.
    Sequence sequence;
    // A load keeps only the unit trees a fresh instance has (pitch unit 1): another kind's unit
    // leaves no tree behind to compare its records with.
    bool pitchOnly = false;
};

const Case cases[] = {
    { "a state whose snapshot 4 is empty loaded into a running instance",
      [] (SequenceRun& r)
      {
          r.holdInSnapshot4();
          r.a.load (r.otherInstance()->state());
          return std::vector<Expected> { { 3, false, false }, { 0, false, false } };
      },
      true },
    { "a main preset whose snapshot 4 is empty",
      [] (SequenceRun& r)
      {
          r.holdInSnapshot4();
          // Needs a named variable, because the load takes its address.
          auto document = r.otherInstance()->processor.createStateXml ("Other");
          r.a.processor.loadStateFromXml (&document, "Other");
          return std::vector<Expected> { { 3, false, false } };
      },
      true },
    { "a unit preset holding only snapshot 1 applied on snapshot 4",
      [] (SequenceRun& r)
      {
          r.holdInSnapshot4();
          r.a.switchTo (r.v.kind, 0, 3);
          juce::ValueTree preset ("Preset");
          r.otherInstance()->processor.buildUnitPresetTree (preset, r.v.kind, 0);
          r.a.processor.applyUnitPresetTree (preset, r.v.kind, 0);

          // A copy from the current snapshot carries what it shows.
          r.a.processor.copyUnitSnapshot (r.a.processor.unitModelOfKind (r.v.kind), r.a.processor.lfoData, r.v.kind,
                                          0, 0, 3, 6);
          // Index 3 is visited again after index 5, so leaving the snapshot and returning is
          // covered; index 6 is the target of the copy.
          return std::vector<Expected> { { 3, false, false }, { 5, false, false }, { 3, false, false }, { 6, false, false } };
      } },
    { "an edit while a switch from snapshot 1 to 4 is queued",
      [] (SequenceRun& r)
      {
          r.holdInSnapshot4();
          r.a.queueSwitch (r.v.kind, 0, 3);
          // The switch is still waiting here, so the edit belongs to snapshot 1: index 0 must show
          // 31 with the second value at its default, while index 3 keeps both held values.
          r.a.edit (r.v.kind, 0, r.v.first, r.v.heldFirst);
          r.a.runQueuedSwitches();
          return std::vector<Expected> { { 0, true, false }, { 3, true, true }, { 0, true, false } };
      } },
    { "initialise while on snapshot 4",
      [] (SequenceRun& r)
      {
          r.a.edit (r.v.kind, 0, r.v.first, 77.0); // the old first snapshot's content
          r.a.switchTo (r.v.kind, 0, 3);
          r.editBoth();
          r.a.processor.initialiseUnit (r.v.kind, 0);
          // Covers the snapshot that was current, the one holding 77 and one that was not edited.
          return std::vector<Expected> { { 3, false, false }, { 0, false, false }, { 5, false, false } };
      } },
};

// The note that a pitch of 0 gives, used as the base for expected notes: with pch1 at 5 the first
// note must be this plus 5. Returns -1 for an empty bar.
int noteOfFirstStep()
{
    Instance fresh;
    const auto notes = fresh.playBar();
    return notes.empty() ? -1 : notes.front().note;
}
} // namespace

// Each sequence once left the editor showing one pattern while the engine played another.
TEST (SnapshotAgreement, EditorAndEngineAgreeAfterLoadsPresetsQueuedEditsAndInitialise)
{
    const int defaultNote = noteOfFirstStep();
    ASSERT_GE (defaultNote, 0);
    EditorReference editor;

    for (const auto* values : { &pitchValues, &paramValues })
    {
        for (const auto& c : cases)
        {
            if (c.pitchOnly && values->kind != pitchKind)
                continue;

            SCOPED_TRACE (juce::String (c.name) + (values->kind == pitchKind ? ", pitch unit" : ", parameter unit"));
            Instance a;
            addUnitsOfOtherKinds (a.processor);
            SequenceRun run { a, *values };

            for (const auto& expected : c.sequence (run))
            {
                SCOPED_TRACE ("snapshot " + juce::String (expected.snapshot + 1));
                // Makes the snapshot current, which the live values and the played bar below
                // depend on.
                a.switchTo (values->kind, 0, expected.snapshot);

                const double first = expected.firstHeld ? values->heldFirst : values->defaultFirst;
                const double second = expected.secondHeld ? values->heldSecond : values->defaultSecond;

                EXPECT_EQ (a.processor.findSnapshotRecordMismatch(), juce::String());
                EXPECT_DOUBLE_EQ (a.live (values->kind, 0, values->first), first);
                EXPECT_DOUBLE_EQ (a.live (values->kind, 0, values->second), second);
                EXPECT_EQ (recordValues (a, values->kind, expected.snapshot), std::make_pair (first, second));

                if (values->kind != pitchKind)
                    continue;

                const auto played = a.playBar();
                // Must stop the test here, since `front()` on an empty bar is undefined.
                ASSERT_FALSE (played.empty());
                EXPECT_EQ (played.front().velocity, (int) first);
                EXPECT_EQ (played.front().note, defaultNote + (int) second);
                EXPECT_EQ (played, editor.notesShownBy (a));
            }
        }
    }
}
