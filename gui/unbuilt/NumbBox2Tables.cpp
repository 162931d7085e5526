/*
 * Fills each table once at construction from the curve library, then serves lookups with both
 * arguments clamped to the tables' limits.
 */
#include "gui/unbuilt/NumbBox2Tables.h"

#include "engine/CurveLibrary.h"

NumbBox2Tables::NumbBox2Tables()
{
    for (size_t i = 0; i < tables.size(); ++i)
        tables[i].initialise (makeCurveFunction ((int) i), 0.0f, 1.0f, tablePoints);
}

float NumbBox2Tables::curve (int table, float x) const noexcept
{
    return tables[(size_t) juce::jlimit (0, numTables - 1, table)] (juce::jlimit (0.0f, 1.0f, x));
}
