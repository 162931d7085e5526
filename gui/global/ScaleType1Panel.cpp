/*
 * Shows the custom scale as a small keyboard and lets the user change its root, keys and preset.
 * The key flags and the preset name live in the parameter tree, the root and root shift in host
 * parameters, and the picture is drawn from the scale model. The picture is cached and rebuilt
 * after a resize, an enablement change or a timer. The timers put a delay between an edit and the
 * redraw, since the model's table is rebuilt separately. The key editor is a modal call-out box
 * owned here, and it must be closed before its content is destroyed.
 */
#include "gui/global/ScaleType1Panel.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "core/ScaleData.h"
#include "gui/editor/NqMARLOv3_MainPanel.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/global/ScaleEditPanel.h"
#include "gui/global/ScalePresetDocument.h"
#include "gui/global/SidePanelMenu.h"
#include "state/TreeEditLock.h"

namespace
{
constexpr int controlRole = 1, backgroundRole = 2, popupRole = 3;
constexpr double frameOutlineLightening = 0.6896551;
// The redraw after an initialise must come later than the model's rebuild, so loadRedrawDelayMs
// has to stay above initialiseRebuildDelayMs.
constexpr int rootChangeDelayMs = 100, loadRedrawDelayMs = 200, initialiseRebuildDelayMs = 100;
const juce::Colour inScaleFill { 0x8cfac169 }, inScaleOutline { 0xe6fac169 }, outOfScaleOutline { 0x66fac169 };
const juce::Colour editBoxOutline { 0xffb6b6b6 };
// Semitones above C for the white keys C, D, E, F, G, A and B. In the black key pairs the first
// number is the white key to the left and the second the pitch class: { 3, 6 } is F# after F.
const std::array<int, 7> whiteClasses { 0, 2, 4, 5, 7, 9, 11 };
// The black keys follow white keys 0, 1, 3, 4 and 5.
const std::array<std::pair<int, int>, 5> blackKeys { { { 0, 1 }, { 1, 3 }, { 3, 6 }, { 4, 8 }, { 5, 10 } } };

int roundToInt (float x) { return juce::roundToInt (x); }
} // namespace

