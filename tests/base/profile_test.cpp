/*
 * Checks that profile entries are kept as typed values below one software key of a registry store,
 * and that a missing or wrongly typed entry yields the caller's default.
 */
#include "base/settings/profile.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace glim::platform {
namespace {

TEST(AppProfile, SectionsLiveUnderTheProfileKeyAndFallBackToDefaults) {
    glim::test::TempFolder dir;
    RegistryStore store(dir / "registry.txt");
    AppProfile profile("Orvenhall", "Glimmerstride", store);
    EXPECT_EQ(profile.SectionPath("MainWinPos"), "Software\\Orvenhall\\Glimmerstride\\MainWinPos");
    EXPECT_EQ(profile.GetProfileInt("MainWinPos", "left", -1), -1);
    ASSERT_TRUE(profile.WriteProfileInt("MainWinPos", "left", -20));
    ASSERT_TRUE(profile.WriteProfileString("Recent File List", "File1", "/home/u/a b.fun"));
    // Section and entry names are matched without regard to case.
    EXPECT_EQ(profile.GetProfileInt("mainwinpos", "LEFT", 0), -20);
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1"), "/home/u/a b.fun");
    // An entry of another type gives the default.
    EXPECT_EQ(profile.GetProfileInt("Recent File List", "File1", 5), 5);
    // Reading past the profile shows that the number is held as a DWORD under the very path
    // SectionPath gives.
    uint32_t raw = 0;
    EXPECT_EQ(store.ReadDword("Software\\Orvenhall\\Glimmerstride\\MainWinPos", "left", raw), RegStatus::Ok);
    EXPECT_TRUE(profile.DeleteProfileEntry("MainWinPos", "left"));
    EXPECT_EQ(profile.GetProfileInt("MainWinPos", "left", 3), 3);
}

}  // namespace
}  // namespace glim::platform
