#pragma once

#include "gui/editor/InEditorFileDialog.h"
#include "gui/editor/NqMainMenuHandler.h"
#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/NqCLAF_Base.h"

#include <juce_audio_processors/juce_audio_processors.h>

class NqMarlov3AudioProcessor;
class NqMARLOv3_MainPanel;
class NqMessageWindow;
class Marlov3GlobalData;
class CtrPtchSqData;
class LfoData;
class ScaleData;
class ChordData;

// The plug-in's editor: sizes and scales the window from the settings, holds the main panel,
// shows full-window messages, accepts dropped preset archives and answers the processor's refresh
// command after a state load. Message thread only.
class NqMarlov3AudioProcessorEditor : public NqMainMenuHandler,
                                      public juce::AudioProcessorEditor,
                                      public juce::FileDragAndDropTarget,
                                      public juce::DragAndDropContainer,
                                      public juce::MultiTimer
{
public:
    static constexpr int baseWidth = 1000;
    static constexpr int baseHeight = 398;
    static constexpr float aspectRatio = 2.5125628f;
    static constexpr int stateLoadedCommand = 1000;

    NqMarlov3AudioProcessorEditor (NqMarlov3AudioProcessor& owner, Marlov3GlobalData* global, CtrPtchSqData* pitch,
                                   LfoData* lfo, ScaleData* scale, ChordData* chord,
                                   const juce::Value& modulationRefresh, const juce::Value& hoveredModulatorSource);
    ~NqMarlov3AudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void handleCommandMessage (int commandId) override;
    void timerCallback (int timerId) override;

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    void handleMenuCommand (int commandId) override;

    void resetWindowSize();
    void setHoveredModulator (const juce::String& name, bool entering);
    void refreshSaveButtons();
    void refreshUnitNoteNames();
    void showFolderPermissionMessage();
    void showPresetFolderNotFoundMessage();
    void closeMessageWindow();

    // The top bar's menu and preset buttons.
    void showMainMenu (juce::Button& anchor);
    void openPresetBrowser (juce::Button& anchor);
    void loadAdjacentPreset (bool next);
    void loadPresetByMenuId (int id);

    // Main presets: save over the current preset (false) or as a new one (true); the save-as
    // dialog's completion with the file it gave; load an archive.
    void savePreset (bool saveAs);
    void onSavePresetChosen (const juce::File& chosen);
    void loadPresetFile (const juce::File& file);
    juce::FileChooser* getSaveChooser() noexcept { return saveDialog.getChooser(); }
    InEditorFileDialog& getSaveDialog() noexcept { return saveDialog; }

    // "Set Preset Folder Location": the folder dialog, inside the editor.
    void choosePresetFolder();
    InEditorFileDialog& getPresetFolderDialog() noexcept { return presetFolderDialog; }

    // The preset folder and its user sub-folder, made when missing and possible (see
    // presetfiles::ensureUserPresetFolder); the user sub-folder, or File() when there is none.
    juce::File ensurePresetFolders();

    // Shows a folder in the desktop's file manager; replaceable for tests.
    std::function<bool (const juce::File&)> folderOpener = [] (const juce::File& folder) { return folder.startAsProcess(); };

    NqMarlov3AudioProcessor& getProcessor() noexcept { return processor; }
    NqMARLOv3_MainPanel* getMainPanel() noexcept { return mainPanel.get(); }
    NqMessageWindow* getMessageWindow() noexcept { return messageWindow.get(); }

    // Whether the host may resize the editor; FL Studio and Ardour may only through the corner
    // (Ardour keeps a window it may resize at least at its opening size, so a shrink was lost).
    // Read at construction and again by the delayed set-up 10 ms later, so tests can set them
    // before then.
    bool hostIsFlStudio = false;
    bool hostIsArdour = false;

    juce::Value modulationRefreshValue;
    juce::Value hoveredModulator;
    juce::String pendingSavePath;

    enum TimerIds
    {
        resizeSetupTimer = 9,
        presetNameTimer = 10 // shows the stored preset name once, a while after opening
    };

private:

    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;
    juce::SharedResourcePointer<GuiPalette> palette;
    std::unique_ptr<NqMARLOv3_MainPanel> mainPanel;
    std::unique_ptr<NqMessageWindow> messageWindow;
    NqMarlov3AudioProcessor& processor;
    InEditorFileDialog saveDialog { *this, { baseWidth, baseHeight } };
    InEditorFileDialog presetFolderDialog { *this, { baseWidth, baseHeight } };

    void applyResizeLimits();
    void applyHostResizing();
    void showPresetNameOnTopBar();
    void showMessage (const juce::String& text, const juce::String& secondText, float heightFactor);
    void storeWindowSize();
    void releaseDefaultStyleIfLast();

    void zoom (int commandId);
    void initialiseAll();
    void openPresetFolder();
    void showAbout();
    void openSaveAsChooser();
    juce::File saveAsStartFolder();
    void onSaveDialogClosed (const juce::File& chosen, const juce::File& shownFolder);
    void askWhetherToReplace (const juce::String& existingFileName);
    void showCouldNotSaveMessage();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NqMarlov3AudioProcessorEditor)
};