// Puts the keyboard on the left and three rows of controls in the right 48 %. u and v hold the
// width and height still free for the controls, and each row or gap is limited to what is left, so
// small panels shrink to empty rectangles.
ScaleType1Panel::Layout ScaleType1Panel::computeLayout (int w, int h)
{
    const int outerW = juce::jmax (0, w - 2), outerH = juce::jmax (0, h - 2);
    Layout layout;
    layout.frame = { 1.0f, 1.0f, (float) outerW, (float) outerH };

    const float hf = (float) outerH;
    // Both margins derive from the height. For an outer size of 300 by 100, x is 6, y is 11, width
    // is 290 and height is 80; the controls are then 139 wide and start at x0 = 157.
    const float x = 1.0f + 0.05f * hf, y = 1.0f + 0.1f * hf;
    const float width = juce::jmax (0.0f, (float) outerW - 0.1f * hf), height = juce::jmax (0.0f, hf - 0.2f * hf);

    const float controlsWidth = juce::jmin (width, width * 0.48f);
    const int cw = roundToInt (controlsWidth), x0 = roundToInt (x + width - controlsWidth), y0 = roundToInt (y) + 1;
    const int ch = roundToInt (height);

    const int e1 = juce::jlimit (1, 10, nq::scaledSize (cw, 0.05f));
    int u = juce::jmax (0, cw - 2 * e1);
    int v = juce::jmax (0, ch - 2);
    const int e2 = juce::jmin (u, juce::jlimit (1, 12, nq::scaledSize (u, 0.05f)));
    u -= e2;
    const int left = x0 + e1 + e2;

    auto keys = juce::Rectangle<float> (x, y, width - controlsWidth, height);
    // Trims 3 % of the height at the top and at the bottom. With y = 11 and height = 80 the keys
    // run from 13.4 to 88.6.
    keys = keys.withTrimmedTop (height * 0.03f).withHeight (height - height * 0.06f);
    const float shift = juce::jmin (keys.getWidth(), juce::jlimit (1.0f, 10.0f, keys.getWidth() * 0.03f));
    layout.keyboardArea = keys.withTrimmedLeft (shift);

    const int rowHeight = juce::jmin (v, nq::scaledSize (v, 0.31f));
    v -= rowHeight;
    const int menuWidth = juce::jmin (u, nq::scaledSize (rowHeight, 1.5f));
    layout.menu = { left + u - menuWidth, y0, menuWidth, rowHeight };
    // Leaves a one pixel gap before the menu button, or none when no width is left, so the result
    // cannot go below zero.
    layout.edit = { left, y0, u - menuWidth - juce::jmin (1, u - menuWidth), rowHeight };

    // Measured once, after the first row is taken, so both gaps between the rows match unless
    // space runs out.
    const int gap = nq::scaledSize (v, 0.06f);
    const int gap2 = juce::jmin (gap, v);
    v -= gap2;
    const int y2 = y0 + rowHeight + gap2;
    const int rowHeight2 = juce::jmin (rowHeight, v);
    const int shiftWidth = juce::jmin (u, nq::scaledSize (u, 0.68f));
    layout.rootShift = { left + u - shiftWidth, y2, shiftWidth, rowHeight2 };
    layout.root = { left, y2, (u - shiftWidth) - juce::jmin (2, u - shiftWidth), rowHeight2 };

    v -= rowHeight2;
    const int gap3 = juce::jmin (gap, v);
    v -= gap3;
    const int y3 = y2 + rowHeight2 + gap3;
    // The last row takes all the height left, and the arrows are sized from it. With u = 120 and
    // arrowWidth = 20, next starts at left + 100, flush with the right edge, and the name runs
    // from left + 22 to left + 98, two pixels clear of both arrows.
    const int arrowWidth = juce::jmin (u, nq::scaledSize (v, 0.8f));
    const int u3 = u - arrowWidth;
    const int nextWidth = juce::jmin (arrowWidth, u3);
    layout.previous = { left, y3, arrowWidth, v };
    layout.next = { left + (u3 - nextWidth) + arrowWidth, y3, nextWidth, v };
    layout.presetName = { left + arrowWidth + 2, y3, juce::jmax (0, u3 - nextWidth - 4), juce::jmax (0, v) };
    return layout;
}

// Marks the pitch classes that the quantiser can produce, not the ones it accepts. Each of the
// twelve inputs is sent through the table and its result is marked; several inputs may land on the
// same class. With the scale off nothing is quantised, so all are marked.
std::array<bool, ScaleType1Panel::numPitchClasses> ScaleType1Panel::inScaleClasses (const ScaleData& model)
{
    std::array<bool, numPitchClasses> inScale {};

    if (! model.scaleOn)
    {
        inScale.fill (true);
        return inScale;
    }

    const int root = model.root;

    for (int p = 0; p < numPitchClasses; ++p)
    {
        // The table is indexed relative to the root, and adding 36 keeps the difference positive
        // before the modulo. With root = 2 and p = 1, k is 35 % 12 = 11. An entry of 11 there
        // gives q = 13 and marks class 1, while an entry of 12 gives q = 14 and marks class 2.
        const int k = juce::jmax (0, p - root + 36) % numPitchClasses;
        const int q = root + (int) model.quantiseTable[(size_t) k];
        // The repeated modulo brings negative values back into 0 to 11 as well, so the array index
        // stays valid.
        inScale[(size_t) ((((q < 0) ? q + numPitchClasses : q) % numPitchClasses + numPitchClasses) % numPitchClasses)] = true;
    }

    return inScale;
}

