#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/fun/movie/buffer_doc.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/live_doc.h"

namespace glim {
namespace {

// Shape parents named by their label, with a state in the given key frame.
class ShapesDoc : public test::LiveDoc {
public:
    ShapesDoc() : LiveDoc(Start::NoKeyFrames) {}
    CKeyFrame* Frame(const std::string& name) {
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        kf->SetText(name);
        CKeyFrame* raw = kf.get();
        MainMovie().AddKeyFrame(std::move(kf));
        return raw;
    }
    NSidedShape* Parent(const std::string& label, int level) {
        auto p = std::make_unique<NSidedShape>(label);
        p->SetLevel(level);
        NSidedShape* raw = p.get();
        MainMovie().AddShapeParent(std::move(p));
        return raw;
    }
    NSidedByFrame* State(CKeyFrame* kf, NSidedShape* parent, float x, float y) {
        auto s = std::make_unique<NSidedByFrame>(parent, 0x0000FF, 1, 0, 1);
        s->m_Position.x = x;
        s->m_Position.y = y;
        NSidedByFrame* raw = s.get();
        std::unique_ptr<ShapeByFrame> state(s.release());
        EXPECT_TRUE(kf->AddShapeNoUndo(state, this));
        return raw;
    }
};

TEST(BufferDocuments, AMovieWithShapesOpensSavesAndOpensAgainUnchanged) {
    ShapesDoc doc;
    NSidedShape* a = doc.Parent("S1", 0);
    NSidedShape* b = doc.Parent("S2", 1);
    CKeyFrame* f0 = doc.Frame("Start");
    doc.State(f0, a, 10, 20);
    doc.State(f0, b, 30, 40);
    doc.State(doc.Frame("Next"), b, 35, 45);
    std::string first;
    ASSERT_TRUE(doc.WriteText(first)) << doc.FirstMessage();

    ShapesDoc read;
    ASSERT_TRUE(read.OpenText(first)) << read.FirstMessage();
    ASSERT_EQ(read.MainMovie().GetShapeParentCount(), 2);
    ASSERT_EQ(read.MainMovie().GetKeyFrame(0)->GetShapeCount(), 2);
    EXPECT_EQ(read.MainMovie().GetKeyFrame(1)->GetShape(0)->GetShapeParent(), read.MainMovie().m_ShapeParents[1].get());
    std::string second;
    ASSERT_TRUE(read.WriteText(second));
    EXPECT_EQ(first, second);
}

TEST(BufferDocuments, ASecondStateOfTheSameParentInAFrameIsRefusedAndTheReadGoesOn) {
    ShapesDoc doc;
    NSidedShape* a = doc.Parent("S1", 0);
    doc.State(doc.Frame("Start"), a, 1, 2);
    std::string text;
    ASSERT_TRUE(doc.WriteText(text));
    const size_t from = text.find("$ns$\r\n");
    const size_t to = text.rfind("$end$\r\n");
    ASSERT_NE(from, std::string::npos);
    text.insert(to, text.substr(from, to - from));

    ShapesDoc read;
    ASSERT_TRUE(read.OpenText(text));
    ASSERT_EQ(read.Messages().size(), 1u);
    EXPECT_EQ(read.Messages()[0], "Cannot add this shape -- parent is not unique");
    EXPECT_EQ(read.MainMovie().GetKeyFrame(0)->GetShapeCount(), 1);
}

// The file is written without the state, and the user is told that shapes will be missing.
TEST(BufferDocuments, AStateWhoseParentIsNotInTheMovieIsSavedWithAWarning) {
    ShapesDoc doc;
    doc.Parent("S1", 0);
    NSidedShape stray("Stray");
    doc.State(doc.Frame("Start"), &stray, 0, 0);
    std::string text;
    EXPECT_TRUE(doc.WriteText(text));
    EXPECT_EQ(doc.Messages(), std::vector<std::string>{docmsg::kSaveProblem});
    doc.MainMovie().m_KeyFrames.clear();  // the state goes before the stray parent
}

TEST(BufferDocuments, SelectedShapesMergeBehindTheTargetsOwnParentsAndMove) {
    ShapesDoc source;
    NSidedShape* a = source.Parent("S1", 0);
    NSidedShape* b = source.Parent("S2", 1);
    CKeyFrame* f0 = source.Frame("Start");
    source.State(f0, a, 10, 20);
    source.State(f0, b, 30, 40)->Select();
    ASSERT_TRUE(WriteKeyFrameTempBuffer(source, source.MainMovie(), *f0, true, false));
    const std::string buffer = source.m_strTempBuffer;
    EXPECT_NE(buffer.find("$nsp$\r\n1\r\n$nfr$\r\n0\r\n"), std::string::npos);
    EXPECT_NE(buffer.find("$kf$\r\n$n$\r\nStart\r\n$g$\r\n-1\r\n"), std::string::npos);
    EXPECT_NE(buffer.find("$jpeg$\r\n\r\n"), std::string::npos);
    // The copy lists are empty again after the write.
    EXPECT_TRUE(source.MainMovie().CopyLists().shapeParents.empty());

    ShapesDoc target;
    for (int i = 0; i < 3; ++i) target.Parent("T" + std::to_string(i), i);
    target.m_strTempBuffer = buffer;
    ASSERT_TRUE(MergeFromTempBuffer(target, target.MainMovie(), 1, 10, -5));
    CFunMovie& m = target.MainMovie();
    ASSERT_EQ(m.GetParsedShapeCount(), 1);
    ASSERT_EQ(m.GetShapeParentCount(), 4);
    ShapeByFrame* pasted = m.GetParsedShape(0);
    EXPECT_EQ(pasted->GetShapeParent(), m.m_ShapeParents[3].get());
    EXPECT_EQ(pasted->m_Position.x, 40.0f);
    EXPECT_EQ(pasted->m_Position.y, 35.0f);
    EXPECT_EQ(m.m_ShapeParents[3]->m_nPasteMark, 1);
    EXPECT_EQ(m.GetKeyFrameCount(), 0);
}

TEST(BufferDocuments, WhatIsWrittenWithoutParentsOrSelection) {
    ShapesDoc empty;
    empty.Frame("Only");
    empty.m_strTempBuffer = "previous";
    EXPECT_FALSE(WriteTempBuffer(empty, empty.MainMovie(), false, false));
    EXPECT_EQ(empty.m_strTempBuffer, "previous");
    EXPECT_TRUE(empty.Messages().empty());

    ShapesDoc doc;
    NSidedShape* a = doc.Parent("S1", 0);
    doc.State(doc.Frame("One"), a, 0, 0);
    ASSERT_TRUE(WriteTempBuffer(doc, doc.MainMovie(), true, false));
    const std::string& t = doc.m_strTempBuffer;
    EXPECT_EQ(t.find("$kf$"), std::string::npos);
    const std::string tail =
        "$nso$\r\n0\r\n$nbi$\r\n0\r\n$ncp$\r\n0\r\n$nfo$\r\n0\r\n$ngp$\r\n0\r\n$nho$\r\n0\r\n"
        "$nbp$\r\n0\r\n$nsp$\r\n0\r\n$nfr$\r\n0\r\n$end$\r\n";
    ASSERT_GE(t.size(), tail.size());
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
}

TEST(BufferDocuments, TheKeyFramesPutAsideByBonesEditingAreWrittenFromTheirOwnList) {
    ShapesDoc doc;
    NSidedShape* a = doc.Parent("S1", 0);
    NSidedShape* b = doc.Parent("S2", 1);
    CKeyFrame* first = doc.Frame("First");
    doc.State(first, a, 1, 2);
    doc.State(first, b, 3, 4)->Select();
    doc.State(doc.Frame("Second"), a, 5, 6);
    // Bones editing moves the key frames aside and leaves a frame of bones in their place.
    CFunMovie& m = doc.MainMovie();
    m.BonesStash().PutAside(m.m_KeyFrames);
    m.ForgetFreeSlots();
    doc.Frame("Bones");

    ASSERT_TRUE(WriteFrameList3TempBuffer(doc, m, false, false));
    std::string t = doc.m_strTempBuffer;
    EXPECT_NE(t.find("$n$\r\nFirst\r\n"), std::string::npos);
    EXPECT_NE(t.find("$n$\r\nSecond\r\n"), std::string::npos);
    EXPECT_EQ(t.find("Bones"), std::string::npos);
    EXPECT_NE(t.find("$nsp$\r\n2\r\n"), std::string::npos);

    // Only the selected state, and only the key frame that holds it.
    ASSERT_TRUE(WriteFrameList3TempBuffer(doc, m, true, false));
    t = doc.m_strTempBuffer;
    EXPECT_NE(t.find("$n$\r\nFirst\r\n"), std::string::npos);
    EXPECT_EQ(t.find("Second"), std::string::npos);
    EXPECT_NE(t.find("$nsp$\r\n1\r\n"), std::string::npos);
    ShapesDoc target;
    target.m_strTempBuffer = t;
    ASSERT_TRUE(MergeFromTempBuffer(target, target.MainMovie(), 2, 0, 0));
    ASSERT_EQ(target.MainMovie().GetParsedKeyFrameCount(), 1);
    ASSERT_EQ(target.MainMovie().GetParsedKeyFrame(0)->GetShapeCount(), 1);
    EXPECT_EQ(target.MainMovie().GetParsedKeyFrame(0)->GetShape(0)->m_Position.x, 3.0f);
}

class NumberingDoc : public ShapesDoc {
public:
    std::vector<bool> calls;
    void PrepareMovieNumbers(bool forExport) override { calls.push_back(forExport); }
};

TEST(BufferDocuments, LibrariesAreNumberedExceptForTheClipboardsExportForm) {
    NumberingDoc doc;
    NSidedShape* a = doc.Parent("S1", 0);
    doc.State(doc.Frame("Start"), a, 0, 0);
    ASSERT_TRUE(WriteTempBuffer(doc, doc.MainMovie(), false, false));
    ASSERT_TRUE(MergeFromTempBuffer(doc, doc.MainMovie(), 1, 0, 0));
    EXPECT_EQ(WriteClipboardBuffer(doc, doc.MainMovie(), "", false), 1);
    EXPECT_EQ(WriteClipboardBuffer(doc, doc.MainMovie(), "", true), 1);
    EXPECT_EQ(doc.calls, (std::vector<bool>{false, true, false}));
}

TEST(BufferDocuments, ClipboardKeyFramesRoundTripAndFailuresAddNothing) {
    ShapesDoc doc;
    NSidedShape* a = doc.Parent("S1", 0);
    CKeyFrame* f0 = doc.Frame("Start");
    doc.State(f0, a, 5, 6);
    ASSERT_TRUE(WriteTempBuffer(doc, doc.MainMovie(), false, true));
    ASSERT_TRUE(MergeFromTempBuffer(doc, doc.MainMovie(), 2, 0, 0));
    CFunMovie& m = doc.MainMovie();
    ASSERT_EQ(m.GetParsedKeyFrameCount(), 1);
    ASSERT_EQ(m.GetParsedKeyFrame(0)->GetShapeCount(), 1);
    EXPECT_EQ(m.GetShapeParentCount(), 2);
    // The clipboard writer writes the parsed key frames again (mode 2).
    EXPECT_EQ(WriteClipboardBuffer(doc, m, "", true), 2);
    EXPECT_NE(doc.m_strTempBuffer.find("$nsp$\r\n1\r\n"), std::string::npos);

    // A damaged buffer shows its message, leaves the lists as they were and
    // reports the failure.
    doc.m_strTempBuffer.resize(doc.m_strTempBuffer.size() - 40);
    ASSERT_FALSE(MergeFromTempBuffer(doc, m, 2, 0, 0));
    EXPECT_EQ(m.GetParsedKeyFrameCount(), 1);
    EXPECT_EQ(m.GetShapeParentCount(), 2);
    ASSERT_FALSE(doc.Messages().empty());
    EXPECT_EQ(doc.GetCurrentMovie(), &m);
}

// Pasted key frames are held to the most a movie holds, as read ones are: a buffer of more is
// refused with the same message and adds nothing.
TEST(BufferDocuments, PastedKeyFramesPastTheMostAMovieHoldsAreRefused) {
    for (const int frames : {16000, 16001}) {
        SCOPED_TRACE(frames);
        ShapesDoc doc;
        doc.State(doc.Frame("F"), doc.Parent("S1", 0), 5, 6);
        for (int i = 1; i < frames; ++i) doc.Frame("F");
        ASSERT_TRUE(WriteTempBuffer(doc, doc.MainMovie(), false, true));
        CFunMovie& m = doc.MainMovie();
        const bool fits = frames <= 16000;
        EXPECT_EQ(MergeFromTempBuffer(doc, m, 2, 0, 0), fits);
        EXPECT_EQ(m.GetParsedKeyFrameCount(), fits ? frames : 0);
        if (fits) {
            EXPECT_TRUE(doc.Messages().empty());
        } else {
            ASSERT_EQ(doc.Messages().size(), 1u);
            EXPECT_NE(doc.Messages()[0].find("it holds a movie of more than 16,000 key frames."), std::string::npos)
                << doc.Messages()[0];
        }
        EXPECT_EQ(doc.GetCurrentMovie(), &m);
    }
}

}  // namespace
}  // namespace glim
