// SWF movies imported into a document and published again: what the second
// movie places is where the first one placed it.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "document/doc_fixture.h"
#include "document/swf_import/import_fixture.h"
#include "document/swf_parse.h"
#include "formats/swf/edit_text.h"
#include "model/shape/gradient.h"

namespace glim {
namespace {

using namespace swfimport_test;

// Builds on DocTest, which supplies NewDoc and the Path of the exported file. Most tests here
// import the re-exported bytes a second time and compare what that second import holds. The edit
// text test reads the exported tag itself.
class SwfImportRoundTrip : public test::DocTest {
protected:
    // Imports `bytes` into a new document's main movie, publishes it and reads the result back.
    Bytes ImportAndExport(const Bytes& bytes) {
        auto doc = NewDoc();
        const SwfMovieImportResult r = ImportSwfMovie(bytes, *doc->GetMainMovie(), *doc);
        // EXPECT is used because ASSERT can't be used in a function that returns a value. A failed
        // import therefore still runs on to the export, and callers check what comes back for
        // themselves.
        EXPECT_TRUE(r.ok) << r.error;
        const std::string path = Path("again.swf");
        EXPECT_TRUE(doc->ExportSwfMovie(path, true, true));
        const std::string out = test::ReadBytes(path);
        return Bytes(out.begin(), out.end());
    }
};

// Three published frames become three key frames, whose placements are compared in twips frame by
// frame. MoveTo names a depth, not a character, so both moves act on the red square placed at
// depth 1.
TEST_F(SwfImportRoundTrip, PlacedAndMovedInstancesKeepTheirPlaces) {
    const Bytes first = Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {255, 0, 0, 255}));
        swf::WriteDefineShape3(w, Square(2, 200, {0, 0, 255, 255}));
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 200, 400));
        w.WriteShowFrame();
        // A move alone, then a move beside a new placement.
        swf::WritePlaceObject2(w, MoveTo(1, 1000, 400));
        w.WriteShowFrame();
        // Shape 2 goes to depth 2, so depth 1 stays occupied and the move that follows still finds
        // the first square there.
        swf::WritePlaceObject2(w, PlaceAt(2, 2, 60, 80));
        swf::WritePlaceObject2(w, MoveTo(1, 1200, 600));
        w.WriteShowFrame();
    });
    ImportedMovie again(ImportAndExport(first));
    ASSERT_TRUE(again.result.ok) << again.result.error;
    const std::vector<std::vector<std::pair<int, int>>> expected = {
        {{200, 400}}, {{1000, 400}}, {{1200, 600}, {60, 80}}};
    // The loop below indexes key frames by the expected count, so a differing count has to end the
    // test here.
    ASSERT_EQ(again.movie.GetKeyFrameCount(), static_cast<int>(expected.size()));
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        const CKeyFrame& kf = again.Frame(static_cast<int>(k));
        std::vector<std::pair<int, int>> at;
        for (int i = 0; i < kf.GetShapeCount(); ++i) at.push_back(again.TwipsOf(*kf.GetShape(i)));
        // Both lists are sorted, so the order of shapes within a key frame doesn't matter, while a
        // missing, extra or doubled placement still fails. In the third frame {60, 80} sorts
        // before {1200, 600} on both sides.
        std::sort(at.begin(), at.end());
        std::vector<std::pair<int, int>> want = expected[k];
        std::sort(want.begin(), want.end());
        EXPECT_EQ(at, want);
    }
}

TEST_F(SwfImportRoundTrip, AMoveAfterHeldFramesIsTweenedToItsPlace) {
    const Bytes first = Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {255, 0, 0, 255}));
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 200, 400));
        w.WriteShowFrame();
        // A second ShowFrame with no tag before it holds the square at (200, 400) for one more
        // frame, so the move only shows in frame three.
        w.WriteShowFrame();
        swf::WritePlaceObject2(w, MoveTo(1, 1000, 400));
        w.WriteShowFrame();
    });
    ImportedMovie again(ImportAndExport(first));
    ASSERT_TRUE(again.result.ok) << again.result.error;
    // Positions from all key frames go into one list, in order of time. The middle value expected
    // below lies halfway along the move: (200 + 1000) / 2 = 600, with y staying at 400.
    std::vector<std::pair<int, int>> at;
    for (int k = 0; k < again.movie.GetKeyFrameCount(); ++k)
        for (int i = 0; i < again.Frame(k).GetShapeCount(); ++i)
            at.push_back(again.TwipsOf(*again.Frame(k).GetShape(i)));
    // The held frame becomes the tween's middle step.
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{200, 400}, {600, 400}, {1000, 400}}));
}

