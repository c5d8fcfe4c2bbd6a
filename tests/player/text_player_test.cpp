// Texts played in Ruffle: static text in an embedded font stands where it was placed, in its
// colour, through DefineFont with its info and through DefineFont2, a drop shadow under it; an
// input field exported from a document takes what is typed into it, a field's scroll bar dragged
// scrolls it, and a field of the model is drawn with its border where it was placed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "actions/action.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "export/swf/movie_export.h"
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
#include "model/movie/movie_context.h"
#include "support/kind_registries.h"
#include "support/player.h"
#include "support/swf/place_reader.h"
#include "support/swf/swf_reader.h"

namespace glim {
namespace {

constexpr const char* kSquare = "\xE2\x96\xA0";  // U+25A0, a filled square

// A movie of one key frame holding one text of filled squares in DejaVu Sans at size 51, so
// that glyph units are pixels.
struct TextMovie {
    explicit TextMovie(bool font2) {
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        AddVertexKinds(doc.Kinds());
        RegisterText(doc.Kinds());
        auto f = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1, 0, font2 ? 1 : 0);
        font = f.get();
        movie.AddShapeFont(std::move(f));
        SplitTextIntoLetters(movie, *font, kSquare);
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        frame = kf.get();
        movie.AddKeyFrame(std::move(kf));
    }
    ~TextMovie() { movie.DeleteContents(); }

    CShapeText* Text(const std::string& text, float x, float y, ColorRef colour) {
        auto p = std::make_unique<CShapeText>("t", text, font, 51, 0);
        CShapeText* raw = p.get();
        raw->SetLevel(static_cast<int>(movie.m_ShapeParents.size()));
        movie.AddShapeParent(std::move(p));
        auto state = std::make_unique<CTextByFrame>(raw, colour, colour, 1);
        state->SetPosition({x, y});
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

    std::filesystem::path Export(int version) {
        swf::SwfWriter w;
        swf::MovieExportSettings s;
        s.version = version;
        s.compress = false;
        auto bytes = swf::ExportMovieToBytes(w, movie, s, doc.Kinds());
        EXPECT_TRUE(bytes) << w.FailureMessage();
        if (!bytes) return {};
        return testing::SaveSwf(*bytes, "text", 0);
    }

    BasicMovieContext doc;
    CFunMovie movie;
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
    state->SetPosition({100, 40});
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
        end->SetPosition({180, 100});
        end->SetBodyColor(c.endColour);
        std::unique_ptr<ShapeByFrame> endState = std::move(end);
        ASSERT_TRUE(last->AddShapeNoUndo(endState, &m.doc));
        m.movie.AddKeyFrame(std::move(last));

        swf::SwfWriter w;
        swf::MovieExportSettings settings;
        settings.compress = false;
        const auto bytes = swf::ExportMovieToBytes(w, m.movie, settings, m.doc.Kinds());
        ASSERT_TRUE(bytes) << w.FailureMessage();
        swf::test::ReadSwf read;
        std::string error;
        ASSERT_TRUE(swf::test::ReadSwfFile(*bytes, read, error)) << error;
        // The text's matrix in each frame: placed, then moved (after each replacement).
        std::vector<int32_t> xs;
        int definitions = 0;
        for (const auto& tag : read.tags) {
            if (tag.code == 33) ++definitions;  // DefineText2
            if (tag.code != static_cast<uint16_t>(swf::TagCode::PlaceObject2)) continue;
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
