#pragma once

// An editor opened on a processor of its own, as a host opens it, and the ways into its pitch
// unit panel. Needs the JUCE message manager of the test main.
#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMARLOv3_MainPanel.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/pitch/NqMARLOv3_CenterPitchSeqPanel.h"
#include "state/TreeEditLock.h"
#include "support/SettingsFile.h"

#include <memory>

// Runs the message loop: timers, asynchronous updates and value notifications.
inline void pumpMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

struct OpenEditor
{
    OpenEditor() { show(); }

    ~OpenEditor()
    {
        editor.reset();
        settingsfile::remove();
    }

    // Visible, as a host shows it in its window (there is no window here).
    void show() { editor->setVisible (true); }

    // Each editor starts from no settings file: an earlier one stores its window size there.
    struct NoSettingsFile
    {
        NoSettingsFile() { settingsfile::remove(); }
    } noSettingsFile;

    NqMarlov3AudioProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor { processor.createEditor() };

    NqMarlov3AudioProcessorEditor& getEditor() { return static_cast<NqMarlov3AudioProcessorEditor&> (*editor); }

    NqMARLOv3_CenterPitchSeqPanel& panel()
    {
        return *getEditor().getMainPanel()->getCentreArea().getContent().getUnitPanel();
    }

    juce::ValueTree unitTree() { return processor.paramTree.getChildWithName ("seqmain").getChildWithName ("ptchsq1"); }

    // An edit made elsewhere (a snapshot recall, a preset, another control), under the tree lock.
    void setUnitValue (const juce::String& key, const juce::var& value) { state::setTreeProperty (unitTree(), key, value); }

    void setHostParameter (const juce::String& id, float plainValue)
    {
        auto* parameter = processor.valueTreeState.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }
};

// Counts the changes of one property, to tell a write from no write.
struct PropertyWriteCounter : juce::ValueTree::Listener
{
    PropertyWriteCounter (juce::ValueTree t, juce::Identifier k) : tree (std::move (t)), key (k) { tree.addListener (this); }
    ~PropertyWriteCounter() override { tree.removeListener (this); }

    void valueTreePropertyChanged (juce::ValueTree& changed, const juce::Identifier& property) override
    {
        if (changed == tree && property == key)
            ++writes;
    }

    juce::ValueTree tree;
    juce::Identifier key;
    int writes = 0;
};
