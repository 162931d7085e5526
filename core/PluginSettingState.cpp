#include "core/PluginSettingState.h"

#include "state/XmlDocumentReader.h"

#include <cmath>

namespace
{
const char* const productFolder = "Norquill/NQ-KELVO free/";

juce::String documentsPath (const juce::String& relativePath)
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
        .getChildFile (productFolder + relativePath)
        .getFullPathName();
}
} // namespace

const std::array<PluginSettingState::KindFolder, 8> PluginSettingState::kindFolders { {
    { &PluginSettingState::scalePresetFolder, "preset_scale", "presetLocation_scale" },
    { &PluginSettingState::chordPresetFolder, "preset_chord", "presetLocation_chord" },
    { &PluginSettingState::customChordPresetFolder, "preset_customchord", "presetLocation_customchord" },
    { &PluginSettingState::pitchSeqPresetFolder, "preset_pchseq", nullptr },
    { &PluginSettingState::paramSeqPresetFolder, "preset_prmseq", nullptr },
    { &PluginSettingState::ccSeqPresetFolder, "preset_ccseq", nullptr },
    { &PluginSettingState::octTpSeqPresetFolder, "preset_octseq", nullptr },
    { &PluginSettingState::ccRackPresetFolder, "preset_ccrk", nullptr } } };

PluginSettingState::PluginSettingState (juce::CriticalSection& lockForMidiMap)
    : scalePresetFolder (documentsPath ("Scale")),
      chordPresetFolder (documentsPath ("Chord")),
      customChordPresetFolder (documentsPath ("Custom Chord")),
      pitchSeqPresetFolder (documentsPath ("SEQ Unit/Pitch SEQ")),
      paramSeqPresetFolder (documentsPath ("SEQ Unit/Param SEQ")),
      ccSeqPresetFolder (documentsPath ("SEQ Unit/CC SEQ")),
      octTpSeqPresetFolder (documentsPath ("SEQ Unit/OctTp SEQ")),
      ccRackPresetFolder (documentsPath ("SEQ Unit/CC Rack")),
      presetFolder (juce::String()),
      midiMapLock (lockForMidiMap)
{
}

// A chooser still open closes with it; nothing is saved here.
PluginSettingState::~PluginSettingState() = default;

juce::String PluginSettingState::defaultPresetFolder()
{
    return documentsPath ("KELVO free Preset");
}

juce::PropertiesFile::Options PluginSettingState::settingsFileOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "NQ-KELVO free";
    options.filenameSuffix = "ini";
    // A full path: JUCE would otherwise put the folder under the home folder on Linux.
    options.folderName = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                             .getChildFile ("Norquill")
                             .getFullPathName();
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.millisecondsBeforeSaving = 3000;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.processLock = nullptr;
    return options;
}

juce::String PluginSettingState::midiMapKey (int controller)
{
    return "midimap" + juce::String (controller + 1);
}

float PluginSettingState::limitScaleFactor (double factor)
{
    // A value that is not a number reads as the smallest factor, as a non-numeric text does.
    if (! std::isfinite (factor))
        return minWindowScaleFactor;

    return juce::jlimit (minWindowScaleFactor, maxWindowScaleFactor, (float) factor);
}

// JUCE's properties file form, with no more values than a settings file has any use for:
// reading a value costs a search through those before it, so many values cost their square.
bool PluginSettingState::isAcceptableSettingsFile (const juce::File& file)
{
    if (! file.exists())
        return true;

    const auto document = state::parseXmlFile (file, maxSettingsFileBytes);
    return document != nullptr && document->getTagName() == "PROPERTIES"
           && document->getNumChildElements() <= maxSettingsValues;
}

juce::PropertiesFile* PluginSettingState::openSettingsFile()
{
    // JUCE's own reader recurses without limit and trusts what it reads; it only ever sees a
    // file that the guarded reader accepted.
    if (! isAcceptableSettingsFile (getSettingsFile()))
        return nullptr;

    appProperties.setStorageParameters (settingsFileOptions());
    return appProperties.getUserSettings();
}

// The refused file is kept beside the new one as the file name + ".bad" (replacing an earlier
// one), so what it held can still be recovered by hand. Without that copy nothing is replaced.
bool PluginSettingState::replaceRefusedSettingsFile()
{
    const auto target = getSettingsFile();

    if (! target.getParentDirectory().createDirectory())
        return false;

    if (target.exists() && ! target.moveFileTo (refusedSettingsCopy()))
        return false;

    juce::TemporaryFile temporary (target);

    return temporary.getFile().replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<PROPERTIES/>\n")
        && temporary.overwriteTargetFileWithTemporary();
}

juce::File PluginSettingState::refusedSettingsCopy()
{
    const auto file = getSettingsFile();
    return file.getSiblingFile (file.getFileName() + ".bad");
}