// Builds two paths, one for keys in the scale and one for the others, so paint can style each
// group in one go. White keys fill the lower half and black keys a separate band of 47 % at the
// top, so the two rows do not overlap.
ScaleType1Panel::KeyboardPicture ScaleType1Panel::drawKeys (juce::Rectangle<float> area,
                                                            const std::array<bool, numPitchClasses>& inScale)
{
    KeyboardPicture keys;
    // Seven keys of 14.2 % cover 99.4 % of the width, and firstX centres them in the area.
    const float k = area.getWidth() * 0.142f;
    const float firstX = area.getX() + (area.getWidth() - 7.0f * k) * 0.5f;
    const float middle = area.getY() + area.getHeight() * 0.5f, bottom = area.getBottom();
    const float blackHeight = area.getHeight() - juce::jmin (area.getHeight(), area.getHeight() * 0.53f);

    auto add = [&keys, &inScale] (int pitchClass, juce::Rectangle<float> key)
    {
        (inScale[(size_t) pitchClass] ? keys.inScale : keys.outOfScale).addRoundedRectangle (key, 2.0f);
    };

    for (size_t i = 0; i < whiteClasses.size(); ++i)
        add (whiteClasses[i], { firstX + (float) i * k + 2.0f, middle + 2.0f, juce::jmax (0.0f, k - 4.0f),
                                juce::jmax (0.0f, bottom - middle - 4.0f) });

    // A black key starts half a key width into the white key on its left, which centres it over
    // the border. For an area 100 wide, k is 14.2 and the first black key spans 9.4 to 19.6 around
    // the border at 14.5.
    for (const auto& [white, pitchClass] : blackKeys)
        add (pitchClass, { firstX + (float) white * k + k * 0.5f + 2.0f, area.getY() + 2.0f, juce::jmax (0.0f, k - 4.0f),
                           juce::jmax (0.0f, blackHeight - 4.0f) });

    return keys;
}

ScaleType1Panel::ScaleType1Panel (juce::AudioProcessorValueTreeState& state, juce::ValueTree, juce::ValueTree tree,
                                  Marlov3GlobalData&, ScaleData& model)
    : parameters (state), paramTree (tree), scaleModel (model)
{
    presetExtension = ".scaletype1";
    currentColour = palette->role (controlRole, colourIndex);
    frameFill = palette->role (backgroundRole, colourIndex);
    frameOutline = nq::lightenChannels (frameFill, frameOutlineLightening);

    setupButton (editButton, "EDIT", "Opens the scale edit panel");
    editButton.onClick = [this] { openEditPanel(); };

    setupButton (rootShiftButton, "Root Shift", "Root SHift");
    rootShiftButton.setClickingTogglesState (true);
    // Listening to the toggle value catches clicks and parameter changes alike; JUCE delivers
    // these callbacks asynchronously.
    rootShiftButton.getToggleStateValue().addListener (this);

    setupButton (presetNameButton, scalepreset::defaultPresetName, {});
    presetNameButton.setName ("Preset");
    presetNameButton.onClick = [this] { showPresetListMenu(); };

    setupButton (previousButton, "<", "Cycle through all saved presets");
    previousButton.onClick = [this] { stepPreset (false); };
    setupButton (nextButton, ">", "Cycle through all saved presets");
    nextButton.onClick = [this] { stepPreset (true); };

    if (state.getParameter ("p8_scale_rootshift") != nullptr)
        rootShiftAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, "p8_scale_rootshift",
                                                                                                      rootShiftButton);

    setupButton (menuButton, "Menu", {});
    menuButton.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnBottom);
    menuButton.onClick = [this] { showPresetCommandMenu(); };

    setupRootBox();
    restorePresetName();
}

ScaleType1Panel::~ScaleType1Panel()
{
    // Timers, the key editor and the value listener go first, since each could still call back
    // into this object. The attachments follow, before the controls they refer to are destroyed.
    stopTimer (redrawAndNoteNamesTimer);
    stopTimer (redrawAndPresetNameTimer);
    closeEditPanel();
    rootShiftButton.getToggleStateValue().removeListener (this);
    rootShiftAttachment.reset();
    rootAttachment.reset();

    for (auto* b : { &menuButton, &editButton, &rootShiftButton, &presetNameButton, &previousButton, &nextButton })
        b->setLookAndFeel (nullptr);

    rootBox.setLookAndFeel (nullptr);
}

