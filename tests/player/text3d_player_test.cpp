// The 3D text engines played in Ruffle: "3D" in DejaVu Sans carries each effect twice, and a frame
// script stops one clip at an early frame and the other at a later one (by frame, not by the
// clock); the movie plays without an error and the letters stand in other poses in the two clips.
// Which way the generator moves them between those frames is checked in the effects' tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actions/action.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "document/swf_effects3d_preview.h"
#include "effects/letter/letter_table.h"
#include "effects/text3d/effect3d.h"
#include "effects/text3d/effect3d_chooser.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "support/clip_shapes.h"
#include "support/player.h"
#include "support/swf/place_reader.h"
#include "support/swf/swf_reader.h"
#include "support/temp_folder.h"

#include "../effects/text3d_motion_rows.h"

namespace glim {
namespace {

namespace fs = std::filesystem;
using swf::TagCode;

// Three engines share a movie, one a row; the two copies of "3D" of a row stand at kCopyX, and a
// probe grid covers each (movie pixels).
constexpr int kRowsPerMovie = 3;
constexpr int kCopyX[2] = {60, 300};
constexpr int kRowY0 = 50, kRowStep = 95;
constexpr int kGridStep = 7, kGridW = 13, kGridH = 13;

// One engine a row: its tag, the two frames (from 1) its clips are stopped at, and the way its
// letters move between them (checked against the generator's poses in the effects' tests).
using Engine3dRow = test::Engine3dMotion;
constexpr int kPlayerFrames = test::kMotionFrames3d;
const auto& kEngines3d = test::kEngineMotions3d;

std::unique_ptr<C3dEffect> PlayerEffect(const char* tag) {
    auto effect = MakeTable3dEffect(tag);
    effect->SetNumberOfFrames(kPlayerFrames);
    return effect;
}

std::unique_ptr<Action> Text3dFrameScript(const std::string& text) {
    auto a = MakeAction(ActionClass::ActionScripting);
    a->SetText(text);
    return a;
}

// A new document with "3D" in DejaVu Sans at hand, under a scripted host.
struct Text3dDocument {
    Text3dDocument() {
        EXPECT_TRUE(doc.OnNewDocument());
        doc.SetUpDocument();
        auto owned = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1, 0, 1);
        font = owned.get();
        doc.GetMainMovie()->AddShapeFont(std::move(owned));
        SplitTextIntoLetters(*doc.GetMainMovie(), *font, "3D");
    }
    // "3D" in blue in the key frame of `movie`, at `at` (workspace pixels), with the effects.
    CShapeText* AddText(CFunMovie& movie, CKeyFrame& kf, PointF at, std::vector<std::unique_ptr<CEffect>> letters,
                        std::unique_ptr<C3dEffect> effect3d) {
        auto text = std::make_unique<CShapeText>("three d", "3D", font, 40, 0);
        CShapeText* raw = text.get();
        for (auto& e : letters) raw->AddEffect(EffectList::MotionScripts, std::move(e));
        raw->AddEffect(EffectList::ThreeD, std::move(effect3d));
        movie.AddShapeParent(std::move(text));
        std::unique_ptr<ShapeByFrame> state =
            std::make_unique<CTextByFrame>(raw, MakeRgb(0, 0, 255), MakeRgb(0, 0, 255), 1);
        state->SetPosition(at);
        EXPECT_TRUE(kf.AddShapeNoUndo(state, &doc));
        return raw;
    }
    // The movie exported (not published) into the folder, read back.
    swf::test::ReadSwf Export(const test::TempFolder& folder) {
        const fs::path path = folder / "text3d.swf";
        swf::test::ReadSwf read;
        EXPECT_TRUE(doc.ExportSwfMovie(path.string(), false, true));
        const std::string bytes = test::ReadFile(path);
        std::string error;
        EXPECT_TRUE(swf::test::ReadSwfFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), read, error)) << error;
        return read;
    }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
    CShapeFont* font = nullptr;
};

