/*
 * Builds the editor that sets which units each recorder track records: four columns of ten toggles
 * over state kept in the parameter tree. RecEditPanel makes and places the columns; each column
 * derives property keys from its track number and binds its toggles to the tree that
 * recorderKeysOf returns, so the choices outlast the panel. Both panels work out their rectangles
 * in static functions of the size alone, sharing captionedArea, and resized only applies them.
 */
#include "gui/global/RecEditPanel.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/global/PanelCaption.h"
#include "gui/pitch/WidgetBindings.h"
#include "state/TreeEditLock.h"

namespace
{
const juce::Colour toggleOff { 0xff262626 };
constexpr int pitchRole = 36, ccRole = 38, ccRackRole = 39, outlineRole = 23, textOnRole = 21;

// A panel's inner area inside clamped margins (proportions of the height and width, 2 to 12
// pixels), with a caption across its top taking a proportion of the inner height.
struct CaptionedArea
{
    juce::Rectangle<int> caption;
    int contentHeight;   // below the caption
};

CaptionedArea captionedArea (int w, int h, float verticalMargin, float horizontalMargin, float captionShare)
{
    using nq::scaledSize;
    // The margins stop growing at 12 pixels: w 600 and h 424 with shares 0.03, 0.06 and 0.1 leave
    // 576 by 400, split into a caption of 40 and 360 below it.
    const int vertical = juce::jlimit (2, 12, scaledSize (h, verticalMargin));
    const int horizontal = juce::jlimit (2, 12, scaledSize (w, horizontalMargin));
    const int width = juce::jmax (0, w - 2 * horizontal), height = juce::jmax (0, h - 2 * vertical);
    const int captionHeight = scaledSize (height, captionShare);
    return { { horizontal, vertical, width, captionHeight }, height - captionHeight };
}

// The unit kind a toggle stands for, by its palette role, and its number within the kind.
int unitRole (int toggle)   { return toggle < 4 ? pitchRole : (toggle < 8 ? ccRole : ccRackRole); }
// Numbers restart with each kind, so toggle 5 is CC unit 2 and toggle 9 is rack 2; only the colour
// tells equal numbers apart.
int unitNumber (int toggle) { return toggle < 8 ? toggle % 4 + 1 : toggle - 7; }
} // namespace

juce::ValueTree recorderKeysOf (juce::ValueTree paramTree)
{
    // Without a tree the toggles still get something to bind to, a detached tree whose values
    // reach no saved state.
    if (! paramTree.isValid())
        return juce::ValueTree ("otherparams");

    // Lookup and creation happen under one lock, so another holder of it cannot add a second child
    // in between.
    const juce::ScopedLock sl (state::treeLockFor (paramTree));
    return paramTree.getOrCreateChildWithName ("otherparams", nullptr);
}

// ---- RecTrkPanel --------------------------------------------------------------------------------

RecTrkPanel::Layout RecTrkPanel::computeLayout (int w, int h)
{
    using nq::scaledSize;
    const auto area = captionedArea (w, h, 0.03f, 0.06f, 0.1f);

    Layout layout;
    layout.caption = area.caption;

    const int gap = scaledSize (area.contentHeight, 0.06f);
    const int rest = area.contentHeight - gap;
    const int toggleHeight = scaledSize (rest, 0.1f);
    // Rounding the row height leaves a few pixels over or short, and half of them go above the
    // first row: a rest of 343 gives rows of 34 and moves the top down by 1.
    const int top = area.caption.getBottom() + gap + (rest - numToggles * toggleHeight) / 2;

    for (int i = 0; i < numToggles; ++i)
        layout.toggles[(size_t) i] = { area.caption.getX(), top + i * toggleHeight, area.caption.getWidth(), toggleHeight };

    return layout;
}

juce::String RecTrkPanel::targetKey (int trackIndex, int toggle)
{
    // Both zero-based arguments are written one-based: track 2 and toggle 9 give
    // "p0_rectrk3tarunit10".
    return "p0_rectrk" + juce::String (trackIndex + 1) + "tarunit" + juce::String (toggle + 1);
}

