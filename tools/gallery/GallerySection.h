#pragma once

#include "RenderHarness.h"

#include <functional>
#include <vector>

// One contact sheet of the gallery. Each gallery source file registers its sections with a static
// GallerySection::Registration, so adding a style's sheet needs no edit elsewhere.
struct GallerySection
{
    juce::String fileName;  // PNG written as fileName + ".png"
    juce::String title;
    int columns;
    std::function<void (nqrender::ContactSheet&, nqrender::ScopedBaseStyle&)> build;

    static std::vector<GallerySection>& all();

    struct Registration
    {
        explicit Registration (GallerySection section) { all().push_back (std::move (section)); }
    };
};

// Scale of every cell of the gallery, so small widgets can be inspected.
constexpr float galleryScale = 2.0f;
