/*
 * Provides the popups that edit a value in place over a list's cell: a text field with accept and
 * cancel buttons, and a drop list. The popups report through callbacks, and PropListPopups makes
 * them on first use as children of the list's viewport. Serve connects those callbacks to a row
 * list and passes the resulting commands to a sender. The cell last shown is remembered, so
 * scrolling moves the open popup along with its row or hides it.
 */
#include "ui/widgets/inplace_popups.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include "ui/widgets/flat_combo_box.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

namespace ctl = editor::controls;

// Template boxes are relative to the client area; the origin moves them past the frame.
QRect ToRect(const ctl::PopupBox& box, QPoint origin) {
    return {origin.x() + box.x, origin.y() + box.y, box.width, box.height};
}

QToolButton* InplaceButton(QWidget* parent, const char* name, InplacePicture picture, const char* tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(InplaceButtonPicture(picture, parent->palette().color(QPalette::Button))));
    button->setIconSize(QSize(kInplacePictureSize, kInplacePictureSize));
    button->setToolTip(QString::fromUtf8(tip));
    return button;
}

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// ---------------------------------------------------------------- the edit popup

InplaceEditDlg::InplaceEditDlg(QWidget* parent) : QFrame(parent) {
    setObjectName("InplaceEditDlg");
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    const QFontMetrics metrics = fontMetrics();
    m_Layout = ctl::InplaceEditTemplate(metrics.averageCharWidth(), metrics.height());

    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName("InplaceEdit");
    m_pEdit->setTextMargins(ctl::kInplaceEditLeftMargin, 0, ctl::kInplaceEditRightMargin, 0);
    // The filter sees Enter and Escape before the line edit can act on them.
    m_pEdit->installEventFilter(this);
    m_pAccept = InplaceButton(this, "InplaceAccept", InplacePicture::Accept, ctl::kInplaceAcceptTip);
    m_pCancel = InplaceButton(this, "InplaceCancel", InplacePicture::Cancel, ctl::kInplaceCancelTip);
    m_pHiddenDefault = new QPushButton(this);
    m_pHiddenDefault->setObjectName("HiddenDefault");
    m_pHiddenDefault->setDefault(true);
    m_pHiddenDefault->hide();
    setFocusProxy(m_pEdit);

    // The callback is looked up at the click, so it may be set after construction or left empty.
    connect(m_pAccept, &QToolButton::clicked, this, [this] {
        if (onAccept) onAccept();
    });
    connect(m_pCancel, &QToolButton::clicked, this, [this] {
        if (onCancel) onCancel();
    });

    // The template gives the client size, so the frame is added on both sides: a frame of 1 turns
    // a width of 120 into 122.
    const int frame = frameWidth();
    resize(m_Layout.window.width + 2 * frame, m_Layout.window.height + 2 * frame);
    // Qt delays the resize event of a widget that has not been shown, so the children are placed
    // here directly.
    Place();
    // The template's own size is the first one the popup knows.
    m_Sizer.Resize(contentsRect().width(), contentsRect().height());
}

void InplaceEditDlg::Place() {
    const QPoint origin = contentsRect().topLeft();
    m_pEdit->setGeometry(ToRect(m_Layout.edit, origin));
    m_pAccept->setGeometry(ToRect(m_Layout.accept, origin));
    m_pCancel->setGeometry(ToRect(m_Layout.cancel, origin));
}

void InplaceEditDlg::SetText(const QString& value) {
    m_pEdit->setText(value);
    m_strText = value;
}

void InplaceEditDlg::GetText(QString& out) {
    m_strText = m_pEdit->text();
    out = m_strText;
}

void InplaceEditDlg::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const QRect client = contentsRect();
    // The sizer answers with a change only when there is something to apply. m_Layout is altered
    // in place and carries all earlier changes, so each one must be applied just once.
    if (const auto change = m_Sizer.Resize(client.width(), client.height(), isMinimized())) {
        ctl::ApplySizeChange(m_Layout, *change);
        Place();
    }
}

bool InplaceEditDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is swallowed: it neither accepts the value nor reaches the list behind the popup.
        if (IsEnter(key)) return true;
        if (key == Qt::Key_Escape) {
            if (onCancel) onCancel();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// Handles the same keys when the focus is not in the line edit, for example on one of the buttons.
// Accepting the event keeps it from going on to the parent.
void InplaceEditDlg::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event->key())) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (onCancel) onCancel();
        return;
    }
    QFrame::keyPressEvent(event);
}

