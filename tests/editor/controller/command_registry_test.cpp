// The window's command registry: one handler per id, the check marks apart, and the registry the
// controller builds from its families.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "controller_doc.h"
#include "editor/structure/structure_panes.h"
#include "editor/table/command_ids.h"
#include "editor/table/command_registry.h"
#include "editor/table/command_table.h"

namespace glim::test {
namespace {

using editor::CommandHandler;
using editor::CommandRegistry;
namespace cmd = editor::cmd;

class Handler : public CommandHandler {
public:
    bool IsCommandEnabled(int) const override { return true; }
    bool RunCommand(int) override { return true; }
};

TEST(CommandRegistryTest, TheFirstClaimOfAnIdIsKeptAndTheSecondIsARepeat) {
    Handler first, second;
    CommandRegistry registry;
    registry.Handle({5, 7}, first);
    registry.Handle({7, 9}, second);
    registry.Check(9, first);
    registry.Check(9, second);
    EXPECT_EQ(registry.HandlerOf(5), &first);
    EXPECT_EQ(registry.HandlerOf(7), &first);
    EXPECT_EQ(registry.HandlerOf(9), &second);
    EXPECT_EQ(registry.HandlerOf(6), nullptr);
    // A check mark is registered apart from the run: an id may be checked by another handler.
    EXPECT_EQ(registry.CheckerOf(9), &first);
    EXPECT_EQ(registry.CheckerOf(5), nullptr);
    EXPECT_EQ(registry.Repeats(), (std::vector<int>{7, 9}));
    EXPECT_EQ(registry.HandledIds(), (std::vector<int>{5, 7, 9}));
}

class ControllerRegistryTest : public ControllerDocTest {};

// Every family registers only the ids it runs: no id is claimed twice, whether the structure
// panes are there or not, and the panes' commands come and go with them.
TEST_F(ControllerRegistryTest, NoIdIsRegisteredTwiceAndThePanesCommandsFollowThePanes) {
    EXPECT_EQ(controller.Registry().Repeats(), std::vector<int>{});
    EXPECT_FALSE(controller.HasHandler(cmd::ID_VIEW_KEYFRAME_LIST));
    {
        editor::structure::StructurePanes panes{controller};
        EXPECT_EQ(controller.Registry().Repeats(), std::vector<int>{});
        EXPECT_TRUE(controller.HasHandler(cmd::ID_VIEW_KEYFRAME_LIST));
        EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_VIEW_KEYFRAME_LIST));
        EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_VIEW_KEYFRAME_LIST));
        EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_KEYFRAME_LIST));
        EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_VIEW_KEYFRAME_LIST));
    }
    EXPECT_FALSE(controller.HasHandler(cmd::ID_VIEW_KEYFRAME_LIST));
    EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_VIEW_KEYFRAME_LIST));
    EXPECT_EQ(controller.Registry().Repeats(), std::vector<int>{});
}

// The families that keep state are the controller's, not the registry's: a registry made again
// when the panes come and go keeps their check marks.
TEST_F(ControllerRegistryTest, AFamilysStateOutlivesTheRegistryMadeAgain) {
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SHOW_ALL_MASKING));
    ASSERT_TRUE(controller.IsCommandChecked(cmd::ID_SHOW_ALL_MASKING));
    {
        editor::structure::StructurePanes panes{controller};
        EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_SHOW_ALL_MASKING));
    }
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_SHOW_ALL_MASKING));
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_SHOW_ALL_MASKING));
    EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_SHOW_ALL_MASKING));
}

}  // namespace
}  // namespace glim::test
