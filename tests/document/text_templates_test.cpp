// Text effect templates and the timing of library animations: a template's motion replayed on the
// user's text (copies for every letter or word, the text given out, the row re-spaced and
// centred) and the colour, stretch, frame-limit and speed adjustments.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "doc_fixture.h"
#include "document/movie_insert.h"
#include "document/text_templates.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "support/clip_shapes.h"

namespace glim::test {
namespace {

class TextTemplates : public DocTest {
protected:
    // Saves a template of one text shape per entry of `pieces`, 30 px apart, over `frames` key
    // frames in which every shape drops 10 px a frame, each frame tweening 5 frames on. With
    // `rows`, the pieces make that many rows 40 px apart, one after another, the first red and the
    // others blue.
    void SaveTemplate(const std::string& name, const std::string& kind, const std::vector<std::string>& pieces,
                      int frames, int rows = 1) {
        auto doc = NewDoc();
        CFunMovie& movie = *doc->GetMainMovie();
        auto font = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0);
        CShapeFont* f = font.get();
        movie.AddShapeFont(std::move(font));
        std::vector<CShapeText*> texts;
        for (const std::string& piece : pieces) {
            SplitTextIntoLetters(movie, *f, piece);
            auto text = std::make_unique<CShapeText>(piece, piece, f, 20, 0);
            text->m_nLevel = movie.GetShapeParentCount();
            texts.push_back(text.get());
            movie.AddShapeParent(std::move(text));
        }
        for (int k = 0; k < frames; ++k) {
            CKeyFrame* kf = k == 0 ? doc->GetKeyFrame(0) : AddFrame(*doc, 5);
            kf->m_nTweens = 5;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const std::size_t perRow = texts.size() / static_cast<std::size_t>(rows);
                const ColorRef colour = i < perRow ? MakeRgb(200, 0, 0) : MakeRgb(0, 0, 200);
                auto state = std::make_unique<CTextByFrame>(texts[i], colour, colour, 1);
                state->SetPosition({100.0f + 30.0f * static_cast<float>(i % perRow),
                                    100.0f + 40.0f * static_cast<float>(i / perRow) + 10.0f * static_cast<float>(k)});
                std::unique_ptr<ShapeByFrame> s = std::move(state);
                ASSERT_TRUE(kf->AddShapeNoUndo(s, doc.get()));
            }
        }
        doc->m_Settings.m_strRippleMode = kind;
        ASSERT_TRUE(doc->OnSave(Path(name)));
    }

    // The texts of the text shapes from `base` that still stand in a frame, in order.
    static std::vector<std::string> ShownTexts(const CFunMovie& movie, int base) {
        std::vector<std::string> out;
        for (int i = base; i < movie.GetShapeParentCount(); ++i) {
            CShapeParent* p = movie.GetShapeParent(i);
            bool shown = false;
            for (int k = 0; k < movie.GetAltFrameCount(); ++k)
                shown = shown || movie.GetAltFrame(k)->FindShapeOfParent(p) != nullptr;
            if (!shown) continue;
            std::string t;
            p->GetText(t);
            out.push_back(t);
        }
        return out;
    }

    static int ShapesIn(const CFunMovie& movie, int k) { return movie.GetAltFrame(k)->GetShapeCount(); }

    static int RowMiddle(const CKeyFrame& kf) {
        int left = 1 << 30, right = -(1 << 30);
        for (int i = 0; i < kf.GetShapeCount(); ++i) {
            const RectI box = kf.GetShape(i)->Bounds();
            left = std::min(left, box.left);
            right = std::max(right, box.right);
        }
        return (left + right) / 2;
    }

    RippleRequest Request(const std::string& text, const std::string& path) const {
        RippleRequest r;
        r.text = text;
        r.face = "DejaVu Sans";
        r.fontSize = 20;
        r.templatePath = Path(path);
        return r;
    }

    ColourTable m_colours;
};