// The terms are fractions of the shape's own box, so the placement at (1000, 400) must not show in
// them. For the second case the scale is 200 / 32768 * 32768 / 400 = 0.5, the skew 100 / 400 =
// 0.25, and the centre (100 / 400, 300 / 400) = (0.25, 0.75).
TEST_F(SwfImportRoundTrip, GradientMatricesFollowTheShapesBox) {
    struct Case {
        const char* name;
        double scale, skew;
        int tx, ty;
        std::vector<float> terms;  // scale x, skew b, skew c, scale y, centre x, centre y
    };
    const Case cases[] = {
        // A gradient square (32768 twips) shrunk onto the 400-twip square, centred.
        {"spanning the square", 400.0 / 32768, 0, 200, 200, {1, 0, 0, 1, 0.5f, 0.5f}},
        {"half as wide, skewed, off centre",
         200.0 / 32768,
         100.0 / 32768,
         100,
         300,
         {0.5f, 0.25f, 0.25f, 0.5f, 0.25f, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        swf::ShapeDefinition s = Square(1, 400, {0, 0, 0, 255});
        swf::Matrix m;
        m.a = m.d = swf::Fixed16::FromDouble(c.scale);
        m.b = m.c = swf::Fixed16::FromDouble(c.skew);
        m.tx = swf::Twips(c.tx);
        m.ty = swf::Twips(c.ty);
        s.fills = {swf::FillStyle::Gradient(true, m, {{0, {255, 0, 0, 255}}, {255, {0, 0, 255, 255}}})};
        const Bytes first = Movie([&](swf::SwfWriter& w) {
            swf::WriteDefineShape3(w, s);
            swf::WritePlaceObject2(w, PlaceAt(1, 1, 1000, 400));
            w.WriteShowFrame();
        });
        // Returns an empty list when the instance, its glyph or its gradient is missing. The size
        // assertions after each call then stop the test before a term is indexed.
        auto termsOf = [](const ImportedMovie& m) {
            const CNonTextByFrame* i = m.Instance(0, 0);
            const CGradient* g = i && i->GetGlyph() ? i->GetGlyph()->GetGradient() : nullptr;
            if (!g) return std::vector<float>{};
            return std::vector<float>{g->m_fScaleX, g->m_fSkewB,   g->m_fSkewC,
                                      g->m_fScaleY, g->m_fCentreX, g->m_fCentreY};
        };
        // The first import is checked by itself before the round trip, so a wrong term on the way
        // in is told apart from one lost in publishing.
        ImportedMovie once(first);
        ASSERT_TRUE(once.result.ok) << once.result.error;
        const std::vector<float> terms = termsOf(once);
        ASSERT_EQ(terms.size(), c.terms.size());
        for (size_t i = 0; i < terms.size(); ++i) EXPECT_NEAR(terms[i], c.terms[i], 0.002) << i;

        ImportedMovie again(ImportAndExport(first));
        ASSERT_TRUE(again.result.ok) << again.result.error;
        const std::vector<float> back = termsOf(again);
        ASSERT_EQ(back.size(), c.terms.size());
        for (size_t i = 0; i < back.size(); ++i) EXPECT_NEAR(back[i], c.terms[i], 0.002) << i;
    }
}

// The switches and the text colour of an edit text come back out as they went in: the
// border (with its background) on or off, the colour with its alpha.
TEST_F(SwfImportRoundTrip, AnEditTextKeepsItsBorderBackgroundAndColour) {
    struct Case {
        bool border;
        swf::Rgba color;
    };
    for (const Case c : {Case{true, {0, 128, 255, 255}}, Case{false, {200, 10, 0, 128}}}) {
        SCOPED_TRACE(c.border);
        const Bytes first = Movie([&](swf::SwfWriter& w) {
            swf::EditTextData field;
            field.id = 1;
            field.fontId = 9;  // no such font: a device face
            field.height = 240;
            field.bounds = {swf::Twips(0), swf::Twips(2000), swf::Twips(0), swf::Twips(400)};
            field.color = c.color;
            field.border = c.border;
            field.text = "hello";
            swf::WriteDefineEditText(w, field);
            swf::WritePlaceObject2(w, PlaceAt(1, 1, 200, 300));
            w.WriteShowFrame();
        });
        const Bytes again = ImportAndExport(first);
        const test::SwfFile file = test::ParseSwf(std::string(again.begin(), again.end()));
        // The position of the first DefineEditText among the tags also serves as the index of its
        // body, since tags and bodies run in parallel.
        const auto at = std::find(file.tags.begin(), file.tags.end(), swf::TagCode::DefineEditText);
        ASSERT_NE(at, file.tags.end());
        const std::string& body = file.bodies[static_cast<size_t>(at - file.tags.begin())];
        // Reading past the end gives 0 instead of touching memory outside the body, so a short tag
        // shows up as a failed expectation.
        const auto u8 = [&](size_t i) {
            return i < body.size() ? static_cast<unsigned>(static_cast<unsigned char>(body[i])) : 0u;
        };
        // CharacterID, then the bounds' RECT, then the two flag bytes.
        const size_t rectBytes = (5 + 4 * (u8(2) >> 3) + 7) / 8;
        // The RECT starts at byte 2 with a 5-bit field width, followed by four values of that
        // width, padded to a whole byte. With a width of 12 that is 5 + 48 = 53 bits, or 7 bytes,
        // which puts the flags at byte 9.
        const size_t flags = 2 + rectBytes;
        ASSERT_LT(flags + 1, body.size());
        EXPECT_EQ((u8(flags + 1) & 0x08) != 0, c.border) << "HasBorder";
        ASSERT_TRUE(u8(flags) & 0x04) << "HasTextColor";
        ASSERT_TRUE(u8(flags) & 0x01) << "HasFont";
        // This offset holds only with HasFont set, which is why that flag is asserted first:
        // without it the four bytes of font id and height would be absent. With the flags at byte
        // 9 the colour starts at 15.
        const size_t colour = flags + 2 + 4;  // after FontID and FontHeight
        EXPECT_EQ(u8(colour), c.color.r);
        EXPECT_EQ(u8(colour + 1), c.color.g);
        EXPECT_EQ(u8(colour + 2), c.color.b);
        EXPECT_EQ(u8(colour + 3), c.color.a);
    }
}

}  // namespace
}  // namespace glim
