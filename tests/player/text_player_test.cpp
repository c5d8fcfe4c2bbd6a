// Texts played in Ruffle: static text in an embedded font stands where it was placed, in its
// colour, through DefineFont with its info and through DefineFont2, a drop shadow under it; an
// input field exported from a document takes what is typed into it, a field's scroll bar dragged
// scrolls it, and a field of the model is drawn with its border where it was placed. A text typed
// with the Add Text tool shows in its face and size, and a dynamic text in "_sans" is written as
// that device font and shows its letters.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "actions/action.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "editor/state/selection_state.h"
#include "editor/table/command_ids.h"
#include "editor/tools/draw/draw_tools.h"
#include "editor/tools/text/add_text_tool.h"
#include "editor/tools/text/text_commands.h"
#include "formats/image/bitmap32.h"
#include "formats/image/image_file.h"
#include "formats/swf/body_placement.h"
#include "formats/swf/edit_text.h"
#include "formats/swf/font.h"
#include "formats/swf/swf_writer.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_field.h"
#include "kinds/text/text_kind.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/clip_shapes.h"
#include "support/exported_swf.h"
#include "support/player.h"
#include "support/session_doc.h"
#include "support/stage_mouse.h"
#include "support/swf/place_reader.h"
#include "support/swf/swf_reader.h"

namespace glim {
namespace {

using swf::TagCode;

constexpr const char* kSquare = "\xE2\x96\xA0";  // U+25A0, a filled square

// A 550 x 300 movie of one key frame holding one text of filled squares in DejaVu Sans at size
// 51, so that glyph units are pixels; places are stage pixels.
struct TextMovie {
    explicit TextMovie(bool font2) {
        doc.m_Settings.m_nMovieWidth = 550;
        doc.m_Settings.m_nMovieHeight = 300;
        auto f = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1, 0, font2 ? 1 : 0);
        font = f.get();
        movie.AddShapeFont(std::move(f));
        SplitTextIntoLetters(movie, *font, kSquare);
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        frame = kf.get();
        movie.AddKeyFrame(std::move(kf));
    }
    // A stage point in the workspace, where shapes keep their places.
    PointF OnStage(float x, float y) const {
        const PointI o = doc.GetStageOffset();
        return {static_cast<float>(o.x) + x, static_cast<float>(o.y) + y};
    }

    CShapeText* Text(const std::string& text, float x, float y, ColorRef colour) {
        auto p = std::make_unique<CShapeText>("t", text, font, 51, 0);
        CShapeText* raw = p.get();
        raw->SetLevel(static_cast<int>(movie.m_ShapeParents.size()));
        movie.AddShapeParent(std::move(p));
        auto state = std::make_unique<CTextByFrame>(raw, colour, colour, 1);
        state->SetPosition(OnStage(x, y));
        state->SetBodyColor(colour);
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        EXPECT_TRUE(frame->AddShapeNoUndo(s, &doc));
        return raw;
    }
    // The square glyph's box (pixels from the text's origin, y down).
    RectI SquareBox() const {
        const CCharGlyph* g = FindCharGlyph(*font, 0x25A0);
        EXPECT_TRUE(g && g->GetVertexCount() > 0) << "DejaVu Sans has no filled square";
        return g ? g->Bounds({}) : RectI{};
    }
    float Advance() const {
        const CCharGlyph* g = FindCharGlyph(*font, 0x25A0);
        return g ? g->m_fWidth : 0;
    }

    // Exported as the user exports it, at that version, on a white stage.
    std::optional<std::vector<uint8_t>> ExportedBytes(int version) {
        doc.m_Settings.m_nFlashVersion = version;
        doc.m_Settings.m_bCompress = false;
        doc.m_Settings.m_clrBackground = MakeRgb(255, 255, 255);
        auto bytes = test::ExportedSwf(doc);
        EXPECT_TRUE(bytes) << test::ExportMessages(doc);
        return bytes;
    }
    std::filesystem::path Export(int version) {
        auto bytes = ExportedBytes(version);
        if (!bytes) return {};
        return testing::SaveSwf(*bytes, "text", 0);
    }

