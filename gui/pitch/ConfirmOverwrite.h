#pragma once

#include "gui/foundation/NqGuiBase.h"

// Asks "Overwrite existing file?" in a call-out box inside the owner's editor, pointing at
// `anchor`; the answer (0 overwrite, 1 save as new) goes to the owner's performSaveCommand, if the
// owner is still there. Without an editor above the owner nothing is asked.
void confirmOverwrite (NqGuiBase& owner, juce::Component& anchor);
