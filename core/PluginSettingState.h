#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <atomic>
#include <memory>

// What belongs to the user rather than to a project: preset folders, the editor window's size
// and scale, two display switches and the MIDI-learn map, kept in one settings file per user.
// Everything here runs on the message thread, except that the audio thread reads and (when
// learning) writes the MIDI-learn map under `midiMapLock`.
class PluginSettingState
{
public:
    static constexpr int numControllers = 128;
    static constexpr float minWindowScaleFactor = 0.4f;
    static constexpr float maxWindowScaleFactor = 8.0f;
    // A settings file holds a few kilobytes and 143 values; a larger one, or one with more
    // values than this, is refused.
    static constexpr size_t maxSettingsFileBytes = 1024 * 1024;
    static constexpr int maxSettingsValues = 1024;

    // `midiMapLock` guards `midiMap` and `midiLearnTarget`; the owner shares it with the audio thread.
    explicit PluginSettingState (juce::CriticalSection& midiMapLock);
    virtual ~PluginSettingState();

    // The options of the settings file: "NQ-KELVO free.ini" in the folder "Norquill" of the
    // user's application data folder (on Linux ~/.config/Norquill, not JUCE's default ~/Norquill).
    static juce::PropertiesFile::Options settingsFileOptions();
    static juce::File getSettingsFile() { return settingsFileOptions().getDefaultFile(); }
    // Where a refused settings file is kept when a save replaces it.
    static juce::File refusedSettingsCopy();

    void loadSettings();
    void saveSettings();

    virtual void setPresetFolder (const juce::String& path);
    virtual void setCurrentPresetFile (const juce::String& path);
    virtual void setCurrentPresetName (const juce::String& name);
    void setCurrentPresetFolder (const juce::String& path);

    // The completion of the editor's folder dialog for the main preset folder: a chosen folder
    // is saved at once; an empty file (cancelled) changes nothing.
    void presetFolderChosen (const juce::File& folder);

    // Stores both values when the width differs from the current width; does not save.
    void setWindowSize (int width, int height);
    void setWindowScaleFactor (float factor);
    void setResizeRightCorner (bool on);

    bool openGlOn = false;
    juce::String currentPresetFile;
    juce::String currentPresetFolder;
    juce::Value currentPresetName;

    juce::String scalePresetFolder;
    juce::String chordPresetFolder;
    juce::String customChordPresetFolder;
    juce::String pitchSeqPresetFolder;
    juce::String paramSeqPresetFolder;
    juce::String ccSeqPresetFolder;
    juce::String octTpSeqPresetFolder;
    juce::String ccRackPresetFolder;

    int skinMode = 1;
    int windowWidth = 1140, windowHeight = 650;
    const int defaultWindowWidth = 1140, defaultWindowHeight = 650;
    float windowScaleFactor = 1.0f;
    bool resizeRightCorner = true;

    std::atomic<bool> midiLearnArmed { false };
    // The host-parameter id learnt for each controller number 0..127; empty = none.
    std::array<juce::String, numControllers> midiMap;
    juce::String midiLearnTarget;

    juce::Value presetFolder;

    // The main preset folder when the settings name none.
    static juce::String defaultPresetFolder();

protected:
    juce::CriticalSection& midiMapLock;

private:
    // One preset-kind folder: its member, the key it is saved under, and the legacy key that
    // replaces it on load when present.
    struct KindFolder
    {
        juce::String PluginSettingState::*member;
        const char* key;
        const char* legacyKey;
    };

    static const std::array<KindFolder, 8> kindFolders;

    // The values of the settings file, read once through the guarded reader: none when there is
    // no file, null when it was refused.
    static std::unique_ptr<juce::PropertySet> readSettingsFile();
    static std::unique_ptr<juce::PropertySet> settingsFromDocument (const juce::XmlElement& document);
    static bool keepRefusedSettingsFile();
    juce::PropertySet settingsToSave() const;
    static bool writeSettingsFile (juce::PropertySet settings);
    static float limitScaleFactor (double factor);
    static juce::String midiMapKey (int controller);

    JUCE_DECLARE_NON_COPYABLE (PluginSettingState)
};
