/*
 * Joins a text view model to a Qt scroll area. Once SetView has made the widget the view's host,
 * Qt's key, mouse, focus, drag and size events are passed to the view, and the view calls back
 * through the host methods to mark areas, scroll pixels, set the bars or place the caret. Marked
 * areas are painted later, in paintEvent, where the view draws its runs through QtTextPainter and
 * the caret goes on top. m_settingBars keeps the widget's own bar changes from returning to the
 * view as user scrolling.
 */
#include "ui/script/text_view_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>

#include "render/text/installed_fonts.h"
#include "ui/script/text_printing.h"
#include "ui/widgets/cursor_pictures.h"
#include "ui/widgets/virtual_keys.h"

namespace glim::ui {

namespace {

// Red is the lowest byte: 0x102030 gives red 0x30, green 0x20 and blue 0x10.
QColor TextViewQColor(editor::TextColorRef c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QRect TextViewQRect(const RectI& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

unsigned TextViewKeyModifiers(Qt::KeyboardModifiers m) {
    unsigned out = 0;
    if (m & Qt::ShiftModifier) out |= editor::kTextKeyShift;
    if (m & Qt::ControlModifier) out |= editor::kTextKeyCtrl;
    if (m & Qt::AltModifier) out |= editor::kTextKeyAlt;
    return out;
}

// Shift+Tab arrives as Backtab, with or without Shift.
unsigned TextViewKeyEventModifiers(const QKeyEvent& event) {
    unsigned modifiers = TextViewKeyModifiers(event.modifiers());
    if (event.key() == Qt::Key_Backtab) modifiers |= editor::kTextKeyShift;
    return modifiers;
}

// Alt has no mouse flag here and is dropped.
unsigned TextViewMouseModifiers(Qt::KeyboardModifiers m) {
    const unsigned keys = TextViewKeyModifiers(m);
    return ((keys & editor::kTextKeyShift) ? editor::kTextMouseShift : 0u) |
           ((keys & editor::kTextKeyCtrl) ? editor::kTextMouseCtrl : 0u);
}

PointI TextViewPoint(const QPointF& p) { return {static_cast<int>(p.x()), static_cast<int>(p.y())}; }

// Draws the view's runs with QPainter: one fixed-pitch cell per character.
class QtTextPainter : public editor::TextPainter {
public:
    // The cell width comes from the view's layout rather than from this font's metrics, so the
    // drawn columns match the ones the view reckons with.
    QtTextPainter(QPainter& painter, const editor::TextViewFont& font, int cellWidth)
        : m_painter(painter), m_base(TextViewQtFont(font)), m_cell(cellWidth) {}

    void FillRect(const RectI& rect, editor::TextColorRef colour) override {
        m_painter.fillRect(TextViewQRect(rect), TextViewQColor(colour));
    }

    void DrawText(int x, int y, const RectI& clip, std::string_view utf8, editor::TextColorRef text,
                  editor::TextColorRef back, bool bold, bool italic) override {
        const QString chars = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        QFont font = m_base;
        font.setBold(bold);
        font.setItalic(italic);
        m_painter.save();
        // Intersecting keeps the run inside the rectangle paintEvent is repainting; replacing the
        // clip would let it draw over neighbouring areas. The save and restore pair undoes clip,
        // font and pen for the next run.
        m_painter.setClipRect(TextViewQRect(clip), Qt::IntersectClip);
        m_painter.setFont(font);
        const QFontMetrics metrics(font);
        const int height = metrics.height();
        // Cell by cell, so that every character keeps its column whatever the font's
        // widths of the odd character.
        int cells = 0;
        // A character outside the 16-bit range takes two UTF-16 units but one cell, so its low
        // surrogate is not counted: a letter followed by such a character has size 3 and fills 2
        // cells.
        for (qsizetype i = 0; i < chars.size(); ++i) cells += chars.at(i).isLowSurrogate() ? 0 : 1;
        m_painter.fillRect(QRect(x, y, cells * m_cell, height), TextViewQColor(back));
        m_painter.setPen(TextViewQColor(text));
        int cellX = x;
        for (qsizetype i = 0; i < chars.size();) {
            // A surrogate pair is drawn as one piece. A high surrogate at the very end is taken
            // alone, so the index does not run past the string.
            const qsizetype n = chars.at(i).isHighSurrogate() && i + 1 < chars.size() ? 2 : 1;
            // A space needs no glyph, as its background is already filled.
            if (chars.at(i) != QLatin1Char(' '))
                m_painter.drawText(QPoint(cellX, y + metrics.ascent()), chars.mid(i, n));
            cellX += m_cell;
            i += n;
        }
        m_painter.restore();
    }

private:
    QPainter& m_painter;
    QFont m_base;
    int m_cell;
};

}  // namespace

QFont TextViewQtFont(const editor::TextViewFont& f) {
    QFont font;
    if (f.face == "FixedSys") {
        // The font configuration's monospaced family, looked up once.
        static const std::string monospace = InstalledFaceFor("monospace");
        font = monospace.empty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                                 : QFont(QString::fromStdString(monospace));
        font.setStyleHint(QFont::TypeWriter);
    } else {
        font = QFont(QString::fromStdString(f.face));
        font.setStyleHint(QFont::TypeWriter);
    }
    // The sign is dropped, so -13 and 13 both mean 13 pixels; 0 leaves the font's default size.
    if (f.height != 0) font.setPixelSize(f.height < 0 ? -f.height : f.height);
    font.setFixedPitch(true);
    // Qt gets just bold or not bold: a weight of 400 is plain, 600 and above are bold.
    font.setBold(f.weight >= 600);
    font.setItalic(f.italic);
    return font;
}

TextViewWidget::TextViewWidget(editor::CCrystalTextView* view, QWidget* parent) : QAbstractScrollArea(parent) {
    // Bars that stay visible keep the viewport's size steady when the ranges change; SetScrollBar
    // disables a bar that has nothing to scroll.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    // Without tracking, moves arrive only while a button is down, and the cursor shape would not
    // follow the pointer.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // Qt does not erase the viewport before painting, so paintEvent has to cover the whole area it
    // is asked for.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, true);
    viewport()->setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) { OnScrollBarMoved(true, value); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { OnScrollBarMoved(false, value); });
    // Comes last because attaching can make the view call the host at once, which needs the
    // viewport and the bars set up.
    SetView(view);
}

TextViewWidget::~TextViewWidget() {
    // Another widget may have taken over the view since; its host link must then be left alone.
    if (m_view && m_view->GetHost() == this) m_view->SetHost(nullptr);
}

// Moves the widget to another view, or to none when null. The old view is released first, and just
// when this widget is still its host.
void TextViewWidget::SetView(editor::CCrystalTextView* view) {
    if (m_view && m_view->GetHost() == this) m_view->SetHost(nullptr);
    m_view = view;
    m_caretShown = false;
    if (!m_view) return;
    // The host has to be in place before OnSize, so that the view can ask it for the client size.
    m_view->SetHost(this);
    m_view->Events().OnSize();
    // A widget that already has the focus gets no new focusInEvent, so the view is told here.
    if (hasFocus()) m_view->Events().OnSetFocus();
    viewport()->update();
}

// ---------------------------------------------------------------------------
// Window services.

int TextViewWidget::ClientWidth() const { return viewport()->width(); }

int TextViewWidget::ClientHeight() const { return viewport()->height(); }

void TextViewWidget::MeasureFont(const editor::TextViewFont& font, int& width, int& height) {
    // One X stands for the whole font, which suits the fixed pitch that TextViewQtFont asks for.
    const QFontMetrics metrics(TextViewQtFont(font));
    width = metrics.horizontalAdvance(QLatin1Char('X'));
    height = metrics.height();
}

void TextViewWidget::InvalidateRect(const RectI& rect) { viewport()->update(TextViewQRect(rect)); }

void TextViewWidget::ScrollArea(int dx, int dy, const RectI& area) {
    viewport()->scroll(dx, dy, TextViewQRect(area));
    // The caret is drawn with the text; where it was must be painted again.
    if (m_caretShown) viewport()->update(m_caret.adjusted(-1, -1, 1, 1));
}

void TextViewWidget::UpdateNow() {
    // Painting right away would paint outside Qt's paint cycle; the next event loop
    // turn paints what was marked.
}

void TextViewWidget::SetScrollBar(bool vertical, int min, int max, int page, int pos) {
    QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    // setRange and setValue emit valueChanged before they return, and OnScrollBarMoved ignores
    // those signals while this flag is set.
    m_settingBars = true;
    // The range counts items and the page shows `page` of them: the last position
    // leaves a full page at the end.
    bar->setRange(min, std::max(min, max - page + 1));
    // With items 0 to 99 and a page of 20, the last position is 80, which shows 80 to 99, and the
    // bar is enabled because 100 > 20. A page larger than the item count leaves the range at min
    // and disables the bar.
    bar->setPageStep(std::max(1, page));
    bar->setSingleStep(1);
    bar->setValue(pos);
    bar->setEnabled(max - min + 1 > page);
    m_settingBars = false;
}

void TextViewWidget::SetScrollPos(bool vertical, int pos) {
    QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    m_settingBars = true;
    // A scroll bar clamps its value to the maximum, so a position beyond the last full page, such
    // as 90 when the maximum is 80, first has to widen the range.
    if (pos > bar->maximum()) bar->setMaximum(pos);
    bar->setValue(pos);
    m_settingBars = false;
}

// The caret is painted by paintEvent, so moving it means marking both the old and the new
// rectangle. A repeated call with the same place costs no repaint.
void TextViewWidget::ShowCaret(const RectI& rect) {
    const QRect next = TextViewQRect(rect);
    if (m_caretShown && next == m_caret) return;
    if (m_caretShown) viewport()->update(m_caret);
    m_caret = next;
    m_caretShown = true;
    viewport()->update(m_caret);
}

void TextViewWidget::HideCaret() {
    if (!m_caretShown) return;
    // Cleared before the repaint, so that paintEvent leaves the caret out; m_caret still tells
    // which area to mark.
    m_caretShown = false;
    viewport()->update(m_caret);
}

bool TextViewWidget::PutClipboardText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    clipboard->setText(value);
    // setText reports no failure, so the text is read back to see whether the clipboard took it.
    return clipboard->text() == value;
}

bool TextViewWidget::GetClipboardText(std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    // On failure the caller's string is left as it was.
    if (!data || !data->hasText()) return false;
    text = data->text().toStdString();
    return true;
}

bool TextViewWidget::ClipboardHasText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasText();
}

