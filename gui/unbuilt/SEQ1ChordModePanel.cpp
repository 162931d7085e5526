/*
 * Keeps a chord of up to five notes in five menus and edits it through a call-out box. The menus'
 * selections are the single store: openChordEditor passes on values that refer to them, so the
 * editor's changes appear here with no copying back. editorBox doubles as the open flag and as the
 * handle by which the destructor dismisses the box. The constructor sets provisional colours, so
 * refreshColours has to run before the first paint and again after colourIndex or
 * alternateBackground changes.
 */
#include "gui/unbuilt/SEQ1ChordModePanel.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/unbuilt/ChordNoteItems.h"
#include "gui/unbuilt/SEQ1ChordModeEditPanel.h"

namespace
{
constexpr int panelRole = 1;
constexpr int alternateRole = 2;
constexpr int popupRole = 3;
constexpr int accentRole = 4;
constexpr int editTextRole = 5;
constexpr int menuOutlineRole = 14;
constexpr int menuTextRole = 15;
constexpr int pitchUnitRole = 36;
// Both operands are doubles, as integer 2 / 3 would give 0.
constexpr double boxOutlineShade = 2.0 / 3.0;
} // namespace

SEQ1ChordModePanel::SEQ1ChordModePanel()
{
    for (auto& menu : noteMenus)
        setupNoteMenu (menu);

    setupEditButton();
}

SEQ1ChordModePanel::~SEQ1ChordModePanel()
{
    // The open editor goes with its owner, and with it the capture it may have armed. The box
    // belongs to JUCE's modal manager, which deletes it (and the editor) once its modal state ends.
    if (auto* box = editorBox.getComponent())
    {
        // Has to happen while this panel still has its parents, because the processor is reached
        // by walking up to the plug-in editor.
        stopChordCapture();
        box->setVisible (false);
        // Deletion follows later from the message loop, so the box can briefly outlive this panel.
        // It is hidden first for that reason, and the editor holds its owner through a
        // SafePointer.
        box->exitModalState (0);
    }

    // The shared styles may be deleted with this panel if it is their last user, and JUCE asserts
    // when a LookAndFeel goes while components still use it.
    for (auto& menu : noteMenus)
        menu.setLookAndFeel (nullptr);

    editButton.setLookAndFeel (nullptr);
}

void SEQ1ChordModePanel::setupNoteMenu (KeyboardMenu& menu)
{
    addAndMakeVisible (menu);
    menu.setName ("NoteMenu");
    menu.setLookAndFeel (&noteMenuStyle.get());
    menu.getProperties().set ("fontsize", 0.65);
    menu.setColour (juce::ComboBox::backgroundColourId, palette->role (panelRole, colourIndex));
    menu.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff505050));
    menu.setColour (juce::ComboBox::textColourId, juce::Colour (0xff202020));
    menu.setScrollWheelEnabled (true);
    menu.setTextWhenNothingSelected ("--");
    // The octave base is read once, at construction.
    chordnotes::fillNoteMenu (menu, chordnotes::octaveBase());
}

void SEQ1ChordModePanel::setupEditButton()
{
    addAndMakeVisible (editButton);
    editButton.setLookAndFeel (&editButtonStyle.get());
    editButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffc0c0c0));
    editButton.setColour (juce::TextButton::buttonColourId, palette->role (panelRole, colourIndex));
    editButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff505050));
    editButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffc0c0c0));
    editButton.onClick = [this] { openChordEditor(); };
}

void SEQ1ChordModePanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

