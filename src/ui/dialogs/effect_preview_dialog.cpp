/*
 * Shows a list of motion scripts beside a preview pane and a parameter list, and passes the user's
 * choices to a model. The first constructor delegates to the second, which completes the host's
 * hooks, has the maker build the model from it, creates the controls and only then initialises the
 * model and fills the list. Handlers that may cause the model to post commands call RunPosted
 * afterwards. While the code itself changes the list or the check box, m_bFilling keeps their
 * handlers from treating this as user input.
 */
#include "ui/dialogs/effect_preview_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/preview/preview_page_pane.h"
#include "ui/widgets/bitmap_lists.h"
#include "ui/widgets/parameter_list_view.h"

namespace glim::ui {

namespace {
constexpr unsigned kMotionScriptTemplate = 4380;
}

EffectPreviewDialog::EffectPreviewDialog(CFunDoc& doc, app::CFunApp& app, CShapeParent& target,
                                         const std::filesystem::path& programFolder, editor::EffectPreviewHost host,
                                         platform::PageServer* server, platform::AppProfile* profile, QWidget* parent)
    : EffectPreviewDialog(
          kMotionScriptTemplate, editor::kMotionScriptCaption,
          [&](editor::EffectPreviewHost completed) {
              // Capturing by reference works because the maker is called during construction and
              // is not kept.
              return std::make_unique<editor::EffectPreviewDialogModel>(doc, app, &target, programFolder,
                                                                        std::move(completed));
          },
          std::move(host), server, profile, parent) {}

EffectPreviewDialog::EffectPreviewDialog(unsigned templateId, const char* caption, const ModelMaker& makeModel,
                                         editor::EffectPreviewHost host, platform::PageServer* server,
                                         platform::AppProfile* profile, QWidget* parent)
    : EffectDialog(templateId, profile, parent) {
    setWindowTitle(caption);
    // The model's window hooks: the pane, the cursor and the list's editor are this dialog's.
    ConnectPreviewPane(host, [this] { return pane; });
    // `parameters` is still null here; the hook reads the member when it is called, so the list
    // can be created further down. The hooks must be set before the host is moved into the model
    // on the next line.
    host.closeEditor = [this] { parameters->ShowRows(); };
    m_pModel = makeModel(std::move(host));
    SetModel(*m_pModel);

    auto* layout = new QVBoxLayout(this);
    // Added first and left empty, so rows that a derived constructor adds later still appear at
    // the top.
    m_pFields = new QVBoxLayout;
    layout->addLayout(m_pFields);
    auto* middle = new QHBoxLayout;
    effects = new CBitmapListBox(this);
    effects->setObjectName("effects");
    effects->setMaximumWidth(200);
    pane = new PreviewPagePane(server, this);
    pane->setObjectName("preview");
    pane->setMinimumSize(320, 240);
    parameters = MakeParameterList(false, 260);
    middle->addWidget(effects);
    middle->addWidget(pane, 1);
    middle->addWidget(parameters);
    layout->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    MakeHelpButton();
    auto* note = new QLabel(editor::kMotionScriptNote, this);
    note->setObjectName("note");
    previewAll = new QCheckBox("Preview all", this);
    previewAll->setObjectName("previewAll");
    previewAll->setToolTip(editor::kPreviewEntireMovieTip);
    MakeEndButtons();
    buttons->addWidget(help);
    buttons->addWidget(note, 1);
    buttons->addWidget(previewAll);
    buttons->addWidget(replay);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // This signal also fires when ShowSelection sets the row, hence the test of m_bFilling.
    connect(effects, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_bFilling) return;
        m_pModel->SelectChoice(row);
        RunPosted();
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

    // The choices, the selection and the "Preview all" state are read only after Initialise.
    m_pModel->Initialise();
    // Without the flag, setChecked below would post the preview command as if the user had ticked
    // the box.
    m_bFilling = true;
    for (const editor::MotionScriptChoice& c : m_pModel->Choices()) {
        auto* item = new QListWidgetItem(QString::fromUtf8(c.text), effects);
        item->setData(Qt::UserRole, c.command);
    }
    previewAll->setChecked(m_pModel->PreviewAll());
    m_bFilling = false;
    // A virtual call in a constructor runs this class's version, even when a derived class
    // overrides it. Derived dialogs therefore have to show their own fields at the end of their
    // own constructors.
    ShowModel();
    RunPosted();
}

EffectPreviewDialog::~EffectPreviewDialog() = default;

void EffectPreviewDialog::ShowModel() {
    ShowSelection();
    parameters->ShowRows();
}

void EffectPreviewDialog::ShowSelection() {
    // A refused choice puts the previous line back.
    if (effects->currentRow() == m_pModel->CurrentSelection()) return;
    // Setting the row emits currentRowChanged; the flag stops that from reaching SelectChoice
    // again.
    m_bFilling = true;
    effects->setCurrentRow(m_pModel->CurrentSelection());
    m_bFilling = false;
}

void EffectPreviewDialog::resizeEvent(QResizeEvent* event) {
    EffectDialog::resizeEvent(event);
    m_pModel->SizeEvent();
}

}  // namespace glim::ui
