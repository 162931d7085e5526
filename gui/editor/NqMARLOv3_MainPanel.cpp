/*
 * Assembles the editor's main surface and divides its area among the children. The constructor
 * adds the child panels, binds the three MIDI buttons to the state and starts a one-shot timer
 * that refreshes the note names and the scale panel once. Sizes come from computeLayout, a pure
 * function of width and height, and resized only hands out its rectangles. A colour change is
 * passed down by first giving the children the new colour index.
 */
#include "gui/editor/NqMARLOv3_MainPanel.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int firstRefreshTimer = 1;
constexpr int firstRefreshDelayMs = 500;
constexpr int scalePanelRedrawDelayMs = 100;
const juce::Colour captionText { 0xffa0a0a0 };
const juce::Colour midiButtonTextOn { 0xff00fdff };
} // namespace

// Works from the top down and then from the bottom up: header, tooltip line, and the two panels in
// what is left between them. Parts are capped by the space remaining, so a very small panel
// shrinks them to nothing instead of making them overlap.
NqMARLOv3_MainPanel::Layout NqMARLOv3_MainPanel::computeLayout (int w, int h)
{
    using nq::scaledSize;
    Layout layout;

    const int header = juce::jmin (h, scaledSize (h, 0.058f));
    const int contentWidth = juce::jmax (0, w - 4);
    const int contentHeight = juce::jmax (0, header - 1);

    // The MIDI block's width follows the header's height, so its proportions hold while the window
    // gets wider; a narrow panel caps it.
    const int blockWidth = juce::jmax (0, juce::jmin (contentWidth, scaledSize (contentHeight, 4.3f)));
    const int captionHeight = juce::jmin (contentHeight, scaledSize (contentHeight, 0.35f));
    layout.caption = { 2, 1, blockWidth, captionHeight };

    const int cellY = 1 + captionHeight, cellHeight = contentHeight - captionHeight;
    const int firstWidth = juce::jmin (blockWidth, scaledSize (blockWidth, 0.3f));
    const int secondWidth = juce::jmin (firstWidth, blockWidth - firstWidth);
    // The last cell takes the remainder, so rounding leaves no gap: if 100 pixels give a first
    // width of 30, the cells are 30, 30 and 40 wide before the inset.
    const int thirdWidth = blockWidth - firstWidth - secondWidth;
    layout.mute = juce::Rectangle<int> (2, cellY, firstWidth, cellHeight).reduced (2);
    layout.thru = juce::Rectangle<int> (2 + firstWidth, cellY, secondWidth, cellHeight).reduced (2);
    layout.channelLock = juce::Rectangle<int> (2 + firstWidth + secondWidth, cellY, thirdWidth, cellHeight).reduced (2);

    const int barRegion = contentWidth - blockWidth;
    const int barRun = barRegion - juce::jmin (2, barRegion);
    const int barInset = scaledSize (barRun, 0.07f);
    // The inset is taken off both ends, and the spare 2 pixels stay on the right. With
    // contentWidth 996, blockWidth 245 and an inset of 52, barRun is 749 and the bar starts at 299
    // with a width of 645.
    layout.topBar = { 2 + blockWidth + barInset, 1, juce::jmax (0, barRun - 2 * barInset), contentHeight };

    const int rest = h - header;
    const int tooltipHeight = juce::jmin (rest, scaledSize (rest, 0.043f));
    layout.tooltip = { 0, h - tooltipHeight, w, tooltipHeight };

    // One row is left free below the header. With h = 1000, a header of 58 and a tooltip of 40,
    // remaining is 901, so both panels together run from 59 to 960, exactly where the tooltip line
    // begins.
    const int remaining = juce::jmax (0, rest - tooltipHeight - 1);
    const int centreHeight = juce::jmin (remaining, scaledSize (remaining, 0.83f));
    layout.centre = juce::Rectangle<int> (0, header + 1, w, centreHeight).reduced (1);
    layout.bottom = juce::Rectangle<int> (0, header + 1 + centreHeight, w, remaining - centreHeight).reduced (1);
    return layout;
}

