/*
 * Shows a MIDI icon and, on a mouse press, turns a recorder take into a file that is dragged out
 * of the window. mouseDown calls dragOut, which takes a copy from copyTake, has writeDragOutFile
 * store it in the folder given by fileFolder, and passes the result to startDrag. Both callbacks
 * are set in the constructor and may be replaced or emptied.
 */
#include "gui/global/DdMidiFileItem.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/global/DragOutFile.h"
#include "gui/global/PrivateTempFolder.h"
#include "gui/styles/IconPaths.h"

namespace
{
// The index in the table is the slot, so "midifile3" gives 2.
int slotForName (const juce::String& name)
{
    static const char* const names[] = { "midifile1", "midifile2", "midifile3", "midifile4", "midifile5" };

    for (int i = 0; i < (int) std::size (names); ++i)
        if (name == names[i])
            return i;

    return 0;
}
} // namespace

DdMidiFileItem::DdMidiFileItem (const juce::String& name, juce::uint32 colour)
    : fileFolder (nq::privateTempFolder),
      startDrag ([this] (const juce::File& file) { startExternalDrag (file); }),
      nameKey (name),
      slot (juce::jlimit (0, Marlov3GlobalData::numRecorderTracks - 1, slotForName (name))),
      iconColour (colour)
{
    setName (name);
    setTooltip ("Drag and drop this component to the host Midi track");

    for (auto* path : { &iconPath, &secondPath })
        path->setFill (iconColour);

    // Clicks fall through the icon to this item, whose mouseDown starts the drag.
    icon.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (icon);
}

void DdMidiFileItem::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void DdMidiFileItem::resized()
{
    iconArea = { 1.0f, 1.0f, (float) juce::jmax (getWidth() - 2, 0), (float) juce::jmax (getHeight() - 2, 0) };

    // Stretched to the item, not kept in proportion.
    auto path = nq::icons::midiFileSheet();
    path.applyTransform (path.getTransformToScaleToFit (iconArea, false));
    iconPath.setPath (path);

    icon.removeAllChildren();

    for (auto* part : { &iconPath, &secondPath })
        icon.addAndMakeVisible (part);
}

void DdMidiFileItem::setBackgroundColour (juce::Colour colour)
{
    background = colour;
    repaint();
}

void DdMidiFileItem::mouseDown (const juce::MouseEvent&)
{
    dragOut();
}

juce::File DdMidiFileItem::dragOut()
{
    // With no folder callback an invalid File is passed, which writeDragOutFile refuses, so no
    // drag starts.
    const auto file = nq::writeDragOutFile (copyTake(), fileFolder != nullptr ? fileFolder() : juce::File());

    // The file is complete and closed before anyone is offered it.
    if (file != juce::File() && startDrag != nullptr)
        startDrag (file);

    return file;
}

juce::MidiMessageSequence DdMidiFileItem::copyTake() const
{
    // The editor is looked up at the time of the press, since the item may not be inside one.
    if (auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>())
        return editor->getProcessor().getEngine().getRecorderTrack (slot).copyPublished();

    return {};
}

void DdMidiFileItem::startExternalDrag (const juce::File& file)
{
    // The false tells the drop target that it may copy the file but not move it.
    performExternalDragDropOfFiles ({ file.getFullPathName() }, false, this, nullptr);
}
