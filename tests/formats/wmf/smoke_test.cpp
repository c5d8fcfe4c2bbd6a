/*
 * Checks that the reader refuses an empty input without crashing.
 */
#include "formats/wmf/wmf_reader.h"
#include <gtest/gtest.h>
TEST(WmfSmoke, Builds) { EXPECT_FALSE(glim::formats::wmf::ReadWmf({}).ok); }
