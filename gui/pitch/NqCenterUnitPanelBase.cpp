/*
 * Provides the frame of a unit panel: a narrow header strip with the power button, a side column,
 * a body and an optional lower pane. layoutHeader works out the shared areas and paths and then
 * hands over to the expanded or the minimised layout, which finishes or replaces them. The power
 * button drives setUnitEnabled and can be tied to a plug-in parameter. A right click opens the
 * preset menu, and a double click toggles minimiseButton.
 */
#include "gui/pitch/NqCenterUnitPanelBase.h"

#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/LayoutMath.h"

namespace
{
constexpr float outlineCorner = 4.0f;

int nearest (float x)
{
    return juce::roundToInt (x);
}
} // namespace

NqCenterUnitPanelBase::NqCenterUnitPanelBase (juce::Colour colour) : unitColour (colour)
{
    setUpPowerButton();
    setUpMenuButton();

    launchChooser = [this] (const ChooserRequest& request) { launchNativePresetChooser (presetChooser, request); };
    openFolderInFileManager = [] (const juce::File& folder) { folder.startAsProcess(); };
}

NqCenterUnitPanelBase::~NqCenterUnitPanelBase()
{
    presetChooser.reset();
    // The attachment listens to powerButton, so it has to go while the button still exists.
    powerAttachment.reset();
    powerButton.setLookAndFeel (nullptr);
    menuButton.setLookAndFeel (nullptr);
}

void NqCenterUnitPanelBase::setUpPowerButton()
{
    addAndMakeVisible (powerButton);
    powerButton.setButtonText ("Power");
    powerButton.setLookAndFeel (&powerButtonStyle.get());
    powerButton.setClickingTogglesState (true);
    powerButton.setTooltip ("Unit on/off");
    powerButton.getProperties().set ("svgname", "power");
    powerButton.getProperties().set ("scale", (double) 0.91f);
    // The toggle state has already changed when this runs. An attached parameter also sets the
    // button with a notification, so automation reaches setUnitEnabled by the same path.
    powerButton.onClick = [this] { setUnitEnabled (powerButton.getToggleState()); };
}

void NqCenterUnitPanelBase::setUpMenuButton()
{
    // Never given a size: it only anchors the overwrite question.
    addAndMakeVisible (menuButton);
    menuButton.setButtonText ("Menu");
    menuButton.setLookAndFeel (&svgButtonStyle.get());
    menuButton.setTooltip ("Menu");
    menuButton.getProperties().set ("svgname", "menu");
    menuButton.getProperties().set ("scale", (double) 0.85f);
}

void NqCenterUnitPanelBase::attachPowerParameter (juce::AudioProcessorValueTreeState& state,
                                                  const juce::String& parameterId)
{
    // The old attachment must go before the new one is built. A new attachment at once sets the
    // button to its parameter's value, and an old one still listening would write that value into
    // the previous parameter.
    powerAttachment.reset();
    powerAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, parameterId, powerButton);
    powerButton.setParameterId (parameterId);
}

void NqCenterUnitPanelBase::refreshHeaderColours()
{
    const auto c = isMinimised() ? headerColourMinimised : headerColourNormal;

    // On and off share the header's colour, so the button blends into the strip and the two states
    // differ only in text colour.
    powerButton.setColour (juce::TextButton::buttonColourId, c);
    powerButton.setColour (juce::TextButton::buttonOnColourId, c);
    powerButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff202020));
    powerButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffcfcfcf));

    menuButton.setColour (juce::TextButton::buttonColourId, c);
    menuButton.setColour (juce::TextButton::buttonOnColourId, c);
    menuButton.setColour (juce::TextButton::textColourOnId, c);
    menuButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffcfcfcf));
}

void NqCenterUnitPanelBase::layoutHeader()
{
    const int w = getWidth(), h = getHeight();
    const auto W = (float) w, H = (float) h;

    // Too narrow to lay out; the areas and paths of the previous layout stay as they were.
    if (w <= 10)
        return;

    headerPath.clear();
    outlinePath.clear();
    outlinePath.addRoundedRectangle (0.5f, 0.5f, W - 1.0f, H - 1.0f, outlineCorner);

    const int hw = juce::jmin (w, nq::scaledSize (w, 0.0155f));
    headerArea = { 0.0f, 0.0f, (float) hw, H };
    // Only the left corners are rounded, to follow the panel's outline; the right side meets the
    // body with a straight edge.
    headerPath.addRoundedRectangle (0.0f, 0.0f, (float) hw, H, outlineCorner, outlineCorner, true, false, true, false);
    outlinePath.addRectangle ((float) hw, 0.0f, 1.0f, H);

    float upperHeight = H;

    // lowerArea is updated only while the pane is open, so its value means nothing otherwise. With
    // h = 600, a half share and a pad of 9, the dividing line is at 300, lowerArea starts at 309
    // and is 282 high, and the upper part keeps 300 - 2 = 298.
    if (lowerPaneButton.getToggleState())
    {
        const float share = lowerPaneSizeButton.getToggleState() ? 0.333f : 0.5f;
        const float lh = juce::jmin (H, H * share);
        outlinePath.addRectangle (0.5f, H - lh, W - 1.0f, 0.25f);

        const int pad = juce::jlimit (2, 12, nq::scaledSize (h, 0.015f));
        lowerArea = { hw + pad, nearest (H - lh) + pad, juce::jmax (0, (w - hw) - 2 * pad),
                      juce::jmax (0, nearest (lh) - 2 * pad) };
        upperHeight = (H - lh) - juce::jmin (H - lh, 2.0f);
    }

    if (isMinimised())
        layoutMinimised (w, minimisesToHeaderRow ? juce::jmin (hw, h) : h);
    else
        layoutExpanded (w, h, (float) hw, upperHeight);
}

