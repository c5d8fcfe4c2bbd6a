#pragma once
// "Rotate Fill", "Scale Fill" and "Translate Fill": the values a colour option dialog's rotate,
// scale and translate buttons apply to the fill being edited. The checks and the transforms are
// editor/dialogs/fill_transform_dialogs'; the fields are plain members for the tests.

#include <QDialog>

#include <string>

#include "editor/dialogs/fill_transform_dialogs.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace glim::ui {

class RotateFillDialog : public QDialog {
    Q_OBJECT
public:
    explicit RotateFillDialog(QWidget* parent = nullptr);
    void accept() override;
    // The chosen entry's text ("90" when the dialog was made).
    const std::string& Angle() const { return m_Angle; }

    QComboBox* angle = nullptr;
    QPushButton* ok = nullptr;

private:
    std::string m_Angle = "90";
};

class ScaleFillDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScaleFillDialog(QWidget* parent = nullptr);
    // A field that is not a whole number from 1 to 5000 gives its message and keeps the dialog.
    void accept() override;
    const editor::ScaleFillValues& Values() const { return m_Values; }

    QLineEdit* horizontal = nullptr;
    QLineEdit* vertical = nullptr;
    QPushButton* ok = nullptr;

private:
    editor::ScaleFillValues m_Values;
};

class TranslateFillDialog : public QDialog {
    Q_OBJECT
public:
    // The unit text shows beside both offsets.
    explicit TranslateFillDialog(const std::string& unit, QWidget* parent = nullptr);
    // A field that is not a number from -2000 to 2000 gives its message and keeps the dialog.
    void accept() override;
    const editor::TranslateFillValues& Values() const { return m_Values; }

    QLineEdit* horizontal = nullptr;
    QLineEdit* vertical = nullptr;
    QLineEdit* horizontalUnit = nullptr;
    QLineEdit* verticalUnit = nullptr;
    QPushButton* ok = nullptr;

private:
    editor::TranslateFillValues m_Values;
};

}  // namespace glim::ui
