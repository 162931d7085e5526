/*
 * Puts a plug-in's editor into an undecorated desktop window that owns it. The constructor sizes
 * the window from the editor before it goes on the desktop; from then on the listener callback
 * copies later editor resizes to the window.
 */
#include "testhost/EditorWindow.h"

EditorWindow::EditorWindow (std::unique_ptr<juce::AudioProcessorEditor> editorToShow, juce::Point<int> screenPosition)
    : editor (std::move (editorToShow))
{
    setOpaque (true);
    addAndMakeVisible (*editor);
    editor->addComponentListener (this);
    setBounds (editor->getBounds().withPosition (screenPosition));
    addToDesktop (0);
    setVisible (true);
}

EditorWindow::~EditorWindow()
{
    // The editor goes first, while its parent window still exists: the plug-in detaches its
    // own window from it.
    editor->removeComponentListener (this);
    editor.reset();
}

EditorDesktop::WindowId EditorWindow::getNativeWindow() const
{
    auto* peer = getPeer();
    // The handle is 0 while the window has no native peer.
    return peer != nullptr ? (EditorDesktop::WindowId) peer->getNativeHandle() : 0;
}

void EditorWindow::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void EditorWindow::componentMovedOrResized (juce::Component&, bool, bool wasResized)
{
    if (wasResized)
        setSize (editor->getWidth(), editor->getHeight());
}
