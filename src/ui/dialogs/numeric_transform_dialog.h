#pragma once
// The modeless "Numeric Transform" window: Position, Scale and Rotate as one
// choice, the typed values, and Apply. The model does the work; the window
// shows its values and hands it the user's clicks and typing.

#include <QDialog>

#include <functional>

#include "editor/tools/trackers/numeric_transform.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

class NumericTransformDialog : public QDialog, private editor::NumericTransformWindow {
    Q_OBJECT
public:
    NumericTransformDialog(editor::EditorContext& controller, QWidget* parent = nullptr);

    editor::NumericTransformModel& Model() { return m_Model; }
    // Reads the fields into the model and shows the model's values again.
    void ShowValues();
    // The window's close box: the pending operation is committed first.
    std::function<void()> onClosed;

    QCheckBox* position = nullptr;
    QCheckBox* scale = nullptr;
    QCheckBox* rotate = nullptr;
    QCheckBox* constrain = nullptr;
    QCheckBox* absoluteAll = nullptr;
    QLineEdit* x = nullptr;
    QLineEdit* y = nullptr;
    QLineEdit* width = nullptr;
    QLineEdit* height = nullptr;
    QLineEdit* angle = nullptr;
    QComboBox* unit = nullptr;
    QComboBox* at = nullptr;
    QComboBox* anchor = nullptr;
    QPushButton* apply = nullptr;
    QPushButton* help = nullptr;  // opens the window's help topic

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FieldsChanged() override { ShowValues(); }
    void ReadFields();
    editor::NumericTransformModel m_Model;
    bool m_bShowing = false;
};

}  // namespace glim::ui
