#pragma once

#include <juce_core/juce_core.h>

#include <initializer_list>

#if ! JUCE_WINDOWS
 #include <sys/stat.h>
 #include <unistd.h>
#endif

// A fresh folder for one test's files, removed with everything in it (links are removed, not
// followed) when the test ends.
class TemporaryFolder
{
public:
    TemporaryFolder()
        // A random name: test processes run in parallel and share the temporary folder, so a
        // "first free name" could be taken by two of them at once.
        : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                      .getChildFile ("nq-preset-test-" + juce::Uuid().toString()))
    {
        folder.createDirectory();
    }

    ~TemporaryFolder()
    {
        makeWritable (folder);
        folder.deleteRecursively();
    }

    const juce::File& get() const noexcept { return folder; }
    juce::File operator/ (const juce::String& relativePath) const { return folder.getChildFile (relativePath); }

    // Creates the files (with their folders) holding `text`; paths relative to the folder.
    void addFiles (std::initializer_list<const char*> relativePaths, const juce::String& text = "x") const
    {
        for (const auto* path : relativePaths)
        {
            const auto file = folder.getChildFile (path);
            file.getParentDirectory().createDirectory();
            file.replaceWithText (text);
        }
    }

    // Every file and folder inside, hidden ones included, as paths relative to the folder.
    juce::StringArray contents() const
    {
        juce::StringArray paths;

        for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories,
                                                                juce::File::FollowSymlinks::no))
            paths.add (entry.getFile().getRelativePathFrom (folder));

        paths.sort (false);
        return paths;
    }

    // Links `linkPath` (relative) to `target`.
    bool link (const juce::String& linkPath, const juce::File& target) const
    {
        return target.createSymbolicLink (folder.getChildFile (linkPath), false);
    }

    static bool runsAsRoot()
    {
       #if JUCE_WINDOWS
        return false;
       #else
        return geteuid() == 0;
       #endif
    }

    static void setReadOnly (const juce::File& directory, bool readOnly)
    {
       #if ! JUCE_WINDOWS
        chmod (directory.getFullPathName().toRawUTF8(), readOnly ? 0555 : 0755);
       #endif
    }

private:
    static void makeWritable (const juce::File& directory)
    {
        setReadOnly (directory, false);

        for (const auto& sub : directory.findChildFiles (juce::File::findDirectories, false, "*"))
            if (! sub.isSymbolicLink())
                makeWritable (sub);
    }

    juce::File folder;
};
