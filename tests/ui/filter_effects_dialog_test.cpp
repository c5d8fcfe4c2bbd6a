// "Filter Effects" under the offscreen platform: the filter list and its buttons, a filter added
// from the add menu, a value typed into the shared parameter list, the spread column's second
// button, and Cancel and OK on the shape.

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/state/selection_state.h"
#include "editor/table/command_ids.h"
#include "editor/tools/tool_input.h"
#include "kinds/clip/clip.h"
#include "model/movie/key_frame.h"
#include "model/selection/edit_settings.h"
#include "ui/dialogs/filter_effects_dialog.h"
#include "ui/dialogs/gradient_dialog.h"
#include "ui/widgets/inplace_popups.h"
#include "ui/widgets/parameter_list_view.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

int FilterDialogRowOf(ui::ParameterListView& list, const QString& label) {
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        if (list.topLevelItem(i)->text(0) == label) return i;
    return -1;
}

TEST_F(ShellTest, FilterEffectsDialogEditsTheShapesFilters) {
    platform::ScriptedHost scripted;
    platform::HostGuard guard(scripted);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.m_strWorkFolder = dir.string();
    doc.SetModifiedFlag(false);
    CShapeSprite clip("clip");
    clip.AddEffect(EffectList::Filters, MakeFilter(FilterKind::Blur));

    editor::FilterEffectsHost host;
    std::string spreadShown;
    host.editValueByFrame = [&](int, const std::string& text) -> std::optional<std::string> {
        spreadShown = text;
        return std::string("#100|0#40|100");
    };
    app::CFunApp app;
    app.m_strWorkingFolder = dir.string();
    ui::FilterEffectsDialog dialog(doc, app, clip, host, nullptr, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Filter Effects");
    ASSERT_EQ(dialog.filters->count(), 1);
    EXPECT_EQ(dialog.filters->currentRow(), 0);
    EXPECT_TRUE(dialog.remove->isEnabled());
    EXPECT_FALSE(dialog.up->isEnabled() || dialog.down->isEnabled());
    EXPECT_TRUE(dialog.previewAll->isHidden());
    dialog.resize(900, 600);
    dialog.show();
    const auto settled = [&] { return dialog.Model().Posted().empty() && !dialog.Model().IsBusy(); };
    ASSERT_TRUE(QTest::qWaitFor(settled, 20000));

    // The add menu lists the eight filters; Glow goes to the end, selected.
    const QList<QAction*> items = dialog.addMenu->actions();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[0]->text(), "Adjust Color");
    items[5]->trigger();
    ASSERT_EQ(dialog.filters->count(), 2);
    EXPECT_EQ(dialog.filters->currentRow(), 1);
    EXPECT_TRUE(dialog.up->isEnabled());
    EXPECT_FALSE(dialog.down->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor(settled, 20000));

    // Back on Blur: a value typed into Blur X's edit field and committed with Enter edits the
    // filter, and the dialog stays open.
    dialog.filters->setCurrentRow(0);
    ui::ParameterListView& list = *dialog.parameters;
    const int blurX = FilterDialogRowOf(list, QString::fromStdString(dialog.Model().Rows().rows[0].label));
    ASSERT_EQ(blurX, 0);
    EXPECT_EQ(list.topLevelItem(blurX)->text(2), "100% all frames");
    list.setCurrentItem(list.topLevelItem(blurX));
    auto* popup = qobject_cast<ui::InplaceEditDlg*>(list.Editor());
    ASSERT_TRUE(popup);
    QLineEdit* edit = popup->Edit();
    edit->setText("12");
    emit edit->textEdited(edit->text());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_TRUE(QTest::qWaitFor(settled, 20000));
    EXPECT_EQ(dialog.Model().FilterAt(0)->m_BlurX, 12);

    // The spread column's button of the current row edits its value by frame.
    list.setCurrentItem(list.topLevelItem(blurX));
    auto* spread = qobject_cast<QPushButton*>(list.SpreadButton());
    ASSERT_TRUE(spread);
    spread->click();
    ASSERT_TRUE(QTest::qWaitFor(settled, 20000));
    EXPECT_EQ(spreadShown, kDefaultCurve);
    EXPECT_EQ(dialog.Model().FilterAt(0)->m_BlurXCurve, "#100|0#40|100");
    EXPECT_EQ(list.topLevelItem(blurX)->text(2), "varies by frame");

    // Cancel gives the shape its one Blur back, as it was.
    dialog.cancel->click();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(clip.EffectCount(EffectList::Filters), 1);
    EXPECT_EQ(dynamic_cast<const CFilterEffect*>(clip.EffectAt(EffectList::Filters, 0))->m_BlurX, 5);
    EXPECT_FALSE(doc.IsModified());

    // Delete and OK leave the shape without filters.
    ui::FilterEffectsDialog second(doc, app, clip, {}, nullptr, nullptr);
    second.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.Model().Posted().empty() && !second.Model().IsBusy(); }, 20000));
    second.remove->click();
    EXPECT_EQ(second.filters->count(), 0);
    EXPECT_FALSE(second.remove->isEnabled());
    EXPECT_EQ(second.parameters->topLevelItemCount(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.Model().Posted().empty() && !second.Model().IsBusy(); }, 20000));
    second.ok->click();
    EXPECT_EQ(second.result(), QDialog::Accepted);
    EXPECT_EQ(clip.EffectCount(EffectList::Filters), 0);
    EXPECT_TRUE(doc.IsModified());
}

using FilterEffectsWindowCommand = EditorWindowTest;

