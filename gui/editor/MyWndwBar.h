#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A menu-bar model with no menus, for floating windows that want a bar model but offer nothing in it.
class MyWndwBar : public juce::MenuBarModel
{
public:
    juce::StringArray getMenuBarNames() override { return {}; }
    juce::PopupMenu getMenuForIndex (int, const juce::String&) override { return {}; }
    void menuItemSelected (int, int) override {}
};
