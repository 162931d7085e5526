#pragma once

#include "state/PresetListing.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

// The editor's primary base: builds and shows the main menu and the preset browser, keeps the
// browser's menu ids and their preset files, and dispatches every chosen command to the editor
// through handleMenuCommand.
class NqMainMenuHandler
{
public:
    enum Commands
    {
        saveOverCommand = 100000001,
        saveAsCommand = 100000002,
        initialiseAllCommand = 100000003,
        setPresetFolderCommand = 100000006,
        openPresetFolderCommand = 100000007,
        firstLinkCommand = 100000008,
        aboutCommand = 100000013,
        resetWindowSizeCommand = 100000014,
        firstZoomCommand = 100000019,
        lastZoomCommand = 100000034
    };

    NqMainMenuHandler();
    virtual ~NqMainMenuHandler() = default;

    virtual void handleMenuCommand (int) {}

    juce::PopupMenu buildMainMenu() const;
    void showMainMenu (juce::Rectangle<int> editorArea, juce::Component& targetButton, juce::Component* parent);

    // Rebuilds the id-to-file list from the preset folder and returns the browser menu.
    juce::PopupMenu buildPresetBrowserMenu (const juce::String& presetFolderPath, const juce::String& currentPresetPath);
    void showPresetBrowserMenu (juce::Rectangle<int> editorArea, juce::Component& targetButton,
                                const juce::String& presetFolderPath, const juce::String& currentPresetPath,
                                juce::Component* parent);

    // Refills the id-to-file list from the preset folder: the browser's presets, then the ones
    // lying directly in the folder.
    void collectPresetPaths (const juce::String& presetFolderPath, const juce::String& currentPresetPath);

    // The file behind a browser id of the last build; File() when there is none or it is gone.
    // An empty list (the last build found no preset) is refilled from the preset folder first.
    juce::File getPresetPathForMenuId (int id, const juce::String& presetFolderPath);

    const presetfiles::PresetListing& getPresetListing() const noexcept { return presetListing; }
    const juce::URL& getLinkUrl (int index) const { return linkButtons[(size_t) index].getURL(); }

protected:
    std::array<juce::HyperlinkButton, 3> linkButtons;

private:
    presetfiles::PresetListing presetListing;

    void showMenu (juce::PopupMenu menu, juce::Rectangle<int> editorArea, juce::Component& targetButton,
                   juce::Component* parent, float widthFactor, int columns);
};
