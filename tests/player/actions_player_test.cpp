// Frame actions played in Ruffle: a go-to lands on the first frame of its key frame, and the
// values the actions set are there for the scripts that follow.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "actions/action.h"
#include "actions/action_export.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "formats/swf/placement.h"
#include "formats/swf/shape.h"
#include "formats/swf/swf_writer.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/player.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<Action> Script(const std::string& text) {
    auto a = MakeAction(ActionClass::ActionScripting);
    a->SetText(text);
    return a;
}

// Three key frames of 4, 9 and 0 tweens: the first sets a text variable, then goes to the third
// key frame (frame 15) and stops there; the second would say that it was passed through.
void ExportGoToMovie(const fs::path& swf) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.GetKeyFrame(0)->m_nTweens = 4;
    doc.AppendNewKeyFrame()->m_nTweens = 9;
    doc.AppendNewKeyFrame()->m_nTweens = 0;
    auto text = MakeAction(ActionClass::SetDynamicText);
    text->SetVariableName("greeting");
    text->SetDynamicText("hello \"there\"");
    doc.GetKeyFrame(0)->AddAction(std::move(text));
    auto go = MakeAction(ActionClass::GoToFrame);
    go->SetGoTo(1, 1, 0, 0, 2);
    doc.GetKeyFrame(0)->AddAction(std::move(go));
    doc.GetKeyFrame(1)->AddAction(Script("trace(\"passed\");"));
    doc.GetKeyFrame(2)->AddAction(Script("trace(greeting);\r\ntrace(\"landed \" + _currentframe);"));
    ASSERT_TRUE(doc.ExportSwfMovie(swf.string(), true, true));
}

// A clip placed with a script of two handlers: its load handler runs once, its enter-frame
// handler every frame.
void ExportClipMovie(const fs::path& swf) {
    auto script = MakeAction(ActionClass::SpriteActionScripting);
    script->SetText(
        "onClipEvent (load)\r\n{\r\n  n = 0;\r\n  trace(\"clip loaded\");\r\n}\r\n"
        "onClipEvent (enterFrame)\r\n{\r\n  n++;\r\n  if (n == 2) trace(\"clip entered twice\");\r\n}\r\n");
    const std::vector<const CAction*> actions{script.get()};
    ActionEmitContext ctx;

    swf::SwfWriter w;
    ASSERT_TRUE(w.Open(8));
    w.WriteHeader(100, 100, swf::Fixed8::FromWhole(12));
    w.WriteSetBackgroundColor(swf::RgbaFromColorRef(0xFFFFFF));
    const uint16_t clip = w.NextCharacterId();
    w.WriteEmptySprite(clip);
    swf::PlaceObject place;
    place.depth = 1;
    place.characterId = clip;
    place.matrix = swf::Matrix{};
    place.clipActions = ClipActionsWriter(actions, ctx);
    swf::WritePlaceObject2(w, place);
    w.WriteShowFrame();
    w.WriteShowFrame();
    w.WriteShowFrame();
    w.WriteEnd();
    ASSERT_TRUE(w.Finish(swf.string())) << w.FailureMessage();
    EXPECT_EQ(ctx.clipEventFlags, 0x0003u);
}

// Movies whose first key frames hold one script each, as nested movies do.
struct ScriptedMovie {
    explicit ScriptedMovie(const std::string& script) {
        auto kf = std::make_unique<CKeyFrame>();
        kf->AddAction(Script(script));
        movie.AddKeyFrame(std::move(kf));
    }
    ~ScriptedMovie() { movie.DeleteContents(); }
    CFunMovie movie;
};

// Three sprites with init scripts of the orders 3, none and 1, and one with no directive: their
// DoInitAction tags run in the order of their directives, before the frame's own script.
void ExportInitClipMovie(const fs::path& swf) {
    ScriptedMovie third("#initclip 3\r\ntrace(\"init 3\");\r\n#endinitclip");
    ScriptedMovie first("#initclip\r\ntrace(\"init\");\r\n#endinitclip\r\ntrace(\"not at init\");");
    ScriptedMovie second("#initclip 1\r\ntrace(\"init 1\");\r\n#endinitclip");
    ScriptedMovie none("trace(\"never\");");
    CKeyFrame frame;
    frame.AddAction(Script("trace(\"frame\");"));

    swf::SwfWriter w;
    ASSERT_TRUE(w.Open(6));
    w.WriteHeader(100, 100, swf::Fixed8::FromWhole(12));
    w.WriteSetBackgroundColor(swf::RgbaFromColorRef(0xFFFFFF));
    std::vector<InitClipMovie> movies;
    for (ScriptedMovie* m : {&third, &first, &second, &none}) {
        const uint16_t id = w.NextCharacterId();
        w.WriteEmptySprite(id);
        movies.push_back({&m->movie, id});
    }
    ActionEmitContext ctx;
    ASSERT_TRUE(WriteInitClipActions(w, movies, ctx));
    ASSERT_TRUE(WriteFrameActions(w, frame, ctx));
    w.WriteShowFrame();
    w.WriteEnd();
    ASSERT_TRUE(w.Finish(swf.string())) << w.FailureMessage();
}

