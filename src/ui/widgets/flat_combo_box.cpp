/*
 * Passes pointer, button and focus events to m_Look and paints the look it answers with over the
 * normal combo box. Show stores that look in m_Drawn and asks for a repaint, and paintEvent reads
 * it back. An editable box takes focus and typing in its inner edit field, so WatchEdit hooks that
 * field: its focus changes come through eventFilter and its typing goes to Complete.
 */
#include "ui/widgets/flat_combo_box.h"

#include "ui/widgets/owner_drawn_buttons.h"

#include <QCursor>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionComboBox>

#include <string>
#include <vector>

namespace glim::ui {

using editor::controls::FlatLook;

// Without tracking, move events would arrive only while a button is held.
CCJFlatComboBox::CCJFlatComboBox(QWidget* parent) : QComboBox(parent) { setMouseTracking(true); }

bool CCJFlatComboBox::PointerInside() const { return rect().contains(mapFromGlobal(QCursor::pos())) || underMouse(); }

void CCJFlatComboBox::Show(FlatLook look) {
    // None means no change: the look already drawn stays and no repaint is asked for.
    if (look == FlatLook::None) return;
    m_Drawn = look;
    update();
}

void CCJFlatComboBox::WatchEdit() {
    // The edit field of an editable box: its focus is the box's, its typing is completed.
    QLineEdit* edit = lineEdit();
    // Called on show, enter and focus, as the field may be made or replaced after construction.
    // Skipping a field already watched keeps Complete from being connected twice and run twice per
    // keystroke.
    if (!edit || edit == m_pWatchedEdit) return;
    m_pWatchedEdit = edit;
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, &CCJFlatComboBox::Complete);
}

void CCJFlatComboBox::showEvent(QShowEvent* event) {
    QComboBox::showEvent(event);
    WatchEdit();
}

void CCJFlatComboBox::enterEvent(QEnterEvent* event) {
    QComboBox::enterEvent(event);
    WatchEdit();
    Show(m_Look.Poll(true));
}

void CCJFlatComboBox::leaveEvent(QEvent* event) {
    QComboBox::leaveEvent(event);
    Show(m_Look.Poll(false));
}

void CCJFlatComboBox::mouseMoveEvent(QMouseEvent* event) {
    // While a button is held, moves keep coming from outside the box, so the position has to be
    // tested.
    Show(m_Look.Poll(rect().contains(event->position().toPoint())));
    QComboBox::mouseMoveEvent(event);
}

void CCJFlatComboBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The press is recorded before the poll, so that the poll takes it into account.
        m_Look.ButtonDown();
        Show(m_Look.Poll(true));
    }
    QComboBox::mousePressEvent(event);
}

void CCJFlatComboBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Show(m_Look.ButtonUp(rect().contains(event->position().toPoint())));
    QComboBox::mouseReleaseEvent(event);
}

void CCJFlatComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    WatchEdit();
    Show(m_Look.FocusIn());
}

void CCJFlatComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    m_Look.FocusOut();
    // Back to flat unless the pointer is still over it.
    Show(PointerInside() ? FlatLook::Hot : FlatLook::Flat);
}

bool CCJFlatComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pWatchedEdit) {
        if (event->type() == QEvent::FocusIn) Show(m_Look.FocusIn());
        if (event->type() == QEvent::FocusOut) {
            m_Look.FocusOut();
            Show(PointerInside() ? FlatLook::Hot : FlatLook::Flat);
        }
    }
    // The filter only observes; the event still goes through the base class.
    return QComboBox::eventFilter(watched, event);
}

void CCJFlatComboBox::Complete(const QString& typed) {
    if (!m_bAutoComplete) return;
    QLineEdit* edit = lineEdit();
    if (!edit) return;
    std::vector<std::string> items;
    items.reserve(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i) items.push_back(itemText(i).toStdString());
    const int caret = edit->cursorPosition();
    // Without a selection both ends are the caret, since selectionStart() would give -1.
    const int selStart = edit->hasSelectedText() ? edit->selectionStart() : caret;
    const int selEnd = edit->hasSelectedText() ? edit->selectionEnd() : caret;
    const std::string text = typed.toStdString();
    const editor::controls::Completion c = editor::controls::CompleteFromList(items, text, selStart, selEnd);
    if (c.index >= 0) {
        // Selecting the item writes its own text into the field, so the completion's text is set
        // after it. Neither call emits textEdited, so Complete does not run again from here.
        setCurrentIndex(c.index);
        edit->setText(QString::fromStdString(c.text));
    }
    // The completion counts UTF-8 bytes; the edit field counts characters.
    const auto chars = [&c](int bytes) {
        // Decodes the bytes before the offset and counts the result: in "école" byte offset 3
        // covers "éc", which is 2 characters.
        return static_cast<int>(QString::fromStdString(c.text.substr(0, static_cast<size_t>(bytes))).size());
    };
    const int start = chars(c.selStart), end = chars(c.selEnd);
    if (end > start)
        edit->setSelection(start, end - start);
    else
        edit->setCursorPosition(start);
}

void CCJFlatComboBox::paintEvent(QPaintEvent* event) {
    // The base class paints the whole box first; everything below is drawn over its edges and must
    // come after it.
    QComboBox::paintEvent(event);
    QPainter p(this);
    const QPalette& pal = palette();
    const QColor light = pal.color(QPalette::Light), shadow = pal.color(QPalette::Dark),
                 face = pal.color(QPalette::Button);
    // A repaint shows the hot look while the pointer is over it or it has the focus.
    FlatLook look = m_Drawn;
    // Only a stored Pressed is taken as it is; a stored Flat turns Hot here if the box has the
    // focus.
    if (look != FlatLook::Pressed) look = PointerInside() || m_Look.Focused() ? FlatLook::Hot : FlatLook::Flat;
    QRect r = rect();
    if (look == FlatLook::Flat)
        Draw3dRect(p, r, face, face);
    else
        Draw3dRect(p, r, shadow, light);
    r.adjust(1, 1, -1, -1);
    // Second ring, one pixel further in; a disabled box gets it in the light colour.
    Draw3dRect(p, r, isEnabled() ? face : light, isEnabled() ? face : light);
    r.adjust(1, 1, -1, -1);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const int dropWidth = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this).width();
    // QRect::right() is the last column inside, hence the + 1: with r spanning columns 2 to 97 and
    // a drop width of 20, left becomes 78, and 78 to 97 is 20 columns.
    r.setLeft(r.right() + 1 - dropWidth);
    Draw3dRect(p, r, face, face);
    r.adjust(1, 1, -1, -1);
    Draw3dRect(p, r, face, face);
    // A disabled box ends with its button edge painted over in the face colour, with no flat, hot
    // or pressed edge.
    if (!isEnabled()) return;
    // Takes back the vertical part of the last inset, so the button's edge is one pixel taller at
    // top and bottom but still inset at the sides.
    r.adjust(0, -1, 0, 1);
    switch (look) {
        case FlatLook::Flat:
            Draw3dRect(p, r, light, light);
            // Moves only the left side out, which makes the light line there two pixels wide.
            r.adjust(-1, 0, 0, 0);
            Draw3dRect(p, r, light, light);
            break;
        case FlatLook::Hot:
            Draw3dRect(p, r, light, shadow);
            break;
        case FlatLook::Pressed:
            // The pushed button shifts one pixel right and down, with the raised edge's two
            // colours swapped.
            r.translate(1, 1);
            Draw3dRect(p, r, shadow, light);
            break;
        case FlatLook::None:
            break;
    }
}

}  // namespace glim::ui
