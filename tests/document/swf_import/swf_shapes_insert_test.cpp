// "Insert Flash Movie as Shapes": the panes are hidden while the SWF comes in
// as shapes and come back when it took place; a cancelled import leaves them
// to the caller and keeps nothing of the file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/host/scripted_host.h"
#include "document/doc_fixture.h"
#include "document/media_objects.h"
#include "document/swf_import/import_fixture.h"

namespace glim::test {
namespace {

using InsertAsShapes = DocTest;

TEST_F(InsertAsShapes, ThePanesAreHiddenDuringTheImportAndReopenedWhenItTookPlace) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    const swfimport_test::Bytes bytes = swfimport_test::Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, swfimport_test::Square(1, 400, {0, 0, 255, 255}));
        swf::WritePlaceObject2(w, swfimport_test::PlaceAt(1, 1, 200, 400));
        w.WriteShowFrame();
    });
    WriteBytes(m_dir / "shapes.swf", std::string(bytes.begin(), bytes.end()));
    fs::create_directories(m_dir / "media");

    struct Case {
        const char* what;
        bool chooseFolder;
        int result;
        std::vector<std::string> calls;
        int keyFrames;
    } cases[] = {
        {"imported", true, 1, {"hide", "reopen"}, 1},
        {"folder prompt cancelled", false, 0, {"hide"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewDoc();
        doc->m_strDocFolder = (m_dir / "").string();
        CFunMovie& movie = *doc->GetCurrentMovie();
        const int parentsBefore = movie.GetShapeParentCount();
        std::vector<std::string> calls;
        PaneWindowsSeam panes;
        host.ClearRecords();
        // The panes go before the folder is asked for.
        panes.hide = [&] { calls.push_back(host.FolderPrompts().empty() ? "hide" : "hide after the prompt"); };
        panes.reopen = [&] { calls.push_back("reopen"); };
        if (c.chooseFolder)
            host.QueueFolderAnswer((m_dir / "media").string());
        else
            host.QueueFolderAnswer(std::nullopt);
        EXPECT_EQ(InsertFlashMovieAsShapes(*doc, Path("shapes.swf"), false, panes), c.result);
        EXPECT_EQ(host.FolderPrompts().size(), 1u);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(doc->m_strDocFolder, (m_dir / "").string());
        EXPECT_TRUE(movie.m_AltFrames.empty());
        EXPECT_EQ(movie.GetKeyFrameCount(), c.keyFrames);
        if (c.result)
            EXPECT_GT(movie.GetShapeParentCount(), parentsBefore) << "the square came in";
        else
            EXPECT_EQ(movie.GetShapeParentCount(), parentsBefore);
    }
}

}  // namespace
}  // namespace glim::test
