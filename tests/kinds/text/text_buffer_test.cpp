// Copying texts through the temporary buffer: the fonts they use, with their
// glyphs, go along, and a font the target already has merges into it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "formats/fun/movie/buffer_doc.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_kind.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/live_doc.h"

using namespace glim;

namespace {

struct TextDoc : test::LiveDoc {
    TextDoc() : LiveDoc(Start::NoKeyFrames) {}
    CKeyFrame* Frame() {
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        CKeyFrame* raw = kf.get();
        MainMovie().AddKeyFrame(std::move(kf));
        return raw;
    }
    CShapeFont* Font(const std::string& letters) {
        auto f = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1);
        CShapeFont* raw = f.get();
        MainMovie().AddShapeFont(std::move(f));
        SplitTextIntoLetters(MainMovie(), *raw, letters);
        return raw;
    }
    // A selected text of the font in the frame.
    CShapeText* Text(CKeyFrame* kf, CShapeFont* font, const std::string& text) {
        auto t = std::make_unique<CShapeText>(text, text, font, 20, 0);
        CShapeText* raw = t.get();
        MainMovie().AddShapeParent(std::move(t));
        std::unique_ptr<ShapeByFrame> s = std::make_unique<CTextByFrame>(raw, 0, 0, 1);
        s->Select();
        EXPECT_TRUE(kf->AddShapeNoUndo(s, this));
        return raw;
    }
};

}  // namespace

TEST(TextBuffers, CopiedTextsTakeTheirFontsAlongAndDuplicatesMerge) {
    TextDoc source;
    CKeyFrame* kf = source.Frame();
    source.Font("xyz");  // not used by what is copied
    CShapeFont* font = source.Font("AB");
    source.Text(kf, font, "AB");
    ASSERT_TRUE(WriteKeyFrameTempBuffer(source, source.MainMovie(), *kf, true, false));
    const std::string buffer = source.m_strTempBuffer;
    EXPECT_NE(buffer.find("$nfo$\r\n1\r\n"), std::string::npos);
    EXPECT_NE(buffer.find("$ncp$\r\n2\r\n"), std::string::npos);
    EXPECT_NE(buffer.find("$f$\r\n$n$\r\nDejaVu Sans\r\n"), std::string::npos);

    // The target has the same font with other glyphs: the pasted font merges
    // into it, which gains the letters it lacked.
    TextDoc target;
    CShapeFont* own = target.Font("C");
    target.Text(target.Frame(), own, "C");
    CFunMovie& m = target.MainMovie();
    for (int paste = 1; paste <= 2; ++paste) {
        target.m_strTempBuffer = buffer;
        ASSERT_TRUE(MergeFromTempBuffer(target, m, 1, 0, 0)) << paste;
        ASSERT_EQ(m.GetParsedShapeCount(), paste);
        ASSERT_EQ(m.GetShapeFontCount(), 1) << paste;
        EXPECT_EQ(m.GetShapeFont(0), own);
        for (char c : std::string("ABC")) EXPECT_NE(FindCharGlyph(*own, c), nullptr) << c;
        const auto* pasted = dynamic_cast<const CShapeText*>(m.GetParsedShape(paste - 1)->GetShapeParent());
        ASSERT_NE(pasted, nullptr);
        EXPECT_EQ(pasted->GetFont(), own);
        EXPECT_EQ(pasted->GetRawText(), "AB");
    }
    EXPECT_EQ(own->GetUseCount(), 3);
}
