#include "ui/mainframe/status_prompts.h"

#include "editor/table/command_table.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusTipEvent>
#include <QWidget>

namespace glim::ui {

QString StatusPromptText(int commandId) {
    const std::string_view prompt = editor::cmd::StatusPromptOf(commandId);
    return QString::fromUtf8(prompt.data(), static_cast<int>(prompt.size()));
}

QString ToolTipText(int commandId) {
    const std::string_view tip = editor::cmd::ToolTipOf(commandId);
    return QString::fromUtf8(tip.data(), static_cast<int>(tip.size()));
}

bool PassStatusTipToParent(QWidget& window, QEvent* event) {
    if (event->type() != QEvent::StatusTip || !window.parentWidget()) return false;
    QCoreApplication::sendEvent(window.parentWidget(), event);
    return true;
}

void ShowPromptOnHover(QAction& item, int commandId, QWidget& window) {
    const QString prompt = StatusPromptText(commandId);
    item.setStatusTip(prompt);
    QPointer<QWidget> to(&window);
    QObject::connect(&item, &QAction::hovered, &window, [to, prompt] {
        QStatusTipEvent tip(prompt);
        if (to) QCoreApplication::sendEvent(to, &tip);
    });
}

namespace {

// The widget a menu's prompts go to: the menu bar or window it drops from (a pop-up's own menus
// are passed over); the event then goes on to that widget's window.
QWidget* PromptReceiver(QMenu& menu) {
    QWidget* w = &menu;
    while (qobject_cast<QMenu*>(w) && w->parentWidget()) w = w->parentWidget();
    return w;
}

class DisabledRowPrompts : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = event->type() == QEvent::MouseMove ? qobject_cast<QMenu*>(watched) : nullptr;
        if (!menu) return false;
        QAction* row = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (!row || row->isEnabled() || row->isSeparator() || row->menu()) return false;
        // The menu handles the move first, as it may clear the status bar on leaving a row; the
        // disabled row's prompt then stands.
        static_cast<QObject*>(menu)->event(event);
        QStatusTipEvent tip(row->statusTip());
        QCoreApplication::sendEvent(PromptReceiver(*menu), &tip);
        return true;
    }
};

}  // namespace

void ShowPromptsOfDisabledRows(QObject& owner) {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::instance()->installEventFilter(new DisabledRowPrompts(&owner));
}

void ClearPromptOnHide(QMenu& menu, QWidget& window) {
    QPointer<QWidget> to(&window);
    QObject::connect(&menu, &QMenu::aboutToHide, &window, [to] {
        QStatusTipEvent tip{QString()};
        if (to) QCoreApplication::sendEvent(to, &tip);
    });
}

}  // namespace glim::ui
