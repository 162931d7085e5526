/*
 * Builds the popup menus and turns a chosen entry into a call of handleMenuCommand. The main menu
 * has fixed command ids, whereas the preset browser takes its ids from a listing that is stored
 * here when the menu is built. That stored listing later translates a chosen id back into a file,
 * so an id is meaningful only with the listing it came from. Menus are shown asynchronously, and
 * the answer arrives after the show call has returned.
 */
#include "gui/editor/NqMainMenuHandler.h"

#include "gui/foundation/LayoutMath.h"

namespace
{
// Entry i belongs to command firstZoomCommand + i, so the 16 texts must match the range up to
// lastZoomCommand: "100%" is entry 5 and has the id 100000024.
const char* const zoomTexts[] = { "50%",  "60%",  "70%",  "80%",  "90%",  "100%", "110%", "120%",
                                  "130%", "140%", "150%", "160%", "170%", "180%", "190%", "200%" };

// Only web addresses are opened; the build decides which.
juce::URL webLink (const char* address)
{
    const juce::URL url (address);
    const auto scheme = url.getScheme();
    // An address with another scheme, or with none, becomes an empty URL.
    return scheme == "https" || scheme == "http" ? url : juce::URL();
}

// The settings hold the folder as text; only an absolute path names a folder.
juce::File folderAt (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}

// Declared ahead because addItems and addFolder call each other, one level of folders at a time.
void addFolder (juce::PopupMenu& menu, const presetfiles::PresetMenuFolder& folder);

void addItems (juce::PopupMenu& menu, const std::vector<presetfiles::PresetMenuFolder>& folders,
               const std::vector<presetfiles::PresetItem>& presets)
{
    // Subfolders are listed above the presets of the same level. The ids come from the listing and
    // are not counted here, so the order of the entries does not affect them.
    for (const auto& folder : folders)
        addFolder (menu, folder);

    for (const auto& preset : presets)
        menu.addItem (preset.id, preset.name, true, preset.ticked);
}

void addFolder (juce::PopupMenu& menu, const presetfiles::PresetMenuFolder& folder)
{
    juce::PopupMenu subMenu;
    addItems (subMenu, folder.subFolders, folder.presets);
    menu.addSubMenu (folder.name, subMenu, true);
}
} // namespace

NqMainMenuHandler::NqMainMenuHandler()
{
    // The index is the offset from firstLinkCommand in the main menu: 0 for the home page, 1 for
    // the manual, 2 for the bug report.
    linkButtons[0].setURL (webLink (NQ_URL_HOME));
    linkButtons[1].setURL (webLink (NQ_URL_MANUAL));
    linkButtons[2].setURL (webLink (NQ_URL_BUG_REPORT));
}

juce::PopupMenu NqMainMenuHandler::buildMainMenu() const
{
    juce::PopupMenu resize;

    for (int i = 0; i <= lastZoomCommand - firstZoomCommand; ++i)
        resize.addItem (firstZoomCommand + i, zoomTexts[i]);

    juce::PopupMenu menu;
    menu.addItem (initialiseAllCommand, "Initialize All Param Values");
    menu.addSeparator();
    menu.addItem (setPresetFolderCommand, "Set Preset Folder Location");
    menu.addItem (openPresetFolderCommand, "Open Preset Folder");
    menu.addSeparator();
    menu.addSubMenu ("Resize", resize);
    menu.addSeparator();
    menu.addItem (resetWindowSizeCommand, "Reset Window Size");
    menu.addSeparator();
    menu.addItem (firstLinkCommand, "Visit Norquill");
    menu.addItem (firstLinkCommand + 1, "Go to Manual Page");
    menu.addItem (firstLinkCommand + 2, "Bug Report");
    menu.addSeparator();
    menu.addItem (aboutCommand, "About");
    return menu;
}

void NqMainMenuHandler::showMainMenu (juce::Rectangle<int> editorArea, juce::Component& targetButton,
                                      juce::Component* parent)
{
    // Without a parent nothing is shown, as the parent's lifetime decides whether the answer may
    // be delivered.
    if (parent != nullptr)
        showMenu (buildMainMenu(), editorArea, targetButton, parent, 0.23f, 16);
}

juce::PopupMenu NqMainMenuHandler::buildPresetBrowserMenu (const juce::String& presetFolderPath,
                                                           const juce::String& currentPresetPath)
{
    // Replaces the stored listing before the menu is filled from it, so the ids shown and the ids
    // looked up later agree. Ids from an earlier menu no longer count.
    presetListing = presetfiles::listPresetBrowser (folderAt (presetFolderPath), currentPresetPath);
    juce::PopupMenu menu;
    addItems (menu, presetListing.subFolders, presetListing.presets);
    return menu;
}

void NqMainMenuHandler::collectPresetPaths (const juce::String& presetFolderPath, const juce::String& currentPresetPath)
{
    // Fills the same listing as the browser menu does, but without building a menu.
    presetListing = presetfiles::collectPresetPaths (folderAt (presetFolderPath), currentPresetPath);
}

void NqMainMenuHandler::showPresetBrowserMenu (juce::Rectangle<int> editorArea, juce::Component& targetButton,
                                               const juce::String& presetFolderPath,
                                               const juce::String& currentPresetPath, juce::Component* parent)
{
    if (parent != nullptr)
        showMenu (buildPresetBrowserMenu (presetFolderPath, currentPresetPath), editorArea, targetButton, parent,
                  0.17f, 8);
}

juce::File NqMainMenuHandler::getPresetPathForMenuId (int id, const juce::String& presetFolderPath)
{
    // A folder without presets leaves the list empty, so the next call scans it again.
    if (presetListing.paths.isEmpty())
        collectPresetPaths (presetFolderPath, {});

    return presetfiles::presetFileForId (presetListing, id);
}

void NqMainMenuHandler::showMenu (juce::PopupMenu menu, juce::Rectangle<int> editorArea,
                                  juce::Component& targetButton, juce::Component* parent, float widthFactor,
                                  int columns)
{
    const auto mouse = juce::Desktop::getMousePosition();
    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (&targetButton)
                             .withTargetScreenArea ({ mouse.x, mouse.y, 0, 0 })
                             .withMinimumWidth (nq::scaledSize (editorArea.getWidth(), widthFactor))
                             .withStandardItemHeight (nq::scaledSize (editorArea.getHeight(), 0.05f))
                             .withMaximumNumColumns (columns);

    // The editor may be closed while the menu is open: the answer then goes nowhere.
    menu.showMenuAsync (options, [this, safeParent = juce::Component::SafePointer<juce::Component> (parent)] (int result)
    {
        // JUCE reports 0 when the menu is dismissed without a choice. The captured handler is used
        // only while the parent lives, so the parent must not outlive it. Commands and preset ids
        // arrive through this same call and therefore have to stay distinct; the commands start at
        // 100000001.
        if (safeParent != nullptr && result > 0)
            handleMenuCommand (result);
    });
}
