#pragma once

#include "gui/pitch/KeyboardMenu2.h"

// A note box of a chord: the keyboard popup of KeyboardMenu2 over the chord's note list ("-", then
// the notes in octave sub-menus), which the owner fills.
class KeyboardMenu : public KeyboardMenu2
{
public:
    KeyboardMenu();
};
