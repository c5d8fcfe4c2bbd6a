// The text view's window on the offscreen platform: keys through the table, typed
// characters, the clipboard, the margin click, the scroll bars and the painted colours.

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

#include "editor/text/edit_view.h"
#include "editor/text/text_buffer.h"
#include "ui/script/text_view_widget.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/cursor_pictures.h"

namespace glim::ui {
namespace {

// Colours the first word of each line as a keyword and records typed characters.
class KeywordView : public editor::CCrystalTextView {
public:
    // Characters in the order they reach the view, as code points.
    std::vector<std::uint32_t> typed;
    // Returns without adding a block when there is no array to fill or the line is empty.
    // Otherwise blocks are appended from the caller's count on, which is advanced by one or two.
    std::uint32_t ParseLineColors(std::uint32_t, int nLine, editor::ColorSpan* blocks, int& count) override {
        if (!blocks || GetLineLen(nLine) == 0) return 0;
        const std::string_view line(GetLineData(nLine), GetLineLen(nLine));
        // For "while (x) y0" this gives the keyword colour from column 0 and the normal colour
        // from column 5, where the first space is. A line without a space stays keyword-coloured
        // to its end.
        blocks[count++] = {0, editor::TEXTCOLOR_KEYWORD};
        if (const auto space = line.find(' '); space != std::string_view::npos)
            blocks[count++] = {static_cast<int>(space), editor::TEXTCOLOR_NORMAL};
        return 0;
    }
    // Replaces the base handling, so typed keys leave the buffer as SetUp filled it.
    void OnChar(std::uint32_t c) override { typed.push_back(c); }
};

class TextViewWidgetTest : public ::testing::Test {
protected:
    // The application object has to exist before the first widget, and the buffer is filled and
    // attached before the widget is built on the view.
    void SetUp() override {
        test::App();
        buffer.CreateEmpty(0);
        std::string text;
        for (int i = 0; i < 100; ++i)
            text += (i ? "\r\n" : "") + std::string(i == 0 ? "while (x) y" : "line ") + std::to_string(i);
        int endLine = 0, endChar = 0;
        buffer.InsertTextAt(nullptr, 0, 0, text.c_str(), endLine, endChar, 0);
        view.AttachBuffer(&buffer);
        widget = std::make_unique<TextViewWidget>(&view);
        widget->resize(400, 300);
        widget->show();
        widget->activateWindow();
        widget->setFocus();
        // Activation and focus take effect through the event queue; the key tests need them
        // settled before they send input.
        QApplication::processEvents();
    }
    void TearDown() override {
        widget.reset();
        view.DetachBuffer();
    }

