#pragma once
// An effect dialog's parameter list: the rows of a `ParameterRowList` as lines of name and value
// (and, for a list with a spread column, the spread summary), the current row edited in place with
// a drop list, an edit field or a "..." button, and a spread row's second "..." button. Every
// edit goes to the row list; what its rows post is handed to `onPosted` for the dialog to run.

#include <functional>
#include <optional>
#include <vector>

#include <QIcon>
#include <QLineEdit>
#include <QTreeWidget>

#include "editor/properties/parameter_rows.h"

namespace glim::ui {

// The chip a colour value shows beside its word; none without a colour.
QIcon SwatchChip(const std::optional<ColorRef>& colour);

// A row's edit field: Enter commits what was typed and goes no further, so it neither ends a
// dialog nor reaches a window's keys.
class RowEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class ParameterListView : public QTreeWidget {
    Q_OBJECT
public:
    ParameterListView(editor::props::ParameterRowList& rows, bool spreadColumn, QWidget* parent = nullptr);

    // What the rows posted (a commit, a pick, a button).
    std::function<void(const std::vector<editor::props::PostedCommand>&)> onPosted;

    // Shows the rows again: every value, and the current row with its editor.
    void ShowRows();
    // The editor of the current row (a QComboBox, QLineEdit or QPushButton); null when it takes none.
    QWidget* Editor() const;
    // The second "..." button of a current spread row; null otherwise.
    QWidget* SpreadButton() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnCurrentRow(QTreeWidgetItem* item);
    void PlaceEditors(int row);
    void Send(const std::vector<editor::props::PostedCommand>& commands);
    void PlaceColumns();

    editor::props::ParameterRowList& m_Rows;
    bool m_bSpreadColumn;
    bool m_bFilling = false;
};

}  // namespace glim::ui
