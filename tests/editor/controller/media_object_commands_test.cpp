// SWF and FLV files placed whole from the import commands, and the Swf and FLV panels the
// properties gathering then chooses for them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controller_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/import_commands.h"
#include "editor/properties/properties_commands.h"
#include "editor/table/command_ids.h"
#include "formats/swf/swf_writer.h"
#include "kinds/embedded/embedded.h"
#include "support/fake_command_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Each test runs an import command twice through the controller, first with a file name of the
// wrong type, which must fail with one message, then with a right one, which must leave exactly
// one shape parent in the movie. The file choice is prepared beforehand, as a queued host answer
// for SWF and through a fake dialog for FLV. The properties are gathered last, straight after the
// import, so the panel flags depend on the state the command left.
class MediaObjectCommandsTest : public ControllerDocTest {
protected:
    // A 300 x 200 movie of two frames.
    std::string WriteSwf(const std::string& name) {
        swf::SwfWriter w;
        w.Open(8);
        w.WriteHeader(300, 200, swf::Fixed8::FromWhole(12));
        w.WriteShowFrame();
        w.WriteShowFrame();
        w.WriteEnd();
        const auto bytes = w.FinishToBytes();
        // With no bytes from the writer an empty file is written, so the failure shows at the
        // import.
        WriteBytes(m_dir / name, bytes ? std::string(bytes->begin(), bytes->end()) : std::string());
        return Path(name);
    }
    props::PropertyState Gathered() { return controller.Commands().Properties().GatherState(); }
    ImportCommands& Imports() { return controller.Commands().Imports(); }
};

TEST_F(MediaObjectCommandsTest, TheSwfObjectCommandPlacesTheMovieAndItsPanelShowsIt) {
    // Joining an empty name ends the folder with a separator.
    doc->m_strDocFolder = (m_dir / "").string();
    Imports().swfOptions.option2 = false;  // no key frames for labels
    m_host.QueueFileAnswer(Path("notes.txt"));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_IMPORT_SWF_OBJECT));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Not a swf file."});
    EXPECT_EQ(Movie().GetShapeParentCount(), 0);

    // Drops what the refused import recorded, so the exact list of posted commands below covers
    // the second import alone.
    m_host.ClearRecords();
    m_host.QueueFileAnswer(WriteSwf("intro.swf"));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_IMPORT_SWF_OBJECT));
    EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_SELECT_SHAPES});
    ASSERT_EQ(Movie().GetShapeParentCount(), 1);
    auto* swf = dynamic_cast<CShapeSwf*>(Movie().GetShapeParent(0));
    ASSERT_NE(swf, nullptr);
    // The size is the one WriteSwf put in the header.
    EXPECT_EQ(swf->GetSwfBounds(), (RectI{0, 0, 300, 200}));
    swf->SetSwfParameters("?conf=a.xml");

    const props::PropertyState s = Gathered();
    EXPECT_EQ(s.m_bSwfPanel, 1);
    EXPECT_EQ(s.m_bFlvPanel, 0);
    EXPECT_EQ(s.m_strContent, "intro.swf");
    EXPECT_EQ(s.m_strParameters, "?conf=a.xml");
}

TEST_F(MediaObjectCommandsTest, TheFlvCommandPlacesAClipThatItsPanelShowsAsTheVideo) {
    doc->m_strDocFolder = (m_dir / "").string();
    std::optional<FlvImportChoice> choice = FlvImportChoice{Path("walk.mov"), 320, 240, {}};
    FakeImportDialogs dialogs(Imports());
    // The lambda holds choice by reference, so assigning it again below changes the next answer
    // without a new dialog.
    dialogs.flvFile = [&] { return choice; };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_IMPORT_FLV_FILE));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Not a FLV file."});

    m_host.ClearRecords();
    choice = FlvImportChoice{Path("walk.flv"), 320, 240, {}};
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_IMPORT_FLV_FILE));
    ASSERT_EQ(Movie().GetShapeParentCount(), 1);
    auto* clip = dynamic_cast<CShapeFlvSprite*>(Movie().GetShapeParent(0));
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->GetVideo(), nullptr);
    // The test writes no walk.flv, so the width of 320 comes from the choice.
    EXPECT_EQ(clip->GetVideo()->GetVideoWidth(), 320);

    const props::PropertyState s = Gathered();
    EXPECT_EQ(s.m_bFlvPanel, 1);
    EXPECT_EQ(s.m_bSwfPanel, 0);
    EXPECT_EQ(s.m_strContent, "walk.flv");
}

}  // namespace
}  // namespace glim::test
