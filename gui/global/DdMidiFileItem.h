#pragma once

#include "gui/foundation/GuiPalette.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The recorder's drag item: a MIDI-file icon that, pressed with any mouse button, writes the take
// of its recorder slot as "file.mid" and hands that file to the desktop as an external drag. The
// take is copied, never moved, so the same take can be dragged out any number of times.
class DdMidiFileItem : public juce::Component,
                       public juce::DragAndDropContainer,
                       public juce::SettableTooltipClient
{
public:
    // "midifile1".."midifile5" drag recorder slots 0..4; any other name drags slot 0.
    DdMidiFileItem (const juce::String& name, juce::uint32 iconColour);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent&) override {}

    int getSlot() const noexcept { return slot; }
    void setBackgroundColour (juce::Colour colour);
    juce::Colour getBackgroundColour() const noexcept { return background; }
    juce::Rectangle<float> getIconArea() const noexcept { return iconArea; }
    const juce::DrawablePath& getIconPath() const noexcept { return iconPath; }

    // Writes the file and starts the drag; what a press does. Does nothing when no file could be
    // written. The written file, or an invalid File.
    juce::File dragOut();

    // The copy of the slot's take that a press writes: empty without an editor above the item.
    juce::MidiMessageSequence copyTake() const;

    // Where "file.mid" goes and how the finished file is handed over; replaceable for tests.
    std::function<juce::File()> fileFolder;
    std::function<void (const juce::File&)> startDrag;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    const juce::String nameKey;
    const int slot;
    const juce::Colour iconColour;
    juce::Colour background { 0xff202020 };
    juce::DrawableComposite icon;
    juce::DrawablePath iconPath, secondPath;
    juce::Rectangle<float> iconArea;

    void startExternalDrag (const juce::File& file);
};
