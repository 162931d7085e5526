/*
 * Edits a scale with twelve toggle keys tied to the parameter tree, and a root and root shift that
 * follow the host once attachHostParameters has run. User changes restart a single short timer,
 * whose callback asks the editor to refresh its note names, so a burst of changes ends in one
 * refresh. Loading a preset sets the keys with synchronous notifications, so it takes the same
 * path as a click. The preset button's text doubles as the current name when stepping through
 * presets.
 */
#include "gui/global/ScaleEditPanel.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/global/ScalePresetDocument.h"
#include "gui/global/SidePanelMenu.h"
#include "gui/pitch/WidgetBindings.h"
#include "state/TreeEditLock.h"

namespace
{
constexpr int backgroundRole = 2;
const juce::StringArray noteNames { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
// Semitones of white keys 1-7, then black keys 1-5.
const std::array<int, scalepreset::numKeys> keySemitones { 0, 2, 4, 5, 7, 9, 11, 1, 3, 6, 8, 10 };
// The white key each black key stands to the right of.
const std::array<int, ScaleEditPanel::numBlackKeys> blackAfterWhite { 0, 1, 3, 4, 5 };
const juce::String emptyNameShown { "---------" };
using nq::scaledSize;
} // namespace

// Splits the height into the keyboard above and two rows of controls below. The caps against the
// remaining space keep the rows from growing past it in a small panel.
ScaleEditPanel::Layout ScaleEditPanel::computeLayout (int w, int h)
{
    const int mv = juce::jlimit (2, 20, scaledSize (h, 0.11f));
    const int mh = juce::jlimit (2, 12, scaledSize (w, 0.02f));
    const int iw = juce::jmax (w - 2 * mh, 0), ih = juce::jmax (h - 2 * mv, 0);

    Layout layout;
    const int k = scaledSize (iw, 0.131f), kh = juce::jmin (scaledSize (ih, 0.59f), ih);
    // Centres seven keys and the six gaps of 2 pixels between them, which make up the 12. With iw
    // 300 and k 39, the spare 15 pixels put the first key 7 pixels in from the margin.
    int x = mh + (iw - 7 * k - 12) / 2;

    for (auto& white : layout.whiteKeys)
    {
        white = { x, mv, k, kh };
        x += k + 2;
    }

    // Centres each black key on the gap to the right of its white key. With k 40 it starts 22
    // pixels into the white key and is 38 wide, so its middle is at 41, in the middle of the gap
    // from 40 to 42.
    for (size_t j = 0; j < layout.blackKeys.size(); ++j)
        layout.blackKeys[j] = { layout.whiteKeys[(size_t) blackAfterWhite[j]].getX() + k / 2 + 2, mv,
                                juce::jmax (k - 2, 0), kh - scaledSize (kh, 0.4f) };

    const int side = scaledSize (iw, 0.05f);
    const int rw = iw - 2 * side, x0 = mh + side;
    const int rh = ih - kh;
    const int gap = juce::jmin (scaledSize (rh, 0.2f), rh);
    const int y1 = mv + kh + gap + 1;
    const int available = juce::jmax (rh - gap - 2, 0);
    const int h1 = juce::jmin (scaledSize (available, 0.46f), available);
    const int h2 = juce::jmin (available - h1, h1);
    // The second row hangs from the bottom, so what the two rows leave over becomes the space
    // between them: 50 available pixels with rows of 23 leave 4.
    const int y2 = y1 + available - h2;

    const int cw = juce::jmin (scaledSize (rw, 0.38f), rw);
    layout.root = { x0, y1, cw, h1 };
    layout.rootShift = { x0 + cw, y1, rw - cw, h1 };

    // The two arrows share a width derived from the row height, capped so that the name's width
    // cannot turn negative. An odd pixel goes to the right arrow: 51 splits into 25 and 26.
    const int aw = juce::jmin (rw, scaledSize (h2, 2.2f));
    layout.presetName = { x0, y2, rw - aw, h2 };
    layout.previous = { x0 + rw - aw, y2, aw / 2, h2 };
    layout.next = { x0 + rw - aw + aw / 2, y2, aw - aw / 2, h2 };
    return layout;
}

ScaleEditPanel::ScaleEditPanel (juce::ValueTree tree)
    : paramTree (tree)
{
    background = palette->role (backgroundRole, colourIndex);
    setComponentID ("scalecustom");

    // Ascending order matters: later children lie in front, so the black keys, added after the
    // white ones, are drawn over them and get the clicks where they overlap.
    for (int i = 0; i < scalepreset::numKeys; ++i)
        setupKey (i);

    setupRootBox();
    setupSmallButton (rootShiftButton, "Root Shift", "Root shift", juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnBottom);
    rootShiftButton.setClickingTogglesState (true);
    rootShiftButton.getProperties().set ("fontsize", 0.77);
    // Starting a running timer again resets its countdown, so the refresh comes 150 ms after the
    // last change.
    rootShiftButton.onClick = [this] { startTimer (0, refreshDelayMs); };

    setupSmallButton (presetButton, {}, "Selects the scale preset", juce::Button::ConnectedOnRight | juce::Button::ConnectedOnTop);
    presetButton.onClick = [this] { showPresetList(); };
    setupSmallButton (previousButton, "<", "Cycle through all saved presets",
                      juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight | juce::Button::ConnectedOnTop);
    previousButton.onClick = [this] { stepPreset (false); };
    setupSmallButton (nextButton, ">", "Cycle through all saved presets", juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnTop);
    nextButton.onClick = [this] { stepPreset (true); };
    // Built but given no size: its command menu is never offered here.
    setupSmallButton (menuButton, "Menu", "Menu button", juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnBottom);

    for (auto* b : { &previousButton, &nextButton, &menuButton })
        b->getProperties().set ("svgflag", 1);

    showPresetName (paramTree[scalepreset::presetNameKey].toString());
    // The panel has no parent during construction, so the editor can only be found later, from the
    // timer callback.
    startTimer (0, refreshDelayMs);
}

// The attachments refer to rootBox and rootShiftButton and must go before them. The styles are
// detached while both the widgets and the styles still exist.
ScaleEditPanel::~ScaleEditPanel()
{
    stopTimer (0);
    rootAttachment.reset();
    rootShiftAttachment.reset();

    for (auto& k : keys)
        k.setLookAndFeel (nullptr);

    for (auto* b : { &rootShiftButton, &presetButton, &previousButton, &nextButton, &menuButton })
        b->setLookAndFeel (nullptr);

    rootBox.setLookAndFeel (nullptr);
}

// Indices 0-6 are white keys and 7-11 black keys. The same index selects the key's flag in the
// tree, so the order here must match scalepreset::treeKey.
void ScaleEditPanel::setupKey (int index)
{
    auto& k = keys[(size_t) index];
    const bool white = index < numWhiteKeys;
    addAndMakeVisible (k);
    k.setLookAndFeel (&keyStyle.get());
    k.setClickingTogglesState (true);
    nq::writeColourProperty (k, "bgcolor", background);
    k.getProperties().set ("wkeyflag", white);
    k.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffd4ca44));
    k.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff383612));
    k.setColour (juce::TextButton::buttonColourId, white ? juce::Colour (0xff787878) : background);
    k.setColour (juce::TextButton::textColourOffId, white ? juce::Colour (0xff151515) : juce::Colour (0xff757575));
    bindButtonToProperty (paramTree, scalepreset::treeKey (index), true, k);
    k.onClick = [this] { startTimer (0, refreshDelayMs); };
}