// Two copies of "3D" for each engine of the rows, each with the effect; the frame script stops
// their clips at the row's two frames.
fs::path Export3dMovie(const Engine3dRow* rows, std::size_t count, std::vector<std::string>& messages) {
    Text3dDocument d;
    CFunDoc& doc = d.doc;
    CFunMovie& movie = *doc.GetMainMovie();
    const PointI o = doc.GetStageOffset();
    std::string script;
    for (std::size_t r = 0; r < count; ++r) {
        for (int copy = 0; copy < 2; ++copy) {
            CShapeText* raw = d.AddText(movie, *doc.GetKeyFrame(0),
                                        {static_cast<float>(o.x + kCopyX[copy]),
                                         static_cast<float>(o.y + kRowY0 + kRowStep * static_cast<int>(r))},
                                        {}, PlayerEffect(rows[r].tag));
            for (std::size_t i = 0; i < movie.m_ShapeParents.size(); ++i)
                if (movie.m_ShapeParents[i].get() == raw)
                    // The copies share their text's name: each clip goes by its place.
                    script += "mscrpt_" + std::to_string(i) + ".gotoAndStop(" +
                              std::to_string(copy == 0 ? rows[r].early : rows[r].late) + ");\r\n";
        }
    }
    doc.GetKeyFrame(0)->AddAction(Text3dFrameScript(script + "stop();\r\ntrace(\"posed\");"));
    std::string name = rows[0].tag;
    std::erase(name, '$');
    const fs::path swf =
        platform::PrivateTempFolder() / ("text3d-" + name + "-" + std::to_string(std::rand()) + ".swf");
    EXPECT_TRUE(doc.ExportSwfMovie(swf.string(), true, true)) << name;
    for (const auto& m : d.host.Messages()) messages.push_back(m.text);
    return swf;
}

// The probes over one copy of a row, line by line.
std::vector<std::pair<int, int>> Grid3d(std::size_t row, int copy) {
    std::vector<std::pair<int, int>> probes;
    const int y0 = kRowY0 + kRowStep * static_cast<int>(row);
    for (int j = 0; j < kGridH; ++j)
        for (int i = 0; i < kGridW; ++i) probes.push_back({kCopyX[copy] - 20 + i * kGridStep, y0 - 30 + j * kGridStep});
    return probes;
}

bool IsInk3d(const testing::PlayedPixel* p) { return p && (p->r < 230 || p->g < 230 || p->b < 230); }

// Which probes of a copy show the letters (anything but the white stage).
std::vector<bool> Inked(const testing::PlayResult& r, std::size_t row, int copy) {
    std::vector<bool> out;
    for (const auto& [x, y] : Grid3d(row, copy)) out.push_back(IsInk3d(r.Pixel(x, y)));
    return out;
}

// A finer grid over the same square, for the counter of the "D".
constexpr int kFineStep = 2, kFineW = 43, kFineH = 43;
std::vector<std::pair<int, int>> FineGrid3d(std::size_t row, int copy) {
    std::vector<std::pair<int, int>> probes;
    const int y0 = kRowY0 + kRowStep * static_cast<int>(row);
    for (int j = 0; j < kFineH; ++j)
        for (int i = 0; i < kFineW; ++i) probes.push_back({kCopyX[copy] - 20 + i * kFineStep, y0 - 30 + j * kFineStep});
    return probes;
}

// Whether the stage shows through a hole in the ink: a patch of stage pixels that does not reach
// the edge of the fine grid (the counter of the "D"; a filled counter leaves none).
bool ShowsACounter(const testing::PlayResult& r, std::size_t row, int copy) {
    const auto grid = FineGrid3d(row, copy);
    std::vector<int> seen(grid.size(), 0);  // 0 unvisited stage, 1 ink, 2 reached from the edge
    for (std::size_t k = 0; k < grid.size(); ++k) seen[k] = IsInk3d(r.Pixel(grid[k].first, grid[k].second)) ? 1 : 0;
    std::vector<int> todo;
    for (int j = 0; j < kFineH; ++j)
        for (int i = 0; i < kFineW; ++i)
            if ((i == 0 || j == 0 || i == kFineW - 1 || j == kFineH - 1) &&
                seen[static_cast<std::size_t>(j * kFineW + i)] == 0) {
                seen[static_cast<std::size_t>(j * kFineW + i)] = 2;
                todo.push_back(j * kFineW + i);
            }
    while (!todo.empty()) {
        const int k = todo.back();
        todo.pop_back();
        const int i = k % kFineW, j = k / kFineW;
        const int next[4][2] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= kFineW || n[1] >= kFineH) continue;
            const auto at = static_cast<std::size_t>(n[1] * kFineW + n[0]);
            if (seen[at] != 0) continue;
            seen[at] = 2;
            todo.push_back(static_cast<int>(at));
        }
    }
    return std::find(seen.begin(), seen.end(), 0) != seen.end();
}