TEST_F(TextTemplates, ALetterTemplateIsCopiedUntilEveryLetterHasAShapeAndTheRestLeave) {
    SaveTemplate("abc.fun", "rippleL", {"A", "B", "C"}, 2);
    auto doc = NewDoc();
    CFunMovie& movie = *doc->GetMainMovie();
    const int base = ReadTextTemplate(*doc, movie, Path("abc.fun"));
    ASSERT_EQ(base, 0);
    ASSERT_EQ(movie.GetAltFrameCount(), 2);
    EXPECT_EQ(doc->m_Settings.m_strRippleMode, "rippleL");

    const int frames = GenerateRipple(*doc, movie, m_colours, base, Request("Hello", "abc.fun"));
    // One more read of three letters: two frames of its motion follow the first copy's.
    EXPECT_EQ(movie.GetShapeParentCount(), 6);
    EXPECT_EQ(frames, 4);
    ASSERT_EQ(movie.GetAltFrameCount(), 4);
    EXPECT_EQ(ShownTexts(movie, base), (std::vector<std::string>{"H", "e", "l", "l", "o"}));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ShapesIn(movie, k), 5) << "the sixth letter left frame " << k;

    // The second copy's letters wait in their first place until the first copy has moved, then
    // drop as the template's did; the row is centred on 304.
    CShapeParent* fourth = movie.GetShapeParent(3);
    const float y0 = movie.GetAltFrame(0)->FindShapeOfParent(fourth)->Position().y;
    const float y2 = movie.GetAltFrame(2)->FindShapeOfParent(fourth)->Position().y;
    const float y3 = movie.GetAltFrame(3)->FindShapeOfParent(fourth)->Position().y;
    EXPECT_EQ(y0, y2);
    EXPECT_EQ(y3 - y2, 10.0f);
    EXPECT_NEAR(RowMiddle(*movie.GetAltFrame(3)), kTemplateRowCentre, 1);

    // The letters keep their order left to right, with room between them.
    const CKeyFrame& last = *movie.GetAltFrame(3);
    for (int i = 1; i < 5; ++i) {
        const ShapeByFrame* a = last.FindShapeOfParent(movie.GetShapeParent(i - 1));
        const ShapeByFrame* b = last.FindShapeOfParent(movie.GetShapeParent(i));
        EXPECT_GE(b->Position().x - a->Position().x, a->GetWidth()) << i;
    }
}

TEST_F(TextTemplates, EveryKindOfCopyGivesEachLetterItsShape) {
    // "ripple" starts each copy two frames before the last one ends; any other kind plays the
    // copies side by side, every other one mirrored top to bottom.
    struct Case {
        const char* kind;
        int frames;
        int shapesInLastFrame;
    };
    for (const Case& c : {Case{"ripple", 4, 5}, Case{"plain", 3, 5}}) {
        const std::string file = std::string(c.kind) + ".fun";
        SaveTemplate(file, c.kind, {"A", "B", "C"}, 3);
        auto doc = NewDoc();
        CFunMovie& movie = *doc->GetMainMovie();
        const int base = ReadTextTemplate(*doc, movie, Path(file));
        ASSERT_GE(base, 0);
        EXPECT_EQ(GenerateRipple(*doc, movie, m_colours, base, Request("Hello", file)), c.frames) << c.kind;
        EXPECT_EQ(movie.GetShapeParentCount(), 6) << c.kind;
        EXPECT_EQ(ShownTexts(movie, base), (std::vector<std::string>{"H", "e", "l", "l", "o"})) << c.kind;
        EXPECT_EQ(ShapesIn(movie, movie.GetAltFrameCount() - 1), c.shapesInLastFrame) << c.kind;
        EXPECT_NEAR(RowMiddle(*movie.GetAltFrame(movie.GetAltFrameCount() - 1)), kTemplateRowCentre, 1) << c.kind;
    }
}

