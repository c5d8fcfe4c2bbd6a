// The "3D Effects" dialog on a square: its list, the parameter rows of the
// chosen effect, previews asked for by every change, Enter that keeps the
// dialog open, and Cancel that puts the shape's effect back.

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "base/app/fun_app.h"
#include "effects/letter/letter_table.h"
#include "effects/text3d/effect3d.h"
#include "effects/transition/transitions.h"
#include "model/effect/effect_strings.h"
#include "ui/dialogs/effect3d_dialog.h"
#include "ui/widgets/bitmap_lists.h"
#include "ui/widgets/inplace_popups.h"
#include "ui/widgets/parameter_list_view.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

struct Effect3dDialogHost : Effect3dChooserHost {
    std::vector<std::string> messages;
    std::vector<int> previewedFrames;  // the previewed 3D effect's frames; -1 for "No effect"
    int modified = 0;
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::optional<std::string> ExportPreview(CShapeParent& shape, EffectList list, bool, int, int) override {
        const auto* e = dynamic_cast<const C3dEffect*>(shape.EffectAt(list, 0));
        previewedFrames.push_back(list == EffectList::ThreeD && e ? e->GetFrameCount() : -1);
        return std::nullopt;
    }
    void SetModified() override { ++modified; }
    std::unique_ptr<CEffect> MakeNoEffect() override { return MakeNoTextEffect(); }
};

// A new document and a program whose blank pages go to the test's folder.
class Effect3dDialogs : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(doc.OnNewDocument());
        doc.SetUpDocument();
        doc.m_strWorkFolder = dir.string();
        app.m_strWorkingFolder = dir.string();
    }
    CFunDoc doc;
    app::CFunApp app;
};

int RowOfText(QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text) return i;
    return -1;
}

// The frame count's row made current: its edit popup.
ui::InplaceEditDlg* FramesEdit(ui::ParameterListView* list) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == QString::fromUtf8(EffectString(3583))) {
            list->setCurrentItem(list->topLevelItem(i));
            return qobject_cast<ui::InplaceEditDlg*>(list->Editor());
        }
    return nullptr;
}

TEST_F(Effect3dDialogs, ChoosingEditingAndCancellingWorkOnTheShape) {
    NSidedShape shape("square");
    shape.AddEffect(EffectList::ThreeD, MakeTable3dEffect("$ts3d$"));
    Effect3dDialogHost host;
    ui::Effect3dDialog dialog(doc, app, shape, dir, host, nullptr, nullptr);
    dialog.show();
    QApplication::processEvents();
    ASSERT_EQ(dialog.effects->count(), 44);
    EXPECT_NE(qobject_cast<ui::CBitmapListBox*>(dialog.effects), nullptr) << "the check-mark list";
    EXPECT_EQ(dialog.effects->currentItem()->text(), "Tossing");
    ASSERT_EQ(host.previewedFrames.size(), 1u);  // the first preview, once opened

    dialog.effects->setCurrentRow(RowOfText(dialog.effects, "Swarm"));
    QApplication::processEvents();
    auto* swarm = dynamic_cast<C3dEffect*>(shape.EffectAt(EffectList::ThreeD, 0));
    ASSERT_NE(swarm, nullptr);
    EXPECT_EQ(swarm->EffectId(), 6039);
    EXPECT_GT(dialog.parameters->topLevelItemCount(), 0);

    // A typed frame count: Enter in the edit popup leaves it typed; the popup's OK makes it reach
    // the effect, which is previewed, and the dialog stays.
    ui::InplaceEditDlg* popup = FramesEdit(dialog.parameters);
    ASSERT_NE(popup, nullptr);
    QLineEdit* frames = popup->Edit();
    frames->setFocus();
    frames->selectAll();
    QTest::keyClicks(frames, "12");
    QTest::keyClick(frames, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_NE(swarm->GetFrameCount(), 12);
    EXPECT_TRUE(popup->isVisible());
    popup->AcceptButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.previewedFrames.back() == 12; }, 5000));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(swarm->GetFrameCount(), 12);

    dialog.reject();
    auto* back = dynamic_cast<C3dEffect*>(shape.EffectAt(EffectList::ThreeD, 0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->EffectId(), 3577);
    EXPECT_EQ(host.modified, 0);
}

