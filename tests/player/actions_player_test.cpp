// Frame actions played in Ruffle: a go-to lands on the first frame of its key frame, and the
// values the actions set are there for the scripts that follow.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "actions/action.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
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

bool Traced(const testing::PlayResult& r, const std::string& line) {
    return std::find(r.traces.begin(), r.traces.end(), line) != r.traces.end();
}

TEST(ActionsPlayer, AGoToOverTweenedKeyFramesLandsOnItsKeyFrame) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    std::error_code ec;
    const fs::path dir = platform::CreateUniqueTempFile("actions-", "", ec);
    ASSERT_FALSE(dir.empty());
    fs::remove(dir);
    fs::create_directories(dir);

    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.GetKeyFrame(0)->m_nTweens = 4;
    doc.AppendNewKeyFrame()->m_nTweens = 9;
    doc.AppendNewKeyFrame()->m_nTweens = 0;
    // The first frame sets a text variable, then goes to the third key frame (frame 15) and
    // stops there; the second key frame would say it was passed through.
    auto text = MakeAction(ActionClass::SetDynamicText);
    text->SetVariableName("greeting");
    text->SetDynamicText("hello \"there\"");
    doc.GetKeyFrame(0)->AddAction(std::move(text));
    auto go = MakeAction(ActionClass::GoToFrame);
    go->SetGoTo(1, 1, 0, 0, 2);
    doc.GetKeyFrame(0)->AddAction(std::move(go));
    doc.GetKeyFrame(1)->AddAction(Script("trace(\"passed\");"));
    doc.GetKeyFrame(2)->AddAction(Script("trace(greeting);\r\ntrace(\"landed \" + _currentframe);"));
    const fs::path swf = dir / "goto.swf";
    ASSERT_TRUE(doc.ExportSwfMovie(swf.string(), true, true));

    testing::PlayOptions options;
    options.untilTrace = "landed 16";
    const testing::PlayResult played = testing::PlaySwf(swf, options);
    ASSERT_TRUE(played.loaded) << played.runError;
    EXPECT_TRUE(played.errors.empty());
    EXPECT_TRUE(Traced(played, "landed 16"));
    EXPECT_TRUE(Traced(played, "hello \"there\""));
    EXPECT_FALSE(Traced(played, "passed"));
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace glim
