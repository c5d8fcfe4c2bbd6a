/*
 * Shows the names held by a model in a list beside a browser and loads a page whenever the current
 * row changes. The constructor builds the controls, has the model start and fills the list, and
 * only then connects the list to SelectLine, which asks the model for the page to show. The dialog
 * keeps a reference to the model, so the model has to outlive it.
 */
#include "ui/preview/web_interfaces_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/preview/web_browser.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

WebInterfacesDialog::WebInterfacesDialog(editor::WebInterfacesModel& model, platform::PageServer* server,
                                         QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle("Web Interfaces");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addStretch();
    help = new QPushButton("help", this);
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    top->addWidget(help);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    list = new QListWidget(this);
    list->setMaximumWidth(200);
    middle->addWidget(list);
    browser = new WebBrowserCtrl(server, this);
    browser->setMinimumSize(420, 320);
    middle->addWidget(browser, 1);
    layout->addLayout(middle, 1);

    notice = new QPlainTextEdit(QString::fromStdString(editor::kWebInterfacesNotice), this);
    notice->setReadOnly(true);
    notice->setMaximumHeight(60);
    layout->addWidget(notice);

    auto* buttons = new QHBoxLayout;
    replay = new QPushButton("Replay", this);
    add = new QPushButton("Add", this);
    cancel = new QPushButton("Cancel", this);
    buttons->addWidget(replay);
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then click
    // one of them.
    for (QPushButton* b : {help, replay, add, cancel}) b->setAutoDefault(false);

    connect(add, &QPushButton::clicked, this, [this] { done(editor::kWebInterfaceAdd); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(replay, &QPushButton::clicked, browser, &WebBrowserCtrl::Refresh);
    connect(help, &QPushButton::clicked, this, [this] {
        if (onHelp) onHelp(editor::kWebInterfacesHelpTopic);
    });

    if (const std::optional<std::string> blank = m_Model.Start()) browser->Navigate(*blank);
    for (const std::string& name : m_Model.Names()) list->addItem(QString::fromStdString(name));
    // The signal is connected after the filling and this reset, so neither of them reaches
    // SelectLine.
    list->setCurrentRow(-1);
    connect(list, &QListWidget::currentRowChanged, this, &WebInterfacesDialog::SelectLine);
}

// The model gets the browser's size at the moment of the choice. When it returns no page, the
// browser keeps what it shows.
void WebInterfacesDialog::SelectLine(int row) {
    // The list and the model hold the same names in the same order.
    if (const std::optional<std::string> page = m_Model.Select(row, browser->width(), browser->height()))
        browser->Navigate(*page);
}

// Enter is accepted here, so it reaches neither QDialog's default-button handling nor the parent
// widget.
void WebInterfacesDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace glim::ui
