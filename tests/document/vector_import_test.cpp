/*
 * Runs vector import and SVG export end to end against a real document and reads the resulting
 * shapes back. An import test writes a small SVG, WMF or EMF into the test's folder, imports it
 * into the current key frame of the main movie, and compares the vertices with the drawing's own
 * coordinates plus the stage offset. The export fixture builds on the import fixture, so its tests
 * fill the document by importing and then check the written text, its re-import or its rendering.
 * Reference results come from literal values, from playing the same metafile directly, or from
 * outside programs, whose checks are skipped where the program is not installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/files/gzfile.h"
#include "base/text/codepage.h"
#include "doc_fixture.h"
#include "document/vector_import.h"
#include "formats/emf/emf_builder.h"
#include "formats/wmf/wmf_builder.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"
#include "render/frame/frame_draw.h"

namespace glim::test {
namespace {

// Plain copy of what the tests compare in an outline vertex. The curve flag comes from IsSpline,
// and restart marks a vertex that begins a further contour of the same outline.
struct SeenVertex {
    float x, y;
    bool curve, restart;
};

// Flattens a state's outline into values that can be indexed and compared. A state without an
// outline gives an empty vector, so callers assert the size before they index.
std::vector<SeenVertex> VerticesOf(const ShapeByFrame& state) {
    std::vector<SeenVertex> out;
    const VertexOutline* outline = state.Outline();
    for (int i = 0; outline && i < outline->GetVertexCount(); ++i) {
        const CVertexByFrame* v = outline->GetVertex(i);
        out.push_back({v->GetX(), v->GetY(), v->IsSpline(), v->IsRestart()});
    }
    return out;
}

// Asks the shell's "command -v", which exits with 0 when the program is found; its output is
// thrown away and just the exit status counts. The name goes into the command line unquoted, so it
// has to be one plain word.
bool HaveTool(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null").c_str()) == 0;
}

// Gives a test a new document with shortcuts to its main movie, current key frame and stage
// offset. Tests that need another movie size or a second document create their own and do not use
// these members for it.
class VectorImport : public DocTest {
protected:
    // The base set-up has to run first, because NewDoc and the test's folder come from it.
    void SetUp() override {
        DocTest::SetUp();
        m_doc = NewDoc();
        m_movie = m_doc->GetMainMovie();
        m_kf = m_movie->GetCurrentKeyFrame();
        // Read once here. A test that changes the movie size reads the offset again from its own
        // document.
        m_stage = m_doc->GetStageOffset();
    }

    // Wraps the body in an svg element with no size and no viewBox, and writes it over the same
    // in.svg on each call. The result is ImportSvg's own: false does not mean that nothing was
    // added, since a drawing that fails half way keeps its earlier shapes.
    bool ImportSnippet(const std::string& body) {
        const std::string path = Path("in.svg");
        WriteBytes(path, "<svg xmlns=\"http://www.w3.org/2000/svg\">" + body + "</svg>");
        return ImportSvg(*m_doc, *m_movie, path);
    }

    // Owns the movie and the key frame that the two pointers below refer to, so they are valid
    // only as long as this document lives.
    std::unique_ptr<CFunDoc> m_doc;
    CFunMovie* m_movie = nullptr;
    CKeyFrame* m_kf = nullptr;
    PointI m_stage;
};

TEST_F(VectorImport, SvgElementsBecomeSelectedShapesOnTheStageInOneUndoStep) {
    // Shape parents are counted separately from shapes: a parent made for the zero-size rect would
    // stay in the movie without showing up in the key frame's count.
    const int parentsBefore = m_movie->GetShapeParentCount();
    ASSERT_TRUE(ImportSnippet(
        "<g fill=\"#00ff00\" transform=\"translate(5,0)\">"
        "<rect x=\"10\" y=\"20\" width=\"30\" height=\"40\" fill-opacity=\"0.5\" stroke=\"blue\" stroke-width=\"2\"/>"
        "<rect x=\"0\" y=\"0\" width=\"0\" height=\"9\"/>"
        "<path d=\"M 0 0 L 10 0 z M 20 20 L 30 20 z\" fill=\"none\"/>"
        "</g><text x=\"10\" y=\"20\">Hello world</text>"));
    ASSERT_EQ(m_kf->GetShapeCount(), 3) << "the zero-size rect leaves nothing";
    EXPECT_EQ(m_movie->GetShapeParentCount(), parentsBefore + 3) << "and no shape parent without a state";

    // Shapes are stored in workspace coordinates, so the drawing's 0, 0 is found at the stage
    // offset.
    const float sx = static_cast<float>(m_stage.x), sy = static_cast<float>(m_stage.y);
    const ShapeByFrame& rect = *m_kf->GetShape(0);
    EXPECT_TRUE(rect.IsSelected());
    EXPECT_EQ(rect.GetShapeParent()->m_bMark, 1);
    EXPECT_TRUE(rect.GetShapeParent()->IsClosed());
    EXPECT_TRUE(rect.IsFilled());
    EXPECT_EQ(rect.GetBodyColor(), MakeRgb(0, 255, 0)) << "the group's fill";
    // Half opacity has to come in as 128: cutting 0.5 * 255 = 127.5 down to 127 would fail here.
    EXPECT_EQ(rect.GetBodyTrans(), 128u);
    EXPECT_EQ(rect.GetBorderColor(), MakeRgb(0, 0, 255));
    EXPECT_EQ(rect.GetBorderThickness(), 2u);
    const std::vector<SeenVertex> r = VerticesOf(rect);
    ASSERT_EQ(r.size(), 4u);
    // Corner 0 is the top left: x is 10 plus the group's translation of 5, y is 20. Corner 2 lies
    // opposite, at 15 + 30 = 45 and 20 + 40 = 60.
    EXPECT_FLOAT_EQ(r[0].x, sx + 15);
    EXPECT_FLOAT_EQ(r[0].y, sy + 20);
    EXPECT_FLOAT_EQ(r[2].x, sx + 45);
    EXPECT_FLOAT_EQ(r[2].y, sy + 60);

    const ShapeByFrame& path = *m_kf->GetShape(1);
    EXPECT_FALSE(path.IsFilled());
    // The path names no stroke at all and still gets a width of 1. Writing stroke:none as well as
    // fill:none drops the shape instead, as the next test shows.
    EXPECT_EQ(path.GetBorderThickness(), 1u) << "an unfilled shape keeps an outline";
    const std::vector<SeenVertex> p = VerticesOf(path);
    // Each contour, two points and a z, counts three vertices. The second one therefore starts at
    // index 3, at x = 20 + 5 = 25.
    ASSERT_EQ(p.size(), 6u);
    EXPECT_TRUE(p[0].restart);
    EXPECT_TRUE(p[3].restart);
    EXPECT_FALSE(p[1].restart);
    EXPECT_FLOAT_EQ(p[3].x, sx + 25);

    const auto* text = dynamic_cast<const CTextByFrame*>(m_kf->GetShape(2));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->GetText(), nullptr);
    EXPECT_EQ(text->GetText()->GetRawText(), "Hello world");
    // The text element names neither size nor face, so 16 and arial are what the import falls back
    // on.
    EXPECT_EQ(text->GetText()->GetFontSize(), 16);
    EXPECT_EQ(text->GetText()->GetFont()->GetName(), "arial");
    EXPECT_FLOAT_EQ(text->Position().x, sx + 10);
    EXPECT_FLOAT_EQ(text->Position().y, sy + 20);
    EXPECT_TRUE(text->IsSelected());

    // All three shapes came from one import, so taking back a single step has to empty the key
    // frame.
    ASSERT_TRUE(m_kf->CanUndo());
    m_kf->Undo(1, *m_doc);
    EXPECT_EQ(m_kf->GetShapeCount(), 0) << "one Undo takes the whole import back";
}

// A drawing that gives no shape (every shape of it without fill and outline, or no element the
// import knows) adds nothing, says so, and leaves neither an undo step nor a changed document.
TEST_F(VectorImport, ADrawingThatGivesNoShapeSaysSoAndChangesNothing) {
    // The three bodies reach the same end by different ways: a shape that draws nothing, the same
    // inside a group, and no element at all.
    for (const char* body : {"<rect width=\"10\" height=\"10\" style=\"fill:none;stroke:none\"/>",
                             "<g><path d=\"M 0 0 L 10 0 L 10 10 z\" style=\"fill:none;stroke:none\"/></g>", ""}) {
        SCOPED_TRACE(body);
        // Cleared on each pass, so that the flag checked below can only have been set by this
        // import.
        m_doc->SetModifiedFlag(false);
        // Messages pile up over the passes, so the test looks at the growth by one and at the last
        // text rather than at the whole list.
        const size_t before = MessageTexts().size();
        EXPECT_FALSE(ImportSnippet(body));
        EXPECT_EQ(m_kf->GetShapeCount(), 0);
        EXPECT_FALSE(m_kf->CanUndo()) << "an undo step that takes nothing back";
        EXPECT_FALSE(m_doc->IsModified());
        ASSERT_EQ(MessageTexts().size(), before + 1);
        EXPECT_EQ(MessageTexts().back(), kNothingToImportMessage);
    }
}

// The texts of one drawing are named by their words, as the text tool names a text; the shapes
// beside them by their count.
TEST_F(VectorImport, TheTextsOfADrawingAreNamedByTheirWords) {
    ASSERT_TRUE(
        ImportSnippet("<text x=\"10\" y=\"20\">First line</text><rect width=\"5\" height=\"5\"/>"
                      "<text x=\"10\" y=\"40\">Second</text><text x=\"10\" y=\"60\">A longer third text</text>"));
    std::vector<std::string> names;
    for (int i = 0; i < m_kf->GetShapeCount(); ++i) names.push_back(m_kf->GetShape(i)->GetShapeParent()->GetName());
    // A text's name is cut after 12 characters: "A longer third text" becomes "A longer thi",
    // while "First line" with its 10 fits whole. The rect is S1 although it stands second in the
    // drawing.
    EXPECT_EQ(names, (std::vector<std::string>{"First line", "S1", "Second", "A longer thi"}));
}

TEST_F(VectorImport, AFailingElementKeepsWhatCameBeforeAndShowsItsMessage) {
    const size_t before = MessageTexts().size();
    // In the points list, 10 20 make a whole point and 30 has no partner, so reading its y fails.
    // The import then returns false although two shapes stay in the key frame.
    EXPECT_FALSE(ImportSnippet("<rect width=\"5\" height=\"5\"/><polyline points=\"10 20 30\"/><rect/>"));
    EXPECT_EQ(m_kf->GetShapeCount(), 2) << "the rect and the polyline's first point; the last rect is not read";
    ASSERT_EQ(MessageTexts().size(), before + 1);
    EXPECT_EQ(MessageTexts().back(), "expecting float or integer");

    // A file that cannot be opened is reported with its full path, unlike the parse error above,
    // which names no file.
    EXPECT_FALSE(ImportSvg(*m_doc, *m_movie, Path("missing.svg")));
    EXPECT_EQ(MessageTexts().back(), "Could not open the file " + Path("missing.svg"));
}

// Icons as icon sets write them: the outline in user units, whatever the svg element's size says.
// User units are stage pixels one to one (the svg element's width, height and viewBox are passed
// over), so each lands in the 24 pixels at the stage's top-left corner.
TEST_F(VectorImport, AnIconLandsInItsUserUnitsAtTheStagesCorner) {
    struct Icon {
        const char* name;
        const char* svg;
    };
    // Each entry writes its size differently: plain pixels, millimetres, none, and pixels with the
    // paint set on the svg element itself. Applying the size would show at once: 10mm is about
    // 37.8 pixels, which would move a point at 22 of 24 units to about 34.6.
    const Icon icons[] = {
        {"24 px with its viewBox",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
         "<path d=\"M10 20v-6h4v6h5v-8h3L12 3 2 12h3v8z\"/></svg>"},
        {"in millimetres, curves and smooth curves",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10mm\" height=\"10mm\" viewBox=\"0 0 24 24\">"
         "<path d=\"M12 2C6.48 2 2 6.48 2 12s4.48 10 10 10 10-4.48 10-10S17.52 2 12 2zm0 18c-4.41 "
         "0-8-3.59-8-8s3.59-8 8-8 8 3.59 8 8-3.59 8-8 8z\"/></svg>"},
        {"without a size, arcs and run-together numbers",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">\n"
         "<path d=\"M12.5 5.5a.5.5 0 0 0-1 0v7.362l-3.429 2.38a.5.5 0 1 0 .858.515l3.5-2.5A.5.5 0 0 0 12.5 "
         "13V5.5z\"/>\n<path d=\"M12 23a11 11 0 1 0 0-22 11 11 0 0 0 0 22z\"/></svg>"},
        {"stroked, with elements closed by end tags",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\" fill=\"none\" "
         "stroke=\"currentColor\" stroke-width=\"2\">\n<circle cx=\"12\" cy=\"12\" r=\"10\"></circle>\n"
         "<polyline points=\"12 6 12 12 16 14\"></polyline>\n</svg>"},
    };
    for (const Icon& icon : icons) {
        SCOPED_TRACE(icon.name);
        // The icons gather in the same key frame, so the shapes of this pass are those from this
        // index on.
        const int before = m_kf->GetShapeCount();
        const std::string path = Path("icon.svg");
        WriteBytes(path, icon.svg);
        EXPECT_TRUE(ImportSvg(*m_doc, *m_movie, path));
        ASSERT_GT(m_kf->GetShapeCount(), before);
        // The bounds start inside out, so the first vertex replaces all four. If no vertex were
        // found they would stay that way and the width check below would fail.
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (int i = before; i < m_kf->GetShapeCount(); ++i)
            for (const SeenVertex& v : VerticesOf(*m_kf->GetShape(i))) {
                left = std::min(left, v.x - static_cast<float>(m_stage.x));
                top = std::min(top, v.y - static_cast<float>(m_stage.y));
                right = std::max(right, v.x - static_cast<float>(m_stage.x));
                bottom = std::max(bottom, v.y - static_cast<float>(m_stage.y));
            }
        // The third icon reaches farthest: its circle of radius 11 around 12, 12 runs from 1 to
        // 23, which leaves half a pixel of tolerance on each side.
        EXPECT_GE(left, 0.5f);
        EXPECT_GE(top, 0.5f);
        EXPECT_LE(right, 23.5f);
        EXPECT_LE(bottom, 23.5f);
        EXPECT_GE(right - left, 14.0f) << "the outline keeps its size";
        EXPECT_GE(bottom - top, 14.0f);
    }

    // The svg element's size scales nothing: an icon drawn in 512 units comes in 512 pixels wide.
    const int before = m_kf->GetShapeCount();
    WriteBytes(Path("large.svg"),
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 512 512\">"
               "<path d=\"M0 0H512V512H0z\"/></svg>");
    EXPECT_TRUE(ImportSvg(*m_doc, *m_movie, Path("large.svg")));
    ASSERT_EQ(m_kf->GetShapeCount(), before + 1);
    const std::vector<SeenVertex> large = VerticesOf(*m_kf->GetShape(before));
    ASSERT_EQ(large.size(), 4u);
    // Vertex 2 is the corner opposite vertex 0. Fitting the viewBox into the element's size would
    // make this distance 24 instead of 512.
    EXPECT_FLOAT_EQ(large[2].x - large[0].x, 512.0f);
    EXPECT_FLOAT_EQ(large[0].x, static_cast<float>(m_stage.x));
}

// The expected values come from playing the same bytes with PlayWmf, so the test pins what the
// import does with the played items: one shape per item, in the same order, moved by the stage
// offset.
TEST_F(VectorImport, WmfShapesAreThePlayedItems) {
    using namespace formats::wmf;
    WmfBuilder b;
    // A brush record holds the style, the colour's low word, its high word and the hatch, so
    // 0x00FF in the low word is red. The brush is the first object created and therefore has index
    // 0, which the select record names.
    b.Record(META_CREATEBRUSHINDIRECT, {0, 0x00FF, 0x0000, 0}).Record(META_SELECTOBJECT, {0});
    b.Record(META_RECTANGLE, {60, 50, 20, 10}).Poly(META_POLYLINE, {0, 0, 40, 0, 40, 30});
    b.Eof();
    const std::string path = Path("clip.wmf");
    WriteBytes(path, b.String());
    // Reads the builder's bytes rather than the written file, so the reference does not depend on
    // the file access of the import.
    const WmfPlayResult played = PlayWmf(ReadWmf(b.Bytes()).file);
    ASSERT_EQ(played.result, 0);

    EXPECT_TRUE(ImportWmf(*m_doc, *m_movie, path));
    ASSERT_EQ(m_kf->GetShapeCount(), static_cast<int>(played.items.size()));
    for (size_t i = 0; i < played.items.size(); ++i) {
        // std::get throws if the item is of another kind than a vector shape; the two drawing
        // records used here, a rectangle and a polyline, are expected to give shapes alone.
        const auto& item = std::get<formats::VectorShape>(played.items[i]);
        const ShapeByFrame& state = *m_kf->GetShape(static_cast<int>(i));
        EXPECT_EQ(state.IsFilled(), item.filled) << i;
        EXPECT_EQ(state.GetBodyColor(), item.fillColor) << i;
        EXPECT_EQ(state.GetBorderThickness(), static_cast<unsigned>(item.borderWidth)) << i;
        EXPECT_EQ(state.GetShapeParent()->IsClosed(), item.closed) << i;
        const std::vector<SeenVertex> v = VerticesOf(state);
        ASSERT_EQ(v.size(), item.vertices.size()) << i;
        for (size_t k = 0; k < v.size(); ++k) {
            // The offset is the whole difference between the two: the played coordinates are taken
            // over without scaling.
            EXPECT_FLOAT_EQ(v[k].x, item.vertices[k].x + static_cast<float>(m_stage.x)) << i << "/" << k;
            EXPECT_FLOAT_EQ(v[k].y, item.vertices[k].y + static_cast<float>(m_stage.y)) << i << "/" << k;
        }
    }
    m_kf->Undo(1, *m_doc);
    EXPECT_EQ(m_kf->GetShapeCount(), 0);
}

// A metafile is played in stage pixels, a large one fitted into the 600 x 400 box centred on
// (300, 200): it lands there on the stage whatever the movie's size.
// A metafile's picture is written to its file as the screen draws it: a 4-bit one at 24 bits, so
// that it loads and fills its rectangle with its own pixels, and says nothing.
TEST_F(VectorImport, AFourBitPictureOfAMetafileBecomesAPictureShape) {
    using namespace formats;
    // The picture is drawn into a 40 x 20 rectangle but has just 2 x 1 pixels of its own, which is
    // the bitmap size expected further down.
    WriteBytes(Path("four.emf"), EmfBuilder().FourBitPicture(0, 0, 40, 20).Eof().String());
    auto doc = NewDoc();
    CFunMovie& movie = *doc->GetMainMovie();
    CKeyFrame& kf = *movie.GetCurrentKeyFrame();
    VectorImportOptions options;
    // Pictures found in a metafile are written out as files, and this is the folder they go to;
    // the test's own folder keeps them out of the source tree.
    options.imageFolder = m_dir.string();
    ASSERT_TRUE(ImportEmf(*doc, movie, Path("four.emf"), options));
    // The text after << is evaluated only when the check fails, that is when there is a message,
    // so front() is not called on an empty list.
    EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();
    ASSERT_EQ(kf.GetShapeCount(), 1);
    // The bitmap belongs to the shape parent, not to the state in the key frame, so the test has
    // to go through the parent and its concrete type.
    const auto* parent = dynamic_cast<const NSidedShape*>(kf.GetShape(0)->GetShapeParent());
    ASSERT_NE(parent, nullptr);
    const CShapeBitmap* bitmap = parent->GetShapeBitmap();
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(bitmap->GetWidth(), 2);
    ASSERT_EQ(bitmap->GetHeight(), 1);
    // The mask leaves the top byte out, so the three colour bytes alone are compared.
    EXPECT_EQ(bitmap->GetPixels()[0] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(bitmap->GetPixels()[1] & 0xFFFFFF, 0x0000FFu);
}

TEST_F(VectorImport, MetafilesLandOnTheStageWhateverTheMovieSize) {
    using namespace formats;
    WmfBuilder wmf;
    wmf.Record(wmf::META_SETMAPMODE, {1});  // one unit a pixel
    wmf.Record(wmf::META_CREATEBRUSHINDIRECT, {0, 0x00FF, 0x0000, 0}).Record(wmf::META_SELECTOBJECT, {0});
    wmf.Record(wmf::META_RECTANGLE, {150, 180, 20, 10}).Eof();  // bottom, right, top, left
    WriteBytes(Path("small.wmf"), wmf.String());
    // An EMF box is given as left, top, right, bottom, in the same order as the expected bounds,
    // whereas the WMF rectangle above lists its sides backwards.
    WriteBytes(Path("small.emf"),
               EmfBuilder().Brush(1, 0, 0xFF0000).Select(1).Box(emf::EMR_RECTANGLE, 30, 40, 170, 160).Eof().String());
    // 1200 x 800 has to shrink by half to fit 600 x 400. Both sides have the same ratio, so it
    // fills the box exactly from 0, 0.
    WriteBytes(Path("large.emf"),
               EmfBuilder().Brush(1, 0, 0xFF0000).Select(1).Box(emf::EMR_RECTANGLE, 0, 0, 1200, 800).Eof().String());
    struct Bounds {
        float left, top, right, bottom;
        // Compares the floats exactly, which works because the expected bounds are whole numbers
        // that a float holds without rounding.
        bool operator==(const Bounds&) const = default;
    };
    const struct {
        const char* file;
        Bounds onStage;
    } files[] = {{"small.wmf", {10, 20, 180, 150}}, {"small.emf", {30, 40, 170, 160}}, {"large.emf", {0, 0, 600, 400}}};
    // At 200 x 200 the large drawing reaches far beyond the movie, so fitting to the movie instead
    // of the fixed box would show there.
    const struct { unsigned width, height; } sizes[] = {{200, 200}, {550, 400}, {800, 600}};
    for (const auto& size : sizes) {
        auto doc = NewDoc();
        // The size is set before the stage offset is read below, so that the offset belongs to
        // this size.
        doc->m_Settings.m_nMovieWidth = size.width;
        doc->m_Settings.m_nMovieHeight = size.height;
        CFunMovie& movie = *doc->GetMainMovie();
        CKeyFrame& kf = *movie.GetCurrentKeyFrame();
        const PointI stage = doc->GetStageOffset();
        for (const auto& f : files) {
            SCOPED_TRACE(std::string(f.file) + " in " + std::to_string(size.width) + " x " +
                         std::to_string(size.height));
            const int before = kf.GetShapeCount();
            const bool ok = HasFileExtension(f.file, "wmf") ? ImportWmf(*doc, movie, Path(f.file))
                                                            : ImportEmf(*doc, movie, Path(f.file));
            EXPECT_TRUE(ok);
            ASSERT_EQ(kf.GetShapeCount(), before + 1);
            Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
            for (const SeenVertex& v : VerticesOf(*kf.GetShape(before))) {
                const float x = v.x - static_cast<float>(stage.x), y = v.y - static_cast<float>(stage.y);
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
            }
            // Bounds has no printer of its own, so the four values are streamed to make a failure
            // readable.
            EXPECT_EQ(b, f.onStage) << b.left << "," << b.top << " " << b.right << "," << b.bottom;
        }
    }
}

// Both refusals show the same message to the user; what tells them apart is the line on the error
// stream, which is compared as a whole, newline included.
TEST_F(VectorImport, RefusedWmfSaysWhyOnTheErrorStream) {
    const std::string missing = Path("missing.wmf");
    const std::string notWmf = Path("text.wmf");
    WriteBytes(notWmf, "this is plain text, no metafile header at all");
    const struct {
        std::string path;
        std::string diagnostic;
    } cases[] = {
        {missing, "coundnt open " + missing + "\n"},
        {notWmf, "This isnt a wmf file at all\n"},
    };
    for (const auto& c : cases) {
        // Drops the previous case's message, so that the list below can be compared as exactly one
        // entry.
        m_host.ClearRecords();
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(ImportWmf(*m_doc, *m_movie, c.path));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.diagnostic);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"A problem, couldn't open wmf"});
        EXPECT_EQ(m_kf->GetShapeCount(), 0);
    }
}

// ==== SVG export ====

// An imported text's font has the run's face, weight and slant, the keyboard's character set and
// the cell height; its letters are outlined at weight 500, upright, whatever the run's weight.
TEST_F(VectorImport, ATextsLettersAreOutlinedAtWeight500UprightInTheKeyboardsCharacterSet) {
    // A Russian keyboard: code page 1251, character set 204.
    const char* before = std::getenv("LC_ALL");
    // Copied at once, because setenv may invalidate the pointer that getenv returned. Afterwards
    // the pointer is used only to tell whether the variable was set.
    const std::string kept = before ? before : "";
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    // Kept in a variable instead of being asserted here: a failed ASSERT leaves the test, and the
    // Russian locale would then stay on for the tests that follow.
    const bool imported = ImportSnippet(
        "<text x=\"0\" y=\"10\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-style=\"italic\">l</text>");
    // An unset variable is removed again rather than set to an empty string, which would not be
    // the state the test started from.
    if (before)
        setenv("LC_ALL", kept.c_str(), 1);
    else
        unsetenv("LC_ALL");
    ASSERT_TRUE(imported);
    const auto* text = dynamic_cast<const CTextByFrame*>(m_kf->GetShape(0));
    ASSERT_TRUE(text && text->GetText() && text->GetText()->GetFont());
    const CShapeFont& font = *text->GetText()->GetFont();
    EXPECT_EQ(font.GetName(), "DejaVu Sans");
    EXPECT_EQ(font.GetWeight(), 700);
    EXPECT_EQ(font.GetItalic(), 1);
    EXPECT_EQ(font.GetCharSet(), 204);
    EXPECT_EQ(font.GetHeightMode(), 0);
    // Turns a letter into numbers that can be compared: its width first, then the x of each
    // vertex. A missing glyph gives the single value -1.
    const auto letterOf = [](const CShapeFont& f) {
        const CCharGlyph* g = FindCharGlyph(f, 'l');
        std::vector<float> xs{g ? g->m_fWidth : -1.0f};
        for (int i = 0; g && i < g->GetVertexCount(); ++i) xs.push_back(g->GetVertex(i)->GetX());
        return xs;
    };
    // The same letter outlined from the face at a given weight and slant.
    const auto outlined = [&](int weight, bool italic) {
        CFunMovie reference;
        auto made = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 204, 0);
        // Taken before the move: the movie takes over the pointer, but the font itself stays where
        // it is, so the reference remains good.
        CShapeFont& f = *made;
        reference.AddShapeFont(std::move(made));
        LetterSplitSettings settings;
        settings.outline = LetterSplitSettings::Outline{weight, italic};
        SplitTextIntoLetters(reference, f, "l", settings);
        return letterOf(f);
    };
    EXPECT_EQ(letterOf(font), outlined(500, false));
    // Also guards the check above: if no glyph were found at all, each side would be a lone -1 and
    // this comparison would fail.
    EXPECT_NE(letterOf(font), outlined(700, true)) << "the face's bold slanted letter is another";
}

// Export tests start from the import fixture, since importing a snippet is how they put shapes
// into the document.
class SvgExport : public VectorImport {
protected:
    // Writes out.svg and returns its bytes; with all set to false, the selected shapes alone are
    // written. A failed export is recorded with EXPECT, because ASSERT cannot be used in a
    // function that returns a value, so the read goes ahead regardless.
    std::string Export(bool all) {
        const std::string path = Path("out.svg");
        EXPECT_TRUE(ExportSvg(*m_doc, path, all));
        return ReadBytes(path);
    }
};

TEST_F(SvgExport, WritesTheFramingAndEveryShapeRelativeToTheStage) {
    // The snippet covers a filled rect, an unfilled path of two contours, and a text whose
    // ampersand, less-than sign and accents must be decoded on the way in and encoded again on the
    // way out.
    ASSERT_TRUE(ImportSnippet(
        "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#05ab0c\" stroke=\"black\" stroke-width=\"1\"/>"
        "<path d=\"M 0 0 L 10 0 L 10 10 z M 20 20 L 30 20 L 30 30 z\" fill=\"none\"/>"
        "<text x=\"3\" y=\"40\" font-weight=\"bold\">Tom &amp; J\xC3\xA9r\xC3\xB4me &lt;3</text>"));
    const std::string svg = Export(true);
    // The size is taken from the document, so the expected header follows whatever a new document
    // starts with.
    const std::string w = std::to_string(m_doc->m_Settings.m_nMovieWidth);
    const std::string h = std::to_string(m_doc->m_Settings.m_nMovieHeight);
    const std::string expectedStart =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n"
        "  \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
        "<svg width=\"" +
        w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
        "\"\n"
        "     xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n"
        "  <title>Brantelle Shapes</title>\n"
        "  <desc>Brantelle Shapes</desc>\n";
    EXPECT_EQ(svg.substr(0, expectedStart.size()), expectedStart);
    // The rect comes out as a path whose corners are measured from the stage again, so it starts
    // at 0,0. The colour has the bytes 05 and 0c, which would show a lost leading zero.
    EXPECT_NE(
        svg.find("<path d=\"M0,0 L10,0 L10,10 L0,10 z\" fill=\"#05ab0c\" stroke=\"#000000\" stroke-width=\"1\"/>"),
        std::string::npos)
        << svg;
    EXPECT_NE(svg.find("fill=\"none\""), std::string::npos) << "an unfilled shape says so";
    // The leading space places this M inside the same path data, after the first contour, and not
    // at the start of another path.
    EXPECT_NE(svg.find(" M20,20"), std::string::npos) << "each contour starts with its own M";
    EXPECT_NE(svg.find("<text x=\"3\" y=\"40\" fill=\"#000000\" font-weight=\"700\" font-size=\"16\" "
                       "font-style=\"normal\" font-family=\"arial\">Tom &amp; J\xC3\xA9r\xC3\xB4me &lt;3</text>"),
              std::string::npos)
        << svg;
    // The closing line is 9 characters long with its two spaces and the newline, so nothing may
    // follow it.
    EXPECT_EQ(svg.substr(svg.size() - 9), "  </svg>\n");

    // The tool check comes last, so the comparisons above have run even where the test ends as
    // skipped.
    if (!HaveTool("xmllint")) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    EXPECT_EQ(std::system(("xmllint --noout " + Path("out.svg")).c_str()), 0);
}

TEST_F(SvgExport, TheSelectedScopeWritesOnlySelectedShapes) {
    ASSERT_TRUE(ImportSnippet("<rect width=\"10\" height=\"10\"/><rect x=\"50\" width=\"10\" height=\"10\"/>"));
    // An import leaves its shapes selected, so without this step the first export would contain
    // both rects.
    m_kf->DeselectShapes(0);
    const std::string none = Export(false);
    EXPECT_EQ(none.find("<path"), std::string::npos);
    // The end tag follows the description directly, so an empty selection writes no element of any
    // kind, not just no path.
    EXPECT_NE(none.find("<desc>Brantelle Shapes</desc>\n  </svg>\n"), std::string::npos) << none;

    m_kf->GetShape(1)->Select();
    // The two rects differ only in x, so the start of the path data tells which of them was
    // written.
    const std::string one = Export(false);
    EXPECT_EQ(one.find("M0,0"), std::string::npos);
    EXPECT_NE(one.find("M50,0"), std::string::npos) << one;
}

TEST_F(SvgExport, AFileThatCannotBeWrittenIsReportedAndNothingIsLeftBehind) {
    ASSERT_TRUE(ImportSnippet("<rect width=\"10\" height=\"10\"/>"));
    EXPECT_FALSE(ExportSvg(*m_doc, Path("no-such-folder/out.svg"), true));
    EXPECT_EQ(MessageTexts().back(), kCouldNotCreateMessage);

    // A folder in the way: the rename fails, the folder stays and no partial file is left.
    fs::create_directories(m_dir / "taken.svg" / "inside");
    // A file cannot be renamed over an existing folder, so this export fails at its last step,
    // after its data has gone to the .part file. The inner folder shows that the one in the way
    // kept its contents.
    EXPECT_FALSE(ExportSvg(*m_doc, Path("taken.svg"), true));
    EXPECT_TRUE(fs::is_directory(m_dir / "taken.svg" / "inside"));
    EXPECT_FALSE(fs::exists(m_dir / "taken.svg.part"));
}

TEST_F(SvgExport, ImportingTheExportGivesTheSameShapes) {
    ASSERT_TRUE(ImportSnippet(
        "<rect x=\"12.5\" y=\"7\" width=\"30\" height=\"20\" fill=\"red\" stroke=\"#102030\" stroke-width=\"3\"/>"
        "<circle cx=\"100\" cy=\"80\" r=\"30\" fill=\"blue\"/>"
        "<polyline points=\"0,100 50,120 90,100\" fill=\"none\" stroke=\"green\"/>"
        "<text x=\"20\" y=\"200\" fill=\"#336699\" font-size=\"24\" font-style=\"italic\">Round trip</text>"));
    const int count = m_kf->GetShapeCount();
    ASSERT_EQ(count, 4);
    const std::string svg = Export(true);

    // A second document keeps the first one's shapes untouched for the comparison; both start from
    // NewDoc, so the vertices are compared without taking off a stage offset.
    auto again = NewDoc();
    CFunMovie* movie = again->GetMainMovie();
    ASSERT_TRUE(ImportSvg(*again, *movie, Path("out.svg")));
    CKeyFrame* kf = movie->GetCurrentKeyFrame();
    ASSERT_EQ(kf->GetShapeCount(), count) << svg;
    for (int i = 0; i < count; ++i) {
        const ShapeByFrame& a = *m_kf->GetShape(i);
        const ShapeByFrame& b = *kf->GetShape(i);
        EXPECT_EQ(a.IsFilled(), b.IsFilled()) << i;
        EXPECT_EQ(a.GetBodyColor(), b.GetBodyColor()) << i;
        EXPECT_EQ(a.GetBorderColor(), b.GetBorderColor()) << i;
        EXPECT_EQ(a.GetBorderThickness(), b.GetBorderThickness()) << i;
        EXPECT_EQ(a.GetShapeParent()->IsClosed(), b.GetShapeParent()->IsClosed()) << i;
        std::vector<SeenVertex> va = VerticesOf(a);
        const std::vector<SeenVertex> vb = VerticesOf(b);
        // An outline A B C D of curves is compared as a straight A, then B C D, then A once more
        // as a curve: five vertices instead of four. The copy has to be appended before the flag
        // is cleared, or the closing vertex would lose its curve too.
        if (!va.empty() && va[0].curve && a.GetShapeParent()->IsClosed()) {
            // A closed outline that starts with a curve is written from its first anchor and
            // closed by that curve's own segment: it comes back as the same outline with the
            // first anchor straight and the curve at the end.
            va.push_back(va[0]);
            va[0].curve = false;
        }
        ASSERT_EQ(va.size(), vb.size()) << i;
        for (size_t k = 0; k < va.size(); ++k) {
            // Coordinates pass through decimal text on the way, so they are allowed to differ by a
            // thousandth of a pixel.
            EXPECT_NEAR(va[k].x, vb[k].x, 1e-3) << i << "/" << k;
            EXPECT_NEAR(va[k].y, vb[k].y, 1e-3) << i << "/" << k;
            EXPECT_EQ(va[k].curve, vb[k].curve) << i << "/" << k;
        }
    }
    const auto* ta = dynamic_cast<const CTextByFrame*>(m_kf->GetShape(3));
    const auto* tb = dynamic_cast<const CTextByFrame*>(kf->GetShape(3));
    ASSERT_TRUE(ta && tb);
    EXPECT_EQ(tb->GetText()->GetRawText(), ta->GetText()->GetRawText());
    EXPECT_EQ(tb->GetText()->GetFontSize(), 24);
    EXPECT_EQ(tb->GetText()->GetFont()->GetItalic(), 1);
    EXPECT_EQ(tb->Position(), ta->Position());
}

// The key frame drawn by our rasterizer from the stage's top-left corner on white.
void DrawStage(CFunDoc& doc, CKeyFrame& kf, RasterCanvas& canvas, int w, int h) {
    // A failed ASSERT leaves just this function; the caller goes on with whatever the canvas
    // holds.
    ASSERT_EQ(canvas.Create(w, h), 1);
    canvas.Fill(0xFFFFFF);
    // This changes the key frame itself and not merely the picture, so a test that needs the
    // selection has to use it before drawing.
    kf.DeselectShapes(0);
    const PointI stage = doc.GetStageOffset();
    draw::KeyFrameDrawArgs args;
    args.kinds = &doc.Kinds();
    args.canvas = &canvas;
    // Moves the stage's corner to the canvas's 0, 0: a vertex stored at stage.x + 10 is drawn at x
    // = 10, where the outside renderer puts it as well.
    args.origin = PointI{-stage.x, -stage.y};
    args.drawMarks = false;
    draw::DrawKeyFrame(kf, args);
}

// The white background matches the fill in DrawStage, so untouched areas compare equal. The PNG is
// read only when the program has reported success.
bool RenderWithRsvg(const std::string& svg, const std::string& png, RasterCanvas& out) {
    return std::system(("rsvg-convert -b white -o " + png + " " + svg).c_str()) == 0 && ReadPngIntoCanvas(out, png);
}

TEST_F(VectorImport, AnImportedFileDrawsLikeItsRenderingByAnotherProgram) {
    if (!HaveTool("rsvg-convert")) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    // The environment variable replaces the data folder of the source tree, for runs where the
    // sources lie elsewhere.
    const char* data = std::getenv("GLIM_TEST_DATA");
    const std::string file = std::string(data ? data : GLIM_SOURCE_DIR "/tests/data") + "/formats/svg/shapes.svg";
    ASSERT_TRUE(ImportSvg(*m_doc, *m_movie, file));
    RasterCanvas theirs, ours;
    ASSERT_TRUE(RenderWithRsvg(file, Path("shapes.png"), theirs));
    // Both pictures need the same size before they are compared pixel by pixel.
    ASSERT_TRUE(theirs.HasSize(400, 300));
    DrawStage(*m_doc, *m_kf, ours, 400, 300);
    int off = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const ColorRef p = ours.GetPixel(x, y), q = theirs.GetPixel(x, y);
            // The condition adds 0 or 1, so a pixel counts once however many of its channels are
            // more than 64 apart.
            off += std::abs(RedOf(p) - RedOf(q)) > 64 || std::abs(GreenOf(p) - GreenOf(q)) > 64 ||
                   std::abs(BlueOf(p) - BlueOf(q)) > 64;
        }
    // Outlines land a pixel apart and the corners of the rounded rect are square here.
    EXPECT_LT(off, 400 * 300 / 100) << off << " pixels differ";
}

TEST_F(SvgExport, TheExportRendersLikeTheKeyFrame) {
    if (!HaveTool("rsvg-convert")) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    ASSERT_TRUE(
        ImportSnippet("<rect x=\"20\" y=\"20\" width=\"100\" height=\"60\" fill=\"#c03020\"/>"
                      "<circle cx=\"250\" cy=\"150\" r=\"60\" fill=\"#2040d0\" stroke=\"#000000\" stroke-width=\"4\"/>"
                      "<path d=\"M 300 150 Q 400 100 500 150 L 500 250 L 300 250 z\" fill=\"#20a040\"/>"));
    Export(true);
    RasterCanvas theirs, ours;
    ASSERT_TRUE(RenderWithRsvg(Path("out.svg"), Path("out.png"), theirs));
    // The export writes the movie's size as the svg's width and height, so the outside rendering
    // must come out at exactly this size.
    const int w = static_cast<int>(m_doc->m_Settings.m_nMovieWidth);
    const int h = static_cast<int>(m_doc->m_Settings.m_nMovieHeight);
    ASSERT_TRUE(theirs.HasSize(w, h));
    DrawStage(*m_doc, *m_kf, ours, w, h);

    struct Probe {
        int x, y;
        ColorRef colour;
    };
    // The curve's highest point is at x = 400, y = 150/4 + 100/2 + 150/4 = 125, so the probes at
    // 135 and 115 lie 10 pixels to either side of it. The circle's top is at 150 - 60 = 90, and
    // its outline of width 4 covers 88 to 92. The last two points are bare background.
    const Probe probes[] = {
        {70, 50, MakeRgb(0xc0, 0x30, 0x20)},    // inside the rect
        {250, 150, MakeRgb(0x20, 0x40, 0xd0)},  // the circle's centre
        {250, 90, 0},                           // on its outline, at the top
        {400, 200, MakeRgb(0x20, 0xa0, 0x40)},  // inside the curved path
        {400, 135, MakeRgb(0x20, 0xa0, 0x40)},  // under its curve
        {400, 115, 0xFFFFFF},                   // above it
        {5, 5, 0xFFFFFF},
        {540, 290, 0xFFFFFF},
    };
    for (const Probe& p : probes) {
        for (const RasterCanvas* c : {&ours, &theirs}) {
            const ColorRef got = c->GetPixel(p.x, p.y);
            // Each channel may be off by 40, which leaves room for edge smoothing and rounding
            // while still telling the probe colours apart.
            const bool near = std::abs(RedOf(got) - RedOf(p.colour)) <= 40 &&
                              std::abs(GreenOf(got) - GreenOf(p.colour)) <= 40 &&
                              std::abs(BlueOf(got) - BlueOf(p.colour)) <= 40;
            EXPECT_TRUE(near) << (c == &ours ? "ours" : "rsvg") << " at " << p.x << "," << p.y << ": " << std::hex
                              << got;
        }
    }
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

// Switches the active code page for one scope and puts the old one back at its end, also when a
// failed ASSERT leaves the test early.
class CodePageGuard {
public:
    // The old code page is read in the initializer, before the body replaces it; in the other
    // order the guard would restore its own value.
    explicit CodePageGuard(int codePage) : m_previous(platform::ActiveCodePage()) {
        platform::SetActiveCodePage(codePage);
    }
    ~CodePageGuard() { platform::SetActiveCodePage(m_previous); }

private:
    int m_previous;
};

TEST_F(SvgExport, TextsCrossTheProgramsCodePageBothWays) {
    // Set before the import, because the text is converted while it is read, and held to the end
    // of the test, so the export converts with the same code page.
    const CodePageGuard western(platform::CP_1252);
    ASSERT_TRUE(ImportSnippet("<text x=\"0\" y=\"10\">J\xC3\xA9r\xC3\xB4me</text>"));
    const auto* text = dynamic_cast<const CTextByFrame*>(m_kf->GetShape(0));
    ASSERT_TRUE(text && text->GetText());
    // Inside the document each accented letter is one byte of code page 1252: C3 A9 becomes E9 and
    // C3 B4 becomes F4. The export has to turn them back into the two-byte UTF-8 form.
    EXPECT_EQ(text->GetText()->GetRawText(), "J\xE9r\xF4me");
    EXPECT_NE(Export(true).find(">J\xC3\xA9r\xC3\xB4me</text>"), std::string::npos);
}

// Saving, reopening and saving again writes the same document, whether the file opens as the
// run's first document or into one already set up (which drops what nothing references). A text
// whose font lost an unused glyph at the first save (the blank of "Hello ") left that glyph's
// parent behind, and only the second open dropped it.
TEST_F(VectorImport, AnImportedFileSavesTheSameAfterAReload) {
    const char* data = std::getenv("GLIM_TEST_DATA");
    const std::string folder = std::string(data ? data : GLIM_SOURCE_DIR "/tests/data") + "/formats/svg/";
    // Saved files are gzip streams. Comparing the unpacked contents keeps differences in the gzip
    // wrapping out of the result, and a file that does not unpack is reported with its error.
    const auto unzipped = [this](const std::string& name) {
        std::string text, error;
        EXPECT_TRUE(platform::GunzipBytes(ReadBytes(Path(name)), text, error)) << error;
        return text;
    };
    for (const char* name : {"shapes.svg", "paths.svg", "text.svg"}) {
        auto doc = NewDoc();
        ASSERT_TRUE(ImportSvg(*doc, *doc->GetMainMovie(), folder + name)) << name;
        ASSERT_TRUE(doc->OnSave(Path("first.fun"))) << name;
        // Made directly, without NewDoc, so the file opens into a document that has not been set
        // up; the one further down takes the other way.
        auto first = std::make_unique<CFunDoc>();
        ASSERT_TRUE(first->OpenFunFile(Path("first.fun"))) << name;
        ASSERT_TRUE(first->OnSave(Path("second.fun"))) << name;
        auto setUp = NewDoc();
        ASSERT_TRUE(setUp->OpenFunFile(Path("first.fun"))) << name;
        ASSERT_TRUE(setUp->OnSave(Path("third.fun"))) << name;
        // Both later files were saved from a reload of first.fun, so each is compared with it
        // directly, and a failure tells which way of opening changed the document.
        const std::string saved = unzipped("first.fun");
        EXPECT_EQ(saved, unzipped("second.fun")) << name;
        EXPECT_EQ(saved, unzipped("third.fun")) << name;
    }
}

}  // namespace
}  // namespace glim::test
