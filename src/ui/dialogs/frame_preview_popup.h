#pragma once
// The frame preview popup: a small captioned window that shows one key frame as a thumbnail just
// above the button that opened it. It closes with its close box or Escape.

#include <QDialog>

#include "editor/dialogs/play_portion.h"
#include "geom/color.h"

namespace glim {
class CFunDoc;
class CKeyFrame;
class KindRegistry;
}  // namespace glim

namespace glim::ui {

class PromptButton;

class FramePreviewPopup : public QDialog {
    Q_OBJECT
public:
    // frame may be null (the thumbnail stays blank); the anchor is the button's right and top
    // edges on the screen.
    FramePreviewPopup(CKeyFrame* frame, const KindRegistry* kinds, ColorRef background, const QString& caption,
                      editor::PopupAnchor anchor, QWidget* parent = nullptr);

    PromptButton* thumbnail = nullptr;

private:
    CKeyFrame* m_pFrame;
    const KindRegistry* m_pKinds;
};

// Opens the popup modally over a button for a key frame of the document's current movie.
void ShowFramePreviewPopup(CFunDoc& doc, int keyFrame, const QString& caption, QWidget* button);

}  // namespace glim::ui
