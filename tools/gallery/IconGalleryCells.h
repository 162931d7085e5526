#pragma once

// Gallery cells of icon outlines: each fitted into a box with proportions kept and centred, the box
// outlined so the fitting shows.
#include "GallerySection.h"

#include <initializer_list>
#include <utility>

using NamedIcon = std::pair<const char*, juce::Path (*)()>;

void addIconCells (nqrender::ContactSheet& sheet, std::initializer_list<NamedIcon> icons);
