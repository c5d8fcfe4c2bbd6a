/*
 * Feeds hand-made version records to CXWinVersion and checks the code, name and yes-or-no
 * questions it derives from them, so the old Windows releases can be tested on a system that is
 * none of them. One last test builds it without a record and looks at what it says of the running
 * system.
 */
#include "base/system/win_version.h"

#include <gtest/gtest.h>

namespace glim::platform {
namespace {

// Service pack, product type and suite mask keep the record's defaults; tests that need them set
// them afterwards.
WinVersionRecord Rec(uint32_t platform, uint32_t major, uint32_t minor, uint32_t build = 0) {
    WinVersionRecord r;
    r.platformId = platform;
    r.major = major;
    r.minor = minor;
    r.build = build;
    return r;
}

TEST(WinVersion, ReleaseTable) {
    struct Case {
        WinVersionRecord record;
        int code;
        const char* name;
    };
    // Platform, major and minor pick the family and the build picks the release within it:
    // 0x04001111 counts as 0x1111, which is 4369. The last two rows match no release and must come
    // out as unknown.
    const Case cases[] = {
        {Rec(1, 4, 0, 950), W95, "Windows 95"},
        {Rec(1, 4, 0, 1080), W95SP1, "Windows 95 SP1"},
        {Rec(1, 4, 0, 0x04001111), W95OSR2, "Windows 95 OSR2"},  // only the low 16 bits count
        {Rec(1, 4, 10, 1998), W98, "Windows 98"},
        {Rec(1, 4, 10, 2000), W98SP1, "Windows 98 SP1"},
        {Rec(1, 4, 10, 2222), W98SE, "Windows 98 SE"},
        {Rec(1, 4, 90, 3000), WME, "Windows ME"},
        {Rec(2, 3, 51), WNT351, "Windows NT 3.51"},
        {Rec(2, 5, 0), W2K, "Windows 2000"},
        {Rec(2, 5, 1), WXP, "Windows XP"},
        {Rec(2, 5, 2), W2003SERVER, "Windows Server 2003"},
        {Rec(3, 0, 0), WCE, "Windows CE"},
        {Rec(2, 6, 0), WUNKNOWN, "unknown Windows version"},
        {Rec(1, 4, 0, 900), WUNKNOWN, "unknown Windows version"},
    };
    for (const Case& c : cases) {
        CXWinVersion v(c.record);
        EXPECT_EQ(v.GetWinVersion(), c.code) << c.name;
        EXPECT_EQ(v.GetWinVersionString(), c.name);
    }
    CXWinVersion w2k(Rec(2, 5, 0));
    EXPECT_TRUE(w2k.IsNt5OrLater());
    EXPECT_FALSE(w2k.IsXPOrLater());
}

TEST(WinVersion, XpVariantsAndServicePack) {
    WinVersionRecord xp = Rec(2, 5, 1, 2600);
    xp.servicePack = "Service Pack 2";
    xp.productType = 1;
    CXWinVersion pro(xp);
    EXPECT_EQ(pro.GetServicePackNumber(), 2);
    EXPECT_TRUE(pro.IsXPSP2());
    EXPECT_TRUE(pro.IsXPPro());
    // Setting this bit turns the same version, 5.1 on platform 2, from Pro into Home.
    xp.suiteMask = 0x200;
    xp.servicePack = "";
    CXWinVersion home(xp);
    EXPECT_TRUE(home.IsXPHome());
    EXPECT_FALSE(home.IsXPPro());
    EXPECT_EQ(home.GetServicePackNumber(), 0);
}

// The running system has no code in the table, yet the "or later" questions answer yes, while the
// questions about one exact release answer no.
TEST(WinVersion, TheRunningSystemTakesTheModernBranch) {
    CXWinVersion running;
    EXPECT_EQ(running.GetWinVersion(), WUNKNOWN);
    EXPECT_TRUE(running.IsNt5OrLater());
    EXPECT_TRUE(running.IsXPOrLater());
    EXPECT_FALSE(running.IsXP());
    EXPECT_FALSE(running.IsWin2003());
    EXPECT_EQ(running.GetWinVersionString(), RunningSystemName());
    EXPECT_NE(RunningSystemName().find("Linux"), std::string::npos);
}

}  // namespace
}  // namespace glim::platform