//==============================================================================
void PluginSettingState::loadSettings()
{
    // A refused file reads as a missing one, and stays as it is until a setting is changed.
    const juce::PropertySet missing;
    auto* opened = openSettingsFile();
    const juce::PropertySet& file = opened != nullptr ? *opened : missing;

    presetFolder = file.getValue ("presetLocation", defaultPresetFolder());

    for (const auto& folder : kindFolders)
        this->*folder.member = file.getValue (folder.key, this->*folder.member);

    openGlOn = file.getBoolValue ("openglonoff", false);

    const int width = file.getIntValue ("window_width", defaultWindowWidth);
    const int height = file.getIntValue ("window_height", defaultWindowHeight);
    windowScaleFactor = limitScaleFactor (file.getDoubleValue ("window_scalefactor", 1.0));
    resizeRightCorner = file.getBoolValue ("resize_rightcorner", true);
    setWindowSize (width, height);

    for (const auto& folder : kindFolders)
        if (folder.legacyKey != nullptr)
            this->*folder.member = file.getValue (folder.legacyKey, this->*folder.member);

    std::array<juce::String, numControllers> loadedMap;

    for (int controller = 0; controller < numControllers; ++controller)
        loadedMap[(size_t) controller] = file.getValue (midiMapKey (controller));

    {
        const juce::ScopedLock sl (midiMapLock);
        midiMap.swap (loadedMap);
    }

    skinMode = file.getIntValue ("skinmode", 0);
}

void PluginSettingState::saveSettings()
{
    auto* file = openSettingsFile();

    // Every save follows a change by the user: a refused file gives way to a new one.
    if (file == nullptr && replaceRefusedSettingsFile())
        file = openSettingsFile();

    if (file == nullptr)
        return;

    const bool sizeKnown = windowWidth >= 1;

    file->setValue ("presetLocation", presetFolder.toString());
    file->setValue ("openglonoff", openGlOn);
    file->setValue ("window_width", sizeKnown ? windowWidth : defaultWindowWidth);
    file->setValue ("window_height", sizeKnown ? windowHeight : defaultWindowHeight);
    file->setValue ("window_scalefactor", (double) limitScaleFactor (windowScaleFactor));
    file->setValue ("resize_rightcorner", resizeRightCorner);
    file->setValue ("skinmode", skinMode);

    for (const auto& folder : kindFolders)
        file->setValue (folder.key, this->*folder.member);

    std::array<juce::String, numControllers> mapCopy;

    {
        const juce::ScopedLock sl (midiMapLock);
        mapCopy = midiMap;
    }

    for (int controller = 0; controller < numControllers; ++controller)
        file->setValue (midiMapKey (controller), mapCopy[(size_t) controller]);

    removeUnwrittenKeys (*file);
    file->saveIfNeeded();
}

// The file holds only what the last save wrote. A legacy folder key was taken over on load; left
// in the file it would override the folder saved under the current key at every later load. Any
// other key nothing writes would only be carried from save to save.
void PluginSettingState::removeUnwrittenKeys (juce::PropertiesFile& file)
{
    juce::StringArray written { "presetLocation", "openglonoff", "window_width", "window_height",
                                "window_scalefactor", "resize_rightcorner", "skinmode" };

    for (const auto& folder : kindFolders)
        written.add (folder.key);

    for (int controller = 0; controller < numControllers; ++controller)
        written.add (midiMapKey (controller));

    const auto present = file.getAllProperties().getAllKeys();

    for (const auto& key : present)
        if (! written.contains (key))
            file.removeValue (key);
}

//==============================================================================
void PluginSettingState::setPresetFolder (const juce::String& path)
{
    presetFolder = path;
    saveSettings();
}

void PluginSettingState::setCurrentPresetFile (const juce::String& path)
{
    currentPresetFile = path;
}

void PluginSettingState::setCurrentPresetName (const juce::String& name)
{
    currentPresetName = name;
}

void PluginSettingState::setCurrentPresetFolder (const juce::String& path)
{
    currentPresetFolder = path;
}

void PluginSettingState::presetFolderChosen (const juce::File& folder)
{
    if (folder == juce::File())
        return;

    presetFolder = folder.getFullPathName();
    saveSettings();
}

void PluginSettingState::setWindowSize (int width, int height)
{
    if (width == windowWidth)
        return;

    windowWidth = width;
    windowHeight = height;
}

void PluginSettingState::setWindowScaleFactor (float factor)
{
    if (factor == windowScaleFactor)
        return;

    windowScaleFactor = factor;
    saveSettings();
}

void PluginSettingState::setResizeRightCorner (bool on)
{
    if (on == resizeRightCorner)
        return;

    resizeRightCorner = on;
    saveSettings();
}
