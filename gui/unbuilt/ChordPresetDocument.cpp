#include "gui/unbuilt/ChordPresetDocument.h"

#include "gui/pitch/EffectUnitPanelBae.h"

namespace chordpreset
{
const juce::String extension { ".chord" };

namespace
{
constexpr int highestIndex = 128;
constexpr int nothingSelected = -1;
// More digits than any index has: such a number is out of range whatever its value.
constexpr int maxDigits = 9;

juce::Identifier noteKey (size_t box)
{
    return "chordnote" + juce::String (box + 1);
}

// As an integer conversion of the text reads it (its leading whole number, 0 without one), but
// a number too long for an int is out of range instead of overflowing.
int boxIndexFromText (const juce::String& text)
{
    const auto trimmed = text.trimStart();
    const auto magnitude = trimmed.startsWithChar ('-') || trimmed.startsWithChar ('+') ? trimmed.substring (1) : trimmed;
    const auto digits = magnitude.initialSectionContainingOnly ("0123456789");

    if (digits.isEmpty())
        return 0;

    if (digits.trimCharactersAtStart ("0").length() > maxDigits)
        return nothingSelected;

    const int value = trimmed.getIntValue();
    return value >= 0 && value <= highestIndex ? value : nothingSelected;
}
} // namespace

juce::XmlElement makeDocument (const juce::String& name, const chords::Boxes& boxes)
{
    juce::XmlElement document (EffectUnitPanelBae::xmlTagFor (name));
    document.setAttribute ("presetname", name);

    for (size_t box = 0; box < boxes.size(); ++box)
        document.setAttribute (noteKey (box), boxes[box]);

    return document;
}

bool isPresetDocument (const juce::ValueTree& preset)
{
    if (preset.hasProperty ("presetname"))
        return true;

    for (size_t box = 0; box < (size_t) chords::numBoxes; ++box)
        if (preset.hasProperty (noteKey (box)))
            return true;

    return false;
}

chords::Boxes readBoxes (const juce::ValueTree& preset)
{
    chords::Boxes boxes;

    for (size_t box = 0; box < boxes.size(); ++box)
        boxes[box] = preset.hasProperty (noteKey (box)) ? boxIndexFromText (preset[noteKey (box)].toString()) : 0;

    return boxes;
}
} // namespace chordpreset
