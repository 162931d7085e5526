#include "gui/editor/NqMarlov3AudioProcessorEditor.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMARLOv3_MainPanel.h"
#include "gui/editor/NqMessageWindow.h"
#include "gui/foundation/LayoutMath.h"

namespace
{
constexpr int resizeSetupDelayMs = 10;
constexpr int presetNameDelayMs = 200;
constexpr float minimumScale = 0.55f;
constexpr float maximumScale = 4.0f;
constexpr float defaultScale = 1.0f;
constexpr int scalePanelRedrawDelayMs = 100;

const juce::Colour messageOutline { 0xff505050 };
const juce::Colour messageText { 0xffdddddd };

// The settings object clamps the stored scale when it loads the file; a scale that is not a finite
// number must still not size the window. The editor opens inside its resize limits: a host sizes
// its window from the first size it is told and may not follow a change made before the window
// is attached (a stored 50 % or 800 % would leave it cut off or too large).
float openingScale (float stored)
{
    if (! std::isfinite (stored))
        return defaultScale;

    return juce::jlimit (minimumScale, maximumScale, stored);
}
} // namespace

NqMarlov3AudioProcessorEditor::NqMarlov3AudioProcessorEditor (NqMarlov3AudioProcessor& owner,
                                                              Marlov3GlobalData* global, CtrPtchSqData* pitch,
                                                              LfoData* lfo, ScaleData* scale, ChordData* chord,
                                                              const juce::Value& modulationRefresh,
                                                              const juce::Value& hoveredModulatorSource)
    : juce::AudioProcessorEditor (owner),
      processor (owner)
{
    modulationRefreshValue.referTo (modulationRefresh);
    hoveredModulator.referTo (hoveredModulatorSource);
    juce::LookAndFeel::setDefaultLookAndFeel (&baseStyle.get());
    hoveredModulator = "off";
    hostIsFlStudio = juce::PluginHostType().isFruityLoops();
    hostIsArdour = juce::PluginHostType().isArdour();

    mainPanel = std::make_unique<NqMARLOv3_MainPanel> (owner.valueTreeState, owner.mainTree, owner.paramTree, global,
                                                       pitch, lfo, scale, chord, hoveredModulator);
    addAndMakeVisible (*mainPanel);
    mainPanel->colourIndex = 1;
    mainPanel->refreshColours();

    const float s = openingScale (owner.windowScaleFactor);
    setSize (nq::scaledSize (baseWidth, s), nq::scaledSize (baseHeight, s));

    // Resizable before the host builds its window around the editor: a host asks once whether
    // the editor can be resized (Ardour's VST3 window refuses later size requests when it could
    // not, and puts the editor back to the old size).
    applyResizeLimits();
    startTimer (resizeSetupTimer, resizeSetupDelayMs);
    startTimer (presetNameTimer, presetNameDelayMs);
    refreshSaveButtons();

    // A new user's first save must land where the browser lists presets.
    ensurePresetFolders();
}

NqMarlov3AudioProcessorEditor::~NqMarlov3AudioProcessorEditor()
{
    stopTimer (resizeSetupTimer);
    stopTimer (presetNameTimer);
    storeWindowSize();

    saveDialog.close();
    presetFolderDialog.close();
    messageWindow.reset();
    mainPanel.reset();
    releaseDefaultStyleIfLast();
}

void NqMarlov3AudioProcessorEditor::storeWindowSize()
{
    const int width = getWidth(), height = getHeight();

    if (width != processor.windowWidth)
        processor.setWindowSize (width, height);

    const float scale = (float) juce::jmax (width, 1) / (float) baseWidth;

    if (scale != processor.windowScaleFactor)
        processor.setWindowScaleFactor (scale);

    processor.saveSettings();
}