    test::LiveDoc doc{test::LiveDoc::Start::NoKeyFrames};
    CFunMovie& movie = doc.MainMovie();
    CShapeFont* font = nullptr;
    CKeyFrame* frame = nullptr;
};

std::pair<int, int> Centre(const RectI& box, float x, float y) {
    return {static_cast<int>(x) + (box.left + box.right) / 2, static_cast<int>(y) + (box.top + box.bottom) / 2};
}

TEST(TextInThePlayer, StaticTextInAnEmbeddedFontStandsWhereItWasPlaced) {
    // DefineFont with DefineFontInfo2: two red squares at (100, 150).
    TextMovie plain(false);
    plain.Text(std::string(kSquare) + kSquare, 100, 150, MakeRgb(255, 0, 0));
    const RectI box = plain.SquareBox();
    const auto first = Centre(box, 100, 150);
    const auto second = Centre(box, 100 + plain.Advance(), 150);
    const std::pair<int, int> before{100 + box.left - 15, first.second}, above{first.first, 150 + box.top - 15};
    const std::pair<int, int> after{static_cast<int>(100 + 2 * plain.Advance()) + 15, first.second};

    // DefineFont2 at version 6: a blue square at (300, 100) over its green drop shadow 5 pixels away.
    TextMovie withShadow(true);
    CShapeText* t = withShadow.Text(kSquare, 300, 100, MakeRgb(0, 0, 255));
    t->SetShadow(true);
    t->SetShadowOffset({5, 5});
    t->SetShadowColor(MakeRgb(0, 160, 0));
    t->SetShadowTrans(0);
    const auto square = Centre(box, 300, 100);
    const std::pair<int, int> shadowOnly{300 + box.right + 3, 100 + box.bottom + 3};
    const std::pair<int, int> outside{300 + box.right + 20, 100 + box.top - 10};

    const auto results = testing::PlaySwfs({
        {plain.Export(8), testing::StoppedOptions({first, second, before, above, after})},
        {withShadow.Export(6), testing::StoppedOptions({square, shadowOnly, outside})},
    });
    for (const auto& r : results) {
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
    const auto& a = results[0];
    ExpectColour(a, first.first, first.second, 255, 0, 0);
    ExpectColour(a, second.first, second.second, 255, 0, 0);
    for (auto [x, y] : {before, above, after}) ExpectColour(a, x, y, 255, 255, 255);
    const auto& b = results[1];
    ExpectColour(b, square.first, square.second, 0, 0, 255);
    ExpectColour(b, shadowOnly.first, shadowOnly.second, 0, 160, 0);
    ExpectColour(b, outside.first, outside.second, 255, 255, 255);
}

// The fonts a SWF file defines: the glyph count of each DefineFont2, in file order.
std::vector<int> DefinedFontGlyphCounts(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    swf::test::ReadSwf read;
    std::string error;
    EXPECT_TRUE(swf::test::ReadSwfFile(bytes, read, error)) << error;
    std::vector<int> counts;
    std::vector<const swf::test::ReadTag*> tags;
    for (const auto& t : read.tags) {
        tags.push_back(&t);
        for (const auto& c : t.children) tags.push_back(&c);
    }
    for (const swf::test::ReadTag* t : tags) {
        if (t->code != TagCode::DefineFont2 || t->body.size() < 5) continue;
        const size_t at = 5 + t->body[4];
        if (t->body.size() >= at + 2) counts.push_back(t->body[at] | (t->body[at + 1] << 8));
    }
    return counts;
}

// A published movie defines the equal fonts of the main movie and of a clip once, holding the
// glyphs of both; the texts find their letters in it. Without publishing each movie's font is
// defined from itself.
TEST(TextInThePlayer, EqualFontsOfDifferentMoviesAreDefinedOnceWhenPublished) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.m_Settings.m_bCompress = false;
    CFunMovie& main = *doc.GetMainMovie();
    const PointI o = doc.GetStageOffset();
    // The main movie's text is a square, the clip's a dash and a square: in the merged font the
    // square moves to the second place.
    auto addText = [&doc](CFunMovie& movie, const std::string& letters, const std::string& text, float x, float y,
                          ColorRef colour) {
        auto f = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1, 0, 1);
        CShapeFont* font = f.get();
        movie.AddShapeFont(std::move(f));
        SplitTextIntoLetters(movie, *font, letters);
        auto p = std::make_unique<CShapeText>("t", text, font, 51, 0);
        CShapeText* raw = p.get();
        raw->SetLevel(movie.GetShapeParentCount());
        movie.AddShapeParent(std::move(p));
        auto state = std::make_unique<CTextByFrame>(raw, colour, colour, 1);
        state->SetPosition({x, y});
        state->SetBodyColor(colour);
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        EXPECT_TRUE(movie.GetKeyFrame(0)->AddShapeNoUndo(s, &doc));
        return font;
    };
    CShapeFont* mainFont = addText(main, kSquare, kSquare, static_cast<float>(o.x + 100), static_cast<float>(o.y + 100),
                                   MakeRgb(255, 0, 0));
    CShapeSprite* clip = test::AddClipTo(doc, main, "inner");
    CShapeFont* clipFont =
        addText(*clip->GetMovie(), std::string("-") + kSquare, std::string("-") + kSquare, 0, 0, MakeRgb(0, 0, 255));
    test::PlaceClip(doc, main, 0, clip, static_cast<float>(o.x + 300), static_cast<float>(o.y + 100));