TEST(Text3dInThePlayer, EachEngineShowsTheLettersInOtherPosesAtTwoFrames) {
    const std::size_t engines = std::size(kEngines3d);
    std::vector<testing::PlayJob> jobs;
    for (std::size_t first = 0; first < engines; first += kRowsPerMovie) {
        const std::size_t count = std::min<std::size_t>(kRowsPerMovie, engines - first);
        std::vector<std::string> messages;
        testing::PlayJob job{Export3dMovie(&kEngines3d[first], count, messages), {}};
        EXPECT_TRUE(messages.empty()) << kEngines3d[first].tag << ": " << messages.front();
        job.options.waitMs = 0;
        job.options.untilTrace = "posed";
        for (std::size_t r = 0; r < count; ++r)
            for (int copy = 0; copy < 2; ++copy)
                for (const auto& grid : {Grid3d(r, copy), FineGrid3d(r, copy)})
                    for (const auto& p : grid) job.options.probes.push_back(p);
        jobs.push_back(std::move(job));
    }
    const auto results = testing::PlaySwfs(jobs);
    ASSERT_EQ(results.size(), jobs.size());
    for (std::size_t e = 0; e < engines; ++e) {
        const Engine3dRow& row = kEngines3d[e];
        const auto& r = results[e / kRowsPerMovie];
        const std::size_t at = e % kRowsPerMovie;
        SCOPED_TRACE(row.tag);
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        EXPECT_TRUE(r.Traced("posed"));
        const std::vector<bool> early = Inked(r, at, 0), late = Inked(r, at, 1);
        EXPECT_NE(early, late) << "the letters stand alike in both clips";
        EXPECT_TRUE(ShowsACounter(r, at, 0) || ShowsACounter(r, at, 1)) << "the D shows no counter";
    }
}

// A 40 x 40 square drawn once as a non-text symbol in `body`; its instance, twice as large, stands
// with its top-left corner at `at` (movie pixels) and carries the effect.
struct Symbol3dDocument {
    explicit Symbol3dDocument(std::unique_ptr<C3dEffect> effect, PointF at, ColorRef body = MakeRgb(255, 0, 0)) {
        EXPECT_TRUE(doc.OnNewDocument());
        doc.SetUpDocument();
        CFunMovie& movie = *doc.GetMainMovie();
        auto parent = std::make_unique<CNonTextGlyphParent>("S1", 1);
        auto glyph = std::make_unique<CNonTextGlyph>(parent.get(), body, 0, 0, 1);
        for (PointF p : {PointF{0, 0}, PointF{40, 0}, PointF{40, 40}, PointF{0, 40}})
            glyph->AddLineVertexAt(p.x, p.y, 0);
        movie.AddSymbolGlyphParent(std::move(parent));
        auto holder = std::make_unique<CGlyphHolder>();
        holder->PushState(std::move(glyph));
        CGlyphHolder* h = holder.get();
        movie.AddGlyphHolder(std::move(holder));
        auto owned = std::make_unique<CShapeNonText>("Sym", h);
        symbol = owned.get();
        symbol->AddEffect(EffectList::ThreeD, std::move(effect));
        movie.AddShapeParent(std::move(owned));
        auto state = std::make_unique<CNonTextByFrame>(symbol, body, 0, 1);
        const PointI o = doc.GetStageOffset();
        state->SetPosition({o.x + at.x, o.y + at.y});
        state->SetInstanceTransform({2, 0, 0, 2, 0, 0});
        state->SetSelected(true);
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        EXPECT_TRUE(doc.GetKeyFrame(0)->AddShapeNoUndo(s, &doc));
    }
    // The clip's instance name in the exported movie: the symbol's name.
    std::string ClipName() const { return symbol->GetName(); }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
    CShapeNonText* symbol = nullptr;
};