// Qt hands an ignored press to the parent widget; accepting it keeps a click beside the field from
// acting on the list underneath.
void InplaceEditDlg::mousePressEvent(QMouseEvent* event) { event->accept(); }

// ---------------------------------------------------------------- the drop-list popup

CDropListPopupDlg::CDropListPopupDlg(QWidget* parent) : QWidget(parent) {
    setObjectName("CDropListPopupDlg");
    setAutoFillBackground(true);
    const QFontMetrics metrics = fontMetrics();
    // The layout holds a closed and a dropped height. With 120 dropped, 20 closed and a text line
    // of 16, the list shows 100 / 16 = 6 rows before it scrolls, and never fewer than one.
    m_Layout = ctl::DropListTemplate(metrics.averageCharWidth(), metrics.height());
    m_pList = new CCJFlatComboBox(this);
    m_pList->setObjectName("DropList");
    m_pList->setGeometry(ToRect(m_Layout.list, {}));
    // Dropped, the list is as high as the template says; it scrolls beyond that.
    m_pList->setMaxVisibleItems(std::max(1, (m_Layout.droppedHeight - m_Layout.list.height) / metrics.height()));
    setFocusProxy(m_pList);
    // QComboBox emits activated only for a choice made by the user. The row is stored first, so
    // GetCurSel is up to date when OnSelectionMade runs.
    connect(m_pList, &QComboBox::activated, this, [this](int row) {
        m_Rows.SetSelection(row);
        OnSelectionMade();
    });
    resize(m_Layout.window.width, m_Layout.window.height);
    m_Sizer.Resize(width(), height());
}

// The entries live both in m_Rows and in the combo box, and the two must stay in step. Signals are
// blocked so that changes made by code are not reported.
void CDropListPopupDlg::ResetList() {
    m_Rows.ResetList();
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
}

int CDropListPopupDlg::AddString(const QString& text) {
    const int row = m_Rows.AddString(text.toStdString());
    // A negative row means that m_Rows did not take the text; adding it to the combo box anyway
    // would shift the indexes apart.
    if (row >= 0) {
        const QSignalBlocker quiet(m_pList);
        m_pList->addItem(text);
    }
    return row;
}

int CDropListPopupDlg::AddString(const QString& text, Data data) {
    // The data is kept in m_Rows only; the combo box gets just the text.
    const int row = m_Rows.AddString(text.toStdString(), data);
    if (row >= 0) {
        const QSignalBlocker quiet(m_pList);
        m_pList->addItem(text);
    }
    return row;
}

void CDropListPopupDlg::SetSelection(int i) {
    m_Rows.SetSelection(i);
    const QSignalBlocker quiet(m_pList);
    // The combo box follows the selection m_Rows actually holds, not the argument.
    m_pList->setCurrentIndex(m_Rows.GetCurSel());
    m_pList->update();
}

void CDropListPopupDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (const auto change = m_Sizer.Resize(width(), height(), isMinimized())) {
        ctl::ApplySizeChange(m_Layout, *change);
        m_pList->setGeometry(ToRect(m_Layout.list, {}));
    }
}

void CDropListPopupDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        // Only hides the popup: no choice is reported.
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CDropListPopupDlg::mousePressEvent(QMouseEvent* event) { event->accept(); }

// ---------------------------------------------------------------- following the row

void FollowRow(QWidget* popup, const QAbstractItemView& list, const QPersistentModelIndex& cell) {
    // A hidden popup is left alone, so one that scrolled out of view does not come back when its
    // row does. The cell becomes invalid when its row is removed.
    if (!popup || popup->isHidden() || !cell.isValid()) return;
    // One pixel above the row, the same offset Cell() uses: a row at 40 puts the popup at 39.
    const int top = list.visualRect(cell).top() - 1;
    if (ctl::PopupLeftList(top, top + popup->height(), 0, list.viewport()->height()))
        popup->hide();
    else
        popup->move(popup->x(), top);
}

// ---------------------------------------------------------------- a property list's popups

PropListPopups::PropListPopups(QAbstractItemView& list, int valueColumn)
    : QObject(&list), m_List(list), m_pListObject(&list), m_pViewport(list.viewport()), m_nValueColumn(valueColumn) {
    // Both objects are watched because keys go to the list while mouse presses go to its viewport.
    list.installEventFilter(this);
    m_pViewport->installEventFilter(this);
    connect(list.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        FollowRow(m_pDrop, m_List, m_Cell);
        FollowRow(m_pEdit, m_List, m_Cell);
    });
}