    const auto published = platform::PrivateTempFolder() / ("merged-fonts-" + std::to_string(std::rand()) + ".swf");
    ASSERT_TRUE(doc.ExportSwfMovie(published.string(), true, true))
        << (host.Messages().empty() ? "" : host.Messages()[0].text);
    EXPECT_EQ(DefinedFontGlyphCounts(published), std::vector<int>{2});
    EXPECT_EQ(mainFont->m_pMerged, nullptr);  // the merge lasts the export only
    const auto plain = platform::PrivateTempFolder() / ("own-fonts-" + std::to_string(std::rand()) + ".swf");
    ASSERT_TRUE(doc.ExportSwfMovie(plain.string(), false, true));
    // Loading first, the merged font is defined before the first frame, once as well.
    doc.m_Settings.m_bLoadFirst = true;
    const auto first = platform::PrivateTempFolder() / ("first-fonts-" + std::to_string(std::rand()) + ".swf");
    ASSERT_TRUE(doc.ExportSwfMovie(first.string(), true, true));
    EXPECT_EQ(DefinedFontGlyphCounts(first), std::vector<int>{2});
    doc.m_Settings.m_bLoadFirst = false;
    std::vector<int> own = DefinedFontGlyphCounts(plain);
    std::sort(own.begin(), own.end());
    EXPECT_EQ(own, (std::vector<int>{1, 2}));

