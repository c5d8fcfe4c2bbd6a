#include "ui/dialogs/preloader_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/preview/web_browser.h"

namespace glim::ui {

using editor::props::PropRow;

PreloaderDialog::PreloaderDialog(CFunDoc& doc, app::CFunApp* app, editor::PreloaderDialogHost host,
                                 platform::PageServer* server, QWidget* parent)
    : ResizableDialog(4659, nullptr, parent) {
    setWindowTitle(editor::kPreloaderCaption);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addStretch();
    speed = new QComboBox(this);
    speed->setObjectName("speed");
    speed->setToolTip(editor::kDownloadSpeedTip);
    for (const char* s : editor::kDownloadSpeeds) speed->addItem(s);
    help = new QPushButton("help", this);
    help->setObjectName("help");
    help->setToolTip("Help");
    top->addWidget(speed);
    top->addWidget(help);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    kinds = new QListWidget(this);
    for (const editor::PreloaderKindLine& line : editor::kPreloaderKindLines) kinds->addItem(line.text);
    kinds->setMaximumWidth(220);
    kinds->setMaximumHeight(90);
    parameters = new QTreeWidget(this);
    parameters->setColumnCount(2);
    parameters->setHeaderHidden(true);
    parameters->setRootIsDecorated(false);
    parameters->setMinimumWidth(300);
    left->addWidget(kinds);
    left->addWidget(parameters, 1);
    middle->addLayout(left);
    browser = new WebBrowserCtrl(server, this);
    browser->setObjectName("browser");
    browser->setMinimumSize(360, 300);
    middle->addWidget(browser, 1);
    layout->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    replay = new QPushButton("Replay", this);
    replay->setObjectName("replay");
    ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    buttons->addWidget(replay);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    for (QPushButton* b : {help, replay, ok, cancel}) b->setAutoDefault(false);

    // The model's window hooks: the browser and the list's editor are this dialog's.
    host.navigate = [this](const std::string& page) { browser->Navigate(page); };
    host.refresh = [this] { browser->Refresh(); };
    host.closeEditor = [this] { ShowRows(); };
    m_pModel = std::make_unique<editor::PreloaderDialogModel>(doc, app, std::move(host));

    connect(kinds, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_bFilling) return;
        m_pModel->SelectKind(row);
        RunPosted();
    });
    connect(speed, &QComboBox::currentIndexChanged, this, [this](int index) { m_pModel->downloadSpeed = index; });
    connect(parameters, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem* previous) {
        // The focus going into the row's editor moves the current cell within the row: the
        // editor stays, or a click on a drop list would replace it before it opens.
        if (m_bFilling || !item || item == previous) return;
        const int row = parameters->indexOfTopLevelItem(item);
        Send(m_pModel->Rows().SelectRow(row));
        PlaceEditor(row);
    });
    connect(replay, &QPushButton::clicked, this, [this] { m_pModel->Command(editor::ID_PRELOADER_REPLAY); });
    connect(help, &QPushButton::clicked, this, [this] {
        m_pModel->Help();
        RunPosted();
    });
    connect(ok, &QPushButton::clicked, this, &PreloaderDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &PreloaderDialog::reject);

    m_pModel->Initialise();
    m_bFilling = true;
    kinds->setCurrentRow(m_pModel->KindIndex());
    m_bFilling = false;
    ShowRows();
    RunPosted();
}

PreloaderDialog::~PreloaderDialog() = default;

void PreloaderDialog::RunPosted() {
    // Posted commands run once the current event is handled, as the dialog's queue would run them.
    if (m_bRunScheduled) return;
    m_bRunScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_bRunScheduled = false;
        if (m_pModel->RunPosted() > 0) ShowRows();
    });
}

void PreloaderDialog::Send(const std::vector<editor::props::PostedCommand>& commands) {
    if (commands.empty()) return;
    m_pModel->Post(commands);
    RunPosted();
}

void PreloaderDialog::ShowRows() {
    m_bFilling = true;
    const auto& rows = m_pModel->Rows().rows;
    if (parameters->topLevelItemCount() != static_cast<int>(rows.size())) {
        parameters->clear();
        for (std::size_t i = 0; i < rows.size(); ++i) new QTreeWidgetItem(parameters);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem* item = parameters->topLevelItem(static_cast<int>(i));
        parameters->removeItemWidget(item, 1);
        item->setText(0, QString::fromStdString(rows[i].label));
        item->setText(1, QString::fromStdString(rows[i].ValueText()));
        item->setToolTip(0, QString::fromStdString(rows[i].help));
    }
    const int current = m_pModel->Rows().Current();
    parameters->setCurrentItem(current >= 0 ? parameters->topLevelItem(current) : nullptr);
    m_bFilling = false;
}

void PreloaderDialog::PlaceEditor(int row) {
    QTreeWidgetItem* item = parameters->topLevelItem(row);
    if (!item || row >= static_cast<int>(m_pModel->Rows().rows.size())) return;
    const PropRow& r = m_pModel->Rows().rows[static_cast<std::size_t>(row)];
    switch (r.EditorKind()) {
        case PropRow::Editor::None:
            return;
        case PropRow::Editor::Choice: {
            auto* box = new QComboBox(parameters);
            for (const auto& choice : r.choices) box->addItem(QString::fromStdString(choice.text));
            box->setCurrentIndex(r.selection);
            connect(box, &QComboBox::activated, this, [this](int index) { Send(m_pModel->Rows().PickChoice(index)); });
            parameters->setItemWidget(item, 1, box);
            return;
        }
        case PropRow::Editor::EditField: {
            auto* edit = new QLineEdit(QString::fromStdString(r.value), parameters);
            connect(edit, &QLineEdit::textEdited, this,
                    [this](const QString& text) { m_pModel->Rows().TypeText(text.toStdString()); });
            connect(edit, &QLineEdit::returnPressed, this, [this] { Send(m_pModel->Rows().CommitEdit()); });
            parameters->setItemWidget(item, 1, edit);
            return;
        }
        case PropRow::Editor::Button: {
            auto* button = new QPushButton(QStringLiteral("..."), parameters);
            button->setMaximumWidth(28);
            connect(button, &QPushButton::clicked, this, [this] { Send(m_pModel->Rows().ClickButton()); });
            parameters->setItemWidget(item, 1, button);
            return;
        }
    }
}

void PreloaderDialog::accept() {
    if (m_pModel->Ok()) QDialog::accept();
}

void PreloaderDialog::reject() {
    // Cancel, Escape and the close box alike.
    if (m_pModel->Cancel()) QDialog::reject();
}

void PreloaderDialog::resizeEvent(QResizeEvent* event) {
    ResizableDialog::resizeEvent(event);
    m_pModel->SizeEvent();
}

void PreloaderDialog::moveEvent(QMoveEvent* event) {
    ResizableDialog::moveEvent(event);
    m_pModel->CommitPendingEdit();
    RunPosted();
}

void PreloaderDialog::keyPressEvent(QKeyEvent* event) {
    // Enter commits the value being typed and never closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_pModel->CommitPendingEdit();
        RunPosted();
        event->accept();
        return;
    }
    ResizableDialog::keyPressEvent(event);
}

}  // namespace glim::ui
