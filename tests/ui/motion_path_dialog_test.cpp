// "Motion Path" under the offscreen platform: the list and the View choice reach the shape and the
// model, the preview area shows the model's picture once the wait is over, the controls follow the
// window's edges, and OK or Cancel leave the shape's path.

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>

#include <string>
#include <vector>

#include "editor/dialogs/motion_path_dialog.h"
#include "model/tween/motion_path.h"
#include "ui/dialogs/motion_path_dialog.h"
#include "ui/widgets/bitmap_lists.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using MotionPathDialogs = ShellTest;

// The match is exact, alpha included, so a blended edge pixel does not count; it takes at least
// one pixel of the pure colour to answer true. An empty picture answers false.
bool MotionPreviewHasPixel(const QImage& picture, const QColor& colour) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == colour) return true;
    return false;
}

// One document and one shape serve both passes of the loop, while the model and the dialog are
// made anew in each. The path is created through the list in both passes, and only the button
// pressed at the end decides whether the shape keeps it.
TEST_F(MotionPathDialogs, ChoicesReachTheShapeThePreviewFollowsAndTheEndsLeaveThePath) {
    platform::ScriptedHost host;
    // The guard is declared after the host, so it is destroyed first and the host outlives it.
    // Timers are fired by hand further down, which lets the test look at the preview before and
    // after the wait.
    platform::HostGuard guard(host);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.m_Settings.m_nMovieWidth = 550;
    doc.m_Settings.m_nMovieHeight = 400;
    auto parent = std::make_unique<NSidedShape>("Square", 1);
    // The raw pointer is taken before the move empties the unique_ptr; the movie owns the shape
    // from then on, and the pointer serves the states and the checks below.
    NSidedShape* square = parent.get();
    doc.GetMainMovie()->AddShapeParent(std::move(parent));
    doc.AppendNewKeyFrame();
    for (int k = 0; k < 2; ++k) {
        auto state = std::make_unique<NSidedByFrame>(square, MakeRgb(0, 0, 230), 0, MakeRgb(0, 0, 0), 1);
        // The square starts at x = 100 in the first key frame and x = 350 in the second, 40 pixels
        // wide and at the same height, so a linear path between them is level.
        const float x = 100.0f + 250.0f * static_cast<float>(k);
        for (PointF p : {PointF{x, 100}, PointF{x + 40, 100}, PointF{x + 40, 140}, PointF{x, 140}})
            state->AddLineVertexAt(p.x, p.y, 0);
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        ASSERT_EQ(doc.GetKeyFrame(k)->AddShapeNoUndo(s, &doc), 1);
    }

    // Cancel has to come first. Each pass expects to start on "None", and the Cancel pass expects
    // no path at its end; a path kept by an earlier OK would break both.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // The model and the topic list are declared before the dialog that refers to them, so they
        // are destroyed after it.
        editor::CMotionPathDlg model(*square, doc);
        std::vector<std::string> topics;
        ui::MotionPathDialog dialog(
            model, [&](const std::string& t) { topics.push_back(t); }, nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Motion Path");
        ASSERT_EQ(dialog.kinds->count(), 2);
        EXPECT_EQ(dialog.kinds->item(0)->text(), "None");
        EXPECT_EQ(dialog.kinds->item(1)->text(), "Linear");
        EXPECT_EQ(dialog.kinds->currentRow(), 0);
        ASSERT_EQ(dialog.view->count(), 2);
        EXPECT_EQ(dialog.view->itemText(0), "first frame");
        EXPECT_EQ(dialog.view->itemText(1), "last frame");
        EXPECT_EQ(dialog.view->currentIndex(), 0);
        auto* previewButton = dialog.findChild<QPushButton*>("previewButton");
        ASSERT_NE(previewButton, nullptr);
        EXPECT_FALSE(previewButton->isEnabled());
        EXPECT_EQ(dialog.help->toolTip(), "Help");

        dialog.show();
        QApplication::processEvents();
        // The geometry is read after the events have run, so the layout has settled, and is kept
        // as copies to compare with after the resize.
        const QRect area = dialog.preview->geometry();
        const QRect okAt = dialog.findChild<QPushButton*>("ok")->geometry();
        dialog.resize(dialog.width() + 100, dialog.height() + 50);
        QApplication::processEvents();
        EXPECT_EQ(dialog.preview->width(), area.width() + 100);
        EXPECT_EQ(dialog.preview->height(), area.height() + 50);
        EXPECT_EQ(dialog.findChild<QPushButton*>("ok")->x(), okAt.x() + 100);
        // The model has to learn the new width too, since the layout it gives is used below as
        // pixel positions in the preview.
        EXPECT_EQ(model.PreviewWidth(), dialog.preview->width());

        // The kinds are the check-mark list: only the chosen line shows the mark, left of its
        // words.
        auto* list = qobject_cast<ui::CBitmapListBox*>(dialog.kinds);
        ASSERT_NE(list, nullptr);
        // Counts the pixels that differ from the row's ground in the 15 columns from left + 4 to
        // left + 18; more than 4 of them mean a mark. The ground is sampled in the same row, so a
        // selected row's own background is not taken for ink.
        const auto markShown = [list](int row) {
            const QImage lines = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect box = list->visualItemRect(list->item(row));
            const QRgb ground = lines.pixel(box.left() + 1, box.top() + 1);
            int ink = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left() + 4; x < box.left() + 19; ++x) ink += lines.pixel(x, y) != ground;
            return ink > 4;
        };
        EXPECT_TRUE(markShown(0));
        EXPECT_FALSE(markShown(1));

        // The path is on the shape as soon as the line is chosen, before OK, so Cancel has
        // something to take back.
        dialog.kinds->setCurrentRow(1);
        EXPECT_FALSE(markShown(0));
        EXPECT_TRUE(markShown(1));
        ASSERT_NE(square->GetMotionPath(), nullptr);
        EXPECT_EQ(square->GetMotionPath()->GetKind(), CMotionPath::kLinear);
        dialog.view->setCurrentIndex(1);
        EXPECT_EQ(model.View(), editor::kMotionPathViewLast);
        // The preview is drawn once the wait is over: the red line of the path.
        EXPECT_FALSE(MotionPreviewHasPixel(dialog.preview->grab().toImage(), QColor(255, 0, 0)));
        // The answer 1 shows that the choices of kind and view left a single timer waiting between
        // them, not one each.
        EXPECT_EQ(host.FireAllTimers(), 1);
        const QImage drawn = dialog.preview->grab().toImage();
        EXPECT_TRUE(MotionPreviewHasPixel(drawn, QColor(255, 0, 0)));
        // The line runs between the path's two ends, on the stage drawn in the middle of the area.
        const editor::MotionPathPreviewLayout at = model.Layout();
        const QPoint middle((at.start.x + at.end.x) / 2, (at.start.y + at.end.y) / 2);
        EXPECT_EQ(drawn.pixelColor(middle), QColor(255, 0, 0));
        // This also keeps the next probe inside the picture: it reads the pixel at stage.left - 1,
        // halfway down the stage, which must have the colour of the stage's edge.
        EXPECT_GT(at.stage.left, 0);
        const ColorRef edge = editor::kMotionPathStageColour;
        EXPECT_EQ(drawn.pixelColor(at.stage.left - 1, (at.stage.top + at.stage.bottom) / 2),
                  QColor(RedOf(edge), GreenOf(edge), BlueOf(edge)));

        dialog.help->click();
        EXPECT_EQ(topics, (std::vector<std::string>{"Context Help\\motionpath.htm"}));
        if (ok)
            dialog.findChild<QPushButton*>("ok")->click();
        else
            dialog.findChild<QPushButton*>("cancel")->click();
        EXPECT_EQ(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
        // Whichever button closed the dialog, no timer may stay behind that could fire for a
        // dialog that is gone.
        EXPECT_EQ(host.RunningTimerCount(), 0u);
        if (ok) {
            ASSERT_NE(square->GetMotionPath(), nullptr);
            EXPECT_EQ(square->GetMotionPath()->GetKind(), CMotionPath::kLinear);
        } else {
            EXPECT_EQ(square->GetMotionPath(), nullptr) << "Cancel leaves the shape without a path, as it was";
        }
    }
}

}  // namespace
}  // namespace glim::test
