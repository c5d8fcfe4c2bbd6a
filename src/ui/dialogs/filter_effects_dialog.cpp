#include "ui/dialogs/filter_effects_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/value_by_frame_dialog.h"
#include "ui/preview/preview_page_pane.h"
#include "ui/widgets/parameter_list_view.h"

namespace glim::ui {

namespace {
constexpr unsigned kFilterEffectsTemplate = 4652;
}

FilterEffectsDialog::FilterEffectsDialog(CFunDoc& doc, app::CFunApp& app, CShapeParent& shape,
                                         editor::FilterEffectsHost host, platform::PageServer* server,
                                         platform::AppProfile* profile, QWidget* parent)
    : EffectDialog(kFilterEffectsTemplate, profile, parent) {
    setWindowTitle(editor::kFilterEffectsCaption);
    // The model's window hooks: the preview pane and the list's editor are this dialog's.
    ConnectPreviewPane(host.pane, [this] { return pane; });
    host.closeEditor = [this] { parameters->ShowRows(); };
    if (!host.editValueByFrame)
        host.editValueByFrame = [this, help = host.showHelp](int signedFlag, const std::string& text) {
            return EditValueByFrameWithDialog(signedFlag, text, this, help);
        };
    m_pModel = std::make_unique<editor::FilterEffectsModel>(doc, app, shape, std::move(host));
    SetModel(*m_pModel);

    auto* layout = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    filters = new QListWidget(this);
    filters->setObjectName("filters");
    filters->setMaximumHeight(120);
    auto* listButtons = new QHBoxLayout;
    add = new QPushButton("add", this);
    add->setObjectName("add");
    add->setToolTip(editor::kFilterAddTip);
    remove = new QPushButton("Del", this);
    remove->setObjectName("delete");
    remove->setToolTip(editor::kFilterDeleteTip);
    up = new QPushButton("up", this);
    up->setObjectName("up");
    up->setToolTip(editor::kFilterUpTip);
    down = new QPushButton("down", this);
    down->setObjectName("down");
    down->setToolTip(editor::kFilterDownTip);
    for (QPushButton* b : {add, remove, up, down}) listButtons->addWidget(b);
    listButtons->addStretch();
    addMenu = new QMenu(this);
    for (const editor::FilterMenuItem& item : editor::kFilterMenu) {
        QAction* action = addMenu->addAction(item.text);
        const int command = item.command;
        connect(action, &QAction::triggered, this, [this, command] {
            m_pModel->Command(command);
            ShowModel();
            RunPosted();
        });
    }
    parameters = MakeParameterList(true, 320);
    left->addLayout(listButtons);
    left->addWidget(filters);
    left->addWidget(parameters, 1);
    middle->addLayout(left);
    pane = new PreviewPagePane(server, this);
    pane->setObjectName("preview");
    pane->setMinimumSize(360, 300);
    middle->addWidget(pane, 1);
    layout->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    MakeHelpButton();
    // Present, but hidden and off: the preview always plays the whole movie.
    previewAll = new QCheckBox("Preview all", this);
    previewAll->setObjectName("previewAll");
    previewAll->setVisible(false);
    previewAll->setEnabled(false);
    MakeEndButtons();
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(previewAll);
    buttons->addWidget(replay);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Enter ends a value's editing, never the dialog.
    for (QPushButton* b : {add, remove, up, down}) b->setAutoDefault(false);

    connect(add, &QPushButton::clicked, this, [this] { addMenu->popup(add->mapToGlobal(QPoint(0, add->height()))); });
    connect(remove, &QPushButton::clicked, this, [this] { After(&editor::FilterEffectsModel::DeleteFilter); });
    connect(up, &QPushButton::clicked, this, [this] { After(&editor::FilterEffectsModel::MoveUp); });
    connect(down, &QPushButton::clicked, this, [this] { After(&editor::FilterEffectsModel::MoveDown); });
    connect(filters, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_bFilling) return;
        m_pModel->SelectFilter(row);
        ShowModel();
        RunPosted();
    });
    connect(replay, &QPushButton::clicked, this, [this] {
        m_pModel->Command(editor::ID_EFFECT_REPLAY);
        RunPosted();
    });
    connect(help, &QPushButton::clicked, this, [this] {
        m_pModel->Help();
        RunPosted();
    });

    m_pModel->Initialise();
    ShowModel();
    RunPosted();
}

FilterEffectsDialog::~FilterEffectsDialog() = default;

void FilterEffectsDialog::After(void (editor::FilterEffectsModel::*step)()) {
    ((*m_pModel).*step)();
    ShowModel();
    RunPosted();
}

void FilterEffectsDialog::ShowModel() {
    m_bFilling = true;
    const std::vector<std::string> names = m_pModel->FilterNames();
    filters->clear();
    for (const std::string& name : names) filters->addItem(QString::fromStdString(name));
    filters->setCurrentRow(m_pModel->Current());
    m_bFilling = false;
    remove->setEnabled(m_pModel->CanDelete());
    up->setEnabled(m_pModel->CanMoveUp());
    down->setEnabled(m_pModel->CanMoveDown());
    parameters->ShowRows();
}

void FilterEffectsDialog::resizeEvent(QResizeEvent* event) {
    EffectDialog::resizeEvent(event);
    m_pModel->SizeEvent();
}

}  // namespace glim::ui
