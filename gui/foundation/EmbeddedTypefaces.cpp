/*
 * Turns a typeface name into a typeface built from font data compiled into the program. The name
 * is mapped to a Face, which indexes a cache whose slots are filled on first request. A single
 * shared instance holds that cache, and a lock guards it.
 */
#include "gui/foundation/EmbeddedTypefaces.h"

#include "NqFontData.h"

namespace
{
struct FontData
{
    const char* data;
    int size;
};

FontData dataFor (EmbeddedTypefaces::Face face) noexcept
{
    using F = EmbeddedTypefaces::Face;

    switch (face)
    {
        case F::ubuntuLight:   return { NqFontData::Ubuntu_300Light_ttf, NqFontData::Ubuntu_300Light_ttfSize };
        case F::ubuntuRegular: return { NqFontData::Ubuntu_400Regular_ttf, NqFontData::Ubuntu_400Regular_ttfSize };
        case F::ubuntuBold:    return { NqFontData::Ubuntu_700Bold_ttf, NqFontData::Ubuntu_700Bold_ttfSize };
        case F::mogra:         return { NqFontData::Mogra_400Regular_ttf, NqFontData::Mogra_400Regular_ttfSize };
        case F::audiowide:     return { NqFontData::Audiowide_400Regular_ttf, NqFontData::Audiowide_400Regular_ttfSize };
        case F::barlowBold:    return { NqFontData::Barlow_700Bold_ttf, NqFontData::Barlow_700Bold_ttfSize };
        case F::pacifico:      return { NqFontData::Pacifico_400Regular_ttf, NqFontData::Pacifico_400Regular_ttfSize };
        // Medium shares the fallback return below, so a value without its own case still yields
        // valid font data.
        case F::ubuntuMedium:
        case F::count:         break;
    }

    return { NqFontData::Ubuntu_500Medium_ttf, NqFontData::Ubuntu_500Medium_ttfSize };
}
} // namespace

JUCE_IMPLEMENT_SINGLETON (EmbeddedTypefaces)

EmbeddedTypefaces::~EmbeddedTypefaces()
{
    // JUCE singletons must clear the instance pointer on destruction, or it would keep pointing at
    // the deleted object.
    clearSingletonInstance();
}

EmbeddedTypefaces::Face EmbeddedTypefaces::faceForName (const juce::String& typefaceName) noexcept
{
    struct Entry
    {
        const char* name;
        Face face;
    };

    static constexpr Entry table[] = {
        { "Thin", Face::ubuntuLight },    { "Light", Face::ubuntuLight }, { "Regular", Face::ubuntuRegular },
        { "Medium", Face::ubuntuMedium }, { "SemiBold", Face::ubuntuBold }, { "Bold", Face::ubuntuBold },
        { "Black", Face::ubuntuBold },    { "Logo", Face::mogra },          { "Numb", Face::audiowide },
        { "Numb2", Face::barlowBold },    { "Numb3", Face::pacifico },
    };

    // The comparison is exact and case-sensitive: "Black" finds the bold face, whereas "black"
    // matches no entry and falls through to medium.
    for (const auto& entry : table)
        if (typefaceName == entry.name)
            return entry.face;

    return Face::ubuntuMedium;
}

juce::Typeface::Ptr EmbeddedTypefaces::typefaceForName (const juce::String& typefaceName)
{
    return getInstance()->get (faceForName (typefaceName));
}

juce::Typeface::Ptr EmbeddedTypefaces::get (Face face)
{
    // Clamping keeps a face value beyond the array within its last slot, and the same clamped
    // index then selects the font data.
    const auto index = juce::jlimit<size_t> (0, typefaces.size() - 1, (size_t) face);
    // Held across both the test and the creation, so two threads asking for the same face cannot
    // both build it.
    const juce::ScopedLock sl (lock);

    auto& typeface = typefaces[index];

    // If creation returns null the slot stays empty, the caller receives null, and the next
    // request tries again.
    if (typeface == nullptr)
    {
        const auto data = dataFor ((Face) index);
        typeface = juce::Typeface::createSystemTypefaceFor (data.data, (size_t) data.size);
    }

    return typeface;
}
