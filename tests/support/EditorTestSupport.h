#pragma once

// An editor built in-process from the static library, as a host would build it, with the JUCE
// message loop pumped (support/WaitUntil.h) for what the editor's own timers do.
#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMARLOv3_MainPanel.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/pitch/NqMARLOv3_CenterPitchSeqPanel.h"
#include "state/TreeEditLock.h"
#include "support/SettingsFile.h"
#include "RenderHarness.h"
#include "support/WaitUntil.h"

#include <functional>
#include <memory>

struct EditorSession
{
    EditorSession() : processor (std::make_unique<NqMarlov3AudioProcessor>()) { open(); }
    ~EditorSession() { close(); }

    void open()
    {
        // As a host does: the processor then knows its active editor (command 1000 goes there).
        editor.reset (static_cast<NqMarlov3AudioProcessorEditor*> (processor->createEditorIfNeeded()));
    }

    void close() { editor.reset(); }

    NqMARLOv3_MainPanel& mainPanel() { return *editor->getMainPanel(); }

    juce::Image render (float scale = 1.0f)
    {
        return nqrender::renderComponent (*editor, editor->getWidth(), editor->getHeight(), scale);
    }

    std::unique_ptr<NqMarlov3AudioProcessor> processor;
    std::unique_ptr<NqMarlov3AudioProcessorEditor> editor;
};

// Starts and ends without a settings file: an editor stores its window size there when it closes,
// which would open the next test's editor at another size.
struct NoSettingsFile
{
    NoSettingsFile() { settingsfile::remove(); }
    ~NoSettingsFile() { settingsfile::remove(); }
};

// An open editor, visible as in a host's window, with the ways into its pitch unit panel and the
// edits a snapshot recall, a preset or another control make to the unit from elsewhere.
struct OpenEditor : private NoSettingsFile, EditorSession
{
    OpenEditor() { show(); }
    ~OpenEditor() { close(); }

    void reopen()
    {
        close();
        open();
        show();
    }

    void show() { editor->setVisible (true); }

    NqMARLOv3_CenterPitchSeqPanel& panel() { return *mainPanel().getCentreArea().getContent().getUnitPanel(); }

    juce::ValueTree unitTree() { return processor->paramTree.getChildWithName ("seqmain").getChildWithName ("ptchsq1"); }

    void setUnitValue (const juce::String& key, const juce::var& value) { state::setTreeProperty (unitTree(), key, value); }

    void setHostParameter (const juce::String& id, float plainValue)
    {
        auto* parameter = processor->valueTreeState.getParameter (id);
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
