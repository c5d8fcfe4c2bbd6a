// Key-frame, frame-group and scene records through the document writer and reader.

#include <gtest/gtest.h>

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/records/key_frame_records.h"
#include "formats/fun/records/scene_records.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_test_support.h"
#include "model/movie/scene.h"

namespace glim::test {
namespace {

// The file format's context, keeping its messages and bug-report lines.
struct RecordsDoc : FunDocContext {
    RecordsDoc() { Kinds().AddKind(TestShapeKindEntry()); }
    // Supplies the unit for newly appended frames: the first test sets 1 and then finds "$tu$"
    // followed by 1 in the record.
    int GetTweenUnitSetting() const override { return m_nTweenUnit; }
    // Messages and bug-report lines go to separate lists, so a test can check the text and the
    // count of each without anything being shown.
    void ShowMessage(const std::string& text) override { m_Messages.push_back(text); }
    void TraceToBugReport(const std::string& text) override { m_Traces.push_back(text); }
    int m_nTweenUnit = 0;
    std::vector<std::string> m_Messages;
    std::vector<std::string> m_Traces;
};
using RecordsFixture = MovieFixtureOf<RecordsDoc>;

// The last line gets its CR LF too, and an empty string gives an empty line, which the "tweens
// empty" case relies on. The text is copied before returning, so the pointers need to last only
// for the call.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

TEST(KeyFrameRecord, PlainKeyFrameIsWrittenLineByLine) {
    RecordsFixture f(1);
    // Must come before the frame is appended, because the frame takes its unit from the setting
    // when it is made.
    f.doc.m_nTweenUnit = 1;
    CKeyFrame* kf = f.movie.AppendNewKeyFrame();
    kf->SetText("Start");
    FunWriter out(f.doc);
    ASSERT_TRUE(fun::WriteKeyFrame(out, f.doc, *kf, true));
    EXPECT_EQ(out.Text(), Lines({"$kf$", "$n$", "Start", "$g$", "-1", "$t$", "-1", "$tu$", "1", "$sl$", "0", "$ss$",
                                 "0", "$nsh$", "0"}));

    // A group's record ends after its name and group link. It has none of the tween, sound or
    // shape lines of a key frame, so the two kinds need separate readers.
    FunWriter group(f.doc);
    CFrameGroup g;
    g.CreateInitialState();
    g.SetText("Act 1");
    ASSERT_TRUE(fun::WriteKeyFrame(group, f.doc, g, true));
    EXPECT_EQ(group.Text(), Lines({"$gf$", "$n$", "Act 1", "$g$", "-1"}));
}

TEST(KeyFrameRecord, RoundTripKeepsEveryFieldAndLongOrMultiLineLabels) {
    RecordsFixture f(2);
    // The reader decides by version which tags to expect, so the current version is needed for the
    // fields written below.
    f.doc.m_nFileVersion = kProgramVersion;
    CKeyFrame* kf = f.Frame(1);
    kf->SetGroup(f.Frame(0));
    kf->m_nTweens = 12;
    kf->m_nTweenUnit = 1;
    kf->m_nSlide = 4;
    kf->m_bStreamSound = 1;
    const std::string longLabel(3000, 'x');
    kf->SetText(longLabel + "\r\nsecond line");
    auto sound = std::make_unique<CSwfSound>("a.wav");
    // Another sound is put in the movie first, so that "a.wav" lands at index 1. The "$fs$" value
    // of 1 checked below then proves that the real index is written and not a plain 0.
    f.movie.AddSound(std::make_unique<CSwfSound>("other.wav"));
    kf->AddSound(sound.get());
    // The frame holds only a pointer to the sound; the movie becomes the owner, which keeps that
    // pointer valid.
    f.movie.AddSound(std::move(sound));
    kf->AddAction(std::make_unique<TestAction>());
    f.Place(1, f.AddParent("p", 0), 2.5f);

    FunWriter out(f.doc);
    ASSERT_TRUE(fun::WriteKeyFrame(out, f.doc, *kf, true));
    const std::string text = out.Text();
    // Pins the order after the shape count: the sound index, then the action, then the shape with
    // its 2.5 position.
    EXPECT_NE(text.find("$nsh$\r\n1\r\n$fs$\r\n1\r\n$tac$\r\n$tsh$\r\n$x$\r\n2.5\r\n"), std::string::npos);

    FunReader in(text, f.doc);
    // The opening tag belongs to the caller. ReadKeyFrame starts at the name, so the tag has to be
    // consumed first.
    ASSERT_TRUE(in.Expect("$kf$", "test"));
    CKeyFrame back;
    back.CreateInitialState();
    ASSERT_TRUE(fun::ReadKeyFrame(in, f.doc, back));
    // The link is stored as index 0 and resolved through the context's movie, so it finds the
    // fixture's frame although `back` is in no movie.
    EXPECT_EQ(back.GetGroup(), f.Frame(0));
    EXPECT_EQ(back.m_nTweens, 12);
    EXPECT_EQ(back.m_nTweenUnit, 1);
    EXPECT_EQ(back.m_nSlide, 4);
    EXPECT_EQ(back.m_bStreamSound, 1);
    EXPECT_EQ(back.m_strName, longLabel + " second line");
    EXPECT_EQ(back.GetShapeCount(), 0);  // no empty entries reserved for the shapes
    // The read stops after the shape count and leaves the sound line unread, for whoever reads the
    // records that follow.
    EXPECT_EQ(std::string(in.ReadString()), "$fs$");
    EXPECT_TRUE(f.doc.m_Messages.empty());
}

TEST(KeyFrameRecord, WriteStopsAtASoundOrShapeThatCannotBeWritten) {
    RecordsFixture f(1);
    // This sound is never added to the movie, so there is no index to write for it and the record
    // fails.
    CSwfSound stray("stray.wav");
    f.Frame(0)->AddSound(&stray);
    FunWriter out(f.doc);
    EXPECT_FALSE(fun::WriteKeyFrame(out, f.doc, *f.Frame(0), true));
    // A partial write takes the index in the copy list, where the sound is not.
    auto sound = std::make_unique<CSwfSound>("s.wav");
    CKeyFrame* kf = f.movie.AppendNewKeyFrame();
    kf->AddSound(sound.get());
    f.movie.AddSound(std::move(sound));
    FunWriter all(f.doc), part(f.doc);
    // The same frame succeeds in a full write, where the sound's index in the movie is used, so
    // the partial failure comes from the last argument alone.
    EXPECT_TRUE(fun::WriteKeyFrame(all, f.doc, *kf, true));
    EXPECT_FALSE(fun::WriteKeyFrame(part, f.doc, *kf, false));

    auto s = std::make_unique<TestShape>(f.AddParent("p", 0));
    // Makes the shape refuse to write; the frame's writer must pass that failure on instead of
    // returning a record that lacks a shape.
    s->failWrite = true;
    std::unique_ptr<ShapeByFrame> shape = std::move(s);
    CKeyFrame* third = f.movie.AppendNewKeyFrame();
    third->AddShapeNoUndo(shape);
    FunWriter broken(f.doc);
    EXPECT_FALSE(fun::WriteKeyFrame(broken, f.doc, *third, true));
    // `stray` is a local declared after the fixture and is destroyed before it, so the frame must
    // let go of its pointer first.
    f.Frame(0)->m_FrameSounds.clear();
    stray.Release();
}

struct ReadCase {
    const char* name;
    int version;
    std::string text;
    int result;
    const char* message;  // empty when the read succeeds
    // This and the slide are compared only in cases whose message is empty.
    int tweenUnit;
    int slide;
};

TEST(KeyFrameRecord, ReaderFollowsTheVersionThresholdsAndChecksEveryValue) {
    const ReadCase cases[] = {
        {"version 12 has no later tags", 12, Lines({"$name$", "L", "$group$", "-1", "$ntweens$", "3"}), 1, "", 0, 0},
        {"version 38 has slide and shape count", 38,
         Lines({"$n$", "L", "$g$", "-1", "$t$", "3", "$sl$", "7", "$nsh$", "0"}), 1, "", 0, 7},
        {"version 43 has the tween unit", 43,
         Lines({"$n$", "L", "$g$", "0", "$t$", "3", "$tu$", "1", "$sl$", "0", "$ss$", "1", "$nsh$", "0"}), 1, "", 1, 0},
        {"missing name", 94, Lines({"$x$"}), 0, "expected $name$ in CKeyFrame", 0, 0},
        {"missing group", 94, Lines({"$n$", "L", "$t$"}), 0, "expected $group$ in CKeyFrame", 0, 0},
        {"missing tweens", 94, Lines({"$n$", "L", "$g$", "-1", "$x$"}), 0, "expected $ntweens$ in CKeyFrame", 0, 0},
        {"missing tween unit", 94, Lines({"$n$", "L", "$g$", "-1", "$t$", "1", "$sl$"}), 0,
         "expected $tu$ in CKeyFrame", 0, 0},
        {"stream flag 2", 94, Lines({"$n$", "L", "$g$", "-1", "$t$", "1", "$tu$", "0", "$sl$", "0", "$ss$", "2"}), 0,
         "bad value for $ss$ in CKeyFrame", 0, 0},
        {"group past the end", 94, Lines({"$n$", "L", "$g$", "5"}), 0, "bad value for $group$ in CKeyFrame", 0, 0},
        {"negative group", 94, Lines({"$n$", "L", "$g$", "-3"}), 0, "bad value for $group$ in CKeyFrame", 0, 0},
        {"group slot not read yet", 94, Lines({"$n$", "L", "$g$", "1"}), 0, "bad value for $group$ in CKeyFrame", 0, 0},
        {"negative tweens", 94, Lines({"$n$", "L", "$g$", "-1", "$t$", "-2"}), 0,
         "bad value for $ntweens$ in CKeyFrame", 0, 0},
        // Text that is no number is refused, not read as 0.
        {"tweens nan", 94, Lines({"$n$", "L", "$g$", "-1", "$t$", "nan"}), 0, "bad value for $ntweens$ in CKeyFrame", 0,
         0},
        {"tweens a word", 94, Lines({"$n$", "L", "$g$", "-1", "$t$", "three"}), 0,
         "bad value for $ntweens$ in CKeyFrame", 0, 0},
        {"tweens empty", 94, Lines({"$n$", "L", "$g$", "-1", "$t$", ""}), 0, "bad value for $ntweens$ in CKeyFrame", 0,
         0},
        {"tweens in exponent form past the most", 94, Lines({"$n$", "L", "$g$", "-1", "$t$", "1e9"}), 0,
         "bad value for $ntweens$ in CKeyFrame", 0, 0},
        {"tweens with blanks and a fraction", 12, Lines({"$name$", "L", "$group$", "-1", "$ntweens$", " 3.5 "}), 1, "",
         0, 0},
        {"huge shape count", 94,
         Lines({"$n$", "L", "$g$", "-1", "$t$", "1", "$tu$", "0", "$sl$", "0", "$ss$", "0", "$nsh$", "2000000000"}), 0,
         "bad value for $nsh$ in CKeyFrame", 0, 0},
        {"truncated", 94, Lines({"$n$", "L", "$g$", "-1"}), 0, "expected $ntweens$ in CKeyFrame", 0, 0},
    };
    // Version 12 text ends at the tweens, 38 adds the slide and shape count, and 43 adds the tween
    // unit and stream flag. Messages name the long tag, "$group$", even where the text uses the
    // short "$g$".
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordsFixture f(1);
        // Sets the bounds for group numbers: -1 means none, 0 is a frame that exists, 1 is an
        // empty slot, and 5 and -3 lie outside the list.
        f.movie.SetKeyFrameCount(2);  // slot 1 announced but not read yet
        f.doc.m_nFileVersion = c.version;
        FunReader in(c.text, f.doc);
        // Built with unit 5, yet the version 12 and 38 cases, whose text has no "$tu$", must end
        // with unit 0.
        CKeyFrame kf(5);
        kf.CreateInitialState();
        EXPECT_EQ(fun::ReadKeyFrame(in, f.doc, kf) ? 1 : 0, c.result);
        if (*c.message) {
            ASSERT_EQ(f.doc.m_Messages.size(), 1u);
            EXPECT_EQ(f.doc.m_Messages[0], c.message);
        } else {
            EXPECT_TRUE(f.doc.m_Messages.empty());
            EXPECT_EQ(kf.m_nTweenUnit, c.tweenUnit);
            EXPECT_EQ(kf.m_nSlide, c.slide);
            // The successful cases share this value. " 3.5 " gives 3 as well: the blanks are
            // ignored and the fraction is dropped.
            EXPECT_EQ(kf.m_nTweens, 3);
        }
    }
}

TEST(KeyFrameRecord, GroupLinksThatWouldLoopAreRefused) {
    RecordsFixture f(2);
    f.doc.m_nFileVersion = kProgramVersion;
    // Frame 0 is already grouped under frame 1; frame 1 naming frame 0 closes a loop.
    f.Frame(0)->SetGroup(f.Frame(1));
    FunReader in(Lines({"$n$", "G", "$g$", "0"}), f.doc);
    // Reads into the frame already in the movie, since a loop can be seen only by following links
    // between the movie's own frames.
    EXPECT_FALSE(fun::ReadKeyFrame(in, f.doc, *f.Frame(1)));
    ASSERT_EQ(f.doc.m_Messages.size(), 1u);
    EXPECT_EQ(f.doc.m_Messages[0], "bad value for $group$ in CKeyFrame");
    // The refused link is not left behind, so the groups still form a chain that ends.
    EXPECT_EQ(f.Frame(1)->GetGroup(), nullptr);

    CFrameGroup group;
    group.CreateInitialState();
    FunReader gin(Lines({"$name$", "G", "$x$"}), f.doc);
    EXPECT_FALSE(fun::ReadFrameGroup(gin, f.doc, group));
    EXPECT_EQ(f.doc.m_Messages.back(), "expected $group$ in CFrameGroup");
}

// Each frame grouped to the one before: one reading checks the whole chain once, not once per
// frame, so 50,000 frames read at once; a frame read again that would close a loop is still
// refused.
TEST(KeyFrameRecord, ALongChainOfGroupsIsReadInOnePass) {
    constexpr int kFrames = 50000;
    RecordsFixture f;
    // The frames exist before the reading starts, so the record for frame i can name frame i - 1
    // in the list.
    for (int i = 0; i < kFrames; ++i) {
        auto frame = std::make_unique<CKeyFrame>(0);
        frame->CreateInitialState();
        f.movie.AddKeyFrame(std::move(frame));
    }
    // Version 12 records have just three fields, which keeps the text for 50,000 frames short.
    f.doc.m_nFileVersion = 12;
    std::string text;
    // Frame 0 gets "-1", no group; frame 1 gets "0", frame 2 gets "1", and so on. The temporary
    // number strings live until the whole statement ends, after Lines has copied them.
    for (int i = 0; i < kFrames; ++i)
        text += Lines({"$name$", "L", "$group$", std::to_string(i - 1).c_str(), "$ntweens$", "1"});
    // One extra record at the end of the same text, naming frame 49999, is left for the second
    // reading of frame 2.
    text += Lines({"$name$", "again", "$group$", std::to_string(kFrames - 1).c_str(), "$ntweens$", "1"});
    FunReader in(text, f.doc);
    // Frames are read in index order because a link may name only a frame that has been read.
    for (int i = 0; i < kFrames; ++i) ASSERT_TRUE(fun::ReadKeyFrame(in, f.doc, *f.Frame(i))) << i;
    EXPECT_TRUE(f.doc.m_Messages.empty());
    for (int i = 1; i < kFrames; ++i) ASSERT_EQ(f.Frame(i)->GetGroup(), f.Frame(i - 1)) << i;
    EXPECT_EQ(f.Frame(0)->GetGroup(), nullptr);
    // Frame 2 again, now naming the last frame, whose chain passes through it.
    EXPECT_FALSE(fun::ReadKeyFrame(in, f.doc, *f.Frame(2)));
    ASSERT_EQ(f.doc.m_Messages.size(), 1u);
    EXPECT_EQ(f.doc.m_Messages[0], "bad value for $group$ in CKeyFrame");
    // The link from the first reading stays in place after the refusal.
    EXPECT_EQ(f.Frame(2)->GetGroup(), f.Frame(1));
}

TEST(SceneRecord, WriteAndReadBack) {
    RecordsDoc doc;
    // Unlike a key frame's label, where the break becomes a space, the two parts of a scene name
    // are joined directly: "IntroPart".
    CScene scene("Intro\r\nPart");
    scene.SetFrameCount(3);
    FunWriter out(doc);
    ASSERT_TRUE(fun::WriteScene(out, scene));
    EXPECT_EQ(out.Text(), Lines({"$sce$", "$n$", "IntroPart", "$s$", "3"}));

    FunReader in(out.Text(), doc);
    ASSERT_TRUE(in.Expect("$sce$", "test"));
    CScene back;
    ASSERT_TRUE(fun::ReadScene(in, back));
    EXPECT_EQ(back.GetName(), "IntroPart");
    EXPECT_EQ(back.GetFrameCount(), 3);

    // An invalid scene is reported through the bug trace and not as a message, and nothing is
    // written, not even the opening tag.
    scene.m_nValid = 0;
    FunWriter none(doc);
    EXPECT_FALSE(fun::WriteScene(none, scene));
    EXPECT_TRUE(none.Text().empty());
    ASSERT_EQ(doc.m_Traces.size(), 1u);
    EXPECT_EQ(doc.m_Traces[0], "bad scene pointer");

    const struct {
        std::string text;
        const char* message;
    } bad[] = {
        {Lines({"$name$", "x"}), "expected $n$ in CScene"},
        {Lines({"$n$", "x", "$c$"}), "expected $s$ in CScene"},
        {Lines({"$n$", "x", "$s$", "-4"}), "bad value for $s$ in CScene"},
    };
    // Each case has its own document, so a count of one message means that this read reported once
    // and stopped.
    for (const auto& b : bad) {
        RecordsDoc d;
        FunReader r(b.text, d);
        CScene s;
        EXPECT_FALSE(fun::ReadScene(r, s));
        ASSERT_EQ(d.m_Messages.size(), 1u);
        EXPECT_EQ(d.m_Messages[0], b.message);
    }
}

}  // namespace
}  // namespace glim::test