// A button of one 100 x 100 square at the stage's corner with a script of two handlers and the
// click-tag action: two condition records for the script and one for the click tag.
void ExportButtonMovie(const fs::path& swf) {
    auto script = MakeAction(ActionClass::BtnActionScripting);
    script->SetText(
        "on (press)\r\n{\r\n  trace(\"pressed\");\r\n}\r\non (release)\r\n{\r\n  trace(\"released\");\r\n}");
    auto clickTag = MakeAction(ActionClass::ClickTagAction);
    const std::vector<const CAction*> actions{script.get(), clickTag.get()};
    ActionEmitContext ctx;

    swf::SwfWriter w;
    ASSERT_TRUE(w.Open(6));
    w.WriteHeader(200, 200, swf::Fixed8::FromWhole(12));
    w.WriteSetBackgroundColor(swf::RgbaFromColorRef(0xFFFFFF));
    swf::ShapeDefinition square;
    square.id = w.NextCharacterId();
    const auto px = [](int p) { return swf::Twips::FromWholePixels(p); };
    square.bounds = swf::Rect{px(0), px(100), px(0), px(100)};
    square.fills.push_back(swf::FillStyle::Solid(swf::RgbaFromColorRef(0x0000FF)));
    swf::StyleChange start;
    start.moveTo = swf::TwipsPoint{px(0), px(0)};
    start.fillStyle1 = 1;
    square.records = {start, swf::StraightEdge{{px(100), px(0)}}, swf::StraightEdge{{px(100), px(100)}},
                      swf::StraightEdge{{px(0), px(100)}}, swf::StraightEdge{{px(0), px(0)}}};
    swf::WriteDefineShape3(w, square);

    const uint16_t button = w.NextCharacterId();
    w.BeginTag(swf::TagCode::DefineButton2);
    w.WriteU16(button);
    w.WriteU8(0);  // a push button
    const size_t actionOffset = w.Position();
    w.WriteU16(0);
    w.WriteU8(0x0F);  // up, over, down and hit states
    w.WriteU16(square.id);
    w.WriteU16(1);
    w.WriteMatrix(swf::Matrix{});
    w.WriteU8(0);  // CXFORMWITHALPHA without terms
    w.WriteU8(0);  // end of the button records
    w.PatchU16(actionOffset, static_cast<uint16_t>(w.Position() - actionOffset));
    WriteButtonActions(w, actions, ctx);
    w.EndTag();

    swf::PlaceObject place;
    place.depth = 1;
    place.characterId = button;
    place.matrix = swf::Matrix{};
    swf::WritePlaceObject2(w, place);
    CKeyFrame frame;
    frame.AddAction(Script("clickTAG = \"ftp://not.followed/\";\r\ntrace(\"ready\");\r\nstop();"));
    ASSERT_TRUE(WriteFrameActions(w, frame, ctx));
    w.WriteShowFrame();
    w.WriteEnd();
    ASSERT_TRUE(w.Finish(swf.string())) << w.FailureMessage();
}

TEST(ActionsPlayer, FrameAndClipActionsRunInThePlayer) {
    std::error_code ec;
    const fs::path dir = platform::CreateUniqueTempFile("actions-", "", ec);
    ASSERT_FALSE(dir.empty());
    fs::remove(dir);
    fs::create_directories(dir);
    ExportGoToMovie(dir / "goto.swf");
    ExportClipMovie(dir / "clip.swf");
    ExportInitClipMovie(dir / "init.swf");
    ExportButtonMovie(dir / "button.swf");
    testing::PlayOptions landed, entered, framed, clicked;
    landed.untilTrace = "landed 16";
    entered.untilTrace = "clip entered twice";
    framed.untilTrace = "frame";
    clicked.untilTrace = "ready";
    clicked.clicks = {{50, 50}};
    clicked.afterClickTrace = "released";
    const auto played = testing::PlaySwfs({{dir / "goto.swf", landed},
                                           {dir / "clip.swf", entered},
                                           {dir / "init.swf", framed},
                                           {dir / "button.swf", clicked}});
    ASSERT_EQ(played.size(), 4u);
    for (const testing::PlayResult& r : played) {
        ASSERT_TRUE(r.loaded) << r.runError;
        EXPECT_TRUE(r.errors.empty());
    }
    EXPECT_TRUE(played[0].Traced("landed 16"));
    EXPECT_TRUE(played[0].Traced("hello \"there\""));
    EXPECT_FALSE(played[0].Traced("passed"));
    EXPECT_TRUE(played[1].Traced("clip loaded"));
    EXPECT_TRUE(played[1].Traced("clip entered twice"));
    EXPECT_EQ(played[2].traces, (std::vector<std::string>{"init", "init 1", "init 3", "frame"}));
    // A click on the button runs both handlers of its script, in order.
    EXPECT_EQ(played[3].traces, (std::vector<std::string>{"ready", "pressed", "released"}));
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace glim
