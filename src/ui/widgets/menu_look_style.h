#pragma once
// The program's menu look: pull-downs with a light icon column, a framed light-blue highlight, a
// check box beside checked items, the default item in bold and flat frames; the open menu-bar item
// joins its pull-down. Shadows are left to the window system's compositor.

#include <QProxyStyle>

class QMainWindow;
class QMenu;

namespace glim::ui {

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

// A menu item shows the picture of its command only when a tool bar of the window holds that
// command; the program's own bars (lists, sprite, single step, symbol and bones) lend none.
void LendToolBarIcons(QMenu& menu, const QMainWindow& window);

}  // namespace glim::ui
