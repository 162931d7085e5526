#include "state/TreeEditLock.h"

#include <vector>

namespace state
{
namespace
{
struct RegisteredRoot
{
    juce::ValueTree root;
    juce::CriticalSection* lock;
};

struct Registry
{
    juce::CriticalSection guard;
    std::vector<RegisteredRoot> roots;
    juce::CriticalSection unownedTreeLock;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

bool belongsTo (const juce::ValueTree& tree, const juce::ValueTree& root)
{
    return tree == root || tree.isAChildOf (root);
}
} // namespace

void registerTreeLock (const juce::ValueTree& root, juce::CriticalSection& lock)
{
    auto& r = registry();
    const juce::ScopedLock sl (r.guard);
    r.roots.push_back ({ root, &lock });
}

void unregisterTreeLock (const juce::ValueTree& root)
{
    auto& r = registry();
    const juce::ScopedLock sl (r.guard);
    r.roots.erase (std::remove_if (r.roots.begin(), r.roots.end(),
                                   [&] (const RegisteredRoot& entry) { return entry.root == root; }),
                   r.roots.end());
}

// The registry's lock first, then the owners' locks: called while holding a tree lock it would
// take the two in the reverse order (two threads could each hold what the other waits for), so
// code that holds a tree lock edits directly under it.
juce::CriticalSection& treeLockFor (const juce::ValueTree& tree)
{
    auto& r = registry();
    const juce::ScopedLock sl (r.guard);

    for (const auto& entry : r.roots)
    {
        // The parent chain is walked under the owner's lock, which every structural edit holds.
        const juce::ScopedLock ownerLock (*entry.lock);

        if (belongsTo (tree, entry.root))
            return *entry.lock;
    }

    return r.unownedTreeLock;
}

void setTreeProperty (juce::ValueTree tree, const juce::Identifier& key, const juce::var& value)
{
    const juce::ScopedLock sl (treeLockFor (tree));
    tree.setProperty (key, value, nullptr);
}

bool createTreePropertyIfMissing (juce::ValueTree tree, const juce::Identifier& key, const juce::var& value)
{
    const juce::ScopedLock sl (treeLockFor (tree));

    if (tree.hasProperty (key))
        return false;

    tree.setProperty (key, value, nullptr);
    return true;
}
} // namespace state
