/*
 * Offers a chooser's blend modes in a list and runs what the chooser posts after each pick. The
 * chooser is built first, because the base class takes it as its model and the list is filled from
 * it; it is opened only once the widgets and connections exist. From then on the current row
 * travels both ways, from the list through SelectRow and back through ShowModel, and m_bFilling
 * tells the two apart.
 */
#include "ui/dialogs/blend_mode_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/preview/preview_page_pane.h"
#include "ui/widgets/bitmap_lists.h"

namespace glim::ui {

namespace {
constexpr unsigned kBlendModeTemplate = 4655;
}

BlendModeDialog::BlendModeDialog(CFunDoc& doc, app::CFunApp& app, CShapeParent& target, platform::PageServer* server,
                                 platform::AppProfile* profile, QWidget* parent)
    : EffectDialog(kBlendModeTemplate, profile, parent) {
    setWindowTitle(editor::kBlendModeCaption);
    editor::PreviewPaneHost host;
    // The pane is still null here; the callback reads the member when called, so it finds the pane
    // created further down.
    ConnectPreviewPane(host, [this] { return pane; });
    m_pChooser = std::make_unique<editor::BlendModeChooser>(doc, app, target, std::move(host));
    SetModel(*m_pChooser);

    auto* layout = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    modes = new CBitmapListBox(this);
    modes->setObjectName("modes");
    modes->setMaximumWidth(160);
    for (const editor::BlendModeRow& row : m_pChooser->Modes()) {
        auto* item = new QListWidgetItem(QString::fromStdString(row.text), modes);
        // Picks are passed on by row number, so the items must stay in the order of Modes().
        item->setData(Qt::UserRole, row.command);
    }
    pane = new PreviewPagePane(server, this);
    pane->setObjectName("preview");
    pane->setMinimumSize(320, 240);
    middle->addWidget(modes);
    middle->addWidget(pane, 1);
    layout->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    MakeHelpButton();
    previewAll = new QCheckBox("Preview all", this);
    previewAll->setObjectName("previewAll");
    previewAll->setVisible(false);
    previewAll->setEnabled(false);
    MakeEndButtons();
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(replay);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(modes, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_bFilling) return;
        m_pChooser->SelectRow(row);
        RunPosted();
    });
    connect(replay, &QPushButton::clicked, this, [this] { m_pChooser->Command(editor::ID_EFFECT_REPLAY); });
    connect(help, &QPushButton::clicked, this, [this] { m_pChooser->Command(editor::ID_EFFECT_HELP); });

    m_pChooser->Open();
    m_bFilling = true;
    previewAll->setChecked(m_pChooser->PreviewAll());
    m_bFilling = false;
    ShowModel();
    RunPosted();
}

BlendModeDialog::~BlendModeDialog() = default;

void BlendModeDialog::ShowModel() {
    // Equal rows need no work. Otherwise setCurrentRow emits currentRowChanged, and the flag keeps
    // that from reaching SelectRow as a user's pick.
    if (modes->currentRow() == m_pChooser->CurrentRow()) return;
    m_bFilling = true;
    modes->setCurrentRow(m_pChooser->CurrentRow());
    m_bFilling = false;
}

void BlendModeDialog::resizeEvent(QResizeEvent* event) {
    EffectDialog::resizeEvent(event);
    m_pChooser->SizeEvent();
}

}  // namespace glim::ui
