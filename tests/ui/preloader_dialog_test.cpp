// "Preloader" under the offscreen platform: the kind list on the document's preloader, the rows
// of a chosen kind edited in place, Enter that never closes it, and Cancel and OK.

#include <algorithm>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "effects/preloader/preloaders.h"
#include "model/selection/edit_settings.h"
#include "ui/dialogs/gradient_dialog.h"
#include "ui/dialogs/preloader_dialog.h"
#include "ui/widgets/bitmap_lists.h"
#include "ui/widgets/inplace_popups.h"
#include "ui/widgets/parameter_list_view.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using namespace glim::ui;

TEST_F(ShellTest, PreloaderDialogEditsTheDocumentsPreloader) {
    platform::ScriptedHost scripted;
    platform::HostGuard guard(scripted);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.m_strWorkFolder = dir.string();
    auto text = MakePreloader(PreloaderKind::Text);
    text->m_Message = "Wait";
    text->m_TextColor = static_cast<int>(MakeRgb(200, 0, 0));
    doc.SetPreloader(std::move(text));
    doc.SetModifiedFlag(false);

    PreloaderDialog dialog(doc, nullptr, {}, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Preloader");
    ASSERT_EQ(dialog.kinds->count(), 4);
    EXPECT_NE(qobject_cast<ui::CBitmapListBox*>(dialog.kinds), nullptr) << "the check-mark list";
    EXPECT_EQ(dialog.kinds->item(3)->text(), "Glimmerstride Movie (.fun)");
    EXPECT_EQ(dialog.kinds->currentRow(), 2);
    EXPECT_EQ(dialog.speed->currentText(), "Dial-up");
    ASSERT_GT(dialog.parameters->topLevelItemCount(), 0);
    EXPECT_EQ(dialog.parameters->topLevelItem(0)->text(1), "Wait");
    // A colour value shows its colour as a chip.
    const auto& rows = dialog.Model().Rows().rows;
    const auto colour = std::find_if(rows.begin(), rows.end(),
                                     [](const auto& r) { return r.painter == editor::props::Painter::Swatch; });
    ASSERT_NE(colour, rows.end());
    const QTreeWidgetItem* colourItem = dialog.parameters->topLevelItem(static_cast<int>(colour - rows.begin()));
    EXPECT_FALSE(colourItem->icon(1).isNull());
    dialog.show();
    // The preview posted at opening runs once the window's events are handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Model().Posted().empty() && !dialog.Model().IsBusy(); }, 20000));

    // A value typed into its row's editor and committed edits the document's preloader.
    dialog.parameters->setCurrentItem(dialog.parameters->topLevelItem(0));
    auto* popup = qobject_cast<ui::InplaceEditDlg*>(dialog.parameters->Editor());
    ASSERT_TRUE(popup);
    QLineEdit* edit = popup->Edit();
    // A click into the editor makes the value's cell of the row current: the editor stays.
    dialog.parameters->setCurrentIndex(dialog.parameters->currentIndex().siblingAtColumn(1));
    EXPECT_EQ(dialog.parameters->Editor(), popup);
    EXPECT_TRUE(popup->isVisible());
    edit->setText("Loading the movie");
    emit edit->textEdited(edit->text());
    // Enter commits, and the dialog stays open.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Model().Posted().empty() && !dialog.Model().IsBusy(); }, 20000));
    auto* live = dynamic_cast<CPreloaderEffect*>(doc.GetPreloader());
    ASSERT_TRUE(live);
    EXPECT_EQ(live->m_Message, "Loading the movie");

    // Another kind replaces it; Cancel puts the first one back as it was.
    dialog.kinds->setCurrentRow(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Model().Posted().empty() && !dialog.Model().IsBusy(); }, 20000));
    EXPECT_TRUE(doc.GetPreloader()->IsQuorbelPreloader());
    dialog.cancel->click();
    EXPECT_FALSE(dialog.isVisible());
    live = dynamic_cast<CPreloaderEffect*>(doc.GetPreloader());
    ASSERT_TRUE(live);
    EXPECT_EQ(live->m_Message, "Wait");
    EXPECT_FALSE(doc.IsModified());

    // "No Preloader" and OK.
    PreloaderDialog second(doc, nullptr, {}, nullptr);
    second.show();
    second.kinds->setCurrentRow(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.Model().Posted().empty() && !second.Model().IsBusy(); }, 20000));
    second.ok->click();
    EXPECT_EQ(second.result(), QDialog::Accepted);
    EXPECT_FALSE(doc.GetPreloader());
    EXPECT_EQ(doc.m_bHasPreloader, 0);
    EXPECT_TRUE(doc.IsModified());
}

// Movie/Preloader... on the main window: a gradient value's "..." opens the gradient dialog on its
// bands, and what OK there gives goes into the row and the document's preloader.
class PreloaderGradientWindow : public EditorWindowTest {
protected:
    static bool Settled(PreloaderDialog& d) { return d.Model().Posted().empty() && !d.Model().IsBusy(); }
    int answered = 0;
};

TEST_F(PreloaderGradientWindow, GradientValueGoesThroughTheGradientDialog) {
    StartEditor(Store(), {}, 900, 700);
    CFunDoc& doc = *Context().Document();
    std::vector<editor::GradientMarker> offered;
    const auto work = [&](PreloaderDialog& d) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return Settled(d); }, 20000));
        d.kinds->setCurrentRow(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Settled(d) && d.parameters->topLevelItemCount() > 0; }, 20000));
        QTreeWidgetItem* row = nullptr;
        for (int i = 0; i < d.parameters->topLevelItemCount(); ++i)
            if (d.parameters->topLevelItem(i)->text(0) == "Gradient fill top") row = d.parameters->topLevelItem(i);
        ASSERT_TRUE(row);
        d.parameters->setCurrentItem(row);
        auto* dots = qobject_cast<QPushButton*>(d.parameters->itemWidget(row, 1));
        ASSERT_TRUE(dots);
        AnswerNextModal<GradientDialog>(
            [&](GradientDialog& g) {
                EXPECT_EQ(g.windowTitle(), "Color Option");
                offered = g.Model().Markers();
                g.Model().PressPointer(0);  // a click on the first pointer
                g.Model().Release();
                g.ShowMarker();
                g.red->setValue(0);
                g.green->setValue(128);
                g.blue->setValue(0);
                g.transparency->setValue(50);
                g.ok->click();
            },
            answered);
        dots->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered == 2 && Settled(d); }, 20000));
        d.ok->click();
    };
    AnswerNextModal<PreloaderDialog>(
        [&](PreloaderDialog& d) {
            work(d);
            // A failed step above leaves the dialog open: close it so the command returns.
            if (d.isVisible()) d.done(QDialog::Rejected);
        },
        answered);
    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_MOVIE_PRELOADER));
    ASSERT_EQ(answered, 2);
    EXPECT_GE(offered.size(), 2u);
    auto* bar = dynamic_cast<CQuorbelPreloader*>(doc.GetPreloader());
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->m_TopBands.size(), offered.size());
    EXPECT_EQ(bar->m_TopBands[0].color & 0xFFFFFF, MakeRgb(0, 128, 0));
    EXPECT_EQ(bar->m_TopBands[0].transparency, 128);
    EXPECT_EQ(doc.m_bHasPreloader, 1);
}

}  // namespace
}  // namespace glim::test
