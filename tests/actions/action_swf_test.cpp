/*
 * Compares the bytes that actions produce in SWF with records written out by hand. Emit runs one
 * action through EmitSwf into a fresh builder, and Push and Of supply the pieces of the expected
 * bytes. Button forms are wrapped in a condition record of size, condition bits, actions and an
 * end byte, while frame actions give the bare action codes. The GoTo fixture supplies a movie with
 * known frame counts, and the last tests walk whole tags in a writer's buffer. Multi-byte numbers
 * are little-endian throughout.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actions/action.h"
#include "actions/action_export.h"
#include "actions/action_swf.h"
#include "base/host/scripted_host.h"
#include "base/text/string_helpers.h"
#include "document/fun_doc.h"
#include "formats/swf/swf_writer.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The context is passed by value, so what EmitSwf changes in it is lost. Tests that look at
// scriptBytes call EmitSwf with a context of their own.
Bytes Emit(const Action& a, int version = 6, ActionEmitContext ctx = {}) {
    swf::ActionBuilder out(version);
    EmitSwf(a, out, ctx);
    return out.Bytes();
}

// ActionPush of one string.
Bytes Push(const std::string& s) {
    // The body is a type byte, the characters and a closing zero, hence size + 2: "f.php" gives 7.
    // The length is held in one byte here, so the string may have at most 253 characters.
    const auto n = static_cast<std::uint8_t>(s.size() + 2);
    return Bytes{0x96, n, 0x00, 0x00} + Of(s) + Bytes{0x00};
}

TEST(ActionSwf, RecordsOfTheValueActions) {
    auto play = MakeAction(ActionClass::BtnPlayMovie);
    play->SetEvents({});
    // Without any event given the condition is still 0x0008, release. A size of 0 marks the last
    // record, 0x06 is ActionPlay and the final 0 ends the actions.
    EXPECT_EQ(Emit(*play), (Bytes{0x00, 0x00, 0x08, 0x00, 0x06, 0x00}));

    auto stop = MakeAction(ActionClass::BtnStopMovie);
    stop->SetEvents({1, 0, 0, 0, 0, 0, 1});
    // The condition is 0x0114. Press gives 0x0004, and the last flag accounts for both 0x0010 and
    // 0x0100, leaving the button area while pressed in either tracking mode.
    EXPECT_EQ(Emit(*stop), (Bytes{0x00, 0x00, 0x14, 0x01, 0x07, 0x00}));

    auto unload = MakeAction(ActionClass::UnloadMovie);
    unload->SetLevel(3);
    // Unloading is an ActionGetURL with an empty URL. The length 9 is one zero for the URL, seven
    // characters of "_level3" and its closing zero.
    EXPECT_EQ(Emit(*unload), (Bytes{0x83, 0x09, 0x00, 0x00} + Of("_level3") + Bytes{0x00}));

    auto load = MakeAction(ActionClass::LoadMovie);
    load->SetText("a.swf");
    // The level was not set, so the target is level 1. The length is 5 + 1 + 7 + 1 = 14, or 0x0E.
    EXPECT_EQ(Emit(*load), (Bytes{0x83, 0x0E, 0x00} + Of("a.swf") + Bytes{0x00} + Of("_level1") + Bytes{0x00}));

    auto url = MakeAction(ActionClass::GetURL);
    url->SetText("x.html");
    EXPECT_EQ(Emit(*url), (Bytes{0x83, 0x08, 0x00} + Of("x.html") + Bytes{0x00, 0x00}));
    // A URL beyond ASCII counts its UTF-8 bytes from SWF 6 on.
    url->SetText("\xC3\xA9");
    EXPECT_EQ(Emit(*url), (Bytes{0x83, 0x04, 0x00, 0xC3, 0xA9, 0x00, 0x00}));

    auto send = MakeAction(ActionClass::SendVariables);
    send->SetText("f.php");
    send->SetSendMethod(1);
    // With no window set the target pushed is "_self". The method byte of ActionGetURL2 is 1 for
    // GET and 2 for POST, so a stored 1 means GET and a stored 0 means POST.
    EXPECT_EQ(Emit(*send), (Push("f.php") + Push("_self") + Bytes{0x9A, 0x01, 0x00, 0x01}));
    send->SetSendMethod(0);
    EXPECT_EQ(Emit(*send).back(), 0x02);

    auto target = MakeAction(ActionClass::BtnStopSoundsTellTarget);
    target->SetTarget("clip");
    // ActionSetTarget counts "clip" and its zero as 5 bytes. ActionStopSounds, 0x09, then runs for
    // that clip.
    EXPECT_EQ(Emit(*target), (Bytes{0x00, 0x00, 0x08, 0x00, 0x8B, 0x05, 0x00} + Of("clip") + Bytes{0x00, 0x09, 0x00}));

    EXPECT_TRUE(Emit(*MakeAction(ActionClass::DefineMovie)).empty());
    // A mouse event alone: the condition record holds no action.
    EXPECT_EQ(Emit(*MakeAction(ActionClass::BtnMouseEvent)), (Bytes{0x00, 0x00, 0x08, 0x00, 0x00}));
}

TEST(ActionSwf, DynamicTextPushesTheVariableOrTheObjectName) {
    platform::ScriptedHost host;
    // Setting an object name puts a notice to the host, so a scripted one has to be in place.
    platform::HostGuard guard(host);
    auto a = MakeAction(ActionClass::SetDynamicText);
    a->SetVariableName("v");
    a->SetObjectName("obj");
    a->SetDynamicText("a\r\nb");
    // The CR LF of the text is pushed as a single LF, followed by ActionSetVariable, 0x1D.
    const Bytes tail = Push("a\nb") + Bytes{0x1D};
    EXPECT_EQ(Emit(*a, 6), Push("v") + tail);
    ActionEmitContext objectName;
    objectName.variableIsObjectName = true;
    EXPECT_EQ(Emit(*a, 6, objectName), Push("obj") + tail);
    // Before SWF 6 the object name is used even though the context does not ask for it.
    EXPECT_EQ(Emit(*a, 5), Push("obj") + tail);
}

TEST(ActionSwf, LoadVariablesCompilesItsCallWithTheUrlEscaped) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    auto a = MakeAction(ActionClass::BtnLoadVariables);
    // The quotes and the backslash would break the generated script if they went in unescaped.
    // After compiling, the string constant must hold them in their plain form again.
    a->SetText("v.txt?a=\"1\"\\");
    ActionEmitContext ctx;
    swf::ActionBuilder out(6);
    EmitSwf(*a, out, ctx);
    EXPECT_TRUE(host.Messages().empty());
    const std::string bytes(out.Bytes().begin(), out.Bytes().end());
    EXPECT_NE(bytes.find("v.txt?a=\"1\"\\"), std::string::npos);
    EXPECT_NE(bytes.find("loadvariables"), std::string::npos);  // names lower-cased before SWF 7
    // The button form counts its condition record too.
    EXPECT_EQ(ctx.scriptBytes, out.Position());
    EXPECT_EQ(app::EscapeForScript("a\"b\\c"), "a\\\"b\\\\c");
    EXPECT_EQ(app::EscapeForScript("a\r\nb"), "a\\r\\nb");
}

class GoTo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.SetUpDocument();
        // A key frame takes its tweens plus one frame. The three key frames therefore have 5, 10
        // and 1 frames, start at frames 0, 5 and 15, and make 16 in all.
        doc.GetKeyFrame(0)->m_nTweens = 4;
        doc.AppendNewKeyFrame()->m_nTweens = 9;
        doc.AppendNewKeyFrame()->m_nTweens = 0;
    }
    // The host and its guard come before the document, so they are in place while it is built and
    // until it is destroyed.
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
};

TEST_F(GoTo, TargetsTheFirstFrameOfItsKeyFrame) {
    const CFunMovie& movie = *doc.GetMainMovie();
    auto a = MakeAction(ActionClass::GoToFrame);
    a->SetGoTo(1, 1, 0, 0, 2);
    // Key frame 2 starts after 5 + 10 frames, and frame numbers count from 0.
    EXPECT_EQ(GoToFrameNumber(*a, movie, 0), 15);
    ActionEmitContext ctx;
    ctx.movie = &movie;
    EXPECT_EQ(Emit(*a, 6, ctx), (Bytes{0x81, 0x02, 0x00, 15, 0x00}));
    a->SetGoTo(0, 1, 0, 0, 2);
    // Without the stop flag ActionPlay follows, because ActionGotoFrame leaves the movie stopped.
    EXPECT_EQ(Emit(*a, 6, ctx), (Bytes{0x81, 0x02, 0x00, 15, 0x00, 0x06}));
    // A preloader's frames come first in the top-level movie.
    a->SetGoTo(1, 1, 0, 0, 0);
    // The last argument is the number of preloader frames, which is added to the result: 3 + 0 =
    // 3.
    EXPECT_EQ(GoToFrameNumber(*a, movie, 3), 3);
    // Past the last key frame: every key frame counts.
    a->SetGoTo(1, 1, 0, 0, 9);
    EXPECT_EQ(GoToFrameNumber(*a, movie, 0), 16);
    // A key frame of a frame group adds nothing.
    doc.GetKeyFrame(1)->SetGroup(doc.GetKeyFrame(0));
    a->SetGoTo(1, 1, 0, 0, 2);
    // Only the 5 frames of key frame 0 are left in front of the target.
    EXPECT_EQ(GoToFrameNumber(*a, movie, 0), 5);
    // Takes the key frame out of the group again, so that the rest of the test has its plain movie
    // back.
    doc.GetKeyFrame(1)->SetGroup(nullptr);

    a->SetGoTo(1, 0, 1, 1, 2);
    // With both previous and next set, previous wins. The key frame index has no effect without
    // its mode.
    EXPECT_EQ(Emit(*a, 6, ctx), (Bytes{0x05}));
    a->SetGoTo(1, 0, 0, 1, 2);
    EXPECT_EQ(Emit(*a, 6, ctx), (Bytes{0x04}));
    a->SetGoTo(1, 0, 0, 0, 2);
    EXPECT_TRUE(Emit(*a, 6, ctx).empty());
    auto button = MakeAction(ActionClass::BtnGoToFrame);
    button->SetGoTo(1, 0, 0, 0, 2);
    // A button form keeps its condition record even when there is nothing to do, whereas the frame
    // form gives no bytes at all.
    EXPECT_EQ(Emit(*button, 6, ctx), (Bytes{0x00, 0x00, 0x08, 0x00, 0x00}));
}

TEST_F(GoTo, DescriptionsNameTheKeyFrameOfTheMovie) {
    const CFunMovie& movie = *doc.GetMainMovie();
    auto a = MakeAction(ActionClass::GoToFrame);
    a->SetGoTo(1, 1, 0, 0, 9);  // past the end: the last key frame
    // The index counts from 0 and the text from 1: index 9 is brought back to 2 and shown as 3. A
    // key frame with a text of its own is shown by that text.
    EXPECT_EQ(a->Describe(&movie, &doc), "Go to Key frame 3 and stop");
    doc.GetKeyFrame(1)->SetText("Intro");
    a->SetGoTo(0, 1, 0, 0, 1);
    EXPECT_EQ(a->Describe(&movie, &doc), "Go to Intro and play");
}

TEST_F(GoTo, InsertedAndDeletedKeyFramesMoveTheTarget) {
    auto a = MakeAction(ActionClass::GoToFrame);
    a->SetGoTo(1, 1, 0, 0, 2);
    // The key frame owns the action after the move, so a plain pointer is kept to watch its index.
    Action* go = a.get();
    doc.GetKeyFrame(0)->AddAction(std::move(a));
    CFunMovie& movie = *doc.GetMainMovie();
    // The new key frame takes position 1, which lies before the target, so 2 becomes 3. The
    // deletion reported at 1 below brings it back to 2.
    movie.InsertKeyFrameAfter(0, 0);
    EXPECT_EQ(go->GetKeyFrameIndex(), 3);
    movie.NotifyFramesDeleted(1);
    EXPECT_EQ(go->GetKeyFrameIndex(), 2);
}

TEST(ActionSwf, ScriptActionsCompileByWhereTheyRun) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    auto frame = MakeAction(ActionClass::ActionScripting);
    frame->SetText("stop();");
    EXPECT_EQ(Emit(*frame), (Bytes{0x07}));
    frame->SetText("");
    EXPECT_TRUE(Emit(*frame).empty());
    // The first frame of a nested movie runs its owner's lines first.
    frame->SetText("stop();");
    ActionEmitContext prefixed;
    prefixed.scriptPrefix = "play();";
    // The prefix is compiled in front of the script: ActionPlay comes before ActionStop.
    EXPECT_EQ(Emit(*frame, 6, prefixed), (Bytes{0x06, 0x07}));
    // A script last edited with errors is skipped.
    frame->SetBadScript(1);
    EXPECT_TRUE(Emit(*frame).empty());

    // Two handlers: two condition records, the first sized, the last 0.
    auto button = MakeAction(ActionClass::BtnActionScripting);
    button->SetText("on (press) { play(); }\r\non (release, rollOver) { stop(); }");
    auto click = MakeAction(ActionClass::ClickTagAction);
    click->SetEvents({1, 0, 0, 0, 0, 0, 0});
    swf::ActionBuilder out(6);
    ActionEmitContext ctx;
    EmitButtonActions({button.get(), click.get()}, out, ctx);
    const Bytes& b = out.Bytes();
    ASSERT_GE(b.size(), 12u);
    // The size counts its own two bytes: 2 + 2 for the condition + 1 for the action + 1 for the
    // end makes 6. The next record therefore starts at byte 6, and the one after it at byte 12.
    EXPECT_EQ(b[0] | b[1] << 8, 6);  // size, press, ActionPlay, end
    EXPECT_EQ(b[2] | b[3] << 8, 0x0004);
    EXPECT_EQ(b[6] | b[7] << 8, 6);
    // One handler with two events makes one record with both bits: release 0x0008 and rollOver
    // 0x0001.
    EXPECT_EQ(b[8] | b[9] << 8, 0x0009);
    // The click-tag handler answers release, whatever its flags say, and is the last record.
    EXPECT_EQ(b[12] | b[13] << 8, 0);
    EXPECT_EQ(b[14] | b[15] << 8, 0x0008);
    const std::string text(b.begin(), b.end());
    EXPECT_NE(text.find("clicktag"), std::string::npos);  // names lower-cased before SWF 7
    EXPECT_EQ(ctx.scriptBytes, out.Position());

    auto clip = MakeAction(ActionClass::SpriteActionScripting);
    clip->SetText("onClipEvent (enterFrame) { play(); }\r\nonClipEvent (load) { stop(); }");
    swf::ActionBuilder clipOut(6);
    ActionEmitContext clipCtx;
    EmitClipActions({clip.get()}, clipOut, clipCtx);
    EXPECT_EQ(clipCtx.clipEventFlags, 0x0003u);  // load and enter frame
    EXPECT_FALSE(clipOut.Bytes().empty());
    EXPECT_TRUE(host.Messages().empty());
}

TEST(ActionSwf, InitClipOrders) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    struct Case {
        // An order of -1 stands for an init clip without a number and -2 for no usable init clip.
        // The latter covers a script without the block, one marked bad and one that does not
        // compile.
        const char* script;
        int bad;
        int order;
    } cases[] = {
        {"#initclip 3\r\nx = 1;\r\n#endinitclip", 0, 3},
        {"#initclip\r\nx = 1;\r\n#endinitclip", 0, -1},
        {"x = 1;", 0, -2},
        {"#initclip 3\r\nx = 1;\r\n#endinitclip", 1, -2},
        {"#initclip 3\r\nx = = 1;\r\n#endinitclip", 0, -2},
    };
    for (const Case& c : cases) {
        auto a = MakeAction(ActionClass::ActionScripting);
        a->SetText(c.script);
        a->SetBadScript(c.bad);
        EXPECT_EQ(InitClipOrderOf(*a, nullptr), c.order) << c.script;
    }
    // Even the script that does not compile is passed over without a message to the host.
    EXPECT_TRUE(host.Messages().empty());
}

// Init clips are written for the orders -1 up to 10 n - 1 of n listed movies: with two movies,
// order 19 is the last written and order 25 is left out.
TEST(ActionSwf, InitClipOrdersBeyondTenPerMovieAreNotWritten) {
    auto movieWith = [](CFunMovie& movie, const std::string& script) {
        auto kf = std::make_unique<CKeyFrame>();
        auto a = MakeAction(ActionClass::ActionScripting);
        a->SetText(script);
        kf->AddAction(std::move(a));
        movie.AddKeyFrame(std::move(kf));
    };
    CFunMovie late, last, none;
    movieWith(late, "#initclip 25\r\nx = 1;\r\n#endinitclip");
    movieWith(last, "#initclip 19\r\ny = 1;\r\n#endinitclip");
    movieWith(none, "z = 1;");
    swf::SwfWriter w;
    w.Open(6);
    ActionEmitContext ctx;
    // Each movie is paired with its sprite id. The third has no init clip and does not raise the
    // limit: if it counted, orders up to 29 would be written and sprite 1 would appear too.
    ASSERT_TRUE(WriteInitClipActions(w, {{&late, 1}, {&last, 2}, {&none, 3}}, ctx));
    // The sprite ids of the DoInitAction tags (59) written.
    std::vector<int> sprites;
    const auto bytes = w.Buffer();
    // No movie header was written, so the tags start right after the 8 bytes of signature, version
    // and file length.
    for (std::size_t at = 8; at + 2 <= bytes.size();) {
        const unsigned header = bytes[at] | bytes[at + 1] << 8;
        // The low 6 bits are the length and the rest is the tag code. A length of 0x3F means that
        // the real one follows in 4 bytes.
        std::size_t length = header & 0x3F;
        at += 2;
        if (length == 0x3F) {
            ASSERT_LE(at + 4, bytes.size());
            length = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::size_t{bytes[at + 3]} << 24;
            at += 4;
        }
        ASSERT_LE(at + length, bytes.size());
        // The body of DoInitAction begins with the 16-bit id of its sprite.
        if (header >> 6 == 59) sprites.push_back(bytes[at] | bytes[at + 1] << 8);
        at += length;
    }
    EXPECT_EQ(sprites, std::vector<int>{2});
    for (CFunMovie* m : {&late, &last, &none}) m->DeleteContents();
}

// The lines a nested movie's holder sets come in a DoAction of their own when no script of the
// first key frame carries them.
TEST(ActionSwf, ScriptPrefixCarrier) {
    auto written = [](const CKeyFrame& kf, const std::string& prefix) {
        swf::SwfWriter w;
        w.Open(6);
        ActionEmitContext ctx;
        ctx.scriptPrefix = prefix;
        EXPECT_TRUE(WriteScriptPrefixCarrier(w, kf, ctx));
        return Bytes(w.Buffer().begin() + 8, w.Buffer().end());
    };
    CKeyFrame plain;
    // DoAction (12) of 2 bytes: ActionPlay and the end flag.
    EXPECT_EQ(written(plain, "play();"), (Bytes{0x02, 0x03, 0x06, 0x00}));
    EXPECT_TRUE(written(plain, "").empty());
    CKeyFrame scripted;
    auto script = MakeAction(ActionClass::ActionScripting);
    script->SetText("stop();");
    scripted.AddAction(std::move(script));
    // The script takes the prefix along when it is compiled, so a tag of its own would run those
    // lines twice.
    EXPECT_TRUE(written(scripted, "play();").empty());
    CKeyFrame simple;
    simple.AddAction(MakeAction(ActionClass::BtnPlayMovie));
    // The key frame has an action, but not a script that could carry the prefix, so the separate
    // tag is needed.
    EXPECT_FALSE(written(simple, "play();").empty());
}

}  // namespace
}  // namespace glim::test
