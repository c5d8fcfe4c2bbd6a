#include "ui/dialogs/frame_preview_popup.h"

#include <QVBoxLayout>

#include "document/fun_doc.h"
#include "model/movie/key_frame.h"
#include "render/frame/preview_draw.h"
#include "ui/dialogs/preview_button.h"

namespace glim::ui {

namespace {
// The thumbnail fills the popup's client area (153 x 63 dialog units).
constexpr int kFramePopupWidth = 230;
constexpr int kFramePopupHeight = 102;
// The workspace a key frame is drawn in.
constexpr int kFramePopupWorkspaceWidth = 638;
constexpr int kFramePopupWorkspaceHeight = 406;
}  // namespace

FramePreviewPopup::FramePreviewPopup(CKeyFrame* frame, const KindRegistry* kinds, ColorRef background,
                                     const QString& caption, editor::PopupAnchor anchor, QWidget* parent)
    : QDialog(parent), m_pFrame(frame), m_pKinds(kinds) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    thumbnail = new PromptButton(this);
    thumbnail->setObjectName("thumbnail");
    thumbnail->setFixedSize(kFramePopupWidth, kFramePopupHeight);
    thumbnail->SetBackground(background, PreviewButton::FillWhen::EveryDrawing);
    thumbnail->m_Owner = [this](RasterCanvas& canvas) {
        if (!m_pFrame || !m_pKinds) return;
        draw::PreviewDrawArgs args;
        args.kinds = m_pKinds;
        args.canvas = &canvas;
        draw::DrawKeyFramePreview(*m_pFrame,
                                  draw::FittedPlacement(canvas.Width(), canvas.Height(), kFramePopupWorkspaceWidth,
                                                        kFramePopupWorkspaceHeight, true, {}, {}),
                                  args);
    };
    layout->addWidget(thumbnail);
    setFixedSize(kFramePopupWidth, kFramePopupHeight);
    const auto [x, y] = editor::FramePreviewPopupOrigin(anchor, kFramePopupHeight);
    move(x, y);
}

void ShowFramePreviewPopup(CFunDoc& doc, int keyFrame, const QString& caption, QWidget* button) {
    if (keyFrame < 0 || keyFrame >= doc.GetKeyFrameCount()) return;
    const QPoint topRight = button->mapToGlobal(QPoint(button->width(), 0));
    FramePreviewPopup popup(doc.GetKeyFrame(keyFrame), &doc.Kinds(), doc.m_Settings.m_clrBackground, caption,
                            {topRight.x(), topRight.y()}, button);
    popup.exec();
}

}  // namespace glim::ui