void TextViewWidget::SetCapture(bool capture) {
    // Qt sends the moves of a pressed button to the widget that took the press.
    (void)capture;
}

void TextViewWidget::StartTimer(int id, int milliseconds) {
    // The scroll timer is the one timer supported; other ids are ignored. Qt hands out its own id,
    // kept in m_scrollTimer, where 0 means that none is running. A running timer is killed first,
    // or it would go on firing with its id lost.
    if (id != editor::kTextScrollTimerId) return;
    if (m_scrollTimer) killTimer(m_scrollTimer);
    m_scrollTimer = startTimer(milliseconds);
}

void TextViewWidget::StopTimer(int id) {
    if (id == editor::kTextScrollTimerId && m_scrollTimer) {
        killTimer(m_scrollTimer);
        m_scrollTimer = 0;
    }
}

PointI TextViewWidget::CursorPos() const {
    // In viewport coordinates; they turn negative or exceed the viewport's size when the pointer
    // is outside it.
    const QPoint p = viewport()->mapFromGlobal(QCursor::pos());
    return {p.x(), p.y()};
}

int TextViewWidget::DoDragDrop(const std::string& text, int allowedEffects) {
    auto* data = new QMimeData;
    data->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // The drag takes ownership of the mime data. exec returns once the drag has ended, and its
    // result tells the view whether the text was copied, moved or not dropped at all.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    Qt::DropActions actions;
    if (allowedEffects & editor::kDropEffectCopy) actions |= Qt::CopyAction;
    if (allowedEffects & editor::kDropEffectMove) actions |= Qt::MoveAction;
    switch (drag->exec(actions, Qt::CopyAction)) {
        case Qt::CopyAction:
            return editor::kDropEffectCopy;
        case Qt::MoveAction:
            return editor::kDropEffectMove;
        default:
            return editor::kDropEffectNone;
    }
}

