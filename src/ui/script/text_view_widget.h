#pragma once
// The window of the script editor's text view: a scroll area whose viewport is
// painted line by line from the view model (editor/text/text_view), with the
// system clipboard, drag and drop, a caret and the two scroll bars. The model
// decides everything; the widget turns Qt's events into its messages and its
// requests into Qt calls.

#include <QAbstractScrollArea>
#include <QFont>
#include <functional>
#include <memory>
#include <string>

#include "editor/text/text_view.h"

class QPrinter;

namespace glim::platform {
class AppProfile;
}

namespace glim::ui {

// The Qt font for the view's font description: "FixedSys" is the system's
// monospaced face (fontconfig's "monospace"); a height other than 0 is in pixels.
QFont TextViewQtFont(const editor::TextViewFont& font);

class TextViewWidget : public QAbstractScrollArea, private editor::TextViewHost {
    Q_OBJECT
public:
    // The view is not owned; it must outlive the widget or be detached with SetView(nullptr).
    explicit TextViewWidget(editor::CCrystalTextView* view, QWidget* parent = nullptr);
    ~TextViewWidget() override;

    void SetView(editor::CCrystalTextView* view);
    editor::CCrystalTextView* View() const { return m_view; }

    // The profile that keeps the page-setup margins (may be null: the defaults).
    void SetProfile(platform::AppProfile* profile) { m_profile = profile; }

    // A command sent to the view: page setup (57605), print (57607), print direct
    // (57608) and print preview (57609) run here, where the printer is; every other
    // id goes to the view. True when the command was handled.
    bool RunCommand(int id);
    // The printer print and print direct use: the default printer until the print
    // dialog chooses another, which print direct then keeps using.
    QPrinter& Printer();

    // Shown over the text on a right click (after the view moved the caret).
    std::function<void(const QPoint& globalPos)> onContextMenu;

    // The caret as the view last placed it (empty while hidden).
    QRect CaretRect() const { return m_caretShown ? m_caret : QRect(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;

private:
    // TextViewHost.
    int ClientWidth() const override;
    int ClientHeight() const override;
    void MeasureFont(const editor::TextViewFont& font, int& width, int& height) override;
    void InvalidateRect(const RectI& rect) override;
    void ScrollArea(int dx, int dy, const RectI& area) override;
    void UpdateNow() override;
    void SetScrollBar(bool vertical, int min, int max, int page, int pos) override;
    void SetScrollPos(bool vertical, int pos) override;
    void ShowCaret(const RectI& rect) override;
    void HideCaret() override;
    bool PutClipboardText(const std::string& text) override;
    bool GetClipboardText(std::string& text) override;
    bool ClipboardHasText() override;
    void SetCapture(bool capture) override;
    void StartTimer(int id, int milliseconds) override;
    void StopTimer(int id) override;
    PointI CursorPos() const override;
    int DoDragDrop(const std::string& text, int allowedEffects) override;
    void SetWaitCursor(bool on) override;
    bool SystemColors(editor::TextColorRef& window, editor::TextColorRef& windowText,
                      editor::TextColorRef& scrollBar) const override;

    void OnScrollBarMoved(bool vertical, int value);
    void DragOver(QDragMoveEvent* event, bool enter);
    static void TakeDropEffect(QDropEvent* event, int effect);
    void UpdateCursorShape(const QPoint& pos);
    int PrintTo(QPrinter& printer);

    editor::CCrystalTextView* m_view = nullptr;
    platform::AppProfile* m_profile = nullptr;
    QRect m_caret;
    bool m_caretShown = false;
    int m_scrollTimer = 0;
    bool m_settingBars = false;
    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace glim::ui