// The preview movie in `folder` stopped on its first frame: ink at each of `ink`, none at `stage`.
void ExpectStoppedPreviewInk(const fs::path& folder, const std::vector<std::pair<int, int>>& ink,
                             const std::vector<std::pair<int, int>>& stage) {
    const fs::path stopped = folder / "stopped.swf";
    ASSERT_TRUE(testing::StopAtFrame(folder / "~player.swf", stopped, 0));
    std::vector<std::pair<int, int>> probes = ink;
    probes.insert(probes.end(), stage.begin(), stage.end());
    const testing::PlayResult r = testing::PlaySwf(stopped, testing::StoppedOptions(probes));
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    for (const auto& [x, y] : ink) EXPECT_TRUE(IsInk3d(r.Pixel(x, y))) << x << ", " << y;
    for (const auto& [x, y] : stage) EXPECT_FALSE(IsInk3d(r.Pixel(x, y))) << x << ", " << y;
}

// Where the square stands once its body has landed, and stage around it.
const std::pair<int, int> kSymbolInk[] = {{240, 100}, {206, 66}, {274, 134}, {206, 134}};
const std::pair<int, int> kSymbolStage[] = {{300, 100}, {240, 170}, {170, 100}};

// A non-text symbol is one body of its drawing: the clip shows the square through the instance's
// transform, where the stage shows it, once the tossed body has landed.
TEST(Text3dInThePlayer, ANonTextSymbolShowsItsDrawingWhereItStands) {
    Symbol3dDocument d(PlayerEffect("$ts3d$"), {200, 60});
    d.doc.GetKeyFrame(0)->AddAction(Text3dFrameScript(d.ClipName() + ".gotoAndStop(" + std::to_string(kPlayerFrames) +
                                                      ");\r\nstop();\r\ntrace(\"posed\");"));
    const fs::path swf = platform::PrivateTempFolder() / ("text3d-symbol-" + std::to_string(std::rand()) + ".swf");
    ASSERT_TRUE(d.doc.ExportSwfMovie(swf.string(), true, true));
    EXPECT_TRUE(d.host.Messages().empty());
    testing::PlayOptions options;
    options.waitMs = 0;
    options.untilTrace = "posed";
    for (const auto& p : kSymbolInk) options.probes.push_back(p);
    for (const auto& p : kSymbolStage) options.probes.push_back(p);
    const testing::PlayResult r = testing::PlaySwf(swf, options);
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    EXPECT_TRUE(r.Traced("posed"));
    for (const auto& [x, y] : kSymbolInk) EXPECT_TRUE(IsInk3d(r.Pixel(x, y))) << x << ", " << y;
    for (const auto& [x, y] : kSymbolStage) EXPECT_FALSE(IsInk3d(r.Pixel(x, y))) << x << ", " << y;
}

// The chooser's preview: the selected shape alone with the previewed effect, in a movie of one
// frame whose clip stands at the middle of the stage. The tossed body here only comes nearer (no
// turns, no rise), so the middle shows it in every frame of the clip, and the shape's own place
// shows nothing. The shape keeps its own effect; without a selected shape there is no page.
TEST(Text3dInThePlayer, ThePreviewShowsTheSelectedShapeAloneAtTheMiddleOfTheStage) {
    Symbol3dDocument d(PlayerEffect("$tr3d$"), {20, 20});
    test::TempFolder folder;
    d.doc.m_strWorkFolder = folder.Path().string();
    auto previewed = MakeTable3dEffect("$ts3d$");
    previewed->SetNumberOfFrames(kPlayerFrames);
    for (const char* name : {"x_rotations", "z_rotations", "max_delta_y"}) ASSERT_TRUE(previewed->SetValue(name, 0));
    const std::optional<std::string> page = d.doc.Export3dEffectTest(*previewed, 0, 0);
    ASSERT_TRUE(page);
    EXPECT_EQ(*page, (folder / "~test.html").string());
    EXPECT_EQ(d.doc.m_strTestPagePath, *page);
    EXPECT_NE(test::ReadFile(*page).find("~player.swf"), std::string::npos);
    EXPECT_TRUE(d.host.Messages().empty());
    ASSERT_EQ(d.symbol->EffectCount(EffectList::ThreeD), 1);
    EXPECT_EQ(dynamic_cast<const C3dEffect*>(d.symbol->EffectAt(EffectList::ThreeD, 0))->EffectId(), 3581);

    const int midX = static_cast<int>(d.doc.m_Settings.m_nMovieWidth) / 2;
    const int midY = static_cast<int>(d.doc.m_Settings.m_nMovieHeight) / 2;
    ExpectStoppedPreviewInk(folder.Path(), {{midX, midY}, {midX - 10, midY - 10}, {midX + 10, midY + 10}},
                            {{60, 60}, {midX, midY - 90}, {midX - 120, midY}, {midX + 120, midY}});

    d.doc.GetKeyFrame(0)->GetShape(0)->SetSelected(false);
    EXPECT_FALSE(d.doc.Export3dEffectTest(*previewed, 0, 0));
    EXPECT_FALSE(fs::exists(folder / "~test.html")) << "no earlier page is left to be shown";
}

