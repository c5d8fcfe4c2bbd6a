// The 3D effects chooser without its window: the rows it offers, the shape's
// effect swapped on every choice, refusals, previews that put the shape's own
// effect back, and the OK/Cancel ends.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effects/letter/letter_table.h"
#include "effects/text3d/effect3d.h"
#include "effects/text3d/effect3d_chooser.h"
#include "effects/transition/transitions.h"
#include "kinds/nsided/nsided.h"
#include "support/temp_folder.h"

using namespace glim;

namespace {

// Records what each preview export sees on the shape.
struct ChooserHost3d : Effect3dChooserHost {
    struct Export {
        EffectList list;
        bool entireMovie;
        std::string effectName;  // the previewed effect's display name
        int effectsInList;
        const CEffect* object;
        int dx, dy;  // the page's scroll
    };
    std::vector<std::string> messages;
    std::vector<Export> exports;
    int modified = 0;

    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::optional<std::string> ExportPreview(CShapeParent& shape, EffectList list, bool entireMovie, int dx,
                                             int dy) override {
        const CEffect* e = shape.EffectAt(list, 0);
        std::string name;
        if (e) e->GetDisplayName(name);
        exports.push_back({list, entireMovie, name, shape.EffectCount(list), e, dx, dy});
        return "page " + std::to_string(exports.size());
    }
    void SetModified() override { ++modified; }
    std::unique_ptr<CEffect> MakeNoEffect() override { return MakeNoTextEffect(); }
};

struct Chooser3dFixture {
    test::TempFolder folder;
    NSidedShape shape{"square"};
    ChooserHost3d host;
    Effect3dChooser chooser{shape, folder.Path(), host};

    int RowOf(int command) const {
        for (int i = 0; i < static_cast<int>(chooser.Rows().size()); ++i)
            if (chooser.Rows()[static_cast<std::size_t>(i)].command == command) return i;
        return -1;
    }
    const C3dEffect* Effect() const { return dynamic_cast<const C3dEffect*>(shape.EffectAt(EffectList::ThreeD, 0)); }
};

constexpr int kTossingCommand = 3577, kSwarmCommand = 6039;

}  // namespace

TEST(Effect3dChooser, RowsInFixedOrderAndUserScriptsOnlyWithTheirEngine) {
    test::TempFolder folder;
    const auto user2 = folder.Path() / "3D Scripts" / "My Scripts" / "3D Script 2";
    std::filesystem::create_directories(user2);
    test::WriteFile(user2 / "effect2.txt", "x = 1;");  // not the engine's name
    auto rows = Effect3dChoiceRows(folder.Path());
    ASSERT_EQ(rows.size(), 44u);
    EXPECT_EQ(rows[0].command, 791);
    EXPECT_EQ(rows[0].text, "No effect");
    EXPECT_EQ(rows[1].text, "Arch");
    EXPECT_EQ(rows[9].text, "Elastic");  // before "Disco Lights": the order is fixed
    EXPECT_EQ(rows[10].text, "Disco Lights");
    EXPECT_EQ(rows[43].text, "ZoomY");
    for (const auto& r : rows) {
        if (r.command == 791) continue;
        auto e = Make3dEffectForCommand(r.command);
        ASSERT_NE(e, nullptr) << r.text;
        std::string name;
        e->GetDisplayName(name);
        EXPECT_EQ(name, r.text);
        EXPECT_EQ(dynamic_cast<C3dEffect&>(*e).EffectId(), r.command);
    }
    EXPECT_FALSE(IsUser3dScriptInstalled(folder.Path(), 2));

    test::WriteFile(user2 / "effect.txt", "x = 1;");
    rows = Effect3dChoiceRows(folder.Path());
    ASSERT_EQ(rows.size(), 45u);
    EXPECT_EQ(rows.back().command, 6015);
    EXPECT_EQ(rows.back().text, "My 3D Effect 2");
    EXPECT_TRUE(IsUser3dScriptInstalled(folder.Path(), 2));
    EXPECT_FALSE(IsUser3dScriptInstalled(folder.Path(), 1));
    EXPECT_EQ(Make3dEffectForCommand(791), nullptr);
}

