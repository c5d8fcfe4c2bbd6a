// SWF movies imported and published again, played in Ruffle beside the
// original: at chosen frames the two show the same colours at the same places
// (shapes, a gradient, a button, a text in an embedded font, a clip, a move and
// a morph).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "document/swf_import/import_fixture.h"
#include "document/swf_import/swf_movie_import.h"
#include "formats/swf/button.h"
#include "formats/swf/font.h"
#include "formats/swf/placement.h"
#include "formats/swf/shape.h"
#include "formats/swf/swf_writer.h"
#include "formats/swf/text.h"
#include "support/player.h"

namespace glim {
namespace {

swf::TwipsPoint ImportTw(int x, int y) { return {swf::Twips(x), swf::Twips(y)}; }

std::vector<swf::ShapeRecord> ImportSquareRecords(int from, int to) {
    return {swf::StyleChange{ImportTw(from, from), std::nullopt, 1u, std::nullopt}, swf::StraightEdge{ImportTw(to, from)},
            swf::StraightEdge{ImportTw(to, to)}, swf::StraightEdge{ImportTw(from, to)},
            swf::StraightEdge{ImportTw(from, from)}};
}

swf::ShapeDefinition ImportSquare(uint16_t id, int size, swf::FillStyle fill) {
    swf::ShapeDefinition s;
    s.id = id;
    s.bounds = {swf::Twips(0), swf::Twips(size), swf::Twips(0), swf::Twips(size)};
    s.fills = {std::move(fill)};
    s.records = ImportSquareRecords(0, size);
    return s;
}

swf::PlaceObject ImportPlace(uint16_t id, uint16_t depth, int x, int y) {
    swf::PlaceObject p;
    p.depth = depth;
    p.characterId = id;
    p.matrix = swf::Matrix::Translate(swf::Twips(x), swf::Twips(y));
    return p;
}

// 550 x 400, three frames: the red square moves 2000 twips to the right in the
// second; the morph is half grown in the second and whole in the third.
std::vector<uint8_t> ImportFixtureMovie() {
    swf::SwfWriter w;
    w.Open(8);
    w.SetCompress(false);
    w.WriteHeader(550, 400, swf::Fixed8::FromWhole(12));
    w.WriteSetBackgroundColor(swf::Rgba{255, 255, 255, 255});
    swf::WriteDefineShape3(w, ImportSquare(1, 1600, swf::FillStyle::Solid({255, 0, 0, 255})));
    swf::Matrix g;
    g.a = g.d = swf::Fixed16::FromDouble(1600.0 / 32768);
    g.tx = g.ty = swf::Twips(800);
    swf::WriteDefineShape3(
        w, ImportSquare(2, 1600, swf::FillStyle::Gradient(true, g, {{0, {0, 0, 255, 255}}, {255, {255, 255, 0, 255}}})));
    swf::WriteDefineShape3(w, ImportSquare(3, 1200, swf::FillStyle::Solid({0, 160, 0, 255})));
    swf::ButtonCharacters button;
    button.buttonId = 4;
    button.up = 3;
    swf::WriteDefineButton2(w, button);
    swf::WriteEmptyButtonCondition(w, swf::kButtonReleaseCondition);
    w.EndTag(false);
    // A font whose one glyph, "I", is a filled block, and a text of three of them.
    swf::FontData font;
    font.name = "Blocks";
    font.glyphs.push_back({'I', 40, 0, 40, ImportSquareRecords(0, 800)});
    for (auto& r : font.glyphs[0].outline)
        if (auto* e = std::get_if<swf::StraightEdge>(&r)) e->to.y = swf::Twips(e->to.y.value - 800);
    if (auto* c = std::get_if<swf::StyleChange>(&font.glyphs[0].outline[0])) c->moveTo = ImportTw(0, -800);
    swf::WriteDefineFont2(w, font, 5);
    swf::TextDefinition text;
    text.id = 6;
    swf::TextRecord run;
    run.fontId = 5;
    run.height = 800;
    run.color = swf::Rgba{128, 0, 128, 255};
    run.x = 0;
    run.y = 800;
    run.glyphs = {{0, 1000}, {0, 1000}, {0, 1000}};
    text.records = {run};
    swf::WriteDefineText2(w, text);
    // A clip of the green square.
    swf::BeginDefineSprite(w, 7, 1);
    swf::WritePlaceObject2(w, ImportPlace(3, 1, 0, 0));
    w.WriteShowFrame();
    swf::EndDefineSprite(w);

    swf::WritePlaceObject2(w, ImportPlace(1, 1, 1000, 1000));
    swf::WritePlaceObject2(w, ImportPlace(2, 2, 5000, 1000));
    swf::WritePlaceObject2(w, ImportPlace(4, 3, 1000, 4000));
    swf::WritePlaceObject2(w, ImportPlace(6, 4, 5000, 4000));
    swf::WritePlaceObject2(w, ImportPlace(7, 5, 8000, 4000));
    // A purple square growing from 400 to 1600 twips.
    swf::WriteDefineMorphShape(w, swfimport_test::SquareMorph(8, 400, 1600, {160, 0, 160, 255}, {160, 0, 160, 255}));
    swf::PlaceObject morph = ImportPlace(8, 6, 6000, 6000);
    morph.ratio = 0;
    swf::WritePlaceObject2(w, morph);
    w.WriteShowFrame();
    swf::PlaceObject move;
    move.depth = 1;
    move.move = true;
    move.matrix = swf::Matrix::Translate(swf::Twips(3000), swf::Twips(1000));
    swf::WritePlaceObject2(w, move);
    swf::WritePlaceObject2(w, swfimport_test::RatioMove(6, 0x8000));
    w.WriteShowFrame();
    swf::WritePlaceObject2(w, swfimport_test::RatioMove(6, 0xFFFF));
    w.WriteShowFrame();
    w.WriteEnd();
    auto bytes = w.FinishToBytes();
    return bytes ? *bytes : std::vector<uint8_t>{};
}

TEST(ImportedSwfInThePlayer, ThePublishedImportLooksLikeTheOriginal) {
    const std::vector<uint8_t> original = ImportFixtureMovie();
    ASSERT_FALSE(original.empty());
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    SwfMovieImportOptions options;
    options.useSwfSize = true;
    const SwfMovieImportResult imported = ImportSwfMovie(original, *doc.GetMainMovie(), doc, options);
    ASSERT_TRUE(imported.ok) << imported.error;
    EXPECT_TRUE(imported.report.empty()) << imported.report.front();
    const auto path = platform::PrivateTempFolder() / ("import-published-" + std::to_string(std::rand()) + ".swf");
    ASSERT_TRUE(doc.ExportSwfMovie(path.string(), true, true))
        << (host.Messages().empty() ? "" : host.Messages()[0].text);
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> again((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(again.empty());

    // Inside and beside each object, at both frames (pixels).
    const std::vector<std::pair<int, int>> probes = {
        {60, 60},   {100, 60},  {160, 60},  {200, 60},  // the red square, then where it moves
        {255, 55},  {290, 90},  {325, 125},             // the gradient
        {80, 230},  {40, 300},                          // the button, then below it
        {260, 225}, {290, 225}, {310, 225}, {360, 225}, // the text's blocks and a gap
        {430, 230}, {470, 270},                         // the clip
        {500, 20},
        {310, 310}, {335, 335}, {370, 370}, {390, 390}, // the morph's start, middle and end, then beside it
    };
    std::vector<testing::PlayJob> jobs;
    for (int frame = 0; frame < 3; ++frame) {
        jobs.push_back({testing::SaveSwf(original, "import-original", frame), testing::StoppedOptions(probes)});
        jobs.push_back({testing::SaveSwf(again, "import-again", frame), testing::StoppedOptions(probes)});
    }
    const auto played = testing::PlaySwfs(jobs);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        const testing::PlayResult& before = played[static_cast<size_t>(2 * frame)];
        const testing::PlayResult& after = played[static_cast<size_t>(2 * frame + 1)];
        ASSERT_TRUE(before.ran && after.ran) << before.runError << after.runError;
        ASSERT_TRUE(before.loaded && after.loaded);
        EXPECT_TRUE(after.errors.empty()) << after.errors.front();
        for (const auto& [x, y] : probes) {
            const testing::PlayedPixel* p = before.Pixel(x, y);
            ASSERT_NE(p, nullptr);
            testing::ExpectColour(after, x, y, p->r, p->g, p->b, 16);
        }
    }
    // The morph grows in the original: the comparison above covers its outline at each step.
    testing::ExpectColour(played[0], 335, 335, 255, 255, 255, 16);
    testing::ExpectColour(played[2], 335, 335, 160, 0, 160, 16);
    testing::ExpectColour(played[2], 370, 370, 255, 255, 255, 16);
    testing::ExpectColour(played[4], 370, 370, 160, 0, 160, 16);
}

}  // namespace
}  // namespace glim
