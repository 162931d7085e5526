// Gallery sheet of the chord mode panel (at a step unit's size, empty and with a triad) and its
// chord editor at the size of its call-out box: an empty chord, C major 9th and a chord moved
// round the top of the note range.
#include "GallerySection.h"

#include "gui/unbuilt/SEQ1ChordModeEditPanel.h"
#include "gui/unbuilt/SEQ1ChordModePanel.h"

namespace
{
constexpr int editorWidth = 970, editorHeight = 159;

void addChordModePanels (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    SEQ1ChordModePanel empty;
    empty.refreshColours();
    sheet.add ("SEQ1ChordModePanel", nqrender::renderComponent (empty, 60, 40, galleryScale * 2.0f));

    SEQ1ChordModePanel triad;
    triad.refreshColours();

    const int notes[] = { 60, 64, 67 };

    for (size_t i = 0; i < std::size (notes); ++i)
        triad.noteMenus[i].setSelectedItemIndex (notes[i] + 1, juce::dontSendNotification);

    sheet.add ("SEQ1ChordModePanel (C3 E3 G3)", nqrender::renderComponent (triad, 60, 40, galleryScale * 2.0f));
}

void addChordEditors (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    struct Chord
    {
        const char* title;
        chords::Boxes boxes;
    };

    for (const auto& chord : { Chord { "SEQ1ChordModeEditPanel (empty)", { -1, -1, -1, -1, -1 } },
                               Chord { "SEQ1ChordModeEditPanel (C major 9th)", chords::generate (0, 5, 3) },
                               Chord { "SEQ1ChordModeEditPanel (+1 on 124 127 3)",
                                       chords::transpose ({ 125, 128, 4, 0, 0 }, 1) } })
    {
        SEQ1ChordModePanel owner;
        owner.refreshColours();
        std::array<juce::Value, chords::numBoxes> values;
        SEQ1ChordModeEditPanel editor (owner, values, owner.accentColour);
        editor.setChord (chord.boxes, juce::dontSendNotification);
        editor.refreshKeyboard();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        sheet.add (chord.title, nqrender::renderComponent (editor, editorWidth, editorHeight, galleryScale));
    }
}

const GallerySection::Registration panels ({ "unbuilt-chord-mode-panel", "SEQ1ChordModePanel", 2, addChordModePanels });
const GallerySection::Registration editors ({ "unbuilt-chord-editor", "SEQ1ChordModeEditPanel", 1, addChordEditors });
} // namespace
