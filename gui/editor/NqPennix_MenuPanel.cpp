/*
 * Shows captions and buttons along one band and turns clicks into calls on the editor, which is
 * looked up through the parent chain at each click. Save takes a detour: askOverwriteQuestion
 * opens a call-out, whose answer comes back through performSaveCommand. The preset name travels
 * separately, from the parameter tree through a label's Value to valueChanged. resized recomputes
 * the layout, then places the buttons by position in it.
 */
#include "gui/editor/NqPennix_MenuPanel.h"

#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/editor/NqOverWritePresetWndw.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int leftAndRight = juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight;
const juce::Colour buttonOn { 0xffcccccc };
const juce::Colour textOff { 0xff808080 };
const juce::Colour questionText { 0xffdddddd };
const juce::Colour questionBoxOutline { 0xff808080 };

NqMarlov3AudioProcessorEditor* editorAbove (juce::Component& c)
{
    return c.findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();
}
} // namespace

NqPennix_MenuPanel::Layout NqPennix_MenuPanel::computeLayout (int w, int h)
{
    using nq::scaledSize;
    Layout result;

    // The margin lies above the band only and is 1 to 10 pixels, but never more than h. With h at
    // 30 it is 2, the inset is 4, and the band starts at y 6 and is 20 high.
    const int margin = juce::jmin (h, juce::jlimit (1, 10, scaledSize (h, 0.08f)));
    const int bandInset = scaledSize (h - margin, 0.15f);
    const int bandY = margin + bandInset, bandHeight = juce::jmax (0, h - margin - 2 * bandInset);

    const int sideMargin = juce::jmax (2, scaledSize (w, 0.018f));
    const int available = juce::jmax (0, w - 2 * sideMargin);
    // Each width is capped by what is still free, so a very narrow bar gives zero widths rather
    // than negative ones. A width of 1000 leaves 964 between margins of 18; captions of 95 and 99
    // then leave a run of 770.
    const int productWidth = juce::jmin (available, scaledSize (w, 0.095f));
    const int makerWidth = juce::jmin (available - productWidth, scaledSize (w, 0.099f));
    const int run = available - productWidth - makerWidth;

    result.productCaption = { sideMargin, bandY, productWidth, bandHeight };
    result.makerCaption = { sideMargin + productWidth + run, bandY, makerWidth, bandHeight };

    const int unit = juce::jmin (run, scaledSize (run, 0.12f));
    const int arrows = scaledSize (unit, 0.38f);
    // In the order version, menu, preset, previous, next, save. The factors add up to 6.36 units
    // of 12 % each, about 76 % of the run.
    const int wanted[] = { unit, scaledSize (unit, 0.8f), scaledSize (unit, 3.1f), arrows, arrows,
                           scaledSize (unit, 0.7f) };

    int x = sideMargin + productWidth, left = run;

    for (const int width : wanted)
    {
        // If the widths overrun the space left, later cells shrink, down to zero, instead of
        // running into the maker caption.
        const int taken = juce::jlimit (0, juce::jmax (0, left), width);
        result.cells.push_back ({ x, bandY, taken, bandHeight });
        x += taken;
        left -= taken;
    }

    // The seventh cell, for saveAsButton, takes the remainder, so rounding leaves no gap before
    // the maker caption.
    result.cells.push_back ({ x, bandY, juce::jmax (0, left), bandHeight });
    return result;
}

NqPennix_MenuPanel::NqPennix_MenuPanel (juce::ValueTree paramTree)
    : background (palette->role (0, 0))
{
    setUpButton (versionCaption, "ver " NQ_VERSION_STRING, {}, {}, leftAndRight);
    setUpButton (menuButton, "Menu", "menu", "Menu", leftAndRight);
    setUpButton (presetButton, {}, "preset", "Preset", leftAndRight);
    setUpButton (previousButton, "<", "preset_left", "Previous preset", leftAndRight);
    setUpButton (nextButton, ">", "preset_right", "Next preset", leftAndRight);
    setUpButton (saveButton, "Save", "save", "Overwrites the existing preset", leftAndRight);
    setUpButton (saveAsButton, "Save as", "saveas", "Saves as a new preset", leftAndRight);
    setUpButton (productCaption, NQ_PRODUCT_NAME, {}, {}, juce::Button::ConnectedOnRight);
    setUpButton (makerCaption, NQ_VENDOR_NAME, {}, {}, juce::Button::ConnectedOnLeft);

    // The captions are buttons too; letting clicks through keeps them from reacting to the
    // pointer.
    for (auto* caption : { &versionCaption, &productCaption, &makerCaption })
        caption->setInterceptsMouseClicks (false, false);

    menuButton.onClick = [this]
    {
        if (auto* editor = editorAbove (*this))
            editor->showMainMenu (menuButton);

        // Clears the look left by the click. The panel has to survive the editor call above, since
        // the button is used after it.
        menuButton.setState (juce::Button::buttonNormal);
    };
    presetButton.onClick = [this]
    {
        if (auto* editor = editorAbove (*this))
            editor->openPresetBrowser (presetButton);

        presetButton.setState (juce::Button::buttonNormal);
    };
    previousButton.onClick = [this]
    {
        if (auto* editor = editorAbove (*this))
            editor->loadAdjacentPreset (false);
    };
    nextButton.onClick = [this]
    {
        if (auto* editor = editorAbove (*this))
            editor->loadAdjacentPreset (true);
    };
    saveButton.onClick = [this]
    {
        askOverwriteQuestion();
        saveButton.setState (juce::Button::buttonNormal);
    };
    saveAsButton.onClick = [this]
    {
        if (auto* editor = editorAbove (*this))
            editor->handleMenuCommand (NqMarlov3AudioProcessorEditor::saveAsCommand);

        saveAsButton.setState (juce::Button::buttonNormal);
    };

    bindLabelToProperty (paramTree, "presetname", "Preset", presetNameLabel);
    // Adding a listener delivers no current value. The editor's one-shot timer also fills the
    // button from the processor, 200 ms after opening.
    presetNameLabel.getTextValue().addListener (this);
}

