/*
 * Builds a popup from a copy of the box's menu and shows it asynchronously. preparePopup gathers
 * the ticks, columns and item sizes; showPopup displays the result and, when the menu closes,
 * passes a chosen ID back to the box.
 */
#include "gui/foundation/NqComboBox.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
int countChoices (const juce::PopupMenu& menu)
{
    int count = 0;

    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        if (! it.getItem().isSeparator)
            ++count;

    return count;
}

void tickOnly (juce::PopupMenu& menu, int selectedId)
{
    // Goes into submenus, unlike countChoices, which counts a submenu as one item. Items with ID 0
    // are left as they are, since 0 stands for no selection.
    for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
        if (auto& item = it.getItem(); item.itemID != 0)
            item.isTicked = item.itemID == selectedId;
}

// Up to 8 choices use one column, 9 start two and 17 start four.
int columnsFor (int choices)
{
    return choices <= 8 ? 1 : (choices <= 16 ? 2 : 4);
}
} // namespace

std::optional<NqComboBox::PopupRequest> NqComboBox::preparePopup()
{
    // Working on a copy keeps the placeholder and the ticks out of the box's own menu.
    auto menu = *getRootMenu();
    const auto choices = countChoices (menu);

    if (choices == 0)
        menu.addItem (1, "----", false, false);
    else
        tickOnly (menu, getSelectedId());

    auto* editor = findParentComponentOfClass<juce::AudioProcessorEditor>();

    if (editor == nullptr)
        return std::nullopt;

    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (this)
                             .withTargetScreenArea (getScreenBounds())
                             .withParentComponent (editor)
                             .withItemThatMustBeVisible (getSelectedId())
                             .withMinimumWidth (juce::jmax (20, (int) (0.059 * editor->getWidth())))
                             .withMinimumNumColumns (columnsFor (choices))
                             .withMaximumNumColumns (16)
                             .withStandardItemHeight (juce::jmax (12, (int) (0.033 * editor->getHeight())));

    return PopupRequest { std::move (menu), options };
}

void NqComboBox::showPopup()
{
    auto request = preparePopup();

    if (! request.has_value())
        return;

    // The box may be deleted while the menu is open, so the callback holds a safe pointer. A
    // result of 0 means the menu was dismissed, which leaves the selection alone.
    request->menu.showMenuAsync (request->options, [safeThis = SafePointer<NqComboBox> (this)] (int result) {
        if (safeThis == nullptr)
            return;

        safeThis->hidePopup();

        if (result != 0)
            safeThis->setSelectedId (result, juce::sendNotificationAsync);
    });
}
