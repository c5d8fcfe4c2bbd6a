// The Navigation Overview without a window: the go-to-frame page's rows (the buttons that jump to
// each key frame, its stop) and what its choosers change, and the go-to-URL page's links, moved
// between buttons, added, edited and deleted, on a small movie of buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/action.h"
#include "editor/controller/score_fixture.h"
#include "editor/controller/selected_square.h"
#include "editor/dialogs/navigation_overview.h"
#include "kinds/clip/clip.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim::test {
namespace {

using namespace glim::editor;

class NavigationOverviewTest : public ScoreDocTest {
protected:
    CShapeButton* Button(const std::string& name) {
        auto owned = std::make_unique<CShapeButton>(name);
        CShapeButton* b = owned.get();
        doc->GetCurrentMovie()->AddShapeParent(std::move(owned));
        return b;
    }
    static void Jump(CShapeParent& button, int keyFrame) {
        auto a = MakeAction(ActionClass::BtnGoToFrame);
        a->SetGoTo(0, 1, 0, 0, keyFrame);
        button.AddAction(a.release());
    }
    static void Link(CShapeParent& button, const std::string& url, const std::string& target, int pressFlag = 0) {
        auto a = MakeAction(ActionClass::BtnGetURL);
        a->SetText(url);
        a->SetText2(target);
        a->SetEvent(kPress, pressFlag);
        button.AddAction(a.release());
    }
    // The key frames a button's Go To Frame actions name, in order.
    static std::vector<int> Jumps(const CShapeParent& button) {
        std::vector<int> out;
        for (int i = 0; i < button.GetActionCount(); ++i)
            if (const Action* a = AsAction(button.GetAction(i)); a && a->IsButtonGoTo())
                out.push_back(a->GetKeyFrameIndex());
        return out;
    }
    // A button's get-URL actions as "url|target|press".
    static std::vector<std::string> Links(const CShapeParent& button) {
        std::vector<std::string> out;
        for (int i = 0; i < button.GetActionCount(); ++i)
            if (const Action* a = AsAction(button.GetAction(i)); a && a->IsButtonGetURL())
                out.push_back(a->GetText() + "|" + a->GetText2() + "|" + std::to_string(a->GetEvent(kPress)));
        return out;
    }
    static int Stops(const CKeyFrame& kf) {
        int n = 0;
        for (int i = 0; i < kf.GetActionCount(); ++i)
            if (const Action* a = AsAction(kf.GetAction(i)); a && a->IsStopMovie()) ++n;
        return n;
    }
    static std::vector<std::string> Table(const GoToFramePage& page) {
        std::vector<std::string> out;
        for (const GoToFrameRow& r : page.Rows())
            out.push_back(r.label + "|" + r.firstButton + "|" + r.secondButton + "|" + r.stop);
        return out;
    }

    // Five key frames, the third grouped under the second (so rows 2 and 3 are key frames 3
    // and 4); "Home" jumps to 1, "Next" to 1 and to 3, "Quiet" nowhere; key frame 1 stops twice.
    void BuildJumps() {
        Frames(5);
        doc->GetKeyFrame(2)->SetGroup(doc->GetKeyFrame(1));
        doc->GetKeyFrame(3)->SetText("Jump");
        home = Button("Home");
        next = Button("Next");
        quiet = Button("Quiet");
        Jump(*home, 1);
        Jump(*next, 1);
        Jump(*next, 3);
        for (int i = 0; i < 2; ++i) doc->GetKeyFrame(1)->AddAction(MakeAction(ActionClass::StopMovie));
        doc->SetModifiedFlag(false);
    }

