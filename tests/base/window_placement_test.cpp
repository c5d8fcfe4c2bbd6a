/*
 * Checks how the main window's placement is saved to a profile and fitted back onto the screen. A
 * profile kept in a map stands in for the settings store, and each test saves a placement,
 * restores it against a current one and the work area, then compares the outcome. Saving must come
 * first, since restoring from an empty profile returns false.
 */
#include "base/settings/window_placement.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace glim::app;

namespace {

// Keys are stored as "section/key", so a test can look up a value such as "MainWinPos/saved"
// directly. An entry that was never written gives the caller's default.
class MapProfile : public PlacementProfile {
public:
    int GetInt(const std::string& section, const std::string& key, int def) override {
        auto it = values.find(section + "/" + key);
        return it == values.end() ? def : it->second;
    }
    void WriteInt(const std::string& section, const std::string& key, int value) override {
        values[section + "/" + key] = value;
    }
    std::map<std::string, int> values;
};

// The fitting cases below are worked out against this area, 1920 wide and 1040 high with its
// corner at 0,0.
const ScreenRect kWork{0, 0, 1920, 1040};

WindowPlacement Current() {
    WindowPlacement p;
    p.showCmd = kShowNormal;
    p.normal = {100, 100, 900, 700};
    return p;
}

WindowPlacement Saved(ScreenRect r, int show = kShowNormal) {
    WindowPlacement p;
    p.showCmd = show;
    p.normal = r;
    return p;
}

}  // namespace

// The false result tells the caller that nothing was saved; the output still receives the current
// placement.
TEST(WindowPlacement, NothingSavedOpensMaximised) {
    MapProfile profile;
    WindowPlacement out;
    EXPECT_FALSE(RestoreMainWindowPlacement(profile, Current(), kWork, out));
    EXPECT_EQ(out, Current());
}

// The flags and the negative maximised position are set so that a field lost on the way would make
// the comparison fail. The "saved" mark is one of the eleven values.
TEST(WindowPlacement, SaveWritesElevenValuesAndRestoresThem) {
    MapProfile profile;
    WindowPlacement p = Saved({10, 20, 810, 620});
    p.flags = 2;
    p.maxPosX = -8;
    SaveMainWindowPlacement(profile, p);
    EXPECT_EQ(profile.values.size(), 11u);
    EXPECT_EQ(profile.values["MainWinPos/saved"], 1);
    WindowPlacement out;
    ASSERT_TRUE(RestoreMainWindowPlacement(profile, Current(), kWork, out));
    EXPECT_EQ(out, p);
}

struct FitCase {
    const char* name;
    ScreenRect saved;
    ScreenRect expected;
};

// A rectangle is moved before it is cut: 1520 to 2020 lies 100 too far right and moves to 1420 to
// 1920, keeping its width of 500. From -100 to 2100 is 2200 wide, more than the area, so it
// becomes 0 to 1920. One starting at 3000 does not touch the area, and the current rectangle is
// used instead.
TEST(WindowPlacement, FitsTheSavedRectangleIntoTheWorkArea) {
    const FitCase cases[] = {
        {"inside", {10, 10, 500, 400}, {10, 10, 500, 400}},
        {"reversed corners are normalised", {500, 400, 10, 10}, {10, 10, 500, 400}},
        {"100 beyond the right edge moves left", {1520, 100, 2020, 500}, {1420, 100, 1920, 500}},
        {"left of the work area moves right", {-50, 100, 450, 500}, {0, 100, 500, 500}},
        {"below the bottom moves up", {100, 900, 500, 1100}, {100, 840, 500, 1040}},
        {"wider than the work area is cut", {-100, 0, 2100, 500}, {0, 0, 1920, 500}},
        {"on a vanished monitor keeps the current placement", {3000, 0, 3800, 600}, {100, 100, 900, 700}},
    };
    for (const auto& c : cases) {
        MapProfile profile;
        SaveMainWindowPlacement(profile, Saved(c.saved));
        WindowPlacement out;
        ASSERT_TRUE(RestoreMainWindowPlacement(profile, Current(), kWork, out)) << c.name;
        EXPECT_EQ(out.normal, c.expected) << c.name;
    }
}

// A window saved hidden or minimised comes back normal, so it cannot open out of sight. It opens
// maximised when either the saved or the current state is maximised.
TEST(WindowPlacement, ShowCommands) {
    struct Case {
        int saved;
        int current;
        int expected;
    };
    const Case cases[] = {
        {kShowHide, kShowNormal, kShowNormal},         {kShowMinimized, kShowNormal, kShowNormal},
        {kMinimize, kShowNormal, kShowNormal},         {kShowMinNoActive, kShowNormal, kShowNormal},
        {kShowMaximized, kShowNormal, kShowMaximized}, {kShowNormal, kShowMaximized, kShowMaximized},
        {kShowNormal, kShowNormal, kShowNormal},
    };
    for (const auto& c : cases) {
        MapProfile profile;
        SaveMainWindowPlacement(profile, Saved({10, 10, 500, 400}, c.saved));
        WindowPlacement current = Current();
        current.showCmd = c.current;
        WindowPlacement out;
        ASSERT_TRUE(RestoreMainWindowPlacement(profile, current, kWork, out));
        EXPECT_EQ(out.showCmd, c.expected) << c.saved << " " << c.current;
    }
}
