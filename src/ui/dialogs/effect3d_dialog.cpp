#include "ui/dialogs/effect3d_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "model/effect/effect_strings.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/preview/web_browser.h"

namespace glim::ui {

namespace {
constexpr unsigned kEffect3dTemplate = 4650;
}

Effect3dDialog::Effect3dDialog(CShapeParent& shape, const std::filesystem::path& programFolder,
                               Effect3dChooserHost& host, bool previewAllSetting, platform::AppProfile* profile,
                               QWidget* parent)
    : ResizableDialog(kEffect3dTemplate, profile, parent), m_Chooser(shape, programFolder, host, previewAllSetting) {
    setWindowTitle("3D Effects");
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    effects = new QListWidget(this);
    effects->setObjectName("effects");
    parameters = new QTableWidget(0, 2, this);
    parameters->setObjectName("parameters");
    parameters->horizontalHeader()->setVisible(false);
    parameters->verticalHeader()->setVisible(false);
    parameters->horizontalHeader()->setStretchLastSection(true);
    m_pPreview = new QFrame(this);
    m_pPreview->setObjectName("preview");
    m_pPreview->setFrameShape(QFrame::StyledPanel);
    m_pPreview->setMinimumSize(240, 160);
    auto* side = new QVBoxLayout;
    side->addWidget(parameters);
    top->addWidget(effects, 1);
    top->addWidget(m_pPreview, 3);
    top->addLayout(side, 2);
    outer->addLayout(top, 1);

    auto* buttons = new QHBoxLayout;
    auto* note = new QLabel("*  Reduce number of frames to increase speed or decrease swf file size", this);
    note->setObjectName("note");
    previewAll = new QCheckBox("Preview all", this);
    previewAll->setObjectName("previewAll");
    previewAll->setChecked(previewAllSetting);
    help = new QPushButton("?", this);
    help->setObjectName("help");
    help->setToolTip("Help");
    auto* replay = new QPushButton("Replay", this);
    replay->setObjectName("replay");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    // Enter ends a parameter's editing, never the dialog.
    for (QPushButton* b : {help, replay, ok, cancel}) b->setAutoDefault(false);
    buttons->addWidget(help);
    buttons->addWidget(note, 1);
    buttons->addWidget(previewAll);
    buttons->addWidget(replay);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &Effect3dDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &Effect3dDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        if (showHelp) showHelp(kEffect3dHelpTopic);
    });
    // Replay restarts the movie shown; without a browser control there is nothing to restart,
    // and the preview is made again.
    connect(replay, &QPushButton::clicked, this, [this] {
        if (m_pBrowser)
            m_pBrowser->Refresh();
        else
            PostPreview();
    });
    connect(previewAll, &QCheckBox::toggled, this, [this](bool on) {
        m_Chooser.SetPreviewAll(on);
        PostPreview();
    });
    connect(effects, &QListWidget::currentRowChanged, this, &Effect3dDialog::OnSelectEffect);

    m_Chooser.Open();
    m_bFilling = true;
    for (const Effect3dChoiceRow& row : m_Chooser.Rows()) {
        auto* item = new QListWidgetItem(Q(row.text), effects);
        item->setData(Qt::UserRole, row.command);
    }
    effects->setCurrentRow(m_Chooser.CurrentRow());
    m_bFilling = false;
    RefreshParameterRows();
    PostPreview();
}

Effect3dDialog::~Effect3dDialog() = default;

void Effect3dDialog::AttachBrowser(platform::PageServer* server) {
    if (m_pBrowser) return;
    m_pBrowser = new WebBrowserCtrl(server, m_pPreview);
    auto* layout = new QVBoxLayout(m_pPreview);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pBrowser);
}

void Effect3dDialog::ShowPage(const std::string& page) {
    // The movie file is rewritten for every preview: the page is fetched again.
    if (!m_pBrowser) return;
    if (page == m_ShownPage) {
        m_pBrowser->Reload();
        return;
    }
    m_ShownPage = page;
    m_pBrowser->Navigate(page);
}

