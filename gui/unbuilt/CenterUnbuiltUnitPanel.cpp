/*
 * Provides what the unit panels have in common: caption, snapshot choice, preset content and a
 * background made of vector shapes. A derived panel's layout fills the header, outline, divider
 * and separator paths; rebuildBackground hands them to drawables in a composite behind the
 * controls. Changes of the minimise button arrive in valueChanged, which runs the layout again.
 * Presets go out of and into the GUI-state tree under that tree's lock.
 */
#include "gui/unbuilt/CenterUnbuiltUnitPanel.h"

#include "gui/foundation/ColourShading.h"
#include "state/TreeEditLock.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr double backgroundShade = 0.42553192;
constexpr double minimisedShade = 0.71428573;
constexpr float outlineCorner = 4.0f;
constexpr int minimumLaidOutWidth = 10; // the base lays out no header at or below this width
constexpr int captionGap = 4;
constexpr juce::uint32 captionTextColour = 0xffcfcfcf;
} // namespace

// identity is declared before modulatorArea, so the initialiser list can already read the unit's
// kind and index from it. In the body unitColour has to be set before headerColourMinimised, which
// is a darker form of it.
CenterUnbuiltUnitPanel::CenterUnbuiltUnitPanel (int kind, int unit, juce::ValueTree units, juce::ValueTree modulators,
                                                LfoData* lfo, juce::ValueTree gui)
    : NqCenterUnitPanelBase (juce::Colours::black),
      identity (kind, unit),
      unitTree (std::move (units)),
      modulatorArea (std::move (modulators), lfo, identity.unitIndex, identity.kind),
      guiState (std::move (gui))
{
    unitKind = identity.kind;
    unitIndex = identity.unitIndex;
    unitColour = unitRoleColour();
    presetExtension = unitPresetExtensions[(size_t) unitKind];
    headerColourNormal = palette->unitShade (identity.shadeIndex);
    headerColourMinimised = nq::darkenChannels (unitColour, minimisedShade);
    powerButton.getProperties().set ("uniti", unitIndex);

    backgroundComposite.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (backgroundComposite);
    // The composite is added after the base's own children, so it is sent behind them; it also
    // ignores the mouse to let clicks reach the panel.
    backgroundComposite.toBack();
    addAndMakeVisible (snapSelector);
    snapSelector.setVerticalLayout();
    addAndMakeVisible (modulatorArea);
    setUpCaption();
    minimiseButton.getToggleStateValue().addListener (this);
}

void CenterUnbuiltUnitPanel::setUpCaption()
{
    addAndMakeVisible (captionLabel);
    captionLabel.setLookAndFeel (&captionStyle.get());
    captionLabel.setInterceptsMouseClicks (false, false);
    captionLabel.setJustificationType (juce::Justification::centredLeft);
    captionLabel.getProperties().set ("bgcolor", "0");
    captionLabel.getProperties().set ("fontsize", 0.7);
    captionLabel.getProperties().set ("fontface", "SemiBold");
    captionLabel.setColour (juce::Label::textColourId, juce::Colour (captionTextColour));
}

void CenterUnbuiltUnitPanel::layoutCaption()
{
    // A turn left over from the expanded layout would otherwise also apply to the minimised
    // caption, which runs horizontally.
    captionLabel.setTransform ({});

    if (minimiseButton.getToggleState())
    {
        const int x = powerButton.getRight() + captionGap;
        captionLabel.setText (identity.longCaption, juce::dontSendNotification);
        captionLabel.setBounds (x, 1, juce::jmax (0, getWidth() - x - captionGap), juce::jmax (0, getHeight() - 2));
        return;
    }

    // Laid out along the strip, then turned a quarter to read upwards.
    const int top = powerButton.getBottom() + captionGap;
    const int bottom = getHeight() - captionGap;
    captionLabel.setText (identity.shortCaption, juce::dontSendNotification);
    captionLabel.setBounds (0, 0, juce::jmax (0, bottom - top), top < bottom ? (int) headerArea.getWidth() : 0);
    // Maps a point (x, y) to (y, bottom - x). With top 60 and bottom 196 the label is 136 long:
    // its start lands at y 196 and its end at y 60, so the text reads from bottom to top.
    captionLabel.setTransform ({ 0.0f, 1.0f, 0.0f, -1.0f, 0.0f, (float) bottom });
}

CenterUnbuiltUnitPanel::~CenterUnbuiltUnitPanel()
{
    // DrawableComposite deletes the children it still holds when it is destroyed. The shapes are
    // members of backgroundShapes, so they have to be taken out first.
    backgroundComposite.removeAllChildren();
    minimiseButton.getToggleStateValue().removeListener (this);
    captionLabel.setLookAndFeel (nullptr);
}

// Uses colour index 0 whatever colourIndex the panel currently has, so unitColour does not change
// with it.
juce::Colour CenterUnbuiltUnitPanel::unitRoleColour() const
{
    return palette->role (identity.colourRole, 0);
}

std::unique_ptr<juce::XmlElement> CenterUnbuiltUnitPanel::createPresetXml (const juce::String& presetName) const
{
    if (! guiState.isValid())
        return {};

    std::unique_ptr<juce::XmlElement> xml;
    {
        // The lock is needed only while the tree is copied to XML. The name is then set on the
        // copy and never enters the GUI state.
        const juce::ScopedLock sl (state::treeLockFor (guiState));
        xml = guiState.createXml();
    }

    if (xml != nullptr)
        xml->setAttribute ("presetname", presetName);

    return xml;
}

