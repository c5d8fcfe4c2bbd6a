/*
 * Builds the window around its model and wires the two both ways: widget signals call the model,
 * and the model reaches the browser and the parameter list through host hooks that capture the
 * dialog. The constructor goes in a fixed order: hooks, model, widgets and connections, then the
 * model's initialisation and the first showing of the rows.
 */
#include "ui/dialogs/preloader_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/preview/web_browser.h"
#include "ui/widgets/bitmap_lists.h"
#include "ui/widgets/parameter_list_view.h"

namespace glim::ui {

PreloaderDialog::PreloaderDialog(CFunDoc& doc, app::CFunApp* app, editor::PreloaderDialogHost host,
                                 platform::PageServer* server, QWidget* parent)
    : EffectDialog(4659, nullptr, parent) {
    setWindowTitle(editor::kPreloaderCaption);
    // The model's window hooks: the browser and the list's editor are this dialog's.
    host.navigate = [this](const std::string& page) { browser->Navigate(page); };
    host.refresh = [this] { browser->Refresh(); };
    host.closeEditor = [this] { parameters->ShowRows(); };
    // The hooks must be set before this move hands the host over. They read the widget pointers
    // when called, and those are still null here, so nothing may call them until the widgets below
    // exist.
    m_pModel = std::make_unique<editor::PreloaderDialogModel>(doc, app, std::move(host));
    SetModel(*m_pModel);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addStretch();
    speed = new QComboBox(this);
    speed->setObjectName("speed");
    speed->setToolTip(editor::kDownloadSpeedTip);
    for (const char* s : editor::kDownloadSpeeds) speed->addItem(s);
    MakeHelpButton();
    top->addWidget(speed);
    top->addWidget(help);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    kinds = new CBitmapListBox(this);
    for (const editor::PreloaderKindLine& line : editor::kPreloaderKindLines) kinds->addItem(line.text);
    kinds->setMaximumWidth(220);
    kinds->setMaximumHeight(90);
    parameters = MakeParameterList(false, 300);
    left->addWidget(kinds);
    left->addWidget(parameters, 1);
    middle->addLayout(left);
    browser = new WebBrowserCtrl(server, this);
    browser->setObjectName("browser");
    browser->setMinimumSize(360, 300);
    middle->addWidget(browser, 1);
    layout->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    MakeEndButtons();
    buttons->addWidget(replay);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(kinds, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_bFilling) return;
        m_pModel->SelectKind(row);
        RunPosted();
    });
    // Connected after the speeds are added: the first addItem on an empty combo box makes index 0
    // current and emits this signal, which would write to the model during filling.
    connect(speed, &QComboBox::currentIndexChanged, this, [this](int index) { m_pModel->downloadSpeed = index; });
    connect(replay, &QPushButton::clicked, this, [this] { m_pModel->Command(editor::ID_PRELOADER_REPLAY); });
    connect(help, &QPushButton::clicked, this, [this] {
        m_pModel->Help();
        RunPosted();
    });

    m_pModel->Initialise();
    // setCurrentRow emits currentRowChanged at once; the flag keeps the handler from selecting
    // again the kind just read from the model.
    m_bFilling = true;
    kinds->setCurrentRow(m_pModel->KindIndex());
    m_bFilling = false;
    ShowModel();
    RunPosted();
}

// The model, a member, is destroyed before Qt deletes the child browser its hooks point to.
PreloaderDialog::~PreloaderDialog() = default;

void PreloaderDialog::ShowModel() { parameters->ShowRows(); }

void PreloaderDialog::resizeEvent(QResizeEvent* event) {
    EffectDialog::resizeEvent(event);
    m_pModel->SizeEvent();
}

}  // namespace glim::ui
