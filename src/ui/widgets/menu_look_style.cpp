/*
 * Gives menus and menu bars a flat look with an icon column, framed highlights and drop shadows.
 * CMenuLookStyle measures and draws items and panels and hands the rest to its base style; its
 * measures and its drawing must agree. CMenuXP keeps room for a shadow on its right and bottom:
 * showing it captures the screen beneath, and painting darkens that capture. LendToolBarIcons
 * stores tool bar pictures as a property of the menu's actions, which CMenuXP reads back when it
 * fills an item's style option. Colours are worked out from the palette at each draw, so none are
 * cached here.
 */
#include "ui/widgets/menu_look_style.h"

#include "editor/controls/menu_look.h"
#include "ui/widgets/owner_drawn_buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QToolBar>

#include <string>
#include <vector>

namespace glim::ui {

namespace ctl = editor::controls;

namespace {

// The property of an action that holds the picture a tool bar lends its command.
constexpr const char* kLentIcon = "glimLentMenuIcon";

ColorRef ToColorRef(const QColor& c) { return MakeRgb(c.red(), c.green(), c.blue()); }

ctl::MenuPalette PaletteOf(const QPalette& pal) {
    return ctl::MakeMenuPalette(ToColorRef(pal.color(QPalette::Button)), ToColorRef(pal.color(QPalette::Shadow)),
                                ToColorRef(pal.color(QPalette::WindowText)), ToColorRef(pal.color(QPalette::Dark)));
}

// A one-pixel frame filled inside, as a GDI rectangle from (l, t) up to (r, b) exclusive.
void FrameFill(QPainter& p, const QRect& r, ColorRef frame, ColorRef fill) {
    // The fill covers the whole rectangle, so the frame has to be drawn after it.
    p.fillRect(r, ToQColor(fill));
    Draw3dRect(p, r, ToQColor(frame), ToQColor(frame));
}

int MnemonicFlag(const QStyle& style, const QStyleOption* option, const QWidget* widget) {
    // Both flags take the ampersand out of the caption; they differ only in whether the letter is
    // underlined.
    return style.styleHint(QStyle::SH_UnderlineShortcut, option, widget) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
}

// An item is drawn inactive while the window whose menu it is is not the active window.
bool DrawnInactive(const QWidget* widget) {
    // A pull-down is a window of its own, so the walk climbs through nested menus to the first
    // parent that is no menu and asks that one's window. A menu without such a parent counts as
    // active.
    const QWidget* owner = widget;
    while (owner && qobject_cast<const QMenu*>(owner)) owner = owner->parentWidget();
    return owner && !owner->window()->isActiveWindow();
}

// The item, of those shown, whose caption has the typed letter as its mnemonic; null when none
// has or the key is no plain letter.
QAction* MnemonicItem(const QList<QAction*>& actions, const QKeyEvent& event) {
    const QString typed = event.text();
    // Only one printable ASCII character other than the space passes, so the cast to char below
    // loses nothing.
    if (typed.size() != 1 || typed[0].unicode() <= 32 || typed[0].unicode() >= 127) return nullptr;
    // Ctrl and Meta combinations are left to the normal key handling; Shift and Alt do not stop
    // the search.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return nullptr;
    std::vector<QAction*> items;
    std::vector<std::string> captions;
    for (QAction* a : actions) {
        if (!a->isVisible()) continue;
        items.push_back(a);
        // A separator keeps its place with an empty caption, so an index into `captions` is also
        // an index into `items`. Hidden actions are left out of both.
        captions.push_back(a->isSeparator() ? std::string() : ctl::MenuCaption(a->text().toStdString()));
    }
    const int n = ctl::FindMenuMnemonic(captions, static_cast<char>(typed[0].unicode()));
    return n >= 0 ? items[static_cast<std::size_t>(n)] : nullptr;
}

// Drawing and measuring both take the font from here, so a bold default item is given the width
// its bold text needs.
QFont ItemFont(const QStyleOptionMenuItem& item) {
    QFont f = item.font;
    if (item.menuItemType == QStyleOptionMenuItem::DefaultItem) f.setBold(true);
    return f;
}

// The picture's outline in one colour, as disabled items show their pictures.
QPixmap Silhouette(const QIcon& icon, const QColor& colour) {
    QPixmap pm = icon.pixmap(16, 16);
    QPixmap out(pm.size());
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawPixmap(0, 0, pm);
    // SourceIn keeps the alpha already in the pixmap and replaces its colour, so the fill takes
    // the shape of the picture.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), colour);
    return out;
}

void DrawCheck(QPainter& p, int x, int y, const QColor& colour) {
    // A 7 x 7 tick whose lower corner sits two pixels right of its left end.
    static const int rows[7] = {4, 5, 6, 5, 4, 3, 2};
    // Each column is three pixels high. Column 2, the corner, covers y + 4 to y + 6 and column 6
    // covers y to y + 2, so the tick stays within seven rows.
    for (int i = 0; i < 7; ++i) p.fillRect(x + i, y + rows[i] - 2, 1, 3, colour);
}

// The layers go from back to front: background, separator or caption, shortcut and arrow, then the
// check box, and the picture or mark on top of it. Changing the order would let the box cover the
// picture.
void DrawPullDownItem(const QStyle& style, const QStyleOptionMenuItem& item, QPainter& p, const QWidget* widget) {
    const ctl::MenuPalette pal = PaletteOf(item.palette);
    const QRect r = item.rect;
    const bool enabled = (item.state & QStyle::State_Enabled) != 0;
    const bool selected = (item.state & QStyle::State_Selected) != 0;
    const bool checked = item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked;

    if (selected) {
        FrameFill(p, r, pal.highlightFrame, enabled ? pal.highlightFill : pal.disabledHighlight);
    } else {
        // QRect::right() is the last column inside, hence the + 1 for the edge. The minimum keeps
        // the icon column within an item narrower than it.
        const int column = std::min(r.right() + 1, r.left() + ctl::kMenuIconColumn);
        p.fillRect(QRect(r.left(), r.top(), column - r.left(), r.height()), ToQColor(pal.iconColumn));
        p.fillRect(QRect(column, r.top(), r.right() + 1 - column, r.height()), ToQColor(pal.background));
    }
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        p.fillRect(QRect(QPoint(r.left() + ctl::kMenuCaptionX, r.top() + r.height() / 2),
                         QPoint(r.right() - 1, r.top() + r.height() / 2)),
                   ToQColor(pal.separator));
        return;
    }
    const std::string whole = item.text.toStdString();
    const QString caption = QString::fromStdString(ctl::MenuCaption(whole));
    const QString shortcut = QString::fromStdString(ctl::MenuShortcut(whole));
    // An item without a caption ends here with its background only; neither picture nor check mark
    // is drawn.
    if (caption.isEmpty()) return;

