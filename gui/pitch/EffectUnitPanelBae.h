#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/pitch/PresetChooser.h"
#include "gui/pitch/PresetMenuCommands.h"

#include <functional>
#include <memory>

// The base of the side panels that keep presets of their own as small XML files (custom scale,
// scale key editor, chord editor): it lists the preset folder into a menu, saves, saves as, loads
// by menu id, steps to the next or previous preset, opens or chooses the folder and answers the
// overwrite question. What a preset holds, how it is applied and where the folder is kept are the
// subclass's, through the virtual hooks. Nothing here shows a message. Message thread only.
class EffectUnitPanelBae : public NqGuiBase,
                           public PresetMenuCommands
{
public:
    static constexpr int firstPresetId = 1005;

    EffectUnitPanelBae();
    ~EffectUnitPanelBae() override;

    // Hooks for the subclass.
    virtual void initialisePreset() {}
    // The preset menus' results; `anchor` is where the overwrite question points.
    virtual void handlePresetMenuResult (int id, juce::Component* anchor);
    virtual void loadPresetFromTree (juce::ValueTree, juce::String) {}
    // Whether a parsed file is a preset of this panel's kind; one that is not loads nothing, as a
    // file that does not parse. Here: any document.
    virtual bool isOwnPresetDocument (const juce::ValueTree&) const { return true; }
    virtual void storePresetFolder() {}
    // The document a save writes. Here: an empty element named after the preset.
    virtual juce::XmlElement createPresetXml (juce::String presetName);
    // A save target whose folder cannot be written, and a Save as without a preset folder.
    virtual void saveTargetUnavailable() {}
    virtual void presetFolderUnavailable() {}

    // An element name for a preset document that XML readers accept.
    static juce::String xmlTagFor (const juce::String& presetName);

    // 0 overwrites the current preset, 1 saves as a new one.
    void performSaveCommand (int choice) override;

    juce::PopupMenu buildPresetMenu();
    void addPresetFilesToMenu (juce::PopupMenu& menu, const juce::String& folder);
    void savePreset (int command);
    void loadPresetAt (int position);
    void loadAdjacentPreset (bool next, const juce::String& storedName);
    // The choosers' completions; File() is a cancelled chooser.
    void onSaveAsChosen (const juce::File& chosen);
    void onPresetFolderChosen (const juce::File& chosen);

    juce::StringArray presetFiles;
    juce::String presetFolder;
    juce::String currentPresetFile;
    juce::String presetExtension;

    // How choosers are shown and a folder is opened in the desktop's file manager; tests replace
    // them.
    std::function<void (const PresetChooserRequest&)> launchChooser;
    std::function<void (const juce::File& folder)> openFolderInFileManager;

private:
    std::unique_ptr<juce::FileChooser> presetChooser;
    // A Save as target that appending the extension made into an existing file: written only once
    // the overwrite question is answered "Overwrite".
    juce::File pendingSaveAsFile;
    juce::Component::SafePointer<juce::Component> overwriteAnchor;

    void askBeforeOverwriting();
    void writePresetFile (const juce::File& file);
};
