// Embedded SWF objects, FLV videos and FLV clips: their records through the
// document reader and writer (old versions too), boxes, copies, the clip's
// video queries and renaming, drawing and tweens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clip_fixture.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "kinds/embedded/embedded.h"
#include "kinds/embedded/embedded_draw.h"
#include "kinds/embedded/embedded_kind.h"
#include "kinds/embedded/embedded_records.h"
#include "model/registry/kind_registry.h"
#include "model/tween/tween_shape.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "support/test_doc.h"

namespace glim {
namespace {

// Follows embedded media from record text up to built tweens. The record tests write one object,
// cut or swap a single tag's value, and read the result back to compare either the fields or the
// error message. MediaScene supplies a filled document for the round trip, renaming and tween
// tests, while the box, copy and drawing tests build shapes directly. The scene's insertion order
// matters, because later tests pick its shapes by index.
constexpr ColorRef kPaperWhite = MakeRgb(255, 255, 255);

// Registration happens in the constructor, so the entries exist before a test opens a text, draws
// a state or looks up a tween builder through Kinds().
struct MediaDoc : test::ClipDoc {
    MediaDoc() {
        RegisterEmbeddedSwf(Kinds());
        RegisterFlvVideos(Kinds());
        RegisterFlvSprites(Kinds());
    }
};

// Drops the tag line and the value line after it.
std::string WithoutTag(std::string text, const std::string& tag) {
    // The tag must stand on a line of its own with a line break before it, so a tag that opens the
    // text is not found and the text comes back unchanged.
    const std::size_t at = text.find("\r\n" + tag + "\r\n");
    if (at == std::string::npos) return text;
    // The 4 counts the line breaks on both sides of the tag, so the search begins at the value's
    // first character. An empty value is found too, as its line break is right there.
    const std::size_t valueEnd = text.find("\r\n", at + tag.size() + 4);
    // The break before the tag stays and the one after the value goes, so the neighbouring lines
    // still join correctly. For "\r\n$w$\r\n320\r\n" the value ends at 10, and ten characters are
    // erased from index 2, leaving one line break.
    text.erase(at + 2, valueEnd - at);
    return text;
}

// Swaps the value but keeps the tag and both line breaks, so the record stays well formed and only
// the value's length changes. A tag that is not found leaves the text as it was.
std::string ReplaceValue(std::string text, const std::string& tag, const std::string& value) {
    const std::size_t at = text.find("\r\n" + tag + "\r\n");
    if (at == std::string::npos) return text;
    const std::size_t start = at + tag.size() + 4;
    // The length runs from the value's start to its line break. For an empty value it is 0, which
    // turns the replacement into an insertion.
    text.replace(start, text.find("\r\n", start) - start, value);
    return text;
}

TEST(EmbeddedSwf, RecordByVersionAndItsMessages) {
    CShapeSwf source("swf1a", "movies/intro.swf", RectI{0, 0, 550, 400});
    source.SetSwfParameters("?level=2");
    test::TestDoc writer;
    FunWriter out(writer);
    ASSERT_TRUE(fun::WriteSwfObject(source, out, writer, true));
    const std::string text = out.TakeText();
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test.
    ASSERT_EQ(text.rfind("$swp$\r\n", 0), 0u);
    // One search string spans all six tags, so it proves their order and that nothing stands
    // between them, as well as the values.
    EXPECT_NE(text.find("$lef$\r\n0\r\n$top$\r\n0\r\n$rig$\r\n550\r\n$bot$\r\n400\r\n$swfp$\r\nmovies/intro.swf\r\n"
                        "$parm$\r\n?level=2\r\n"),
              std::string::npos);
    // ReadSwfObject expects the text after the opening tag line. "$swp$" and its line break make
    // seven characters, which are cut here.
    const std::string body = text.substr(7);
    const std::string longPath(5119, 'p');
    const std::string longerPath(6000, 'q');

    struct Case {
        const char* what;
        int version;
        std::string lines;
        const char* message;  // null: read
        std::string path, parameters;
    } cases[] = {
        {"current", 94, body, nullptr, "movies/intro.swf", "?level=2"},
        {"first version with parameters", 83, body, nullptr, "movies/intro.swf", "?level=2"},
        {"before parameters", 82, WithoutTag(body, "$parm$"), nullptr, "movies/intro.swf", ""},
        {"parameters missing", 83, WithoutTag(body, "$parm$"), "expected $parm$ in CShapeSwf", "", ""},
        {"left missing", 94, WithoutTag(body, "$lef$"), "expected $lef$ in CShapeSwf", "", ""},
        {"bottom missing", 94, WithoutTag(body, "$bot$"), "expected $bot$ in CShapeSwf", "", ""},
        {"path missing", 94, WithoutTag(body, "$swfp$"), "expected $swfp$ in CShapeSwf", "", ""},
        {"5119-character path", 94, ReplaceValue(body, "$swfp$", longPath), nullptr, longPath, "?level=2"},
        {"longer path kept whole", 94, ReplaceValue(body, "$swfp$", longerPath), nullptr, longerPath, "?level=2"},
    };
    for (const Case& c : cases) {
        // The document's version decides whether $parm$ is expected. The same text without it
        // reads with empty parameters at 82 and fails at 83, so a change to that limit shows up in
        // this pair of cases.
        test::TestDoc doc(c.version);
        FunReader in(c.lines, doc);
        CShapeSwf read;
        const bool ok = fun::ReadSwfObject(in, doc, read);
        EXPECT_EQ(ok, c.message == nullptr) << c.what;
        if (c.message) {
            EXPECT_EQ(doc.LastMessage(), c.message) << c.what;
            // After a failed read only the message counts. What the half-read object holds is not
            // part of the test.
            continue;
        }
        EXPECT_EQ(read.GetName(), "swf1a") << c.what;
        EXPECT_EQ(read.GetSwfBounds(), (RectI{0, 0, 550, 400})) << c.what;
        EXPECT_EQ(read.GetVideoPath(), c.path) << c.what;
        EXPECT_EQ(read.GetSwfParameters(), c.parameters) << c.what;
    }
}

TEST(FlvVideo, RecordAndItsMessages) {
    test::TestDoc writer;
    FunWriter out(writer);
    CShapeFlv fresh;
    // The default-constructed video shows that writing succeeds with no size and no path set.
    ASSERT_TRUE(fun::WriteFlvVideo(fresh, out, writer, true));
    // A new video writes a zero size and an empty path after the parent's record.
    const std::string empty = out.TakeText();
    EXPECT_NE(empty.find("\r\n$w$\r\n0\r\n$h$\r\n0\r\n$flp$\r\n\r\n"), std::string::npos);
    // The tag, its line break and the blank value line take 5 + 2 + 2 = 9 characters, so the text
    // must end right after the empty path.
    EXPECT_EQ(empty.size(), empty.find("$flp$\r\n\r\n") + 9) << "no effects or path follow";

    CShapeFlv source("flv1a", "clips/walk.flv", 320, 240);
    // A second writer keeps the empty record out of this text, so the cut of seven characters
    // below removes this record's own tag line.
    FunWriter again(writer);
    ASSERT_TRUE(fun::WriteFlvVideo(source, again, writer, true));
    const std::string body = again.TakeText().substr(7);
    const std::string longPath(300, 'v');
    struct Case {
        const char* what;
        std::string lines;
        const char* message;
        std::string path;
    } cases[] = {
        {"written", body, nullptr, "clips/walk.flv"},
        {"path past 255 characters kept whole", ReplaceValue(body, "$flp$", longPath), nullptr, longPath},
        {"width missing", WithoutTag(body, "$w$"), "expected $w$ in CShapeFlv", ""},
        {"height missing", WithoutTag(body, "$h$"), "expected $h$ in CShapeFlv", ""},
        {"path missing", WithoutTag(body, "$flp$"), "expected $Flp$ in CShapeFlv", ""},
    };
    for (const Case& c : cases) {
        test::TestDoc doc;
        FunReader in(c.lines, doc);
        CShapeFlv read;
        // The expected result follows from the table: a case without a message must read, and a
        // case with one must fail.
        EXPECT_EQ(fun::ReadFlvVideo(in, doc, read), c.message == nullptr) << c.what;
        if (c.message) {
            EXPECT_EQ(doc.LastMessage(), c.message) << c.what;
            continue;
        }
        EXPECT_EQ(read.GetVideoWidth(), 320) << c.what;
        EXPECT_EQ(read.GetVideoHeight(), 240) << c.what;
        EXPECT_EQ(read.GetVideoPath(), c.path) << c.what;
    }
}

// An embedded SWF and an FLV clip in key frame 0 of the main movie.
struct MediaScene {
    MediaDoc doc;
    // Both pointers only observe. The objects belong to the movie inside doc, so they are valid no
    // longer than the scene itself.
    CShapeSwf* swf = nullptr;
    CShapeFlvSprite* clip = nullptr;
    MediaScene() {
        // The key frame has to exist first, since both states are placed into GetKeyFrame(0)
        // below.
        MediaDoc::AddFrame(doc.M());
        auto s = std::make_unique<CShapeSwf>("swf1a", "movies/intro.swf", RectI{0, 0, 550, 400});
        s->SetSwfParameters("?a=1");
        // The raw pointer is taken before the unique_ptr is moved into the movie. Afterwards s is
        // empty and could not supply it.
        swf = s.get();
        swf->AssignNextLevel(doc.M());
        doc.M().AddShapeParent(std::move(s));
        std::unique_ptr<ShapeByFrame> state = std::make_unique<CSwfByFrame>(swf);
        state->SetPosition({44, 3});
        doc.M().GetKeyFrame(0)->AddShapeNoUndo(state, &doc);
        // The offset places the video inside the clip's own movie, while the position set on the
        // state below places the clip in the main movie. The SWF goes in before the clip, so it is
        // index 0 and the clip index 1, both among the parents and in the key frame.
        clip = AddFlvClip(doc, doc.M(), "flv1a", "clips/walk.flv", 321, 241, {-160, -120});
        std::unique_ptr<ShapeByFrame> placed = std::make_unique<CFlvSpriteByFrame>(clip);
        placed->SetPosition({319, 203});
        doc.M().GetKeyFrame(0)->AddShapeNoUndo(placed, &doc);
    }
};

TEST(EmbeddedMedia, DocumentRoundTripKeepsEveryKindAndWritesTheSameText) {
    MediaScene s;
    std::string text;
    ASSERT_TRUE(s.doc.WriteText(text)) << s.doc.LastMessage();
    // Each tag is searched for with line breaks on both sides, so a match inside a longer value
    // does not count.
    for (const char* tag : {"$swp$", "$sws$", "$sfv$", "$fcs$", "$flv$", "$fls$"})
        EXPECT_NE(text.find(std::string("\r\n") + tag + "\r\n"), std::string::npos) << tag;

    MediaDoc read;
    ASSERT_TRUE(read.OpenText(text)) << read.FirstMessage();
    // Two parents are expected although three objects were made: the video is held by the clip's
    // movie and is not listed in the main one.
    ASSERT_EQ(read.M().GetShapeParentCount(), 2);
    auto* swf = dynamic_cast<CShapeSwf*>(read.M().GetShapeParent(0));
    auto* clip = dynamic_cast<CShapeFlvSprite*>(read.M().GetShapeParent(1));
    ASSERT_TRUE(swf && clip);
    EXPECT_EQ(swf->GetSwfBounds(), (RectI{0, 0, 550, 400}));
    EXPECT_EQ(swf->GetVideoPath(), "movies/intro.swf");
    EXPECT_EQ(swf->GetSwfParameters(), "?a=1");
    ASSERT_NE(clip->GetMovie(), nullptr);
    EXPECT_EQ(clip->GetMovie()->m_bFlvMovie, 1);
    ASSERT_NE(clip->GetVideo(), nullptr);
    EXPECT_EQ(clip->GetVideo()->GetVideoWidth(), 321);
    EXPECT_EQ(clip->GetVideo()->GetVideoHeight(), 241);
    std::string path;
    clip->GetVideoPath(path);
    EXPECT_EQ(path, "clips/walk.flv");
    const CKeyFrame* kf = read.M().GetKeyFrame(0);
    ASSERT_EQ(kf->GetShapeCount(), 2);
    EXPECT_NE(dynamic_cast<CSwfByFrame*>(kf->GetShape(0)), nullptr);
    EXPECT_NE(dynamic_cast<CFlvSpriteByFrame*>(kf->GetShape(1)), nullptr);
    EXPECT_EQ(kf->GetShape(0)->Position().x, 44);
    // The video's offset lives one level down, in the clip's inner key frame, so it is checked
    // apart from the clip's position in the main movie.
    const CKeyFrame* inner = clip->GetMovie()->GetKeyFrame(0);
    ASSERT_EQ(inner->GetShapeCount(), 1);
    EXPECT_EQ(inner->GetShape(0)->Position().x, -160);
    EXPECT_EQ(inner->GetShape(0)->Position().y, -120);

    // Writing the read document again and comparing whole texts catches lost or reordered data
    // that the field checks above do not look at.
    std::string again;
    ASSERT_TRUE(read.WriteText(again));
    EXPECT_EQ(again, text);
}

TEST(EmbeddedMedia, BoxesThroughTheInstanceTransform) {
    CShapeSwf swf("swf1a", "a.swf", RectI{0, 0, 550, 400});
    CSwfByFrame s(&swf);
    EXPECT_EQ(s.Bounds(), (RectI{0, 0, 550, 400}));
    // Turned by 90 degrees the width and the height exchange.
    s.SetScaleX(0), s.SetScaleY(0), s.SetCosTerm(1), s.SetSinTerm(-1);
    // Only the sizes are compared, because the signs of the sine terms decide on which side of the
    // origin the turned box lies.
    const RectI turned = s.Bounds();
    EXPECT_EQ(turned.right - turned.left, 400);
    EXPECT_EQ(turned.bottom - turned.top, 550);
    // A rectangle of no width still gets a box one pixel wide.
    CShapeSwf thin("swf2a", "b.swf", RectI{0, 0, 0, 30});
    CSwfByFrame t(&thin);
    t.SetPosition({5, 5});
    // The width of 0 is widened to 1, giving 5 to 6, while the height of 30 is kept, giving 5 to
    // 35.
    EXPECT_EQ(t.Bounds(), (RectI{5, 5, 6, 35}));

    CShapeFlv flv("flv1a", "v.flv", 320, 240);
    CFlvByFrame v(&flv);
    v.SetPosition({10, 20});
    v.SetScaleX(2), v.SetScaleY(2);
    // The scale applies to the size and the position is added after it: 10 + 2 * 320 = 650 and 20
    // + 2 * 240 = 500.
    EXPECT_EQ(v.Bounds(), (RectI{10, 20, 650, 500}));
    // The float box is the video's own, at the offset alone.
    const RectF own = v.BoundsF();
    // The state is at (10, 20) with scale 2, yet neither shows here: left is 0 and right is 320,
    // not 650. Code that needs the box on the stage has to use Bounds().
    EXPECT_EQ(own.left, 0);
    EXPECT_EQ(own.top, 0);
    EXPECT_EQ(own.right, 320);
    EXPECT_EQ(own.bottom, 240);
    CShapeFlv zero("flv2a", "w.flv", 0, 0);
    CFlvByFrame z(&zero);
    const RectI dot = z.Bounds();
    EXPECT_EQ(dot.right - dot.left, 1);
    EXPECT_EQ(dot.bottom - dot.top, 1);
}

TEST(EmbeddedMedia, CopiesShareNothingAndParametersFollowTheSelection) {
    CShapeSwf swf("swf1a", "a.swf", RectI{1, 2, 30, 40});
    swf.SetSwfParameters("?x");
    auto copy = swf.CloneWithName("swf2a");
    auto* c = dynamic_cast<CShapeSwf*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetName(), "swf2a");
    EXPECT_EQ(c->GetVideoPath(), "a.swf");
    EXPECT_EQ(c->GetSwfBounds(), (RectI{1, 2, 30, 40}));
    // The state stands on the copy, so the parameters it sets must reach the copy and leave the
    // first object at "?x".
    CSwfByFrame state(c);
    // The call reports whether it changed anything. An unselected state answers false, and the
    // same call succeeds once Select() has run.
    EXPECT_FALSE(state.SetParentSwfParameters("?y")) << "not selected";
    state.Select();
    EXPECT_TRUE(state.SetParentSwfParameters("?y"));
    EXPECT_EQ(c->GetSwfParameters(), "?y");
    EXPECT_EQ(swf.GetSwfParameters(), "?x");

