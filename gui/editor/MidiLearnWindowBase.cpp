/*
 * Fills a panel's background, styles its children and, on closing, repaints the control it was
 * opened for.
 */
#include "gui/editor/MidiLearnWindowBase.h"

MidiLearnWindowBase::MidiLearnWindowBase (juce::Component& component, juce::Colour colour)
    : openedFor (&component), background (colour)
{
}

MidiLearnWindowBase::~MidiLearnWindowBase()
{
    if (openedFor != nullptr)
        openedFor->repaint();
}

void MidiLearnWindowBase::addStyledChildren (std::initializer_list<juce::Component*> children)
{
    for (auto* child : children)
    {
        addAndMakeVisible (child);
        // The child takes no ownership of the style; the shared pointer in this base outlives the
        // children a derived panel holds as members.
        child->setLookAndFeel (&baseStyle.get());
    }
}

void MidiLearnWindowBase::paint (juce::Graphics& g)
{
    g.fillAll (background);
}
