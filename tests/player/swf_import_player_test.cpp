// SWF movies imported and published again, played in Ruffle beside the
// original: at chosen frames the two show the same colours at the same places
// (shapes, a gradient, a button, a text in an embedded font, a clip, a move and
// a morph).

#include <gtest/gtest.h>

#include <algorithm>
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
#include "formats/swf/edit_text.h"
#include "formats/swf/font.h"
#include "formats/swf/placement.h"
#include "formats/swf/shape.h"
#include "formats/swf/swf_writer.h"
#include "formats/swf/text.h"
#include "script/script_test_support.h"
#include "support/player.h"

namespace glim {
namespace {

swf::TwipsPoint ImportTw(int x, int y) { return {swf::Twips(x), swf::Twips(y)}; }

std::vector<swf::ShapeRecord> ImportSquareRecords(int from, int to) {
    return {swf::StyleChange{ImportTw(from, from), std::nullopt, 1u, std::nullopt},
            swf::StraightEdge{ImportTw(to, from)}, swf::StraightEdge{ImportTw(to, to)},
            swf::StraightEdge{ImportTw(from, to)}, swf::StraightEdge{ImportTw(from, from)}};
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
        w,
        ImportSquare(2, 1600, swf::FillStyle::Gradient(true, g, {{0, {0, 0, 255, 255}}, {255, {255, 255, 0, 255}}})));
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

// The movie imported into a new document and published again; empty when either failed.
std::vector<uint8_t> ImportAndPublish(const std::vector<uint8_t>& original, SwfMovieImportResult& imported) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    if (!doc.OnNewDocument()) return {};
    doc.SetUpDocument();
    SwfMovieImportOptions options;
    options.useSwfSize = true;
    imported = ImportSwfMovie(original, *doc.GetMainMovie(), doc, options);
    const auto path = platform::PrivateTempFolder() / ("import-published-" + std::to_string(std::rand()) + ".swf");
    if (!doc.ExportSwfMovie(path.string(), true, true)) {
        ADD_FAILURE() << (host.Messages().empty() ? "" : host.Messages()[0].text);
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ImportedSwfInThePlayer, ThePublishedImportLooksLikeTheOriginal) {
    const std::vector<uint8_t> original = ImportFixtureMovie();
    ASSERT_FALSE(original.empty());
    SwfMovieImportResult imported;
    const std::vector<uint8_t> again = ImportAndPublish(original, imported);
    ASSERT_TRUE(imported.ok) << imported.error;
    EXPECT_TRUE(imported.report.empty()) << imported.report.front();
    ASSERT_FALSE(again.empty());

    // Inside and beside each object, at both frames (pixels).
    const std::vector<std::pair<int, int>> probes = {
        {60, 60},   {100, 60},  {160, 60},  {200, 60},   // the red square, then where it moves
        {255, 55},  {290, 90},  {325, 125},              // the gradient
        {80, 230},  {40, 300},                           // the button, then below it
        {260, 225}, {290, 225}, {310, 225}, {360, 225},  // the text's blocks and a gap
        {430, 230}, {470, 270},                          // the clip
        {500, 20},  {310, 310}, {335, 335}, {370, 370},
        {390, 390},  // the morph's start, middle and end, then beside it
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

// One shape of two red squares of one fill, the second reached by a move alone: imported and
// published again, both squares play filled, as in the original.
TEST(ImportedSwfInThePlayer, EveryContourOfOneFillPlaysFilled) {
    swf::SwfWriter w;
    w.Open(8);
    w.SetCompress(false);
    w.WriteHeader(200, 200, swf::Fixed8::FromWhole(12));
    w.WriteSetBackgroundColor(swf::Rgba{255, 255, 255, 255});
    swf::ShapeDefinition two = ImportSquare(1, 800, swf::FillStyle::Solid({255, 0, 0, 255}));
    two.bounds.xMax = swf::Twips(2000);
    two.records.push_back(swf::StyleChange{ImportTw(1200, 0), std::nullopt, std::nullopt, std::nullopt});
    for (const auto& [x, y] : {std::pair{2000, 0}, {2000, 800}, {1200, 800}, {1200, 0}})
        two.records.push_back(swf::StraightEdge{ImportTw(x, y)});
    swf::WriteDefineShape3(w, two);
    swf::WritePlaceObject2(w, ImportPlace(1, 1, 400, 400));
    w.WriteShowFrame();
    w.WriteEnd();
    const auto bytes = w.FinishToBytes();
    ASSERT_TRUE(bytes);
    SwfMovieImportResult imported;
    const std::vector<uint8_t> again = ImportAndPublish(*bytes, imported);
    ASSERT_TRUE(imported.ok) << imported.error;
    ASSERT_FALSE(again.empty());

    // Inside each square (20..60 and 80..120 pixels across, 20..60 down), between them, beside
    // the second and below the first.
    const std::vector<std::pair<int, int>> probes = {{40, 40}, {70, 40}, {100, 40}, {140, 40}, {40, 80}};
    const auto played =
        testing::PlaySwfs({{testing::SaveSwf(*bytes, "contours-original", 0), testing::StoppedOptions(probes)},
                           {testing::SaveSwf(again, "contours-again", 0), testing::StoppedOptions(probes)}});
    for (const testing::PlayResult& r : played) {
        ASSERT_TRUE(r.ran && r.loaded) << r.runError;
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        testing::ExpectColour(r, 40, 40, 255, 0, 0, 16);
        testing::ExpectColour(r, 70, 40, 255, 255, 255, 16);
        testing::ExpectColour(r, 100, 40, 255, 0, 0, 16);
        testing::ExpectColour(r, 140, 40, 255, 255, 255, 16);
        testing::ExpectColour(r, 40, 80, 255, 255, 255, 16);
    }
}

using ActionBytes = std::vector<uint8_t>;

ActionBytes Act(uint8_t code, const ActionBytes& payload = {}) { return script::test::ActionRecord(code, payload); }

ActionBytes PushText(const std::string& s) {
    ActionBytes item{0x00};
    item.insert(item.end(), s.begin(), s.end());
    item.push_back(0);
    return Act(0x96, item);
}

ActionBytes PushNumber(int v) {
    const auto u = static_cast<uint32_t>(v);
    return Act(0x96, {0x07, static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
                      static_cast<uint8_t>(u >> 24)});
}

ActionBytes Offset(int v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }

ActionBytes Join(std::initializer_list<ActionBytes> parts) {
    ActionBytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A frame script as a later compiler writes it: a function with register parameters, a && b and
// a || b with their values, a swapped operand pair, a string with quotes and a backslash, the push
// types, a chained assignment through a register, a frame wait from the stack, a for-in loop.
ActionBytes ImportedFrameScript() {
    const ActionBytes trace{0x26}, getVar{0x1C}, setVar{0x1D}, pop{0x17};
    const ActionBytes body = Join({Act(0x96, {0x04, 1}), Act(0x96, {0x04, 2}), {0x47}, {0x3E}});
    ActionBytes function2{'a', 'd', 'd', 0, 2, 0, 3, 0x00, 0x00, 1, 'a', 0, 2, 'b', 0};
    function2.push_back(static_cast<uint8_t>(body.size()));
    function2.push_back(0);
    const ActionBytes loop = Join({Act(0x87, {0}), Act(0x96, {0x02}), {0x49}});
    const ActionBytes loopBody = Join({PushText("k"), Act(0x96, {0x04, 0}), setVar, PushText("k"), getVar, trace});
    const int loopBodySize = static_cast<int>(loopBody.size()) + 5;
    const int back = static_cast<int>(loop.size()) + 5 + loopBodySize;
    return Join({Act(0x8E, function2),
                 body,
                 PushNumber(3),
                 PushNumber(2),
                 PushNumber(2),
                 PushText("add"),
                 {0x3D},
                 trace,
                 PushText("t"),
                 PushNumber(1),
                 setVar,
                 PushText("t"),
                 getVar,
                 {0x4C},
                 {0x12},
                 Act(0x9D, Offset(9)),
                 pop,
                 PushText("yes"),
                 trace,
                 PushText("f"),
                 getVar,
                 {0x4C},
                 Act(0x9D, Offset(14)),
                 pop,
                 PushText("fallback"),
                 trace,
                 PushNumber(1),
                 PushNumber(2),
                 {0x4D},
                 {0x0B},
                 trace,
                 Act(0x96, {0x00, 'q', '"', 'b', '\\', 's', 0}),
                 trace,
                 Act(0x96, {0x05, 0}),
                 trace,
                 Act(0x96, {0x03}),
                 trace,
                 Act(0x96, {0x02}),
                 trace,
                 Act(0x96, {0x06, 0x00, 0x00, 0x04, 0x40, 0x00, 0x00, 0x00, 0x00}),
                 trace,  // 2.5
                 PushText("y"),
                 PushText("x"),
                 PushNumber(5),
                 Act(0x87, {0}),
                 setVar,
                 Act(0x96, {0x04, 0}),
                 setVar,
                 PushText("y"),
                 getVar,
                 trace,
                 PushText("x"),
                 getVar,
                 trace,
                 PushNumber(1),
                 Act(0x8D, {0}),
                 PushText("waited"),
                 trace,
                 PushText("o"),
                 PushNumber(0),
                 PushText("Object"),
                 {0x40},
                 setVar,
                 PushText("o"),
                 getVar,
                 PushText("p"),
                 PushNumber(7),
                 {0x4F},
                 PushText("o"),
                 getVar,
                 {0x55},
                 loop,
                 Act(0x9D, Offset(loopBodySize)),
                 loopBody,
                 Act(0x99, Offset(-back)),
                 PushText("done"),
                 trace,
                 {0x07},
                 {0x00}});
}

// 200 x 200 at version 8: a button (DefineButton2, traced on release), an old button
// (DefineButton, its actions traced on release), a clip whose load event traces, three gradients
// (one whose header carries a spread mode), a text field in a font without glyphs, and the frame
// script.
std::vector<uint8_t> ImportScriptsMovie() {
    swf::SwfWriter w;
    w.Open(8);
    w.SetCompress(false);
    w.WriteHeader(200, 200, swf::Fixed8::FromWhole(12));
    w.WriteSetBackgroundColor(swf::Rgba{255, 255, 255, 255});
    swf::WriteDefineShape3(w, ImportSquare(1, 800, swf::FillStyle::Solid({255, 0, 0, 255})));
    swf::ButtonCharacters button;
    button.buttonId = 2;
    button.up = button.over = button.down = button.hit = 1;
    swf::WriteDefineButton2(w, button);
    w.WriteU16(0);  // the last condition
    w.WriteU16(swf::kButtonReleaseCondition);
    for (uint8_t b : Join({PushText("pressed"), {0x26}, {0x00}})) w.WriteU8(b);
    w.EndTag(false);
    // DefineButton: one record for every state, the list's end, its actions.
    w.BeginTag(swf::TagCode::DefineButton);
    w.WriteU16(3);
    w.WriteU8(0x0F);
    w.WriteU16(1);
    w.WriteU16(1);
    w.WriteMatrix(swf::Matrix{});
    w.WriteU8(0);
    for (uint8_t b : Join({PushText("old pressed"), {0x26}, {0x00}})) w.WriteU8(b);
    w.EndTag(false);
    swf::BeginDefineSprite(w, 4, 1);
    swf::WritePlaceObject2(w, ImportPlace(1, 1, 0, 0));
    w.WriteShowFrame();
    swf::EndDefineSprite(w);
    // A linear gradient, blue to yellow, 1600 twips square; header 0x42: reflect, 2 records.
    w.BeginTag(swf::TagCode::DefineShape3);
    w.WriteU16(5);
    w.WriteRect(swf::Rect{swf::Twips(0), swf::Twips(1600), swf::Twips(0), swf::Twips(1600)});
    w.WriteU8(1);
    w.WriteU8(0x10);
    swf::Matrix g;
    g.a = g.d = swf::Fixed16::FromDouble(1600.0 / 32768);
    g.tx = g.ty = swf::Twips(800);
    w.WriteMatrix(g);
    w.WriteU8(0x42);
    for (uint8_t b : {0, 0, 0, 255, 255, 255, 255, 255, 0, 255}) w.WriteU8(b);
    w.WriteU8(0);  // no lines
    w.WriteBits(1, 4);
    w.WriteBits(0, 4);
    swf::WriteShapeRecords(w, ImportSquareRecords(0, 1600), 1, 0);
    w.FlushBits();
    w.EndTag(false);
    // Two more gradients: radial, red to green, and linear with three records in half the size.
    swf::Matrix half = g;
    half.a = half.d = swf::Fixed16::FromDouble(800.0 / 32768);
    half.tx = half.ty = swf::Twips(400);
    swf::WriteDefineShape3(
        w, ImportSquare(8, 1600, swf::FillStyle::Gradient(false, g, {{0, {255, 0, 0, 255}}, {255, {0, 160, 0, 255}}})));
    swf::WriteDefineShape3(
        w, ImportSquare(9, 800,
                        swf::FillStyle::Gradient(
                            true, half, {{0, {0, 0, 0, 255}}, {128, {255, 255, 255, 255}}, {255, {0, 0, 0, 255}}})));
    // A font without glyphs (the player's own) and a field in it.
    swf::FontData empty;
    empty.name = "Arial";
    swf::WriteDefineFont2(w, empty, 6);
    swf::EditTextData field;
    field.id = 7;
    field.bounds = {swf::Twips(0), swf::Twips(1400), swf::Twips(0), swf::Twips(400)};
    field.fontId = 6;
    field.height = 240;
    field.color = swf::Rgba{0, 0, 0, 255};
    field.text = "Hi";
    swf::WriteDefineEditText(w, field);

    swf::WritePlaceObject2(w, ImportPlace(2, 1, 200, 200));
    swf::WritePlaceObject2(w, ImportPlace(3, 2, 1400, 200));
    swf::PlaceObject clip = ImportPlace(4, 3, 2600, 200);
    const ActionBytes load = Join({PushText("clip loaded"), {0x26}, {0x00}});
    clip.clipActions = [load](swf::SwfWriterBase& out) {
        out.AddClipEventFlags(0x1);
        out.WriteU32(0x1);
        out.WriteU32(static_cast<uint32_t>(load.size()));
        for (uint8_t b : load) out.WriteU8(b);
    };
    swf::WritePlaceObject2(w, clip);
    swf::WritePlaceObject2(w, ImportPlace(5, 4, 200, 1400));
    swf::WritePlaceObject2(w, ImportPlace(7, 5, 200, 3200));
    swf::WritePlaceObject2(w, ImportPlace(8, 6, 2000, 1400));
    swf::WritePlaceObject2(w, ImportPlace(9, 7, 2000, 3200));
    w.BeginTag(swf::TagCode::DoAction);
    for (uint8_t b : ImportedFrameScript()) w.WriteU8(b);
    w.EndTag(false);
    w.WriteShowFrame();
    w.WriteEnd();
    auto bytes = w.FinishToBytes();
    return bytes ? *bytes : std::vector<uint8_t>{};
}

// The scripts, buttons, clip events, gradient and text of a movie come through import and
// publishing: the same lines are traced, before and after clicks on both buttons, and the same
// colours show.
TEST(ImportedSwfInThePlayer, ScriptsButtonsAndTextsTraceAndLookTheSame) {
    const std::vector<uint8_t> original = ImportScriptsMovie();
    ASSERT_FALSE(original.empty());
    SwfMovieImportResult imported;
    const std::vector<uint8_t> again = ImportAndPublish(original, imported);
    ASSERT_TRUE(imported.ok) << imported.error;
    for (const std::string& line : imported.report)
        EXPECT_EQ(line.rfind("Missing script", 0), std::string::npos) << line;
    ASSERT_FALSE(again.empty());

    const std::vector<std::pair<int, int>> probes = {
        {20, 20},   {80, 20},   {140, 20},   // the two buttons and the clip
        {12, 72},   {68, 128},               // the gradient's two ends
        {140, 110}, {104, 74},               // the radial gradient's centre and corner
        {102, 180}, {120, 180}, {138, 180},  // the three-record gradient
        {5, 190},                            // the background
    };
    testing::PlayOptions options;
    options.untilTrace = "done";
    options.probes = probes;
    options.clicks = {{20, 20}, {80, 20}};
    options.afterClickTrace = "old pressed";
    const auto played = testing::PlaySwfs({{testing::SaveSwf(original, "import-scripts-original"), options},
                                           {testing::SaveSwf(again, "import-scripts-again"), options}});
    const testing::PlayResult& before = played[0];
    const testing::PlayResult& after = played[1];
    ASSERT_TRUE(before.ran && after.ran) << before.runError << after.runError;
    ASSERT_TRUE(before.loaded && after.loaded);
    EXPECT_TRUE(before.errors.empty()) << before.errors.front();
    EXPECT_TRUE(after.errors.empty()) << after.errors.front();
    // The original traces what its script says.
    const std::vector<std::string> expected = {"5",         "yes",  "fallback",    "1",       "q\"b\\s",    "false",
                                               "undefined", "null", "2.5",         "5",       "5",          "waited",
                                               "p",         "done", "clip loaded", "pressed", "old pressed"};
    std::vector<std::string> want = expected, first = before.traces, second = after.traces;
    std::sort(want.begin(), want.end());
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(first, want);
    EXPECT_EQ(second, want);
    for (const auto& [x, y] : probes) {
        const testing::PlayedPixel* p = before.Pixel(x, y);
        ASSERT_NE(p, nullptr);
        testing::ExpectColour(after, x, y, p->r, p->g, p->b, 16);
    }
    testing::ExpectColour(before, 20, 20, 255, 0, 0, 16);
}

}  // namespace
}  // namespace glim
