#pragma once
// The program's menu look: pull-downs with a light icon column, a framed light-blue highlight, a
// check box beside checked items, an arrow beside items that open a pull-down, the default item in
// bold and flat frames; the open menu-bar item joins its pull-down. The program's pull-downs
// (CMenuXP) show the picture a tool bar lends their command, cast a soft shadow on what lies
// beneath them, and answer a typed letter with the first item whose caption has it as mnemonic.

#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProxyStyle>

class QMainWindow;

namespace glim::ui {

class CMenuXP : public QMenu {
    Q_OBJECT
public:
    explicit CMenuXP(const QString& title, QWidget* parent = nullptr);
    explicit CMenuXP(QWidget* parent = nullptr) : CMenuXP(QString(), parent) {}
    // The pull-down without the shadow bands on its right and bottom.
    QRect BodyRect() const;
    // The picture a tool bar lends the action's command in this menu (none when null).
    static void LendIcon(QAction& action, const QIcon& icon);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What lay beneath the pull-down as it opened: the shadow darkens it.
    QImage m_Beneath;
};

// The menu bar of the main window: in keyboard mode a typed letter opens the first item whose
// caption has it as mnemonic.
class CMenuBarXP : public QMenuBar {
    Q_OBJECT
public:
    using QMenuBar::QMenuBar;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class CMenuLookStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// A menu item shows the picture of its command (the action's data) only when a tool bar of the
// window has a button of that command with a picture: the first such bar lends it. The program's
// own bars (lists, sprite, single step, symbol and bones) lend none.
void LendToolBarIcons(QMenu& menu, const QMainWindow& window);

}  // namespace glim::ui
