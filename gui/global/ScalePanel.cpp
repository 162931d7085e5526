/*
 * Builds the scale section and ties its controls to their parameters. The constructor picks the
 * panel colour, attaches the two selectors, then runs the three setup methods, which read that
 * colour. A power click or a host change ends in updateEnablement, which passes the state to the
 * children and has the editor renew its note names. computeLayout is pure arithmetic on the panel
 * size, and resized only copies its rectangles to the children. A colour change goes through
 * refreshColours, which hands colourIndex down to the children before they refresh themselves.
 */
#include "gui/global/ScalePanel.h"

#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
// Indices for palette->role, looked up together with a colour index. The selectors and the custom
// scale panel keep their own copies of the control and background numbers, so a renumbered palette
// must be followed in all three places.
constexpr int controlRole = 1, backgroundRole = 2, lockOutlineRole = 23, lockOnRole = 39, textOffRole = 22,
              textOnRole = 21, captionTextRole = 38;
// Goes to palette->single, which takes no colour index, so the colour does not follow colourIndex.
constexpr int fixedColourForLockText = 4;
using nq::scaledSize;
} // namespace

// Splits the panel into a left column, with power and caption, LOCK and the order selector
// stacked, and the custom scale to its right. Each cut is limited to what remains, so a tiny or
// zero size gives empty rectangles rather than negative ones.
ScalePanel::Layout ScalePanel::computeLayout (int w, int h)
{
    const int m = juce::jlimit (2, 12, scaledSize (w, 0.05f));
    const int a = juce::jmax (0, w - 2 * m), hh = juce::jmax (0, h - 2);
    const int lw = juce::jmin (a, scaledSize (a, 0.2f)), rw = a - lw;
    const int th = juce::jmin (hh, scaledSize (hh, 0.28f));
    // The height still free under the title row; both gaps above LOCK are subtracted before the
    // LOCK row is sized from it.
    int below = hh - th;
    const float f = (float) th;

    Layout layout;
    // The title row height f drives the small sizes. With f = 28 and enough room, pw is 29 and pad
    // is 2, so power measures 25 by 24; further down g2 becomes 4, g3 becomes 7 and e becomes 2.
    const int pw = juce::jmin (lw, (int) (f * 1.05f));
    const int pad = juce::jlimit (1, 6, (int) (f * 0.1f));
    layout.power = { m + pad, pad + 1, juce::jmax (0, pw - 2 * pad), juce::jmax (0, th - 2 * pad) };
    layout.caption = { m + pw + 2, 1, juce::jmax (0, lw - pw - 2), th };

    const int g1 = juce::jmin (below, scaledSize (below, 0.04f));
    below -= g1;
    const int g2 = juce::jmin (below, juce::jlimit (2, 12, (int) (f * 0.15f)));
    const int y = th + g1 + 1 + g2;
    below -= g2;
    const int lh = juce::jmin (below, scaledSize (below, 0.28f));
    layout.lock = { m, y, lw, lh };

    const int g3 = juce::jmin (below - lh, juce::jlimit (2, 18, (int) (f * 0.25f)));
    const int y2 = juce::jmin (h, y + lh + g3);
    const int e = (int) (f * 0.08f);
    // Takes the rest of the column, inset by e at both ends: it starts at y2 + e and ends at h -
    // e.
    layout.order = { m, y2 + e, juce::jmax (0, lw), juce::jmax (0, h - 2 * e - y2) };

    // Only 92 % of the right part is used and g4 comes out of that, so a margin stays free at the
    // right edge.
    const int cw = juce::jmin (rw, scaledSize (rw, 0.92f));
    const int g4 = juce::jmin (cw, juce::jlimit (2, 30, scaledSize (cw, 0.14f)));
    layout.customScale = { m + lw + g4 + 1, 1, juce::jmax (0, cw - g4 - 2), hh };
    return layout;
}

ScalePanel::ScalePanel (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree, juce::ValueTree paramTree,
                        Marlov3GlobalData& globalModel, ScaleData& scaleModel)
    : customScale (state, mainTree, paramTree, globalModel, scaleModel)
{
    // Must come before the setup calls below, which colour their controls with currentColour.
    currentColour = palette->role (controlRole, colourIndex);

    addAndMakeVisible (typeSelector);
    typeSelector.attachToParameter (state, "p8_scale_type");
    addAndMakeVisible (orderSelector);
    orderSelector.attachToParameter (state, "p8_scale_order");
    addAndMakeVisible (customScale);

    setupCaption();
    setupPowerButton (state);
    setupLockButton (paramTree);
}

ScalePanel::~ScalePanel()
{
    // The attachment goes first so that a parameter change can no longer reach the button.
    // Components do not own their look-and-feel, so the shared styles are detached before their
    // pointers are released.
    powerAttachment.reset();
    caption.setLookAndFeel (nullptr);
    powerButton.setLookAndFeel (nullptr);
    lockButton.setLookAndFeel (nullptr);
}

