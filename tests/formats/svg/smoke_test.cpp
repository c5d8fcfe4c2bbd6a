/*
 * Reads an empty document and expects success, not an error.
 */
#include "formats/svg/svg_reader.h"
#include <gtest/gtest.h>
TEST(SvgSmoke, Builds) { EXPECT_TRUE(glim::formats::svg::ReadSvgText("").ok); }
