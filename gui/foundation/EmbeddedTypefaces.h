#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// The fonts compiled into the plug-in, turned into typefaces lazily, once per process, and kept
// until JUCE shuts down. Styles name a typeface by a role word; this maps the word to a font.
// Safe to call from any thread.
class EmbeddedTypefaces : public juce::DeletedAtShutdown
{
public:
    enum class Face
    {
        ubuntuLight,
        ubuntuRegular,
        ubuntuMedium,
        ubuntuBold,
        mogra,
        audiowide,
        barlowBold,
        pacifico,
        count
    };

    // "Thin", "Light" -> Ubuntu Light; "Regular" -> Ubuntu Regular; "SemiBold", "Bold", "Black" ->
    // Ubuntu Bold; "Logo" -> Mogra; "Numb" -> Audiowide; "Numb2" -> Barlow Bold; "Numb3" -> Pacifico;
    // every other name, exact and case-sensitive, -> Ubuntu Medium.
    static Face faceForName (const juce::String& typefaceName) noexcept;

    static juce::Typeface::Ptr typefaceForName (const juce::String& typefaceName);

    juce::Typeface::Ptr get (Face face);

    ~EmbeddedTypefaces() override;

    JUCE_DECLARE_SINGLETON (EmbeddedTypefaces, false)

private:
    EmbeddedTypefaces() = default;

    juce::CriticalSection lock;
    std::array<juce::Typeface::Ptr, (size_t) Face::count> typefaces;
};