TEST(Effect3dChooser, NoEffectOpensEmptyAndItsPreviewLeavesOnePlaceholder) {
    Chooser3dFixture f;
    f.chooser.Open();
    EXPECT_EQ(f.chooser.CurrentRow(), 0);
    EXPECT_EQ(f.chooser.Parameters().GetItemCount(), 0);
    f.chooser.Preview();
    f.chooser.Preview();
    ASSERT_EQ(f.host.exports.size(), 2u);
    EXPECT_EQ(f.host.exports[0].list, EffectList::MotionScripts);
    EXPECT_EQ(f.host.exports[0].effectsInList, 1);
    ASSERT_EQ(f.shape.EffectCount(EffectList::MotionScripts), 1);
    EXPECT_TRUE(f.shape.EffectAt(EffectList::MotionScripts, 0)->IsNoEffect());
    // The export saw a copy, not the shape's own placeholder.
    EXPECT_NE(f.host.exports[1].object, f.shape.EffectAt(EffectList::MotionScripts, 0));

    // After the placeholder a 3D effect is accepted; OK drops the placeholder.
    EXPECT_TRUE(f.chooser.Select(f.RowOf(kTossingCommand)));
    EXPECT_EQ(f.shape.EffectCount(EffectList::MotionScripts), 0);
    EXPECT_TRUE(f.chooser.Ok());
    EXPECT_EQ(f.host.modified, 1);
    ASSERT_NE(f.Effect(), nullptr);
    EXPECT_EQ(f.Effect()->EffectId(), kTossingCommand);
    EXPECT_TRUE(f.Effect()->Parameters().empty());
}

TEST(Effect3dChooser, OpensOnTheShapesEffectAndCancelPutsBackItsValuesOnce) {
    Chooser3dFixture f;
    auto tossing = MakeTable3dEffect("$ts3d$");
    tossing->SetNumberOfFrames(77);
    f.shape.AddEffect(EffectList::ThreeD, std::move(tossing));
    f.chooser.Open();
    ASSERT_EQ(f.chooser.CurrentRow(), f.RowOf(kTossingCommand));
    EXPECT_GT(f.chooser.Parameters().GetItemCount(), 0);

    // An edited row reaches the effect the preview exports, and the shape's own stays.
    const CEffect* own = f.shape.EffectAt(EffectList::ThreeD, 0);
    ASSERT_TRUE(f.chooser.Parameters().SetText(3583, "12"));  // "Number of frames *"
    EXPECT_TRUE(f.chooser.ParameterChanged());
    EXPECT_EQ(f.Effect()->GetFrameCount(), 12);
    // The pane's scroll reaches the export, and the page written comes back to be shown.
    EXPECT_EQ(f.chooser.Preview(-3, 4), "page 1");
    ASSERT_EQ(f.host.exports.size(), 1u);
    EXPECT_EQ(f.host.exports[0].dx, -3);
    EXPECT_EQ(f.host.exports[0].dy, 4);
    EXPECT_EQ(f.host.exports[0].list, EffectList::ThreeD);
    EXPECT_EQ(f.host.exports[0].effectName, "Tossing");
    EXPECT_NE(f.host.exports[0].object, own);
    EXPECT_EQ(f.shape.EffectAt(EffectList::ThreeD, 0), own);

    // Choosing another effect replaces the shape's at once.
    ASSERT_TRUE(f.chooser.Select(f.RowOf(kSwarmCommand)));
    ASSERT_EQ(f.shape.EffectCount(EffectList::ThreeD), 1);
    EXPECT_EQ(f.Effect()->EffectId(), kSwarmCommand);

    EXPECT_TRUE(f.chooser.Cancel());
    EXPECT_FALSE(f.chooser.Cancel());  // the close box after Cancel restores nothing twice
    ASSERT_EQ(f.shape.EffectCount(EffectList::ThreeD), 1);
    EXPECT_EQ(f.Effect()->EffectId(), kTossingCommand);
    EXPECT_EQ(f.Effect()->GetFrameCount(), 77);
    EXPECT_EQ(f.host.modified, 0);
}

