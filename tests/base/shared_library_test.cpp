#include "base/system/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>

namespace glim::platform {
namespace {

TEST(SharedLibrary, FindsAFunctionOfAnInstalledLibraryAndCallsIt) {
    SharedLibrary library("libz.so.1");
    using Version = const char*();
    Version* version = library.Function<Version>("zlibVersion");
    ASSERT_NE(version, nullptr) << library.Error();
    EXPECT_EQ(std::strncmp(version(), "1.", 2), 0);
    EXPECT_EQ(library.Error(), "");
}

// A missing library or function is null with its reason, every time it is asked for, and never
// ends the program.
TEST(SharedLibrary, AMissingLibraryOrFunctionIsNullWithItsReason) {
    SharedLibrary missing("libglim-no-such-library.so.1");
    EXPECT_EQ(missing.Symbol("anything"), nullptr);
    EXPECT_EQ(missing.Symbol("anything"), nullptr);
    EXPECT_NE(missing.Error().find("libglim-no-such-library.so.1 cannot be loaded"), std::string::npos)
        << missing.Error();

    SharedLibrary zlib("libz.so.1");
    EXPECT_EQ(zlib.Symbol("glimNoSuchFunction"), nullptr);
    EXPECT_NE(zlib.Error().find("has no glimNoSuchFunction"), std::string::npos) << zlib.Error();
    EXPECT_NE(zlib.Symbol("inflate"), nullptr);
}

}  // namespace
}  // namespace glim::platform
