// The shortest steps the settings allow, at every block size a host may use: each step of the grid
// plays once, in order, with its note-off, across loop jumps and a tempo change. Step k of the
// window plays note 24 + k, so the notes tell which steps played.
#include "EngineHarness.h"

#include <gtest/gtest.h>

namespace
{
constexpr double sampleRate = 44100.0;
constexpr int windowSize = 16;

struct Clock
{
    const char* name;
    bool synced;
    float swing;   // full swing squeezes every other step to about 56 samples
};

struct Span
{
    std::vector<int> steps;   // played steps, in order
    double beats = 0.0;       // host beats the span covered
};

void setUpShortestSteps (EngineHarness& h, const Clock& clock)
{
    for (int s = 1; s <= 32; ++s)
    {
        h.set ("p1m11_pch" + juce::String (s), (float) ((s - 1) % 12));
        h.set ("p1m11_oct" + juce::String (s), (float) ((s - 1) / 12));
    }

    h.set ("p1m11_size", (float) windowSize);
    h.set ("p1m11_sclk", 13.0f);     // 1/64
    h.set ("p1m11_clktyp", 1.0f);    // triplet
    h.set ("p1m11_csync", clock.synced ? 1.0f : 0.0f);
    h.set ("p1m11_fclk", 1.0f);      // the fastest free rate
    h.processor.globalData.setParameter ("p0_swing", clock.swing);
}

// Plays 1.5 s per tempo through a looping host and splits the played steps at every loop jump.
std::vector<Span> playSpans (EngineHarness& h, int blockSize, int& unmatchedNoteOns)
{
    h.playHead.looping = true;
    h.playHead.loopStart = 2.0;
    h.playHead.loopEnd = 10.0;

    std::vector<Span> spans (1);
    std::array<int, 128> sounding {};

    auto takeEvents = [&] (size_t firstEvent)
    {
        for (size_t i = firstEvent; i < h.events.size(); ++i)
        {
            const auto& m = h.events[i].message;

            if (m.isNoteOn())
            {
                unmatchedNoteOns += sounding[(size_t) m.getNoteNumber()];
                sounding[(size_t) m.getNoteNumber()] = 1;
                spans.back().steps.push_back (m.getNoteNumber() - 24);
            }
            else if (m.isNoteOff())
            {
                sounding[(size_t) m.getNoteNumber()] = 0;
            }
        }
    };

    for (const double bpm : { 999.0, 700.0 })
    {
        h.playHead.bpm = bpm;

        for (juce::int64 done = 0; done < (juce::int64) (1.5 * sampleRate); done += blockSize)
        {
            const double before = h.playHead.ppq;
            const size_t firstEvent = h.events.size();
            h.playBlock (blockSize);
            takeEvents (firstEvent);

            if (h.playHead.ppq < before)
            {
                spans.back().beats += h.playHead.loopEnd - before;
                spans.emplace_back();
            }
            else
            {
                spans.back().beats += h.playHead.ppq - before;
            }
        }
    }

    h.playHead.playing = false;
    const size_t stopEvents = h.events.size();
    h.playBlock (blockSize);
    takeEvents (stopEvents);

    for (const int on : sounding)
        unmatchedNoteOns += on;

    return spans;
}

double stepsPerBeat (const Clock& clock, double bpm)
{
    // 1/64 triplet: 16 steps per 2/3 beat; the free rate: one step per cycle of about 20 Hz.
    return clock.synced ? 16.0 * 1.5 : 19.99 * 60.0 / bpm;
}
} // namespace

TEST (NoStepSkipped, shortestStepsPlayEveryStepOnceAtEveryBlockSize)
{
    const Clock clocks[] { { "1/64 triplet at 999 BPM", true, 0.0f },
                           { "1/64 triplet at 999 BPM, full swing", true, 1.0f },
                           { "fastest free rate", false, 0.0f } };

    for (const auto& clock : clocks)
    {
        for (const int blockSize : { 1, 2, 3, 64, 441, 4096, 8192 })
        {
            EngineHarness h (sampleRate, 8192);
            setUpShortestSteps (h, clock);

            int unmatchedNoteOns = 0;
            const auto spans = playSpans (h, blockSize, unmatchedNoteOns);
            const std::string where = std::string (clock.name) + ", block " + std::to_string (blockSize);

            EXPECT_EQ (unmatchedNoteOns, 0) << where << ": a note-on without its note-off";
            ASSERT_GE (spans.size(), 3u) << where << ": the loop never jumped";

            for (size_t s = 0; s < spans.size(); ++s)
            {
                const auto& steps = spans[s].steps;

                for (size_t i = 1; i < steps.size(); ++i)
                    ASSERT_EQ (steps[i], (steps[i - 1] + 1) % windowSize) << where << ", span " << s << ", note " << i;

                // The slower tempo gives fewer steps per beat: a count between the two. A span may
                // lose the step it lands in after a jump and those starting in the last 0.05 beat
                // before the loop end, which the engine leaves out on purpose.
                const double most = spans[s].beats * stepsPerBeat (clock, 999.0);
                const double least = spans[s].beats * stepsPerBeat (clock, 700.0);
                EXPECT_LE ((double) steps.size(), std::ceil (juce::jmax (most, least)) + 1.0) << where << ", span " << s;
                EXPECT_GE ((double) steps.size(), std::floor (juce::jmin (most, least)) - 3.0) << where << ", span " << s;
            }
        }
    }
}
