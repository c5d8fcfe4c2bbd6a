/*
 * An EMF read of no bytes at all must be refused.
 */
#include "formats/emf/emf_playback.h"
#include <gtest/gtest.h>
TEST(EmfSmoke, Builds) { EXPECT_FALSE(glim::formats::emf::ReadEmf({}).ok); }