void ScaleType1Panel::setupButton (juce::TextButton& button, const juce::String& text, const juce::String& tooltip)
{
    addAndMakeVisible (button);
    button.setButtonText (text);
    button.setTooltip (tooltip);
    button.setLookAndFeel (&buttonStyle.get());
    nq::writeColourProperty (button, "bgcolor", palette->role (backgroundRole, colourIndex));
    button.getProperties().set ("fontsize", 0.9);
    button.getProperties().set ("corner", 2.0);
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffd0d0d0));
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff505050));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff909090));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff101010));
}

void ScaleType1Panel::setupRootBox()
{
    addAndMakeVisible (rootBox);
    rootBox.setLookAndFeel (&rootBoxStyle.get());
    rootBox.setEditableText (false);
    rootBox.setJustificationType (juce::Justification::centredLeft);
    rootBox.setScrollWheelEnabled (true);
    rootBox.setColour (juce::ComboBox::backgroundColourId, palette->role (backgroundRole, 0));
    rootBox.setColour (juce::ComboBox::textColourId, juce::Colour (0xffcccccc));
    rootBox.setColour (juce::ComboBox::arrowColourId, juce::Colour (0xff909090));
    rootBox.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff454545));
    rootBox.setTooltip ("Selects the scale key");
    rootBox.getProperties().set ("arrowsize", 0.33);
    // The list has to be filled before the attachment is made, because the attachment turns the
    // parameter value into an item index using the number of items. Ids start at 1, as JUCE
    // reserves 0 for no selection.
    rootBox.addItemList ({ "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" }, 1);

    if (parameters.getParameter ("p8_scale_root") != nullptr)
        rootAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (parameters, "p8_scale_root",
                                                                                                   rootBox);

    // Set after the attachment, so loading the initial root does not start the timer. The picture
    // comes from the model and not from this box, hence the delayed redraw.
    rootBox.onChange = [this] { startTimer (redrawAndNoteNamesTimer, rootChangeDelayMs); };
}

void ScaleType1Panel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);

    juce::Path framePath;
    framePath.addRoundedRectangle (frame, 3.0f);
    g.setColour (frameFill);
    g.fillPath (framePath);
    g.setColour (frameOutline);
    g.strokePath (framePath, juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    // Without keys only the background and the frame are drawn.
    if (! keysShown)
        return;

    // Keys outside the scale get an outline only. The scale's own keys are filled and outlined
    // afterwards, on top.
    g.setColour (outOfScaleOutline);
    g.strokePath (picture.outOfScale, juce::PathStrokeType (1.0f));
    g.setColour (inScaleFill);
    g.fillPath (picture.inScale);
    g.setColour (inScaleOutline);
    g.strokePath (picture.inScale, juce::PathStrokeType (0.5f));
}

void ScaleType1Panel::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());
    frame = layout.frame;
    keyboardArea = layout.keyboardArea;
    editButton.setBounds (layout.edit);
    menuButton.setBounds (layout.menu);
    rootBox.setBounds (layout.root);
    rootShiftButton.setBounds (layout.rootShift);
    previousButton.setBounds (layout.previous);
    presetNameButton.setBounds (layout.presetName);
    nextButton.setBounds (layout.next);
    // The cached paths hold absolute positions within the panel, so a new keyboardArea makes them
    // stale.
    rebuildKeyboardDisplay();
}

void ScaleType1Panel::rebuildKeyboardDisplay()
{
    // isEnabled also takes the parents into account. When disabled, the picture is emptied instead
    // of being left over from the last scale.
    keysShown = isEnabled();
    picture = keysShown ? drawKeys (keyboardArea, inScaleClasses (scaleModel)) : KeyboardPicture {};
    repaint();
}

// Reached when ScalePanel::updateEnablement switches the section. Rereading the name here also
// picks up a change made in the tree meanwhile.
void ScaleType1Panel::enablementChanged()
{
    rebuildKeyboardDisplay();
    restorePresetName();
}

