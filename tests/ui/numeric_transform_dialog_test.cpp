// The Numeric Transform window under the offscreen platform: it shows the
// selection's position, Apply moves the selection by the typed values, the
// three operation boxes act as one choice with their fields, and closing the
// window carries the operation into the other frames of the scope; its help button opens its topic.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "editor/context/editor_context.h"
#include "editor/state/selection_state.h"
#include "editor/tools/trackers/numeric_transform.h"
#include "support/editor_session.h"
#include "support/fake_window_dialogs.h"
#include "ui/dialogs/numeric_transform_dialog.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using NumericTransformWindow = ShellTest;

TEST_F(NumericTransformWindow, ApplyMovesTheSelectionAndClosingCommitsTheOtherFrames) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    ASSERT_TRUE(WriteSquaresDocument(Path("squares.fun")));
    CFunDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Path("squares.fun")));
    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
    session.SetDocument(&doc);
    controller.GoToKeyFrame(0);
    for (int k = 0; k < 3; ++k) doc.GetKeyFrame(k)->GetShape(0)->Select();
    controller.Selection().UpdateSelectionFlags();
    controller.SetSelectionScope(1);

    ui::NumericTransformDialog dialog(controller);
    const float shownX = dialog.x->text().toFloat();
    dialog.x->setText(QString::number(shownX + 40.0f));
    dialog.apply->click();
    FrameBounds b;
    doc.GetKeyFrame(0)->GetSelectionBoundsF(b, {0, 0});
    EXPECT_NEAR(b.left, kSquareX + 40.0f, 1e-3);
    doc.GetKeyFrame(1)->GetSelectionBoundsF(b, {0, 0});
    EXPECT_NEAR(b.left, kSquareX + kSquareStep, 1e-3);

    dialog.scale->click();
    EXPECT_FALSE(dialog.position->isChecked());
    EXPECT_FALSE(dialog.x->isEnabled());
    EXPECT_TRUE(dialog.width->isEnabled());
    // Switching the operation committed the move to the other frames.
    doc.GetKeyFrame(2)->GetSelectionBoundsF(b, {0, 0});
    EXPECT_NEAR(b.left, kSquareX + 2 * kSquareStep + 40.0f, 1e-3);

    // The help button opens the window's topic.
    std::string topic;
    FakeHelpWindows help(controller);
    help.helpTopic = [&topic](const std::string& t) { topic = t; };
    dialog.help->click();
    EXPECT_EQ(topic, editor::kNumericHelpTopic);
    dialog.close();
    session.SetDocument(nullptr);
}

}  // namespace
}  // namespace glim::test