void ScaleEditPanel::setupRootBox()
{
    addAndMakeVisible (rootBox);
    rootBox.setName ("Root");
    rootBox.setTooltip ("Selects the scale key");
    rootBox.setLookAndFeel (&rootBoxStyle.get());
    rootBox.setEditableText (false);
    rootBox.setJustificationType (juce::Justification::centredLeft);
    nq::writeColourProperty (rootBox, "bgcolor", background);
    rootBox.getProperties().set ("corner_r", 1);
    rootBox.getProperties().set ("corner_b", 1);
    rootBox.setColour (juce::ComboBox::textColourId, juce::Colour (0xffdddddd));
    rootBox.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff707070));
    rootBox.setColour (juce::ComboBox::backgroundColourId, background);
    rootBox.setColour (juce::ComboBox::arrowColourId, juce::Colour (0xff999999));
    // Item ids start at 1 because ComboBox reserves 0 for no selection; item index 0 is therefore
    // C. The items must be there before the host attachment is made, since it spreads the
    // parameter's range over the number of items.
    rootBox.addItemList (noteNames, 1);
    // The key captions change at once, while the editor's note names wait for the timer.
    rootBox.onChange = [this]
    {
        refreshKeyCaptions();
        startTimer (0, refreshDelayMs);
    };
}

void ScaleEditPanel::setupSmallButton (juce::TextButton& button, const juce::String& text, const juce::String& tooltip,
                                       int edges)
{
    addAndMakeVisible (button);
    button.setButtonText (text);
    button.setTooltip (tooltip);
    button.setLookAndFeel (&buttonStyle.get());
    button.setConnectedEdges (edges);
    button.getProperties().set ("istextdisp", 1);
    nq::writeColourProperty (button, "bgcolor", background);
    button.getProperties().set ("outlinecolor", "ff707070");
    button.getProperties().set ("fontsize", 0.85);
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffb0b0b0));
    button.setColour (juce::TextButton::buttonColourId, background);
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff909090));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff000000));
}

