// File/Export Movie/"As SWF (Flash Movie) and HTML Page...": the dialog's choices (both files
// through their "..." prompts, the movie in a folder below the page), then the page opened as a
// visitor's browser opens it: the copy of Ruffle beside the page plays the movie from its folder,
// its square where the editor put it.

#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "editor/commands/preview_commands.h"
#include "editor/commands/web_page_commands.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace glim {
namespace {

namespace fs = std::filesystem;

struct ExportShell : editor::PlayShell {
    void ShowPlayWindow(const std::string&, int, int, const std::string&) override {}
};

TEST(SwfHtmlPagePlayer, ThePublishedPagePlaysTheMovieFromItsSubfolder) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    const fs::path folder = platform::PrivateTempFolder() / ("swf-html-" + std::to_string(std::rand()));
    const fs::path site = folder / "site";
    fs::create_directories(site / "graphics");
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.m_strWorkFolder = folder.string();
    // A red square of 80 pixels at (40, 60) on the stage.
    auto owned = std::make_unique<NSidedShape>("square", 1);
    NSidedShape* square = owned.get();
    doc.GetMainMovie()->AddShapeParent(std::move(owned));
    auto state = std::make_unique<NSidedByFrame>(square, MakeRgb(220, 0, 0), 0, MakeRgb(220, 0, 0), 1);
    const PointI stage = doc.GetStageOffset();
    for (auto [x, y] : {std::pair{0, 0}, {80, 0}, {80, 80}, {0, 80}})
        state->AddLineVertexAt(static_cast<float>(stage.x + 40 + x), static_cast<float>(stage.y + 60 + y), 0);
    std::unique_ptr<ShapeByFrame> shape = std::move(state);
    ASSERT_TRUE(doc.GetKeyFrame(0)->AddShapeNoUndo(shape, &doc));
    ASSERT_TRUE(doc.OnSave((folder / "intro.fun").string()));

    host.QueueFileAnswer((site / "graphics" / "intro.swf").string());
    host.QueueFileAnswer((site / "intro.html").string());
    ExportShell shell;
    std::string proposed;
    const bool exported = editor::ExportSwfAndHtmlCommand(doc, shell, [&](const std::string& name) {
        proposed = name;
        editor::SwfHtmlExportModel dialog(doc.m_Settings.m_strSwfSubfolder, name);
        dialog.BrowseMovie();
        dialog.BrowsePage();
        dialog.ChooseSubfolder();
        dialog.SetSubfolder("graphics");
        return std::optional<SwfHtmlExport>(dialog.Result());
    });
    ASSERT_TRUE(exported) << (host.Messages().empty() ? "" : host.Messages().front().text);
    EXPECT_EQ(proposed, "intro");
    ASSERT_TRUE(fs::exists(site / "graphics" / "intro.swf"));
    ASSERT_TRUE(fs::exists(site / "intro.html"));
    std::ifstream in(site / "intro.html");
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(page.find("graphics/intro.swf"), std::string::npos) << page;

    // Inside the square, and beside it on the white stage.
    const std::vector<std::pair<int, int>> probes = {{80, 100}, {50, 70}, {110, 130}, {20, 100}, {160, 100}};
    testing::PlayOptions options;
    options.waitMs = 1000;
    options.probes = probes;
    const testing::PlayResult r = testing::PlaySwfs({{site / "intro.html", options}}).front();
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded) << (r.errors.empty() ? "" : r.errors.front());
    for (size_t i = 0; i < 3; ++i) testing::ExpectColour(r, probes[i].first, probes[i].second, 220, 0, 0);
    for (size_t i = 3; i < probes.size(); ++i)
        testing::ExpectColour(r, probes[i].first, probes[i].second, 255, 255, 255);
    std::error_code ec;
    fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace glim
