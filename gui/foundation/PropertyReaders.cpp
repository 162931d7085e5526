/*
 * Turns loosely typed component properties into colours, numbers, flags and text, and writes
 * colours back as text. The readers look a key up in a NamedValueSet and use the caller's default
 * when the key is absent. The flag reader builds on the integer reader, which parses text with
 * parseLeadingInt, and the Component overloads hand over the component's own property set.
 */
#include "gui/foundation/PropertyReaders.h"

#include "core/SafeConvert.h"

#include <cmath>
#include <limits>

namespace nq
{
int parseLeadingInt (const juce::String& text)
{
    auto p = text.trimStart().getCharPointer();
    const bool negative = *p == '-';

    if (*p == '-' || *p == '+')
        ++p;

    long long value = 0;

    // The running value stops at 2147483648, one above the largest int, so a long row of digits
    // cannot overflow and the smallest int stays reachable.
    for (; p.isDigit(); ++p)
        value = juce::jmin (value * 10 + (long long) (*p - '0'), (long long) std::numeric_limits<int>::max() + 1);

    // Limited after the sign is applied: "-2147483648" keeps its value, while "2147483648" becomes
    // 2147483647.
    return (int) juce::jlimit ((long long) std::numeric_limits<int>::min(),
                               (long long) std::numeric_limits<int>::max(),
                               negative ? -value : value);
}

juce::Colour readColourProperty (const juce::NamedValueSet& properties, const juce::Identifier& key,
                                 juce::uint32 defaultArgb)
{
    // Read through its text, so a colour has to be stored as hex text: the integer 16 would read
    // as 0x16. Without alpha digits, "202020" gives 0x00202020, which is fully transparent.
    if (const auto* value = properties.getVarPointer (key))
        return juce::Colour ((juce::uint32) value->toString().getHexValue32());

    return juce::Colour (defaultArgb);
}

double readNumberProperty (const juce::NamedValueSet& properties, const juce::Identifier& key, double defaultValue)
{
    if (const auto* value = properties.getVarPointer (key))
    {
        const auto number = value->isString() ? value->toString().getDoubleValue() : (double) *value;
        return std::isfinite (number) ? number : defaultValue;
    }

    return defaultValue;
}

int readIntProperty (const juce::NamedValueSet& properties, const juce::Identifier& key, int defaultValue)
{
    if (const auto* value = properties.getVarPointer (key))
    {
        // Present text does not fall back to the default: "12.7" gives 12 and "abc" gives 0.
        if (value->isString())
            return parseLeadingInt (value->toString());

        const auto number = (double) *value;
        return std::isfinite (number) ? nq::truncateToInt (number) : defaultValue;
    }

    return defaultValue;
}

bool readFlagProperty (const juce::NamedValueSet& properties, const juce::Identifier& key, bool defaultValue)
{
    if (const auto* value = properties.getVarPointer (key); value != nullptr && value->isBool())
        return (bool) *value;

    // The default travels as 1 or 0. Text counts by its leading digits, so "2" is true and "0" is
    // false.
    return readIntProperty (properties, key, defaultValue ? 1 : 0) != 0;
}

juce::String readTextProperty (const juce::NamedValueSet& properties, const juce::Identifier& key,
                               const juce::String& defaultValue)
{
    // A key that is present with empty text gives the empty text, not the default.
    if (const auto* value = properties.getVarPointer (key))
        return value->toString();

    return defaultValue;
}

juce::Colour readColourProperty (const juce::Component& component, const juce::Identifier& key, juce::uint32 defaultArgb)
{
    return readColourProperty (component.getProperties(), key, defaultArgb);
}

double readNumberProperty (const juce::Component& component, const juce::Identifier& key, double defaultValue)
{
    return readNumberProperty (component.getProperties(), key, defaultValue);
}

int readIntProperty (const juce::Component& component, const juce::Identifier& key, int defaultValue)
{
    return readIntProperty (component.getProperties(), key, defaultValue);
}

bool readFlagProperty (const juce::Component& component, const juce::Identifier& key, bool defaultValue)
{
    return readFlagProperty (component.getProperties(), key, defaultValue);
}

juce::String readTextProperty (const juce::Component& component, const juce::Identifier& key,
                               const juce::String& defaultValue)
{
    return readTextProperty (component.getProperties(), key, defaultValue);
}

juce::String colourToPropertyText (juce::Colour colour)
{
    // Dropped leading zeros do no harm: 0x00ff0000 is written as "ff0000" and reads back as the
    // same colour.
    return juce::String::toHexString ((int) colour.getARGB());
}

void writeColourProperty (juce::Component& component, const juce::Identifier& key, juce::Colour colour)
{
    component.getProperties().set (key, colourToPropertyText (colour));
}
} // namespace nq