void TextViewWidget::SetWaitCursor(bool on) {
    // Qt stacks override cursors, so a call with true needs a matching call with false.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool TextViewWidget::SystemColors(editor::TextColorRef& window, editor::TextColorRef& windowText,
                                  editor::TextColorRef& scrollBar) const {
    const auto ref = [](const QColor& c) { return editor::TextRgb(c.red(), c.green(), c.blue()); };
    window = ref(palette().color(QPalette::Base));
    windowText = ref(palette().color(QPalette::Text));
    scrollBar = ref(palette().color(QPalette::Button));
    return true;
}

// ---------------------------------------------------------------------------
// Events.

void TextViewWidget::paintEvent(QPaintEvent* event) {
    // In a scroll area the paint events are those of the viewport, so the painter must open on it
    // and not on the widget.
    QPainter painter(viewport());
    if (!m_view) {
        painter.fillRect(event->rect(), palette().base());
        return;
    }
    editor::TextViewFont font;
    m_view->Layout().GetBaseFont(font);
    QtTextPainter textPainter(painter, font, m_view->Layout().GetCharWidthPx());
    // Each rectangle of the region is drawn on its own, under its own clip, which spares the
    // untouched area between them. The + 1 turns QRect's inclusive right and bottom into the edges
    // past the end that RectI uses.
    for (const QRect& r : event->region()) {
        painter.setClipRect(r);
        m_view->Paint().OnDraw(textPainter, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    }
    // The caret goes last, over the text, in the normal text colour. Lifting the clip is harmless
    // to the rest, as Qt still confines painting to the event's region.
    painter.setClipping(false);
    if (m_caretShown) painter.fillRect(m_caret, TextViewQColor(m_view->Paint().GetColorOf(editor::TEXTCOLOR_NORMAL)));
}

void TextViewWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (m_view) m_view->Events().OnSize();
}

