// The in-editor file browser of the base style: its layout and its rows.
#include "gui/foundation/NqCLAF_Base.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/FileBrowserIcons.h"

namespace
{
constexpr double secondaryTextFactor = 1.0 / 1.2;
// Rows of this width or less show the name only, without size and date.
constexpr int wideRowWidth = 450;

// The list is a component in every JUCE browser; its own colours win over the style's.
juce::Colour listColour (juce::DirectoryContentsDisplayComponent& list, int colourId, const juce::LookAndFeel& style)
{
    if (auto* component = dynamic_cast<juce::Component*> (&list))
        return component->findColour (colourId);

    return style.findColour (colourId);
}

juce::Font rowFont (float height)
{
    return juce::Font ("Medium", height, juce::Font::bold);
}
} // namespace

void NqCLAF_Base::layoutFileBrowserComponent (juce::FileBrowserComponent& browser,
                                              juce::DirectoryContentsDisplayComponent* list,
                                              juce::FilePreviewComponent* preview, juce::ComboBox* pathBox,
                                              juce::TextEditor* filenameBox, juce::Button* upButton)
{
    const auto totalHeight = browser.getHeight();
    // Width between the 20 pixel margins, reduced later when a preview takes its share. In a
    // browser 440 wide it is 400, so the path box spans 20 to 370 and the up button 376 to 420.
    auto w = juce::jmax (0, browser.getWidth() - 40);
    constexpr int x = 20;

    // The first row keeps its 24 pixels down to a browser height of 34, then shrinks until it
    // reaches zero at 10.
    const auto topHeight = juce::jmin (24, juce::jmax (0, totalHeight - 10));

    if (pathBox != nullptr)
        pathBox->setBounds (x, 5, juce::jmax (0, w - 50), topHeight);

    if (upButton != nullptr)
        upButton->setBounds (x + w - 44, 5, 44, topHeight);

    constexpr int filenameY = 39;

    if (filenameBox != nullptr)
    {
        // Starting at 48 with a width of w - 28 leaves space at the left and still ends at the
        // same right edge as the up button.
        filenameBox->setBounds (48, filenameY, juce::jmax (0, w - 28), juce::jlimit (0, 24, totalHeight - filenameY));
        filenameBox->setTextToShowWhenEmpty (browser.isSaveMode() ? "Enter the preset name here"
                                                                  : "Select a folder, or leave empty for the one shown",
                                             filenameBox->findColour (juce::TextEditor::textColourId)
                                                 .withAlpha ((juce::uint8) 0x80));
    }

    constexpr int restY = 63;
    const auto restHeight = juce::jmax (0, totalHeight - restY);

    if (preview != nullptr)
    {
        const auto previewWidth = w / 3;
        preview->setBounds (x + w - previewWidth, restY, previewWidth, restHeight);
        // Must happen before the list is placed, or the list would run under the preview. A w of
        // 400 gives the preview 133 and the list 267.
        w -= previewWidth;
    }

    // The list sits 10 pixels inside the remaining area at top and bottom: a browser height of 300
    // puts it at 73 to 290. The cast yields null for a null list too, so that case is skipped.
    if (auto* listComponent = dynamic_cast<juce::Component*> (list))
        listComponent->setBounds (x, 73, w, juce::jmax (0, restHeight - 20));
}

void NqCLAF_Base::drawFileRowIcon (juce::Graphics& g, bool isDirectory, int height)
{
    // Spans x 4 to 28, ahead of the text that starts at 32. Rows 8 pixels high or lower leave an
    // empty box and so get no icon.
    const auto box = juce::Rectangle<float> (4.0f, 4.0f, 24.0f, (float) juce::jmax (0, height - 8));

    if (box.isEmpty())
        return;

    const auto icon = isDirectory ? nq::makeFolderIcon() : nq::makeFileIcon();
    g.setColour (nq::darkenChannels (findColour (juce::DirectoryContentsDisplayComponent::textColourId),
                                     secondaryTextFactor));
    g.fillPath (icon, icon.getTransformToScaleToFit (box, true));
}

void NqCLAF_Base::drawFileBrowserRow (juce::Graphics& g, int width, int height, const juce::File&,
                                      const juce::String& filename, juce::Image*, const juce::String& sizeText,
                                      const juce::String& dateText, bool isDirectory, bool isSelected, int,
                                      juce::DirectoryContentsDisplayComponent& list)
{
    if (isSelected)
        g.fillAll (listColour (list, juce::DirectoryContentsDisplayComponent::highlightColourId, *this));

    drawFileRowIcon (g, isDirectory, height);

    g.setColour (listColour (list,
                             isSelected ? juce::DirectoryContentsDisplayComponent::highlightedTextColourId
                                        : juce::DirectoryContentsDisplayComponent::textColourId,
                             *this));
    g.setFont (rowFont ((float) height * 0.7f));

    if (isDirectory || width <= wideRowWidth)
    {
        g.drawFittedText (filename, 32, 0, width - 32, height, juce::Justification::centredLeft, 1);
        return;
    }

    // At width 500 the name ends at 350, the size column spans 350 to 392 and the date column 400
    // to 492.
    const auto sizeX = juce::roundToInt (width * 0.7);
    const auto dateX = juce::roundToInt (width * 0.8);

    // The name has to be drawn before the smaller font and darker colour are set, since the
    // graphics context keeps them for later calls.
    g.drawFittedText (filename, 32, 0, sizeX - 32, height, juce::Justification::centredLeft, 1);

    g.setFont (rowFont ((float) height * 0.5f));
    g.setColour (nq::darkenChannels (findColour (juce::DirectoryContentsDisplayComponent::textColourId),
                                     secondaryTextFactor));
    g.drawFittedText (sizeText, sizeX, 0, dateX - sizeX - 8, height, juce::Justification::centredRight, 1);
    g.drawFittedText (dateText, dateX, 0, width - dateX - 8, height, juce::Justification::centredRight, 1);
}
