#pragma once
// Two small owner-drawn lists: a drop-down list of pictures (the selection tools offer their four
// frame scopes with it) and a list of wrapped text lines whose selected line carries a check mark.

#include <QComboBox>
#include <QListWidget>
#include <QPixmap>

namespace glim::ui {

class CBitmapComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CBitmapComboBox(QWidget* parent = nullptr);
    // One item showing the picture; its index, or -1 (and nothing added) for a null picture.
    int AddBitmap(const QPixmap& bitmap);
    // The item's picture in an 18 x 17 box at the left of `item`; nothing while no item is chosen.
    void DrawItemImage(QPainter& p, const QRect& item, int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CBitmapListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CBitmapListBox(QWidget* parent = nullptr);
    // Never narrower than its longest entry, beside the room of its check mark.
    QSize minimumSizeHint() const override;
};

}  // namespace glim::ui