// `rows` is asked again at each event and may answer null, so no row list pointer is kept between
// events.
void PropListPopups::Serve(std::function<editor::props::RowList*()> rows, Send send) {
    onPick = [this, rows, send](int choice) {
        // Hidden before the commands are sent, so a popup opened in response to them stays open.
        Hide();
        if (editor::props::RowList* list = rows()) send(list->PickChoice(choice));
    };
    onTyped = [rows](const QString& text) {
        if (editor::props::RowList* list = rows()) list->TypeText(text.toStdString());
    };
    onAccept = [this, rows, send] {
        editor::props::RowList* list = rows();
        // The edit is committed while the popup is still open, then the popup is hidden and the
        // commands are sent last. Without a row list an empty set is sent.
        const std::vector<editor::props::PostedCommand> posted =
            list ? list->CommitEdit() : std::vector<editor::props::PostedCommand>{};
        Hide();
        send(posted);
    };
    onCancel = [this, rows] {
        if (editor::props::RowList* list = rows()) list->DropEdit();
        if (m_pEdit) m_pEdit->hide();
    };
}

// Remembers whether the last input was a key or a click, for Present to use. Nothing is consumed
// here.
bool PropListPopups::eventFilter(QObject* watched, QEvent* event) {
    // Compared by address only: the filter also sees the list's last events while it goes.
    if (event->type() == QEvent::KeyPress && watched == m_pListObject) m_bKeyed = true;
    if (event->type() == QEvent::MouseButtonPress && watched == m_pViewport) m_bKeyed = false;
    return QObject::eventFilter(watched, event);
}

// Also stores the cell for FollowRow. The persistent index keeps pointing at the same row when
// others are inserted above it. A cell at 40 of height 20 becomes 39 of height 21.
QRect PropListPopups::Cell(int row) {
    m_Cell = m_List.model()->index(row, m_nValueColumn);
    return m_List.visualRect(m_Cell).adjusted(0, -1, 0, 0);
}

void PropListPopups::Present(QWidget* popup) {
    popup->show();
    popup->raise();
    // After a key press the focus stays in the list, so the arrow keys keep moving through its
    // rows.
    if (!m_bKeyed) popup->setFocus();
}

void PropListPopups::ShowChoices(int row, const std::vector<std::string>& choices, int selection) {
    if (!m_pDrop) {
        // As a child of the viewport the popup shares its coordinates with visualRect and is
        // clipped at its edges.
        m_pDrop = new CPropListDropDlg(m_List.viewport());
        m_pDrop->commitComboEdit = [this] {
            if (onPick) onPick(m_pDrop->GetCurSel());
        };
    }
    // The drop list keeps its own height and spans the cell.
    const QRect cell = Cell(row);
    m_pDrop->setGeometry(cell.left(), cell.top(), cell.width(), m_pDrop->height());
    m_pDrop->ResetList();
    for (const std::string& choice : choices) m_pDrop->AddString(QString::fromStdString(choice));
    Present(m_pDrop);
    // Comes after the rows are added, since a selection needs its row to exist.
    m_pDrop->SetSelection(selection);
}

void PropListPopups::ShowEdit(int row, const QString& value) {
    if (!m_pEdit) {
        m_pEdit = new InplaceEditDlg(m_List.viewport());
        m_pEdit->onAccept = [this] {
            if (onAccept) onAccept();
        };
        m_pEdit->onCancel = [this] {
            if (onCancel) onCancel();
        };
        // textEdited is emitted for typing only, so the SetText below does not come back as typed
        // text.
        connect(m_pEdit->Edit(), &QLineEdit::textEdited, this, [this](const QString& text) {
            if (onTyped) onTyped(text);
        });
    }
    m_pEdit->setGeometry(Cell(row));
    Present(m_pEdit);
    m_pEdit->SetText(value);
}

void PropListPopups::Hide() {
    if (m_pDrop) m_pDrop->hide();
    if (m_pEdit) m_pEdit->hide();
}

QWidget* PropListPopups::Shown() const {
    // isHidden looks at the popup's own state: it still counts as shown while the list around it
    // is not visible.
    if (m_pDrop && !m_pDrop->isHidden()) return m_pDrop;
    if (m_pEdit && !m_pEdit->isHidden()) return m_pEdit;
    return nullptr;
}

}  // namespace glim::ui
