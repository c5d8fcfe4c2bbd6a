// "Tip of the Day" without its window: the tips read one a line past comments and indented lines,
// wrapping after the last, the position and the file's time kept in the profile, the start-up
// setting written only by OK, and the program's own tips file.

#include "editor/dialogs/tip_of_the_day.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/host/scripted_host.h"
#include "base/settings/profile.h"
#include "base/settings/registry.h"
#include "editor/table/command_table.h"
#include "support/temp_folder.h"

namespace glim::test {
namespace {

using namespace glim::editor;
namespace fs = std::filesystem;

class TipOfTheDayTest : public ::testing::Test {
protected:
    void WriteTips(const std::string& text) { WriteFile(tips, text); }
    // One showing of the dialog: the tips it shows with "Next tip" pressed `next` times.
    std::vector<std::string> Show(int next, bool ok = false) {
        TipOfTheDay dialog(profile, tips);
        std::vector<std::string> shown{dialog.Tip()};
        for (int i = 0; i < next; ++i) {
            dialog.NextTip();
            shown.push_back(dialog.Tip());
        }
        if (ok) dialog.Ok();
        return shown;
    }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    TempFolder dir;
    fs::path tips = dir / "Tips.tip";
    platform::AppProfile profile{"Orvenhall", "Glimmerstride", platform::RegistryStore(dir / "registry.txt")};
};

TEST_F(TipOfTheDayTest, TipsComeOneALineSkippingCommentsAndWrapAfterTheLast) {
    WriteTips("; a comment\nFirst tip.\n  indented\n\tindented\n\nSecond tip.\r\nThird tip.");
    EXPECT_EQ(Show(3), (std::vector<std::string>{"First tip.\n", "Second tip.\n", "Third tip.", "First tip.\n"}));
    // The next showing starts after the last tip shown.
    EXPECT_EQ(Show(0), (std::vector<std::string>{"Second tip.\n"}));
    EXPECT_EQ(Show(1), (std::vector<std::string>{"Third tip.", "First tip.\n"}));
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(TipOfTheDayTest, ANewFileTimeStartsAtTheFirstTip) {
    WriteTips("One.\nTwo.\nThree.\n");
    Show(1);
    EXPECT_EQ(Show(0)[0], "Three.\n");
    const std::string stamp = profile.GetProfileString(kTipSection, kTipTimeStampKey);
    EXPECT_FALSE(stamp.empty());
    EXPECT_NE(stamp.back(), '\n');
    fs::last_write_time(tips, fs::last_write_time(tips) + std::chrono::hours(25));
    EXPECT_EQ(Show(0)[0], "One.\n");
    EXPECT_NE(profile.GetProfileString(kTipSection, kTipTimeStampKey), stamp);
}

TEST_F(TipOfTheDayTest, OnlyOkStoresTheStartUpBox) {
    WriteTips("One.\n");
    EXPECT_TRUE(ShowTipsAtStartUp(profile));
    {
        TipOfTheDay dialog(profile, tips);
        EXPECT_TRUE(dialog.showAtStartUp);
        dialog.showAtStartUp = false;
        // Closed with Esc: nothing stored but the position.
    }
    EXPECT_TRUE(ShowTipsAtStartUp(profile));
    EXPECT_EQ(profile.GetProfileInt(kTipSection, kTipFilePosKey, -1), 5);
    {
        TipOfTheDay dialog(profile, tips);
        dialog.showAtStartUp = false;
        dialog.Ok();
    }
    EXPECT_EQ(profile.GetProfileInt(kTipSection, kTipStartUpKey, -1), 1);
    EXPECT_FALSE(ShowTipsAtStartUp(profile));
    TipOfTheDay again(profile, tips);
    EXPECT_FALSE(again.showAtStartUp);
    again.showAtStartUp = true;
    again.Ok();
    EXPECT_EQ(profile.GetProfileInt(kTipSection, kTipStartUpKey, -1), 0);
}

TEST_F(TipOfTheDayTest, MissingFileLongLinesAndAFileWithoutTips) {
    {
        TipOfTheDay dialog(profile, dir / "none.tip");
        EXPECT_FALSE(dialog.IsOpen());
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, "Tips file does not exist in the prescribed directory.");
    }
    EXPECT_EQ(profile.GetProfileInt(kTipSection, kTipFilePosKey, -1), -1) << "no position without a file";

    // A line longer than the reading buffer comes in pieces of 1999 characters.
    WriteTips(std::string(2500, 'a') + "\n");
    const std::vector<std::string> pieces = Show(1);
    EXPECT_EQ(pieces[0], std::string(1999, 'a'));
    EXPECT_EQ(pieces[1], std::string(501, 'a') + "\n");

    // Only comments: the search stops after one pass, with no tip.
    WriteTips("; nothing\n  but comments\n");
    host.ClearRecords();
    EXPECT_EQ(Show(1), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(host.Messages().empty());
}

// The program's own tips file: it is there, and every tip is one line of plain text.
TEST(ProgramTipsFile, ShipsWithTips) {
    const fs::path file = TipsFilePath(GLIM_SOURCE_DIR "/data");
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    int tips = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == ';' || line[0] == ' ' || line[0] == '\t') continue;
        ++tips;
        EXPECT_LT(line.size(), 400u) << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
    }
    EXPECT_GT(tips, 0);
}

// Each menu item as a tip names it ("Frames > Scenes > Add Scene..."), with its command, and each
// pop-up below the bar's (command 0).
void AddItemNames(const std::vector<cmd::MenuNode>& items, const std::string& path,
                  std::vector<std::pair<std::string, int>>& names) {
    for (const cmd::MenuNode& node : items) {
        if (node.IsSeparator()) continue;
        std::string name = path;
        for (char c : node.text)
            if (c != '&') name += c;
        if (node.IsPopup()) {
            // The pop-up so far is a name of its own ("Options > Grid").
            if (!path.empty()) names.emplace_back(name, 0);
            AddItemNames(node.items, name + " > ", names);
        } else {
            names.emplace_back(name, node.id);
        }
    }
}

std::vector<std::pair<std::string, int>> MenuItemNames() {
    std::vector<std::pair<std::string, int>> names;
    for (int menu : {cmd::kAdvancedMenu, cmd::kBasicMenu}) AddItemNames(cmd::BuildMenu(menu), "", names);
    return names;
}

// Every "Menu > Item" of the program's tips is an item of the menus, and a shortcut given after
// it in brackets is that item's shortcut.
TEST(ProgramTipsFile, NamesOnlyMenuItemsThatExistWithTheirShortcuts) {
    const auto items = MenuItemNames();
    std::ifstream in(TipsFilePath(GLIM_SOURCE_DIR "/data"));
    ASSERT_TRUE(in);
    int named = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == ';' || line[0] == ' ' || line[0] == '\t') continue;
        for (std::size_t arrow = line.find(" > "); arrow != std::string::npos; arrow = line.find(" > ", arrow + 3)) {
            // The longest item name that covers this arrow.
            std::size_t at = std::string::npos, length = 0;
            int id = 0;
            for (const auto& [name, itemId] : items) {
                for (std::size_t p = line.find(name); p != std::string::npos; p = line.find(name, p + 1)) {
                    if (p < arrow && p + name.size() > arrow && name.size() > length) {
                        at = p, length = name.size(), id = itemId;
                    }
                }
            }
            ASSERT_NE(at, std::string::npos)
                << "no menu item at \"" << line.substr(arrow > 20 ? arrow - 20 : 0, 50) << "\" in: " << line;
            ++named;
            const std::size_t after = at + length;
            if (line.compare(after, 2, " (") == 0) {
                const std::string keys = line.substr(after + 2, line.find(')', after) - after - 2);
                if (keys.find("Ctrl") != std::string::npos || keys.find("Shift") != std::string::npos ||
                    (keys.size() <= 3 && keys[0] == 'F')) {
                    EXPECT_EQ(keys, cmd::AcceleratorOf(id)) << line;
                }
            }
        }
    }
    EXPECT_GT(named, 10);
}

}  // namespace
}  // namespace glim::test