void NqCenterUnitPanelBase::layoutExpanded (int w, int h, float headerWidth, float upperHeight)
{
    const int hw = nearest (headerWidth);
    bodyArea = { hw, 0, nearest ((float) w - headerWidth), nearest (upperHeight) };

    const int k = juce::jmin (bodyArea.getWidth(), nq::scaledSize (bodyArea.getWidth(), 0.1562f));
    // Taken from bodyArea before the column is cut off it. With hw = 15, a body 985 wide and k =
    // 154, the column starts at 15 and the remaining body is 831 wide from x = 169, where the
    // divider also lies.
    sideColumnArea = { bodyArea.getX(), 0, k, bodyArea.getHeight() };
    bodyArea.removeFromLeft (k);

    dividerPath.clear();
    dividerPath.addRectangle ((float) (sideColumnArea.getX() + k), 0.0f, 1.0f, (float) sideColumnArea.getHeight());

    const int s = nq::scaledSize (hw, 0.95f);
    // jmin makes 1 the upper limit here, so the inset is at most one pixel at any size.
    const int i = juce::jmin (nq::scaledSize (s, 0.07f), 1);
    const int g = juce::jmax (1, nq::scaledSize (h, 0.02f));
    powerButton.setBounds (i + 1, g + 1, juce::jmax (0, juce::jmax (0, hw - 2 * i) - 2),
                           juce::jmax (0, juce::jmax (0, s - 2 * i) - 2));
}

void NqCenterUnitPanelBase::layoutMinimised (int w, int h)
{
    headerArea = { 0.0f, 0.0f, (float) w, (float) h };
    // Drops the strip edge and pane line that layoutHeader has just added, as the header now fills
    // the whole minimised area.
    outlinePath.clear();
    outlinePath.addRoundedRectangle (0.0f, 0.0f, (float) w, (float) h, outlineCorner);

    const int m = juce::jmax (2, nq::scaledSize (w, 0.01f));
    const int b = juce::jmax (0, nq::scaledSize (h, 1.2f));
    powerButton.setBounds (m + 1, 1, juce::jmax (0, b - 2), juce::jmax (0, h - 2));
}

void NqCenterUnitPanelBase::mouseDown (const juce::MouseEvent& e)
{
    if (! e.mods.isRightButtonDown())
        return;

    // The menu is sized from the editor and shown inside it, so without an editor of real size
    // there is nothing to open.
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    if (editor == nullptr || editor->getWidth() < 1 || editor->getHeight() < 1)
        return;

    const auto options = juce::PopupMenu::Options()
                             .withMinimumWidth (nq::scaledSize (editor->getWidth(), 0.155f))
                             .withStandardItemHeight (nq::scaledSize (editor->getHeight(), 0.045f))
                             .withMaximumNumColumns (2)
                             .withParentComponent (editor)
                             .withTargetScreenArea (juce::Rectangle<int> (1, 1) + e.getScreenPosition());

    // The menu returns at once and answers later, when the panel may have been deleted, hence the
    // SafePointer. Closing the menu without a choice gives id 0, which is passed on as well.
    buildPresetMenu().showMenuAsync (options, [safePanel = juce::Component::SafePointer<NqCenterUnitPanelBase> (this)] (int id)
    {
        if (auto* panel = safePanel.getComponent())
            panel->handlePresetMenuResult (id);
    });
}

void NqCenterUnitPanelBase::mouseUp (const juce::MouseEvent&)
{
    // An interval of 0 turns off repeated drag events, a setting that applies to the whole desktop
    // and not just to this panel.
    juce::Desktop::getInstance().beginDragAutoRepeat (0);
}

void NqCenterUnitPanelBase::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (e.getNumberOfClicks() > 1)
        minimiseButton.setToggleState (! minimiseButton.getToggleState(), juce::sendNotification);
}