    // Declared in this order so that destruction runs widget, view, buffer: each is gone before
    // the object it points to.
    editor::CCrystalTextBuffer buffer;
    KeywordView view;
    std::unique_ptr<TextViewWidget> widget;
};

TEST_F(TextViewWidgetTest, FixedSysIsTheSystemsMonospacedFace) {
    const QFont font = TextViewQtFont(editor::TextViewFont{});
    const QFontMetrics metrics(font);
    // The narrowest and widest letters have the same advance only in a monospaced face; a failure
    // prints the family that was really chosen.
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')))
        << QFontInfo(font).family().toStdString();
    editor::TextViewFont big;
    big.height = 30;
    EXPECT_EQ(TextViewQtFont(big).pixelSize(), 30);
}

TEST_F(TextViewWidgetTest, KeysRunTheTableAndTextGoesToTheView) {
    ASSERT_TRUE(view.Events().HasFocus());
    // Right goes to column 1, then Ctrl+Right to column 6, the start of the next word, just past
    // "while ". A TextPos is column first, then line.
    QTest::keyClick(widget.get(), Qt::Key_Right);
    QTest::keyClick(widget.get(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(view.GetCaretTextPos(), (editor::TextPos{6, 0}));
    QTest::keyClick(widget.get(), Qt::Key_End, Qt::ShiftModifier);
    editor::TextPos from, to;
    view.Selection().GetSelectionRange(from, to);
    EXPECT_EQ(from, (editor::TextPos{6, 0}));
    EXPECT_EQ(to, (editor::TextPos{12, 0}));
    QTest::keyClick(widget.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "(x) y0");

    QTest::keyClick(widget.get(), Qt::Key_A);
    // A key event with no key code, only text. Its two UTF-8 bytes are one character, U+00E9, and
    // must arrive as the single value 0xE9.
    QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
    QApplication::sendEvent(widget.get(), &accented);
    QTest::keyClick(widget.get(), Qt::Key_Return);
    // Return arrives as 13. The exact list also shows that the arrows, End and Ctrl+C before it
    // ran as commands and left no characters behind.
    EXPECT_EQ(view.typed, (std::vector<std::uint32_t>{'a', 0xE9, 13}));
    // Tab stays in the editor.
    QTest::keyClick(widget.get(), Qt::Key_Tab);
    EXPECT_TRUE(widget->hasFocus());
}

TEST_F(TextViewWidgetTest, TheKeyTableWinsOverTheWindowsShortcuts) {
    QWidget window;
    auto* selectAll = new QAction(&window);
    selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    int triggered = 0;
    QObject::connect(selectAll, &QAction::triggered, [&triggered] { ++triggered; });
    window.addAction(selectAll);
    // Reparenting hides the widget and it reappears with the window, so activation and focus have
    // to be set again.
    widget->setParent(&window);
    window.show();
    window.activateWindow();
    widget->setFocus();
    QApplication::processEvents();
    // Qt first offers a key to the focused widget as a shortcut override; only if that is declined
    // does the window's action fire. The count of 0 and the selection together show that the view
    // took the key.
    QTest::keyClick(widget.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(triggered, 0);
    EXPECT_TRUE(view.Selection().HasSelection());
    // The window deletes its children when it goes out of scope, while the fixture's unique_ptr
    // owns the widget too. Taking it out first keeps it from being deleted twice.
    widget->setParent(nullptr);
}

TEST_F(TextViewWidgetTest, MarginClickSelectsTheLine) {
    const int lineHeight = view.Layout().GetLineHeightPx();
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, QPoint(0, lineHeight + lineHeight / 2));
    editor::TextPos from, to;
    view.Selection().GetSelectionRange(from, to);
    EXPECT_EQ(from, (editor::TextPos{0, 1}));
    EXPECT_EQ(to, (editor::TextPos{0, 2}));
}

TEST_F(TextViewWidgetTest, ThePointersShapeFollowsTheMarginTheTextAndTheSelection) {
    const int lineHeight = view.Layout().GetLineHeightPx();
    // Half a character past the margin, inside column 0.
    const int textX = view.Layout().GetMarginWidthPx() + view.Layout().GetCharWidthPx() / 2;
    view.Selection().SetSelectionRange({0, 2}, {4, 2});
    // Every picture cursor reports the same shape, so the pixels and hot spot are compared too.
    // The null check matters because two null images would compare equal.
    const QImage marginPicture = CursorFor(kMarginCursorId).pixmap().toImage();
    ASSERT_FALSE(marginPicture.isNull());
    struct Case {
        const char* where;
        QPoint at;
        Qt::CursorShape shape;
    } const cases[] = {
        {"the margin", {0, lineHeight / 2}, Qt::BitmapCursor},
        {"text", {textX, lineHeight / 2}, Qt::IBeamCursor},
        {"the margin beside the selection", {0, 2 * lineHeight + lineHeight / 2}, Qt::BitmapCursor},
        {"the selection", {textX, 2 * lineHeight + lineHeight / 2}, Qt::ArrowCursor},
    };
    for (const Case& c : cases) {
        QTest::mouseMove(widget->viewport(), c.at);
        QApplication::processEvents();
        const QCursor shown = widget->viewport()->cursor();
        EXPECT_EQ(shown.shape(), c.shape) << c.where;
        if (c.shape == Qt::BitmapCursor) {
            EXPECT_EQ(shown.pixmap().toImage(), marginPicture) << c.where;
            EXPECT_EQ(shown.hotSpot(), CursorFor(kMarginCursorId).hotSpot()) << c.where;
        }
    }
}

TEST_F(TextViewWidgetTest, ScrollBarsFollowTheView) {
    QScrollBar* bar = widget->verticalScrollBar();
    const int visible = view.Layout().GetVisibleLines();
    ASSERT_GT(visible, 0);
    EXPECT_TRUE(bar->isEnabled());
    // The last position still fills the window: with 18 visible lines the maximum is 82.
    EXPECT_EQ(bar->maximum(), 100 - visible);
    QTest::keyClick(widget.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.GetFirstVisibleLine(), 100 - visible);
    EXPECT_EQ(bar->value(), 100 - visible);
    // The other direction: moving the bar scrolls the view.
    bar->setValue(10);
    EXPECT_EQ(view.GetFirstVisibleLine(), 10);
    // The longest line has 12 characters and fits the 400-pixel width.
    EXPECT_FALSE(widget->horizontalScrollBar()->isEnabled());
}

TEST_F(TextViewWidgetTest, PaintsKeywordsInTheirColourAndTheCaret) {
    const QImage image = widget->viewport()->grab().toImage();
    const int lineHeight = view.Layout().GetLineHeightPx();
    const int charWidth = view.Layout().GetCharWidthPx();
    int blue = 0, black = 0;
    for (int y = 0; y < lineHeight; ++y)
        for (int x = 1; x < 1 + 11 * charWidth; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 80 && c.green() < 80) ++blue;
            if (c.blue() < 80 && c.red() < 80 && c.green() < 80) ++black;
        }
    EXPECT_GT(blue, 5);   // "while"
    EXPECT_GT(black, 5);  // the rest and the caret
    EXPECT_EQ(widget->CaretRect(), QRect(1, 0, 2, lineHeight));
}

TEST_F(TextViewWidgetTest, TheBackgroundIsThePalettesBase) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, QColor(10, 20, 30));
    widget->setPalette(palette);
    EXPECT_EQ(view.Paint().GetColorOf(editor::TEXTCOLOR_BACKGROUND), editor::TextRgb(10, 20, 30));
    const QImage image = widget->viewport()->grab().toImage();
    // Near the bottom right corner, beyond the reach of the short lines, so only background is
    // there.
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(10, 20, 30));
}