TEST_F(TextTemplates, EachRowOfATwoLayerTemplateTakesTheWholeText) {
    // Two rows of three letters: a shorter text leaves the surplus letters of each row, a longer
    // one copies both rows until each has a letter for every letter of the text. In every frame
    // each row then reads the text from left to right at its own height and in its own colour, the
    // second row's letters standing below the first's.
    SaveTemplate("layers.fun", "2layers", {"A", "B", "C", "A", "B", "C"}, 2, 2);
    for (const std::string text : {"Hi", "Hello World"}) {
        SCOPED_TRACE(text);
        auto doc = NewDoc();
        CFunMovie& movie = *doc->GetMainMovie();
        const int base = ReadTextTemplate(*doc, movie, Path("layers.fun"));
        ASSERT_GE(base, 0);
        ASSERT_GT(GenerateRipple(*doc, movie, m_colours, base, Request(text, "layers.fun")), 0);
        for (int k = 0; k < movie.GetAltFrameCount(); ++k) {
            const CKeyFrame& kf = *movie.GetAltFrame(k);
            ASSERT_EQ(ShapesIn(movie, k), 2 * static_cast<int>(text.size())) << k;
            std::vector<const ShapeByFrame*> rows[2];
            const float top = kf.GetShape(0)->Position().y;
            for (int i = 0; i < kf.GetShapeCount(); ++i) {
                const ShapeByFrame* s = kf.GetShape(i);
                const float dy = s->Position().y - top;
                const int row = std::abs(dy) < 1 ? 0 : 1;
                EXPECT_NEAR(dy, 40.0f * static_cast<float>(row), 1) << "frame " << k << " shape " << i;
                EXPECT_EQ(s->GetBodyColor(), row == 0 ? MakeRgb(200, 0, 0) : MakeRgb(0, 0, 200))
                    << "frame " << k << " shape " << i;
                rows[row].push_back(s);
            }
            for (auto& row : rows) {
                std::sort(row.begin(), row.end(), [](const ShapeByFrame* a, const ShapeByFrame* b) {
                    return a->Position().x < b->Position().x;
                });
                std::string read;
                for (const ShapeByFrame* s : row) {
                    std::string piece;
                    s->GetShapeParent()->GetText(piece);
                    read += piece;
                }
                std::string letters = text;  // a space's shape holds no text
                std::erase(letters, ' ');
                EXPECT_EQ(read, letters) << "frame " << k;
            }
            ASSERT_EQ(rows[0].size(), rows[1].size());
            for (std::size_t i = 0; i < rows[0].size(); ++i)
                EXPECT_EQ(rows[0][i]->Position().x, rows[1][i]->Position().x) << "frame " << k << " letter " << i;
        }
    }
}

TEST_F(TextTemplates, TextModesFollowTheTemplatesShapes) {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;
        const char* text;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        // Words: each shape a word, the last taking the rest; a text without spaces is one word.
        {"words", {"one", "two"}, "big cat", {"big", "cat"}},
        {"oneword", {"one", "two"}, "cat", {"cat"}},
        // Every shape holding the same text: each receives the whole text, none is removed.
        {"whole", {"Go", "Go", "Go"}, "Hi there", {"Hi there", "Hi there", "Hi there"}},
    };
    for (const Case& c : cases) {
        const std::string file = std::string(c.name) + ".fun";
        SaveTemplate(file, "plain", c.pieces, 2);
        auto doc = NewDoc();
        CFunMovie& movie = *doc->GetMainMovie();
        const int base = ReadTextTemplate(*doc, movie, Path(file));
        ASSERT_GE(base, 0) << c.name;
        EXPECT_GT(GenerateRipple(*doc, movie, m_colours, base, Request(c.text, file)), 0) << c.name;
        EXPECT_EQ(ShownTexts(movie, base), c.shown) << c.name;
    }
}

