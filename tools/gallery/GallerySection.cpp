/*
 * Keeps the section list in a function-local static, built on first call, so static registrations
 * in other source files can append safely whatever their initialisation order.
 */
#include "GallerySection.h"

std::vector<GallerySection>& GallerySection::all()
{
    static std::vector<GallerySection> sections;
    return sections;
}
