// Gallery sheets of one modulator's editor body (400 x 150, as the modulator area gives it) on a
// fresh processor's trees in the pitch unit's colour: each engine mode (LFO, S&H, PLFO) powered
// and unpowered, the LFO with sync on and with Offset at 0.2 and 0.75; and the LFO display
// (125 x 138) drawing each waveform plain and with Phi, Exp, Sat and Bi (Level 0.5).
#include "GallerySection.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/modulation/FloatUnitPanel.h"
#include "state/TreeEditLock.h"

namespace
{
constexpr int bodyWidth = 400, bodyHeight = 150;
constexpr int displayWidth = 125, displayHeight = 138;
constexpr int pitchUnitColourRole = 36;
const char* const engineModes[] = { "LFO", "S&H", "PLFO" };
const char* const waveforms[] = { "Sin", "Tri", "ExpLog", "Up", "UpC1", "UpDown", "RectUp", "Rnd" };

void pump() { juce::MessageManager::getInstance()->runDispatchLoopUntil (50); }

// Modulator 1 of the pitch unit with its body laid out, as if on the screen; keys are set without
// the "p6m111_" prefix.
struct Modulator
{
    NqMarlov3AudioProcessor processor;
    juce::ValueTree tree = processor.paramTree.getChildWithName ("modmain").getChildWithName ("ptchsq1mod")
                               .getChildWithName ("mod1");
    FloatUnitPanel panel { &processor.lfoData, {} };
    LfoPanel& body = panel.body;
    // The displays draw only while showing.
    nqrender::ShownOffscreen shown { panel };

    Modulator()
    {
        const juce::SharedResourcePointer<GuiPalette> palette;
        panel.attachToState (tree, "p6m111_");
        panel.setUnitColour (palette->role (pitchUnitColourRole, 0));
        body.setSize (bodyWidth, bodyHeight);
    }

    void set (const juce::String& key, const juce::var& value) { state::setTreeProperty (tree, "p6m111_" + key, value); }

    // Settles the stored values into the controls, then the engine mode and power into the body.
    void apply()
    {
        pump();
        panel.updateEngineMode();
        body.applyPowerState();
        body.requestWaveRedraw();
        pump();
    }
};

void addBodies (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const auto addBody = [&sheet] (const juce::String& caption, std::function<void (Modulator&)> setUp)
    {
        Modulator m;
        setUp (m);
        m.apply();
        sheet.add (caption, nqrender::renderComponent (m.body, bodyWidth, bodyHeight, galleryScale));
    };

    for (const int power : { 1, 0 })
        for (int mode = 0; mode < 3; ++mode)
            addBody (juce::String (engineModes[mode]) + (power == 1 ? ", powered" : ", not powered"),
                     [=] (Modulator& m) { m.set ("pwr", power); m.set ("engn", mode); });

    addBody ("LFO, powered, sync on (1/2)", [] (Modulator& m) { m.set ("pwr", 1); m.set ("csync", 1); });

    for (const double offset : { 0.2, 0.75 })
        addBody ("LFO, powered, Offset " + juce::String (offset),
                 [=] (Modulator& m) { m.set ("pwr", 1); m.set ("kos", offset); });
}

void addWaveforms (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const struct
    {
        const char* caption;
        const char* key;
    } variants[] = { { "", nullptr }, { ", Phi", "bphi" }, { ", Exp", "bexp" }, { ", Sat", "bsat" }, { ", Bi, Level 0.5", "bbi" } };

    for (int waveform = 0; waveform < (int) std::size (waveforms); ++waveform)
    {
        for (const auto& variant : variants)
        {
            Modulator m;
            m.set ("pwr", 1);
            m.set ("bwf", waveform);

            if (variant.key != nullptr)
                m.set (variant.key, 1);

            if (juce::String (variant.key) == "bbi")
                m.set ("klv", 0.5);

            m.apply();
            auto& display = m.body.lfoDisplay;
            sheet.add (juce::String (waveforms[waveform]) + variant.caption,
                       nqrender::renderComponent (display, displayWidth, displayHeight, galleryScale));
        }
    }
}

const GallerySection::Registration registrations[] = {
    GallerySection::Registration ({ "panels-modulator-body", "LfoPanel: engine modes, power, sync, Offset", 3, addBodies }),
    GallerySection::Registration ({ "panels-modulator-waveforms", "LfoWaveDispPanel: waveforms with Phi, Exp, Sat, Bi", 5,
                                    addWaveforms }),
};
} // namespace
