// "Blend Mode" under the offscreen platform: Effects/Blend Mode... (993) opens the chooser on the
// selected movie clip with the clip's mode selected; a row picked sets the mode at once; Cancel
// gives the clip its mode back and OK keeps the pick.

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "kinds/clip/clip.h"
#include "model/movie/key_frame.h"
#include "ui/dialogs/blend_mode_dialog.h"
#include "ui/widgets/bitmap_lists.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using BlendModeWindowCommand = EditorWindowTest;

TEST_F(BlendModeWindowCommand, OpensOnTheSelectedClipAndOkOrCancelDecideTheMode) {
    StartEditor(Store(), {}, 900, 700);
    CFunDoc& doc = *Context().Document();
    auto owned = std::make_unique<CShapeSprite>("clip");
    owned->CreateNestedMovie(&doc);
    CShapeSprite* clip = owned.get();
    doc.GetCurrentMovie()->AddShapeParent(std::move(owned));
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CSpriteByFrame>(clip);
    ShapeByFrame* placed = state.get();
    ASSERT_NE(Context().CurrentKeyFrame(), nullptr);
    Context().CurrentKeyFrame()->AddShapeNoUndo(state, &doc);
    clip->SetBlendMode(3);

    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // What the last run posted (the Select tool) has run; the clip is the selection again.
        QApplication::processEvents();
        placed->Select();
        int shown = 0;
        std::function<void()> answer = [&] {
            auto* dialog = qobject_cast<ui::BlendModeDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            editor::BlendModeChooser& m = dialog->Chooser();
            if (!m.Posted().empty() || m.IsBusy() || m.PreviewCount() == 0) {
                QTimer::singleShot(10, answer);
                return;
            }
            ++shown;
            EXPECT_EQ(dialog->windowTitle(), "Blend Mode");
            EXPECT_EQ(dialog->modes->count(), 14);
            EXPECT_NE(qobject_cast<ui::CBitmapListBox*>(dialog->modes), nullptr) << "the check-mark list";
            ASSERT_NE(dialog->modes->currentItem(), nullptr);
            EXPECT_EQ(dialog->modes->currentItem()->text(), "Multiply");
            EXPECT_FALSE(dialog->previewAll->isVisibleTo(dialog));
            dialog->modes->setCurrentRow(3);  // "Screen"
            m.RunPosted();
            EXPECT_EQ(clip->GetBlendMode(), 4) << "the pick is on the clip at once";
            (ok ? dialog->ok : dialog->cancel)->click();
        };
        QTimer::singleShot(0, answer);
        EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_EFFECT_BLEND_MODE));
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(clip->GetBlendMode(), ok ? 4 : 3);
    }
}

}  // namespace
}  // namespace glim::test
