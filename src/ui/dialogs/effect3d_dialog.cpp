/*
 * Connects the effect list, the parameter rows and the preview pane to m_Chooser, which holds the
 * chosen effect. Choosing an effect refills m_Rows from its parameters; an edit travels back as
 * posted commands that OnRowsPosted writes into the chooser. Both end in PostPreview, which merges
 * the requests of one event into a single deferred run. OK and Cancel do nothing but stop the
 * timers while the pane is busy, and otherwise close only if the chooser agrees.
 */
#include "ui/dialogs/effect3d_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/app/fun_app.h"
#include "editor/table/control_ids.h"
#include "effects/motion_script.h"
#include "model/effect/effect_strings.h"
#include "ui/dialogs/colour_fill_dialog.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/preview/preview_page_pane.h"
#include "ui/widgets/bitmap_lists.h"
#include "ui/widgets/parameter_list_view.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {
constexpr unsigned kEffect3dTemplate = 4650;
}

// m_Pane is handed m_PaneHost, which the header declares first and which is therefore already
// constructed; the order of those members must stay. The host is connected to the page pane only
// later, once that widget exists.
Effect3dDialog::Effect3dDialog(CFunDoc& doc, app::CFunApp& app, CShapeParent& shape,
                               const std::filesystem::path& programFolder, Effect3dChooserHost& host,
                               platform::PageServer* server, platform::AppProfile* profile, QWidget* parent)
    : ResizableDialog(kEffect3dTemplate, profile, parent),
      m_App(app),
      m_Chooser(shape, programFolder, host, app.m_bPreviewEntireMovie != 0),
      m_Pane(doc, app, m_PaneHost, [this](int command) { Post(command); }) {
    setWindowTitle("3D Effects");
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    effects = new CBitmapListBox(this);
    effects->setObjectName("effects");
    parameters = new ParameterListView(m_Rows, false, this);
    parameters->setObjectName("parameters");
    parameters->onPosted = [this](const std::vector<editor::props::PostedCommand>& commands) {
        // Handled once the editor that posted them has finished with its event.
        QTimer::singleShot(0, this, [this, commands] { OnRowsPosted(commands); });
    };
    pane = new PreviewPagePane(server, this);
    pane->setObjectName("preview");
    pane->setMinimumSize(240, 160);
    ConnectPreviewPane(m_PaneHost, [this] { return pane; });
    auto* side = new QVBoxLayout;
    side->addWidget(parameters);
    top->addWidget(effects, 1);
    top->addWidget(pane, 3);
    top->addLayout(side, 2);
    outer->addLayout(top, 1);

    auto* buttons = new QHBoxLayout;
    auto* note = new QLabel("*  Reduce number of frames to increase speed or decrease swf file size", this);
    note->setObjectName("note");
    previewAll = new QCheckBox("Preview all", this);
    previewAll->setObjectName("previewAll");
    // Set before toggled is connected, so opening the dialog doesn't count as a change of the
    // setting.
    previewAll->setChecked(m_Chooser.PreviewAll());
    help = new QPushButton("help", this);
    help->setObjectName("help");
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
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
        CloseEditors();
        if (showHelp) showHelp(kEffect3dHelpTopic);
    });
    connect(replay, &QPushButton::clicked, this, [this] { m_Pane.Replay(); });
    connect(previewAll, &QCheckBox::toggled, this, [this](bool on) {
        m_Chooser.SetPreviewAll(on);
        // The program's setting changes with the tick itself, without waiting for OK.
        m_App.m_bPreviewEntireMovie = on ? 1 : 0;
        PostPreview();
    });
    connect(effects, &QListWidget::currentRowChanged, this, &Effect3dDialog::OnSelectEffect);

    m_Chooser.Open();
    // currentRowChanged is already connected, and filling the list emits it. Without the flag,
    // OnSelectEffect would select an effect in the chooser while the list is still being built.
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

// The pane's callback points at this dialog, so its timers are stopped before the members go.
Effect3dDialog::~Effect3dDialog() { m_Pane.StopTimers(); }

void Effect3dDialog::OnSelectEffect(int row) {
    // A row of -1 means the list has no current item.
    if (m_bFilling || row < 0) return;
    m_Pane.KillReplayTimer();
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
    std::vector<const CParameter*> list;
    // Only a CMotionScriptEffect has parameters to list. With no effect, or one of another type,
    // the cast gives null and the rows are filled from an empty list. The pointers are borrowed;
    // the effect goes on owning its parameters.
    if (auto* effect = dynamic_cast<CMotionScriptEffect*>(m_Chooser.GetSelectedEffect()))
        for (const auto& p : effect->Parameters()) list.push_back(p.get());
    m_Rows.Fill(list);
    parameters->ShowRows();
}

