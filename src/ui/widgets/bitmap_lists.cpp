/*
 * Draws a combo box whose items are pictures and a list box whose chosen line carries a check
 * mark. Each widget installs its own delegate for its rows. The combo keeps a pixmap in each
 * item's user data, and both its popup rows and its closed field are painted through
 * DrawItemImage, so the two look the same. The list's delegate paints plain text and measures each
 * row by its own wording.
 */
#include "ui/widgets/bitmap_lists.h"

#include "editor/controls/owner_drawn.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace glim::ui {

namespace ctl = editor::controls;

namespace {

class BitmapComboDelegate : public QStyledItemDelegate {
public:
    // The combo is also the delegate's parent, which deletes it, since setItemDelegate does not
    // take ownership.
    explicit BitmapComboDelegate(CBitmapComboBox* combo) : QStyledItemDelegate(combo), m_pCombo(combo) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // A disabled box shows its pictures on what lies beneath, without a focus rectangle.
        if (!m_pCombo->isEnabled()) {
            m_pCombo->DrawItemImage(*p, option.rect, index.row());
            return;
        }
        // Selected and unselected pictures look alike; only the focus rectangle tells them apart.
        p->fillRect(option.rect, option.palette.color(QPalette::Base));
        m_pCombo->DrawItemImage(*p, option.rect, index.row());
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.rect = option.rect;
            focus.palette = option.palette;
            m_pCombo->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, m_pCombo);
        }
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), ctl::kBitmapComboItemHeight};
    }

private:
    CBitmapComboBox* m_pCombo;
};

// The check mark of the chosen line, drawn in the text colour.
void DrawCheckMark(QPainter& p, const QRect& box, const QColor& colour) {
    // Nine bars, each one pixel wide and three high, stand side by side from cx - 4 to cx + 4.
    // Their tops step down from cy - 1 to cy + 1, then climb back without a gap to cy - 4, which
    // makes the short and the long arm of the mark.
    const int cx = box.left() + box.width() / 2, cy = box.top() + box.height() / 2;
    for (int i = 0; i < 3; ++i) {
        p.fillRect(cx - 4 + i, cy - 1 + i, 1, 3, colour);
        p.fillRect(cx - 1 + i, cy + 1 - i, 1, 3, colour);
        p.fillRect(cx + 2 + i, cy - 2 - i, 1, 3, colour);
    }
}

class BitmapListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        QColor text = option.palette.color(QPalette::Text);
        if (selected) {
            text = option.palette.color(QPalette::HighlightedText);
            p->fillRect(r, option.palette.color(QPalette::Highlight));
            // The mark sits in a 15 pixel column that starts 4 pixels in, so its centre falls 11
            // pixels from the row's left edge.
            DrawCheckMark(*p, QRect(r.left() + 4, r.top() + 1, 15, r.height()), text);
        } else {
            p->fillRect(r, option.palette.color(QPalette::Base));
        }
        p->setPen(text);
        p->setFont(option.font);
        p->drawText(r.adjusted(ctl::kBitmapListTextIndent, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                    index.data().toString());
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Measured wrapped in the list's width, at least one small line high.
        const int width = option.widget ? option.widget->width() : option.rect.width();
        // The width is at least 1 so that the wrapping rectangle stays valid for a list of no
        // width, and the large height leaves room for long text.
        const QRect measured = option.fontMetrics.boundingRect(
            QRect(0, 0, std::max(width, 1), 100000), Qt::TextWordWrap | Qt::TextExpandTabs, index.data().toString());
        return {width, std::max(measured.height(), ctl::kBitmapListMinHeight)};
    }
};

}  // namespace

CBitmapComboBox::CBitmapComboBox(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new BitmapComboDelegate(this));
}

// Returns the new item's index, or -1 for a null picture, in which case no item is added.
int CBitmapComboBox::AddBitmap(const QPixmap& bitmap) {
    if (bitmap.isNull()) return -1;
    // Each item needs some text; the picture is what shows.
    addItem("1");
    const int index = count() - 1;
    // DrawItemImage reads the picture back from this same role, so the two must change together.
    setItemData(index, bitmap, Qt::UserRole);
    return index;
}

void CBitmapComboBox::DrawItemImage(QPainter& p, const QRect& item, int index) const {
    // Nothing is drawn while the box has no current item, even when the index asked for is a valid
    // one.
    if (currentIndex() < 0 || count() == 0 || index < 0) return;
    const QPixmap bitmap = itemData(index, Qt::UserRole).value<QPixmap>();
    if (bitmap.isNull()) return;
    const int top = ctl::BitmapComboImageTop(item.top(), item.top() + item.height());
    // Larger pictures are cut to the box; smaller ones keep their size.
    p.save();
    // Intersecting keeps a clip already set on the painter in force, where replacing it could let
    // the picture spill outside the area being painted.
    p.setClipRect(QRect(item.left(), top, ctl::kBitmapComboImageWidth, ctl::kBitmapComboImageHeight),
                  Qt::IntersectClip);
    p.drawPixmap(item.left(), top, bitmap);
    p.restore();
}

void CBitmapComboBox::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The style draws only the frame and the arrow here. The placeholder text of the item must not
    // show, so text and icon are emptied and the label is never drawn; the picture goes into the
    // edit field instead.
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    DrawItemImage(p, field, currentIndex());
}

CBitmapListBox::CBitmapListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new BitmapListDelegate(this));
    // Rows can differ in height because their text is measured wrapped, so the view must ask for
    // the size of each one.
    setUniformItemSizes(false);
}

QSize CBitmapListBox::minimumSizeHint() const {
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, fontMetrics().horizontalAdvance(item(i)->text()));
    // Room for the scroll bar is counted whether or not it shows. With a widest text of 120, a
    // frame of 1 and a bar of 16, this gives the indent plus 142.
    const int width =
        ctl::kBitmapListTextIndent + widest + 4 + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    const QSize base = QListWidget::minimumSizeHint();
    // The maximum width caps the text's demand, but the base class's own minimum still wins if it
    // is larger.
    return {std::max(base.width(), std::min(width, maximumWidth())), base.height()};
}

}  // namespace glim::ui