void TextViewWidget::keyPressEvent(QKeyEvent* event) {
    if (!m_view) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // The view's key table is asked first, then Enter is handled, then typed text. A key that none
    // of them takes goes to the base class.
    const unsigned modifiers = TextViewKeyEventModifiers(*event);
    const int key = static_cast<int>(VirtualKey(event->key()));
    if (key != 0 && m_view->Keys().OnKey(key, modifiers)) {
        event->accept();
        return;
    }
    // Enter's own text is a control character, which the filter below would drop, so it is sent as
    // 13 explicitly.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_view->OnChar(13);
        event->accept();
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && !(modifiers & (editor::kTextKeyCtrl | editor::kTextKeyAlt))) {
        // Going through UCS-4 sends a character outside the 16-bit range as one OnChar call
        // instead of two halves. Control characters and 127 are skipped.
        for (const char32_t c : text.toUcs4())
            if (c >= 32 && c != 127) m_view->OnChar(c);
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

QPrinter& TextViewWidget::Printer() {
    // Made on first use and then kept, so the choices of the print dialog last as long as the
    // widget.
    if (!m_printer) m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

// Needs an attached view, which RunCommand has checked; the widget's logical dpi serves as the
// screen resolution for scaling the font.
int TextViewWidget::PrintTo(QPrinter& printer) { return PrintTextView(printer, *m_view, logicalDpiY(), m_profile); }

bool TextViewWidget::RunCommand(int id) {
    if (!m_view) return false;
    switch (id) {
        case editor::text_cmd::kPageSetup:
            RunTextPageSetup(m_profile, this);
            return true;
        case editor::text_cmd::kFilePrint: {
            QPrintDialog dialog(&Printer(), this);
            // A cancelled dialog still counts as handled, so the id is not passed on to the view.
            if (dialog.exec() == QDialog::Accepted) PrintTo(Printer());
            return true;
        }
        case editor::text_cmd::kFilePrintDirect:
            // Without asking.
            PrintTo(Printer());
            return true;
        case editor::text_cmd::kFilePrintPreview: {
            // The preview brings its own printer and leaves Printer() untouched. It asks for the
            // pages through paintRequested, possibly more than once, and the job is laid out anew
            // for the printer it passes.
            QPrintPreviewDialog preview(this);
            connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                    [this](QPrinter* printer) { PrintTo(*printer); });
            preview.exec();
            return true;
        }
        default:
            return m_view->OnCommand(id);
    }
}

void TextViewWidget::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (m_view) m_view->Events().OnSetFocus();
}

void TextViewWidget::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    if (m_view) m_view->Events().OnKillFocus();
}

void TextViewWidget::mousePressEvent(QMouseEvent* event) {
    if (!m_view) return;
    const PointI p = TextViewPoint(event->position());
    if (event->button() == Qt::LeftButton) {
        m_view->Mouse().OnLButtonDown(p, TextViewMouseModifiers(event->modifiers()));
    } else if (event->button() == Qt::RightButton) {
        // The view handles the press before the menu opens, so the menu meets the caret and
        // selection already updated.
        m_view->Mouse().OnRButtonDown(p);
        if (onContextMenu) onContextMenu(event->globalPosition().toPoint());
    }
    UpdateCursorShape(event->position().toPoint());
}

void TextViewWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!m_view) return;
    m_view->Mouse().OnMouseMove(TextViewPoint(event->position()));
    UpdateCursorShape(event->position().toPoint());
}

void TextViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (m_view && event->button() == Qt::LeftButton) m_view->Mouse().OnLButtonUp(TextViewPoint(event->position()));
}

