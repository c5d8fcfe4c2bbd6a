// The Filter Effects preview playing the movie with the filter added: a drop shadow with its
// defaults shows beside a red clip where the exported movie has it, below and right of the clip.
// The web engine draws only on a display, so this runs under Xvfb (elsewhere it is skipped).

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/state/selection_state.h"
#include "editor/table/command_ids.h"
#include "kinds/clip/clip.h"
#include "support/clip_shapes.h"
#include "ui/dialogs/filter_effects_dialog.h"
#include "ui/preview/preview_page_pane.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace glim::test {
namespace {

constexpr int kDropShadowItem = 4;  // the add menu's "Drop Shadow"

// Where the pane shows the clip's red square: the box of its red pixels.
std::optional<QRect> RedBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) box |= QRect(x, y, 1, 1);
        }
    if (box.width() < 30 || box.height() < 30) return std::nullopt;
    return box;
}

class FilterEffectsPreviewTest : public EditorWindowTest {
protected:
    void SetUp() override {
        EditorWindowTest::SetUp();
        if (QGuiApplication::platformName() == "offscreen")
            GTEST_SKIP() << "the web engine needs a display; run under Xvfb with QT_QPA_PLATFORM=xcb";
    }
};

TEST_F(FilterEffectsPreviewTest, ADropShadowShowsInThePreviewBelowAndRightOfTheClip) {
    StartEditor(Store(), {}, 1000, 760);
    CFunDoc& doc = *Context().Document();
    doc.m_strWorkFolder = dir.string();
    doc.m_Settings.m_nMovieWidth = 200;
    doc.m_Settings.m_nMovieHeight = 100;
    CShapeSprite* clip = AddClipTo(doc, *doc.GetMainMovie(), "mc");
    AddSquareTo(doc, *clip->GetMovie(), 0, 0, 0, 40, MakeRgb(255, 0, 0));
    const PointI stage = doc.GetStageOffset();
    PlaceClip(doc, *doc.GetMainMovie(), 0, clip, static_cast<float>(stage.x + 80), static_cast<float>(stage.y + 30))
        ->Select();
    Context().Selection().UpdateSelectionFlags();

    std::optional<QRect> red;
    QImage shown;
    bool opened = false;
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<ui::FilterEffectsDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->Model().IsBusy()) {
            QTimer::singleShot(10, answer);
            return;
        }
        opened = true;
        dialog->resize(900, 640);
        dialog->addMenu->actions()[kDropShadowItem]->trigger();
        // The preview plays the movie with the shadow: the picture settles once the square and its
        // shadow show (the blank page and the loading player show neither).
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                shown = dialog->pane->grab().toImage();
                red = RedBox(shown);
                return red && qGray(shown.pixel(red->right() + 2, red->center().y())) < 235;
            },
            120000));
        dialog->accept();
    };
    QTimer::singleShot(0, answer);
    ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_EFFECT_FILTERS));
    ASSERT_TRUE(opened);
    ASSERT_TRUE(red) << "the preview never showed the clip";
    // The shadow falls 3 pixels away at 45 degrees, blurred: grey just right of the square and just
    // below it, nothing above it or left of it.
    const QRect r = *red;
    auto grey = [&](int x, int y) { return qGray(shown.pixel(x, y)); };
    EXPECT_LT(grey(r.right() + 2, r.center().y()), 235) << "right";
    EXPECT_LT(grey(r.center().x(), r.bottom() + 2), 235) << "below";
    EXPECT_LT(grey(r.right() + 2, r.bottom() + 2), 235) << "below right";
    EXPECT_GT(grey(r.left() - 3, r.center().y()), 245) << "left";
    EXPECT_GT(grey(r.center().x(), r.top() - 3), 245) << "above";
    EXPECT_GT(grey(r.right() + 12, r.center().y()), 245) << "well right of it";
}

}  // namespace
}  // namespace glim::test
