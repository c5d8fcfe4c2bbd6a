#pragma once
// A combo box drawn flat: no 3-D border until the pointer is over it or it has the focus, when it
// shows a sunken field and a raised drop button; pushed while the left button is down on it. An
// editable one completes the typed text from its list.

#include "editor/controls/owner_drawn.h"

#include <QComboBox>

namespace glim::ui {

class CCJFlatComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CCJFlatComboBox";
    explicit CCJFlatComboBox(QWidget* parent = nullptr);
    // Editable boxes take the list's first item that begins with the typed text.
    bool m_bAutoComplete = true;
    editor::controls::FlatLook Look() const { return m_Drawn; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(editor::controls::FlatLook look);
    void Complete(const QString& typed);
    void WatchEdit();
    bool PointerInside() const;

    editor::controls::FlatComboLook m_Look;
    editor::controls::FlatLook m_Drawn = editor::controls::FlatLook::Flat;
    QObject* m_pWatchedEdit = nullptr;
};

}  // namespace glim::ui
