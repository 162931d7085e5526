#include "state/LockedTreePropertyValue.h"

#include "state/TreeEditLock.h"

namespace state
{
namespace
{
class LockedTreePropertySource final : public juce::Value::ValueSource,
                                       private juce::ValueTree::Listener
{
public:
    LockedTreePropertySource (juce::ValueTree t, const juce::Identifier& k)
        : lock (treeLockFor (t)), tree (std::move (t)), key (k)
    {
        const juce::ScopedLock sl (lock);
        tree.addListener (this);
    }

    ~LockedTreePropertySource() override
    {
        const juce::ScopedLock sl (lock);
        tree.removeListener (this);
    }

    juce::var getValue() const override
    {
        const juce::ScopedLock sl (lock);
        return tree[key];
    }

    void setValue (const juce::var& newValue) override
    {
        const juce::ScopedLock sl (lock);
        tree.setProperty (key, newValue, nullptr);
    }

private:
    // Tells the Value's listeners on the message thread. Its own updater rather than the base's
    // asynchronous path, which reads the listener list on the calling thread.
    struct MessageThreadNotifier final : juce::AsyncUpdater
    {
        explicit MessageThreadNotifier (LockedTreePropertySource& s) : source (s) {}
        void handleAsyncUpdate() override { source.sendChangeMessage (true); }
        LockedTreePropertySource& source;
    };

    // May run on a host thread inside a state load: only posts the change to the message thread.
    void valueTreePropertyChanged (juce::ValueTree& changed, const juce::Identifier& property) override
    {
        if (changed == tree && property == key)
            notifier.triggerAsyncUpdate();
    }

    MessageThreadNotifier notifier { *this };
    juce::CriticalSection& lock;
    juce::ValueTree tree;
    const juce::Identifier key;

    JUCE_DECLARE_NON_COPYABLE (LockedTreePropertySource)
};
} // namespace

juce::Value lockedTreePropertyValue (juce::ValueTree tree, const juce::Identifier& key)
{
    return juce::Value (new LockedTreePropertySource (std::move (tree), key));
}
} // namespace state
