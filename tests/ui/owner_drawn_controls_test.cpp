// The owner-drawn buttons, lists, flat combo box, notifying slider and menu look, shown offscreen
// and checked at their pixels and by what they report.

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <map>
#include <vector>

#include "base/host/scripted_host.h"
#include "editor/controls/flat_toolkit.h"
#include "editor/controls/menu_look.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/mainframe/top_bars.h"
#include "ui/widgets/bitmap_lists.h"
#include "ui/widgets/flat_combo_box.h"
#include "ui/widgets/flat_controls.h"
#include "ui/widgets/menu_look_style.h"
#include "ui/widgets/notify_slider.h"
#include "ui/widgets/owner_drawn_buttons.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

QRgb Rgb(ColorRef c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }
QRgb At(const QImage& image, QPoint p) { return At(image, p.x(), p.y()); }

QPixmap Solid(int w, int h, QColor c) {
    QPixmap pm(w, h);
    pm.fill(c);
    return pm;
}

// A hold button that counts its holds.
class CountingRepeatButton : public ui::CHoverRepeatButton {
public:
    using CHoverRepeatButton::CHoverRepeatButton;
    void OnHold() override { ++holds; }
    int holds = 0;
};

class OwnerDrawnControls : public ::testing::Test {
protected:
    void SetUp() override { App(); }
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
};

TEST_F(OwnerDrawnControls, HoldButtonClicksPostsOnceHoldsCallOnHoldAndTheMarkerHoldsAtOnce) {
    CountingRepeatButton button;
    button.resize(40, 30);
    button.SetBitmap(Solid(16, 16, Qt::blue), 1234);
    button.show();
    const QImage shown = button.grab().toImage();
    // The marker, drawn at the last paint, sits 10 pixels in from the corner of a wide button.
    const QPoint marker = button.MarkerAt();
    EXPECT_EQ(marker, QPoint(30, 20));
    EXPECT_EQ(At(shown, marker + QPoint(1, 4)), qRgb(0, 0, 0));
    EXPECT_EQ(At(shown, marker + QPoint(4, 1)), qRgb(0, 0, 0));
    EXPECT_EQ(At(shown, marker + QPoint(4, 4)), qRgb(0x6E, 0x6E, 0x6E));
    EXPECT_EQ(At(shown, marker + QPoint(1, 1)), At(shown, 2, 2)) << "above the hypotenuse is face";

    // Released before the quarter second: the command goes to the main window, once.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(host.RunningTimerCount(), 1u);
    EXPECT_EQ(host.TimerInterval(1), std::optional<unsigned>(250u));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(host.PostedCommands(), std::vector<int>{1234});
    EXPECT_EQ(button.holds, 0);

    // Held until the timer fires: OnHold only.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(host.FireAllTimers(), 1);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.holds, 1);
    EXPECT_EQ(host.PostedCommands(), std::vector<int>{1234});

    // On the marker: the hold at once, no timer.
    QTest::mousePress(&button, Qt::LeftButton, {}, marker + QPoint(4, 4));
    EXPECT_EQ(button.holds, 2);
    EXPECT_EQ(host.RunningTimerCount(), 0u);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, marker + QPoint(4, 4));
    EXPECT_EQ(host.PostedCommands(), std::vector<int>{1234});
}

