/*
 * Fills the palette from constant tables, computes the remaining shades from those entries, and
 * answers lookups with a bounds check. The constructor runs the fill steps in a fixed order
 * because deriveShades reads colours that fillRoles has just stored. After that the accessors only
 * read, and an index outside its table yields a default value.
 */
#include "gui/foundation/GuiPalette.h"

#include "gui/foundation/ColourShading.h"

namespace
{
struct SlotPair
{
    // Row in the destination table. Entries are placed by this number and not by their position in
    // the list, so a row can be left out.
    int index;
    // ARGB with alpha in the top byte, so 0x00000000 is fully transparent.
    juce::uint32 slot0, slot1;
};

// Roles 0..40 at slots 0 and 1; roles not listed (24) stay transparent. Slot-0 entries of roles 6,
// 13, 17, 18 and slot-1 entries of 17 and 29 are derived in deriveShades.
constexpr SlotPair roleTable[] = {
    { 0, 0xff000000, 0xff000000 },  { 1, 0xffd5d5d5, 0xff27282c },  { 2, 0xff080808, 0xff080808 },
    { 3, 0xff141414, 0xff141414 },  { 4, 0xff25b7c0, 0xff25b7c0 },  { 5, 0xff202020, 0xffbbbbbb },
    { 6, 0x00000000, 0xffdddddd },  { 7, 0xff25b7c0, 0xff25b7c0 },  { 8, 0xff000000, 0xff25b7c0 },
    { 9, 0xff808080, 0xff151515 },  { 10, 0xffd5d5d5, 0xff252525 }, { 11, 0xff282828, 0xffcccccc },
    { 12, 0xff303030, 0xffaaaaaa }, { 13, 0x00000000, 0xff25b7c0 }, { 14, 0xff505050, 0xff202020 },
    { 15, 0xff202020, 0xffcccccc }, { 16, 0xff909090, 0xffa0a0a0 }, { 17, 0x00000000, 0x00000000 },
    { 18, 0x00000000, 0xff282828 }, { 19, 0xff25b7c0, 0xff25b7c0 }, { 20, 0xff909090, 0xff6b6b6b },
    { 21, 0xff000000, 0xff000000 }, { 22, 0xff656565, 0xff707070 }, { 23, 0xff484848, 0xff171717 },
    { 25, 0xff505050, 0xff909090 }, { 26, 0xff595959, 0xff202020 }, { 27, 0xff454545, 0xff999999 },
    { 28, 0xff454545, 0xff101010 }, { 29, 0xff101010, 0x00000000 }, { 30, 0xff606060, 0xff101010 },
    { 31, 0xff202020, 0xff202020 }, { 32, 0xff8a8a8a, 0xff8a8a8a }, { 33, 0xff555555, 0xff555555 },
    { 34, 0xffc3c3c3, 0xffc3c3c3 }, { 35, 0xff737373, 0xff101010 }, { 36, 0xff38bdc5, 0xff38bdc5 },
    { 37, 0xffeed202, 0xffeed202 }, { 38, 0xfff892bd, 0xfff892bd }, { 39, 0xffb687ee, 0xffb687ee },
    { 40, 0xff5fc3ef, 0xff5fc3ef },
};

// Rows 2 and 3 are not listed and therefore stay transparent black.
constexpr SlotPair extraRoleTable[] = {
    { 0, 0xff484848, 0xff484848 }, { 1, 0xffed6d35, 0xffed6d35 }, { 4, 0xff080808, 0xff080808 },
    { 5, 0xffd0d0d0, 0xffd0d0d0 }, { 6, 0xff909090, 0xff909090 }, { 7, 0xff080808, 0xff080808 },
    { 8, 0xffa0a0a0, 0xffa0a0a0 },
};

// Roles 36 to 40 are the base colours of the five unit shades, in the same order.
constexpr int firstUnitRole = 36;

template <typename Table>
juce::Colour lookUp (const Table& table, int row, int column) noexcept
{
    // The tests use the signed values, before the casts below turn a negative index into a huge
    // one.
    if (! juce::isPositiveAndBelow (row, (int) table.size()) || ! juce::isPositiveAndBelow (column, (int) table[0].size()))
        return {};

    return table[(size_t) row][(size_t) column];
}
} // namespace

GuiPalette::GuiPalette()
{
    fillRoles();
    deriveShades();
    fillExtras();
}

void GuiPalette::fillRoles()
{
    for (const auto& entry : roleTable)
    {
        roles[(size_t) entry.index][0] = juce::Colour (entry.slot0);
        roles[(size_t) entry.index][1] = juce::Colour (entry.slot1);
    }
}

void GuiPalette::deriveShades()
{
    // These lines replace the zero placeholders of roleTable. None of them reads an entry that
    // another one writes, so their order among themselves does not matter, but fillRoles must have
    // run.
    roles[6][0] = nq::lightenChannels (roles[1][0], 0.625);
    roles[13][0] = nq::darkenChannels (roles[7][0], 0.7692308);
    roles[17][0] = nq::darkenChannels (roles[1][0], 0.8333333);
    roles[18][0] = nq::darkenChannels (roles[1][0], 0.9259259);
    roles[17][1] = nq::darkenChannels (roles[1][1], 0.7194245);
    // The base is a literal, so changing the roles that hold the same colour in roleTable does not
    // change this shade.
    roles[29][1] = nq::lightenChannels (juce::Colour (0xff25b7c0), 0.9090909);

    // Shade k comes from slot 0 of role 36 + k, so k = 4 reads role 40. Adding a unit shade needs
    // a further role behind it.
    for (size_t k = 0; k < unitShades.size(); ++k)
        unitShades[k] = nq::darkenChannels (roles[firstUnitRole + k][0], 0.625);
}

void GuiPalette::fillExtras()
{
    for (const auto& entry : extraRoleTable)
    {
        extraRoles[(size_t) entry.index][0] = juce::Colour (entry.slot0);
        extraRoles[(size_t) entry.index][1] = juce::Colour (entry.slot1);
    }

    // Entries 0 to 2 are not assigned and read as transparent black.
    singles[3] = juce::Colour (0xff14202e);
    singles[4] = juce::Colour (0xff00fdff);

    sliderOffsets = { 0.033, 0.041, 0.0, 0.031 };
}

juce::Colour GuiPalette::role (int roleIndex, int slot) const noexcept       { return lookUp (roles, roleIndex, slot); }
juce::Colour GuiPalette::extraRole (int row, int slot) const noexcept        { return lookUp (extraRoles, row, slot); }

juce::Colour GuiPalette::unitShade (int unitKind) const noexcept
{
    return juce::isPositiveAndBelow (unitKind, numUnitShades) ? unitShades[(size_t) unitKind] : juce::Colour();
}

juce::Colour GuiPalette::single (int entry) const noexcept
{
    return juce::isPositiveAndBelow (entry, numSingles) ? singles[(size_t) entry] : juce::Colour();
}

double GuiPalette::sliderOffset (int entry) const noexcept
{
    // Entry 2 also holds 0.0, so a caller cannot tell it from an index out of range.
    return juce::isPositiveAndBelow (entry, numSliderOffsets) ? sliderOffsets[(size_t) entry] : 0.0;
}