    // An inactive window outranks the item's own state; in an active one a disabled item takes the
    // separator's colour.
    const QColor text = ToQColor(DrawnInactive(widget) ? pal.inactiveText : enabled ? pal.text : pal.separator);
    p.save();
    p.setFont(ItemFont(item));
    p.setPen(text);
    const int mnemonic = MnemonicFlag(style, &item, widget);
    const QRect textRect(r.left() + ctl::kMenuCaptionX, r.top(), r.right() + 1 - (r.left() + ctl::kMenuCaptionX),
                         r.height());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | mnemonic, caption);
    if (!shortcut.isEmpty())
        p.drawText(textRect.adjusted(0, 0, -ctl::kMenuShortcutInset, 0),
                   Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, shortcut);
    // An item that opens a pull-down points to it, at its right end.
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
        const int tip = r.right() - ctl::kMenuShortcutInset / 2 + 1, cy = r.top() + r.height() / 2;
        // Four columns of 7, 5, 3 and 1 pixels, each starting one row lower, make a triangle
        // pointing right with its point at `tip`.
        for (int k = 0; k < 4; ++k) p.fillRect(tip - 3 + k, cy - 3 + k, 1, 7 - 2 * k, text);
    }
    p.restore();

    // The box takes the highlight tint only on an enabled item under the pointer. The round mark
    // below needs the same colour for its trimmed pixel.
    const ColorRef boxFill = selected && enabled ? pal.highlightFill : pal.disabledHighlight;
    if (checked)
        FrameFill(p, QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.left() + 19, r.bottom() - 1)), pal.checkFrame,
                  boxFill);
    // A picture takes precedence over the mark: a checked item with an icon shows the icon inside
    // the box and no tick. An enabled, unchecked item under the pointer has its picture one pixel
    // up and to the left, so it seems to lift.
    if (!item.icon.isNull()) {
        if (!enabled)
            p.drawPixmap(r.left() + 3, r.top() + 3, Silhouette(item.icon, ToQColor(pal.disabledIcon)));
        else if (selected && !checked)
            p.drawPixmap(r.left() + 2, r.top() + 2, item.icon.pixmap(16, 16));
        else
            p.drawPixmap(r.left() + 3, r.top() + 3, item.icon.pixmap(16, 16));
    } else if (checked) {
        // With the item at left = 0 this gives cx = 23 / 2 = 11, and the dot spans columns 7 to
        // 13.
        const int cx = (r.left() + 4 + r.left() + 19) / 2, cy = r.top() + r.height() / 2;
        if (item.checkType == QStyleOptionMenuItem::Exclusive) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(Qt::NoPen);
            p.setBrush(ToQColor(enabled ? pal.text : pal.disabledIcon));
            p.drawEllipse(QRect(QPoint(cx - 4, cy - 3), QPoint(cx + 2, cy + 3)));
            p.restore();
            // One pixel at the lower right of the dot is painted over in the box colour, to trim
            // its outline.
            p.fillRect(cx + 1, cy + 2, 1, 1, ToQColor(boxFill));
        } else {
            // The tick is centred like the dot: in an item 22 high it starts at 3 + 16 / 2 - 3 = 8
            // and covers rows 8 to 14, around the middle row 11.
            DrawCheck(p, r.left() + 4 + 4, r.top() + 3 + (r.height() - 6) / 2 - 3, text);
        }
    }
}