void Effect3dDialog::OnRowsPosted(const std::vector<editor::props::PostedCommand>& commands) {
    for (const editor::props::PostedCommand& c : commands) {
        // The current row is looked up again for each command. Without one, the remaining commands
        // are dropped.
        editor::props::PropRow* row = m_Rows.CurrentRow();
        if (!row) return;
        if (c.id == editor::ctl::ID_ROW_COLOUR) {
            // For a parameter of 0xFF8000 the shifts give red 255, green 128 and blue 0 for the
            // dialog. If that colour is chosen again, the lines below pack it back as 255 << 16 |
            // 128 << 8 | 0, again 0xFF8000.
            const std::uint32_t rgb = ColourOfParameterText(row->value);
            // The parameter holds 0xRRGGBB; the dialog works in the document's colour order.
            const std::optional<ColorRef> chosen =
                ChooseColourWithOptionDialog(MakeRgb(static_cast<int>((rgb >> 16) & 0xFF),
                                                     static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF)),
                                             this);
            // A cancelled colour dialog leaves the parameter as it was and goes on to the next
            // command.
            if (!chosen) continue;
            const auto value = (static_cast<std::uint32_t>(RedOf(*chosen)) << 16) |
                               (static_cast<std::uint32_t>(GreenOf(*chosen)) << 8) |
                               static_cast<std::uint32_t>(BlueOf(*chosen));
            m_Chooser.SetColourParameter(m_Rows.Current(), value);
            // The rows aren't refilled from the effect here, so the row's own text has to be
            // updated for ShowRows to show the new colour.
            row->value = ParameterTextOfColour(value);
            PostPreview();
            continue;
        }
        // Any other command is a value committed or picked in its row.
        if (row->kind == editor::props::RowKind::Choice)
            m_Chooser.Parameters().SetIndex(row->parameterId, row->selection);
        else
            m_Chooser.Parameters().SetText(row->parameterId, row->value);
        if (m_Chooser.ParameterChanged()) PostPreview();
    }
    parameters->ShowRows();
}

void Effect3dDialog::CloseEditors() {
    // The committed value is handled at once, not through the timer that onPosted uses, so the
    // chooser has it when this returns. The list is null until the constructor has made it.
    if (parameters) OnRowsPosted(m_Rows.CommitEdit());
}

void Effect3dDialog::PostPreview() {
    // A preview asked for while one is built is that one: nothing is queued behind it.
    if (m_bPreviewPosted || m_Pane.IsBusy()) return;
    m_bPreviewPosted = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the preview starts, so from here on IsBusy alone decides whether another
        // request is taken.
        m_bPreviewPosted = false;
        m_Pane.Preview(
            [this] {
                // What is typed but not committed belongs to the preview.
                CloseEditors();
                return true;
            },
            [this](int dx, int dy) { return m_Chooser.Preview(dx, dy); });
    });
}

void Effect3dDialog::Post(int command) {
    // Every command but the replay counts as a wish for a preview. Both are deferred, so the pane
    // isn't called again from inside its own callback.
    if (command == editor::ID_EFFECT_REPLAY)
        QTimer::singleShot(0, this, [this] { m_Pane.Replay(); });
    else
        PostPreview();
}

void Effect3dDialog::moveEvent(QMoveEvent* event) {
    ResizableDialog::moveEvent(event);
    // The row editors float over the list: they would stay behind.
    CloseEditors();
}

void Effect3dDialog::resizeEvent(QResizeEvent* event) {
    ResizableDialog::resizeEvent(event);
    m_Pane.SizeEvent();
}

void Effect3dDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Commits the value being edited and keeps the dialog open.
        CloseEditors();
        event->accept();
        return;
    }
    ResizableDialog::keyPressEvent(event);
}

void Effect3dDialog::accept() {
    m_Pane.StopTimers();
    if (m_Pane.IsBusy()) return;
    // What is still being typed must reach the chooser before Ok, or the last edit would be
    // missing from the result.
    OnRowsPosted(m_Rows.CommitEdit());
    if (m_Chooser.Ok()) ResizableDialog::accept();
}

// Unlike accept, this doesn't commit a value still being typed.
void Effect3dDialog::reject() {
    m_Pane.StopTimers();
    if (m_Pane.IsBusy()) return;
    if (m_Chooser.Cancel()) ResizableDialog::reject();
}

}  // namespace glim::ui
