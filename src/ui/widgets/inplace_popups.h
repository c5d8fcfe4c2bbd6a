#pragma once
// The two popups a list lays over one of its rows to edit its value in place: `InplaceEditDlg`,
// a one-line edit box with an accept ("OK") and a cancel ("Cancel change") button, and
// `CDropListPopupDlg`, a flat drop-down list. Each owner makes its popup once, at its first use,
// over its list, and afterwards only moves, fills and shows it; the popup tells the owner when
// the user has chosen. Both lie over the list's viewport, so they stay with the list's window;
// a popup whose row scrolls more than 3 pixels out of the list is hidden (`FollowRow`).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QFrame>
#include <QPersistentModelIndex>
#include <QWidget>

#include "editor/controls/inplace_popups.h"
#include "editor/controls/property_rows.h"

class QAbstractItemView;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace glim::ui {

class CCJFlatComboBox;

// Framed by a thin border; its controls are laid out in the client area inside it.
class InplaceEditDlg : public QFrame {
    Q_OBJECT
public:
    explicit InplaceEditDlg(QWidget* parent);

    // The edit box shows the value, and it becomes the current text.
    void SetText(const QString& value);
    // Reads the edit box into `out` and into the current text.
    void GetText(QString& out);
    const QString& CurrentText() const { return m_strText; }

    // The owner's side: `onAccept` commits the text and hides the popup; `onCancel` drops the
    // edit in progress and hides it, so the row keeps its value.
    std::function<void()> onAccept;
    std::function<void()> onCancel;

    QLineEdit* Edit() const { return m_pEdit; }
    QToolButton* AcceptButton() const { return m_pAccept; }
    QToolButton* CancelButton() const { return m_pCancel; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Enter ends nothing; Escape is "Cancel change".
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A press on the border stays with the popup, never reaching the list below.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Place();

    QLineEdit* m_pEdit = nullptr;
    QToolButton* m_pAccept = nullptr;
    QToolButton* m_pCancel = nullptr;
    // The hidden default button of the template: it has no handler.
    QPushButton* m_pHiddenDefault = nullptr;
    QString m_strText;
    editor::controls::InplaceEditLayout m_Layout;
    editor::controls::PopupSizer m_Sizer;
};

class CDropListPopupDlg : public QWidget {
    Q_OBJECT
public:
    using Data = editor::controls::DropListRows::Data;
    explicit CDropListPopupDlg(QWidget* parent);

    void ResetList();
    // The new row's index, or -1 when the list refused it (no data is then stored).
    int AddString(const QString& text);
    int AddString(const QString& text, Data data);
    int GetCurSel() const { return m_Rows.GetCurSel(); }
    // Selects row i (-1 selects nothing) and repaints the list.
    void SetSelection(int i);
    std::optional<Data> GetSelectedData() const { return m_Rows.GetSelectedData(); }
    // The row index the owner stores when it opens the list, and that row's data.
    void SetStoredIndex(int index) { m_Rows.storedIndex = index; }
    int StoredIndex() const { return m_Rows.storedIndex; }
    std::optional<Data> GetStoredData() const { return m_Rows.GetStoredData(); }

    CCJFlatComboBox* List() const { return m_pList; }
    const editor::controls::DropListRows& Rows() const { return m_Rows; }

protected:
    // The user picked a row.
    virtual void OnSelectionMade() {}
    void resizeEvent(QResizeEvent* event) override;
    // Escape closes the popup; nothing is chosen.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CCJFlatComboBox* m_pList = nullptr;
    editor::controls::DropListRows m_Rows;
    editor::controls::DropListLayout m_Layout;
    editor::controls::PopupSizer m_Sizer;
};

// The property lists' drop list: a pick is the list's commit of the chosen value.
class CPropListDropDlg : public CDropListPopupDlg {
    Q_OBJECT
public:
    using CDropListPopupDlg::CDropListPopupDlg;
    std::function<void()> commitComboEdit;

protected:
    void OnSelectionMade() override {
        if (commitComboEdit) commitComboEdit();
    }
};

// Moves a shown popup with the row of `cell` after its list scrolled (its top one pixel above the
// cell's); hides it instead when it would lie more than 3 pixels outside the list. A hidden popup
// stays hidden.
void FollowRow(QWidget* popup, const QAbstractItemView& list, const QPersistentModelIndex& cell);

// The popups of one property list, over the value cells of its rows: the drop list for a choice
// row, the edit popup for an edit row. A popup opened by a click takes the focus; one opened by a
// key that moved through the rows leaves it in the list, so the user can go on typing there.
class PropListPopups : public QObject {
    Q_OBJECT
public:
    PropListPopups(QAbstractItemView& list, int valueColumn);

    // A row of the drop list picked; the edit popup's accept and cancel buttons.
    std::function<void(int choice)> onPick;
    std::function<void()> onAccept;
    std::function<void()> onCancel;
    // Text typed into the edit popup.
    std::function<void(const QString& text)> onTyped;

    // Sets the four above to serve a list of rows (`rows` answers the list, or null): a pick
    // applies the choice and closes the drop list; OK commits what was typed to the current row
    // and closes the popup; "Cancel change" drops it and closes the popup, so the row keeps its
    // value. What the rows post goes to `send`.
    using Send = std::function<void(const std::vector<editor::props::PostedCommand>&)>;
    void Serve(std::function<editor::props::RowList*()> rows, Send send);

    void ShowChoices(int row, const std::vector<std::string>& choices, int selection);
    void ShowEdit(int row, const QString& value);
    // Hides both popups (each when it exists).
    void Hide();
    // The popup shown now, or null.
    QWidget* Shown() const;
    CPropListDropDlg* DropList() const { return m_pDrop; }
    InplaceEditDlg* EditPopup() const { return m_pEdit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row's value cell in the viewport, its top one pixel up.
    QRect Cell(int row);
    void Present(QWidget* popup);

    QAbstractItemView& m_List;
    QObject* m_pListObject;
    QObject* m_pViewport;
    int m_nValueColumn;
    CPropListDropDlg* m_pDrop = nullptr;
    InplaceEditDlg* m_pEdit = nullptr;
    QPersistentModelIndex m_Cell;
    bool m_bKeyed = false;
};

}  // namespace glim::ui