// Two rows of three equal cells: menus 0 to 2 above, 3 and 4 below, and the edit button in the
// sixth cell. At 304 x 100, with scaledSize giving m = 5, c = 99 and rh = 43, x0 is 3, the upper
// menus start at y = 6, the lower ones at 53, and the button sits at (201, 52).
void SEQ1ChordModePanel::resized()
{
    int m = nq::scaledSize (getHeight(), 0.05f);

    if (m < 3)
        m = 2;

    // Clamped, like the heights below, so that a tiny panel yields empty bounds instead of
    // negative sizes.
    const int iw = juce::jmax (getWidth() - 4, 0);
    const int c = nq::scaledSize (iw, 0.33f);
    const int x0 = (iw - 3 * c) / 2 + 2;
    const int ih = juce::jmax (getHeight() - 2 * m, 0);
    const int rh = juce::jmin (ih, nq::scaledSize (ih, 0.48f));
    // Menus are inset by one pixel at top and bottom, while the button fills its row's height.
    const int menuHeight = juce::jmax (rh - 2, 0);

    for (int i = 0; i < 3; ++i)
        noteMenus[(size_t) i].setBounds (x0 + i * c, m + 1, c, menuHeight);

    for (int i = 3; i < numNotes; ++i)
        noteMenus[(size_t) i].setBounds (x0 + (i - 3) * c, m + ih - rh + 1, c, menuHeight);

    editButton.setBounds (x0 + 2 * c, m + ih - rh, c, rh);
}

// JUCE also calls this when a parent is enabled or disabled, and isEnabled() takes the parents
// into account.
void SEQ1ChordModePanel::enablementChanged()
{
    for (auto& menu : noteMenus)
        menu.setAlpha (isEnabled() ? 1.0f : 0.5f);
}

void SEQ1ChordModePanel::refreshColours()
{
    backgroundColour = palette->role (alternateBackground ? alternateRole : panelRole, colourIndex);
    accentColour = palette->role (accentRole, colourIndex);

    for (auto& menu : noteMenus)
    {
        menu.colourIndex = colourIndex;
        // The alternate look changes the menus' accent too, but the panel's own accentColour,
        // which the chord editor receives, stays on accentRole.
        menu.accentColour = palette->role (alternateBackground ? pitchUnitRole : accentRole, colourIndex);
        menu.setColour (juce::ComboBox::backgroundColourId, palette->role (panelRole, colourIndex));
        menu.setColour (juce::ComboBox::outlineColourId, palette->role (menuOutlineRole, colourIndex));
        menu.setColour (juce::ComboBox::textColourId, palette->role (menuTextRole, colourIndex));
    }

    editButton.setColour (juce::TextButton::buttonOnColourId, palette->role (panelRole, colourIndex));
    editButton.setColour (juce::TextButton::buttonColourId, palette->role (panelRole, colourIndex));
    editButton.setColour (juce::TextButton::textColourOffId, palette->role (editTextRole, colourIndex));
    editButton.setColour (juce::TextButton::textColourOnId, palette->role (panelRole, colourIndex));
    repaint();
}

void SEQ1ChordModePanel::stopChordCapture()
{
    if (auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>())
        editor->getProcessor().chordCaptureSlot = -1;
}

void SEQ1ChordModePanel::openChordEditor()
{
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    // One editor at a time: a second one's end would stop the first one's capture.
    if (editor == nullptr || editorBox != nullptr)
        return;

    std::array<juce::Value, numNotes> chord;

    // These values carry item ids, not indices; 0 means nothing is selected.
    for (size_t i = 0; i < chord.size(); ++i)
        chord[i].referTo (noteMenus[i].getSelectedIdAsValue());

    auto content = std::make_unique<SEQ1ChordModeEditPanel> (*this, chord, accentColour);
    // The size must be set before launching: the call-out box fits itself around its content, and
    // ownership of the content moves away in the launch call.
    content->setSize (nq::scaledSize (editor->getWidth(), 0.97f), nq::scaledSize (editor->getHeight(), 0.4f));

    // The area is converted to the plug-in editor's coordinates because that editor is passed as
    // the box's parent.
    auto& box = launchCallOut (std::move (content), editor->getLocalArea (this, getLocalBounds()), editor);
    box.setColour (juce::BubbleComponent::backgroundColourId, palette->role (popupRole, colourIndex));
    box.setColour (juce::BubbleComponent::outlineColourId, nq::darkenChannels (accentColour, boxOutlineShade));
    // The SafePointer turns null once the box is deleted, which lets the next click open an editor
    // again.
    editorBox = &box;
}