    CShapeFlv flv("flv1a", "v.flv", 64, 48);
    // Clone keeps the name, unlike CloneWithName above, which puts the given one in its place.
    auto vc = flv.Clone();
    auto* v = dynamic_cast<CShapeFlv*>(vc.get());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetName(), "flv1a");
    EXPECT_EQ(v->GetVideoWidth(), 64);
    EXPECT_EQ(v->GetVideoHeight(), 48);
    EXPECT_EQ(v->GetVideoPath(), "v.flv");
}

TEST(FlvClip, RenamesItsVideoAndAnswersForItWhileItHoldsOnlyTheVideo) {
    MediaScene s;
    CShapeFlvSprite* clip = s.clip;
    CShapeFlv* video = clip->GetVideo();
    ASSERT_NE(video, nullptr);
    // 321 x 241 lies at (-160, -120), as 320 x 240 does.
    EXPECT_EQ(clip->GetMovie()->GetKeyFrame(0)->GetShape(0)->Position(), (PointF{-160, -120}));
    auto* state = dynamic_cast<CFlvSpriteByFrame*>(s.doc.M().GetKeyFrame(0)->GetShape(1));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetHandleColour().green, 120);
    // A state is renamed through its clip, as the rename commands do.
    state->GetShapeParent()->SetName("intro");
    EXPECT_EQ(clip->GetName(), "intro");
    EXPECT_EQ(video->GetName(), "intro");

    // A second shape in the clip's key frame: the video keeps its name.
    s.doc.AddSquare(*clip->GetMovie(), 0, 0, 0);
    // The clip takes the new name, but the video is no longer alone in the key frame, so it stays
    // at "intro" from the step before.
    clip->SetName("outro");
    EXPECT_EQ(clip->GetName(), "outro");
    EXPECT_EQ(video->GetName(), "intro");

    // A second key frame: no video answers.
    MediaDoc::AddFrame(*clip->GetMovie());
    // The steps build on each other: the square added above is still there, so the clip now has
    // both an extra shape and an extra key frame.
    EXPECT_EQ(clip->GetVideo(), nullptr);
    std::string path = "unchanged";
    // Without a video the argument is not touched, not even cleared, so a caller must give the
    // string a sensible value beforehand.
    clip->GetVideoPath(path);
    EXPECT_EQ(path, "unchanged");
}