// The chooser previews through the document: a chosen effect gives the page of the shape alone,
// Preview all the page of the whole movie, each given back to be shown; OK keeps the choice.
TEST(Text3dInThePlayer, TheChooserPreviewsEachChoiceAsATestPage) {
    Symbol3dDocument d(PlayerEffect("$tr3d$"), {20, 20});
    test::TempFolder folder;
    d.doc.m_strWorkFolder = folder.Path().string();
    Effect3dPreviewHost host(d.doc);
    Effect3dChooser chooser(*d.symbol, platform::ProgramDataFolder(), host);
    chooser.Open();
    int tossing = -1;
    for (std::size_t i = 0; i < chooser.Rows().size(); ++i)
        if (chooser.Rows()[i].command == 3577) tossing = static_cast<int>(i);
    ASSERT_TRUE(chooser.Select(tossing));
    ASSERT_TRUE(chooser.Parameters().SetText(3583, "5"));
    ASSERT_TRUE(chooser.ParameterChanged());
    const std::string page = (folder / "~test.html").string();
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "the whole movie" : "the shape alone");
        fs::remove(folder / "~player.swf");
        chooser.SetPreviewAll(all);
        ASSERT_EQ(chooser.Preview(), page);
        EXPECT_EQ(d.doc.m_strTestPagePath, page);
        EXPECT_TRUE(fs::exists(folder / "~player.swf"));
    }
    EXPECT_TRUE(d.host.Messages().empty());
    d.doc.SetModifiedFlag(false);
    ASSERT_TRUE(chooser.Ok());
    EXPECT_TRUE(d.doc.IsModified());
    const auto* kept = dynamic_cast<const C3dEffect*>(d.symbol->EffectAt(EffectList::ThreeD, 0));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->EffectId(), 3577);
    EXPECT_EQ(kept->Shared().frames, 5);
}

// "No effect" previews the shape as it stands, alone, at the middle of the stage: the shape's own
// place stays empty and its 3D effect is not played. The page is kept for the dialog.
TEST(Text3dInThePlayer, TheNoEffectPreviewShowsTheShapeAloneAtTheMiddle) {
    Symbol3dDocument d(PlayerEffect("$tr3d$"), {20, 20});
    test::TempFolder folder;
    d.doc.m_strWorkFolder = folder.Path().string();
    Effect3dPreviewHost host(d.doc);
    Effect3dChooser chooser(*d.symbol, platform::ProgramDataFolder(), host);
    chooser.Open();
    ASSERT_TRUE(chooser.Select(0));
    chooser.SetPreviewAll(false);
    const std::optional<std::string> page = chooser.Preview();
    ASSERT_EQ(page, (folder / "~test.html").string())
        << (d.host.Messages().empty() ? std::string() : d.host.Messages().front().text);
    EXPECT_EQ(d.doc.m_strTestPagePath, *page);
    EXPECT_TRUE(d.host.Messages().empty());

    const int midX = static_cast<int>(d.doc.m_Settings.m_nMovieWidth) / 2;
    const int midY = static_cast<int>(d.doc.m_Settings.m_nMovieHeight) / 2;
    // The square is 80 pixels wide once scaled, its middle at the stage's.
    ExpectStoppedPreviewInk(folder.Path(), {{midX, midY}, {midX - 30, midY - 30}, {midX + 30, midY + 30}},
                            {{30, 30}, {midX - 50, midY}, {midX + 50, midY}, {midX, midY + 50}});
}

