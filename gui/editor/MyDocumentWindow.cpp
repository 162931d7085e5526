/*
 * Keeps a floating window's place as fractions of the area around it and takes its panel out of
 * the editor on closing. A move starts a timer whose callback writes the fractions to the state
 * tree, while closing writes them at once. The property names must be set beforehand, or nothing
 * is stored. The window listens to its own keys, so Backspace follows the same path as the close
 * button.
 */
#include "gui/editor/MyDocumentWindow.h"

#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "state/TreeEditLock.h"

MyDocumentWindow::MyDocumentWindow (const juce::String& title, juce::Colour background, int buttonsWanted,
                                    juce::ValueTree stateTree)
    : juce::DocumentWindow (title, background, buttonsWanted, false),
      boundsTree (std::move (stateTree))
{
    addKeyListener (this);
}

MyDocumentWindow::~MyDocumentWindow()
{
    stopTimer (storeTimer);
    removeKeyListener (this);
}

void MyDocumentWindow::setBoundsPropertyNames (const juce::Identifier& height, const juce::Identifier& x,
                                               const juce::Identifier& y)
{
    heightProperty = height;
    xProperty = x;
    yProperty = y;
}

void MyDocumentWindow::moved()
{
    juce::DocumentWindow::moved();
    // Starting a running timer again restarts its delay, so a continuous drag is stored once,
    // after it pauses.
    startTimer (storeTimer, storeDelayMs);
}

void MyDocumentWindow::timerCallback (int timerId)
{
    if (timerId != storeTimer)
        return;

    stopTimer (storeTimer);
    storeBounds();
}

juce::Rectangle<int> MyDocumentWindow::parentArea() const
{
    if (auto* parent = getParentComponent())
        return parent->getLocalBounds();

    // JUCE's own monitor lookup assumes a display exists; with none there is no area.
    if (auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (getScreenBounds()))
        return display->userArea;

    return {};
}

void MyDocumentWindow::storeBounds()
{
    const auto parent = parentArea();

    if (parent.isEmpty() || ! boundsTree.isValid() || heightProperty.isNull() || xProperty.isNull() || yProperty.isNull())
        return;

    const auto bounds = getBoundsInParent();
    const auto parentWidth = (float) parent.getWidth(), parentHeight = (float) parent.getHeight();

    // A window 300 high at x 200, y 150 in a 1000 x 600 parent stores 0.5, 0.2 and 0.25.
    state::setTreeProperty (boundsTree, heightProperty, (double) ((float) bounds.getHeight() / parentHeight));
    state::setTreeProperty (boundsTree, xProperty, (double) ((float) bounds.getX() / parentWidth));
    state::setTreeProperty (boundsTree, yProperty, (double) ((float) bounds.getY() / parentHeight));
}

bool MyDocumentWindow::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    if (key.getKeyCode() == juce::KeyPress::backspaceKey)
        closeButtonPressed();

    // Backspace is not consumed either, so the key still travels on to other handlers.
    return false;
}

void MyDocumentWindow::closeButtonPressed()
{
    // Stored before the removal, while the parent the fractions refer to is still in place.
    storeBounds();

    auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>();

    if (editor == nullptr)
        return;

    const juce::String floatingId (chordWindow ? chordWindowId : modulatorWindowId);

    // Only the editor's direct children are searched, and removing the panel does not delete it.
    if (auto* floating = editor->findChildWithID (floatingId))
        editor->removeChildComponent (floating);
}