void ScaleEditPanel::attachHostParameters (juce::AudioProcessorValueTreeState& state)
{
    // The old attachments go first, so a repeated call never leaves two on the same widget. A
    // parameter the state does not have leaves its control working without a host link.
    rootAttachment.reset();
    rootShiftAttachment.reset();

    if (state.getParameter ("p8_scale_root") != nullptr)
        rootAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (state, "p8_scale_root", rootBox);

    if (state.getParameter ("p8_scale_rootshift") != nullptr)
        rootShiftAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, "p8_scale_rootshift",
                                                                                                      rootShiftButton);

    // Called explicitly because rootBox reports only real changes: without a root parameter
    // nothing would have written the captions yet.
    refreshKeyCaptions();
    startTimer (0, refreshDelayMs);
}

void ScaleEditPanel::refreshKeyCaptions()
{
    // With nothing selected the index is -1, which counts as C. With root G (7), the F key
    // (semitone 5) gives 12 % 12 = 0 and is captioned "C", and the B key gives 18 % 12 = 6, "F#".
    const int root = juce::jmax (0, rootBox.getSelectedItemIndex());

    for (size_t i = 0; i < keys.size(); ++i)
    {
        keys[i].getProperties().set ("dispnote", noteNames[(keySemitones[i] + root) % scalepreset::numKeys]);
        // Setting a component property does not redraw the component, so the repaint is needed.
        keys[i].repaint();
    }
}

void ScaleEditPanel::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void ScaleEditPanel::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());

    for (size_t i = 0; i < layout.whiteKeys.size(); ++i)
        keys[i].setBounds (layout.whiteKeys[i]);

    for (size_t j = 0; j < layout.blackKeys.size(); ++j)
        keys[numWhiteKeys + j].setBounds (layout.blackKeys[j]);

    rootBox.setBounds (layout.root);
    rootShiftButton.setBounds (layout.rootShift);
    presetButton.setBounds (layout.presetName);
    previousButton.setBounds (layout.previous);
    nextButton.setBounds (layout.next);
}

void ScaleEditPanel::timerCallback (int timerId)
{
    // Timers repeat until stopped, so stopping here makes each start a single refresh. Without an
    // editor above the panel, the refresh is dropped.
    stopTimer (timerId);

    if (auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>())
        editor->refreshUnitNoteNames();
}

void ScaleEditPanel::showPresetName (const juce::String& name)
{
    presetButton.setButtonText (name.isEmpty() ? emptyNameShown : name);
}

// Resets to all twelve notes on, root C and no root shift. The synchronous notifications let the
// attached host parameters follow the controls.
void ScaleEditPanel::initialisePreset()
{
    for (auto& k : keys)
        k.setToggleState (true, juce::sendNotificationSync);

    rootBox.setSelectedItemIndex (0, juce::sendNotificationSync);
    rootShiftButton.setToggleState (false, juce::sendNotificationSync);
    showPresetName (scalepreset::defaultPresetName);
    state::setTreeProperty (paramTree, scalepreset::presetNameKey, scalepreset::defaultPresetName);
    startTimer (0, refreshDelayMs);
}

// Only a stored value of 1 switches a key on. Root and root shift are not touched here.
void ScaleEditPanel::loadPresetFromTree (juce::ValueTree preset, juce::String name)
{
    for (int i = 0; i < scalepreset::numKeys; ++i)
        keys[(size_t) i].setToggleState (scalepreset::presetKeyValue (preset, i) == 1, juce::sendNotificationSync);

    state::setTreeProperty (paramTree, scalepreset::presetNameKey, name);
    presetButton.setButtonText (name);
    presetButton.setState (juce::Button::buttonNormal);
    // Must stay last: each key that changed above has started this same timer at 150 ms through
    // its onClick, and this call replaces that with the longer delay.
    startTimer (0, loadRefreshDelayMs);
}

bool ScaleEditPanel::isOwnPresetDocument (const juce::ValueTree& preset) const
{
    return scalepreset::isPresetDocument (preset);
}

juce::XmlElement ScaleEditPanel::createPresetXml (juce::String name)
{
    auto document = scalepreset::makeDocument (name, rootBox.getSelectedItemIndex(), rootShiftButton.getToggleState(), paramTree);
    presetButton.setButtonText (name);
    return document;
}

void ScaleEditPanel::showPresetList()
{
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    if (editor == nullptr)
        return;

    // Read again at each opening, whereas stepPreset fetches the folder only while it is still
    // empty.
    presetFolder = editor->getProcessor().scalePresetFolder;
    showSidePanelMenu (*this, presetButton, buildPresetMenu(), scaledSize (editor->getWidth(), 0.055f),
                       scaledSize (editor->getWidth(), 0.02f));
}

// The arrows can be used before the list was ever opened, so the folder may have to be fetched
// here first.
void ScaleEditPanel::stepPreset (bool next)
{
    if (presetFolder.isEmpty())
        if (auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>())
            presetFolder = editor->getProcessor().scalePresetFolder;

    loadAdjacentPreset (next, presetButton.getButtonText());
}