// Effects/Filters... on a selected movie clip opens the dialog on it; a filter added there stays
// after OK. The command then makes Select/Move Shapes the tool, and the clip stays selected.
TEST_F(FilterEffectsWindowCommand, OpensTheDialogOnTheSelectedClip) {
    StartEditor(Store(), {}, 900, 700);
    CFunDoc& doc = *Context().Document();
    auto owned = std::make_unique<CShapeSprite>("clip");
    owned->CreateNestedMovie(&doc);
    CShapeSprite* clip = owned.get();
    doc.GetCurrentMovie()->AddShapeParent(std::move(owned));
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CSpriteByFrame>(clip);
    state->Select();
    ASSERT_NE(Context().CurrentKeyFrame(), nullptr);
    Context().CurrentKeyFrame()->AddShapeNoUndo(state, &doc);

    bool shown = false;
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<ui::FilterEffectsDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (!dialog->Model().Posted().empty() || dialog->Model().IsBusy()) {
            QTimer::singleShot(10, answer);
            return;
        }
        shown = true;
        EXPECT_EQ(dialog->filters->count(), 0);
        dialog->addMenu->actions()[2]->trigger();
        dialog->accept();
    };
    QTimer::singleShot(0, answer);
    Context().Selection().UpdateSelectionFlags();
    answers.ClearRecords();
    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_EFFECT_FILTERS));
    EXPECT_TRUE(shown);
    ASSERT_EQ(clip->EffectCount(EffectList::Filters), 1);
    EXPECT_TRUE(clip->EffectAt(EffectList::Filters, 0)->IsBlurFilter());

    // The commands the dialog's end posted run as the window runs them.
    const std::vector<int> posted = answers.PostedCommands();
    EXPECT_NE(std::find(posted.begin(), posted.end(), editor::cmd::ID_SELECT_SHAPES), posted.end());
    for (int command : posted) Context().ExecuteCommand(command);
    QApplication::processEvents();
    EXPECT_EQ(Context().Input().CurrentTool(), editor::cmd::ID_SELECT_SHAPES);
    const CKeyFrame* kf = Context().CurrentKeyFrame();
    ASSERT_NE(kf, nullptr);
    ASSERT_EQ(kf->GetShapeCount(), 1);
    EXPECT_TRUE(kf->GetShape(0)->IsSelected()) << "the clip is still selected";
    EXPECT_TRUE(Context().Selection().m_bShapesSelected);
}

// A gradient row's "..." in the window opens the gradient dialog on the filter's bands, and what OK
// there gives reaches the filter.
TEST_F(FilterEffectsWindowCommand, GradientRowGoesThroughTheGradientDialog) {
    StartEditor(Store(), {}, 900, 700);
    CFunDoc& doc = *Context().Document();
    auto owned = std::make_unique<CShapeSprite>("clip");
    owned->CreateNestedMovie(&doc);
    CShapeSprite* clip = owned.get();
    doc.GetCurrentMovie()->AddShapeParent(std::move(owned));
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CSpriteByFrame>(clip);
    state->Select();
    ASSERT_NE(Context().CurrentKeyFrame(), nullptr);
    Context().CurrentKeyFrame()->AddShapeNoUndo(state, &doc);

    int answered = 0;
    std::size_t bandsOffered = 0;
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<ui::FilterEffectsDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        editor::FilterEffectsModel& m = dialog->Model();
        if (!m.Posted().empty() || m.IsBusy()) {
            QTimer::singleShot(10, answer);
            return;
        }
        ++answered;
        dialog->addMenu->actions()[6]->trigger();  // Gradient Bevel
        int row = -1;
        for (std::size_t i = 0; i < m.Rows().rows.size(); ++i)
            if (m.Rows().rows[i].parameterId == 3452) row = static_cast<int>(i);
        if (row < 0) {
            ADD_FAILURE() << "no gradient row";
            dialog->reject();
            return;
        }
        AnswerNextModal<ui::GradientDialog>(
            [&](ui::GradientDialog& g) {
                // The gradient alone: no Linear or Radial, and a gradient bevel's middle pointer stays.
                EXPECT_EQ(g.windowTitle(), "Color Option");
                EXPECT_TRUE(g.Member().gradientOnly);
                EXPECT_FALSE(g.linear->isVisible() || g.radial->isVisible());
                EXPECT_TRUE(g.Model().lockMiddle);
                EXPECT_FALSE(g.Model().lockFirst);
                bandsOffered = g.Model().Markers().size();
                g.Model().PressPointer(0);  // a click on the first pointer
                g.Model().Release();
                g.ShowMarker();
                g.red->setValue(0);
                g.green->setValue(128);
                g.blue->setValue(0);
                g.ok->click();
            },
            answered);
        m.Post(m.Rows().SelectRow(row));
        m.Post(m.Rows().ClickButton());
        m.RunPosted();
        dialog->accept();
    };
    QTimer::singleShot(0, answer);
    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_EFFECT_FILTERS));
    ASSERT_EQ(answered, 2);
    EXPECT_GE(bandsOffered, 2u);
    ASSERT_EQ(clip->EffectCount(EffectList::Filters), 1);
    const auto* bevel = dynamic_cast<const CFilterEffect*>(clip->EffectAt(EffectList::Filters, 0));
    ASSERT_TRUE(bevel);
    ASSERT_FALSE(bevel->Bands().empty());
    EXPECT_EQ(bevel->Bands()[0].color, 0x008000u);
}

}  // namespace
}  // namespace glim::test