void ScaleType1Panel::refreshColours()
{
    currentColour = palette->role (controlRole, colourIndex);
    frameFill = palette->role (backgroundRole, colourIndex);
    frameOutline = nq::lightenChannels (frameFill, frameOutlineLightening);
    repaint();
}

void ScaleType1Panel::timerCallback (int timerId)
{
    // JUCE timers repeat until stopped, so this makes each one a single shot. Both timers redraw
    // the keys, and the id decides which text is refreshed with them.
    stopTimer (timerId);
    rebuildKeyboardDisplay();

    if (timerId == redrawAndNoteNamesTimer)
        refreshEditorNoteNames();
    else
        restorePresetName();
}

void ScaleType1Panel::valueChanged (juce::Value&)
{
    refreshEditorNoteNames();
}

void ScaleType1Panel::refreshEditorNoteNames()
{
    if (auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>())
        editor->refreshUnitNoteNames();
}

// The tree is the reference for the name, and the button only shows it; a missing property falls
// back to the default name.
void ScaleType1Panel::restorePresetName()
{
    const auto stored = paramTree.getProperty (scalepreset::presetNameKey, scalepreset::defaultPresetName);
    presetNameButton.setButtonText (stored.toString());
}

// ---- presets -----------------------------------------------------------------------------------

void ScaleType1Panel::initialisePreset()
{
    // Turns all twelve keys on. The flags are written before the model is told to rebuild.
    for (int key = 0; key < scalepreset::numKeys; ++key)
        state::setTreeProperty (paramTree, scalepreset::treeKey (key), 1);

    presetNameButton.setButtonText (scalepreset::defaultPresetName);
    state::setTreeProperty (paramTree, scalepreset::presetNameKey, presetNameButton.getButtonText());
    scaleModel.scheduleRebuild (initialiseRebuildDelayMs);
    // Synchronous notifications let the attachments pass the reset root and shift on to the
    // parameters before this method returns.
    rootBox.setSelectedItemIndex (0, juce::sendNotificationSync);
    rootShiftButton.setToggleState (false, juce::sendNotificationSync);
    // Has to stay last: a changed root runs onChange at once, which starts the same timer with 100
    // ms. Starting it again here replaces that with 200 ms, after the model's rebuild.
    startTimer (redrawAndNoteNamesTimer, loadRedrawDelayMs);
}

void ScaleType1Panel::loadPresetFromTree (juce::ValueTree preset, juce::String name)
{
    // Keys absent from the preset are written as 1, so no flag of the previous scale stays behind.
    for (int key = 0; key < scalepreset::numKeys; ++key)
        state::setTreeProperty (paramTree, scalepreset::treeKey (key), scalepreset::presetKeyValue (preset, key));

    state::setTreeProperty (paramTree, scalepreset::presetNameKey, name);
    presetNameButton.setButtonText (name);
    presetNameButton.setState (juce::Button::buttonNormal);
    startTimer (redrawAndNoteNamesTimer, loadRedrawDelayMs);
}

bool ScaleType1Panel::isOwnPresetDocument (const juce::ValueTree& preset) const
{
    return scalepreset::isPresetDocument (preset);
}

// Gathers the document from two places: root and root shift from the controls, the key flags from
// the tree. The root is the zero-based list index, C being 0, or -1 if nothing is selected. As a
// side effect the button takes the new name.
juce::XmlElement ScaleType1Panel::createPresetXml (juce::String name)
{
    presetNameButton.setButtonText (name);
    return scalepreset::makeDocument (name, rootBox.getSelectedItemIndex(), rootShiftButton.getToggleState(), paramTree);
}

void ScaleType1Panel::storePresetFolder()
{
    // Copies the folder to the processor and saves its settings. Outside an editor there is no
    // processor to reach, so nothing is stored.
    if (auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>())
    {
        editor->getProcessor().scalePresetFolder = presetFolder;
        editor->getProcessor().saveSettings();
    }
}

// The counterpart of storePresetFolder: fetches the folder from the processor. It returns false,
// leaving presetFolder as it was, when the panel is not inside an editor.
bool ScaleType1Panel::copySettingsFolder()
{
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    if (editor == nullptr)
        return false;

    presetFolder = editor->getProcessor().scalePresetFolder;
    return true;
}