NqMARLOv3_MainPanel::NqMARLOv3_MainPanel (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree,
                                          juce::ValueTree paramTree, Marlov3GlobalData* global,
                                          CtrPtchSqData* pitch, LfoData* lfo, ScaleData* scale, ChordData* chord,
                                          const juce::Value&)
    : centreArea (state, mainTree, paramTree, global, scale, chord, pitch, lfo),
      bottomPanel (state, mainTree, paramTree, global, scale),
      topBar (paramTree)
{
    for (auto* child : std::initializer_list<juce::Component*> { &centreArea, &bottomPanel, &tooltipLine, &topBar })
        addAndMakeVisible (child);

    setUpMidiButton (muteButton, "MUTE", "Mute", 0.61f);
    muteButton.setParameterId ("global_mute");
    // The attachment keeps button and host parameter equal in both directions, starting with the
    // parameter's present value.
    muteAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, "p0_midimute", muteButton);

    setUpMidiButton (thruButton, "THRU", "Midi thru", 0.61f);
    thruButton.setParameterId ("midithru");
    thruAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, "p0_midithru", thruButton);

    setUpMidiButton (channelLockButton, "CH LOCK",
                     "Midi CH Lock, if active, the Midi channel of each track will not be affected by a preset change.",
                     0.6f);
    // This button follows a property of the parameter tree, so unlike the other two it has no
    // attachment to release in the destructor.
    bindButtonToProperty (paramTree, "p0_midichlock", false, channelLockButton);

    setUpCaption();
    // Tells JUCE not to draw what lies behind, which obliges paint to cover the whole area.
    setOpaque (true);

    // The panel's own timer rather than a free delayed call: closing the editor within the half
    // second stops it, and nothing is left pending in the message loop.
    startTimer (firstRefreshTimer, firstRefreshDelayMs);
}

NqMARLOv3_MainPanel::~NqMARLOv3_MainPanel()
{
    stopTimer (0);
    stopTimer (firstRefreshTimer);
    // The attachments refer to the buttons and must be gone before them.
    muteAttachment.reset();
    thruAttachment.reset();
}

void NqMARLOv3_MainPanel::setUpMidiButton (juce::TextButton& button, const juce::String& text,
                                           const juce::String& tooltip, float fontSize)
{
    addAndMakeVisible (button);
    button.setButtonText (text);
    button.setTooltip (tooltip);
    button.setClickingTogglesState (true);

    const auto background = palette->role (0, 0);
    nq::writeColourProperty (button, "bgcolor", background);
    // On and off share one fill, and the off text has that colour too, so among these colours only
    // the on text marks the state.
    button.setColour (juce::TextButton::buttonColourId, background);
    button.setColour (juce::TextButton::buttonOnColourId, background);
    button.setColour (juce::TextButton::textColourOffId, background);
    button.setColour (juce::TextButton::textColourOnId, midiButtonTextOn);
    button.getProperties().set ("fontsize", fontSize);
    button.setLookAndFeel (&buttonStyle.get());
}

void NqMARLOv3_MainPanel::setUpCaption()
{
    addAndMakeVisible (midiCaption);
    midiCaption.setText ("MIDI", juce::dontSendNotification);
    midiCaption.setEditable (false, false);
    midiCaption.setLookAndFeel (&labelStyle.get());
    midiCaption.getProperties().set ("fontsize", 0.9f);
    midiCaption.setJustificationType (juce::Justification::centred);
    midiCaption.setColour (juce::Label::backgroundColourId, palette->role (0, 0));
    midiCaption.setColour (juce::Label::textColourId, captionText);
    midiCaption.setOpaque (true);
}

void NqMARLOv3_MainPanel::refreshNoteNamesAndScale()
{
    if (auto* pitchPanel = centreArea.getContent().getUnitPanel())
        pitchPanel->refreshNoteNames();

    // The names above are refreshed at once, while the scale panel's redraw is started with its
    // own delay.
    bottomPanel.startScalePanelRedraw (scalePanelRedrawDelayMs);
}

void NqMARLOv3_MainPanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void NqMARLOv3_MainPanel::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());
    midiCaption.setBounds (layout.caption);
    muteButton.setBounds (layout.mute);
    thruButton.setBounds (layout.thru);
    channelLockButton.setBounds (layout.channelLock);
    topBar.setBounds (layout.topBar);
    // Inside the bar coordinates start at 0, so its offset within this panel is handed over
    // separately and has to be updated with each layout.
    topBar.barX = layout.topBar.getX();
    tooltipLine.setBounds (layout.tooltip);
    centreArea.setBounds (layout.centre);
    bottomPanel.setBounds (layout.bottom);
}

void NqMARLOv3_MainPanel::refreshColours()
{
    // Must come before the call below, which picks its colours by this index.
    centreArea.colourIndex = colourIndex;
    centreArea.refreshColours();
    bottomPanel.setColourIndex (colourIndex);
    currentColour = palette->role (0, colourIndex);
    repaint();
}

void NqMARLOv3_MainPanel::timerCallback (int timerId)
{
    // Stopping first makes each timer fire once, since JUCE timers repeat.
    stopTimer (timerId);

    if (timerId == firstRefreshTimer)
        refreshNoteNamesAndScale();
}