void DrawBarItem(const QStyle& style, const QStyleOptionMenuItem& item, QPainter& p, const QWidget* widget) {
    const ctl::MenuPalette pal = PaletteOf(item.palette);
    const QRect r = item.rect;
    const bool enabled = (item.state & QStyle::State_Enabled) != 0;
    const bool selected = (item.state & QStyle::State_Selected) != 0;
    // Selected alone means highlighted; selected and sunken means that the item's pull-down is
    // open.
    const bool open = selected && (item.state & QStyle::State_Sunken) != 0;
    // The right end of the item is set aside for the shadow in every state, so the caption,
    // centred in `body`, does not move when the menu opens.
    const QRect body = r.adjusted(0, 0, -ctl::kMenuBarShadow, 0);
    const QRect strip(body.right() + 1, r.top(), ctl::kMenuBarShadow, r.height());
    if (open) {
        FrameFill(p, body, pal.darkShadow, pal.iconColumn);
        p.fillRect(strip, ToQColor(pal.face));
        // These offsets count from the item's last column and top row, unlike those of
        // PullDownShadow, which count from the menu's top left corner.
        for (const ctl::ShadowPixel& px : ctl::BarItemShadow(r.height()))
            p.fillRect(r.right() + px.dx, r.top() + px.dy, 1, 1, ToQColor(ctl::Darken(pal.face, px.percent)));
    } else if (selected) {
        FrameFill(p, body, pal.highlightFrame, enabled ? pal.highlightFill : pal.disabledHighlight);
        p.fillRect(strip, ToQColor(pal.face));
    } else {
        p.fillRect(r, ToQColor(pal.face));
    }
    if (item.text.isEmpty()) return;
    p.setPen(ToQColor(DrawnInactive(widget) ? pal.inactiveText : enabled ? pal.text : pal.separator));
    p.setFont(item.font);
    p.drawText(body, Qt::AlignCenter | Qt::TextSingleLine | MnemonicFlag(style, &item, widget), item.text);
}

// The class names of an object's classes, namespaces left off, most derived first.
bool OfProgramBar(const QObject& bar) {
    // One refused class name anywhere in the chain is enough, so a class derived from a refused
    // bar is refused too. The walk goes on through QToolBar and QWidget to QObject, so
    // LendsMenuIcons has to accept those names for any bar to lend.
    for (const QMetaObject* m = bar.metaObject(); m; m = m->superClass()) {
        QString name = QString::fromLatin1(m->className());
        // Keeps what follows the last "::", so "a::b::Bar" is looked up as "Bar".
        name = name.section("::", -1);
        if (!ctl::LendsMenuIcons(name.toStdString())) return true;
    }
    return false;
}

}  // namespace

void CMenuLookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == CE_MenuItem) {
        // The cast gives null when the option is of another type; control then falls through to
        // the base style at the end.
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            DrawPullDownItem(*this, *item, *painter, widget);
            return;
        }
    }
    if (element == CE_MenuBarItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            DrawBarItem(*this, *item, *painter, widget);
            return;
        }
    }
    if (element == CE_MenuBarEmptyArea) {
        painter->fillRect(option->rect, option->palette.color(QPalette::Button));
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void CMenuLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (element == PE_PanelMenu || element == PE_FrameMenu) {
        const ctl::MenuPalette pal = PaletteOf(option->palette);
        // The program's pull-downs keep their shadow bands outside the frame.
        const auto* xp = qobject_cast<const CMenuXP*>(widget);
        QRect r = xp ? xp->BodyRect() : option->rect;
        // Only the panel is filled. The frame element draws lines alone, so it cannot wipe out
        // items already painted.
        if (element == PE_PanelMenu) painter->fillRect(r, ToQColor(pal.background));
        // An outer frame in the dark shadow colour, two light ones inside it.
        Draw3dRect(*painter, r, ToQColor(pal.darkShadow), ToQColor(pal.darkShadow));
        // With the outer line this makes three lines, the width that pixelMetric reports as
        // PM_MenuPanelWidth; change the two together.
        for (int i = 0; i < 2; ++i) {
            r.adjust(1, 1, -1, -1);
            Draw3dRect(*painter, r, ToQColor(pal.background), ToQColor(pal.background));
        }
        // A pull-down hanging from the open menu-bar item has no frame line where they meet.
        const auto* menu = qobject_cast<const QMenu*>(widget);
        const QMenuBar* bar = nullptr;
        if (menu && menu->menuAction()) {
            // The pull-down's action is listed in the bar that shows it. A submenu or a context
            // menu finds no bar here and keeps its whole frame.
            for (QObject* o : menu->menuAction()->associatedObjects())
                if ((bar = qobject_cast<const QMenuBar*>(o))) break;
        }
        if (bar && bar->activeAction() == menu->menuAction()) {
            const QRect item = bar->actionGeometry(bar->activeAction());
            const QPoint itemBottomLeft = bar->mapToGlobal(item.bottomLeft());
            const QPoint menuTopLeft = menu->mapToGlobal(QPoint(0, 0));
            // bottomLeft() is the item's last row, so + 1 is the row just below. A menu that
            // opened upwards or was moved away fails this test.
            if (itemBottomLeft.y() + 1 == menuTopLeft.y()) {
                const int from = itemBottomLeft.x() - menuTopLeft.x() + 1;
                // The gap is the inside of the open item's body, without its side lines. For an
                // item 60 wide with its left edge at the menu's, the body has 60 - kMenuBarShadow
                // columns; the gap runs from 1 to 58 - kMenuBarShadow, both inclusive, and takes
                // the fill colour of the open item.
                const int to = from + item.width() - ctl::kMenuBarShadow - 3;
                painter->fillRect(QRect(QPoint(std::max(from, 1), option->rect.top()), QPoint(to, option->rect.top())),
                                  ToQColor(pal.iconColumn));
            }
        }
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QSize CMenuLookStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                       const QWidget* widget) const {
    if (type == CT_MenuItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            const int textHeight = QFontMetrics(item->font).height();
            if (item->menuItemType == QStyleOptionMenuItem::Separator)
                return {ctl::MenuItemWidth(0, 0), ctl::MenuSeparatorHeight(textHeight)};
            // The menu adds its widest shortcut itself.
            const std::string whole = item->text.toStdString();
            // The gap is added only for items that have a shortcut, to keep it apart from the
            // caption.
            const bool hasShortcut = !ctl::MenuShortcut(whole).empty();
            const int width =
                QFontMetrics(ItemFont(*item))
                    .horizontalAdvance(QString::fromStdString(ctl::MeasuredCaption(ctl::MenuCaption(whole))));
            return {ctl::MenuItemWidth(width, 0) + (hasShortcut ? ctl::kMenuShortcutGap : 0),
                    ctl::MenuItemHeight(textHeight)};
        }
    }
    if (type == CT_MenuBarItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            const QFontMetrics fm(item->font);
            // TextShowMnemonic leaves the ampersand out of the measured width, as it is not drawn
            // either.
            const int width = fm.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, item->text).width();
            return {ctl::MenuBarItemWidth(width), std::max(contentsSize.height(), fm.height() + 6)};
        }
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

int CMenuLookStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    // The panel width is the three frame lines of drawPrimitive. The margins are zero so that
    // highlights reach the frame and bar items stand side by side without gaps.
    switch (metric) {
        case PM_MenuPanelWidth:
            return 3;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuBarHMargin:
        case PM_MenuBarVMargin:
        case PM_MenuBarPanelWidth:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int CMenuLookStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    // Disabled items light up under the pointer too, in their own paler tint.
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void LendToolBarIcons(QMenu& menu, const QMainWindow& window) {
    const QList<QToolBar*> bars = window.findChildren<QToolBar*>();
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || action->menu()) continue;
        bool isCommand = false;
        // Only an action whose data converts to a number is looked up on the bars; others end up
        // with no lent picture.
        const int command = action->data().toInt(&isCommand);
        QIcon lent;
        for (const QToolBar* bar : bars) {
            if (!isCommand || OfProgramBar(*bar)) continue;
            for (const QAction* button : bar->actions())
                if (button->data().toInt() == command && !button->icon().isNull()) {
                    // The first bar that has a picture for the command wins, in the order
                    // findChildren returned them.
                    lent = button->icon();
                    break;
                }
            if (!lent.isNull()) break;
        }
        // Called with a null icon too, which removes a picture lent earlier, so the function can
        // be run again after the bars change.
        CMenuXP::LendIcon(*action, lent);
    }
}

// These margins must equal what BodyRect takes off: the items are laid out by the one and the
// frame is drawn by the other.
CMenuXP::CMenuXP(const QString& title, QWidget* parent) : QMenu(title, parent) {
    // The shadow bands on the right and the bottom.
    setContentsMargins(0, 0, ctl::kPullDownShadow, ctl::kPullDownShadow);
}

QRect CMenuXP::BodyRect() const { return rect().adjusted(0, 0, -ctl::kPullDownShadow, -ctl::kPullDownShadow); }

void CMenuXP::LendIcon(QAction& action, const QIcon& icon) {
    // An invalid QVariant removes the dynamic property, so initStyleOption falls back to the
    // action's own icon.
    action.setProperty(kLentIcon, icon.isNull() ? QVariant() : QVariant::fromValue(icon));
}

void CMenuXP::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    if (!action) return;
    // The base has already filled in the action's icon, so a lent picture must be set after it to
    // replace it.
    if (const QVariant lent = action->property(kLentIcon); lent.isValid()) option->icon = lent.value<QIcon>();
}

void CMenuXP::keyPressEvent(QKeyEvent* event) {
    if (QAction* item = MnemonicItem(actions(), *event)) {
        // As Enter on it: a command runs, a pull-down opens.
        setActiveAction(item);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Calls the base handler directly, so the made-up Return does not pass through the
        // mnemonic search again.
        QMenu::keyPressEvent(&enter);
        event->accept();
        return;
    }
    QMenu::keyPressEvent(event);
}

void CMenuXP::showEvent(QShowEvent* event) {
    // What lies beneath is caught before the pull-down covers it.
    if (!event->spontaneous()) {
        const QRect area = geometry();
        QScreen* at = screen();
        // Without a screen the capture is empty, and paintEvent uses the face colour for the bands
        // instead.
        const QPixmap grabbed = at ? at->grabWindow(0, area.x(), area.y(), area.width(), area.height()) : QPixmap();
        m_Beneath = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    }
    QMenu::showEvent(event);
}

void CMenuXP::paintEvent(QPaintEvent* event) {
    // The base paints frame and items first; the bands then go over whatever it left in the
    // margins.
    QMenu::paintEvent(event);
    QPainter p(this);
    const int w = width(), h = height(), band = ctl::kPullDownShadow;
    const QColor face = palette().color(QPalette::Button);
    const auto beneath = [&](int x, int y) {
        return x < m_Beneath.width() && y < m_Beneath.height() ? QColor(m_Beneath.pixel(x, y)) : face;
    };
    // The bands show what lay beneath (the face colour where nothing was caught), darkened where
    // the shadow falls.
    for (const QRect& strip : {QRect(w - band, 0, band, h), QRect(0, h - band, w - band, band)})
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            for (int x = strip.left(); x <= strip.right(); ++x) p.fillRect(x, y, 1, 1, beneath(x, y));
    // Each shadow pixel is darkened from the capture, not from what the widget shows, so repeated
    // paints do not grow darker.
    for (const ctl::ShadowPixel& px : ctl::PullDownShadow(w, h))
        p.fillRect(px.dx, px.dy, 1, 1, ToQColor(ctl::Darken(ToColorRef(beneath(px.dx, px.dy)), px.percent)));
}

void CMenuBarXP::keyPressEvent(QKeyEvent* event) {
    if (QAction* item = MnemonicItem(actions(), *event)) {
        // Making the item active is enough on the bar; unlike in CMenuXP, no Return is sent after
        // it.
        setActiveAction(item);
        event->accept();
        return;
    }
    QMenuBar::keyPressEvent(event);
}

}  // namespace glim::ui