// Qt sends this event in place of the second press, so the view gets down, up, double click and
// up.
void TextViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_view && event->button() == Qt::LeftButton) m_view->Mouse().OnLButtonDblClk(TextViewPoint(event->position()));
}

void TextViewWidget::timerEvent(QTimerEvent* event) {
    // Qt's timer id is compared, but the view is given its own id. Other timers belong to the base
    // class.
    if (m_view && event->timerId() == m_scrollTimer) {
        m_view->Mouse().OnTimer(editor::kTextScrollTimerId);
        return;
    }
    QAbstractScrollArea::timerEvent(event);
}

void TextViewWidget::scrollContentsBy(int, int) {
    // The view scrolls the pixels itself (ScrollArea) when the bars move it.
}

void TextViewWidget::OnScrollBarMoved(bool vertical, int value) {
    // Past this point the move came from the user. Arrow clicks, page steps and drags all arrive
    // as a new value, so one scroll code serves them all.
    if (m_settingBars || !m_view) return;
    if (vertical)
        m_view->Scroll().OnVScroll(editor::SB_THUMBTRACK, value);
    else
        m_view->Scroll().OnHScroll(editor::SB_THUMBTRACK, value);
}

// Uses m_view without a test; the press and move handlers that call it return early when there is
// none. Unchanged keeps the shape set last.
void TextViewWidget::UpdateCursorShape(const QPoint& pos) {
    switch (m_view->Mouse().CursorAt({pos.x(), pos.y()})) {
        case editor::TextCursor::Margin:
            viewport()->setCursor(CursorFor(kMarginCursorId));
            break;
        case editor::TextCursor::IBeam:
            viewport()->setCursor(Qt::IBeamCursor);
            break;
        case editor::TextCursor::Arrow:
            viewport()->setCursor(Qt::ArrowCursor);
            break;
        case editor::TextCursor::Unchanged:
            break;
    }
}

void TextViewWidget::dragEnterEvent(QDragEnterEvent* event) { DragOver(event, true); }

void TextViewWidget::dragMoveEvent(QDragMoveEvent* event) { DragOver(event, false); }

void TextViewWidget::DragOver(QDragMoveEvent* event, bool enter) {
    int effect = editor::kDropEffectNone;
    // Without a view or without text the effect stays none, and the drag is refused.
    if (m_view && event->mimeData()->hasText())
        effect =
            m_view->OnDragOverText(TextViewPoint(event->position()), TextViewMouseModifiers(event->modifiers()), enter);
    TakeDropEffect(event, effect);
}

void TextViewWidget::TakeDropEffect(QDropEvent* event, int effect) {
    if (effect == editor::kDropEffectNone) {
        event->ignore();
        return;
    }
    // Any effect other than none or move is answered as a copy.
    event->setDropAction(effect == editor::kDropEffectMove ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void TextViewWidget::dragLeaveEvent(QDragLeaveEvent* event) {
    if (m_view) m_view->OnDragLeaveText();
    event->accept();
}

void TextViewWidget::dropEvent(QDropEvent* event) {
    int effect = editor::kDropEffectNone;
    if (m_view && event->mimeData()->hasText())
        effect = m_view->OnDropText(event->mimeData()->text().toStdString(), TextViewPoint(event->position()),
                                    TextViewMouseModifiers(event->modifiers()));
    TakeDropEffect(event, effect);
}

bool TextViewWidget::event(QEvent* event) {
    // The editor's keys win over the shortcuts of the window around it (its menus'
    // Ctrl+Z, Ctrl+F and the like reach the view, as the key table says).
    if (event->type() == QEvent::ShortcutOverride && m_view) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int vk = static_cast<int>(VirtualKey(key->key()));
        // Accepting the override makes Qt deliver the key as an ordinary press, and keyPressEvent
        // then acts on it. A key without a command in the view's table stays available to the
        // window's shortcuts.
        if (vk != 0 && m_view->Keys().TranslateKey(vk, TextViewKeyEventModifiers(*key)) != 0) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// Refusing the focus change makes Qt hand Tab and Backtab to keyPressEvent.
bool TextViewWidget::focusNextPrevChild(bool) {
    // Tab and Shift+Tab are the editor's keys.
    return false;
}

void TextViewWidget::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // SystemColors reads the palette, so the view is told when the palette or the style changes.
    if (m_view && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange))
        m_view->Events().OnSysColorChange();
}

}  // namespace glim::ui
