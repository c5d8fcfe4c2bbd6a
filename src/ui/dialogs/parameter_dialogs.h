#pragma once
// The dialogs that name a movie clip's parameter: "Name of Parameter" (name and
// optional description) and "Number Parameter" (also the minimum and maximum).
// A limit that is not a number is refused when its field loses the focus.

#include <QDialog>

#include "model/effect/parameter_edit.h"

class QLineEdit;

namespace glim::ui {

class ParameterNameDialog : public QDialog {
    Q_OBJECT
public:
    // The number dialog when `number` is set; the caption is values.title.
    ParameterNameDialog(const ParameterDialogValues& values, bool number, QWidget* parent = nullptr);

    // The texts as the fields hold them (the limits as last checked).
    ParameterDialogValues Values() const;
    // A limit field lost the focus: a text that is not a number gives the
    // message, and the field and the stored limit become empty.
    void CheckLimit(bool maximum);

    QLineEdit* name = nullptr;
    QLineEdit* description = nullptr;
    QLineEdit* minimum = nullptr;  // null in the name dialog
    QLineEdit* maximum = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ParameterDialogValues m_Values;
};

// Runs the dialogs modally over a parent window.
class QtParameterEditor : public ParameterEditor {
public:
    explicit QtParameterEditor(QWidget* parent) : m_pParent(parent) {}
    std::optional<ParameterDialogValues> Run(ParameterDialog dialog, const ParameterDialogValues& values) override;

private:
    QWidget* m_pParent;
};

}  // namespace glim::ui
