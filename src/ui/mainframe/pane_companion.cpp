/*
 * Puts up a small tool window with one button and passes its expand and close requests out through
 * callbacks, without hiding or deleting itself. Key events go to the key mapper first and fall
 * back to QWidget when it posts no command.
 */
#include "ui/mainframe/pane_companion.h"

#include "ui/mainframe/pane_keys.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace glim::ui {

void ShareActionKeys(QWidget& from, QWidget& to) {
    // Both widgets hold the same QAction objects, since addAction takes no ownership.
    for (QAction* action : from.actions())
        if (!action->shortcuts().isEmpty()) to.addAction(action);
}

PaneCompanion::PaneCompanion(QWidget* parent) : QWidget(parent, Qt::Tool) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addStretch(1);
    m_pExpand = new QPushButton(QStringLiteral("\u25BE"), this);
    m_pExpand->setToolTip(tr("Expand to Full Size"));
    m_pExpand->setFlat(true);
    m_pExpand->setFixedSize(18, 14);
    connect(m_pExpand, &QPushButton::clicked, this, [this] {
        if (onExpand) onExpand();
    });
    layout->addWidget(m_pExpand);
    resize(120, 20);
}

void PaneCompanion::ShareKeys(QWidget& mainWindow) { ShareActionKeys(mainWindow, *this); }

void PaneCompanion::closeEvent(QCloseEvent* event) {
    // An ignored close event leaves the window showing, so without an onClose handler the close
    // box does nothing.
    event->ignore();
    if (onClose) onClose();
}

void PaneCompanion::keyPressEvent(QKeyEvent* event) {
    if (!m_Keys.Press(*event)) QWidget::keyPressEvent(event);
}

void PaneCompanion::keyReleaseEvent(QKeyEvent* event) {
    if (!m_Keys.Release(*event)) QWidget::keyReleaseEvent(event);
}

}  // namespace glim::ui