void ScaleType1Panel::showPresetListMenu()
{
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    // A false result also means that editor is null, so this test must stay ahead of the size
    // checks, which dereference it. An editor without a size is refused because the menu's
    // dimensions are fractions of its width.
    if (! copySettingsFolder() || editor->getWidth() <= 0 || editor->getHeight() <= 0)
        return;

    showSidePanelMenu (*this, presetNameButton, buildPresetMenu(), nq::scaledSize (editor->getWidth(), 0.08f),
                       nq::scaledSize (editor->getWidth(), 0.018f));
}

void ScaleType1Panel::showPresetCommandMenu()
{
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    if (! copySettingsFolder() || editor->getWidth() <= 0 || editor->getHeight() <= 0)
        return;

    showSidePanelMenu (*this, menuButton, makePresetCommandMenu(), nq::scaledSize (editor->getWidth(), 0.18f),
                       nq::scaledSize (editor->getWidth(), 0.018f));
}

void ScaleType1Panel::stepPreset (bool next)
{
    // Fetches the folder only when none is set, while both menus fetch it each time. The name on
    // the button is what marks the current position among the presets.
    if (presetFolder.isEmpty())
        copySettingsFolder();

    loadAdjacentPreset (next, presetNameButton.getButtonText());
}

// ---- the key editor ----------------------------------------------------------------------------

void ScaleType1Panel::openEditPanel()
{
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    if (editor == nullptr)
        return;

    // An earlier box may still exist, since dismissing it only hides it. It is removed before its
    // content is replaced.
    closeEditPanel();

    keyEditor = std::make_unique<ScaleEditPanel> (paramTree);
    keyEditor->presetFolder = editor->getProcessor().scalePresetFolder;
    keyEditor->attachHostParameters (parameters);
    // The content needs its size before the box is built, because a CallOutBox fits itself around
    // its content.
    keyEditor->setSize (nq::scaledSize (editor->getWidth(), 0.18f), nq::scaledSize (editor->getHeight(), 0.35f));

    // The box becomes a child of the editor, so the button's bounds are converted to the editor's
    // coordinates for it to point at.
    keyEditorBox = std::make_unique<juce::CallOutBox> (*keyEditor, editor->getLocalArea (this, editButton.getBounds()), editor);
    keyEditorBox->setColour (juce::BubbleComponent::backgroundColourId, palette->role (popupRole, colourIndex));
    keyEditorBox->setColour (juce::BubbleComponent::outlineColourId, editBoxOutline);
    keyEditorBox->addComponentListener (this);
    // The last argument turns off deletion on dismissal, as keyEditorBox owns the box.
    keyEditorBox->enterModalState (true, nullptr, false);
}

// A dismissed box still exists but is hidden, so it counts as no box here.
juce::CallOutBox* ScaleType1Panel::getEditPanelBox() const noexcept
{
    return keyEditorBox != nullptr && keyEditorBox->isVisible() ? keyEditorBox.get() : nullptr;
}

// A dismissed box hides itself: the centre area takes the keyboard focus back.
void ScaleType1Panel::componentVisibilityChanged (juce::Component& component)
{
    // Ignores other components and the moment the box is shown.
    if (&component != keyEditorBox.get() || component.isVisible())
        return;

    if (auto* mainPanel = findParentComponentOfClass<NqMARLOv3_MainPanel>())
        mainPanel->getCentreArea().focusViewport();
}

// The order matters. The listener goes first, so that closing does not move the keyboard focus;
// the modal state ends before the box is deleted; and the box goes before keyEditor, which it
// holds by reference. Calling this with nothing open does no harm.
void ScaleType1Panel::closeEditPanel()
{
    if (keyEditorBox != nullptr)
    {
        keyEditorBox->removeComponentListener (this);

        if (keyEditorBox->isCurrentlyModal (false))
            keyEditorBox->exitModalState (0);
    }

    keyEditorBox.reset();
    keyEditor.reset();
}