TEST(TextViewWidgetDropTest, TextFromAnotherProgramDropsIntoTheEditView) {
    test::App();
    editor::CCrystalTextBuffer buffer;
    buffer.CreateEmpty(0);
    int endLine = 0, endChar = 0;
    buffer.InsertTextAt(nullptr, 0, 0, "abc", endLine, endChar, 0);
    editor::CCrystalEditView view;
    view.AttachBuffer(&buffer);
    TextViewWidget widget(&view);
    widget.resize(300, 200);
    widget.show();
    QApplication::processEvents();

    // One pixel into column 1: with 8-pixel characters, x is 10 and the b spans 9 to 16.
    const QPoint at(1 + view.Layout().GetCharWidthPx() + 1, view.Layout().GetLineHeightPx() / 2);  // before the b
    QMimeData data;
    data.setText("X\nY");
    // Enter, move and drop follow the order of a real drag. The events only point to the data,
    // which must outlive all three.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget.viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The line feed in the dropped text splits "abc" at column 1: "a" joins "X", and "Y" joins
    // "bc".
    ASSERT_EQ(buffer.GetLineTotal(), 2);
    EXPECT_EQ(buffer.GetLineView(0), "aX");
    EXPECT_EQ(buffer.GetLineView(1), "Ybc");
    view.DetachBuffer();
}

}  // namespace
}  // namespace glim::ui
