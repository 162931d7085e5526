#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>

// Six response curves on 0..1, shared by every part that shapes a modulation depth. Built once
// per process; hold it through a juce::SharedResourcePointer<CurveTables> member, which creates
// the tables on the first acquire and deletes them on the last release. Read-only afterwards,
// so any thread may read it.
class CurveTables
{
public:
    static constexpr int numPoints = 128;
    static constexpr int numFloatTables = 5;

    CurveTables();

    // Tables 0..4 in single precision (table 0 is the depth curve).
    std::array<juce::dsp::LookupTableTransform<float>, numFloatTables> tables;

    // Table 5: the depth curve again, in double precision (the depth display reads it).
    juce::dsp::LookupTableTransform<double> depthTableDouble;

    // sign(d) x T0(|d|); exactly 0 for 0; inputs beyond +-1 read the end of the table.
    float depthCurve (float depth) const noexcept;
    double depthCurveDouble (double depth) const noexcept;

    JUCE_DECLARE_NON_COPYABLE (CurveTables)
};
