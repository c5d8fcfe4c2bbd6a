// "Play in Web Browser" writes a page that plays the movie through the copy of Ruffle beside it,
// loaded from the program's local page server as the user's browser loads it: stopped at chosen
// frames, the tweened shape stands where the editor draws it.

#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "base/system/page_server.h"
#include "document/fun_doc.h"
#include "editor/commands/preview_commands.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/tween_frame_draw.h"
#include "support/player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace glim {
namespace {

namespace fs = std::filesystem;

struct PlayPageShell : editor::PlayShell {
    void ShowPlayWindow(const std::string& page, int, int, const std::string&) override { pages.push_back(page); }
    std::vector<std::string> pages;
};

// A 40 x 40 red square of the shape at (x, y) in the key frame.
void PutRedSquare(CFunDoc& doc, CKeyFrame* kf, NSidedShape* parent, float x, float y) {
    auto state = std::make_unique<NSidedByFrame>(parent, MakeRgb(220, 0, 0), 0, 0, 1);
    const std::pair<float, float> corners[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    const bool first = parent->GetVertexParentCount() == 0;
    for (int i = 0; i < 4; ++i) {
        if (first)
            state->AddLineVertexAt(corners[i].first, corners[i].second, 0);
        else
            state->AddVertex(
                std::make_unique<CLineVertexByFrame>(parent->GetVertexParent(i), corners[i].first, corners[i].second));
    }
    state->SetPosition({x, y});
    std::unique_ptr<ShapeByFrame> owned = std::move(state);
    ASSERT_TRUE(kf->AddShapeNoUndo(owned, &doc));
}

TEST(WebPagePlayer, PlayInWebBrowserShowsTheTweenWhereTheEditorDrawsIt) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    const fs::path folder = platform::PrivateTempFolder() / ("web-page-" + std::to_string(std::rand()));
    fs::create_directories(folder);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.m_strWorkFolder = folder.string();
    // Three in-between frames from x = 0 to x = 200.
    auto owned = std::make_unique<NSidedShape>("mover");
    NSidedShape* shape = owned.get();
    shape->SetLevel(0);
    doc.GetMainMovie()->AddShapeParent(std::move(owned));
    doc.GetKeyFrame(0)->m_nTweens = 3;
    PutRedSquare(doc, doc.GetKeyFrame(0), shape, 0, 100);
    CKeyFrame* last = doc.AppendNewKeyFrame();
    last->m_nTweens = 0;
    PutRedSquare(doc, last, shape, 200, 100);

    PlayPageShell shell;
    const std::string page = editor::PlayInBrowser(doc, shell);
    ASSERT_FALSE(page.empty()) << (host.Messages().empty() ? "" : host.Messages().front().text);
    ASSERT_EQ(shell.pages, (std::vector<std::string>{page}));
    const fs::path movie = folder / "~player.swf";
    const fs::path original = folder / "whole.swf";
    fs::copy_file(movie, original);

    // The user's browser gets the page from the program's own local server.
    platform::PageServer server;
    const std::optional<std::string> address = server.AddressOf(page);
    ASSERT_TRUE(address);

    std::vector<std::pair<int, int>> probes;
    for (int x = 5; x < 260; x += 10) probes.push_back({x, 70});
    for (int frame : {1, 3}) {
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        RasterCanvas canvas;
        ASSERT_EQ(canvas.Create(550, 300), 1);
        canvas.Fill(0xFFFFFF);
        // The editor's drawing of the stage alone: the shapes stand in the workspace around it.
        draw::MovieFrameArgs args;
        args.canvas = &canvas;
        const PointI stage = doc.GetStageOffset();
        args.origin = {-stage.x, -stage.y};
        ASSERT_TRUE(draw::DrawMovieFrame(*doc.GetMainMovie(), doc, frame, args));
        ASSERT_TRUE(testing::StopAtFrame(original, movie, frame));
        const testing::PlayResult r = testing::PlaySwfs({{*address, testing::StoppedOptions(probes)}}).front();
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded) << (r.errors.empty() ? "" : r.errors.front());
        EXPECT_TRUE(r.Traced(testing::kStoppedTrace));
        int red = 0;
        for (auto [x, y] : probes) {
            const ColorRef ours = canvas.GetPixel(x, y);
            if (GreenOf(ours) < 100) ++red;
            testing::ExpectColour(r, x, y, RedOf(ours), GreenOf(ours), BlueOf(ours), 24);
        }
        EXPECT_GE(red, 1) << "the editor draws the square at none of the probes";
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace glim