void ScalePanel::setupCaption()
{
    addAndMakeVisible (caption);
    caption.setLookAndFeel (&labelStyle.get());
    caption.setJustificationType (juce::Justification::centred);
    nq::writeColourProperty (caption, "bgcolor", currentColour);
    caption.setColour (juce::Label::backgroundColourId, currentColour);
    caption.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colour (0xff000000));
    caption.getProperties().set ("fontface", "Medium");
    caption.setText ("Scale", juce::dontSendNotification);
    caption.setColour (juce::Label::textColourId, palette->role (captionTextRole, 0));
    caption.getProperties().set ("fontsize", 0.83);
}

void ScalePanel::setupPowerButton (juce::AudioProcessorValueTreeState& state)
{
    powerButton.setButtonText ("power");
    powerButton.setTooltip ("Toggle the scale fx on/off");
    addAndMakeVisible (powerButton);
    powerButton.setLookAndFeel (&svgStyle.get());
    powerButton.setClickingTogglesState (true);
    powerButton.setColour (juce::TextButton::buttonOnColourId, currentColour);
    powerButton.setColour (juce::TextButton::buttonColourId, currentColour);
    powerButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff303030));
    powerButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffe0e0e0));
    powerButton.getProperties().set ("svgname", "power");
    powerButton.getProperties().set ("scale", 0.9);

    // Without the parameter the button still toggles and enables the children, but drives no host
    // value. The attachment sets the button's first state while onClick is still empty, which is
    // why updateEnablement is called by hand at the end.
    if (state.getParameter ("p8_scale_pwr") != nullptr)
        powerAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, "p8_scale_pwr", powerButton);

    // Host automation reaches the button with a click notification too.
    powerButton.onClick = [this] { updateEnablement(); };
    updateEnablement();
}

void ScalePanel::setupLockButton (juce::ValueTree paramTree)
{
    addAndMakeVisible (lockButton);
    lockButton.setButtonText ("LOCK");
    lockButton.setTooltip ("Locks the scale parameters, it will not be affected by a preset change");
    lockButton.setLookAndFeel (&lockStyle.get());
    lockButton.setClickingTogglesState (true);
    lockButton.getProperties().set ("fontsize", 0.96);
    nq::writeColourProperty (lockButton, "bgcolor", currentColour);
    nq::writeColourProperty (lockButton, "outlinecolor", palette->role (lockOutlineRole, colourIndex));
    lockButton.setColour (juce::TextButton::buttonOnColourId, palette->role (lockOnRole, colourIndex));
    lockButton.setColour (juce::TextButton::buttonColourId, palette->role (backgroundRole, colourIndex));
    lockButton.setColour (juce::TextButton::textColourOffId, palette->role (textOffRole, colourIndex));
    lockButton.setColour (juce::TextButton::textColourOnId, palette->role (textOnRole, colourIndex));
    // LOCK is bound to a property of the tree, not through a host attachment like power. A
    // ValueTree is a handle to shared data, so the by-value argument still refers to the caller's
    // tree.
    bindButtonToProperty (paramTree, "p0_scalelock", false, lockButton);
}

void ScalePanel::updateEnablement()
{
    const bool on = powerButton.getToggleState();

    // Power is left out because it must stay clickable to switch the section on again. A changed
    // state reaches the custom scale as enablementChanged, which removes or redraws its keys.
    for (auto* child : std::initializer_list<juce::Component*> { &typeSelector, &orderSelector, &customScale })
        child->setEnabled (on);

    // During construction there is no parent yet, so the search gives null and the call is
    // skipped.
    if (auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>())
        editor->refreshUnitNoteNames();
}

void ScalePanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void ScalePanel::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());
    powerButton.setBounds (layout.power);
    caption.setBounds (layout.caption);
    lockButton.setBounds (layout.lock);
    orderSelector.setBounds (layout.order);
    customScale.setBounds (layout.customScale);
}

void ScalePanel::refreshColours()
{
    currentColour = palette->role (controlRole, colourIndex);

    for (auto* child : std::initializer_list<NqGuiBase*> { &typeSelector, &orderSelector, &customScale })
    {
        // Set before the call, since a child looks up its colours with its own colourIndex.
        child->colourIndex = colourIndex;
        child->refreshColours();
    }

    nq::writeColourProperty (caption, "bgcolor", currentColour);
    caption.setColour (juce::Label::backgroundColourId, currentColour);
    caption.setColour (juce::Label::textColourId, juce::Colour (0xffb0b0b0));

    powerButton.setColour (juce::TextButton::buttonOnColourId, currentColour);
    powerButton.setColour (juce::TextButton::buttonColourId, currentColour);
    powerButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff101010));
    powerButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffe0e0e0));

    nq::writeColourProperty (lockButton, "bgcolor", currentColour);
    nq::writeColourProperty (lockButton, "outlinecolor", palette->role (lockOutlineRole, colourIndex));
    lockButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff202020));
    lockButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff202020));
    lockButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff909090));
    lockButton.setColour (juce::TextButton::textColourOnId, palette->single (fixedColourForLockText));
    repaint();
}
