/*
 * Constructs a bare processor and checks the name it reports.
 */
#include <gtest/gtest.h>
#include "core/NqMarlov3AudioProcessor.h"
TEST (Smoke, constructs) { NqMarlov3AudioProcessor p; EXPECT_EQ (p.getName(), "NQ-KELVO free"); }