bool CenterUnbuiltUnitPanel::applyPresetDocument (const juce::ValueTree& preset)
{
    // Only a saved GUI state, and only the keys this state has: a file adds nothing to what the
    // plug-in saves.
    if (! guiState.isValid() || preset.getType() != guiState.getType())
        return false;

    // Set directly under the lock already held: looking the lock up again would take the
    // registry's lock inside the tree lock, the reverse of the lookup's own order.
    const juce::ScopedLock sl (state::treeLockFor (guiState));
    // A ValueTree copy refers to the same data, so writing to this non-const handle changes
    // guiState itself.
    auto tree = guiState;

    for (int i = 0; i < preset.getNumProperties(); ++i)
    {
        const auto key = preset.getPropertyName (i);

        // Keys the state lacks, such as a "presetname" it does not hold, are skipped. The null
        // undo manager keeps the change out of any undo history. The result is true even when no
        // key matched.
        if (tree.hasProperty (key))
            tree.setProperty (key, preset[key], nullptr);
    }

    return true;
}

// Both buttons notify, so listeners react as they would to a click; a button already in the wanted
// state sends nothing.
void CenterUnbuiltUnitPanel::initialiseUnit()
{
    minimiseButton.setToggleState (false, juce::sendNotification);
    powerButton.setToggleState (true, juce::sendNotification);
}

int CenterUnbuiltUnitPanel::readSnapshotIndex()
{
    // The slider value is truncated and held within 0..7, so 7.9 and 9 both give 7.
    // getCurrentSnapshot returns this stored result and does not read the slider again.
    currentSnapshot = juce::jlimit (0, 7, (int) snapSelector.valueSlider.getValue());
    return currentSnapshot;
}

void CenterUnbuiltUnitPanel::valueChanged (juce::Value& value)
{
    // JUCE passes listeners a copy of the Value, so the source is compared and not the address.
    // resized is called directly because the panel's size need not have changed, and being virtual
    // it reaches the derived layout.
    if (value.refersToSameSourceAs (minimiseButton.getToggleStateValue()))
        resized();
}

void CenterUnbuiltUnitPanel::refreshUnitColours()
{
    currentColour = palette->role (backgroundRole, colourIndex);
    snapSelector.applyColours (palette->role (2, colourIndex), palette->role (33, colourIndex),
                               palette->role (identity.colourRole, colourIndex), palette->role (2, colourIndex),
                               palette->role (2, colourIndex), palette->role (32, colourIndex), 1.05f);
    refreshHeaderColours();
    rebuildBackground();
    repaint();
}

bool CenterUnbuiltUnitPanel::collapseWhenTooSmall()
{
    // A width of 10 collapses the panel, 11 does not; the height plays no part.
    if (getWidth() > minimumLaidOutWidth)
        return false;

    // Too small for a header: nothing is drawn or placed rather than the last size's shapes.
    for (auto* path : { &headerPath, &outlinePath, &dividerPath, &snapshotSeparator })
        path->clear();

    bodyArea = sideColumnArea = lowerArea = {};
    captionLabel.setTransform ({});

    // The composite is left alone, as its content comes from the paths just cleared; the other
    // children get empty bounds and so cannot appear.
    for (auto* child : getChildren())
        if (child != &backgroundComposite)
            child->setBounds ({});

    return true;
}

void CenterUnbuiltUnitPanel::rebuildBackground()
{
    backgroundComposite.removeAllChildren();

    // The same four shapes serve both the minimised and the expanded look, so strokes from the
    // previous pass are reset first.
    for (auto& shape : backgroundShapes)
    {
        shape.setStrokeType (juce::PathStrokeType (0.0f));
        shape.setStrokeFill (juce::Colours::transparentBlack);
    }

    if (minimiseButton.getToggleState())
    {
        juce::Path whole;
        whole.addRoundedRectangle (0.0f, 0.0f, (float) getWidth(), (float) getHeight(), outlineCorner);
        // Minimised, one rounded rectangle is the whole background; the other three shapes stay
        // out of the composite.
        backgroundShapes[0].setPath (whole);
        backgroundShapes[0].setFill (headerColourMinimised);
        backgroundComposite.addAndMakeVisible (backgroundShapes[0]);
        return;
    }

    const auto d = nq::darkenChannels (unitColour, backgroundShade);
    // The order is both the drawing order, back to front, and the meaning of the indices below: 1
    // is the outline, 2 the header. Reordering the list means changing those too.
    const juce::Path* paths[] = { &dividerPath, &outlinePath, &headerPath, &snapshotSeparator };

    for (size_t i = 0; i < backgroundShapes.size(); ++i)
    {
        backgroundShapes[i].setPath (*paths[i]);
        backgroundShapes[i].setFill (d);
        backgroundComposite.addAndMakeVisible (backgroundShapes[i]);
    }

    // The outline alone is stroked and not filled; a fill would cover the divider drawn beneath
    // it.
    backgroundShapes[1].setFill (juce::Colours::transparentBlack);
    backgroundShapes[1].setStrokeType (juce::PathStrokeType (1.0f));
    backgroundShapes[1].setStrokeFill (d);
    backgroundShapes[2].setFill (palette->unitShade (identity.shadeIndex));
}

void CenterUnbuiltUnitPanel::paint (juce::Graphics& g)
{
    // currentColour is set in refreshUnitColours, and the composite then draws over this fill.
    g.fillAll (currentColour);
}