TEST_F(OwnerDrawnControls, HoverButtonDrawsStripFramesCentredAndSinksWhenChecked) {
    // A strip of three 10-pixel frames: red, green, blue.
    QPixmap strip(30, 8);
    {
        QPainter p(&strip);
        p.fillRect(0, 0, 10, 8, Qt::red);
        p.fillRect(10, 0, 10, 8, Qt::green);
        p.fillRect(20, 0, 10, 8, Qt::blue);
    }
    ui::CHoverButton button;
    button.resize(30, 20);
    button.SetBitmap(strip, 1, 10, 77);
    QImage image = button.grab().toImage();
    // Centred: x = (30 - 10) >> 1 = 10, y = (20 - 8) >> 1 = 6.
    EXPECT_EQ(At(image, 10, 6), qRgb(0, 255, 0));
    EXPECT_EQ(At(image, 19, 13), qRgb(0, 255, 0));
    EXPECT_NE(At(image, 9, 6), qRgb(0, 255, 0));
    EXPECT_NE(At(image, 20, 6), qRgb(0, 255, 0));
    // Idle: no frame.
    const QRgb face = At(image, 3, 3);
    EXPECT_EQ(At(image, 0, 0), face);

    // Checked: sunken frame, and the face around the picture in the button face (no checked picture).
    button.SetChecked(true);
    image = button.grab().toImage();
    EXPECT_EQ(At(image, 0, 0), button.palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(At(image, 29, 19), button.palette().color(QPalette::Light).rgb());
    // With a checked picture the face around it turns white.
    button.SetCheckedBitmap(strip, 2, 10);
    image = button.grab().toImage();
    EXPECT_EQ(At(image, 12, 8), qRgb(0, 0, 255));
    EXPECT_EQ(At(image, 3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(At(image, 12, 2), qRgb(255, 255, 255));
    EXPECT_EQ(At(image, 12, 0), button.palette().color(QPalette::Dark).rgb()) << "the frame stays";

    // A whole picture after a strip keeps the strip's offset: a frame of the new picture shows.
    ui::CHoverButton whole;
    whole.resize(40, 20);
    whole.SetBitmap(strip, 1, 10, 77);
    QPixmap halves(20, 8);
    {
        QPainter p(&halves);
        p.fillRect(0, 0, 10, 8, Qt::red);
        p.fillRect(10, 0, 10, 8, Qt::blue);
    }
    whole.SetBitmap(halves, 78);
    image = whole.grab().toImage();
    EXPECT_EQ(At(image, 10, 6), qRgb(0, 0, 255)) << "offset 10 of the new picture";
}

TEST_F(OwnerDrawnControls, SwatchShowsItsBlendedColourAndAPressMovesItOnePixel) {
    ui::CColorSwatchButton swatch;
    swatch.resize(24, 22);
    swatch.SetColor(0x0000FF);
    const QImage raised = swatch.grab().toImage();
    const QRgb outline = qRgb(0x66, 0x66, 0x33);
    EXPECT_EQ(At(raised, 3, 3), outline);
    EXPECT_EQ(At(raised, 20, 18), outline);
    EXPECT_EQ(At(raised, 4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(At(raised, 19, 17), qRgb(255, 0, 0));
    EXPECT_EQ(At(raised, 23, 21), qRgb(0, 0, 0)) << "black bottom-right edge";
    EXPECT_EQ(At(raised, 0, 0), qRgb(0xE0, 0xE0, 0xE0)) << "light top-left edge";

    swatch.setDown(true);
    const QImage sunken = swatch.grab().toImage();
    for (int y = 3; y <= 18; ++y)
        for (int x = 3; x <= 20; ++x) ASSERT_EQ(At(sunken, x + 1, y + 1), At(raised, x, y)) << x << "," << y;
    EXPECT_EQ(At(sunken, 1, 1), qRgb(0, 0, 0)) << "black inner edge top-left";
    swatch.setDown(false);

    // Transparency: black at weight 255 is one short of white.
    swatch.SetColor(0);
    swatch.SetTransparency(255);
    EXPECT_EQ(At(swatch.grab().toImage(), 10, 10), qRgb(254, 254, 254));
    // No colour: only the face, pressed or not.
    swatch.m_bHasColor = false;
    swatch.setDown(true);
    const QImage blank = swatch.grab().toImage();
    for (QPoint p : {QPoint(0, 0), QPoint(10, 10), QPoint(23, 21)})
        EXPECT_EQ(At(blank, p), swatch.palette().color(QPalette::Button).rgb());

    // The dialogs' swatch draws the same way, lightened by its transparency.
    ui::ColourSwatch dialogSwatch({0x0000FF, 128});
    dialogSwatch.resize(24, 22);
    const QImage d = dialogSwatch.grab().toImage();
    EXPECT_EQ(At(d, 3, 3), outline);
    EXPECT_EQ(At(d, 10, 10), qRgb(255, 127, 127));
}

TEST_F(OwnerDrawnControls, CanvasSwatchEllipsisAndColourMarker) {
    ui::CCanvasSwatchButton canvas([] { return ColorRef{0x000000}; });
    canvas.resize(24, 22);
    canvas.SetColor(0x0000FF);
    canvas.SetTransparency(128);
    QImage image = canvas.grab().toImage();
    EXPECT_EQ(At(image, 10, 10), qRgb(127, 0, 0)) << "lightened toward the black canvas";
    EXPECT_EQ(At(image, 2, 2), qRgb(0xE0, 0xE0, 0xE0)) << "outlined by the light pen";

    ui::CEllipsisButton dots;
    dots.resize(16, 16);
    dots.SetColor(0x0000FF);
    dots.setDown(true);
    image = dots.grab().toImage();
    for (int x : {4, 7, 10}) EXPECT_EQ(At(image, x, 10), qRgb(0, 0, 0)) << x;
    EXPECT_NE(At(image, 5, 10), qRgb(0, 0, 0));
    EXPECT_EQ(At(image, 15, 15), qRgb(0, 0, 0)) << "raised even while pressed";

    ui::CColorDropButton marker;
    marker.resize(11, 17);
    marker.SetColor(0x00FF00, 0);
    image = marker.grab().toImage();
    EXPECT_EQ(At(image, 5, 4), qRgb(0, 255, 0));
    EXPECT_EQ(At(image, 5, 12), qRgb(0, 255, 0)) << "the point below the box";
    // A transparent colour shows stripes of its full colour on the lightened fill.
    marker.resize(40, 30);
    marker.SetColor(0x00FF00, 128);
    image = marker.grab().toImage();
    int full = 0, light = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            full += At(image, x, y) == qRgb(0, 255, 0);
            light += At(image, x, y) == qRgb(127, 255, 127);
        }
    EXPECT_GT(full, 0);
    EXPECT_GT(light, 0);
    // Under 4 pixels high no vertical stripes are drawn.
    marker.resize(40, 3);
    image = marker.grab().toImage();
    for (int x = 0; x < 40; ++x) EXPECT_NE(At(image, x, 2), qRgb(0, 255, 0)) << x;
}

TEST_F(OwnerDrawnControls, BitmapComboDrawsPicturesOnlyWithASelectionCutToTheirBox) {
    ui::CBitmapComboBox combo;
    EXPECT_EQ(combo.AddBitmap(QPixmap()), -1);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.AddBitmap(Solid(30, 30, Qt::red)), 0);
    EXPECT_EQ(combo.AddBitmap(Solid(10, 10, Qt::blue)), 1);
    EXPECT_EQ(combo.itemText(0), "1");

    QImage canvas(40, 19, QImage::Format_RGB32);
    const auto draw = [&](int index) {
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        combo.DrawItemImage(p, QRect(0, 0, 40, 19), index);
    };
    combo.setCurrentIndex(-1);
    draw(0);
    EXPECT_EQ(At(canvas, 5, 5), qRgb(255, 255, 255)) << "no selection: no picture, not even in the list";
    combo.setCurrentIndex(0);
    draw(0);
    // In a 19-pixel item the picture starts at top + 1 and is cut to 18 x 17.
    EXPECT_EQ(At(canvas, 0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(At(canvas, 17, 17), qRgb(255, 0, 0));
    EXPECT_EQ(At(canvas, 0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(At(canvas, 18, 5), qRgb(255, 255, 255));
    EXPECT_EQ(At(canvas, 5, 18), qRgb(255, 255, 255));
    draw(1);
    EXPECT_EQ(At(canvas, 9, 10), qRgb(0, 0, 255));
    EXPECT_EQ(At(canvas, 10, 5), qRgb(255, 255, 255)) << "a smaller picture keeps its size";
    // Every list item is 19 pixels high.
    QStyleOptionViewItem option;
    EXPECT_EQ(combo.itemDelegate()->sizeHint(option, combo.model()->index(0, 0)).height(), 19);

    // An item drawn by the list: the enabled box fills its background and frames the focused
    // item; the disabled box draws the picture alone, on what lies beneath.
    QStyleOptionViewItem item;
    item.rect = QRect(0, 0, 40, 19);
    item.palette = combo.palette();
    item.state = QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_HasFocus;
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        combo.setEnabled(enabled);
        canvas.fill(Qt::green);
        QPainter p(&canvas);
        combo.itemDelegate()->paint(&p, item, combo.model()->index(0, 0));
        p.end();
        if (!enabled) {
            EXPECT_EQ(At(canvas, 5, 5), qRgb(255, 0, 0)) << "the picture, as it is";
        }
        int beneath = 0;
        for (int y = 0; y < 19; ++y)
            for (int x = 19; x < 40; ++x) beneath += At(canvas, x, y) == qRgb(0, 255, 0);
        EXPECT_EQ(beneath, enabled ? 0 : 21 * 19);
    }
}

TEST_F(OwnerDrawnControls, BitmapListChecksOnlyTheSelectedLineAndWrapsLongOnes) {
    ui::CBitmapListBox list;
    list.resize(120, 200);
    list.addItem("One");
    list.addItem("A much longer line of words that has to wrap in the list's width");
    list.addItem("Three");
    list.show();
    const QStyleOptionViewItem option = [&] {
        QStyleOptionViewItem o;
        o.initFrom(list.viewport());
        o.font = list.font();
        o.fontMetrics = list.fontMetrics();
        return o;
    }();
    const int shortHeight = list.itemDelegate()->sizeHint(option, list.model()->index(0, 0)).height();
    EXPECT_GE(shortHeight, 16);
    EXPECT_GT(list.itemDelegate()->sizeHint(option, list.model()->index(1, 0)).height(), shortHeight);

    list.setCurrentRow(2);
    const QImage image = list.viewport()->grab().toImage();
    const QRect selected = list.visualItemRect(list.item(2));
    const QRect other = list.visualItemRect(list.item(0));
    const QRgb highlight = list.palette().color(QPalette::Highlight).rgb();
    const QRgb markColour = list.palette().color(QPalette::HighlightedText).rgb();
    const auto markPixels = [&](const QRect& row, QRgb colour) {
        int n = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left() + 4; x < row.left() + 19; ++x) n += At(image, x, y) == colour;
        return n;
    };
    EXPECT_EQ(At(image, selected.left() + 1, selected.top() + 1), highlight);
    EXPECT_GT(markPixels(selected, markColour), 3) << "the check mark";
    EXPECT_EQ(markPixels(other, list.palette().color(QPalette::Text).rgb()), 0) << "text starts 23 pixels in";
}

TEST_F(OwnerDrawnControls, FlatComboCompletesAPrefixAndLeavesUnmatchedTextAsTyped) {
    ui::CCJFlatComboBox combo;
    combo.setEditable(true);
    combo.addItems({"Apple", "Apricot", "Banana"});
    combo.setCurrentIndex(-1);
    combo.clearEditText();
    combo.show();
    combo.lineEdit()->setFocus();
    QTest::keyClicks(combo.lineEdit(), "apr");
    EXPECT_EQ(combo.currentText(), "Apricot");
    EXPECT_EQ(combo.lineEdit()->selectedText(), "icot");
    // Typing goes on over the completed part.
    QTest::keyClicks(combo.lineEdit(), "x");
    EXPECT_EQ(combo.lineEdit()->text(), "Aprx") << "the completion took the item's own text";
    EXPECT_FALSE(combo.lineEdit()->hasSelectedText());
    EXPECT_EQ(combo.lineEdit()->cursorPosition(), 4);

    combo.m_bAutoComplete = false;
    combo.clearEditText();
    QTest::keyClicks(combo.lineEdit(), "ban");
    EXPECT_EQ(combo.lineEdit()->text(), "ban");
}

TEST_F(OwnerDrawnControls, FlatComboIsFlatUntilHoveredAndDisabledShowsNoDropButtonFrame) {
    ui::CCJFlatComboBox combo;
    combo.addItems({"One", "Two"});
    combo.resize(120, 24);
    // Away from the pointer.
    combo.move(QCursor::pos() + QPoint(300, 300));
    const QPalette& pal = combo.palette();
    const QRgb face = pal.color(QPalette::Button).rgb(), light = pal.color(QPalette::Light).rgb(),
               shadow = pal.color(QPalette::Dark).rgb();
    QImage image = combo.grab().toImage();
    EXPECT_EQ(At(image, 0, 0), face) << "flat: the outer border in the face colour";
    EXPECT_EQ(At(image, 119, 23), face);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&combo, &enter);
    image = combo.grab().toImage();
    EXPECT_EQ(At(image, 0, 0), shadow) << "hot: a sunken field";
    EXPECT_EQ(At(image, 119, 23), light);

    combo.setEnabled(false);
    image = combo.grab().toImage();
    EXPECT_EQ(At(image, 1, 1), light) << "the inner frame of a disabled box";
}

TEST_F(OwnerDrawnControls, NotifySliderReportsEveryMoveButNotItsOwnSetting) {
    ui::CNotifySliderCtrl slider;
    slider.resize(200, 24);
    std::vector<int> reported;
    slider.Init([&](int v) { reported.push_back(v); }, 0, 100, 150);
    EXPECT_EQ(slider.value(), 100) << "clamped to the range";
    EXPECT_TRUE(reported.empty());
    slider.SetPos(40);
    EXPECT_TRUE(reported.empty());
    slider.show();

    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(reported, std::vector<int>{41});

    // A drag reports each tracked position and the settled one once more.
    reported.clear();
    QStyleOptionSlider opt;
    opt.initFrom(&slider);
    opt.orientation = Qt::Horizontal;
    opt.minimum = slider.minimum();
    opt.maximum = slider.maximum();
    opt.sliderPosition = opt.sliderValue = slider.value();
    const QRect handle = slider.style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, &slider);
    const QPoint from = handle.center();
    QTest::mousePress(&slider, Qt::LeftButton, {}, from);
    QTest::mouseMove(&slider, from + QPoint(30, 0));
    QTest::mouseMove(&slider, from + QPoint(60, 0));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, from + QPoint(60, 0));
    ASSERT_GE(reported.size(), 3u);
    EXPECT_LT(reported[0], reported[1]);
    EXPECT_EQ(reported.back(), reported[reported.size() - 2]) << "the end repeats the last position";
    EXPECT_EQ(reported.back(), slider.value());
}

TEST_F(OwnerDrawnControls, MenuLookSizesHighlightsAndChecksItems) {
    ui::CMenuLookStyle style;
    QMenu menu;
    menu.setStyle(&style);
    QAction* open = menu.addAction("&Open...");
    open->setShortcut(QKeySequence("Ctrl+O"));
    QAction* longer = menu.addAction("A rather longer caption");
    QAction* separator = menu.addSeparator();
    QAction* checked = menu.addAction("Checked");
    checked->setCheckable(true);
    checked->setChecked(true);
    QAction* fallback = menu.addAction("Default");
    menu.setDefaultAction(fallback);
    menu.show();
    QApplication::processEvents();

    const QFontMetrics fm(menu.font());
    const int item = editor::controls::MenuItemHeight(fm.height());
    EXPECT_EQ(menu.actionGeometry(open).height(), item);
    EXPECT_EQ(menu.actionGeometry(separator).height(), editor::controls::MenuSeparatorHeight(fm.height()));
    const int caption = fm.horizontalAdvance("A rather longer caption");
    const int shortcut = fm.horizontalAdvance(QKeySequence("Ctrl+O").toString(QKeySequence::NativeText));
    EXPECT_NEAR(menu.actionGeometry(longer).width(), caption + shortcut + 42, 2);

    const editor::controls::MenuPalette pal = editor::controls::MakeMenuPalette(
        MakeRgb(menu.palette().color(QPalette::Button).red(), menu.palette().color(QPalette::Button).green(),
                menu.palette().color(QPalette::Button).blue()),
        0, 0, 0);
    menu.setActiveAction(open);
    QImage image = menu.grab().toImage();
    const QRect o = menu.actionGeometry(open);
    EXPECT_EQ(At(image, o.left(), o.center().y()), qRgb(0, 0, 128)) << "dark blue frame";
    EXPECT_EQ(At(image, o.left() + 5, o.center().y()), Rgb(pal.highlightFill));
    const QRect l = menu.actionGeometry(longer);
    EXPECT_EQ(At(image, l.left() + 10, l.top() + 1), Rgb(pal.iconColumn));
    EXPECT_EQ(At(image, l.left() + 25, l.top() + 1), Rgb(pal.background));
    const QRect c = menu.actionGeometry(checked);
    EXPECT_EQ(At(image, c.left() + 1, c.top() + 1), qRgb(0, 0, 0)) << "the check box's frame";
    EXPECT_EQ(At(image, c.left() + 2, c.top() + 2), Rgb(pal.disabledHighlight));
    const QRect s = menu.actionGeometry(separator);
    EXPECT_EQ(At(image, s.left() + 40, s.top() + s.height() / 2), Rgb(pal.separator));
    // The window: an outer frame in the dark shadow colour, two light ones inside.
    EXPECT_EQ(At(image, 0, 0), menu.palette().color(QPalette::Shadow).rgb());
    EXPECT_EQ(At(image, 1, 1), Rgb(pal.background));
    EXPECT_EQ(At(image, 2, 2), Rgb(pal.background));
    menu.setStyle(nullptr);
}

// On the widest row the shortcut stands apart from its caption: between the caption's ink and the
// shortcut's lies blank space wider than the caption's word spaces.
TEST_F(OwnerDrawnControls, MenuShortcutsStandApartFromTheWidestCaption) {
    ui::CMenuLookStyle style;
    QMenu menu;
    menu.setStyle(&style);
    QAction* widest = menu.addAction("Add Copy of Frame to End");
    widest->setShortcut(QKeySequence("Ctrl+End"));
    menu.addAction("Delete Frame")->setShortcut(QKeySequence("Del"));
    menu.addAction("Short");
    menu.show();
    QApplication::processEvents();

    const QImage image = menu.grab().toImage();
    const QRect r = menu.actionGeometry(widest);
    const QRgb background = image.pixel(r.right() - 2, r.top() + 1);
    // The row's columns from the caption's start to the shortcut's end: each holds ink or not.
    std::vector<bool> ink;
    for (int x = r.left() + editor::controls::kMenuCaptionX; x <= r.right() - editor::controls::kMenuShortcutInset;
         ++x) {
        bool any = false;
        for (int y = r.top() + 2; y < r.bottom() - 1 && !any; ++y) any = image.pixel(x, y) != background;
        ink.push_back(any);
    }
    const QFontMetrics fm(menu.font());
    const int space = fm.horizontalAdvance(' ');
    // The widest blank run between the first and the last ink.
    const auto first = std::find(ink.begin(), ink.end(), true);
    const auto last = std::find(ink.rbegin(), ink.rend(), true).base();
    ASSERT_TRUE(first < last) << "no text drawn";
    int widestBlank = 0, run = 0;
    for (auto it = first; it != last; ++it) {
        run = *it ? 0 : run + 1;
        widestBlank = std::max(widestBlank, run);
    }
    EXPECT_GT(widestBlank, 2 * space) << "the shortcut touches the caption";
    // The caption's measured right edge lies left of the shortcut's left edge.
    const int captionRight =
        r.left() + editor::controls::kMenuCaptionX + fm.horizontalAdvance("Add Copy of Frame to End");
    const int shortcutLeft = r.right() + 1 - editor::controls::kMenuShortcutInset -
                             fm.horizontalAdvance(QKeySequence("Ctrl+End").toString(QKeySequence::NativeText));
    EXPECT_LT(captionRight, shortcutLeft);
    menu.setStyle(nullptr);
}

// A menu item shows the picture of the first ordinary bar's button of its command; the program's
// own bars and buttons without a picture lend none, and the command's own picture stays off.
TEST_F(OwnerDrawnControls, MenuItemsBorrowThePicturesOfTheWindowsOrdinaryBarsByCommand) {
    ui::CMenuLookStyle style;
    QMainWindow window;
    const auto button = [](int command, QToolBar* bar, QColor colour) {
        auto* a = new QAction(QString::number(command), bar);
        a->setData(command);
        if (colour.isValid()) a->setIcon(QIcon(Solid(16, 16, colour)));
        bar->addAction(a);
    };
    auto* sprite = new ui::CSpriteBar([](int) { return nullptr; }, &window);
    window.addToolBar(sprite);
    auto* plain = new QToolBar(&window);
    window.addToolBar(plain);
    auto* second = new QToolBar(&window);
    window.addToolBar(second);
    button(99000, sprite, Qt::red);
    button(99001, plain, Qt::red);
    button(99001, second, Qt::green);
    button(99003, plain, QColor());

    ui::CMenuXP menu;
    menu.setStyle(&style);
    const struct {
        int command;
        QRgb shown;  // at the picture's place; 0: the icon column's colour
    } items[] = {{99000, 0}, {99001, qRgb(255, 0, 0)}, {99002, 0}, {99003, 0}};
    std::vector<QAction*> actions;
    for (const auto& item : items) {
        QAction* a = menu.addAction(QString("Item %1").arg(item.command));
        a->setData(item.command);
        // The command's own picture, as the lists bar gives it, is not the menu's.
        a->setIcon(QIcon(Solid(16, 16, Qt::blue)));
        a->setIconVisibleInMenu(false);
        actions.push_back(a);
    }
    ui::LendToolBarIcons(menu, window);
    menu.show();
    QApplication::processEvents();
    const QImage image = menu.grab().toImage();
    const editor::controls::MenuPalette pal = editor::controls::MakeMenuPalette(
        MakeRgb(menu.palette().color(QPalette::Button).red(), menu.palette().color(QPalette::Button).green(),
                menu.palette().color(QPalette::Button).blue()),
        0, 0, 0);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const QRect r = menu.actionGeometry(actions[i]);
        EXPECT_EQ(At(image, r.left() + 10, r.top() + 10), items[i].shown ? items[i].shown : Rgb(pal.iconColumn))
            << items[i].command;
    }
    menu.setStyle(nullptr);
}

// An item that opens a pull-down shows an arrow at its right end. The texts of a window that is
// not active are drawn in the inactive colour, disabled or not; an active window's disabled items
// are pale.
TEST_F(OwnerDrawnControls, PullDownItemsPointToTheirPullDownsAndAnInactiveWindowsTextsAreGrey) {
    ui::CMenuLookStyle style;
    QWidget owner;
    ui::CMenuXP menu(&owner);
    menu.setStyle(&style);
    QFont font = menu.font();
    font.setStyleStrategy(QFont::NoAntialias);
    const auto drawn = [&](const QString& text, bool enabled, QStyleOptionMenuItem::MenuItemType type) {
        QStyleOptionMenuItem item;
        item.initFrom(&menu);
        item.rect = QRect(0, 0, 200, 22);
        item.text = text;
        item.font = font;
        item.menuItemType = type;
        item.checkType = QStyleOptionMenuItem::NotCheckable;
        item.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
        QImage canvas(200, 22, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        style.drawControl(QStyle::CE_MenuItem, &item, &p, &menu);
        return canvas;
    };
    const auto count = [](const QImage& image, QRect area, QRgb colour) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) n += At(image, x, y) == colour;
        return n;
    };
    const QPalette& qpal = menu.palette();
    const auto ref = [](const QColor& c) { return MakeRgb(c.red(), c.green(), c.blue()); };
    const editor::controls::MenuPalette pal =
        editor::controls::MakeMenuPalette(ref(qpal.color(QPalette::Button)), ref(qpal.color(QPalette::Shadow)),
                                          ref(qpal.color(QPalette::WindowText)), ref(qpal.color(QPalette::Dark)));
    // The right end of the row, past the shortcuts' inset: an arrow there only for a pull-down.
    const QRect end(200 - editor::controls::kMenuShortcutInset, 0, editor::controls::kMenuShortcutInset, 22);
    const QRect caption(editor::controls::kMenuCaptionX, 0, 100, 22);
    owner.show();
    owner.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(owner.isActiveWindow());
    EXPECT_GT(count(drawn("&Export Movie", true, QStyleOptionMenuItem::SubMenu), end, Rgb(pal.text)), 6);
    EXPECT_EQ(count(drawn("&Save", true, QStyleOptionMenuItem::Normal), end, Rgb(pal.text)), 0);
    EXPECT_GT(count(drawn("&Export Movie", false, QStyleOptionMenuItem::SubMenu), end, Rgb(pal.separator)), 6);

    const struct {
        bool active, enabled;
        ColorRef text;
    } cases[] = {
        {true, true, pal.text},
        {true, false, pal.separator},
        {false, true, pal.inactiveText},
        {false, false, pal.inactiveText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.active ? "active" : "inactive") + (c.enabled ? " enabled" : " disabled"));
        if (c.active != owner.isActiveWindow()) {
            c.active ? owner.show() : owner.hide();
            if (c.active) owner.activateWindow();
            QApplication::processEvents();
            ASSERT_EQ(owner.isActiveWindow(), c.active);
        }
        const QImage image = drawn("&Save", c.enabled, QStyleOptionMenuItem::Normal);
        EXPECT_GT(count(image, caption, Rgb(c.text)), 10);
        for (ColorRef other : {pal.text, pal.separator, pal.inactiveText})
            if (other != c.text) {
                EXPECT_EQ(count(image, caption, Rgb(other)), 0);
            }
    }
    menu.setStyle(nullptr);
}