RecTrkPanel::RecTrkPanel (juce::ValueTree paramTree, int trackIndex, juce::uint32 panelColour)
    : colour (panelColour)
{
    // The limited number serves the caption, the keys and the default alike; using the raw
    // argument for one of them would let a column show one track and edit another.
    const int track = juce::jlimit (0, RecEditPanel::numTracks - 1, trackIndex);
    setupRecorderCaption (*this, caption, labelStyle.get(), colour, "Track " + juce::String (track + 1), 0.8);

    const auto otherParams = recorderKeysOf (paramTree);

    for (int i = 0; i < numToggles; ++i)
        setupToggle (toggles[(size_t) i], i, otherParams, track);
}

void RecTrkPanel::setupToggle (juce::TextButton& toggle, int index, juce::ValueTree otherParams, int trackIndex)
{
    const auto unitColour = palette->role (unitRole (index), 0);

    addAndMakeVisible (toggle);
    toggle.setLookAndFeel (&toggleStyle.get());
    toggle.setClickingTogglesState (true);
    toggle.setButtonText (juce::String (unitNumber (index)));
    toggle.setTooltip ("Selects the target units");

    auto& props = toggle.getProperties();
    props.set ("fontsize", 0.95);
    props.set ("fontface", "Medium");
    props.set ("istextdisp", 1);
    props.set ("curvefactor", 3.0);
    nq::writeColourProperty (toggle, "bgcolor", colour);
    nq::writeColourProperty (toggle, "outlinecolor", palette->role (outlineRole, 0));

    // The unit's colour fills the toggle when it is on and colours its number when it is off, so
    // the kind can be read in both states.
    toggle.setColour (juce::TextButton::buttonOnColourId, unitColour);
    toggle.setColour (juce::TextButton::buttonColourId, toggleOff);
    toggle.setColour (juce::TextButton::textColourOffId, unitColour);
    toggle.setColour (juce::TextButton::textColourOnId, palette->role (textOnRole, 0));

    // The third argument is the start value for a key the tree does not hold yet, which gives each
    // track a different unit at first.
    bindButtonToProperty (otherParams, targetKey (trackIndex, index), index == trackIndex, toggle);
}

void RecTrkPanel::paint (juce::Graphics& g)
{
    g.fillAll (colour);
}

void RecTrkPanel::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());
    caption.setBounds (layout.caption);

    for (size_t i = 0; i < toggles.size(); ++i)
        toggles[i].setBounds (layout.toggles[i]);
}

// ---- RecEditPanel -------------------------------------------------------------------------------

RecEditPanel::Layout RecEditPanel::computeLayout (int w, int h)
{
    using nq::scaledSize;
    const auto area = captionedArea (w, h, 0.04f, 0.04f, 0.09f);

    Layout layout;
    layout.caption = area.caption;

    const int width = area.caption.getWidth();
    const int gap = scaledSize (area.contentHeight, 0.03f);
    const int columnWidth = scaledSize (width, 0.25f);
    // Four rounded quarters may not add up to the width, so the difference is split between both
    // ends.
    const int left = area.caption.getX() + (width - numTracks * columnWidth) / 2;
    const int top = area.caption.getBottom() + gap;

    // Each column gives up a pixel on either side, so columns of 100 hold panels 98 wide with 2
    // pixels between them.
    for (int i = 0; i < numTracks; ++i)
        layout.tracks[(size_t) i] = { left + i * columnWidth + 1, top, juce::jmax (0, columnWidth - 2),
                                      area.contentHeight - gap };

    return layout;
}

RecEditPanel::RecEditPanel (juce::ValueTree paramTree, juce::uint32 panelColour)
    : colour (panelColour)
{
    for (int i = 0; i < numTracks; ++i)
    {
        // The columns must exist before the panel is first given a size, because resized
        // dereferences every one of them without a check.
        tracks[(size_t) i] = std::make_unique<RecTrkPanel> (paramTree, i, panelColour);
        addAndMakeVisible (*tracks[(size_t) i]);
    }

    setupRecorderCaption (*this, caption, labelStyle.get(), colour, "Set the target units of each recording track", 0.88);
}

void RecEditPanel::paint (juce::Graphics& g)
{
    g.fillAll (colour);
}

void RecEditPanel::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());
    caption.setBounds (layout.caption);

    for (size_t i = 0; i < tracks.size(); ++i)
        tracks[i]->setBounds (layout.tracks[i]);
}