// A frame count typed into its row and not yet accepted is committed, as the row editor closes,
// by a move of the dialog, by the help button and by a preview, which then shows it (once).
TEST_F(Effect3dDialogs, APendingRowEditIsCommittedByAMoveHelpAndAPreview) {
    struct Case {
        const char* name;
        std::function<void(ui::Effect3dDialog&)> trigger;
    };
    const Case cases[] = {
        {"move", [](ui::Effect3dDialog& d) { d.move(d.pos() + QPoint(40, 30)); }},
        {"help", [](ui::Effect3dDialog& d) { d.help->click(); }},
        {"preview", [](ui::Effect3dDialog& d) { d.previewAll->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NSidedShape shape("square");
        shape.AddEffect(EffectList::ThreeD, MakeTable3dEffect("$ts3d$"));
        Effect3dDialogHost host;
        ui::Effect3dDialog dialog(doc, app, shape, dir, host, nullptr, nullptr);
        dialog.showHelp = [](const std::string&) {};
        dialog.show();
        QApplication::processEvents();
        ASSERT_EQ(host.previewedFrames.size(), 1u);
        auto* tossing = dynamic_cast<C3dEffect*>(shape.EffectAt(EffectList::ThreeD, 0));
        ASSERT_NE(tossing, nullptr);
        ASSERT_NE(tossing->GetFrameCount(), 12);
        ui::InplaceEditDlg* popup = FramesEdit(dialog.parameters);
        ASSERT_NE(popup, nullptr);
        popup->Edit()->selectAll();
        QTest::keyClicks(popup->Edit(), "12");
        QApplication::processEvents();
        ASSERT_NE(tossing->GetFrameCount(), 12);
        c.trigger(dialog);
        EXPECT_TRUE(QTest::qWaitFor([&] { return tossing->GetFrameCount() == 12; }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return host.previewedFrames.back() == 12; }, 5000));
        QApplication::processEvents();
        EXPECT_EQ(host.previewedFrames.size(), 2u);
        dialog.reject();
    }
}

TEST_F(Effect3dDialogs, ARefusedChoiceShowsThePreviousRowAgainAndOkKeepsTheEffect) {
    NSidedShape shape("square");
    shape.AddEffect(EffectList::Transitions, std::make_unique<CFadeIn>());
    shape.AddEffect(EffectList::ThreeD, MakeTable3dEffect("$ts3d$"));
    Effect3dDialogHost host;
    ui::Effect3dDialog dialog(doc, app, shape, dir, host, nullptr, nullptr);
    const int tossing = dialog.effects->currentRow();
    dialog.effects->setCurrentRow(RowOfText(dialog.effects, "Swarm"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(dialog.effects->currentRow(), tossing);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(host.modified, 1);
    auto* kept = dynamic_cast<C3dEffect*>(shape.EffectAt(EffectList::ThreeD, 0));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->EffectId(), 3577);
    EXPECT_EQ(shape.EffectCount(EffectList::Transitions), 1);
}

// The help button, the only one with a tip, opens the chooser's help topic; Replay shows the page again without a new
// export, and "Preview all" previews again and keeps the program's setting.
TEST_F(Effect3dDialogs, HelpOpensItsTopicReplayShowsThePageAgainAndPreviewAllIsKept) {
    NSidedShape shape("square");
    shape.AddEffect(EffectList::ThreeD, MakeTable3dEffect("$ts3d$"));
    Effect3dDialogHost host;
    ui::Effect3dDialog dialog(doc, app, shape, dir, host, nullptr, nullptr);
    std::vector<std::string> topics;
    dialog.showHelp = [&topics](const std::string& topic) { topics.push_back(topic); };
    QApplication::processEvents();
    ASSERT_EQ(host.previewedFrames.size(), 1u);
    EXPECT_EQ(dialog.help->toolTip(), "Help");
    // Unlike the motion-script and easing dialogs, this one gives "Preview all" no tip.
    EXPECT_TRUE(dialog.previewAll->toolTip().isEmpty());
    QTest::mouseClick(dialog.help, Qt::LeftButton);
    EXPECT_EQ(topics, std::vector<std::string>{"Context Help\\3deffects.htm"});
    QTest::mouseClick(dialog.findChild<QPushButton*>("replay"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(host.previewedFrames.size(), 1u);
    dialog.previewAll->click();
    QApplication::processEvents();
    EXPECT_EQ(host.previewedFrames.size(), 2u);
    EXPECT_EQ(app.m_bPreviewEntireMovie, 1);
    EXPECT_TRUE(dialog.Chooser().PreviewAll());
    dialog.reject();
}

}  // namespace
}  // namespace glim::test
