/*
 * Builds the overwrite question, sizes it in proportion to the editor and hands it to a call-out
 * box that lives inside that editor. The call returns at once; the answer comes later through the
 * owner.
 */
#include "gui/pitch/ConfirmOverwrite.h"

#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/editor/NqOverWritePresetWndw.h"
#include "gui/foundation/LayoutMath.h"

namespace
{
constexpr juce::uint32 questionBackground = 0xff303030;
constexpr juce::uint32 questionText = 0xffdddddd;
constexpr juce::uint32 buttonColour = 0xff2a2a2a;
constexpr juce::uint32 boxOutline = 0xffaaaaaa;
} // namespace

void confirmOverwrite (NqGuiBase& owner, juce::Component& anchor)
{
    auto question = std::make_unique<NqOverWritePresetWndw> (
        owner, "Overwrite existing file?", juce::Colour (questionBackground), juce::Colour (questionText),
        juce::Colour (buttonColour), juce::Colour (questionText), juce::Colour (questionText),
        juce::Colour (questionBackground));

    auto* editor = owner.findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    if (editor == nullptr)
        return;

    // The call-out places itself around its content's size, so the size is set before launching.
    // An editor of 1000 by 500 gives about 190 by 80.
    question->setSize (nq::scaledSize (editor->getWidth(), 0.19f), nq::scaledSize (editor->getHeight(), 0.16f));

    // The box takes ownership of the question. With the editor as its parent, the area to point at
    // must be in the editor's coordinates, hence the conversion from the anchor's.
    auto& box = juce::CallOutBox::launchAsynchronously (std::move (question),
                                                        editor->getLocalArea (&anchor, anchor.getLocalBounds()), editor);
    box.setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (questionBackground));
    box.setColour (juce::BubbleComponent::outlineColourId, juce::Colour (boxOutline));
}
