// A new user's navigation, from the dialogs to the player: a button shown in each of three key
// frames is given "Go to Key Frame..." (the third, and stop) and "Go to URL" through its Button
// Actions, the first key frame a Stop Movie through F8; the document is saved, opened again and
// exported, and in Ruffle a click on the button lands on the third key frame and asks the page to
// open the address in a new window.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/button_actions.h"
#include "editor/dialogs/frame_actions_dialog.h"
#include "editor/score/score_pages.h"
#include "editor/state/selection_state.h"
#include "editor/table/command_ids.h"
#include "editor/tools/shape_view_commands.h"
#include "kinds/clip/clip.h"
#include "support/clip_shapes.h"
#include "support/editor_session.h"
#include "support/fake_action_windows.h"
#include "support/player.h"
#include "support/swf/swf_reader.h"

namespace glim::test {
namespace {

using swf::TagCode;

constexpr const char* kAddress = "https://example.org/";

// The edit dialogs as the user fills them in: OK after `fill` set the values of the dialog with
// that caption; the captions shown are kept.
class FilledInEditor : public ActionEditor {
public:
    std::optional<ActionEditValues> Run(const Action&, const ActionDialogInfo& dialog,
                                        const ActionEditValues& values) override {
        captions.emplace_back(dialog.caption);
        ActionEditValues v = values;
        if (fill) fill(v);
        return v;
    }
    std::function<void(ActionEditValues&)> fill;
    std::vector<std::string> captions;
};

class NavigationPlayerTest : public DocTest {
protected:
    void TearDown() override {
        session.SetDocument(nullptr);
        DocTest::TearDown();
    }
    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
    std::unique_ptr<CFunDoc> doc, reread;
};

TEST_F(NavigationPlayerTest, AClickOnTheButtonGoesToTheThirdKeyFrameAndOpensTheAddress) {
    doc = NewDoc();
    doc->m_Settings.m_nMovieWidth = 200;
    doc->m_Settings.m_nMovieHeight = 100;
    session.SetDocument(doc.get());
    CFunMovie& main = *doc->GetMainMovie();
    const PointI o = doc->GetStageOffset();
    const auto at = [&](int x, int y) { return std::pair{static_cast<float>(o.x + x), static_cast<float>(o.y + y)}; };
    // Three key frames without tweens, each with a marker square of its own colour at (120, 20).
    doc->GetKeyFrame(0)->m_nTweens = 0;
    AddFrame(*doc, 0);
    AddFrame(*doc, 0);
    const ColorRef markers[3] = {MakeRgb(255, 0, 0), MakeRgb(0, 160, 0), MakeRgb(255, 200, 0)};
    for (int k = 0; k < 3; ++k) AddSquareTo(*doc, main, k, at(120, 20).first, at(120, 20).second, 60, markers[k]);
    // The button, a blue square at (20, 20), shown in all three.
    auto* button = AddClipTo<CShapeButton>(*doc, main, "next");
    for (int state = 1; state < 3; ++state) AddClipFrame(*button->GetMovie(), 0);
    for (int state = 0; state < 3; ++state) AddSquareTo(*doc, *button->GetMovie(), state, 0, 0, 60, MakeRgb(0, 0, 255));
    CButtonByFrame* shown = nullptr;
    for (int k = 0; k < 3; ++k)
        shown = PlaceClip<CButtonByFrame>(*doc, main, k, button, at(20, 20).first, at(20, 20).second);

    // Button Actions on the button selected in the first key frame.
    controller.GoToKeyFrame(0);
    doc->GetKeyFrame(0)->GetShape(doc->GetKeyFrame(0)->GetShapeCount() - 1)->Select();
    ASSERT_EQ(doc->GetKeyFrame(2)->GetShape(doc->GetKeyFrame(2)->GetShapeCount() - 1), shown);
    controller.Selection().UpdateSelectionFlags();
    FilledInEditor editor;
    int dialogs = 0;
    FakeButtonWindows buttonWindows(controller);
    buttonWindows.buttonActions = [&](CShapeParent& b) {
        ++dialogs;
        editor::ButtonActionList list(controller, b, editor::ButtonActionList::Host::Dialog);
        list.editAction = [&](Action& a, bool isNew, const std::vector<TextObjectChoice>& objects) {
            return EditAction(a, isNew, editor, false, objects);
        };
        editor.fill = [](ActionEditValues& v) {
            v.keyFrame = 2;
            v.stop = 1;
        };
        EXPECT_TRUE(list.Run(32972));  // "Go to Key Frame..."
        editor.fill = [](ActionEditValues& v) {
            v.url = kAddress;
            v.window = "_blank";
        };
        EXPECT_TRUE(list.Run(32962));  // "Go to URL (URL Link)..."
        EXPECT_EQ(list.Lines().size(), 2u);
    };
    ASSERT_TRUE(controller.IsCommandEnabled(editor::cmd::ID_BUTTON_ACTIONS));
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_BUTTON_ACTIONS));
    ASSERT_EQ(dialogs, 1);
    ASSERT_EQ(button->GetActionCount(), 2);

