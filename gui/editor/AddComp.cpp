/*
 * Draws the plus button and opens the add-unit menu from it. Entering and leaving with the pointer
 * switch the outline, and a click resets the shared unit flags, opens the menu and starts a timer.
 * The timer then takes over from mouseExit and polls until the pointer is gone, when it hides the
 * outline and stops itself.
 */
#include "gui/editor/AddComp.h"

#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/LayoutMath.h"

namespace
{
const juce::Colour outlineColour { 0xe6c0c0c0 };
const juce::Colour iconColour { 0xffc0c0c0 };
constexpr float outlineCorner = 2.0f;
} // namespace

AddComp::AddComp (AddMenuContent::UnitFlags& presentUnits) : unitPresent (presentUnits)
{
}

// A plus of two bars a fifth of the box thick, in a 10 x 10 design box.
juce::Path AddComp::createPlusIcon()
{
    juce::Path plus;
    plus.addRectangle (4.0f, 0.0f, 2.0f, 10.0f);
    plus.addRectangle (0.0f, 4.0f, 10.0f, 2.0f);
    return plus;
}

void AddComp::paint (juce::Graphics& g)
{
    // The inset keeps the 1 pixel outline inside the component.
    const auto box = getLocalBounds().toFloat().reduced (1.0f);

    if (box.isEmpty())
        return;

    if (outlineShown)
    {
        g.setColour (outlineColour);
        g.drawRoundedRectangle (box, outlineCorner, 1.0f);
    }

    const auto icon = createPlusIcon();
    g.setColour (iconColour);
    // A quarter of the height comes off each side: a 22 pixel square button has a 20 pixel box and
    // a 10 pixel plus.
    g.fillPath (icon, icon.getTransformToScaleToFit (box.reduced (box.getHeight() * 0.25f), true));
}

void AddComp::showOutline (bool shouldShow)
{
    if (outlineShown != shouldShow)
    {
        outlineShown = shouldShow;
        repaint();
    }
}

void AddComp::mouseEnter (const juce::MouseEvent&)
{
    showOutline (true);
}

void AddComp::mouseExit (const juce::MouseEvent&)
{
    showOutline (false);
}

void AddComp::mouseUp (const juce::MouseEvent& e)
{
    // A drag, or a release outside the button, does not count as a click.
    if (! e.mouseWasClicked() || ! getLocalBounds().contains (e.getPosition()))
        return;

    // This writes to the caller's own array, and must come before openMenu because the menu reads
    // the flags while it is constructed.
    unitPresent.fill (false);
    unitPresent[0] = true;
    openMenu();
    startTimer (outlineCheckMs);
}

void AddComp::openMenu()
{
    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    if (editor == nullptr)
        return;

    auto menu = std::make_unique<AddMenuContent> (unitPresent);
    // The call-out box fits itself around its content, so the size has to be set before the
    // launch. The box then owns the menu.
    menu->setSize (nq::scaledSize (editor->getWidth(), 0.32f), nq::scaledSize (editor->getHeight(), 0.2f));
    juce::CallOutBox::launchAsynchronously (std::move (menu), editor->getLocalArea (this, getLocalBounds()), editor);
}

// The call-out box keeps the pointer's exit from reaching the button while it is open.
void AddComp::timerCallback()
{
    if (isMouseOver (true))
        return;

    stopTimer();
    showOutline (false);
}
