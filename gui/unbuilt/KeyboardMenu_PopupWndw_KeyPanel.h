#pragma once

#include "gui/pitch/KeyboardMenu_PopupWndw_KeyPanel2.h"

// The keys of the chord panels' note popup: the same one-octave piano as the live note picker's.
class KeyboardMenu_PopupWndw_KeyPanel : public KeyboardMenu_PopupWndw_KeyPanel2
{
public:
    using KeyboardMenu_PopupWndw_KeyPanel2::KeyboardMenu_PopupWndw_KeyPanel2;
};
