// "Specify Value by Frame" reached from the Filter Effects dialog's spread button, with a point
// dragged on its graph, and the three fill transform dialogs' fields, under the offscreen
// platform.

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "kinds/clip/clip.h"
#include "ui/dialogs/fill_transform_dialogs.h"
#include "ui/dialogs/filter_effects_dialog.h"
#include "ui/dialogs/value_by_frame_dialog.h"
#include "ui/widgets/cursor_pictures.h"
#include "ui/widgets/parameter_list_view.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

// Presses the handle of point i, moves it with the button held to (x, y) and lets go.
void DragSpreadHandle(ui::SpreadParmGraph& graph, int i, QPoint to) {
    // The press has to land on the handle, so the layout is brought up to date before the handle's
    // centre is read from it.
    graph.UpdateLayout();
    const PointI c = graph.Graph().HandleCentre(i);
    QTest::mousePress(&graph, Qt::LeftButton, {}, QPoint(c.x, c.y));
    // A move is caused by no button, hence NoButton, while the left button stands in the set of
    // buttons held; without that the graph would see a plain hover. sendEvent delivers it before
    // returning, so the release comes after it.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), graph.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&graph, &move);
    QTest::mouseRelease(&graph, Qt::LeftButton, {}, to);
}

TEST_F(ShellTest, SpreadButtonEditsTheValueByFrameOnTheGraph) {
    // The guard is declared after the host it refers to, so it is destroyed first and never
    // outlives it.
    platform::ScriptedHost scripted;
    platform::HostGuard guard(scripted);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.m_strWorkFolder = dir.string();
    CShapeSprite clip("clip");
    clip.AddEffect(EffectList::Filters, MakeFilter(FilterKind::Blur));
    // The help callback holds this list by reference, so it is declared before the host and the
    // dialog that use it.
    std::vector<std::string> helped;
    editor::FilterEffectsHost host;
    host.showHelp = [&](const std::string& topic) { helped.push_back(topic); };
    app::CFunApp app;
    app.m_strWorkingFolder = dir.string();
    ui::FilterEffectsDialog dialog(doc, app, clip, host, nullptr, nullptr);
    dialog.resize(900, 600);
    dialog.show();
    // Both halves are needed: work may be posted but not begun, or begun and no longer in the
    // queue.
    const auto settled = [&] { return dialog.Model().Posted().empty() && !dialog.Model().IsBusy(); };
    ASSERT_TRUE(QTest::qWaitFor(settled, 20000));
    ui::ParameterListView& list = *dialog.parameters;
    // The spread button is asked for once the first row, the horizontal blur of the only filter,
    // is current.
    list.setCurrentItem(list.topLevelItem(0));
    auto* spread = qobject_cast<QPushButton*>(list.SpreadButton());
    ASSERT_TRUE(spread);

    // Cancel leaves the course as it was.
    int answered = 0;
    // Armed before the click, because the click may not return until the modal dialog closes; the
    // answer then runs from a timer inside the dialog's own event loop.
    AnswerNextModal<ui::ValueByFrameDialog>(
        [&](ui::ValueByFrameDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Specify Value by Frame");
            EXPECT_FALSE(d.graph->Graph().IsSigned());
            EXPECT_EQ(d.graph->Graph().Points().size(), 6u);
            d.help->click();
            // A real change of the graph gives Cancel something to discard; otherwise the
            // unchanged curve checked below would prove nothing.
            DragSpreadHandle(*d.graph, 2, QPoint(10, 10));
            d.cancel->click();
        },
        answered);
    spread->click();
    ASSERT_TRUE(QTest::qWaitFor(settled, 20000));
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(helped, std::vector<std::string>{"Context Help\\spreadparm.htm"});
    EXPECT_EQ(dialog.Model().FilterAt(0)->m_BlurXCurve, kDefaultCurve);

    // The point at 40% dragged down to half its value; OK stores the text in the filter and the row.
    AnswerNextModal<ui::ValueByFrameDialog>(
        [&](ui::ValueByFrameDialog& d) {
            d.graph->UpdateLayout();
            const editor::ValueGraphLayout& g = d.graph->Graph().Layout();
            const PointI c = d.graph->Graph().HandleCentre(2);
            // Keeping x at the handle's centre leaves the point at 40% of the frames. Window y
            // grows downwards, so five grid steps up from the bottom is a subtraction, and it
            // gives the value 50.
            DragSpreadHandle(*d.graph, 2, QPoint(c.x, g.bottom - 5 * g.stepY));
            EXPECT_FALSE(d.graph->Graph().IsDragging());
            d.ok->click();
        },
        answered);
    // The answer armed above waits through this: it looks again every 5 ms until a dialog of its
    // type is the active modal one.
    list.setCurrentItem(list.topLevelItem(0));
    // The list made its row editors afresh.
    spread = qobject_cast<QPushButton*>(list.SpreadButton());
    ASSERT_TRUE(spread);
    spread->click();
    ASSERT_TRUE(QTest::qWaitFor(settled, 20000));
    // The counter is not reset between the two dialogs, so the second one makes it 2.
    EXPECT_EQ(answered, 2);
    // Each # starts a point, written as value|percent of the frames: #50|40 is the value 50 at
    // 40%. The other five points keep 100.
    EXPECT_EQ(dialog.Model().FilterAt(0)->m_BlurXCurve, "#100|0#100|20#50|40#100|60#100|80#100|100");
    EXPECT_EQ(list.topLevelItem(0)->text(2), "varies by frame");
    dialog.ok->click();
    // The count is still one: the edited filter takes the old one's place in the clip and is not
    // added beside it.
    ASSERT_EQ(clip.EffectCount(EffectList::Filters), 1);
    EXPECT_EQ(dynamic_cast<const CFilterEffect*>(clip.EffectAt(EffectList::Filters, 0))->m_BlurXCurve,
              "#100|0#100|20#50|40#100|60#100|80#100|100");
}

