/*
 * Feeds the property readers stored values and checks what comes back. For each table row,
 * propertiesWith builds a property set and PropertyReadTable reads the same key from it as colour,
 * number and integer. The separate tests after the table cover the case of keys, the text form of
 * colours and the reading of flags, partly through the properties of a juce::Component.
 */
#include "gui/foundation/PropertyReaders.h"
#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace
{
const juce::Identifier key ("fontsize");
// The three defaults differ from what a row expects of a successful read, so a result equal to a
// default shows that the reader fell back.
constexpr juce::uint32 defaultColour = 0xff123456;
constexpr double defaultNumber = 1.5;
constexpr int defaultInt = 7;

struct ReadCase
{
    const char* description;
    std::optional<juce::var> value;  // nullopt: key absent
    // The "absent" row fills this as well, to check the default colour; nullopt skips the colour
    // check.
    std::optional<juce::uint32> colour;  // checked for text values only
    double number;
    int integer;
};

juce::NamedValueSet propertiesWith (const std::optional<juce::var>& value)
{
    juce::NamedValueSet properties;

    // Without a value the set stays empty, so the readers meet a missing key rather than a void
    // value.
    if (value.has_value())
        properties.set (key, *value);

    return properties;
}

class PropertyReadTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P (PropertyReadTable, ReadsColourNumberAndInteger)
{
    const auto& c = GetParam();
    const auto properties = propertiesWith (c.value);

    if (c.colour.has_value())
    {
        EXPECT_EQ (nq::readColourProperty (properties, key, defaultColour).getARGB(), *c.colour) << c.description;
    }
    EXPECT_DOUBLE_EQ (nq::readNumberProperty (properties, key, defaultNumber), c.number) << c.description;
    EXPECT_EQ (nq::readIntProperty (properties, key, defaultInt), c.integer) << c.description;
}

const auto nan = std::numeric_limits<double>::quiet_NaN();
const auto inf = std::numeric_limits<double>::infinity();
constexpr int intMax = std::numeric_limits<int>::max();

// Colour and number reads take different parts of one text. "12abc" gives the colour 0x12abc but
// the number 12, "-0.5" leaves the hex digits 0 and 5, and "nan" only its a. Of the eleven digits
// of "99999999999" the colour keeps the last eight, while the integer stops at intMax. Text such
// as "inf" gives the default number but integer 0, whereas a non-finite double gives both
// defaults.
INSTANTIATE_TEST_SUITE_P (
    Vocabulary, PropertyReadTable,
    ::testing::Values (
        ReadCase { "absent", std::nullopt, defaultColour, defaultNumber, defaultInt },
        ReadCase { "hex without prefix", juce::var ("ff202020"), 0xff202020, 0.0, 0 },
        ReadCase { "hex with 0x prefix", juce::var ("0xff202020"), 0xff202020, 0.0, 0 },
        ReadCase { "colour zero", juce::var ("0"), 0x00000000, 0.0, 0 },
        ReadCase { "text without hex digits", juce::var ("xyz"), 0x00000000, 0.0, 0 },
        ReadCase { "non-numeric text", juce::var ("--"), 0x00000000, 0.0, 0 },
        ReadCase { "number text", juce::var ("-0.5"), 0x00000005, -0.5, 0 },
        ReadCase { "double", juce::var (-0.5), std::nullopt, -0.5, 0 },
        ReadCase { "leading digits", juce::var ("12abc"), 0x0012abc, 12.0, 12 },
        ReadCase { "integer beyond int range", juce::var ("99999999999"), 0x99999999, 99999999999.0, intMax },
        ReadCase { "nan text", juce::var ("nan"), 0x0000000a, defaultNumber, 0 },
        ReadCase { "inf text", juce::var ("inf"), 0x0000000f, defaultNumber, 0 },
        ReadCase { "-inf text", juce::var ("-inf"), 0x0000000f, defaultNumber, 0 },
        ReadCase { "nan double", juce::var (nan), std::nullopt, defaultNumber, defaultInt },
        ReadCase { "inf double", juce::var (inf), std::nullopt, defaultNumber, defaultInt },
        ReadCase { "huge double", juce::var (1.0e300), std::nullopt, 1.0e300, intMax },
        ReadCase { "bool", juce::var (true), std::nullopt, 1.0, 1 }),
    CaseNameFromDescription());

TEST (PropertyReaders, KeysAreCaseSensitive)
{
    juce::NamedValueSet properties;
    properties.set ("mod1", -0.5);

    // The default 0.0 differs from the stored -0.5, so a lookup that ignored case would fail here.
    EXPECT_DOUBLE_EQ (nq::readNumberProperty (properties, "Mod1", 0.0), 0.0);
    EXPECT_DOUBLE_EQ (nq::readNumberProperty (properties, "mod1", 0.0), -0.5);
}

TEST (PropertyReaders, ColourTextIsLowerCaseHexWithoutPrefixOrLeadingZeros)
{
    EXPECT_EQ (nq::colourToPropertyText (juce::Colour (0xff202020)), "ff202020");
    // Dropping leading zeros must still leave one digit for zero.
    EXPECT_EQ (nq::colourToPropertyText (juce::Colour (0x00000000)), "0");
    EXPECT_EQ (nq::colourToPropertyText (juce::Colour (0x0000abcd)), "abcd");

    juce::Component component;
    nq::writeColourProperty (component, "bgcolor", juce::Colour (0x80ABCDEF));
    EXPECT_EQ (nq::readTextProperty (component, "bgcolor", {}), "80abcdef");
    EXPECT_EQ (nq::readColourProperty (component, "bgcolor", 0).getARGB(), 0x80abcdefu);
}

TEST (PropertyReaders, FlagsReadBoolsAndIntegers)
{
    juce::Component component;
    // The default is true throughout, so each false below must come from the stored value; "no"
    // reads as false and does not fall back.
    EXPECT_TRUE (nq::readFlagProperty (component, "iscenter", true));

    for (const auto& [value, expected] : { std::pair { juce::var (false), false }, { juce::var (true), true },
                                           { juce::var (0), false }, { juce::var (1), true }, { juce::var ("1"), true },
                                           { juce::var ("0"), false }, { juce::var ("no"), false } })
    {
        component.getProperties().set ("iscenter", value);
        EXPECT_EQ (nq::readFlagProperty (component, "iscenter", true), expected) << value.toString();
    }
}
} // namespace
