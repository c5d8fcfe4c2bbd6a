// The Blend Mode chooser without its window: its fourteen rows, the mode tried on the shape at
// once and what OK, Cancel and the close box leave, and its preview, which is the whole movie
// with the chosen mode whatever "Preview all" says.

#include "editor/tools/choosers/blend_mode_chooser.h"

#include <filesystem>

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/controller/selected_square.h"
#include "kinds/nsided/nsided.h"
#include "support/swf/place_reader.h"
#include "support/swf/swf_reader.h"

namespace glim::test {
namespace {

using namespace glim::editor;
namespace fs = std::filesystem;
using swf::TagCode;

class BlendModeChooserTest : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        doc->m_strWorkFolder = (m_dir / "test").string();
        fs::create_directories(doc->m_strWorkFolder);
        app.m_strWorkingFolder = (m_dir / "work").string();
        fs::create_directories(app.m_strWorkingFolder);
        auto square = std::make_unique<NSidedShape>("square", 1);
        square->AssignNextLevel(*doc->GetCurrentMovie());
        shape = square.get();
        doc->GetCurrentMovie()->AddShapeParent(std::move(square));
        AddSelectedSquare(*doc, 0, shape, 10, 10, 20);
        doc->SetModifiedFlag(false);
        host.navigate = [this](const std::string& page) { pages.push_back(page); };
        host.refresh = [this] { ++refreshes; };
    }

    std::unique_ptr<BlendModeChooser> Open() {
        auto chooser = std::make_unique<BlendModeChooser>(*doc, app, *shape, host);
        chooser->Open();
        return chooser;
    }

    // The frames of the movie last previewed, and the blend modes its placements carry.
    std::pair<int, std::vector<int>> PreviewedMovie() const {
        const std::string bytes = ReadBytes(fs::path(doc->m_strWorkFolder) / "~player.swf");
        swf::test::ReadSwf movie;
        std::string error;
        EXPECT_TRUE(swf::test::ReadSwfFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), movie, error)) << error;
        std::vector<int> modes;
        for (const swf::test::ReadTag& tag : movie.tags) {
            if (tag.code != TagCode::PlaceObject3) continue;
            swf::test::ReadPlace3 place;
            EXPECT_TRUE(swf::test::ReadPlaceObject3(tag.body, place, error)) << error;
            modes.push_back(place.blendMode);
        }
        return {movie.frameCount, modes};
    }

    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    CShapeParent* shape = nullptr;
    PreviewPaneHost host;
    std::vector<std::string> pages;
    int refreshes = 0;
};

TEST(BlendModeRows, ListTheFourteenModesWithTheirCommands) {
    const NSidedShape names("names", 1);
    const std::vector<BlendModeRow> rows = BlendModeRows(names);
    const char* const expected[] = {"Normal",   "Layer",  "Multiply", "Screen", "Lighten", "Darken",   "Difference",
                                    "Subtract", "Invert", "Alpha",    "Erase",  "Overlay", "Hardlight"};
    ASSERT_EQ(rows.size(), 14u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].command, 50001 + static_cast<int>(i));
        // "Add" sits between "Difference" and "Subtract".
        EXPECT_EQ(rows[i].text, i == 7 ? "Add" : expected[i < 7 ? i : i - 1]);
    }
}

