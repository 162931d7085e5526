/*
 * Opens a preset menu without blocking and hands the choice to the panel's handler once the user
 * has decided. The ids given to the items in makePresetCommandMenu are the results that the
 * handler receives.
 */
#include "gui/global/SidePanelMenu.h"

namespace
{
constexpr int maxColumns = 16;
}

void showSidePanelMenu (EffectUnitPanelBae& panel, juce::Button& button, juce::PopupMenu menu,
                        int minimumWidth, int itemHeight)
{
    const auto options = juce::PopupMenu::Options()
                             .withMinimumWidth (minimumWidth)
                             .withStandardItemHeight (itemHeight)
                             .withMaximumNumColumns (maxColumns)
                             .withTargetComponent (&button)
                             .withTargetScreenArea (button.getScreenBounds());

    // The callback runs after this function has returned, so it holds safe pointers, which turn
    // null when their component is deleted.
    menu.showMenuAsync (options, [safePanel = juce::Component::SafePointer<EffectUnitPanelBae> (&panel),
                                  safeButton = juce::Component::SafePointer<juce::Button> (&button)] (int result)
    {
        if (safePanel == nullptr || safeButton == nullptr)
            return;

        // A menu dismissed without a choice gives 0, which is not passed on.
        if (result > 0)
            safePanel->handlePresetMenuResult (result, safeButton.getComponent());

        // Checked again because the handler may have led to the button's deletion.
        if (safeButton != nullptr)
            safeButton->setState (juce::Button::buttonNormal);
    });
}

juce::PopupMenu makePresetCommandMenu()
{
    juce::PopupMenu menu;
    menu.addItem (PresetMenuCommands::saveCommand, "Save");
    menu.addItem (PresetMenuCommands::saveAsCommand, "Save as...");
    menu.addSeparator();
    menu.addItem (PresetMenuCommands::initialiseCommand, "Initialize");
    menu.addSeparator();
    menu.addItem (PresetMenuCommands::openFolderCommand, "Open Preset Folder");
    menu.addItem (PresetMenuCommands::setFolderCommand, "Set Preset Folder");
    return menu;
}