void Effect3dDialog::OnSelectEffect(int row) {
    if (m_bFilling || row < 0) return;
    if (!m_Chooser.Select(row)) {
        // Refused: the previous row comes back.
        m_bFilling = true;
        effects->setCurrentRow(m_Chooser.CurrentRow());
        m_bFilling = false;
        return;
    }
    RefreshParameterRows();
    PostPreview();
}

void Effect3dDialog::RefreshParameterRows() {
    m_bFilling = true;
    parameters->clearContents();
    const auto& rows = m_Chooser.Parameters().Rows();
    parameters->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ParameterRows::Row& row = rows[static_cast<std::size_t>(i)];
        auto* label = new QTableWidgetItem(Q(EffectString(row.labelId)));
        label->setFlags(Qt::ItemIsEnabled);
        parameters->setItem(i, 0, label);
        const int labelId = row.labelId;
        if (row.kind == ParamKind::Choice || row.kind == ParamKind::Boolean) {
            auto* box = new QComboBox(parameters);
            for (const CboChoice& c : row.choices) box->addItem(Q(c.text));
            box->setCurrentIndex(row.index);
            connect(box, &QComboBox::currentIndexChanged, this, [this, labelId](int index) {
                if (m_bFilling) return;
                m_Chooser.Parameters().SetIndex(labelId, index);
                OnParameterEdited();
            });
            parameters->setCellWidget(i, 1, box);
        } else if (row.kind == ParamKind::Color) {
            auto* button = new QPushButton(Q(row.text), parameters);
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this, i, button] {
                const auto& r = m_Chooser.Parameters().Rows()[static_cast<std::size_t>(i)];
                const std::uint32_t rgb = ColourOfParameterText(r.text);
                const QColor chosen = QColorDialog::getColor(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF), this);
                if (!chosen.isValid()) return;
                const auto value = (static_cast<std::uint32_t>(chosen.red()) << 16) |
                                   (static_cast<std::uint32_t>(chosen.green()) << 8) |
                                   static_cast<std::uint32_t>(chosen.blue());
                m_Chooser.SetColourParameter(i, value);
                button->setText(Q(m_Chooser.Parameters().Rows()[static_cast<std::size_t>(i)].text));
                PostPreview();
            });
            parameters->setCellWidget(i, 1, button);
        } else {
            auto* edit = new QLineEdit(Q(row.text), parameters);
            connect(edit, &QLineEdit::editingFinished, this, [this, labelId, edit] {
                if (m_bFilling) return;
                auto* r = m_Chooser.Parameters().Find(labelId);
                if (!r || r->text == S(edit->text())) return;
                m_Chooser.Parameters().SetText(labelId, S(edit->text()));
                OnParameterEdited();
            });
            parameters->setCellWidget(i, 1, edit);
        }
    }
    m_bFilling = false;
}

void Effect3dDialog::OnParameterEdited() {
    if (m_Chooser.ParameterChanged()) PostPreview();
}

void Effect3dDialog::PostPreview() {
    if (m_bPreviewPosted) return;
    m_bPreviewPosted = true;
    QTimer::singleShot(0, this, [this] {
        m_bPreviewPosted = false;
        if (onPreview) onPreview();
        m_Chooser.Preview();
    });
}

void Effect3dDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Commits the value being edited and keeps the dialog open.
        if (auto* edit = qobject_cast<QLineEdit*>(focusWidget())) emit edit->editingFinished();
        event->accept();
        return;
    }
    ResizableDialog::keyPressEvent(event);
}

void Effect3dDialog::accept() {
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget())) emit edit->editingFinished();
    if (m_Chooser.Ok()) ResizableDialog::accept();
}

void Effect3dDialog::reject() {
    if (m_Chooser.Cancel()) ResizableDialog::reject();
}

}  // namespace glim::ui