TEST_F(BlendModeChooserTest, OpensOnTheShapesModeAndOkOrCancelDecideWhatStays) {
    struct Row {
        const char* what;
        int entryMode;
        int openRow;
        int chosenRow;  // -1: none chosen
        bool ok;
        int modeAfter;
        bool modified;
    };
    const Row rows[] = {
        {"multiply, screen, cancel", 3, 2, 3, false, 3, false},
        {"multiply, screen, ok", 3, 2, 3, true, 4, true},
        {"none, ok without a choice", 0, -1, -1, true, 0, true},
        {"none, hardlight, cancel", 0, -1, 13, false, 0, false},
        {"out of range opens on nothing", 15, -1, 0, true, 1, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        shape->SetBlendMode(r.entryMode);
        doc->SetModifiedFlag(false);
        auto m = Open();
        m->RunPosted();
        EXPECT_EQ(m->CurrentRow(), r.openRow);
        const std::string shown =
            m->CurrentRow() >= 0 ? m->Modes()[static_cast<std::size_t>(m->CurrentRow())].text : "";
        EXPECT_EQ(shown, r.entryMode == 3 ? "Multiply" : "");
        if (r.chosenRow >= 0) {
            m->SelectRow(r.chosenRow);
            m->RunPosted();
            // The choice is on the shape at once, for the preview.
            EXPECT_EQ(shape->GetBlendMode(), r.chosenRow + 1);
            EXPECT_EQ(m->CurrentRow(), r.chosenRow);
        }
        EXPECT_TRUE(r.ok ? m->Ok() : m->Cancel());
        EXPECT_EQ(shape->GetBlendMode(), r.modeAfter);
        EXPECT_EQ(doc->IsModified(), r.modified);
    }
}

TEST_F(BlendModeChooserTest, PreviewsTheWholeMovieWithTheChosenModeWhateverTheBoxSays) {
    AddFrame(*doc, 4);
    for (int previewAll : {0, 1}) {
        SCOPED_TRACE(previewAll);
        app.m_bPreviewEntireMovie = previewAll;
        shape->SetBlendMode(3);
        pages.clear();
        auto m = Open();
        m->RunPosted();
        m->SelectRow(3);
        m->RunPosted();
        EXPECT_EQ(m->PreviewCount(), 2);
        ASSERT_EQ(pages.size(), 4u);
        EXPECT_EQ(pages[2], m->Pane().BlankPagePath().string());
        EXPECT_EQ(pages[3], doc->m_strTestPagePath);
        // The whole movie: more frames than the one a shape alone is shown in.
        const auto [frames, modes] = PreviewedMovie();
        EXPECT_GT(frames, 1);
        EXPECT_FALSE(modes.empty());
        for (int mode : modes) EXPECT_EQ(mode, 4);
        // The box only toggles the setting: toggled twice it is as it was, and two more
        // previews of the whole movie follow.
        for (int expected : {1 - previewAll, previewAll}) {
            m->Command(ID_EFFECT_PREVIEW_ALL);
            EXPECT_EQ(app.m_bPreviewEntireMovie, expected);
            m->RunPosted();
            EXPECT_EQ(PreviewedMovie().first, frames);
        }
        EXPECT_EQ(m->PreviewCount(), 4);
        EXPECT_TRUE(m->Cancel());
    }
}

TEST_F(BlendModeChooserTest, OnePreviewAtATimeAndTheEndsWaitForIt) {
    std::unique_ptr<BlendModeChooser> m;
    int pumped = 0;
    host.pumpMessages = [&] {
        if (pumped++ > 0) return;
        // A second preview asked for while one runs returns at once and is not queued.
        m->Command(ID_EFFECT_PREVIEW);
        EXPECT_FALSE(m->Ok());
        EXPECT_FALSE(m->Cancel());
    };
    m = Open();
    m->RunPosted();
    EXPECT_EQ(m->PreviewCount(), 1);
    EXPECT_TRUE(m->Posted().empty());
    EXPECT_FALSE(m->IsBusy());
    // Replay refreshes; a resize from the third on replays once, 500 ms after the last.
    m->Command(ID_EFFECT_REPLAY);
    EXPECT_EQ(refreshes, 1);
    for (int i = 0; i < 4; ++i) m->SizeEvent();
    ASSERT_EQ(m_host.RunningTimerCount(), 1u);
    EXPECT_EQ(m_host.TimerInterval(m->Pane().ReplayTimer()), kEffectReplayDelayMs);
    EXPECT_TRUE(m_host.FireTimer(m->Pane().ReplayTimer()));
    EXPECT_EQ(refreshes, 2);
    // A choice and the ends kill a pending replay.
    m->SizeEvent();
    m->SelectRow(5);
    EXPECT_EQ(m_host.RunningTimerCount(), 0u);
    m->SizeEvent();
    std::string topic;
    m->showHelp = [&](const std::string& t) { topic = t; };
    m->Command(ID_EFFECT_HELP);
    EXPECT_EQ(topic, "Context Help\\blendmode.htm");
    EXPECT_TRUE(m->Cancel());
    EXPECT_EQ(m_host.RunningTimerCount(), 0u);
}

}  // namespace
}  // namespace glim::test
