// Movie Width/Height, Movie Speed and Set Play Directory: what a confirmed dialog changes in the
// document, its shapes and tween counts, and the application's defaults.

#include "editor/commands/preview_movie_settings.h"

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/commands/preview_commands.h"
#include "support/clip_shapes.h"

namespace glim::test {
namespace {

using namespace glim::editor;

struct SettingsShell : PlayShell {
    bool IsPlaying() const override { return playing; }
    bool playing = false;
};

using MovieSettings = DocTest;

// Shapes move against the change by half of it, rounded towards zero, if the dialog's option is
// on. Growing by 50 gives -25, growing by 3 gives -1, shrinking by 3 gives 1, and growing by 1
// moves nothing.
TEST_F(MovieSettings, SizeChangeMovesShapesByHalfTheChange) {
    struct Case {
        const char* name;
        int fromW, fromH, toW, toH;
        bool addToRightAndBottom;
        int dx, dy;
        bool modified;
    };
    // With the option off the size still changes but shapes stay put. An unchanged size is
    // accepted without marking the document modified.
    const Case cases[] = {
        {"grow 50", 550, 400, 600, 450, true, -25, -25, true},
        {"shrink 50", 600, 450, 550, 400, true, 25, 25, true},
        {"grow 3, truncated", 550, 400, 553, 403, true, -1, -1, true},
        {"shrink 3", 550, 400, 547, 397, true, 1, 1, true},
        {"grow 1", 550, 400, 551, 401, true, 0, 0, true},
        {"unchecked", 550, 400, 600, 450, false, 0, 0, true},
        {"unchanged", 550, 400, 550, 400, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        doc->m_Settings.m_nMovieWidth = static_cast<unsigned>(c.fromW);
        doc->m_Settings.m_nMovieHeight = static_cast<unsigned>(c.fromH);
        doc->SetModifiedFlag(false);
        CFunMovie& movie = *doc->GetMainMovie();
        // A second frame is added so that the shift is checked on shapes in two different frames,
        // not just the first.
        AddFrame(*doc, 0);
        NSidedByFrame* first = AddSquareTo(*doc, movie, 0, 100, 100, 20, MakeRgb(255, 0, 0));
        NSidedByFrame* second = AddSquareTo(*doc, movie, 1, 300, 200, 20, MakeRgb(255, 0, 0));
        // The bounds are copied before the command runs, since the same shapes are measured again
        // afterwards.
        const RectI before[] = {first->Bounds(), second->Bounds()};
        app::CFunApp app;
        SettingsShell shell;
        // This stays empty until the dialog callback runs, so the later ASSERT also proves that
        // the dialog was asked.
        std::optional<MovieSizeChoice> shown;
        int centred = 0;
        ASSERT_TRUE(MovieSizeCommand(
            *doc, app, shell,
            [&](const MovieSizeChoice& current) -> std::optional<MovieSizeChoice> {
                shown = current;
                return MovieSizeChoice{c.toW, c.toH, c.addToRightAndBottom};
            },
            [&] { ++centred; }));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->width, c.fromW);
        EXPECT_EQ(shown->height, c.fromH);
        // The dialog opens with the option off; moving shapes takes a deliberate choice.
        EXPECT_FALSE(shown->addToRightAndBottom);
        EXPECT_EQ(doc->m_Settings.m_nMovieWidth, static_cast<unsigned>(c.toW));
        EXPECT_EQ(doc->m_Settings.m_nMovieHeight, static_cast<unsigned>(c.toH));
        EXPECT_EQ(app.m_nMovieWidth, c.toW) << "the defaults of new movies follow, changed or not";
        EXPECT_EQ(app.m_nMovieHeight, c.toH);
        EXPECT_EQ(doc->IsModified(), c.modified);
        // The centring callback runs once per confirmed dialog, even if the size is the same.
        EXPECT_EQ(centred, 1);
        const RectI after[] = {first->Bounds(), second->Bounds()};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(after[i].left - before[i].left, c.dx) << "shape " << i;
            EXPECT_EQ(after[i].top - before[i].top, c.dy) << "shape " << i;
        }
    }
}

// Counts scale with the speed in key frames, in the main movie and in nested clips alike, when
// their tween unit is 1.
TEST_F(MovieSettings, SpeedRescalesCountedTweensThroughTheMovieTree) {
    struct Case {
        int from, to, tweens, expected;
    };
    // The results fit a rule that counts the key frame along with its tweens. From 12 to 24, 5
    // tweens make 6 frames, doubled to 12, less the key frame is 11; 0 tweens become 1. From 24 to
    // 12, 6 frames halve to 3, leaving 2, and a count of 0 stays 0 instead of going negative.
    const Case cases[] = {{12, 24, 5, 11}, {12, 24, 0, 1}, {24, 12, 5, 2}, {24, 12, 0, 0}, {12, 12, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to << " with " << c.tweens);
        auto doc = NewDoc();
        doc->m_Settings.m_nFrameRate = static_cast<unsigned>(c.from);
        doc->SetModifiedFlag(false);
        CFunMovie& movie = *doc->GetMainMovie();
        CKeyFrame* top = doc->GetKeyFrame(0);
        top->SetTweenUnit(1);
        top->m_nTweens = c.tweens;
        // A frame counted in frames keeps its count.
        CKeyFrame* framed = AddFrame(*doc, 7);
        // A clip inside a clip: both nested movies are rescaled.
        CShapeSprite* outer = AddClipTo(*doc, movie, "outer");
        CShapeSprite* inner = AddClipTo(*doc, *outer->GetMovie(), "inner");
        // The inner clip lies in the outer clip's movie, so reaching it takes a walk deeper than
        // the main movie's own clips.
        for (CShapeSprite* clip : {outer, inner}) {
            CKeyFrame* kf = clip->GetMovie()->GetKeyFrame(0);
            kf->SetTweenUnit(1);
            kf->m_nTweens = c.tweens;
        }
        app::CFunApp app;
        SettingsShell shell;
        ASSERT_TRUE(MovieSpeedCommand(*doc, app, shell, [&](int current) -> std::optional<int> {
            EXPECT_EQ(current, c.from);
            return c.to;
        }));
        // Counts are read after the command, so they are resolved against the document at its new
        // speed.
        EXPECT_EQ(top->GetTweenCountFor(*doc), c.expected);
        EXPECT_EQ(outer->GetMovie()->GetKeyFrame(0)->GetTweenCountFor(*doc), c.expected);
        EXPECT_EQ(inner->GetMovie()->GetKeyFrame(0)->GetTweenCountFor(*doc), c.expected);
        EXPECT_EQ(framed->GetTweenCountFor(*doc), 7);
        EXPECT_EQ(doc->m_Settings.m_nFrameRate, static_cast<unsigned>(c.to));
        EXPECT_EQ(app.m_nFrameRate, c.to);
        // Confirming the same speed succeeds but leaves the document unmodified.
        EXPECT_EQ(doc->IsModified(), c.from != c.to);
    }
}

TEST_F(MovieSettings, RefusalsAndThePlayDirectory) {
    auto doc = NewDoc();
    doc->m_strWorkFolder = "/old/place";
    app::CFunApp app;
    SettingsShell shell;
    // Builds a dialog that answers with a fixed size. The inner function copies w and h because it
    // is used after this call has returned.
    const auto size = [](int w, int h) {
        return [=](const MovieSizeChoice&) -> std::optional<MovieSizeChoice> { return MovieSizeChoice{w, h, false}; };
    };
    // Cancel and out-of-range answers change nothing.
    EXPECT_FALSE(MovieSizeCommand(*doc, app, shell, [](const MovieSizeChoice&) { return std::nullopt; }, {}));
    // Sizes run from 1 to 2880: 0 and 2881 are refused, while 2880 x 1 is accepted. That accepted
    // call passes an empty centring callback, so the command must cope without one.
    EXPECT_FALSE(MovieSizeCommand(*doc, app, shell, size(0, 300), {}));
    EXPECT_FALSE(MovieSizeCommand(*doc, app, shell, size(550, 2881), {}));
    EXPECT_TRUE(MovieSizeCommand(*doc, app, shell, size(2880, 1), {}));
    // A speed of 61 or 0 is refused.
    EXPECT_FALSE(MovieSpeedCommand(*doc, app, shell, [](int) { return 61; }));
    EXPECT_FALSE(MovieSpeedCommand(*doc, app, shell, [](int) { return 0; }));
    EXPECT_EQ(doc->m_Settings.m_nMovieWidth, 2880u);

    EXPECT_FALSE(SetPlayDirectoryCommand(*doc, shell, [](const std::string&) { return std::nullopt; }));
    EXPECT_EQ(doc->m_strWorkFolder, "/old/place");
    std::string shown;
    EXPECT_TRUE(SetPlayDirectoryCommand(*doc, shell, [&](const std::string& current) -> std::optional<std::string> {
        shown = current;
        return Path("plays");
    }));
    // The dialog is offered the folder in use before the change, and the answer then replaces it.
    EXPECT_EQ(shown, "/old/place");
    EXPECT_EQ(doc->m_strWorkFolder, Path("plays"));

    // Nothing while a preview plays.
    shell.playing = true;
    int asked = 0;
    EXPECT_FALSE(SetPlayDirectoryCommand(*doc, shell, [&](const std::string&) -> std::optional<std::string> {
        ++asked;
        return "x";
    }));
    EXPECT_FALSE(IsMovieSettingsCommandEnabled(*doc, shell));
    // Zero shows that the dialog was never opened, not merely that its answer was thrown away.
    EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace glim::test