// A clip of the document's list exported for its linkage name gets the 3D frames of its text too:
// the clip places the effect's clip of ten frames in the text's stead.
TEST(Text3dInThePlayer, ALinkedLibraryClipPlacesTheClipOfItsTextsEffect) {
    Text3dDocument d;
    MovieEntry& entry = d.doc.AddMovieClip(MakeMovie());
    CFunMovie& clip = *entry.Movie();
    clip.SetDocument(&d.doc);
    clip.m_LinkageName = "Linked";
    d.AddText(clip, *test::AddClipFrame(clip, 0), {10, 10}, {}, PlayerEffect("$ts3d$"));
    test::TempFolder folder;
    const swf::test::ReadSwf read = d.Export(folder);
    EXPECT_TRUE(d.host.Messages().empty());
    const auto idOf = [](const swf::test::ReadTag& t) {
        return t.body.size() >= 2 ? t.body[0] | (t.body[1] << 8) : -1;
    };
    int effectClip = -1, placedBy = -1;
    for (const auto& t : read.tags) {
        if (t.code != TagCode::DefineSprite) continue;
        const auto frames = std::count_if(t.children.begin(), t.children.end(),
                                          [](const auto& c) { return c.code == TagCode::ShowFrame; });
        if (frames == kPlayerFrames) effectClip = idOf(t);
    }
    ASSERT_GT(effectClip, 0) << "the effect's clip of ten frames is written";
    for (const auto& t : read.tags)
        if (t.code == TagCode::DefineSprite)
            for (const auto& c : t.children)
                // PlaceObject2 with a character: flags, depth, then the id.
                if (c.code == TagCode::PlaceObject2 && c.body.size() >= 5 && (c.body[0] & 0x02) &&
                    (c.body[3] | (c.body[4] << 8)) == effectClip)
                    placedBy = idOf(t);
    EXPECT_GT(placedBy, 0) << "the library clip places the effect's clip";
    EXPECT_NE(placedBy, effectClip);
}

// A text that carries a letter effect and a 3D effect (as a document may) is placed as its 3D
// clip, under the text's name: the 3D effects are written after the letter effects.
TEST(Text3dInThePlayer, ATextWithALetterEffectTooShowsIts3dClip) {
    Text3dDocument d;
    std::vector<std::unique_ptr<CEffect>> letters;
    letters.push_back(MakeTableLetterEffect("$boms$"));
    d.AddText(*d.doc.GetMainMovie(), *d.doc.GetKeyFrame(0), {100, 100}, std::move(letters), PlayerEffect("$ts3d$"));
    test::TempFolder folder;
    const swf::test::ReadSwf read = d.Export(folder);
    EXPECT_TRUE(d.host.Messages().empty());
    int effectClip = -1;
    for (const auto& t : read.tags)
        if (t.code == TagCode::DefineSprite && t.body.size() >= 2 &&
            std::count_if(t.children.begin(), t.children.end(),
                          [](const auto& c) { return c.code == TagCode::ShowFrame; }) == kPlayerFrames)
            effectClip = t.body[0] | (t.body[1] << 8);
    ASSERT_GT(effectClip, 0) << "the effect's clip of ten frames is written";
    std::vector<std::pair<std::string, int>> placed;
    for (const auto& t : read.tags) {
        swf::test::ReadPlace3 p;
        std::string error;
        if (t.code == TagCode::PlaceObject2 && swf::test::ReadPlaceObject2(t.body, p, error) && !p.name.empty())
            placed.emplace_back(p.name, p.characterId);
    }
    EXPECT_EQ(placed, (std::vector<std::pair<std::string, int>>{{"threed", effectClip}}));
}

}  // namespace
}  // namespace glim