TEST_F(TextTemplates, AnEmptyTextChangesNothingAndTheRowFollowsTheOffset) {
    SaveTemplate("abc.fun", "rippleF", {"A", "B", "C"}, 2);
    auto doc = NewDoc();
    CFunMovie& movie = *doc->GetMainMovie();
    const int base = ReadTextTemplate(*doc, movie, Path("abc.fun"));
    EXPECT_EQ(GenerateRipple(*doc, movie, m_colours, base, Request("", "abc.fun")), 0);
    EXPECT_EQ(movie.GetShapeParentCount(), 3);
    EXPECT_EQ(ShownTexts(movie, base), (std::vector<std::string>{"A", "B", "C"}));

    RippleRequest r = Request("Yo", "abc.fun");
    r.timing.offsetX = 40;
    r.timing.offsetY = -5;
    ASSERT_GT(GenerateRipple(*doc, movie, m_colours, base, r), 0);
    EXPECT_EQ(ShownTexts(movie, base), (std::vector<std::string>{"Y", "o"}));
    EXPECT_NEAR(RowMiddle(*movie.GetAltFrame(movie.GetAltFrameCount() - 1)), kTemplateRowCentre + 40, 1);
}

TEST_F(TextTemplates, ATemplateReadAgainGivesEveryLetterTheNewText) {
    // The dialog reads its template again for every change; no letter of a later read may keep
    // the template's sample text.
    SaveTemplate("abc.fun", "rippleL", {"A", "B", "C"}, 2);
    auto doc = NewDoc();
    CFunMovie& movie = *doc->GetMainMovie();
    for (const char* text : {"Hello", "Hi"}) {
        const int base = ReadTextTemplate(*doc, movie, Path("abc.fun"));
        ASSERT_GE(base, 0) << text;
        ASSERT_GT(GenerateRipple(*doc, movie, m_colours, base, Request(text, "abc.fun")), 0) << text;
    }
    EXPECT_EQ(ShownTexts(movie, 0), (std::vector<std::string>{"H", "i"}));
}

class TemplateTimingTest : public DocTest {
protected:
    // Reads a saved two-frame movie of a square moving 120 px right over `tweens` tween frames
    // into the alternate frames of a new document.
    std::unique_ptr<CFunDoc> StagedSquare(int tweens, int frames = 2) {
        {
            auto src = NewDoc();
            CFunMovie& m = *src->GetMainMovie();
            src->GetKeyFrame(0)->m_nTweens = tweens;
            AddSquareTo(*src, m, 0, 100, 100, 20, MakeRgb(0, 0, 255));
            for (int k = 1; k < frames; ++k) {
                AddFrame(*src, tweens);
                auto copy = src->GetKeyFrame(0)->GetShape(0)->Clone();
                copy->MoveBy(120.0f * static_cast<float>(k), 0);
                src->GetKeyFrame(k)->AddShapeNoUndo(copy, src.get());
            }
            EXPECT_TRUE(src->OnSave(Path("square.fun")));
        }
        auto doc = NewDoc();
        EXPECT_TRUE(LoadMovieFile(*doc, *doc->GetMainMovie(), Path("square.fun"), true, false));
        return doc;
    }
    static float LeftOf(const CKeyFrame& kf) { return static_cast<float>(kf.GetShape(0)->Bounds().left); }

    ColourTable m_colours;
};

