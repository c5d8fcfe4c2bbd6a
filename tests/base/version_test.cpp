/*
 * Checks that the program reports a version text that is not empty.
 */
#include "base/system/version.h"

#include <gtest/gtest.h>

#include <string>

TEST(Version, IsSet) { EXPECT_FALSE(std::string(glim::platform::ProgramVersion()).empty()); }
