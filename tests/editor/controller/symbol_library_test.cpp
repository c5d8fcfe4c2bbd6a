// The Symbol Library without a window: the document's nested movies on the Movie Clips, Buttons
// and Components pages with their use counts, the buttons' enable rules on each page, and what
// each button does to the selected symbol.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/symbol_uses.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/symbol_editing.h"
#include "editor/controller/tool_fixture.h"
#include "editor/structure/structure_panes.h"
#include "editor/structure/symbol_library.h"
#include "editor/table/command_ids.h"
#include "support/clip_shapes.h"
#include "support/fake_window_dialogs.h"

namespace glim::test {
namespace {

namespace es = editor::structure;
namespace lib = editor::structure::symlib;
using es::LibraryPage;

class SymbolLibraryTest : public ToolStageTest {
protected:
    // One key frame with a square; movie clips "Wheel" and "Axle", button "Go" and component
    // "List" in the library, none of them placed.
    void SetUp() override {
        ToolStageTest::SetUp();
        MakeStage(1, {{20, 20, 40}});
        // Only the symbols below: the components document's movies, when it was read, leave.
        while (doc->GetMovieClipCount() > 0) doc->RemoveMovieClipEntry(&doc->GetMovieClip(0));
        wheel = Library<CShapeSprite>("Wheel", "wheel_mc");
        axle = Library<CShapeSprite>("Axle", "");
        go = Library<CShapeButton>("Go", "");
        list = Library<CShapeSprite>("List", "FListBox");
        list->m_bComponentMovie = 1;
        m_host.ClearRecords();
    }
    void TearDown() override {
        panes.LibraryPane().Close();
        ToolStageTest::TearDown();
    }
    // A library symbol: the movie of a clip kept out of every movie's lists.
    template <class T>
    CFunMovie* Library(const std::string& description, const std::string& link) {
        auto holder = std::make_unique<T>(description);
        holder->CreateNestedMovie(doc.get());
        AddClipFrame(*holder->GetMovie());
        CFunMovie* movie = holder->GetMovie();
        movie->m_Description = description;
        movie->m_LinkageName = link;
        doc->AddMovieClip(movie->shared_from_this());
        makers.push_back(std::move(holder));
        return movie;
    }
    // An instance of a library movie as a new shape of `parent`, placed in its key frame 0 unless
    // `placed` is false.
    CShapeSprite* Instance(CFunMovie& parent, CFunMovie& symbol, bool placed = true) {
        auto shape = symbol.m_bSymbolMovie ? std::unique_ptr<CShapeSprite>(std::make_unique<CShapeButton>("b"))
                                           : std::make_unique<CShapeSprite>("i" + std::to_string(++named));
        shape->AttachNestedMovie(doc.get(), &symbol);
        shape->AssignNextLevel(parent);
        CShapeSprite* raw = shape.get();
        parent.AddShapeParent(std::move(shape));
        if (placed) PlaceClip(*doc, parent, 0, raw, 0, 0);
        return raw;
    }
    std::vector<std::string> Descriptions(LibraryPage page) const {
        std::vector<std::string> out;
        for (const es::LibraryRow& r : panes.LibraryPane().Library()->Rows(page)) out.push_back(r.description);
        return out;
    }
    es::SymbolLibrary& Open() {
        panes.LibraryPane().Open();
        return *panes.LibraryPane().Library();
    }
    bool Posted(int id) const {
        for (int p : m_host.PostedCommands())
            if (p == id) return true;
        return false;
    }

