#pragma once
// An effect dialog's parameter list: the rows of a `ParameterRowList` as lines of name and value
// (and, for a list with a spread column, the spread summary), the current row edited in place with
// the drop-list popup, the edit popup or a "..." button, and a spread row's second "..." button.
// Every edit goes to the row list; what its rows post is handed to `onPosted` for the dialog to run.

#include <functional>
#include <optional>
#include <vector>

#include <QIcon>
#include <QTreeWidget>

#include "editor/controls/parameter_rows.h"

namespace glim::ui {

// The chip a colour value shows beside its word; none without a colour.
QIcon SwatchChip(const std::optional<ColorRef>& colour);

class PropListPopups;

class ParameterListView : public QTreeWidget {
    Q_OBJECT
public:
    ParameterListView(editor::props::ParameterRowList& rows, bool spreadColumn, QWidget* parent = nullptr);

    // What the rows posted (a commit, a pick, a button).
    std::function<void(const std::vector<editor::props::PostedCommand>&)> onPosted;

    // Shows the rows again: every value, and the current row with its editor.
    void ShowRows();
    // The editor of the current row (the drop-list popup, the edit popup or a "..." button); null
    // when it takes none.
    QWidget* Editor() const;
    PropListPopups* Popups() const { return m_pPopups; }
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
    PropListPopups* m_pPopups = nullptr;
};

}  // namespace glim::ui