TEST_F(TemplateTimingTest, StretchBakesTheInBetweenStatesIntoNewKeyFrames) {
    auto doc = StagedSquare(11);
    CFunMovie& movie = *doc->GetMainMovie();
    TemplateTiming timing;
    timing.stretch = 3;
    timing.frameLimit = 10;
    ASSERT_EQ(ApplyTemplateTiming(*doc, movie, m_colours, timing), 4);
    // t = (11 + 1) / 3 = 4: the first key frame and its two copies tween 4 frames each, the
    // copies standing at steps 4 and 8 of the 11-step tween, a third and two thirds of the way.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(movie.GetAltFrame(k)->GetTweenCountFor(*doc), 4) << k;
    const float start = LeftOf(*movie.GetAltFrame(0));
    EXPECT_NEAR(LeftOf(*movie.GetAltFrame(1)) - start, 40.0f, 1.5f);
    EXPECT_NEAR(LeftOf(*movie.GetAltFrame(2)) - start, 80.0f, 1.5f);
    EXPECT_NEAR(LeftOf(*movie.GetAltFrame(3)) - start, 120.0f, 0.5f);
    EXPECT_EQ(movie.GetTweenCount(), 0) << "no tween outlives the stretch";

    // The frame limit cuts the frames past it, and only with a stretch above 1.
    auto limited = StagedSquare(0, 3);
    timing.frameLimit = 3;
    timing.stretch = 2;  // a count of 0 still gives one tween frame a span
    ASSERT_EQ(ApplyTemplateTiming(*limited, *limited->GetMainMovie(), m_colours, timing), 3);
    EXPECT_EQ(limited->GetMainMovie()->GetAltFrame(0)->GetTweenCountFor(*limited), 1);
    auto unstretched = StagedSquare(0, 3);
    timing.stretch = 1;
    EXPECT_EQ(ApplyTemplateTiming(*unstretched, *unstretched->GetMainMovie(), m_colours, timing), 3);
}

TEST_F(TemplateTimingTest, SpeedScalesEveryTweenCountButTheLast) {
    struct Case {
        int speed, tweens, expected;
    };
    for (const Case& c :
         {Case{0, 2, 6}, Case{1, 2, 4}, Case{2, 5, 5}, Case{3, 5, 2}, Case{3, 1, 1}, Case{4, 7, 2}, Case{4, 2, 1}}) {
        auto doc = StagedSquare(c.tweens, 3);
        CFunMovie& movie = *doc->GetMainMovie();
        const int lastBefore = movie.GetAltFrame(2)->GetTweenCountFor(*doc);
        TemplateTiming timing;
        timing.speed = c.speed;
        ApplyTemplateTiming(*doc, movie, m_colours, timing);
        EXPECT_EQ(movie.GetAltFrame(0)->GetTweenCountFor(*doc), c.expected) << c.speed << " " << c.tweens;
        EXPECT_EQ(movie.GetAltFrame(1)->GetTweenCountFor(*doc), c.expected) << c.speed << " " << c.tweens;
        EXPECT_EQ(movie.GetAltFrame(2)->GetTweenCountFor(*doc), lastBefore);
    }
}

TEST_F(TemplateTimingTest, ColourEntriesApplyUpToTheFirstUnusedOneAndTheOffsetMovesEveryFrame) {
    auto doc = StagedSquare(4);
    CFunMovie& movie = *doc->GetMainMovie();
    const float left = LeftOf(*movie.GetAltFrame(0));
    // The first entry is not in use: the later one is ignored.
    m_colours.entries[1] = {true, 0, 0, MakeRgb(0, 255, 0), MakeRgb(0, 0, 255)};
    TemplateTiming timing;
    timing.offsetX = 7;
    timing.offsetY = 3;
    ApplyTemplateTiming(*doc, movie, m_colours, timing);
    EXPECT_EQ(movie.GetAltFrame(0)->GetShape(0)->GetBodyColor(), MakeRgb(0, 0, 255));
    EXPECT_EQ(LeftOf(*movie.GetAltFrame(0)), left + 7);
    EXPECT_EQ(LeftOf(*movie.GetAltFrame(1)), left + 127);

    m_colours.entries[0] = m_colours.entries[1];
    ApplyTemplateTiming(*doc, movie, m_colours, TemplateTiming{});
    EXPECT_EQ(movie.GetAltFrame(0)->GetShape(0)->GetBodyColor(), MakeRgb(0, 255, 0));
}

}  // namespace
}  // namespace glim::test
