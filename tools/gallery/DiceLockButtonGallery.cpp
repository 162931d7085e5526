// Gallery sheet of the randomise section's dice and lock buttons, set up as the pitch-sequencer
// panel's randomise section sets them.
#include "ButtonGalleryCells.h"

#include "gui/styles/DiceLockButtonStyle.h"

namespace
{
void addDiceLockButtons (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_DiceLockButton> style;
    const juce::Colour silver (0xffc0c0c0);

    auto allDice = colourProperties ({ { "focuscolor", editorRole (36) }, { "textcolor", editorRole (16) } });
    allDice.set ("labeltext", "All");
    allDice.set ("fontsize", 1.0);
    addButtonStates (sheet, "dice 'All'", style.get(), { "dice", allDice, editorRole (2), silver, editorRole (35), silver }, 24, 32);

    // The same with the off colour of slot 0, where the die is not dark on dark.
    addButtonStates (sheet, "dice 'All' (slot 0 text)", style.get(),
                     { "dice", allDice, editorRole (2), silver, juce::Colour (0xff737373), silver }, 24, 32);

    auto targetDice = colourProperties ({ { "focuscolor", silver } });
    targetDice.set ("fontsize", 1.0);
    addButtonStates (sheet, "dice (no label)", style.get(),
                     { "dice", targetDice, editorRole (2), silver, juce::Colour (0xff737373), silver }, 24, 32);

    juce::NamedValueSet lock;
    lock.set ("reducefactor", 0.11);
    addButtonStates (sheet, "lock", style.get(),
                     { "lock", lock, editorRole (2), editorRole (36), juce::Colour (0xff606060), juce::Colour (0xff202020) }, 18, 18);
    addButtonStates (sheet, "other text", style.get(),
                     { "Dice", {}, editorRole (2), editorRole (36), juce::Colour (0xff606060), juce::Colour (0xff202020) }, 18, 18);
}

const GallerySection::Registration registration ({ "styles-dice-lock-buttons", "NqCLAF_DiceLockButton", 7, addDiceLockButtons });
} // namespace