    CShapeButton* home = nullptr;
    CShapeButton* next = nullptr;
    CShapeButton* quiet = nullptr;
};

TEST_F(NavigationOverviewTest, FramePageListsTheJumpingButtonsAndTheStops) {
    BuildJumps();
    Jump(*quiet, 1);  // a third jump to key frame 1 is not shown
    GoToFramePage page(controller);
    EXPECT_EQ(Table(page), (std::vector<std::string>{"1|||no", "2|Home|Next|yes", "Jump|Next||no", "4|||no"}));
    const GoToFrameRow& row = page.Rows()[1];
    EXPECT_EQ(row.firstOwner, home);
    EXPECT_EQ(row.secondOwner, next);
    EXPECT_EQ(row.stopAction, doc->GetKeyFrame(1)->GetAction(1)) << "the last stop";
    EXPECT_EQ(page.Rows()[2].keyFrameIndex, 3);
    EXPECT_EQ(page.SelectedRow(), 0) << "the current key frame's row";
    EXPECT_EQ(page.SelectedKeyFrame(), doc->GetKeyFrame(0));

    // The choosers: the buttons after an empty entry, opened on the button shown; no and yes.
    const CellChooser* chooser = page.OpenChooser(1, nav_column::kSecondButton);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->entries, (std::vector<std::string>{"", "Home", "Next", "Quiet"}));
    EXPECT_EQ(chooser->initial, 2);
    EXPECT_EQ(page.SelectedRow(), 1);
    EXPECT_EQ(page.SelectedKeyFrame(), doc->GetKeyFrame(1));
    chooser = page.OpenChooser(0, nav_column::kFirstButton);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->initial, 0);
    chooser = page.OpenChooser(1, nav_column::kStop);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->entries, (std::vector<std::string>{"no", "yes"}));
    EXPECT_EQ(chooser->initial, 1);
    // The label column opens nothing; a click outside the rows selects none.
    EXPECT_EQ(page.OpenChooser(2, nav_column::kKeyFrame), nullptr);
    EXPECT_EQ(page.SelectedRow(), 2);
    EXPECT_EQ(page.OpenChooser(4, nav_column::kStop), nullptr);
    EXPECT_EQ(page.SelectedRow(), -1);
    EXPECT_FALSE(page.Commit(1)) << "no chooser is open";
}