    es::StructurePanes panes{controller};
    std::vector<std::unique_ptr<CShapeSprite>> makers;
    CFunMovie *wheel = nullptr, *axle = nullptr, *go = nullptr, *list = nullptr;
    int named = 0;
};

TEST_F(SymbolLibraryTest, EachPageListsItsKindByDescriptionWithUsesAndLinkNames) {
    CFunMovie& main = *doc->GetMainMovie();
    // Wheel: three instances in the main movie, one inside a placed Axle, one in no key frame.
    for (int i = 0; i < 3; ++i) Instance(main, *wheel);
    Instance(main, *wheel, false);
    Instance(*axle, *wheel);
    Instance(main, *axle);
    Instance(main, *go);
    es::SymbolLibrary& library = Open();

    struct Expect {
        LibraryPage page;
        std::vector<std::string> descriptions;
        std::vector<int> used;
        std::vector<std::string> third;
    };
    for (const Expect& e : {Expect{LibraryPage::MovieClips, {"Axle", "Wheel"}, {1, 4}, {"", "wheel_mc"}},
                            Expect{LibraryPage::Buttons, {"Go"}, {1}, {""}},
                            Expect{LibraryPage::Components, {"List"}, {0}, {"FListBox"}}}) {
        EXPECT_EQ(Descriptions(e.page), e.descriptions);
        std::vector<int> used;
        std::vector<std::string> third;
        for (const es::LibraryRow& r : library.Rows(e.page)) {
            used.push_back(r.used);
            third.push_back(r.linkName);
        }
        EXPECT_EQ(used, e.used) << static_cast<int>(e.page);
        EXPECT_EQ(third, e.third) << static_cast<int>(e.page);
        EXPECT_EQ(library.Selected(e.page), 0);
    }
    // The places a symbol is used, a clip inside a clip by both names.
    EXPECT_EQ(CollectSymbolUsePaths(main, *wheel),
              (std::vector<std::string>{"Main Movie/i1", "Main Movie/i2", "Main Movie/i3", "Main Movie/i6/i5"}));
    EXPECT_EQ(CollectSymbolUses(main, *wheel).size(), 4u);
    EXPECT_EQ(es::LibraryColumnWidths(363), (std::vector<int>{180, 60, 120}));
}

TEST_F(SymbolLibraryTest, ButtonStatesAreWalkedOneByOneForUsagePaths) {
    CFunMovie& main = *doc->GetMainMovie();
    CShapeSprite* button = Instance(main, *go);
    // The Go button's movie gets Over and Down states; Wheel stands in its Over state.
    AddClipFrame(*go);
    AddClipFrame(*go);
    CShapeSprite* inner = Instance(*go, *wheel, false);
    PlaceClip(*doc, *go, 1, inner, 0, 0);
    // The button's movie is walked as any movie; its states' instances are named from the movie
    // the button lies in, without the button's name.
    EXPECT_EQ(CollectSymbolUsePaths(main, *wheel),
              (std::vector<std::string>{"Main Movie/" + button->GetName() + "/" + inner->GetName(),
                                        "Main Movie/" + inner->GetName() + " Over"}));
    const auto all = CountAllSymbolUses(main);
    EXPECT_EQ(all.at(wheel), 1);
    EXPECT_EQ(all.at(go), 1);
}

TEST_F(SymbolLibraryTest, CountingEverySymbolAtOnceCountsEachPathDown) {
    CFunMovie& main = *doc->GetMainMovie();
    CFunMovie* hub = Library<CShapeSprite>("Hub", "");
    // Axle twice in the main movie, once more in no key frame and once inside Hub; Wheel three
    // times inside Axle, one of them in no key frame; a button inside Hub.
    Instance(main, *axle);
    Instance(main, *axle);
    Instance(main, *axle, false);
    Instance(main, *hub);
    Instance(*hub, *axle);
    Instance(*hub, *go);
    for (int i = 0; i < 3; ++i) Instance(*axle, *wheel, i < 2);
    const auto expectCounts = [&](const std::vector<int>& expected) {
        const auto all = CountAllSymbolUses(main);
        std::vector<int> got;
        for (CFunMovie* m : {axle, wheel, hub, go, list}) {
            const auto found = all.find(m);
            got.push_back(found == all.end() ? 0 : found->second);
        }
        EXPECT_EQ(got, expected);
        EXPECT_EQ(all.count(list), 0u) << "a movie used nowhere has no count";
    };
    // Axle is entered four times (the unplaced one too), so Wheel counts 4 x 2.
    expectCounts({3, 8, 1, 1, 0});
    // Once Wheel holds a Hub (in no key frame), each of the nine Wheels below the main movie's
    // Axles enters a Hub and counts its Go, but the Axle in those Hubs is not entered again, nor
    // the Hub in the Wheels of Hub's own Axle.
    CShapeSprite* loop = Instance(*wheel, *hub, false);
    expectCounts({3, 8, 1, 1 + 9, 0});
    EXPECT_EQ(CollectSymbolUses(main, *hub).size(), 1u) << "the walk ends where the movies hold each other";
    EXPECT_EQ(CollectSymbolUsePaths(main, *hub).size(), 1u);
    // The movies hold each other; the loop goes so that they can be freed.
    wheel->RemoveShapeParent(loop);
}

TEST_F(SymbolLibraryTest, ButtonsFollowThePageInFrontTheSelectionAndSymbolEditing) {
    es::SymbolLibrary& library = Open();
    const std::vector<int> ids = {lib::kAddToMovie, lib::kEdit,  lib::kNew,  lib::kDelete, lib::kDescribe,
                                  lib::kLinkName,   lib::kUsage, lib::kPlay, lib::kReplace};
    const auto enabled = [&] {
        std::string out;
        for (int id : ids) out += library.IsButtonEnabled(id) ? '1' : '0';
        return out;
    };
    //                     add edit new del desc link use play repl
    library.SetFront(LibraryPage::MovieClips);
    EXPECT_EQ(enabled(), "111111111");
    library.SetFront(LibraryPage::Buttons);
    EXPECT_EQ(enabled(), "111110111");
    library.SetFront(LibraryPage::Components);
    EXPECT_EQ(enabled(), "100000100");

    // Inside a symbol nothing is created, edited or deleted from the library.
    library.SetFront(LibraryPage::MovieClips);
    CShapeSprite* placed = Instance(*doc->GetMainMovie(), *axle);
    ASSERT_TRUE(controller.Commands().Levels().EnterMovieClipFrames(*placed, 0));
    EXPECT_EQ(enabled(), "100011111");

    // With no symbols only New can be pressed, and the preview shows nothing.
    ASSERT_TRUE(controller.Commands().Levels().ExitMovieClipFrames(*doc->GetMainMovieHolder(), 0));
    while (doc->GetMovieClipCount() > 0) doc->RemoveMovieClipEntry(&doc->GetMovieClip(0));
    library.RefreshPages();
    for (LibraryPage page : {LibraryPage::MovieClips, LibraryPage::Buttons}) {
        library.SetFront(page);
        EXPECT_EQ(enabled(), "001000000");
        EXPECT_EQ(library.Selected(page), -1);
        EXPECT_EQ(library.PreviewMovie(), nullptr);
    }
}

TEST_F(SymbolLibraryTest, ClicksSelectPerPageAndThePreviewFollowsThePageInFront) {
    es::SymbolLibrary& library = Open();
    library.ClickRow(1);
    library.ClickRow(7);  // past the rows: ignored
    EXPECT_EQ(library.SelectedMovie(), wheel);
    library.SetFront(LibraryPage::Buttons);
    EXPECT_EQ(library.PreviewMovie(), go);
    library.SetFront(LibraryPage::Components);
    EXPECT_EQ(library.SelectedMovie(), list);
    EXPECT_EQ(library.PreviewMovie(), nullptr) << "the Components page clears the preview";
    library.SetFront(LibraryPage::MovieClips);
    EXPECT_EQ(library.Selected(LibraryPage::MovieClips), 1);

    // An edit elsewhere keeps the selected symbol; a refill selects the first row again.
    Instance(*doc->GetMainMovie(), *wheel);
    panes.RefreshAll();
    EXPECT_EQ(library.SelectedMovie(), wheel);
    EXPECT_EQ(library.Rows(LibraryPage::MovieClips)[1].used, 1);
    library.RefreshPages();
    EXPECT_EQ(library.SelectedMovie(), axle);
}

TEST_F(SymbolLibraryTest, AddToMoviePlacesAnInstanceAndRefusesARecursiveOne) {
    es::SymbolLibrary& library = Open();
    library.ClickRow(1);  // Wheel
    ASSERT_TRUE(library.Run(lib::kAddToMovie));
    const CKeyFrame& kf = KeyFrame(0);
    ASSERT_EQ(kf.GetShapeCount(), 2);
    const ShapeByFrame* added = kf.GetShape(1);
    EXPECT_EQ(added->GetShapeParent()->GetNestedMovie(), wheel);
    EXPECT_TRUE(added->IsSelected());
    EXPECT_FALSE(kf.GetShape(0)->IsSelected());
    EXPECT_EQ(library.Rows(LibraryPage::MovieClips)[1].used, 1);
    EXPECT_TRUE(doc->IsModified());

    // A button's movie comes in as a button.
    library.SetFront(LibraryPage::Buttons);
    ASSERT_TRUE(library.Run(lib::kAddToMovie));
    EXPECT_TRUE(kf.GetShape(2)->GetShapeParent()->Is(KindTrait::Button));

    // Inside Wheel, Wheel (the same movie) and Axle once Axle holds Wheel are refused.
    Instance(*axle, *wheel);
    auto* placedWheel = static_cast<CShapeSprite*>(const_cast<CShapeParent*>(added->GetShapeParent()));
    ASSERT_TRUE(controller.Commands().Levels().EnterMovieClipFrames(*placedWheel, 0));
    library.SetFront(LibraryPage::MovieClips);
    for (int row : {1, 0}) {
        m_host.ClearRecords();
        library.ClickRow(row);
        EXPECT_FALSE(library.Run(lib::kAddToMovie)) << row;
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{es::kRecursiveLibraryMovie}) << row;
    }
    EXPECT_EQ(wheel->GetKeyFrame(0)->GetShapeCount(), 0);
}

TEST_F(SymbolLibraryTest, NewOffersTheNextNumberCreatesAndOpensTheSymbolAndClosesTheLibrary) {
    es::SymbolLibrary& library = Open();
    std::vector<std::string> offered;
    std::optional<std::string> answer = "";
    library.hooks.askDescription = [&](const std::string& text) {
        offered.push_back(text);
        return answer;
    };
    // An empty name creates nothing; the number counts every kind of symbol.
    EXPECT_FALSE(library.Run(lib::kNew));
    EXPECT_EQ(offered, std::vector<std::string>{"Symbol 5"});
    EXPECT_EQ(doc->GetMovieClipCount(), 4);

    struct Case {
        LibraryPage page;
        const char* name;
        int keyFrames;
        int tweens;
    };
    for (const Case& c : {Case{LibraryPage::MovieClips, "Gear", 1, -2}, Case{LibraryPage::Buttons, "Stop", 3, 0}}) {
        m_host.ClearRecords();
        library.SetFront(c.page);
        answer = c.name;
        ASSERT_TRUE(library.Run(lib::kNew)) << c.name;
        CFunMovie* made = doc->GetMovieClip(doc->GetMovieClipCount() - 1).Movie();
        EXPECT_EQ(made->m_Description, c.name);
        EXPECT_EQ(made->GetKeyFrameCount(), c.keyFrames);
        if (c.tweens >= 0) {
            for (int k = 0; k < made->GetKeyFrameCount(); ++k) EXPECT_EQ(made->GetKeyFrame(k)->m_nTweens, c.tweens);
        }
        EXPECT_EQ(doc->GetCurrentMovie(), made) << "opened for editing";
        EXPECT_TRUE(Posted(editor::cmd::ID_CLOSE_SYMBOL_LIBRARY));
        EXPECT_TRUE(doc->IsModified());
        const std::vector<std::string> rows = Descriptions(c.page);
        EXPECT_NE(std::find(rows.begin(), rows.end(), c.name), rows.end());
        // Back to the main movie, where the library edits start.
        ASSERT_TRUE(controller.Commands().Levels().EditSymbol(*doc->GetMainMovieHolder(), nullptr));
    }
    EXPECT_EQ(offered.back(), "Symbol 6");
}

TEST_F(SymbolLibraryTest, EditOpensAnUnplacedSymbolAndLeavingReturnsToTheMainMovie) {
    es::SymbolLibrary& library = Open();
    library.SetFront(LibraryPage::Buttons);
    ASSERT_TRUE(library.Run(lib::kEdit));
    EXPECT_EQ(doc->GetCurrentMovie(), go);
    EXPECT_TRUE(controller.IsSymbolState()) << "a button's states";
    EXPECT_TRUE(Posted(editor::cmd::ID_CLOSE_SYMBOL_LIBRARY));
    ASSERT_TRUE(controller.Commands().Levels().Execute(editor::cmd::ID_EXIT_BUTTON_STATES));
    EXPECT_EQ(doc->GetCurrentMovie(), doc->GetMainMovie());

    library.SetFront(LibraryPage::MovieClips);
    AddClipFrame(*axle);
    AddClipFrame(*axle);
    ASSERT_TRUE(library.Run(lib::kEdit));
    EXPECT_EQ(doc->GetCurrentMovie(), axle);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 0);
    controller.GoToKeyFrame(2);
    ASSERT_TRUE(controller.Commands().Levels().Execute(editor::cmd::ID_EXIT_CLIP));
    EXPECT_EQ(doc->GetCurrentMovie(), doc->GetMainMovie());
    // A clip opens again at the key frame it was left at.
    ASSERT_TRUE(library.Run(lib::kEdit));
    EXPECT_EQ(doc->GetCurrentMovie(), axle);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 2);
    ASSERT_TRUE(controller.Commands().Levels().Execute(editor::cmd::ID_EXIT_CLIP));
}