TEST_F(ShellTest, SignedValueByFrameDialogKeepsItsMinusSigns) {
    ui::ValueByFrameDialog dialog(1, "#-50|0#20|100", nullptr);
    dialog.show();
    EXPECT_TRUE(dialog.graph->Graph().IsSigned());
    // The last point dragged below the grid goes to -100% and stays at 100% of the frames.
    dialog.graph->UpdateLayout();
    const editor::ValueGraphLayout& g = dialog.graph->Graph().Layout();
    ASSERT_TRUE(g.Usable());
    // The pointer: the arrow over a point's handle, the program's point cursor elsewhere.
    const PointI handle = dialog.graph->Graph().HandleCentre(1);
    QTest::mouseMove(dialog.graph, QPoint(handle.x, handle.y));
    EXPECT_EQ(dialog.graph->cursor().shape(), Qt::ArrowCursor);
    // No button is held, so this only hovers; 20 pixels away both ways is clear of the handle.
    QTest::mouseMove(dialog.graph, QPoint(handle.x - 20, handle.y + 20));
    EXPECT_EQ(dialog.graph->cursor(), ui::CursorFor(ui::kPointsCursorId));
    // The comparison above would also pass if both cursors had fallen back to the same standard
    // shape; this shows that it is a picture.
    EXPECT_EQ(dialog.graph->cursor().shape(), Qt::BitmapCursor);
    // The target lies near the left edge, yet the last point keeps its 100% of the frames; only
    // its value changes, from 20 to the lowest, -100.
    DragSpreadHandle(*dialog.graph, 1, QPoint(g.left + 2, g.bottom + 30));
    dialog.ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Text(), "#-50|0#-100|100");
}

TEST_F(ShellTest, FillTransformDialogsCheckTheirFields) {
    platform::ScriptedHost scripted;
    platform::HostGuard guard(scripted);

    ui::RotateFillDialog rotate;
    EXPECT_EQ(rotate.windowTitle(), "Rotate Fill");
    EXPECT_EQ(rotate.angle->count(), 24);
    EXPECT_EQ(rotate.angle->currentText(), "90");
    rotate.angle->setCurrentText("-45");
    rotate.ok->click();
    EXPECT_EQ(rotate.result(), QDialog::Accepted);
    EXPECT_EQ(rotate.Angle(), "-45");

    ui::ScaleFillDialog scale;
    // Shown because the loop tells a refused OK by the dialog still being visible.
    scale.show();
    EXPECT_EQ(scale.horizontal->text(), "100");
    EXPECT_EQ(scale.vertical->text(), "100");
    // The rows try just below the range, just above it, a fraction, and the upper bound itself.
    // The accepted row must come last, since accepting hides the dialog.
    const struct {
        const char* h;
        const char* v;
        const char* message;  // empty: taken
    } scales[] = {{"0", "100", "Please enter an integer between 1 and 5000."},
                  {"100", "5001", "Please enter an integer between 1 and 5000."},
                  {"1.5", "100", "Please enter an integer."},
                  {"150", "5000", ""}};
    for (const auto& c : scales) {
        SCOPED_TRACE(std::string(c.h) + " " + c.v);
        // Clears the messages of the row before, so that the count of one below belongs to this
        // row alone.
        scripted.ClearRecords();
        scale.horizontal->setText(c.h);
        scale.vertical->setText(c.v);
        scale.ok->click();
        if (*c.message) {
            ASSERT_EQ(scripted.Messages().size(), 1u);
            EXPECT_EQ(scripted.Messages()[0].text, c.message);
            EXPECT_TRUE(scale.isVisible());
        } else {
            EXPECT_TRUE(scripted.Messages().empty());
            EXPECT_EQ(scale.result(), QDialog::Accepted);
        }
    }
    EXPECT_EQ(scale.Values().horizontal, 150);
    EXPECT_EQ(scale.Values().vertical, 5000);

    ui::TranslateFillDialog translate(editor::TranslateFillUnit(editor::kGradientFill));
    translate.show();
    EXPECT_EQ(translate.horizontalUnit->text(), "-.5 to .5 typical range");
    EXPECT_TRUE(translate.verticalUnit->isReadOnly());
    EXPECT_EQ(translate.horizontal->text(), "0");
    scripted.ClearRecords();
    // The horizontal field still holds its valid 0, so the message can only come from this one.
    // The typical range shown beside the fields is a hint; the limit enforced is 2000 either way.
    translate.vertical->setText("2500");
    translate.ok->click();
    ASSERT_EQ(scripted.Messages().size(), 1u);
    EXPECT_EQ(scripted.Messages()[0].text, "Please enter a number between -2000 and 2000.");
    EXPECT_TRUE(translate.isVisible());
    // The refused OK left the dialog open, so the same one is corrected and accepted.
    translate.horizontal->setText("-0.25");
    translate.vertical->setText("0.5");
    translate.ok->click();
    EXPECT_EQ(translate.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(translate.Values().horizontal, -0.25f);
    EXPECT_FLOAT_EQ(translate.Values().vertical, 0.5f);
}

}  // namespace
}  // namespace glim::test
