#pragma once
// The "Sound" window of a key frame: shows and forwards to SoundDialogModel, which edits the key
// frame. Its one closing button is "OK"; the opener reads `Model().Changed()` afterwards.

#include <QDialog>

#include "editor/dialogs/sound_dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace glim {
class CKeyFrame;
}

namespace glim::ui {

class SoundDialog : public QDialog {
    Q_OBJECT
public:
    explicit SoundDialog(editor::EditorContext& frame, QWidget* parent = nullptr, CKeyFrame* target = nullptr);

    editor::score::SoundDialogModel& Model() { return m_Model; }

    QLineEdit* fileName = nullptr;
    QLineEdit* info = nullptr;
    QLineEdit* loops = nullptr;
    QCheckBox* stream = nullptr;
    QPushButton* select = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* play = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* help = nullptr;

    // Shows the fields the model holds now.
    void ShowFields();

private:
    editor::score::SoundDialogModel m_Model;
    bool m_bFilling = false;  // the fields are being shown: their signals change nothing
};

}  // namespace glim::ui