TEST_F(SymbolLibraryTest, DeleteDescribeAndLinkNameChangeOnlyTheLibrary) {
    CShapeSprite* placed = Instance(*doc->GetMainMovie(), *axle);
    es::SymbolLibrary& library = Open();
    ASSERT_TRUE(library.Run(lib::kDelete));  // Axle, the first row
    EXPECT_EQ(Descriptions(LibraryPage::MovieClips), std::vector<std::string>{"Wheel"});
    EXPECT_EQ(placed->GetMovie(), axle) << "the instance keeps its movie";
    EXPECT_EQ(KeyFrame(0).GetShapeCount(), 2);
    EXPECT_EQ(library.Selected(LibraryPage::MovieClips), 0);

    // Describe keeps an empty text and the row's place.
    library.hooks.askDescription = [](const std::string&) { return std::optional<std::string>(""); };
    ASSERT_TRUE(library.Run(lib::kDescribe));
    EXPECT_EQ(wheel->m_Description, "");
    EXPECT_EQ(library.Rows(LibraryPage::MovieClips)[0].description, "");

    // A link name another symbol has is refused; clearing one is no clash, though Go's is empty.
    std::vector<std::string> asked;
    for (const auto& [name, accepted] :
         std::vector<std::pair<std::string, bool>>{{"FListBox", false}, {"spoke", true}, {"", true}}) {
        m_host.ClearRecords();
        const std::string before = wheel->m_LinkageName;
        library.hooks.askLinkName = [&](const std::string& current) {
            asked.push_back(current);
            return std::optional<std::string>(name);
        };
        EXPECT_EQ(library.Run(lib::kLinkName), accepted) << name;
        EXPECT_EQ(wheel->m_LinkageName, accepted ? name : before) << name;
        EXPECT_EQ(library.Rows(LibraryPage::MovieClips)[0].linkName, wheel->m_LinkageName) << name;
        EXPECT_EQ(MessageTexts().size(), accepted ? 0u : 1u) << name;
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"wheel_mc", "wheel_mc", "spoke"}));
}