    const CCharGlyph* g = FindCharGlyph(*mainFont, 0x25A0);
    ASSERT_TRUE(g && g->GetVertexCount() > 0) << "DejaVu Sans has no filled square";
    const RectI box = g->Bounds({});
    const CCharGlyph* dash = FindCharGlyph(*clipFont, '-');
    ASSERT_NE(dash, nullptr);
    const auto red = Centre(box, 100, 100), blue = Centre(box, 300 + dash->m_fWidth, 100);
    const std::pair<int, int> beside{static_cast<int>(300 + dash->m_fWidth) + box.right + 20, red.second};
    std::ifstream in(published, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto results =
        testing::PlaySwfs({{testing::SaveSwf(bytes, "merged-fonts", 0), testing::StoppedOptions({red, blue, beside})}});
    ASSERT_TRUE(results[0].ran) << results[0].runError;
    ASSERT_TRUE(results[0].loaded);
    EXPECT_TRUE(results[0].errors.empty()) << results[0].errors.front();
    ExpectColour(results[0], red.first, red.second, 255, 0, 0);
    ExpectColour(results[0], blue.first, blue.second, 0, 0, 255);
    ExpectColour(results[0], beside.first, beside.second, 255, 255, 255);
}

// A document whose one key frame holds a field in the device font "_sans", named "fld" and bound
// to "entry", 200 x 100 at (20, 20) on the stage, and a script run on every frame; exported from
// the document as the program exports it.
std::filesystem::path ExportFieldDocument(const std::string& name, const std::string& text, bool scrollBar,
                                          const std::string& script) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    EXPECT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.m_Settings.m_bCompress = false;
    CFunMovie& main = *doc.GetMainMovie();
    auto p = std::make_unique<CTextField>();
    CTextField* field = p.get();
    field->SetName("fld");
    field->SetFontSize(12);
    field->m_strFontName = "_sans";
    field->m_strVariableName = "entry";
    field->m_bScrollBar = scrollBar ? 1 : 0;
    field->SetRawText(text);
    field->SetLevel(0);
    main.AddShapeParent(std::move(p));
    auto state = std::make_unique<CTextFieldByFrame>(field, MakeRgb(0, 0, 0), MakeRgb(0, 0, 0), 1);
    const PointI o = doc.GetStageOffset();
    state->SetPosition({static_cast<float>(o.x + 20), static_cast<float>(o.y + 20)});
    state->m_fBoxWidth = 200;
    state->m_fBoxHeight = 100;
    std::unique_ptr<ShapeByFrame> s = std::move(state);
    EXPECT_TRUE(doc.GetKeyFrame(0)->AddShapeNoUndo(s, &doc));
    auto action = MakeAction(ActionClass::ActionScripting);
    action->SetText("this.onEnterFrame = function() {\r\n" + script + "\r\n};");
    doc.GetKeyFrame(0)->AddAction(std::move(action));
    const auto path = platform::PrivateTempFolder() / (name + "-" + std::to_string(std::rand()) + ".swf");
    EXPECT_TRUE(doc.ExportSwfMovie(path.string(), true, true))
        << (host.Messages().empty() ? "" : host.Messages()[0].text);
    return path;
}

// Fields exported from a document: an input field takes what is typed into it, and a field's
// scroll bar dragged to the bottom scrolls the field to its end. A field of the model is drawn
// with its border where it was placed.
TEST(TextInThePlayer, FieldsTakeTypingAndScrollByTheirBarAndShowTheirBorder) {
    const auto input =
        ExportFieldDocument("input-field", "", false, "if (entry != shown) { shown = entry; trace(entry); }");
    testing::PlayOptions typing;
    typing.clicks = {{120, 70}};
    typing.typed = "xyz";
    typing.afterClickTrace = "xyz";

    // Forty lines in a field 100 pixels high; its bar stands at its right edge, the thumb 7 pixels
    // below the field's top.
    std::string lines;
    for (int i = 1; i <= 40; ++i) lines += "line " + std::to_string(i) + (i < 40 ? "\n" : "");
    const auto scrolled = ExportFieldDocument(
        "scroll-bar", lines, true,
        "if (!started) { started = true; trace(\"start \" + fld.scroll); }\r\n"
        "if (fld.maxscroll > 1 && fld.scroll == fld.maxscroll && !ended) { ended = true; trace(\"at the end\"); }");
    testing::PlayOptions dragging;
    dragging.untilTrace = "start 1";
    dragging.waitMs = 0;
    const int barX = 20 + 200 - 6 - 1;
    dragging.drags = {{barX, 27, barX, 113}};
    dragging.afterClickTrace = "at the end";

    // A field of the model in a device font, through the body export.
    TextMovie m(false);
    auto p = std::make_unique<CTextField>();
    CTextField* raw = p.get();
    raw->SetFontSize(12);
    raw->m_strFontName = "_sans";
    raw->m_strVariableName = "name";
    raw->SetRawText("hello");
    raw->SetLevel(0);
    m.movie.AddShapeParent(std::move(p));
    auto state = std::make_unique<CTextFieldByFrame>(raw, MakeRgb(0, 0, 0), MakeRgb(0, 0, 0), 1);
    state->SetPosition(m.OnStage(100, 40));
    state->m_fBoxWidth = 150;
    state->m_fBoxHeight = 30;
    std::unique_ptr<ShapeByFrame> s = std::move(state);
    ASSERT_TRUE(m.frame->AddShapeNoUndo(s, &m.doc));

    const auto results = testing::PlaySwfs({
        {input, typing},
        {m.Export(8), testing::StoppedOptions({{100, 55}, {250, 55}, {175, 40}, {90, 55}, {175, 75}})},
        {scrolled, dragging},
    });
    for (const auto& r : results) {
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
    EXPECT_NE(std::find(results[0].traces.begin(), results[0].traces.end(), "xyz"), results[0].traces.end());
    EXPECT_NE(std::find(results[2].traces.begin(), results[2].traces.end(), "at the end"), results[2].traces.end());
    const auto& b = results[1];
    // The border runs along the box's edges; outside it the stage stays white.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{100, 55}, {250, 55}, {175, 40}})
        ExpectColour(b, x, y, 0, 0, 0, 60);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{90, 55}, {175, 75}}) ExpectColour(b, x, y, 255, 255, 255);
}