TEST(EmbeddedMedia, DrawsTheBoxWithBothDiagonals) {
    CShapeFlv flv("flv1a", "v.flv", 40, 20);
    CFlvByFrame v(&flv);
    v.SetPosition({10, 10});
    MediaDoc doc;
    RasterCanvas canvas;
    canvas.Create(80, 50);
    canvas.FillRect(RectI{0, 0, 80, 50}, kPaperWhite);
    draw::StateDrawArgs a;
    a.canvas = &canvas;
    a.noMarks = true;
    draw::DrawState(doc.Kinds(), v, a);
    // Any colour other than the paper counts as drawn, so the test does not depend on the line
    // colour.
    const auto dark = [&](int x, int y) { return canvas.GetPixel(x, y) != kPaperWhite; };
    EXPECT_TRUE(dark(30, 10)) << "top edge";
    EXPECT_TRUE(dark(10, 20)) << "left edge";
    EXPECT_TRUE(dark(30, 20)) << "the diagonals cross in the middle";
    // The box spans (10, 10) to (50, 30). At height 14 the diagonals pass near x = 18 and x = 42,
    // so x = 30 lies well between them.
    EXPECT_FALSE(dark(30, 14)) << "inside, off the lines";
    EXPECT_FALSE(dark(60, 40)) << "outside";
}