TEST_F(SymbolLibraryTest, ReplaceOffersItsKindOnlyAndMovesEveryInstance) {
    CFunMovie& main = *doc->GetMainMovie();
    CShapeSprite* a = Instance(main, *axle);
    CShapeSprite* inWheel = Instance(*wheel, *axle);
    CFunMovie* gear = Library<CShapeSprite>("Gear", "");
    CFunMovie* hub = Library<CShapeSprite>("Hub", "");
    CShapeSprite* inHub = Instance(*hub, *axle);
    Instance(main, *wheel);
    // Wheel and Hub hold Axle, Go is a button, List a component: Gear alone may replace Axle.
    const auto choices = es::ReplacementChoices(*doc, *axle);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].second, gear);
    EXPECT_EQ(es::ReplacementChoices(*doc, *gear).size(), 3u) << "Axle, Hub and Wheel";
    EXPECT_TRUE(es::ReplacementChoices(*doc, *go).empty()) << "no other button";

    es::SymbolLibrary& library = Open();
    library.hooks.askReplacement = [](CFunMovie&) -> CFunMovie* { return nullptr; };
    EXPECT_FALSE(library.Run(lib::kReplace));
    EXPECT_FALSE(doc->IsModified());
    library.hooks.askReplacement = [&](CFunMovie& m) {
        EXPECT_EQ(&m, axle);
        return gear;
    };
    ASSERT_TRUE(library.Run(lib::kReplace));
    EXPECT_EQ(a->GetMovie(), gear);
    EXPECT_EQ(inWheel->GetMovie(), gear);
    EXPECT_EQ(inHub->GetMovie(), axle) << "Hub is used nowhere below the main movie";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(CountAllSymbolUses(main).count(axle), 0u);
}

