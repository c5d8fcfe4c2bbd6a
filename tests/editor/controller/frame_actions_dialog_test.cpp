// The Frame Actions and Sound dialog's actions page without a window, its actions edited through
// the action edit operation with a scripted dialog, and the Go To Frame dialog's key-frame and
// scene choices.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "editor/controller/score_fixture.h"
#include "editor/controller/selected_square.h"
#include "editor/dialogs/frame_actions_dialog.h"
#include "editor/keyframes/go_to_frame_choices.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"

namespace glim::test {
namespace {

using namespace glim::editor;
namespace fa = frame_actions_cmd;

// OK with the values as offered (or as `answer` leaves them), or Cancel; counts the dialogs shown.
class PageActionEditor : public ActionEditor {
public:
    // The dialog is counted before the OK or Cancel decision, so cancelled dialogs count too. The
    // offered values are const, so the answer changes a copy; with no answer set, that copy goes
    // back unchanged, which is a plain OK.
    std::optional<ActionEditValues> Run(const Action&, const ActionDialogInfo&,
                                        const ActionEditValues& values) override {
        ++shown;
        if (!ok) return std::nullopt;
        ActionEditValues out = values;
        if (answer) answer(out);
        return out;
    }
    bool ok = true;
    int shown = 0;
    std::function<void(ActionEditValues&)> answer;
};

class FrameActionsPageTest : public ScoreDocTest {
protected:
    // Opens a page on an existing key frame and routes its edit hook through the real edit
    // operation with the fixture's scripted editor. The hook captures the fixture, so a test can
    // change the editor's answer after the page has been made.
    std::unique_ptr<FrameActionsPage> Page(int frame, bool script = false) {
        auto page = std::make_unique<FrameActionsPage>(controller, *doc->GetKeyFrame(frame), script);
        page->editAction = [this](Action& a, bool isNew) { return EditAction(a, isNew, editor); };
        return page;
    }
    // The page's buttons as "edit delete up down", each 1 or 0.
    static std::string Buttons(const FrameActionsPage& p) {
        // Starting from an empty string makes each character append; adding the characters
        // directly would sum them as integers. For example, "0110" means that delete and up are
        // possible, but edit and down are not.
        return std::string() + (p.CanEdit() ? '1' : '0') + (p.CanDelete() ? '1' : '0') + (p.CanMoveUp() ? '1' : '0') +
               (p.CanMoveDown() ? '1' : '0');
    }
    // Appends straight to the key frame without going through a page: no dialog, no first-frame
    // warning and no change of selection. Tests therefore call it before they open the page that
    // should show the action.
    void AddAction(int frame, ActionClass id, const std::string& url = {}) {
        auto a = MakeAction(id);
        if (!url.empty()) a->SetText(url);
        doc->GetKeyFrame(frame)->AddAction(std::move(a));
    }
    // Reads the class names from the key frame itself, so a test can check what was stored
    // independently of the page's lines.
    std::vector<std::string> Classes(int frame) const {
        std::vector<std::string> out;
        const CKeyFrame& kf = *doc->GetKeyFrame(frame);
        for (int i = 0; i < kf.GetActionCount(); ++i) out.emplace_back(AsAction(kf.GetAction(i))->GetClassName());
        return out;
    }
    PageActionEditor editor;
};

TEST_F(FrameActionsPageTest, AddingEditsTheNewActionFirstAndWarnsOfAStopInTheFirstFrame) {
    Frames(2);
    // Cleared after the key frames are set up, so the message counts below start at zero.
    m_host.ClearRecords();
    auto page = Page(0);
    EXPECT_TRUE(page->Lines().empty());
    EXPECT_EQ(page->Selected(), -1);
    EXPECT_EQ(Buttons(*page), "0000");

    // A cancelled edit adds nothing and changes nothing.
    editor.ok = false;
    // The edit runs before the action is inserted, which is why Cancel leaves the key frame empty
    // instead of holding an action that was never filled in.
    EXPECT_FALSE(page->RunCommand(32962));
    EXPECT_EQ(doc->GetKeyFrame(0)->GetActionCount(), 0);
    EXPECT_FALSE(page->Changed());
    EXPECT_FALSE(doc->IsModified());

    // OK adds it as the selected last line.
    editor.ok = true;
    editor.answer = [](ActionEditValues& v) { v.url = "a.html"; };
    ASSERT_TRUE(page->RunCommand(32962));
    EXPECT_EQ(page->Lines(), (std::vector<std::string>{"Get a.html"}));
    EXPECT_EQ(page->Selected(), 0);
    EXPECT_TRUE(page->Changed());
    EXPECT_TRUE(doc->IsModified());
    // Being in the first frame is not enough for the warning: a Get URL action with no Stop Movie
    // beside it raises none.
    EXPECT_TRUE(m_host.Messages().empty());

    // Stop Movie has no dialog: added at once, and the first frame warns once.
    editor.shown = 0;
    ASSERT_TRUE(page->RunCommand(32955));
    EXPECT_EQ(editor.shown, 0);
    EXPECT_EQ(page->Selected(), 1);
    EXPECT_EQ(Buttons(*page), "0110") << "Stop Movie has nothing to edit";
    ASSERT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(m_host.Messages()[0].text, score::kMsgStopInFirstFrame);
    // Any later action there warns again, one Stop Movie or two.
    ASSERT_TRUE(page->RunCommand(32955));
    ASSERT_TRUE(page->RunCommand(32956));
    // The records are not cleared in between, so three is one warning for each of the three
    // commands run since the first Stop Movie.
    EXPECT_EQ(m_host.Messages().size(), 3u);

    // In another key frame no warning.
    auto second = Page(1);
    ASSERT_TRUE(second->RunCommand(32955));
    // Still the three from the first key frame, although this command adds the same Stop Movie
    // action.
    EXPECT_EQ(m_host.Messages().size(), 3u);
    EXPECT_EQ(Classes(1), (std::vector<std::string>{"CStopMovie"}));
}

TEST_F(FrameActionsPageTest, EditDeleteAndMovesFollowTheSelection) {
    AddAction(0, ActionClass::GetURL, "a.html");
    AddAction(0, ActionClass::PlayMovie);
    AddAction(0, ActionClass::GetURL, "c.html");
    auto page = Page(0);
    EXPECT_EQ(page->Selected(), 0) << "a key frame with actions opens on its first";

    // The steps run in order on one page, each starting from the lines and selection the previous
    // step left, so inserting or reordering a step shifts the expectations after it. The changed
    // field is the return value of that step alone, not the page's Changed(), which is checked
    // once after the loop.
    struct Step {
        const char* name;
        std::function<bool(FrameActionsPage&)> run;
        bool changed;
        int selected;
        std::vector<std::string> lines;
        std::string buttons;
    };
    const std::vector<std::string> abc = {"Get a.html", "Play movie", "Get c.html"};
    const Step steps[] = {
        {"select the middle",
         [](FrameActionsPage& p) {
             // Selecting gives no result to pass on, so the step returns false itself to fit the
             // table's "no change".
             p.Select(1);
             return false;
         },
         false, 1, abc, "0111"},
        {"up at 1",
         [](FrameActionsPage& p) { return p.MoveUp(); },
         true,
         0,
         {"Play movie", "Get a.html", "Get c.html"},
         "0101"},
        {"up at 0 does nothing",
         [](FrameActionsPage& p) { return p.MoveUp(); },
         false,
         0,
         {"Play movie", "Get a.html", "Get c.html"},
         "0101"},
        {"down", [](FrameActionsPage& p) { return p.MoveDown(); }, true, 1, abc, "0111"},
        {"down again",
         [](FrameActionsPage& p) { return p.MoveDown(); },
         true,
         2,
         {"Get a.html", "Get c.html", "Play movie"},
         "0110"},
        {"down at the end does nothing",
         [](FrameActionsPage& p) { return p.MoveDown(); },
         false,
         2,
         {"Get a.html", "Get c.html", "Play movie"},
         "0110"},
        {"a double click on Play Movie changes without a dialog",
         [](FrameActionsPage& p) { return p.EditAt(2); },
         true,
         2,
         {"Get a.html", "Get c.html", "Play movie"},
         "0110"},
        {"edit the middle",
         [](FrameActionsPage& p) { return p.EditAt(1); },
         true,
         1,
         {"Get a.html", "Get d.html", "Play movie"},
         "1111"},
        {"delete line 1 selects line 0",
         [](FrameActionsPage& p) { return p.Delete(); },
         true,
         0,
         {"Get a.html", "Play movie"},
         "1101"},
        {"a selection past the end is none",
         [](FrameActionsPage& p) {
             // Only two lines are left, so index 7 is turned into no selection (-1) and the delete
             // that follows has nothing to remove.
             p.Select(7);
             return p.Delete();
         },
         false,
         -1,
         {"Get a.html", "Play movie"},
         "0000"},
        {"delete the first leaves no selection",
         [](FrameActionsPage& p) {
             // Delete moves the selection to the line before the deleted one: from 1 to 0 in the
             // earlier step, and so from 0 to -1 here, even though one line remains that could
             // have been selected.
             p.Select(0);
             return p.Delete();
         },
         true,
         -1,
         {"Play movie"},
         "0000"},
        {"nothing selected: nothing deleted",
         [](FrameActionsPage& p) { return p.Delete() || p.Edit(); },
         false,
         -1,
         {"Play movie"},
         "0000"},
        {"delete the only action",
         [](FrameActionsPage& p) {
             // Has to select again, because the earlier delete left no selection even with one
             // action in the list.
             p.Select(0);
             return p.Delete();
         },
         true,
         -1,
         {},
         "0000"},
    };
    // The same answer serves the whole table, but only the "edit the middle" step opens a dialog,
    // so only c.html turns into d.html.
    editor.answer = [](ActionEditValues& v) { v.url = "d.html"; };
    for (const Step& s : steps) {
        // Reset for each step, so the double click check below sees only the dialogs of its own
        // step.
        editor.shown = 0;
        EXPECT_EQ(s.run(*page), s.changed) << s.name;
        EXPECT_EQ(page->Selected(), s.selected) << s.name;
        EXPECT_EQ(page->Lines(), s.lines) << s.name;
        EXPECT_EQ(Buttons(*page), s.buttons) << s.name;
        // The extra check finds its step by the start of the name, so the two texts have to change
        // together. Play Movie reports a change when edited even though no dialog is shown.
        if (std::string(s.name).starts_with("a double click")) {
            EXPECT_EQ(editor.shown, 0);
        }
    }
    EXPECT_TRUE(page->Changed());
    EXPECT_TRUE(doc->IsModified());

    // A cancelled edit is no change.
    AddAction(0, ActionClass::GetURL, "e.html");
    // A new page is needed here: the old one already reports a change, and the action was added
    // behind its back. The steps emptied the key frame, so the new page opens on this single line.
    auto again = Page(0);
    editor.ok = false;
    EXPECT_FALSE(again->RunCommand(fa::kEdit));
    EXPECT_FALSE(again->Changed());
    EXPECT_EQ(again->Lines(), (std::vector<std::string>{"Get e.html"}));
}

TEST_F(FrameActionsPageTest, TheAddMenuFollowsTheSkillLevelAndTheTextFields) {
    // Turns a menu into comparable text, with an item whose id is zero, a separator, shown as a
    // bar.
    auto texts = [](const std::vector<score::ScoreMenuItem>& items) {
        std::vector<std::string> out;
        for (const score::ScoreMenuItem& i : items) out.emplace_back(i.id ? i.text : "|");
        return out;
    };
    // One page serves the whole test: the menu is built from the skill level at the time of each
    // call, so a later change of level shows without reopening the page.
    auto page = Page(0);
    app.m_nSkillLevel = app::kSkillBasic;
    EXPECT_EQ(texts(page->AddMenu()), (std::vector<std::string>{"Go To URL (URL Link)...", "Go To Key Frame...", "|",
                                                                "Play Movie", "Stop Movie", "Stop Sounds"}));
    // Both levels above basic get the full menu. The 17 entries include separators, and only the
    // count and a few positions are checked.
    for (int level : {app::kSkillAdvanced, app::kSkillOther}) {
        app.m_nSkillLevel = level;
        const std::vector<std::string> full = texts(page->AddMenu());
        ASSERT_EQ(full.size(), 17u) << level;
        EXPECT_EQ(full.front(), "Action Script...");
        EXPECT_EQ(full[3], "Go To Frame...");
        EXPECT_EQ(full.back(), "Javascript...");
    }
    // The dynamic text actions need a dynamic text field in the movie.
    EXPECT_FALSE(page->IsMenuItemEnabled(fa::kSetDynamicText));
    EXPECT_FALSE(page->IsMenuItemEnabled(fa::kLoadDynamicText));
    // The disabled state holds for the command too, not just for the menu: it returns false before
    // any editor is shown.
    EXPECT_FALSE(page->RunCommand(fa::kSetDynamicText));
    EXPECT_EQ(editor.shown, 0);
    EXPECT_TRUE(page->IsMenuItemEnabled(32955));
    // The text field is added while the page is open, and the same page then enables both items,
    // so the movie is looked at on each query.
    AddTextField(*doc, 0, false);
    EXPECT_TRUE(page->IsMenuItemEnabled(fa::kSetDynamicText));
    EXPECT_TRUE(page->IsMenuItemEnabled(fa::kLoadDynamicText));
}

TEST_F(FrameActionsPageTest, OpenedForAScriptEditsTheFirstScriptOrAddsOne) {
    Frames(3);
    AddAction(1, ActionClass::PlayMovie);
    AddAction(1, ActionClass::ActionScripting);
    AddAction(1, ActionClass::ActionScripting);
    AddAction(2, ActionClass::PlayMovie);
    // Frame 0 has no actions, so a script is to be added and nothing is selected. Frame 1 holds
    // Play Movie and two scripts, so the first script, at index 1, is selected for editing. Frame
    // 2 holds only Play Movie, which gives command 0 and leaves the selection on its first line.
    struct Case {
        int frame;
        int command;
        int selected;
    };
    for (const Case& c : {Case{0, fa::kActionScript, -1}, Case{1, fa::kEdit, 1}, Case{2, 0, 0}}) {
        auto page = Page(c.frame, true);
        EXPECT_TRUE(page->AutoScript());
        EXPECT_EQ(page->ScriptStartCommand(), c.command) << c.frame;
        EXPECT_EQ(page->Selected(), c.selected) << c.frame;
    }
    // With no actions the command adds a script action through its editor.
    auto page = Page(0, true);
    editor.answer = [](ActionEditValues& v) { v.text = "stop();"; };
    // The loop only asked for the start command and never ran it, so key frame 0 is still empty
    // here and the command is the one that adds a script.
    ASSERT_TRUE(page->RunCommand(page->ScriptStartCommand()));
    EXPECT_EQ(Classes(0), (std::vector<std::string>{"CActionScripting"}));
    EXPECT_EQ(editor.shown, 1);
}

TEST_F(FrameActionsPageTest, GoToFrameChoicesListTheScenesKeyFrames) {
    Frames(6);
    doc->GetKeyFrame(1)->SetText("Intro");
    doc->GetKeyFrame(5)->SetGroup(doc->GetKeyFrame(4));  // inside a frame group: not listed
    {
        // With a single scene the scene list stays empty and an item's place equals its key frame
        // index. Labels count from 1, and a key frame's own text replaces its label, as "Intro"
        // does for index 1.
        GoToFrameChoices one(*doc, 4);
        EXPECT_TRUE(one.Scenes().empty());
        EXPECT_EQ(one.KeyFrames(),
                  (std::vector<std::string>{"Key Frame  1", "Intro", "Key Frame  3", "Key Frame  4", "Key Frame  5"}));
        EXPECT_EQ(one.Selected(), 4);
        EXPECT_EQ(one.KeyFrameIndex(), 4);
    }
    // Two scenes: frames 0-3 and 4-5.
    doc->GetScene(0)->SetFrameCount(4);
    auto outro = std::make_unique<CScene>("Outro");
    outro->SetFrameCount(2);
    doc->AddScene(std::move(outro));
    // The grouping moves from key frame 5 to key frame 3, so the second scene now lists both its
    // key frames and the first lists three of its four.
    doc->GetKeyFrame(5)->SetGroup(nullptr);
    doc->GetKeyFrame(3)->SetGroup(doc->GetKeyFrame(2));
    // The dialog opens on the scene that holds the given key frame. Index 5 lies in the second
    // scene, which starts at 4, so the selected item is 5 - 4 = 1, and the labels count from 1
    // again within the scene.
    GoToFrameChoices choices(*doc, 5);
    ASSERT_EQ(choices.Scenes().size(), 2u);
    EXPECT_EQ(choices.Scenes()[1], "Outro");
    EXPECT_EQ(choices.Scene(), 1);
    EXPECT_EQ(choices.KeyFrames(), (std::vector<std::string>{"Key Frame  1", "Key Frame  2"}));
    EXPECT_EQ(choices.Selected(), 1);
    EXPECT_EQ(choices.KeyFrameIndex(), 5);
    // The first scene: the item keeps its place; the grouped key frame 3 is not listed.
    choices.SetScene(0);
    EXPECT_EQ(choices.KeyFrames(), (std::vector<std::string>{"Key Frame  1", "Intro", "Key Frame  3"}));
    EXPECT_EQ(choices.Selected(), 1);
    EXPECT_EQ(choices.KeyFrameIndex(), 1);
    // Back to a scene with fewer key frames: its last.
    choices.Select(2);
    EXPECT_EQ(choices.KeyFrameIndex(), 2);
    // Item 2 does not exist among the second scene's two, so the selection drops to item 1, which
    // is key frame 4 + 1 = 5.
    choices.SetScene(1);
    EXPECT_EQ(choices.Selected(), 1);
    EXPECT_EQ(choices.KeyFrameIndex(), 5);
    choices.Select(-1);
    EXPECT_EQ(choices.KeyFrameIndex(), 4) << "no item: the scene's first key frame";
}

}  // namespace
}  // namespace glim::test
