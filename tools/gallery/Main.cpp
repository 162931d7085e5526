// Writes one PNG contact sheet per registered gallery section into the output folder.
//     nq_gallery [output-folder]      (default: ./gallery)
#include "GallerySection.h"

#include <iostream>

int main (int argc, char** argv)
{
    // Declared before the base style and so destroyed after it: JUCE has to be running for as long
    // as styles and components exist.
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    nqrender::ScopedBaseStyle baseStyle;

    // An absolute argument is taken as it is, a relative one is resolved against the working
    // directory.
    const auto outputFolder = juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 ? argv[1] : "gallery");
    int failures = 0;

    for (const auto& section : GallerySection::all())
    {
        nqrender::ContactSheet sheet (section.title);
        section.build (sheet, baseStyle);

        const auto file = outputFolder.getChildFile (section.fileName + ".png");

        // A sheet that cannot be written is reported and counted, and the loop goes on; one
        // failure is enough for exit code 1.
        if (nqrender::writePng (sheet.compose (section.columns), file))
            std::cout << file.getFullPathName() << "\n";
        else
        {
            std::cerr << "cannot write " << file.getFullPathName() << "\n";
            ++failures;
        }
    }

    return failures == 0 ? 0 : 1;
}
