#pragma once
// "Cannot Find File": asks the user to locate a moved image or sound, or to skip it.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace glim {
class CFunDoc;
}

namespace glim::editor {
class CannotFindFileModel;
}

namespace glim::ui {

class CannotFindFileDialog : public QDialog {
    Q_OBJECT
public:
    CannotFindFileDialog(editor::CannotFindFileModel& model, QWidget* parent = nullptr);

    QPlainTextEdit* message = nullptr;
    QLineEdit* newPath = nullptr;
    QPushButton* browse = nullptr;
    QCheckBox* lookFirst = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* skip = nullptr;

private:
    void Browse();

    editor::CannotFindFileModel& m_Model;
};

// Gives the document its window side of the question, run modally over `parent` (a child of it);
// null `parent` takes it away, as the window must before it goes.
void InstallCannotFindFileDialog(CFunDoc& doc, QWidget* parent);

}  // namespace glim::ui