TEST(Effect3dChooser, ATransitionRefusesAThreeDEffectAndKeepsThePreviousRow) {
    struct Case {
        const char* name;
        bool has3d;
    };
    for (const Case c : {Case{"with a 3D effect", true}, Case{"without one", false}}) {
        SCOPED_TRACE(c.name);
        Chooser3dFixture f;
        f.shape.AddEffect(EffectList::Transitions, std::make_unique<CFadeIn>());
        if (c.has3d) f.shape.AddEffect(EffectList::ThreeD, MakeTable3dEffect("$ts3d$"));
        f.chooser.Open();
        const int before = f.chooser.CurrentRow();
        if (c.has3d) {
            EXPECT_FALSE(f.chooser.Select(f.RowOf(kSwarmCommand)));
            ASSERT_EQ(f.host.messages.size(), 1u);
            EXPECT_EQ(f.host.messages[0],
                      "Motion scripts cannot be used with regular fade, size, rotate, or spin effects.");
            EXPECT_EQ(f.chooser.CurrentRow(), before);
            EXPECT_EQ(f.Effect()->EffectId(), kTossingCommand);
        } else {
            // The first preview adds the placeholder, after which the choice is accepted.
            f.chooser.Preview();
            EXPECT_TRUE(f.chooser.Select(f.RowOf(kSwarmCommand)));
            EXPECT_TRUE(f.host.messages.empty());
        }
        EXPECT_EQ(f.shape.EffectCount(EffectList::Transitions), 1);
    }
}

TEST(Effect3dChooser, AnEffectWithoutARowOpensWithNothingSelectedAndNoPreview) {
    Chooser3dFixture f;
    f.shape.AddEffect(EffectList::ThreeD, MakeTable3dEffect("$t3d$"));  // the test effect has no row
    f.chooser.Open();
    EXPECT_EQ(f.chooser.CurrentRow(), -1);
    EXPECT_EQ(f.chooser.Parameters().GetItemCount(), 0);
    EXPECT_EQ(f.chooser.GetSelectedEffect(), nullptr);
    f.chooser.Preview();
    EXPECT_TRUE(f.host.exports.empty());
    EXPECT_FALSE(f.chooser.IsBusy());
}

TEST(Effect3dChooser, ColourTextsKeepRgbAndWriteOpaque) {
    EXPECT_EQ(ColourOfParameterText("#" + std::to_string(0x12FF0000u)), 0xFF0000u);  // alpha ignored
    EXPECT_EQ(ParameterTextOfColour(0x0000FF), "#" + std::to_string(0xFF0000FFu));
    EXPECT_EQ(ColourOfParameterText(""), 0u);
}

TEST(Effect3dChooser, CancelGivesBackTheShapesLetterEffectsThatTheNoEffectPreviewTookOff) {
    Chooser3dFixture f;
    std::unique_ptr<CTableLetterEffect> letters;
    for (const LetterEffectDesc& desc : LetterEffectDescs())
        if (*desc.tag && !letters) letters = MakeTableLetterEffect(desc.tag);
    ASSERT_NE(letters, nullptr);
    ASSERT_FALSE(letters->IsNoEffect());
    std::string ownName;
    letters->GetDisplayName(ownName);
    f.shape.AddEffect(EffectList::MotionScripts, std::move(letters));
    f.chooser.Open();
    // The first preview ("No effect") replaces the letters with the placeholder, which lets a
    // 3D effect be chosen.
    f.chooser.Preview();
    ASSERT_EQ(f.shape.EffectCount(EffectList::MotionScripts), 1);
    EXPECT_TRUE(f.shape.EffectAt(EffectList::MotionScripts, 0)->IsNoEffect());
    ASSERT_TRUE(f.chooser.Select(f.RowOf(kTossingCommand)));
    EXPECT_TRUE(f.chooser.Cancel());
    EXPECT_EQ(f.shape.EffectCount(EffectList::ThreeD), 0);
    ASSERT_EQ(f.shape.EffectCount(EffectList::MotionScripts), 1);
    const CEffect* back = f.shape.EffectAt(EffectList::MotionScripts, 0);
    EXPECT_FALSE(back->IsNoEffect());
    std::string name;
    back->GetDisplayName(name);
    EXPECT_EQ(name, ownName);

    // The placeholder a shape may carry from an earlier preview is not put back.
    Chooser3dFixture g;
    g.shape.AddEffect(EffectList::MotionScripts, MakeNoTextEffect());
    g.chooser.Open();
    g.chooser.Preview();
    EXPECT_TRUE(g.chooser.Cancel());
    EXPECT_EQ(g.shape.EffectCount(EffectList::MotionScripts), 0);
}
