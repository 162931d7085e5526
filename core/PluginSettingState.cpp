#include "core/PluginSettingState.h"

#include "state/BoundedRead.h"
#include "state/SafeFileWrite.h"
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

// JUCE's properties file form ("PROPERTIES" holding "VALUE" elements with "name" and "val"),
// with no more values than a settings file has any use for. JUCE's own properties file reads
// the file again by path, unguarded, every time it is opened; here the file is opened once and
// only the bytes of that one read are parsed.
std::unique_ptr<juce::PropertySet> PluginSettingState::readSettingsFile()
{
    juce::MemoryBlock bytes;
    const auto read = presetfiles::readFileBounded (getSettingsFile(), (juce::int64) maxSettingsFileBytes, bytes);

    if (read == presetfiles::ReadOutcome::missing)
        return std::make_unique<juce::PropertySet>();

    if (read != presetfiles::ReadOutcome::read)
        return {};

    const auto document = state::parseXmlBytes (bytes);

    if (document == nullptr || document->getTagName() != "PROPERTIES"
        || document->getNumChildElements() > maxSettingsValues)
        return {};

    return settingsFromDocument (*document);
}

// As JUCE reads its properties files: a value held as a child element is that element's text.
std::unique_ptr<juce::PropertySet> PluginSettingState::settingsFromDocument (const juce::XmlElement& document)
{
    auto settings = std::make_unique<juce::PropertySet>();

    for (const auto* value : document.getChildWithTagNameIterator ("VALUE"))
    {
        const auto name = value->getStringAttribute ("name");

        if (name.isEmpty())
            continue;

        const auto* element = value->getFirstChildElement();
        settings->setValue (name, element != nullptr
                                      ? juce::var (element->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()))
                                      : juce::var (value->getStringAttribute ("val")));
    }

    return settings;
}

// The file holds exactly what a save writes, in JUCE's properties file form, through the safe
// write (a failed save keeps the previous file).
bool PluginSettingState::writeSettingsFile (juce::PropertySet settings)
{
    juce::XmlElement document ("PROPERTIES");
    const auto& values = settings.getAllProperties();

    for (int i = 0; i < values.size(); ++i)
    {
        auto* value = document.createNewChildElement ("VALUE");
        value->setAttribute ("name", values.getAllKeys()[i]);
        value->setAttribute ("val", values.getAllValues()[i]);
    }

    juce::MemoryOutputStream text;
    document.writeTo (text);
    return presetfiles::writeFileSafely (getSettingsFile(), text.getMemoryBlock(), presetfiles::MissingFolders::create)
           == presetfiles::SaveOutcome::saved;
}

// The refused file is kept beside the new one as the file name + ".bad" (replacing an earlier
// one), so what it held can still be recovered by hand. Without that copy nothing is replaced.
bool PluginSettingState::keepRefusedSettingsFile()
{
    const auto target = getSettingsFile();
    return target.getParentDirectory().createDirectory() && target.moveFileTo (refusedSettingsCopy());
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
    auto settings = readSettingsFile();

    if (settings == nullptr)
        settings = std::make_unique<juce::PropertySet>();

    const auto& file = *settings;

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
    // Every save follows a change by the user: a refused file gives way to a new one.
    if (readSettingsFile() == nullptr && ! keepRefusedSettingsFile())
        return;

    writeSettingsFile (settingsToSave());
}

// Only what is written here is kept: a legacy folder key was taken over on load, and left in the
// file it would override the folder saved under the current key at every later load; any other
// key nothing writes would only be carried from save to save.
juce::PropertySet PluginSettingState::settingsToSave() const
{
    juce::PropertySet file;
    const bool sizeKnown = windowWidth >= 1;

    file.setValue ("presetLocation", presetFolder.toString());
    file.setValue ("openglonoff", openGlOn);
    file.setValue ("window_width", sizeKnown ? windowWidth : defaultWindowWidth);
    file.setValue ("window_height", sizeKnown ? windowHeight : defaultWindowHeight);
    file.setValue ("window_scalefactor", (double) limitScaleFactor (windowScaleFactor));
    file.setValue ("resize_rightcorner", resizeRightCorner);
    file.setValue ("skinmode", skinMode);

    for (const auto& folder : kindFolders)
        file.setValue (folder.key, this->*folder.member);

    std::array<juce::String, numControllers> mapCopy;

    {
        const juce::ScopedLock sl (midiMapLock);
        mapCopy = midiMap;
    }

    for (int controller = 0; controller < numControllers; ++controller)
        file.setValue (midiMapKey (controller), mapCopy[(size_t) controller]);

    return file;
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
