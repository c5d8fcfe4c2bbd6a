// "Import SWF as an Editable Movie" from the command: the pane windows are hidden while the
// movie comes in, whether the media folder is chosen or the prompt is cancelled.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "controller_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/import_commands.h"
#include "editor/properties/properties_commands.h"
#include "editor/table/command_ids.h"
#include "support/one_frame_swf.h"

namespace glim::test {
namespace {

using namespace glim::editor;

using SwfShapesPanes = ControllerDocTest;

TEST_F(SwfShapesPanes, TheCommandHidesThePanesAroundTheImport) {
    const std::string movie = OneFrameSwf();
    ASSERT_FALSE(movie.empty());
    WriteBytes(m_dir / "clip.swf", movie);
    fs::create_directories(m_dir / "media");

    struct Case {
        const char* what;
        std::optional<std::string> folder;
        bool imported;
    } cases[] = {
        {"folder chosen", (m_dir / "media").string(), true},
        {"folder prompt cancelled", std::nullopt, false},
    };
    auto& manager = controller.Commands().Properties().Manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
        ASSERT_TRUE(manager.IsShown());
        m_host.ClearRecords();
        m_host.QueueFileAnswer(Path("clip.swf"));
        m_host.QueueFolderAnswer(c.folder);
        EXPECT_EQ(controller.ExecuteCommand(cmd::ID_IMPORT_SWF_SHAPES), c.imported);
        EXPECT_EQ(m_host.FolderPrompts().size(), 1u);
        EXPECT_FALSE(manager.IsShown());
    }
}

}  // namespace
}  // namespace glim::test