// The box of the pixels that are not white within `area` of a screenshot; empty when there are none.
RectI InkBox(const Bitmap32& shot, const RectI& area) {
    RectI box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, shot.height); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.right, shot.width); ++x) {
            const std::uint32_t c = shot.pixels[static_cast<std::size_t>(y) * shot.width + x];
            if (std::min({(c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF}) > 160) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
    return box.left == INT_MAX ? RectI{} : box;
}

// The name and glyph count of each DefineFont2 of a movie, and the flags of each DefineEditText.
struct DefinedFields {
    std::vector<std::pair<std::string, int>> fonts;
    std::vector<int> editTextFlags;
};
DefinedFields ReadDefinedFields(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    swf::test::ReadSwf read;
    std::string error;
    EXPECT_TRUE(swf::test::ReadSwfFile(bytes, read, error)) << error;
    DefinedFields out;
    for (const auto& t : read.tags) {
        const std::vector<uint8_t>& b = t.body;
        if (t.code == TagCode::DefineFont2 && b.size() >= 5 && b.size() >= 5u + b[4] + 2) {
            const size_t at = 5 + b[4];
            out.fonts.emplace_back(std::string(b.begin() + 5, b.begin() + static_cast<std::ptrdiff_t>(at)),
                                   b[at] | (b[at + 1] << 8));
        }
        if (t.code == TagCode::DefineEditText && b.size() >= 3) {  // the id, the bounds, two flag bytes
            const size_t rect = (5 + 4 * static_cast<size_t>(b[2] >> 3) + 7) / 8;
            if (b.size() >= 2 + rect + 2) out.editTextFlags.push_back(b[2 + rect] << 8 | b[2 + rect + 1]);
        }
    }
    return out;
}

class TextToolInThePlayer : public test::SessionDocTest {
protected:
    std::optional<editor::TextFontChoice> answer;
};

// Two lines typed with the Add Text tool in DejaVu Serif at 102 (twice the outlines' reference
// height), and a dynamic text field given "_sans" through its font dialog, exported from the
// editor. Each H of the text covers its glyph box at its size, which a DejaVu Sans H does not; the
// field names the device font "_sans", draws with no outlines of its own, and its letters show.
TEST_F(TextToolInThePlayer, ATextShowsInItsFaceAndSizeAndASansFieldShowsItsLetters) {
    app.m_nSkillLevel = app::kSkillAdvanced;
    controller.Stage().SetViewSize(800, 600);
    controller.GoToKeyFrame(0);
    controller.Input().Gesture().drawing.fillColour = MakeRgb(0, 0, 200);
    controller.Input().Gesture().drawing.lineColour = MakeRgb(0, 0, 200);
    editor::InstallTextAndFontDialog(controller, [this](editor::TextFontChoice& c) {
        if (!answer) return false;
        const int templateId = c.templateId;
        c = *answer;
        c.templateId = templateId;
        return true;
    });
    constexpr int kSize = 102;
    editor::TextFontChoice typed;
    typed.text = "H\r\nH";
    typed.faceName = "DejaVu Serif";
    typed.size = kSize;
    answer = typed;
    controller.m_Tools.currentTool = editor::cmd::ID_ADD_TEXT;
    test::ClickOnStage(controller, *doc, {60, 150});
    CKeyFrame& kf = *doc->GetKeyFrame(0);
    ASSERT_EQ(kf.GetShapeCount(), 1);
    auto* text = dynamic_cast<CShapeText*>(kf.GetShape(0)->GetShapeParent());
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->GetFontSize(), kSize);
    const CCharGlyph* h = FindCharGlyph(*text->GetFont(), 'H');
    ASSERT_TRUE(h && h->GetVertexCount() > 0);
    const RectI glyph = h->Bounds({});
    const PointI stage = doc->GetStageOffset();
    const PointF at = kf.GetShape(0)->Position();
    const int x = static_cast<int>(at.x) - stage.x, y = static_cast<int>(at.y) - stage.y;
    const double k = kSize / 51.0;
    const RectI expected{x + static_cast<int>(glyph.left * k), y + static_cast<int>(glyph.top * k),
                         x + static_cast<int>(glyph.right * k), y + static_cast<int>(glyph.bottom * k)};
    // The same letter in DejaVu Sans is narrower by more than the measure's slack.
    {
        // Its document hears the messages while it lives: it ends before the window's commands.
        TextMovie sans(false);
        SplitTextIntoLetters(sans.movie, *sans.font, "H");
        const CCharGlyph* sansH = FindCharGlyph(*sans.font, 'H');
        ASSERT_NE(sansH, nullptr);
        ASSERT_GT(std::abs(glyph.Width() - sansH->Bounds({}).Width()) * k, 6.0);
    }

    // The field: drawn with the dynamic text tool, then "_sans" chosen, which draws in Arial.
    controller.m_Tools.currentTool = editor::cmd::ID_ADD_DYNAMIC_TEXT;
    test::DragOnStage(controller, m_host, *doc, {300, 40}, {500, 90});
    ASSERT_EQ(kf.GetShapeCount(), 2);
    for (int i = 0; i < 2; ++i) kf.GetShape(i)->SetSelected(i == 1);
    controller.Selection().UpdateSelectionFlags();
    editor::TextFontChoice device;
    device.text = "HHHH";
    device.faceName = "Arial";
    device.text2 = "_sans";
    device.size = 20;
    answer = device;
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FIELD_FONT));
    const auto* field = dynamic_cast<const CTextFieldByFrame*>(kf.GetShape(1));
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->GetField()->m_strExportFontName, "_sans");
    const int fx = static_cast<int>(field->Position().x) - stage.x,
              fy = static_cast<int>(field->Position().y) - stage.y;
    const RectI inside{fx + 3, fy + 3, fx + static_cast<int>(field->m_fBoxWidth) - 3,
                       fy + static_cast<int>(field->m_fBoxHeight) - 3};

    const std::string exported = Path("text-tool.swf");
    m_host.QueueFileAnswer(exported);
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EXPORT_AS_SWF));
    const DefinedFields defined = ReadDefinedFields(exported);
    std::string fonts;
    for (const auto& [name, glyphs] : defined.fonts) fonts += " \"" + name + "\" " + std::to_string(glyphs);
    EXPECT_NE(std::find(defined.fonts.begin(), defined.fonts.end(), std::pair<std::string, int>("_sans", 0)),
              defined.fonts.end())
        << "the field's font is the device font \"_sans\", without glyphs; defined:" << fonts;
    ASSERT_EQ(defined.editTextFlags.size(), 1u);
    EXPECT_EQ(defined.editTextFlags[0] & 0x0001, 0) << "a device font draws without outlines";
    const std::filesystem::path stopped = Path("text-tool-stopped.swf");
    ASSERT_TRUE(testing::StopAtFrame(exported, stopped, 0));
    testing::PlayOptions options = testing::StoppedOptions();
    options.screenshot = Path("text-tool.png");
    const testing::PlayResult r = testing::PlaySwf(stopped, options);
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    Bitmap32 shot;
    std::string error;
    ASSERT_TRUE(ReadPng(options.screenshot.string(), shot, &error)) << error;

    // The first line's H, and the second line's below it of the same size.
    const RectI first = InkBox(shot, {expected.left - 8, expected.top - 8, expected.right + 8, expected.bottom + 8});
    EXPECT_NEAR(first.left, expected.left, 2);
    EXPECT_NEAR(first.top, expected.top, 2);
    EXPECT_NEAR(first.Width(), expected.Width(), 2);
    EXPECT_NEAR(first.Height(), expected.Height(), 2);
    const RectI second =
        InkBox(shot, {expected.left - 8, expected.bottom + 8, expected.right + 8, expected.bottom + 2 * kSize});
    EXPECT_NEAR(second.Width(), expected.Width(), 2);
    EXPECT_NEAR(second.Height(), expected.Height(), 2);
    EXPECT_NEAR(second.left, first.left, 1);
    // The field's letters: ink inside its box, away from its edges, as tall as letters of 20.
    const RectI letters = InkBox(shot, inside);
    EXPECT_GE(letters.Width(), 30) << "the four letters of \"_sans\" are drawn";
    EXPECT_GE(letters.Height(), 10);
    EXPECT_LE(letters.Height(), 20);
}