// Components, menus and call-outs without a style of their own draw with JUCE's default; it must
// not be left pointing at the shared style once the last editor has released it.
void NqMarlov3AudioProcessorEditor::releaseDefaultStyleIfLast()
{
    if (baseStyle.getReferenceCount() == 1 && &juce::LookAndFeel::getDefaultLookAndFeel() == &baseStyle.get())
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

void NqMarlov3AudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void NqMarlov3AudioProcessorEditor::resized()
{
    if (mainPanel != nullptr)
        mainPanel->setBounds (getLocalBounds());

    saveDialog.fitToParent();
    presetFolderDialog.fitToParent();
}

void NqMarlov3AudioProcessorEditor::timerCallback (int timerId)
{
    if (timerId == resizeSetupTimer)
    {
        stopTimer (resizeSetupTimer);
        applyHostResizing();
    }
    else if (timerId == presetNameTimer)
    {
        stopTimer (presetNameTimer);
        showPresetNameOnTopBar();
    }
}

void NqMarlov3AudioProcessorEditor::applyResizeLimits()
{
    setResizeLimits (nq::scaledSize (baseWidth, minimumScale), nq::scaledSize (baseHeight, minimumScale),
                     nq::scaledSize (baseWidth, maximumScale), nq::scaledSize (baseHeight, maximumScale));
    applyHostResizing();

    if (auto* sizeLimits = getConstrainer())
        sizeLimits->setFixedAspectRatio (aspectRatio);
}

// Applied again by the delayed set-up (after which tests have set `hostIsFlStudio`); changes no
// size.
void NqMarlov3AudioProcessorEditor::applyHostResizing()
{
    setResizable (! hostIsFlStudio && ! hostIsArdour, true);
}

void NqMarlov3AudioProcessorEditor::showPresetNameOnTopBar()
{
    if (mainPanel != nullptr)
        mainPanel->getTopBar().presetButton.setButtonText (processor.getPresetName());
}

void NqMarlov3AudioProcessorEditor::handleCommandMessage (int commandId)
{
    if (commandId != stateLoadedCommand || mainPanel == nullptr)
        return;

    mainPanel->getCentreArea().focusViewport();
    mainPanel->getBottomPanel().startScalePanelRedraw (scalePanelRedrawDelayMs);
    mainPanel->getBottomPanel().startScalePanelRefresh();
}

void NqMarlov3AudioProcessorEditor::resetWindowSize()
{
    setBounds (getX(), getY(), baseWidth, baseHeight);
}

void NqMarlov3AudioProcessorEditor::setHoveredModulator (const juce::String& name, bool entering)
{
    if (entering && hoveredModulator.toString().isNotEmpty())
        hoveredModulator = name;
    else
        hoveredModulator = "off";
}

void NqMarlov3AudioProcessorEditor::refreshSaveButtons()
{
    if (mainPanel == nullptr)
        return;

    auto& bar = mainPanel->getTopBar();
    bar.saveButton.setEnabled (true);
    bar.saveButton.setButtonText ("Save");
    bar.saveAsButton.setEnabled (true);
    bar.saveAsButton.setButtonText ("Save As");
}

void NqMarlov3AudioProcessorEditor::refreshUnitNoteNames()
{
    if (mainPanel == nullptr)
        return;

    if (auto* pitchPanel = mainPanel->getCentreArea().getContent().getUnitPanel())
        pitchPanel->refreshNoteNames();

    mainPanel->getBottomPanel().startScalePanelRedraw (scalePanelRedrawDelayMs);
}

void NqMarlov3AudioProcessorEditor::showMessage (const juce::String& text, const juce::String& secondText,
                                                 float heightFactor)
{
    auto window = std::make_unique<NqMessageWindow> (text, secondText, heightFactor, messageOutline, messageText,
                                                     juce::Colours::black, juce::Colours::black,
                                                     juce::Colours::black, juce::Colours::black);
    messageWindow = std::move (window);
    messageWindow->setAlwaysOnTop (true);
    addAndMakeVisible (*messageWindow);
    messageWindow->setBounds (0, 0, getWidth(), getHeight());
}

void NqMarlov3AudioProcessorEditor::showFolderPermissionMessage()
{
    showMessage ("Folder permission denied.", "Please check the folder permissions.", 0.21f);
}

void NqMarlov3AudioProcessorEditor::showPresetFolderNotFoundMessage()
{
    showMessage ("Preset folder not found", {}, 0.21f);
}

void NqMarlov3AudioProcessorEditor::closeMessageWindow()
{
    if (messageWindow == nullptr)
        return;

    removeChildComponent (messageWindow.get());
    messageWindow->setVisible (false);
    messageWindow->setEnabled (false);
    messageWindow.reset();
}

bool NqMarlov3AudioProcessorEditor::isInterestedInFileDrag (const juce::StringArray&)
{
    return true;
}

void NqMarlov3AudioProcessorEditor::filesDropped (const juce::StringArray& files, int, int)
{
    if (files.isEmpty())
        return;

    const juce::File first (files[0]);

    // Case matters: only ".zip" in lower case names a preset archive.
    if (first.getFileExtension() == ".zip")
        loadPresetFile (first);
}