TEST_F(NavigationOverviewTest, ButtonChoicesMoveTheJumps) {
    struct Case {
        const char* name;
        int row, column, choice;  // choice: entry of "", Home, Next, Quiet
        bool changes;
        std::vector<int> home, next, quiet;
    };
    const Case cases[] = {
        {"the empty entry in the second column removes only the second button's jumps", 1, 2, 0, true, {1}, {}, {}},
        {"the empty entry where no button is shown changes nothing", 0, 1, 0, false, {1}, {1, 3}, {}},
        {"the button shown again changes nothing", 1, 1, 1, false, {1}, {1, 3}, {}},
        {"a button without jumps gets one to the row's key frame", 3, 1, 3, true, {1}, {1, 3}, {4}},
        {"a button that jumps elsewhere keeps only the jump to this row", 2, 2, 2, true, {1}, {3}, {}},
        {"a button replaces the one shown, which loses its jumps", 1, 1, 3, true, {}, {1, 3}, {1}},
        {"a button jumping elsewhere moves its jump here", 0, 1, 1, true, {0}, {1, 3}, {}},
    };
    for (const Case& c : cases) {
        Reset();
        BuildJumps();
        GoToFramePage page(controller);
        int told = 0;
        page.changed = [&] { ++told; };
        ASSERT_NE(page.OpenChooser(c.row, c.column), nullptr) << c.name;
        EXPECT_EQ(page.Commit(c.choice), c.changes) << c.name;
        EXPECT_EQ(Jumps(*home), c.home) << c.name;
        EXPECT_EQ(Jumps(*next), c.next) << c.name;
        EXPECT_EQ(Jumps(*quiet), c.quiet) << c.name;
        EXPECT_EQ(doc->IsModified(), c.changes) << c.name;
        EXPECT_EQ(told, c.changes ? 1 : 0) << c.name;
        EXPECT_FALSE(page.Chooser().has_value()) << c.name;
    }
    // A new jump goes to its key frame on release and does not stop there.
    Reset();
    BuildJumps();
    GoToFramePage page(controller);
    page.OpenChooser(3, nav_column::kFirstButton);
    ASSERT_TRUE(page.Commit(3));
    const Action* added = AsAction(quiet->GetAction(0));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetEvents(), (Action::Events{0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(added->GetStopFlag(), 0);
    EXPECT_EQ(added->GetGoToKeyFrameFlag(), 1);
    EXPECT_EQ(Table(page)[3], "4|Quiet||no") << "the rows are read again";
}

TEST_F(NavigationOverviewTest, StopChoicesAddOrRemoveTheStopMovie) {
    struct Case {
        int keyFrame;  // 1 has two stops, 0 none
        int choice;    // 0 "no", 1 "yes"
        bool changes;
        int stops;
    };
    for (const Case& c : {Case{1, 1, false, 2}, Case{1, 0, true, 0}, Case{0, 1, true, 1}, Case{0, 0, false, 0}}) {
        Reset();
        BuildJumps();
        doc->GetKeyFrame(1)->AddAction(MakeAction(ActionClass::PlayMovie));
        GoToFramePage page(controller);
        ASSERT_NE(page.OpenChooser(c.keyFrame, nav_column::kStop), nullptr);
        EXPECT_EQ(page.Commit(c.choice), c.changes) << c.keyFrame << " " << c.choice;
        EXPECT_EQ(Stops(*doc->GetKeyFrame(c.keyFrame)), c.stops) << c.keyFrame << " " << c.choice;
        EXPECT_EQ(doc->IsModified(), c.changes) << c.keyFrame << " " << c.choice;
        EXPECT_EQ(page.Rows()[static_cast<std::size_t>(c.keyFrame)].stop, c.stops ? "yes" : "no");
    }
    EXPECT_EQ(doc->GetKeyFrame(1)->GetActionCount(), 3) << "other frame actions stay";
}

TEST_F(NavigationOverviewTest, UrlPageListsAndMovesLinks) {
    Frames(1);
    CShapeButton* a = Button("Go");
    CShapeButton* b = Button("Go");  // two buttons of one name are two entries
    CShapeButton* c = Button("Mail");
    Link(*a, "first.html", "_blank", 1);
    Link(*a, "second.html", "");
    a->AddAction(MakeAction(ActionClass::BtnPlayMovie).release());
    Link(*c, "first.html", "_blank");
    GoToUrlPage page(controller);
    std::vector<std::string> listed;
    for (const GoToUrlRow& r : page.Rows()) listed.push_back(r.url + "|" + r.button);
    EXPECT_EQ(listed,
              (std::vector<std::string>{"first.html (_blank)|Go", "second.html|Go", "first.html (_blank)|Mail"}));
    EXPECT_EQ(page.SelectedRow(), 0);
    const std::vector<NavigationButton> buttons = NavigationButtons(*doc->GetCurrentMovie());
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].button, a);
    EXPECT_EQ(buttons[1].button, b);
    EXPECT_EQ(buttons[1].name, "Go");

    const CellChooser* chooser = page.OpenChooser(1, nav_column::kUrlButton);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->entries, (std::vector<std::string>{"Go", "Go", "Mail"}));
    EXPECT_EQ(chooser->initial, 0);
    EXPECT_EQ(page.OpenChooser(1, nav_column::kUrl), nullptr);

    // To a button holding the same link already: the old button loses all its links, nothing is added.
    page.OpenChooser(1, nav_column::kUrlButton);
    EXPECT_TRUE(page.Commit(2));
    EXPECT_EQ(Links(*a), std::vector<std::string>{});
    EXPECT_EQ(a->GetActionCount(), 1) << "its other actions stay";
    EXPECT_EQ(Links(*c), std::vector<std::string>{"first.html|_blank|0"});
    EXPECT_TRUE(doc->IsModified());

    // To a button without it: one link with the URL, target and events of the old button's first.
    Link(*a, "one.html", "_top", 1);
    Link(*a, "two.html", "");
    Link(*b, "stale.html", "");
    page.Refresh();
    ASSERT_EQ(page.Rows()[0].url, "one.html (_top)");
    page.OpenChooser(1, nav_column::kUrlButton);  // the row of "two.html"
    EXPECT_TRUE(page.Commit(1));
    EXPECT_EQ(Links(*a), std::vector<std::string>{});
    EXPECT_EQ(Links(*b), std::vector<std::string>{"one.html|_top|1"});
    // The same button again changes nothing.
    page.OpenChooser(0, nav_column::kUrlButton);
    EXPECT_FALSE(page.Commit(page.Chooser()->initial));
}

