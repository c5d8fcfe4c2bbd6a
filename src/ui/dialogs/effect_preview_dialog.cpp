#include "ui/dialogs/effect_preview_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/preview/preview_page_pane.h"

namespace glim::ui {

using editor::props::PropRow;

namespace {
constexpr unsigned kMotionScriptTemplate = 4380;
}

EffectPreviewDialog::EffectPreviewDialog(CFunDoc& doc, app::CFunApp& app, CShapeParent& target,
                                         const std::filesystem::path& programFolder, editor::EffectPreviewHost host,
                                         platform::PageServer* server, platform::AppProfile* profile,
                                         QWidget* parent)
    : ResizableDialog(kMotionScriptTemplate, profile, parent) {
    setWindowTitle(editor::kMotionScriptCaption);
    auto* layout = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    effects = new QListWidget(this);
    effects->setObjectName("effects");
    effects->setMaximumWidth(200);
    pane = new PreviewPagePane(server, this);
    pane->setObjectName("preview");
    pane->setMinimumSize(320, 240);
    parameters = new QTreeWidget(this);
    parameters->setObjectName("parameters");
    parameters->setColumnCount(2);
    parameters->setHeaderHidden(true);
    parameters->setRootIsDecorated(false);
    parameters->setMinimumWidth(260);
    middle->addWidget(effects);
    middle->addWidget(pane, 1);
    middle->addWidget(parameters);
    layout->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    help = new QPushButton("help", this);
    help->setObjectName("help");
    help->setToolTip("Help");
    auto* note = new QLabel(editor::kMotionScriptNote, this);
    note->setObjectName("note");
    previewAll = new QCheckBox("Preview all", this);
    previewAll->setObjectName("previewAll");
    previewAll->setToolTip(editor::kPreviewEntireMovieTip);
    replay = new QPushButton("Replay", this);
    replay->setObjectName("replay");
    ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    buttons->addWidget(help);
    buttons->addWidget(note, 1);
    buttons->addWidget(previewAll);
    buttons->addWidget(replay);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Enter ends a value's editing, never the dialog.
    for (QPushButton* b : {help, replay, ok, cancel}) b->setAutoDefault(false);

    host.navigate = [this](const std::string& page) { pane->ShowPage(page); };
    host.refresh = [this] { pane->Replay(); };
    host.closeEditor = [this] { ShowRows(); };
    host.browserSize = [this] { return std::pair{pane->width(), pane->height()}; };
    host.waitCursor = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    m_pModel = std::make_unique<editor::EffectPreviewDialogModel>(doc, app, &target, programFolder, std::move(host));

    connect(effects, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_bFilling) return;
        m_pModel->SelectChoice(row);
        RunPosted();
    });
    connect(parameters, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem* previous) {
        // The focus going into the row's editor moves the current cell within the row: the
        // editor stays, or a click on a drop list would replace it before it opens.
        if (m_bFilling || !item || item == previous) return;
        const int row = parameters->indexOfTopLevelItem(item);
        Send(m_pModel->Rows().SelectRow(row));
        PlaceEditor(row);
    });
    connect(previewAll, &QCheckBox::toggled, this, [this] {
        if (m_bFilling) return;
        m_pModel->Post(editor::ID_EFFECT_PREVIEW_ALL);
        RunPosted();
    });
    connect(replay, &QPushButton::clicked, this, [this] { m_pModel->Command(editor::ID_EFFECT_REPLAY); });
    connect(help, &QPushButton::clicked, this, [this] {
        m_pModel->Command(editor::ID_EFFECT_HELP);
        RunPosted();
    });
    connect(ok, &QPushButton::clicked, this, &EffectPreviewDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &EffectPreviewDialog::reject);

    m_pModel->Initialise();
    m_bFilling = true;
    for (const editor::MotionScriptChoice& c : m_pModel->Choices()) {
        auto* item = new QListWidgetItem(QString::fromUtf8(c.text), effects);
        item->setData(Qt::UserRole, c.command);
    }
    previewAll->setChecked(m_pModel->PreviewAll());
    m_bFilling = false;
    ShowSelection();
    ShowRows();
    RunPosted();
}

EffectPreviewDialog::~EffectPreviewDialog() = default;

void EffectPreviewDialog::RunPosted() {
    // Posted commands run once the current event is handled, as the dialog's queue would run them.
    if (m_bRunScheduled) return;
    m_bRunScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_bRunScheduled = false;
        if (m_pModel->RunPosted() > 0) {
            ShowSelection();
            ShowRows();
        }
    });
}

void EffectPreviewDialog::ShowSelection() {
    // A refused choice puts the previous line back.
    if (effects->currentRow() == m_pModel->CurrentSelection()) return;
    m_bFilling = true;
    effects->setCurrentRow(m_pModel->CurrentSelection());
    m_bFilling = false;
}

void EffectPreviewDialog::Send(const std::vector<editor::props::PostedCommand>& commands) {
    if (commands.empty()) return;
    m_pModel->Post(commands);
    RunPosted();
}

void EffectPreviewDialog::ShowRows() {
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

void EffectPreviewDialog::PlaceEditor(int row) {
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

void EffectPreviewDialog::accept() {
    if (m_pModel->Ok()) QDialog::accept();
}

void EffectPreviewDialog::reject() {
    // Cancel, Escape and the close box alike.
    if (m_pModel->Cancel()) QDialog::reject();
}

void EffectPreviewDialog::resizeEvent(QResizeEvent* event) {
    ResizableDialog::resizeEvent(event);
    m_pModel->SizeEvent();
}

void EffectPreviewDialog::moveEvent(QMoveEvent* event) {
    ResizableDialog::moveEvent(event);
    m_pModel->CommitPendingEdit();
    RunPosted();
}

void EffectPreviewDialog::keyPressEvent(QKeyEvent* event) {
    // Enter commits the value being typed and never closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_pModel->Command(editor::ID_EFFECT_ENTER);
        RunPosted();
        event->accept();
        return;
    }
    ResizableDialog::keyPressEvent(event);
}

}  // namespace glim::ui