TEST(EmbeddedMedia, EachKindBuildsItsTween) {
    struct Case {
        const char* what;
        int kind;  // 0 SWF, 1 video, 2 FLV clip
        bool mask;
        std::size_t tweens;
    } cases[] = {
        {"SWF", 0, false, 1},          {"mask SWF: never a mask tween", 0, true, 1},
        {"video", 1, false, 1},        {"FLV clip", 2, false, 1},
        {"mask FLV clip", 2, true, 2},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps mask flags, key frames and tweens from carrying over
        // into the next one.
        MediaScene s;
        MediaDoc::AddFrame(s.doc.M());
        ShapeByFrame* start = nullptr;
        CFunMovie* movie = &s.doc.M();
        if (c.kind == 0) start = s.doc.M().GetKeyFrame(0)->GetShape(0);
        if (c.kind == 1) {
            // The video lies inside the clip, so its tween belongs to the clip's movie. That movie
            // gets a second key frame of its own, as the one added to the main movie cannot end
            // this tween.
            movie = s.clip->GetMovie();
            MediaDoc::AddFrame(*movie);
            start = movie->GetKeyFrame(0)->GetShape(0);
        }
        if (c.kind == 2) start = s.doc.M().GetKeyFrame(0)->GetShape(1);
        // The mask flag belongs to the shape's parent, not to the state in the key frame.
        start->GetShapeParent()->SetMask(c.mask ? 1 : 0);
        const KindEntry* entry = s.doc.Kinds().Find(*start);
        ASSERT_TRUE(entry && entry->buildTweens) << c.what;
        TweenBuildArgs args;
        args.tweenCount = 2;
        args.next[0] = movie->GetKeyFrame(1);
        // Tweens are counted as a difference, so the check holds whatever the movie had before.
        const int before = movie->GetTweenCount();
        EXPECT_EQ(entry->buildTweens(*start, args, *movie, s.doc), static_cast<int>(c.tweens)) << c.what;
        ASSERT_EQ(movie->GetTweenCount() - before, static_cast<int>(c.tweens)) << c.what;
        // The last tween is the ordinary one in every case. A masked FLV clip adds its mask
        // variant first, at index before, and that one does not report itself as an FLV clip
        // tween.
        const CTweenShape* t = movie->GetTween(movie->GetTweenCount() - 1);
        EXPECT_TRUE(t->IsSymbolTween()) << c.what;
        EXPECT_EQ(t->IsSwfTween(), c.kind == 0) << c.what;
        EXPECT_EQ(t->IsFlvTween(), c.kind == 1) << c.what;
        EXPECT_EQ(t->IsFlvSpriteTween(), c.kind == 2) << c.what;
        if (c.mask && c.kind == 2) {
            EXPECT_FALSE(movie->GetTween(before)->IsFlvSpriteTween()) << "the mask variant";
        }
    }
}

}  // namespace
}  // namespace glim
