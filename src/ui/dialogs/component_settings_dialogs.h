#pragma once
// "List Box Items" (a list or combo box's items, changed in place; each item
// in "List Item"), "Slider Settings" and "Bevel Settings". The fields are
// plain members, so that a test drives the dialogs offscreen.

#include <QDialog>

#include "editor/components/component_settings.h"
#include "ui/dialogs/list_edit_buttons.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace glim::ui {

// Its add, edit, delete, up and down buttons are the ListEditButtons it is.
class ListBoxItemsDialog : public QDialog, public ListEditButtons {
    Q_OBJECT
public:
    ListBoxItemsDialog(editor::ListBoxItemsModel& model, QWidget* parent = nullptr);

    // A press in the list: the row under the point becomes the current item (none below the rows).
    void PressAt(const QPoint& viewportPoint);
    void Refill();

    QTreeWidget* items = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    editor::ListBoxItemsModel& m_Model;
};

class ListItemDialog : public QDialog {
    Q_OBJECT
public:
    ListItemDialog(const editor::ListItemValues& values, QWidget* parent = nullptr);
    editor::ListItemValues Values() const;

    QLineEdit* label = nullptr;
    QLineEdit* value = nullptr;
};

class SliderSettingsDialog : public QDialog {
    Q_OBJECT
public:
    SliderSettingsDialog(const editor::SliderValues& values, QWidget* parent = nullptr);
    // OK: a field that is not a whole number, or values out of order, give
    // their message and keep the dialog open.
    void accept() override;
    const editor::SliderValues& Values() const { return m_Values; }

    QLineEdit* minimum = nullptr;
    QLineEdit* maximum = nullptr;
    QLineEdit* initial = nullptr;

private:
    editor::SliderValues m_Values;
};

class BevelSettingsDialog : public QDialog {
    Q_OBJECT
public:
    BevelSettingsDialog(const editor::BevelValues& values, QWidget* parent = nullptr);
    // OK: each list's text as a number (no choice gives 0).
    void accept() override;
    const editor::BevelValues& Values() const { return m_Values; }

    QComboBox* angle = nullptr;
    QComboBox* thickness = nullptr;

private:
    editor::BevelValues m_Values;
};

}  // namespace glim::ui