// A pull-down is framed inside the 4-pixel bands on its right and bottom, where it darkens what
// lies beneath it, fading outward.
TEST_F(OwnerDrawnControls, APullDownCastsItsShadowOnWhatLiesBeneath) {
    ui::CMenuLookStyle style;
    QWidget beneath;
    QPalette green = beneath.palette();
    green.setColor(QPalette::Window, QColor(0, 200, 0));
    beneath.setPalette(green);
    beneath.setAutoFillBackground(true);
    beneath.setGeometry(100, 100, 400, 300);
    beneath.show();
    QApplication::processEvents();
    ui::CMenuXP menu;
    menu.setStyle(&style);
    menu.addAction("First item");
    menu.addAction("Second item");
    menu.popup(beneath.mapToGlobal(QPoint(30, 30)));
    QApplication::processEvents();
    ASSERT_TRUE(menu.isVisible());
    const QImage image = menu.grab().toImage();
    const int w = image.width(), h = image.height();
    EXPECT_EQ(menu.BodyRect(), QRect(0, 0, w - 4, h - 4));
    const auto shade = [](int percent) { return qRgb(0, 200 * percent / 100, 0); };
    EXPECT_EQ(At(image, w - 1, 2), shade(100)) << "above the band's rounded top: what lies beneath";
    EXPECT_EQ(At(image, w - 1, h / 2), shade(93));
    EXPECT_EQ(At(image, w - 4, h / 2), shade(78));
    EXPECT_EQ(At(image, w / 2, h - 1), shade(93));
    EXPECT_EQ(At(image, w / 2, h - 4), shade(78));
    EXPECT_EQ(At(image, 1, h - 1), shade(100)) << "left of the band's rounded end";
    // The frame stands inside the bands.
    EXPECT_EQ(At(image, w - 5, h / 2), menu.palette().color(QPalette::Shadow).rgb() | 0xFF000000u);
    EXPECT_EQ(At(image, w / 2, h - 5), menu.palette().color(QPalette::Shadow).rgb() | 0xFF000000u);
    menu.hide();
    menu.setStyle(nullptr);
}

