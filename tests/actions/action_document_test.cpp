// Frame actions in saved documents and exported movies.

#include "document/doc_fixture.h"
#include "document/swf_parse.h"

#include <string>

#include "actions/action.h"
#include "document/export_settings.h"
#include "formats/fun/doc_io.h"

namespace glim::test {
namespace {

using ActionDocuments = DocTest;

// A value set every frame-action class writes differently from its defaults.
std::unique_ptr<Action> FrameAction(ActionClass id) {
    auto a = MakeAction(id);
    // A scripting action gets script text with line breaks at both ends, which the round trip must
    // keep; the other classes get a URL.
    a->SetText(a->IsScripting() ? "\r\ntrace(\"x\");\r\n" : "http://example.com/?q=1");
    a->SetText2("_top");
    a->SetLevel(2);
    a->SetDynamicText("line 1\r\nline 2");
    a->SetVariableName("v");
    a->SetSendMethod(1);
    a->SetLayer(0);
    // The last number is a key-frame index counted from 0, so 1 means the second key frame.
    a->SetGoTo(0, 1, 0, 0, 1);
    return a;
}

// Saves one action of each frame class, opens the file and saves it again. The class check shows
// that the order is kept, and comparing the two texts covers the values inside the actions.
TEST_F(ActionDocuments, EveryFrameActionSurvivesSaveAndOpen) {
    auto doc = NewDoc();
    AddFrame(*doc, 2);
    std::vector<ActionClass> frameClasses;
    for (int i = 0; i < kActionClassCount; ++i) {
        const ActionClassInfo& info = InfoOf(static_cast<ActionClass>(i));
        // Button classes and those whose script belongs to neither a frame nor no place at all are
        // left out, as they are not put on key frames here.
        if (!info.button && (info.script == ScriptPlace::None || info.script == ScriptPlace::Frame))
            frameClasses.push_back(info.id);
    }
    // A new frame class stops the test here until this count and the two below are raised with it.
    ASSERT_EQ(frameClasses.size(), 14u);
    for (ActionClass id : frameClasses) doc->GetKeyFrame(1)->AddAction(FrameAction(id));
    const std::string first = Path("actions.fun");
    ASSERT_TRUE(doc->OnSave(first));

    auto read = NewDoc();
    ASSERT_TRUE(read->OpenFunFile(first)) << (MessageTexts().empty() ? "" : MessageTexts().back());
    const CKeyFrame* kf = read->GetKeyFrame(1);
    ASSERT_EQ(kf->GetActionCount(), 14);
    for (int i = 0; i < 14; ++i) {
        const Action* a = AsAction(kf->GetAction(i));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Class(), frameClasses[static_cast<std::size_t>(i)]);
    }
    const std::string second = Path("again.fun");
    ASSERT_TRUE(read->OnSave(second));
    std::string a, b;
    ASSERT_EQ(LoadDocumentText(first, a), DocLoadError::None);
    ASSERT_EQ(LoadDocumentText(second, b), DocLoadError::None);
    // Anything the load dropped or altered would make the second text differ from the first.
    EXPECT_EQ(a, b);

    // A broken action record ends the load with its message.
    const std::string broken = a.replace(a.find("$st$\r\n0"), 7, "$st$\r\n5");
    ASSERT_TRUE(SaveDocumentText(Path("broken.fun"), broken, true));
    auto bad = NewDoc();
    EXPECT_FALSE(bad->OpenFunFile(Path("broken.fun")));
    const auto messages = MessageTexts();
    // The message is looked for anywhere in the list, so others before or after it do no harm.
    EXPECT_NE(std::find(messages.begin(), messages.end(), "bad value for $st$ in CGoToFrame"), messages.end());
}

TEST_F(ActionDocuments, FrameActionsGoIntoOneDoActionOfTheirFrame) {
    auto doc = NewDoc();
    doc->GetKeyFrame(0)->m_nTweens = 4;
    AddFrame(*doc, 9);
    AddFrame(*doc, 0);
    auto go = MakeAction(ActionClass::GoToFrame);
    // Index 2 is the third key frame, so the document needs both frames added above.
    go->SetGoTo(1, 1, 0, 0, 2);
    doc->GetKeyFrame(0)->AddAction(std::move(go));
    doc->GetKeyFrame(0)->AddAction(MakeAction(ActionClass::StopMovie));
    auto define = MakeAction(ActionClass::DefineMovie);
    doc->GetKeyFrame(1)->AddAction(std::move(define));  // writes nothing: no tag
    ASSERT_TRUE(doc->ExportSwfMovie(Path("goto.swf"), true, true));
    const SwfFile f = ParseSwf(ReadBytes(Path("goto.swf")));
    // Two actions on the first frame share one tag. A tag for each action, or an empty one for the
    // second frame, would raise the count.
    EXPECT_EQ(Count(f.tags, swf::TagCode::DoAction), 1);
    // The DoAction stands before the first ShowFrame.
    const auto doAction = std::find(f.tags.begin(), f.tags.end(), swf::TagCode::DoAction);
    const auto firstFrame = std::find(f.tags.begin(), f.tags.end(), swf::TagCode::ShowFrame);
    // A missing DoAction would be the end iterator, which is not less than anything found, so this
    // fails then too.
    EXPECT_LT(doAction, firstFrame);
    // Only compiled scripts count as script bytes in the statistics.
    auto stats = doc->SwfFileStatistics();
    ASSERT_TRUE(stats);
    // The go-to and stop actions are already in the document, so zero shows that they are not
    // counted.
    EXPECT_EQ(stats->actionBytes, 0u);
    auto script = MakeAction(ActionClass::ActionScripting);
    script->SetText("trace(\"a\");");
    doc->GetKeyFrame(2)->AddAction(std::move(script));
    // The statistics are asked for again because the earlier result was taken before the script
    // was added.
    stats = doc->SwfFileStatistics();
    ASSERT_TRUE(stats);
    EXPECT_GT(stats->actionBytes, 0u);
}

TEST_F(ActionDocuments, ScriptsThatNeedANewerPlayerRaiseTheMinimumVersion) {
    // The third and fourth cases hold the same script and differ only in the error flag, which
    // takes the result from 7 down to 5.
    struct Case {
        const char* script;
        int bad;
        int version;
    } cases[] = {
        {"stop();", 0, 5},
        {"x = new a.b();", 0, 6},
        {"css = new TextField.StyleSheet();", 0, 7},
        {"css = new TextField.StyleSheet();", 1, 5},  // last edited with errors: not compiled
        {"x = = 1;", 0, 5},                           // an error found by the probe is not shown
    };
    for (const Case& c : cases) {
        auto doc = NewDoc();
        AddFrame(*doc, 0);
        auto script = MakeAction(ActionClass::ActionScripting);
        script->SetText(c.script);
        script->SetBadScript(c.bad);
        doc->GetKeyFrame(1)->AddAction(std::move(script));
        EXPECT_EQ(MinimumSwfVersion(*doc), c.version) << c.script;
    }
    // Checked after all cases, so it also covers the script that does not compile: finding the
    // version must not raise a message.
    EXPECT_TRUE(MessageTexts().empty());
}

}  // namespace
}  // namespace glim::test