NqPennix_MenuPanel::~NqPennix_MenuPanel()
{
    // Removed before the members go, so no late change reaches a half-destroyed panel.
    presetNameLabel.getTextValue().removeListener (this);
}

void NqPennix_MenuPanel::setUpButton (juce::TextButton& button, const juce::String& text,
                                      const juce::String& componentId, const juce::String& tooltip,
                                      int connectedEdges)
{
    addAndMakeVisible (button);
    button.setButtonText (text);
    button.setComponentID (componentId);
    button.setTooltip (tooltip);
    button.setConnectedEdges (connectedEdges);
    button.setLookAndFeel (&buttonStyle.get());
    button.getProperties().set ("outlinecolor", "ff505050");
    button.getProperties().set ("fontsize", 0.6f);
    button.setColour (juce::TextButton::buttonColourId, background);
    button.setColour (juce::TextButton::buttonOnColourId, buttonOn);
    button.setColour (juce::TextButton::textColourOffId, textOff);
    button.setColour (juce::TextButton::textColourOnId, background);
}

void NqPennix_MenuPanel::askOverwriteQuestion()
{
    auto* editor = editorAbove (*this);

    if (editor == nullptr)
        return;

    const auto questionBackground = palette->role (2, 0);
    auto question = std::make_unique<NqOverWritePresetWndw> (*this, "Overwrite existing file?", questionBackground,
                                                             questionText, questionBackground, questionText,
                                                             questionText, questionBackground);
    const int width = editor->getWidth();
    // Both sides follow the editor's width, which keeps the shape: 190 by 85 at 1000. The call-out
    // fits itself round its content, so the size is set before the launch.
    question->setSize (nq::scaledSize (width, 0.19f), nq::scaledSize (width, 0.085f));

    // The call-out becomes a child of the editor, so it needs the button's area in the editor's
    // coordinates.
    const auto anchor = editor->getLocalArea (this, saveButton.getBounds());

    auto& box = juce::CallOutBox::launchAsynchronously (std::move (question), anchor, editor);
    box.setColour (juce::BubbleComponent::backgroundColourId, questionBackground);
    box.setColour (juce::BubbleComponent::outlineColourId, questionBoxOutline);
}

void NqPennix_MenuPanel::performSaveCommand (int choice)
{
    auto* editor = editorAbove (*this);

    if (editor == nullptr)
        return;

    // Any other number is ignored.
    if (choice == 0)
        editor->handleMenuCommand (NqMarlov3AudioProcessorEditor::saveOverCommand);
    else if (choice == 1)
        editor->handleMenuCommand (NqMarlov3AudioProcessorEditor::saveAsCommand);
}

void NqPennix_MenuPanel::valueChanged (juce::Value& value)
{
    const auto name = value.toString();

    // An empty name keeps the text already shown.
    if (name.isNotEmpty())
        presetButton.setButtonText (name);
}

void NqPennix_MenuPanel::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void NqPennix_MenuPanel::layoutChildren()
{
    layout = computeLayout (getWidth(), getHeight());
}

void NqPennix_MenuPanel::resized()
{
    layoutChildren();
    productCaption.setBounds (layout.productCaption);
    makerCaption.setBounds (layout.makerCaption);

    juce::TextButton* run[] = { &versionCaption, &menuButton, &presetButton, &previousButton,
                                &nextButton, &saveButton, &saveAsButton };

    // computeLayout yields seven cells in the order of run; a cell added there needs a button
    // here, or the index passes the array's end.
    for (size_t i = 0; i < layout.cells.size(); ++i)
        run[i]->setBounds (layout.cells[i]);
}