// The in-between frames of a text tween are one step state refilled for each frame: every frame
// must be placed where its step stands, not taken as the text already shown. A text that only
// moves is defined once and moved; one that changes colour is defined again in every frame.
TEST(TextInTheExport, ATweenedTextMovesOnEveryInBetweenFrame) {
    struct Case {
        const char* name;
        ColorRef endColour;
        int definitions;
    } cases[] = {
        {"moving", MakeRgb(255, 0, 0), 1},
        {"recoloured", MakeRgb(0, 0, 255), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextMovie m(false);
        CShapeText* text = m.Text(kSquare, 100, 100, MakeRgb(255, 0, 0));
        m.frame->m_nTweens = 3;
        auto last = std::make_unique<CKeyFrame>();
        last->CreateInitialState();
        auto end = std::make_unique<CTextByFrame>(text, c.endColour, c.endColour, 1);
        end->SetPosition(m.OnStage(180, 100));
        end->SetBodyColor(c.endColour);
        std::unique_ptr<ShapeByFrame> endState = std::move(end);
        ASSERT_TRUE(last->AddShapeNoUndo(endState, &m.doc));
        m.movie.AddKeyFrame(std::move(last));

        const auto bytes = m.ExportedBytes(8);
        ASSERT_TRUE(bytes);
        swf::test::ReadSwf read;
        std::string error;
        ASSERT_TRUE(swf::test::ReadSwfFile(*bytes, read, error)) << error;
        // The text's matrix in each frame: placed, then moved (after each replacement).
        std::vector<int32_t> xs;
        int definitions = 0;
        for (const auto& tag : read.tags) {
            if (tag.code == TagCode::DefineText2) ++definitions;
            if (tag.code != swf::TagCode::PlaceObject2) continue;
            swf::test::ReadPlace3 place;
            ASSERT_TRUE(swf::test::ReadPlaceObject2(tag.body, place, error)) << error;
            if (place.hasMatrix) xs.push_back(place.translateX);
        }
        EXPECT_EQ(definitions, c.definitions);
        // The start, three steps and the end, each further right; the end 80 pixels from the start.
        ASSERT_EQ(xs.size(), 5u);
        for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]) << i;
        EXPECT_EQ(xs.back() - xs.front(), 80 * 20);
    }
}

}  // namespace
}  // namespace glim