TEST_F(SymbolLibraryTest, PreviewExtentCentresTheOriginAndDefaultsWithoutShapes) {
    EXPECT_EQ(es::SymbolPreviewExtent(nullptr), (std::pair<int, int>{100, 100}));
    EXPECT_EQ(es::SymbolPreviewExtent(go->GetKeyFrame(0)), (std::pair<int, int>{100, 100}));
    AddSquareTo(*doc, *go, 0, -30, 5, 20, 0xFF);
    const RectI b = go->GetKeyFrame(0)->GetShape(0)->Bounds();
    EXPECT_EQ(es::SymbolPreviewExtent(go->GetKeyFrame(0)),
              (std::pair<int, int>{std::max(2 * b.right, 2 * std::abs(b.left)),
                                   std::max(2 * b.bottom, 2 * std::abs(b.top))}));
    EXPECT_EQ(es::SymbolPreviewExtent(go->GetKeyFrame(0)).first, 2 * std::abs(b.left));
}

TEST_F(SymbolLibraryTest, OpensOnlyWhenIdleAndClosesWithThePlaybackPanes) {
    controller.Preview().m_bPlaying = 1;
    panes.LibraryPane().Open();
    EXPECT_FALSE(panes.LibraryPane().IsOpen());
    controller.Preview().m_bPlaying = 0;
    CShapeSprite* b = Instance(*doc->GetMainMovie(), *go);
    ASSERT_TRUE(controller.Commands().Levels().EditButtonStates(*b, 0));
    EXPECT_FALSE(panes.LibraryPane().CanToggle()) << "not in a button's states";
    ASSERT_TRUE(controller.Commands().Levels().Execute(editor::cmd::ID_EXIT_BUTTON_STATES));
    panes.LibraryPane().Open();
    ASSERT_TRUE(panes.LibraryPane().IsOpen());

    // The window's seam lets the preview close it before playing and reopen it after.
    FakePaneSeam seam(controller, editor::PaneWindow::SymbolLibrary, editor::cmd::ID_VIEW_SYMBOL_LIBRARY);
    seam.isOpen = [this] { return panes.LibraryPane().IsOpen(); };
    seam.close = [this] { panes.LibraryPane().Close(); };
    seam.open = [this] { panes.LibraryPane().Open(); };
    controller.Preview().CloseAllPaneWindows();
    EXPECT_FALSE(panes.LibraryPane().IsOpen());
    EXPECT_TRUE(controller.Preview().Had(editor::PaneWindow::SymbolLibrary));
    controller.Preview().RunCommand(editor::cmd::ID_VIEW_SYMBOL_LIBRARY);
    EXPECT_TRUE(panes.LibraryPane().IsOpen()) << "opened again after the preview";
}

}  // namespace
}  // namespace glim::test
