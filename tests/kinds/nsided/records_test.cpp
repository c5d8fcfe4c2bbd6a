/*
 * Exercises the text records of shapes by building a small movie in memory, writing it, reading it
 * back into a fresh document and comparing the text or the rebuilt objects. Most tests start from
 * Movie, whose WriteBody output is either read as it stands or damaged first with Patch or a line
 * swap. FrameCollector holds the states that were read, while TestDoc holds the shape parents
 * along with reader messages and writer bug reports. States point at parents held by their
 * document, so a document has to outlive the states read into it. Further tests call the record
 * readers and writers directly on hand-written text or hand-made objects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/registry/kind_registry.h"
#include "model/shape/skeleton.h"
#include "support/shape_fixture.h"

using namespace glim;
using namespace glim::test;

namespace {

// A movie of three shapes over three key frames: a closed straight square
// with a gradient, an open curve, and a closed mixed outline with two
// contours.
struct Movie {
    // Declared first so that it is destroyed last: the states in owned point at shape parents that
    // live in doc.
    TestDoc doc;
    // Filled in the order square, curve, ring for each key frame, so indices 0 to 2 are the states
    // of frame 0. The constructor relies on this when it copies vertices for later frames.
    std::vector<std::unique_ptr<NSidedByFrame>> owned;
    // Raw pointers into owned, as frames[k][shape], in the form WriteBody takes. They stay good
    // because moving a unique_ptr does not move the object it points to.
    std::vector<std::vector<ShapeByFrame*>> frames;

    Movie() {
        // The line break in the name is deliberate. Records are line-based, and the round-trip
        // test checks that the name comes out on one line as "Squarewith break".
        NSidedShape* square = AddShape(doc, "Square\r\nwith break", 1);
        NSidedShape* curve = AddShape(doc, "Curve", 0);
        NSidedShape* ring = AddShape(doc, "Ring", 1);
        curve->SetNotPureRotation(1);
        ring->m_bShadow = 1;
        ring->m_nBlendMode = 3;
        for (int k = 0; k < 3; ++k) {
            frames.emplace_back();
            auto sq = Make(square, MakeRgb(200, 10, 10), 1);
            if (k == 0) {
                sq->AddLineVertexAt(0, 0, 0);
                sq->AddLineVertexAt(100, 0, 0);
                sq->AddLineVertexAt(100, 100, 0);
                sq->AddLineVertexAt(0, 100, 0);
            } else {
                // Each later frame starts from frame 0, not from the frame before, so offsets do
                // not add up: in frame 2 the shift is 20 and the corner (100, 100) lands on (120,
                // 80).
                CopyVerticesFrom(*owned[0], *sq, 10.0f * k);
            }
            auto g = std::make_unique<CGradient>();
            g->AddBand(std::make_unique<CGradientBand>(MakeRgb(255, 255, 255), 0.0f, 0));
            // The transparency differs per frame (0, 40, 80), so a band read into the wrong frame
            // shows up. The round-trip test looks for the 80 of frame 2.
            g->AddBand(std::make_unique<CGradientBand>(MakeRgb(0, 0, 128), 1.0f, 40 * k));
            g->m_bLinear = k % 2;
            sq->SetGradient(std::move(g));
            sq->m_Position.x = 12.5f * k;

            auto cv = Make(curve, MakeRgb(0, 0, 0), 0);
            if (k == 0) {
                cv->AddLineVertexAt(0, 0, 0);
                cv->AddSplineVertexAt(50, 0, 25, -20.25f, 0);
                cv->AddSplineVertexAt(100, 50, 90, 10, 0);
            } else {
                CopyVerticesFrom(*owned[1], *cv, 3.0f * k);
            }
            cv->m_nLineStyle = 1;
            cv->m_nWidestLineWidth = 6;
            cv->m_nEasing = 7;

            auto rg = Make(ring, MakeRgb(0, 128, 0), 1);
            if (k == 0) {
                // The last argument is 1 at vertices 0 and 3, where the two contours of this
                // outline begin.
                rg->AddLineVertexAt(0, 0, 1);
                rg->AddLineVertexAt(60, 0, 0);
                rg->AddSplineVertexAt(60, 60, 70, 30, 0);
                rg->AddLineVertexAt(20, 20, 1);
                rg->AddLineVertexAt(40, 20, 0);
                rg->AddLineVertexAt(30, 40, 0);
            } else {
                CopyVerticesFrom(*owned[2], *rg, -1.0f * k);
            }
            // Gives 0.5, 1.5 and 2.5, which a float holds exactly, so rounding of the stored
            // number plays no part in the text comparison.
            rg->m_BitmapFill.a = 0.5f + k;
            rg->m_nBodyTrans = 30;
            // The pointers must be collected before the moves below, which leave sq, cv and rg
            // empty.
            for (auto* s : {sq.get(), cv.get(), rg.get()}) frames.back().push_back(s);
            owned.push_back(std::move(sq));
            owned.push_back(std::move(cv));
            owned.push_back(std::move(rg));
        }
    }

    std::unique_ptr<NSidedByFrame> Make(NSidedShape* parent, ColorRef body, int filled) {
        return std::make_unique<NSidedByFrame>(parent, body, 2, MakeRgb(1, 2, 3), filled);
    }

    // Vertices of another key frame: same parents, moved.
    static void CopyVerticesFrom(const NSidedByFrame& from, NSidedByFrame& to, float d) {
        // Cloning keeps the link to the vertex parent, so all frames share one parent per vertex.
        // That is why the use counts checked after a read equal the number of frames.
        for (int i = 0; i < from.GetVertexCount(); ++i) {
            std::unique_ptr<CVertexByFrame> v = from.GetVertex(i)->Clone();
            v->m_x += d;
            v->m_y -= d;
            to.AddVertex(std::move(v));
        }
    }
};

// An unset variable and an empty one are treated alike. For a source path of
// tests/kinds/nsided/records_test.cpp the fallback base is tests/kinds/nsided/../../data, that is
// tests/data.
std::string FixturePath(const char* name) {
    // GLIM_TEST_DATA when the test runner sets it, else next to this source.
    const char* dir = std::getenv("GLIM_TEST_DATA");
    std::string base = dir ? dir : "";
    if (base.empty()) {
        std::string here = __FILE__;
        base = here.substr(0, here.rfind('/')) + "/../../data";
    }
    return base + "/shape/" + name;
}

// Binary mode keeps the \r\n line ends on every platform, which the byte comparison needs. A file
// that cannot be opened gives an empty string, and the caller asserts against that.
std::string ReadRecordsFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

TEST(ShapeRecords, MovieRoundTripsByteForByte) {
    Movie m;
    const std::string text = WriteBody(m.doc, m.frames);
    EXPECT_NE(text.find("$n$\r\nSquarewith break\r\n"), std::string::npos);

    TestDoc doc2;
    FrameCollector reader(doc2);
    ASSERT_TRUE(ReadBody(text, doc2, reader)) << doc2.LastMessage();
    EXPECT_TRUE(doc2.messages.empty());
    ASSERT_EQ(doc2.parents.size(), 3u);
    ASSERT_EQ(reader.frames.size(), 3u);
    // Writing what was read must give the same bytes, so a field that is lost or changed on the
    // way in fails here even though no check names it.
    EXPECT_EQ(WriteBody(doc2, Raw(reader)), text);

    // Vertex i of every frame is bound to vertex parent i, and use counts
    // match the number of states and vertices.
    for (auto& p : doc2.parents) {
        // Three key frames each hold one state per shape and one vertex per vertex parent, hence 3
        // in both places.
        EXPECT_EQ(p->GetUseCount(), 3);
        for (int i = 0; i < p->GetVertexParentCount(); ++i) EXPECT_EQ(p->GetVertexParent(i)->GetUseCount(), 3);
    }
    for (auto& f : reader.frames)
        for (auto& s : f)
            for (int i = 0; i < VertexCountOf(*s); ++i)
                EXPECT_EQ(s->Outline()->GetVertex(i)->GetParent(), s->GetShapeParent()->GetVertexParent(i));
    auto* sq = dynamic_cast<NSidedByFrame*>(reader.frames[2][0].get());
    ASSERT_NE(sq, nullptr);
    ASSERT_NE(sq->GetGradient(), nullptr);
    EXPECT_EQ(sq->GetGradient()->GetBandCount(), 2);
    EXPECT_EQ(sq->GetGradient()->GetBand(1)->m_nTransparency, 80);
}

TEST(ShapeRecords, FixtureDocumentRoundTrips) {
    // GLIM_SHAPE_FIXTURE_OUT=<file> writes the fixture anew from the builder.
    if (const char* outPath = std::getenv("GLIM_SHAPE_FIXTURE_OUT")) {
        Movie m;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the fixture is read below.
        std::ofstream(outPath, std::ios::binary) << WriteBody(m.doc, m.frames);
    }
    const std::string text = ReadRecordsFile(FixturePath("movie_body.txt"));
    ASSERT_FALSE(text.empty());
    TestDoc doc;
    FrameCollector reader(doc);
    ASSERT_TRUE(ReadBody(text, doc, reader)) << doc.LastMessage();
    EXPECT_EQ(WriteBody(doc, Raw(reader)), text);
    // The writer makes the same text from the built movie.
    Movie m;
    // Together with the check above this ties the file to both the reader and the builder. A
    // change to Movie or to the written format fails here until the fixture is written anew.
    EXPECT_EQ(WriteBody(m.doc, m.frames), text);
}

TEST(ShapeRecords, DocumentIntoMovieWithShapesOffsetsIndices) {
    Movie m;
    const std::string text = WriteBody(m.doc, m.frames);
    TestDoc doc;
    for (int i = 0; i < 5; ++i) AddShape(doc, "existing", 1);
    // Must be set before the read. Parent index 0 in the text then means doc.parents[5], and the
    // five shapes already present are left out of the numbering.
    doc.m_Base.m_nBaseShapeParents = 5;
    FrameCollector reader(doc);
    ASSERT_TRUE(ReadBody(text, doc, reader)) << doc.LastMessage();
    ASSERT_EQ(doc.parents.size(), 8u);
    EXPECT_EQ(reader.frames[0][0]->GetShapeParent(), doc.parents[5].get());
    EXPECT_EQ(doc.parents[5]->GetLevel(), 5);  // level 0 of the text + base
}

// Replaces the first occurrence of `from` after `after` in the text.
std::string Patch(std::string text, const std::string& after, const std::string& from, const std::string& to) {
    // The search starts at the anchor, so a short token such as $p$ is matched inside the intended
    // record. Without the anchor it starts at the beginning of the text, and when nothing matches
    // the text comes back unchanged.
    auto a = text.find(after);
    auto i = text.find(from, a == std::string::npos ? 0 : a);
    if (i == std::string::npos) return text;
    return text.replace(i, from.size(), to);
}

TEST(ShapeRecords, BadRecordsGiveTheirMessages) {
    Movie m;
    const std::string text = WriteBody(m.doc, m.frames);
    // Each case damages one value of a valid text. A patch that matched nothing would leave the
    // text readable and so fail the EXPECT_FALSE below. Indices sit just outside the valid range
    // where that matters: the square has four vertex parents, 0 to 3, so 4 is the first bad one.
    struct Case {
        const char* name;
        std::string text;
        // Names the field in the reader's own wording, which can be the long form of a token: $fc$
        // in the text is reported as $fillcolor$. An empty string accepts any message, as for the
        // truncated text, where the cut can fall in any record.
        const char* message;
    } cases[] = {
        {"state parent index past the list", Patch(text, "$ns$", "$p$\r\n0\r\n", "$p$\r\n9\r\n"),
         "bad value for $p$ in ShapeByFrame"},
        {"negative state parent index", Patch(text, "$ns$", "$p$\r\n0\r\n", "$p$\r\n-7\r\n"),
         "bad value for $p$ in ShapeByFrame"},
        {"vertex parent index past the shape's list", Patch(text, "$pl$", "$p$\r\n0\r\n", "$p$\r\n4\r\n"),
         "bad value for $parent$ in CVertexByFrame"},
        {"negative vertex parent index", Patch(text, "$pl$", "$p$\r\n0\r\n", "$p$\r\n-1\r\n"),
         "bad value for $parent$ in CVertexByFrame"},
        {"vertex parent count beyond the text", Patch(text, "$np$", "$nvp$\r\n4\r\n", "$nvp$\r\n2000000000\r\n"),
         "bad value for $nvp$ in ShapeWV"},
        {"vertex count beyond the text", Patch(text, "$ns$", "$nv$\r\n4\r\n", "$nv$\r\n99999999\r\n"),
         "bad value for $nv$ in ShapeWVByFrame"},
        {"fill flag 2", Patch(text, "$ns$", "$fc$\r\n1\r\n", "$fc$\r\n2\r\n"),
         "bad value for $fillcolor$ in ShapeByFrame"},
        {"closed flag 3", Patch(text, "$np$", "$c$\r\n1\r\n", "$c$\r\n3\r\n"), "bad value for $c$ in CShapeParent"},
        {"morph hint 2", Patch(text, "$np$", "$pu$\r\n0\r\n", "$pu$\r\n2\r\n"), "bad value for $pu$ in NSidedShape"},
        {"bitmap index without bitmaps", Patch(text, "$np$", "$bm$\r\n-1\r\n", "$bm$\r\n0\r\n"),
         "bad value for $bm$ in NSidedShape"},
        {"rotation joint 2", Patch(text, "$lv$", "$rn$\r\n0\r\n", "$rn$\r\n2\r\n"),
         "bad value for $rn$ in CLineVertexParent"},
        {"missing restart", Patch(text, "$lv$", "$r$\r\n", "$q$\r\n"), "expected $restart$ in CVertexParent"},
        {"missing control x", Patch(text, "$ps$", "$xc$\r\n", "$xx$\r\n"),
         "expected $xcontrol$ in CSplineVertexByFrame"},
        {"missing lin", Patch(text, "$gra$", "$lin$\r\n", "$lim$\r\n"), "expected $lin$ in CGradient"},
        {"truncated", text.substr(0, text.size() / 3), ""},
    };
    for (auto& c : cases) {
        // A fresh document per case, so that LastMessage and the parents belong to this parse
        // alone.
        TestDoc doc;
        FrameCollector reader(doc);
        EXPECT_FALSE(ReadBody(c.text, doc, reader)) << c.name;
        if (*c.message)
            EXPECT_EQ(doc.LastMessage(), c.message) << c.name;
        else
            EXPECT_FALSE(doc.messages.empty()) << c.name;
        // What was filed holds no empty vertex slot.
        for (auto& f : reader.frames)
            for (auto& s : f)
                for (int i = 0; i < VertexCountOf(*s); ++i) {
                    ASSERT_NE(s->Outline()->GetVertex(i), nullptr) << c.name;
                    EXPECT_NE(s->Outline()->GetVertex(i)->GetParent(), nullptr) << c.name;
                }
        // Shape parents are filed even when a later record fails, so their vertex lists have to be
        // free of gaps too.
        for (auto& p : doc.parents)
            for (int i = 0; i < p->GetVertexParentCount(); ++i) EXPECT_NE(p->GetVertexParent(i), nullptr) << c.name;
    }
}

TEST(ShapeRecords, RestartValuesAndRotationJointsRoundTrip) {
    // A vertex parent keeps whatever integer its document gives the restart flag; the rotation
    // joint is 0 or 1.
    Movie m;
    const std::string text = WriteBody(m.doc, m.frames);
    // The values go beyond narrow types: cut to 8 bits 300 would become 44, and cut to 16 bits
    // 65537 would become 1. The -2 shows that the sign is kept.
    for (const char* restart : {"300", "-2", "65537"}) {
        std::string patched = Patch(text, "$lv$", "$r$\r\n0\r\n", std::string("$r$\r\n") + restart + "\r\n");
        patched = Patch(patched, "$lv$", "$rn$\r\n0\r\n", "$rn$\r\n1\r\n");
        // Patch returns its input when nothing matches, so this stops the test if neither
        // replacement took effect. The two value checks below then confirm each one.
        ASSERT_NE(patched, text);
        TestDoc doc;
        FrameCollector reader(doc);
        ASSERT_TRUE(ReadBody(patched, doc, reader)) << restart << ": " << doc.LastMessage();
        ASSERT_FALSE(doc.parents.empty());
        const CVertexParent* first = doc.parents[0]->GetVertexParent(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->m_bRestart, std::stoi(restart));
        EXPECT_EQ(first->GetRotationJoint(), 1);
        EXPECT_EQ(WriteBody(doc, Raw(reader)), patched) << restart;
    }
}

TEST(ShapeRecords, ShortVertexListsLeaveNoEmptySlots) {
    Movie m;
    std::string text = WriteBody(m.doc, m.frames);
    // The square's first state claims five vertices but brings four.
    text = Patch(text, "$ns$", "$nv$\r\n4\r\n", "$nv$\r\n5\r\n");
    TestDoc doc;
    FrameCollector reader(doc);
    ASSERT_TRUE(ReadBody(text, doc, reader)) << doc.LastMessage();
    auto* s = reader.frames[0][0].get();
    ASSERT_EQ(VertexCountOf(*s), 4);
    for (int i = 0; i < 4; ++i) EXPECT_NE(s->Outline()->GetVertex(i), nullptr);
}

TEST(ShapeRecords, OrphanRecordsAreSkippedByTheirLineCounts) {
    // A state whose parent is -1 is dropped; its vertices (6 and 10 lines),
    // gradient (14) and bands (6) are skipped and the parse goes on.
    Movie m;
    const std::string text = WriteBody(m.doc, m.frames);
    // Only the first state is patched, the square of frame 0. For a state's parent -1 is a legal
    // value meaning none, while -7 is reported as an error.
    const std::string orphan = Patch(text, "$ns$", "$p$\r\n0\r\n", "$p$\r\n-1\r\n");
    TestDoc doc;
    FrameCollector reader(doc);
    ASSERT_TRUE(ReadBody(orphan, doc, reader)) << doc.LastMessage();
    EXPECT_TRUE(doc.messages.empty());
    std::size_t states = 0;
    for (auto& f : reader.frames) states += f.size();
    // Three frames of three shapes make nine states, less the dropped one. The square's parent
    // likewise keeps two users instead of three, and the drop leaves no message.
    EXPECT_EQ(states, 8u);
    EXPECT_EQ(doc.parents[0]->GetUseCount(), 2);
}

TEST(ShapeRecords, OldVersionsReadWithoutLaterTokens) {
    // Version 31: no "$su$", "$bos$", "$t2$", "$nv$"; version 17: no bitmap
    // matrix; version 6: no "$bm$" before the shape record.
    TestDoc doc(31);
    auto* parent = AddShape(doc, "p", 1);
    parent->AddVertexParent(std::make_unique<CLineVertexParent>(0));
    // Lines end in a bare \n here, where the writer uses \r\n. The reader takes both.
    std::string state = "$p$\n0\n$gp$\n-1\n$x$\n1.5\n$y$\n2\n$bc$\n255\n$fc$\n1\n$ot$\n3\n$oc$\n0\n$ba$\n7\n$oa$\n8\n";
    NSidedByFrame s;
    {
        // The bitmap matrix tokens stand ahead of the state record, and the 2 given for $bsx$
        // comes out as m_BitmapFill.a.
        FunReader in("$bsx$\n2\n$bsy$\n1\n$bco$\n0\n$bsi$\n0\n$btx$\n0\n$bty$\n0\n" + state, doc);
        ASSERT_TRUE(fun::ReadNSidedState(in, doc, s)) << doc.LastMessage();
    }
    EXPECT_FLOAT_EQ(s.m_BitmapFill.a, 2.0f);
    // Nothing in the text supplies this value; it is what a state holds when the token is absent.
    // The 7 checked for m_nBodyTrans, by contrast, comes from $ba$.
    EXPECT_FLOAT_EQ(s.m_fBorderWidthScale, 1.0f);
    EXPECT_EQ(s.m_nLineStyle, 0);
    EXPECT_EQ(s.m_nWidestLineWidth, 2);
    EXPECT_EQ(s.m_nBodyTrans, 7u);
    EXPECT_EQ(s.m_nEasing, 0u);
    EXPECT_FLOAT_EQ(s.m_Pivot.x, -1.0f);

    TestDoc v2(2);
    AddShape(v2, "p", 1);
    NSidedByFrame old;
    // At version 2 the record ends after $oc$, with no $ba$ or $oa$, so both transparencies have
    // to read as 0.
    FunReader in2("$p$\n0\n$gp$\n-1\n$x$\n0\n$y$\n0\n$bc$\n0\n$fc$\n0\n$ot$\n1\n$oc$\n0\n", v2);
    ASSERT_TRUE(fun::ReadNSidedState(in2, v2, old)) << v2.LastMessage();
    EXPECT_EQ(old.m_nBodyTrans, 0u);
    EXPECT_EQ(old.m_nBorderTrans, 0u);

    TestDoc v1(1);
    NSidedShape p1;
    // A version 1 record has just a name and the closed flag. The level has no token and stays at
    // -1.
    FunReader in3("$n$\nold\n$c$\n0\n", v1);
    ASSERT_TRUE(fun::ReadNSidedShape(in3, v1, p1)) << v1.LastMessage();
    EXPECT_EQ(p1.GetLevel(), -1);
    EXPECT_EQ(p1.IsClosed(), 0);
}

TEST(ShapeRecords, ParentRecordDetails) {
    // A mask depth of 0 in the text is stored as -1, meaning no mask, while 3 is kept and makes
    // the shape a mask. Lines between the name and $c$ are skipped up to a limit: two pass and
    // fourteen fail, and the cases do not pin down where between them the limit lies.
    struct Case {
        const char* name;
        std::string text;
        int ok;
        int maskDepth, isMask;
    } cases[] = {
        {"mask depth 0", "$n$\nx\n$c$\n1\n$l$\n0\n$bt$\n0\n$nm$\n0\n$md$\n0\n", 1, -1, 0},
        {"mask depth 3", "$n$\nx\n$c$\n1\n$l$\n0\n$bt$\n0\n$nm$\n0\n$md$\n3\n", 1, 3, 1},
        {"two stray lines", "$n$\nx\na\nb\n$c$\n1\n$l$\n0\n$bt$\n0\n$nm$\n0\n$md$\n0\n", 1, -1, 0},
        {"fourteen stray lines", "$n$\nx\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n$c$\n1\n", 0, -1, 0},
        {"long forms", "$name$\nx\n$closed$\n1\n$level$\n0\n$bt$\n0\n$nm$\n0\n$md$\n2\n", 1, 2, 1},
    };
    for (auto& c : cases) {
        TestDoc doc(19);
        CShapeParent p;
        FunReader in(c.text, doc);
        EXPECT_EQ(fun::ReadParentBase(in, doc, p), c.ok != 0) << c.name;
        if (c.ok) {
            EXPECT_EQ(p.GetMdValue(), c.maskDepth) << c.name;
            EXPECT_EQ(p.IsMask(), c.isMask) << c.name;
        } else {
            EXPECT_EQ(doc.LastMessage(), "expected $c$ in CShapeParent") << c.name;
        }
    }
    // A long name keeps all its text.
    TestDoc doc;
    // The break between the two runs is dropped on writing, so 2000 characters come back as one
    // line. Any fixed-size line buffer below that would cut the name.
    NSidedShape p(std::string(1000, 'n') + "\n" + std::string(1000, 'm'));
    FunWriter out(doc);
    fun::WriteParentBase(p, out, doc, true);
    CShapeParent back;
    FunReader in(out.Text(), doc);
    ASSERT_TRUE(fun::ReadParentBase(in, doc, back));
    EXPECT_EQ(back.GetName(), std::string(1000, 'n') + std::string(1000, 'm'));
}

TEST(ShapeRecords, WritersRefuseInvalidObjectsAndMissingParents) {
    TestDoc doc;
    NSidedShape* p = AddShape(doc, "p", 1);
    NSidedByFrame s(p, 0, 1, 0, 1);
    s.AddLineVertexAt(1, 1, 0);
    {
        // An invalid state is refused before any output, so the text stays empty. Writer failures
        // are reported through doc.bugs, whereas reader failures go to the messages.
        s.Invalidate();
        FunWriter out(doc);
        EXPECT_FALSE(fun::WriteState(out, doc, s, true));
        EXPECT_EQ(out.Text(), "");
        EXPECT_EQ(doc.bugs.back(), "bad NSidedByFrame pointer");
        // Makes the state valid again, since the next block writes the same object.
        s.m_nValid = 1;
    }
    {
        // A vertex whose parent left the shape's list fails after its tag.
        std::unique_ptr<CVertexParent> vp = std::move(p->m_VertexParents[0]);
        // Clearing the list leaves the vertex still pointing at its parent, which vp keeps alive,
        // so only the index lookup fails.
        p->m_VertexParents.clear();
        FunWriter out(doc);
        EXPECT_FALSE(fun::WriteState(out, doc, s, true));
        EXPECT_EQ(doc.bugs.back(), "CLineVertexByFrame: finding index for m_pVertexParent, Index < 0");
        EXPECT_NE(out.Text().find("$pl$\r\n"), std::string::npos);
        // Puts the parent back before vp goes out of scope. Otherwise it would be destroyed here
        // while the vertex of s still points at it.
        p->AddVertexParent(std::move(vp));
    }
    {
        // A parent missing from the list is written as -1 after a report.
        NSidedShape stray("stray", 1);
        NSidedByFrame t(&stray, 0, 1, 0, 1);
        FunWriter out(doc);
        EXPECT_TRUE(fun::WriteState(out, doc, t, true));
        EXPECT_NE(out.Text().find("$p$\r\n-1\r\n"), std::string::npos);
        EXPECT_EQ(doc.bugs.back(), "NSidedShape, bAllParent = TRUE, Index < 0\r\nname = stray");
    }
}

}  // namespace

#include "model/effect/effect.h"

namespace {

// Stands in for a real effect with a chosen outcome: with ok set it writes one recognisable tag
// and succeeds, with 0 it writes nothing and reports failure to the caller.
struct FakeEffect : CEffect {
    explicit FakeEffect(int ok) : ok(ok) {}
    int WriteTokens(FunWriter& out, int) override {
        if (ok) out.TagInt("$fai$", 7);
        return ok;
    }
    int ok;
};

TEST(ShapeRecords, EffectsAndMotionPathFollowTheShapeRecord) {
    TestDoc doc;
    NSidedShape* p = AddShape(doc, "fx", 1);
    // Gives the shape one vertex parent, so that $lv$ appears and the order of the tags can be
    // compared.
    p->AddVertexParent(std::make_unique<CLineVertexParent>(0));
    p->AddEffect(EffectList::Transitions, std::make_unique<FakeEffect>(1));
    {
        FunWriter out(doc);
        ASSERT_TRUE(fun::WriteParent(out, doc, *p, true));
        // The effect comes after "$nvp$" and before the vertex parents.
        const auto nvp = out.Text().find("$nvp$"), fx = out.Text().find("$fai$"), lv = out.Text().find("$lv$");
        EXPECT_LT(nvp, fx);
        EXPECT_LT(fx, lv);
    }
    // The failing effect makes the whole parent record fail, and the write stops before the vertex
    // parents. A new writer is needed because the first one already holds $lv$.
    p->AddEffect(EffectList::Filters, std::make_unique<FakeEffect>(0));
    FunWriter out(doc);
    EXPECT_FALSE(fun::WriteParent(out, doc, *p, true));
    EXPECT_EQ(out.Text().find("$lv$"), std::string::npos);
}

}  // namespace

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find("\r\n", start);
        // A last line without \r\n is still kept: for "a\r\nb" the second pass takes end as 4, and
        // start becomes 6, which ends the loop. Text that does end in \r\n gives no extra empty
        // line, so JoinLines restores it exactly.
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

TEST(ShapeRecords, DamagedLinesNeverBreakTheModel) {
    // Every line of the fixture replaced by each of a few bad values, or
    // dropped: the parse either succeeds or reports, and whatever was filed
    // is consistent (no empty slots, every vertex bound to a listed parent).
    Movie m;
    const auto lines = SplitLines(WriteBody(m.doc, m.frames));
    // Covers the limits of a 32-bit int, text that is not a number, an empty line, a tag in place
    // of a value, and 1e39, which is beyond the float range of about 3.4e38.
    const char* bad[] = {"-1", "2147483647", "-2147483648", "abc", "", "$np$", "1e39"};
    int parses = 0;
    for (std::size_t i = 0; i < lines.size(); i += 3) {
        // Variants 0 to 6 index the bad array and 7 deletes the line, so a value added to the
        // array means moving the deletion number and this bound as well.
        for (int variant = 0; variant <= 7; ++variant) {
            auto mutated = lines;
            if (variant == 7)
                mutated.erase(mutated.begin() + static_cast<long>(i));
            else
                mutated[i] = bad[variant];
            TestDoc doc;
            FrameCollector reader(doc);
            const bool ok = ReadBody(JoinLines(mutated), doc, reader);
            ++parses;
            if (!ok) {
                EXPECT_FALSE(doc.messages.empty()) << "line " << i << " variant " << variant;
            }
            for (auto& f : reader.frames)
                for (auto& s : f) {
                    ASSERT_NE(s->GetShapeParent(), nullptr);
                    for (int k = 0; k < VertexCountOf(*s); ++k) {
                        CVertexByFrame* v = s->Outline()->GetVertex(k);
                        ASSERT_NE(v, nullptr);
                        ASSERT_NE(v->GetParent(), nullptr);
                        // This is the lookup the writer depends on: a vertex whose parent is not
                        // in its shape's list makes WriteState fail.
                        EXPECT_GE(s->GetShapeParent()->FindVertexParent(v->GetParent()), 0);
                    }
                    // Whatever was read can be written again.
                    FunWriter out(doc);
                    // The result is left unchecked; the point is that writing a state read from
                    // damaged text runs to its end.
                    fun::WriteState(out, doc, *s, true);
                }
        }
    }
    // Guards against a loop that hardly runs. At eight parses per sampled line it takes 126
    // samples, so a text of at least 376 lines.
    EXPECT_GT(parses, 1000);
}

}  // namespace

namespace {

// Skeletons come from the registry's bones support: none is made without it;
// with it one is made, copied with its state and written by the support.
TEST(ShapeRecords, SkeletonsComeFromTheRegisteredBonesSupport) {
    struct TestSkeleton : CSkeleton {
        std::unique_ptr<CSkeleton> Clone(ShapeByFrame&) const override { return std::make_unique<TestSkeleton>(); }
    };
    TestDoc doc;
    NSidedShape* parent = AddShape(doc, "bones", 1);
    NSidedByFrame state(parent, 0, 1, 0, 1);
    // No support is registered yet, so creation fails. The same call succeeds further down once
    // SetSkeletonSupport has been called.
    EXPECT_FALSE(state.CreateSkeleton(doc.Kinds()));
    SkeletonSupport bones;
    // The outer conversion makes the lambda return a pointer to the base class; without it the
    // return type would be unique_ptr<TestSkeleton>.
    bones.make = [] { return std::unique_ptr<CSkeleton>(std::make_unique<TestSkeleton>()); };
    bones.write = [](const CSkeleton&, FunWriter& out, FunDocContext&, bool) {
        out.Tag("$sk$");
        return true;
    };
    doc.Kinds().SetSkeletonSupport(bones);
    ASSERT_TRUE(state.CreateSkeleton(doc.Kinds()));
    NSidedByFrame copy;
    state.CopyTo(&copy);
    EXPECT_NE(copy.GetSkeleton(), nullptr);
    // The copy must own a skeleton of its own. Sharing one would let the deletion below take it
    // away from state as well.
    EXPECT_NE(copy.GetSkeleton(), state.GetSkeleton());
    // Bones gives a view of the state itself, not a separate object, so deleting through it
    // changes copy.
    ASSERT_EQ(copy.Bones(), static_cast<ShapeBones*>(&copy));
    EXPECT_TRUE(copy.Bones()->DeleteSkeleton());
    EXPECT_FALSE(copy.Bones()->HasSkeleton());
    EXPECT_TRUE(state.Bones()->HasSkeleton());
    FunWriter out(doc);
    ASSERT_TRUE(fun::WriteState(out, doc, state, true));
    EXPECT_NE(out.Text().find("$sk$"), std::string::npos);
}

}  // namespace