    // F8 on the first key frame: Stop Movie, with its one warning.
    m_host.ClearRecords();
    FakeActionEditors editors(controller);
    editors.frameActions = [&](CKeyFrame& kf, bool) {
        editor::FrameActionsPage page(controller, kf);
        page.editAction = [&](Action& a, bool isNew) { return EditAction(a, isNew, editor); };
        editor.fill = nullptr;
        EXPECT_TRUE(page.AddFromMenu(32955));  // Stop Movie
        return page.Changed();
    };
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FRAME_ACTIONS));
    ASSERT_EQ(doc->GetKeyFrame(0)->GetActionCount(), 1);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{editor::score::kMsgStopInFirstFrame});

    // Saved, opened again, exported from the opened document.
    const std::string saved = Path("navigation.fun");
    ASSERT_TRUE(doc->OnSave(saved));
    reread = NewDoc();
    ASSERT_TRUE(reread->OnOpenDocument(saved));
    session.SetDocument(reread.get());
    const std::string exported = Path("navigation.swf");
    m_host.QueueFileAnswer(exported);
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EXPORT_AS_SWF));

    // The button's record holds the Get URL with its address and window, and the jump to the
    // third frame (2 from 0) with no Play after it, so the movie stays there.
    const std::string bytes = ReadBytes(exported);
    swf::test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(swf::test::ReadSwfFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), swf, error)) << error;
    const std::string nul(1, '\0');
    const std::string getUrlText = std::string("\x83") + static_cast<char>(std::string(kAddress).size() + 8) + nul +
                                   kAddress + nul + "_blank" + nul;
    const std::vector<uint8_t> getUrl(getUrlText.begin(), getUrlText.end());
    const std::vector<uint8_t> goTo{0x81, 0x02, 0x00, 0x02, 0x00};
    int buttons = 0;
    for (const swf::test::ReadTag& tag : swf.tags) {
        if (tag.code != TagCode::DefineButton2) continue;
        ++buttons;
        const auto find = [&](const std::vector<uint8_t>& what) {
            return std::search(tag.body.begin(), tag.body.end(), what.begin(), what.end());
        };
        EXPECT_NE(find(getUrl), tag.body.end());
        const auto jump = find(goTo);
        ASSERT_NE(jump, tag.body.end());
        ASSERT_LT(jump + static_cast<std::ptrdiff_t>(goTo.size()), tag.body.end());
        EXPECT_NE(*(jump + static_cast<std::ptrdiff_t>(goTo.size())), 0x06) << "no Play after the jump";
    }
    EXPECT_EQ(buttons, 1);
    ASSERT_EQ(swf::test::CountShowFrames(swf.tags), 3);

    // In the player the movie waits on its first frame; the click takes it to the third, whose
    // frame says so when it is reached, and the page is asked to open the address.
    const std::filesystem::path stopped = Path("navigation-third.swf");
    ASSERT_TRUE(testing::StopAtFrame(exported, stopped, 2));
    testing::PlayOptions options;
    options.clicks = {{50, 50}};
    options.afterClickTrace = testing::kStoppedTrace;
    options.probes = {{150, 50}};
    const testing::PlayResult r = testing::PlaySwf(stopped, options);
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.Traced(testing::kStoppedTrace)) << "the click reached the third key frame";
    testing::ExpectColour(r, 150, 50, 255, 200, 0);
    EXPECT_EQ(r.opened, std::vector<std::string>{std::string("_blank ") + kAddress});
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
}

}  // namespace
}  // namespace glim::test