// Neither page has a fixed row table: 4,100 key frames and 600 links are all listed, and a
// chooser on the last rows still reaches its key frame and its link.
TEST_F(NavigationOverviewTest, BothPagesListEveryKeyFrameAndLinkOfALargeMovie) {
    Frames(4100);
    CShapeButton* last = nullptr;
    for (int b = 0; b < 600; ++b) {
        last = Button("B" + std::to_string(b));
        Link(*last, "page" + std::to_string(b) + ".html", "");
    }
    GoToFramePage frames(controller);
    ASSERT_EQ(frames.Rows().size(), 4100u);
    EXPECT_EQ(frames.Rows().back().label, "4100");
    ASSERT_NE(frames.OpenChooser(4099, nav_column::kFirstButton), nullptr);
    EXPECT_TRUE(frames.Commit(1));  // the first button now jumps to the last key frame
    EXPECT_EQ(Jumps(*NavigationButtons(*doc->GetCurrentMovie())[0].button), std::vector<int>{4099});

    GoToUrlPage urls(controller);
    ASSERT_EQ(urls.Rows().size(), 600u);
    EXPECT_EQ(urls.Rows().back().url, "page599.html");
    EXPECT_EQ(urls.Rows().back().owner, last);
}

TEST_F(NavigationOverviewTest, UrlPageAddsEditsAndDeletesLinks) {
    Frames(1);
    CShapeButton* unused = Button("Spare");
    CShapeButton* placed = Button("Go");
    GoToUrlPage page(controller);
    std::vector<std::string> offered;
    CShapeParent* answer = nullptr;
    page.chooseButton = [&](const std::vector<NavigationButton>& buttons) {
        offered.clear();
        for (const NavigationButton& b : buttons) offered.push_back(b.name);
        return answer;
    };
    bool keep = true;
    std::vector<bool> edits;  // the isNew flag of each edit
    page.editAction = [&](CAction& action, bool isNew) {
        edits.push_back(isNew);
        if (keep) AsAction(&action)->SetText("new.html");
        return keep;
    };
    EXPECT_FALSE(page.CanAddLink()) << "no button is placed in a key frame";
    EXPECT_FALSE(page.AddLink());
    AddSelectedSquare(*doc, 0, placed, 10, 10, 20);
    doc->SetModifiedFlag(false);
    EXPECT_TRUE(page.CanAddLink());

    // No button chosen, then the edit refused: nothing is added.
    EXPECT_FALSE(page.AddLink());
    EXPECT_EQ(offered, (std::vector<std::string>{"Spare", "Go"}));
    EXPECT_TRUE(edits.empty());
    answer = unused;
    keep = false;
    EXPECT_FALSE(page.AddLink());
    EXPECT_EQ(edits, std::vector<bool>{true});
    EXPECT_EQ(unused->GetActionCount(), 0);
    EXPECT_FALSE(doc->IsModified());
    keep = true;
    EXPECT_TRUE(page.AddLink());
    EXPECT_EQ(Links(*unused), std::vector<std::string>{"new.html||0"});
    ASSERT_EQ(page.Rows().size(), 1u);
    EXPECT_TRUE(doc->IsModified());

    // Edit and delete work on the selected row; without one they do nothing.
    doc->SetModifiedFlag(false);
    keep = false;
    EXPECT_FALSE(page.EditSelected());
    EXPECT_FALSE(doc->IsModified());
    keep = true;
    EXPECT_TRUE(page.EditSelected());
    EXPECT_EQ(edits.back(), false);
    EXPECT_TRUE(page.DeleteSelected());
    EXPECT_EQ(unused->GetActionCount(), 0);
    EXPECT_TRUE(page.Rows().empty());
    EXPECT_EQ(page.SelectedRow(), -1);
    EXPECT_FALSE(page.DeleteSelected());
    EXPECT_FALSE(page.EditSelected());
}

}  // namespace
}  // namespace glim::test
