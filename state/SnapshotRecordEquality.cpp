/*
 * Tells whether two snapshot records hold the same values, field by field. Each `sameRecord`
 * overload builds its answer from smaller comparisons of atomics, modulated fields, clock headers,
 * steps and knobs, and the first difference ends the work. The fields are listed by hand, so one
 * added to a record must be added here too, or records that differ only in it count as equal.
 */
#include "state/SnapshotRecordEquality.h"

namespace
{
template <typename T>
bool same (const RelaxedAtomic<T>& a, const RelaxedAtomic<T>& b)
{
    // Floats are compared exactly, with no tolerance, and a NaN differs even from itself. The two
    // loads are separate, so a write from another thread may fall between them.
    return a.load() == b.load();
}

template <typename T>
bool same (const FieldRecord<T>& a, const FieldRecord<T>& b)
{
    // A field counts as equal only together with its modulation: the same value with another depth
    // or source is a difference.
    return same (a.value, b.value) && same (a.depth1, b.depth1) && same (a.depth2, b.depth2)
        && same (a.source1, b.source1) && same (a.source2, b.source2) && same (a.active, b.active);
}

// Both arrays share `size`, so arrays of different lengths do not compile.
template <typename Element, size_t size, typename Compare>
bool sameElements (const std::array<Element, size>& a, const std::array<Element, size>& b, Compare&& compare)
{
    for (size_t i = 0; i < size; ++i)
        if (! compare (a[i], b[i]))
            return false;

    return true;
}

// Records with a clock and window are passed here as their header part; their callers compare the
// rest.
bool sameHeader (const ClockWindowHeader& a, const ClockWindowHeader& b)
{
    return same (a.rst, b.rst) && same (a.csync, b.csync) && same (a.fclk, b.fclk) && same (a.clktyp, b.clktyp)
        && same (a.dir, b.dir) && same (a.strt, b.strt) && same (a.size, b.size) && same (a.sclk, b.sclk);
}

bool sameStep (const PitchStepRecord& a, const PitchStepRecord& b)
{
    // Both "pch" and "relpch" count, whichever of them `relmode` selects.
    return same (a.pch, b.pch) && same (a.relpch, b.relpch) && same (a.oct, b.oct) && same (a.vel, b.vel)
        && same (a.gate, b.gate) && same (a.prob, b.prob) && same (a.slr, b.slr) && same (a.spwr, b.spwr);
}

bool sameStep (const ParamStepRecord& a, const ParamStepRecord& b)
{
    return same (a.sval, b.sval) && same (a.emenu, b.emenu) && same (a.prob, b.prob) && same (a.spwr, b.spwr);
}

bool sameStep (const CcStepRecord& a, const CcStepRecord& b)
{
    return same (a.sval, b.sval) && same (a.prob, b.prob) && same (a.spwr, b.spwr);
}

bool sameStep (const OctTpStepRecord& a, const OctTpStepRecord& b)
{
    return same (a.stp, b.stp) && same (a.soct, b.soct) && same (a.prob, b.prob) && same (a.spwr, b.spwr);
}

bool sameKnob (const CcRackKnobRecord& a, const CcRackKnobRecord& b)
{
    return same (a.kpwr, b.kpwr) && same (a.ktarcc, b.ktarcc) && same (a.kch, b.kch) && same (a.kmin, b.kmin)
        && same (a.kmax, b.kmax) && same (a.kval, b.kval);
}

template <typename Step, size_t size>
bool sameSteps (const std::array<Step, size>& a, const std::array<Step, size>& b)
{
    // `sameStep` is a set of overloads, which cannot be passed by name to a template parameter;
    // the lambda lets the step type choose one.
    return sameElements (a, b, [] (const Step& x, const Step& y) { return sameStep (x, y); });
}
} // namespace

bool sameRecord (const PitchSnapshotRecord& a, const PitchSnapshotRecord& b)
{
    return sameHeader (a, b) && same (a.relmode, b.relmode) && same (a.relbn, b.relbn) && same (a.goct, b.goct)
        && same (a.tp, b.tp) && sameSteps (a.steps, b.steps);
}

bool sameRecord (const ParamSnapshotRecord& a, const ParamSnapshotRecord& b)
{
    const auto sameTarget = [] (const RelaxedAtomic<bool>& x, const RelaxedAtomic<bool>& y) { return same (x, y); };
    return sameHeader (a, b) && sameElements (a.tar, b.tar, sameTarget) && sameSteps (a.steps, b.steps);
}

bool sameRecord (const CcSnapshotRecord& a, const CcSnapshotRecord& b)
{
    return sameHeader (a, b) && same (a.tarcc, b.tarcc) && same (a.omin, b.omin) && same (a.omax, b.omax)
        && sameSteps (a.steps, b.steps);
}

bool sameRecord (const OctTpSnapshotRecord& a, const OctTpSnapshotRecord& b)
{
    return sameHeader (a, b) && sameSteps (a.steps, b.steps);
}

bool sameRecord (const CcRackSnapshotRecord& a, const CcRackSnapshotRecord& b)
{
    // A rack is compared by its knobs alone, with no header.
    return sameElements (a.knobs, b.knobs, sameKnob);
}

bool sameRecord (const ModulatorRecord& a, const ModulatorRecord& b)
{
    const auto sameWeight = [] (const RelaxedAtomic<float>& x, const RelaxedAtomic<float>& y) { return same (x, y); };
    // Every setting listed here counts, whatever `power` holds.
    return same (a.power, b.power) && same (a.mode, b.mode) && same (a.sahMode, b.sahMode)
        && same (a.waveform, b.waveform) && same (a.bipolar, b.bipolar) && same (a.sync, b.sync)
        && same (a.clockType, b.clockType) && same (a.phaseInvert, b.phaseInvert) && same (a.exponent, b.exponent)
        && same (a.saturate, b.saturate) && same (a.ksr, b.ksr) && same (a.kfr, b.kfr) && same (a.kph, b.kph)
        && same (a.kos, b.kos) && same (a.ksm, b.ksm) && same (a.klv, b.klv)
        && sameElements (a.prb, b.prb, sameWeight);
}