// A typed letter runs the first item whose caption has it as mnemonic, a doubled "&" is none, and
// a pull-down's item opens its pull-down; the menu bar opens the first of its pull-downs so named.
TEST_F(OwnerDrawnControls, ATypedLetterTakesTheFirstItemWithThatMnemonic) {
    QWidget window;
    ui::CMenuXP menu(&window);
    std::vector<std::string> ran;
    for (const char* text : {"Fish &&Chips", "&Alpha", "&Another", "&Cod"})
        QObject::connect(menu.addAction(text), &QAction::triggered, [&ran, text] { ran.push_back(text); });
    auto* sub = new ui::CMenuXP("&Beta", &menu);
    sub->addAction("Inner");
    menu.addMenu(sub);
    window.show();
    for (const auto& [key, expected] :
         std::vector<std::pair<Qt::Key, const char*>>{{Qt::Key_A, "&Alpha"}, {Qt::Key_C, "&Cod"}}) {
        ran.clear();
        menu.popup(window.mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        QTest::keyClick(&menu, key);
        EXPECT_EQ(ran, std::vector<std::string>{expected}) << expected;
        EXPECT_FALSE(menu.isVisible()) << "the menu closes with its command";
    }
    menu.popup(window.mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    QTest::keyClick(&menu, Qt::Key_B);
    QApplication::processEvents();
    EXPECT_TRUE(sub->isVisible());
    sub->hide();
    menu.hide();

    ui::CMenuBarXP bar(&window);
    QMenu* file = bar.addMenu("&File");
    bar.addMenu("&Format");
    file->addAction("New");
    bar.show();
    QTest::keyClick(&bar, Qt::Key_F);
    QApplication::processEvents();
    EXPECT_EQ(bar.activeAction(), file->menuAction());
    EXPECT_TRUE(file->isVisible());
    file->hide();
}

TEST_F(OwnerDrawnControls, FlatButtonPainterAndHoverButtonLightUpInTheHighlightTints) {
    namespace fb = editor::controls::flat_button;
    QPalette pal = QApplication::palette();
    const QColor highlight = pal.color(QPalette::Highlight);
    const ColorRef h = MakeRgb(highlight.red(), highlight.green(), highlight.blue());
    QImage image(20, 20, QImage::Format_RGB32);
    const auto paint = [&](unsigned style) {
        image.fill(Qt::magenta);
        QPainter p(&image);
        ui::FlatButtonPainter(style, QRect(0, 0, 20, 20)).Draw(p, pal);
    };
    // Flat and hot: framed in the highlight, the hot tint inside, a black down arrow.
    paint(fb::kDownArrow | fb::kFlat | fb::kHot);
    EXPECT_EQ(At(image, 0, 0), highlight.rgb());
    EXPECT_EQ(At(image, 2, 2), Rgb(editor::controls::HlsTransform(h, 70, -57)));
    EXPECT_EQ(At(image, 10, 12), qRgb(0, 0, 0)) << "the apex";
    EXPECT_EQ(At(image, 7, 9), qRgb(0, 0, 0)) << "the widest line";
    // Pressed: the darker tint and a light glyph.
    paint(fb::kDownArrow | fb::kFlat | fb::kHot | fb::kPressed);
    EXPECT_EQ(At(image, 2, 2), Rgb(editor::controls::HlsTransform(h, 50, -50)));
    EXPECT_EQ(At(image, 10, 12), qRgb(0xF0, 0xF0, 0xF0));
    // Idle without a frame: only the face.
    paint(fb::kCloseCross | fb::kFlat | fb::kNoIdleFrame);
    EXPECT_EQ(At(image, 0, 0), pal.color(QPalette::Button).rgb());
    EXPECT_EQ(At(image, 7, 7), pal.color(QPalette::ButtonText).rgb()) << "the cross";

    ui::CFlatHoverButton button("OK");
    button.resize(60, 24);
    const QRgb idle = At(button.grab().toImage(), 3, 3);
    EXPECT_EQ(idle, Rgb(editor::controls::HlsTransform(
                        MakeRgb(pal.color(QPalette::Button).red(), pal.color(QPalette::Button).green(),
                                pal.color(QPalette::Button).blue()),
                        15, 0)));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    EXPECT_TRUE(button.Hot());
    EXPECT_EQ(At(button.grab().toImage(), 3, 3), Rgb(editor::controls::HlsTransform(h, 80, -66)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(button.Hot());
    EXPECT_EQ(At(button.grab().toImage(), 3, 3), idle);
}

// A press on a flat spin pair: the pressed half is drawn pressed while the pointer is on it, each
// 100 ms tick of the host's timer repeats that half's code while the pointer is on it (a tick
// off it is dropped), and the release inside reports the kind with the half's pressed bit. A
// release outside, Escape or the right button report 0; a disabled button is not tracked.
TEST_F(OwnerDrawnControls, AHeldSpinPairRepeatsItsHalfsCodeUntilReleased) {
    namespace fb = editor::controls::flat_button;
    QWidget window;
    window.resize(60, 60);
    window.show();
    constexpr std::uint32_t kRepeat = (202u << 16) | 101u;  // lower half 202, upper half 101
    const QRect button(10, 10, 12, 20);
    const QPoint upper(15, 13), lower(15, 26), outside(50, 50);
    struct Case {
        QPoint press;
        std::uint32_t repeat;
        bool cancelWithEscape;
        QPoint release;
        unsigned result;
        std::vector<int> repeated;  // the codes of three ticks on the half, one off it and one back on
    };
    const Case cases[] = {
        {lower, kRepeat, false, lower, fb::kSpinPair | fb::kPressedLower, {202, 202, 202, 202}},
        {upper, kRepeat, false, upper, fb::kSpinPair | fb::kPressed, {101, 101, 101, 101}},
        {upper, 0, false, upper, fb::kSpinPair | fb::kPressed, {}},  // no repeat value: no timer
        {lower, kRepeat, false, outside, 0, {202, 202, 202, 202}},
        {lower, kRepeat, true, lower, 0, {202, 202, 202, 202}},
    };
    // The pointer dragged with the left button held.
    const auto drag = [&window](QPoint to) {
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(window.mapToGlobal(to)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.press.y() << " " << c.repeat << " " << c.release.y());
        ui::FlatButtonPainter painter(fb::kSpinPair | fb::kFlat, button);
        std::vector<int> repeated;
        std::vector<unsigned> ended;
        ui::FlatButtonPress* press = ui::FlatButtonPress::Track(
            painter, window, c.press, c.repeat, [&](int code) { repeated.push_back(code); },
            [&](unsigned result) { ended.push_back(result); });
        ASSERT_NE(press, nullptr);
        const unsigned bit = c.press == lower ? fb::kPressedLower : fb::kPressed;
        EXPECT_TRUE(painter.Style() & bit) << "drawn pressed";
        EXPECT_EQ(host.RunningTimerCount(), c.repeat ? 1u : 0u);
        for (int tick = 0; tick < 3; ++tick) host.FireAllTimers();
        drag(outside);
        EXPECT_FALSE(painter.Style() & bit) << "up while the pointer is off it";
        host.FireAllTimers();
        drag(c.press);
        EXPECT_TRUE(painter.Style() & bit);
        host.FireAllTimers();
        if (c.cancelWithEscape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QTest::mouseRelease(&window, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(repeated, c.repeated);
        EXPECT_EQ(ended, std::vector<unsigned>{c.result});
        EXPECT_EQ(host.RunningTimerCount(), 0u);
        EXPECT_FALSE(painter.Style() & (fb::kPressed | fb::kPressedLower)) << "drawn up at the end";
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        QCoreApplication::processEvents();
    }
    // A disabled button, or a press while another widget holds the pointer, is not tracked.
    ui::FlatButtonPainter disabled(fb::kSpinPair | fb::kFlat | fb::kDisabled, button);
    EXPECT_EQ(ui::FlatButtonPress::Track(disabled, window, lower, kRepeat, nullptr, nullptr), nullptr);
    QWidget other;
    other.show();
    other.grabMouse();
    ui::FlatButtonPainter painter(fb::kSpinPair | fb::kFlat, button);
    EXPECT_EQ(ui::FlatButtonPress::Track(painter, window, lower, kRepeat, nullptr, nullptr), nullptr);
    other.releaseMouse();
    EXPECT_EQ(host.RunningTimerCount(), 0u);
}

// The flat drop-down combo: framed in the button shadow until the pointer is over it or its edit
// field (moving between the two is no leave), its drop button lit with it; on a docked tool bar
// Enter in its field reports once.
TEST_F(OwnerDrawnControls, FlatDropComboLightsWithItsEditFieldAndAnswersEnterOnADockedBar) {
    ui::CFlatDropCombo combo;
    combo.addItems({"One", "Two"});
    combo.resize(120, 24);
    combo.move(QCursor::pos() + QPoint(300, 300));
    const QPalette& pal = combo.palette();
    const QRgb highlight = pal.color(QPalette::Highlight).rgb(), shadow = pal.color(QPalette::Dark).rgb();
    const QColor h = pal.color(QPalette::Highlight);
    const QRgb hotFill = Rgb(editor::controls::HlsTransform(MakeRgb(h.red(), h.green(), h.blue()), 70, -57));
    const QPoint inButton = combo.DropButtonRect().topLeft() + QPoint(2, 2);
    const auto frame = [&combo] { return At(combo.grab().toImage(), 0, 0); };
    EXPECT_FALSE(combo.OnToolBar());
    EXPECT_EQ(combo.maxVisibleItems(), 7);
    EXPECT_EQ(frame(), shadow);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&combo, &enter);
    ASSERT_TRUE(combo.Hot());
    QImage image = combo.grab().toImage();
    EXPECT_EQ(At(image, 0, 0), highlight);
    EXPECT_EQ(At(image, inButton), hotFill) << "the drop button lights with the box";

    // Into the edit field and out of the box's own area: still hot, until the field is left.
    QApplication::sendEvent(combo.Edit(), &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&combo, &leave);
    EXPECT_TRUE(combo.Hot());
    QApplication::sendEvent(combo.Edit(), &leave);
    EXPECT_FALSE(combo.Hot());
    EXPECT_EQ(frame(), shadow);

    QSignalSpy loose(&combo, &ui::CFlatDropCombo::entered);
    QTest::keyClick(combo.Edit(), Qt::Key_Return);
    EXPECT_EQ(loose.count(), 0) << "only on a tool bar";

    QMainWindow window;
    QToolBar* bar = window.addToolBar("bar");
    auto* docked = new ui::CFlatDropCombo(bar);
    bar->addWidget(docked);
    ASSERT_TRUE(docked->OnToolBar());
    QSignalSpy entered(docked, &ui::CFlatDropCombo::entered);
    QTest::keyClick(docked->Edit(), Qt::Key_Return);
    EXPECT_EQ(entered.count(), 1);
}

}  // namespace
}  // namespace glim::test
