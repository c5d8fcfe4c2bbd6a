/*
 * Puts two dialogs on top of Qt-free models that are passed in by reference and must outlive them.
 * In the easing dialog a chosen row goes to the chooser, the curve is redrawn and a preview
 * command is queued through Post, the route the chooser's own posted commands take as well. In the
 * embedding dialog a click is written to the choice first, and Show then sets the controls from
 * it, so the model decides what is checked and enabled.
 */
#include "ui/dialogs/chooser_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/app/fun_app.h"
#include "render/canvas/device_context.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/dialogs/preview_button.h"
#include "ui/preview/preview_page_pane.h"
#include "ui/widgets/bitmap_lists.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

// The connections name QDialog's accept and reject, but both are virtual, so the dialog's own
// overrides run. Help has a role that neither accepts nor rejects, so the dialog stays open.
QDialogButtonBox* OkCancelHelp(QDialog& dialog, const std::function<void()>& help) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QPushButton* helpButton = buttons->addButton("Help", QDialogButtonBox::HelpRole);
    helpButton->setToolTip("Help");
    SetStripPicture(helpButton, StripPicture::Help);
    QObject::connect(helpButton, &QPushButton::clicked, &dialog, help);
    return buttons;
}

}  // namespace

// ---- Ease In/Out

EaseDialog::EaseDialog(editor::EaseChooser& chooser, HelpTopic help, QWidget* parent, platform::PageServer* server)
    : QDialog(parent), m_Chooser(chooser) {
    setWindowTitle("Ease In/Out");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    kinds = new CBitmapListBox(this);
    // The bare row number is what SelectRow receives later, so the rows must stay in the order of
    // EaseRows.
    for (const editor::EaseRow& r : editor::EaseRows()) kinds->addItem(r.text);
    row->addWidget(kinds);
    curve = new EasePreviewButton(chooser.App().m_strMessageFontName, this);
    curve->setObjectName("curve1988");
    curve->setMinimumSize(160, 120);
    // Asks the chooser for the curve at each drawing, so curve->update() is enough to show a newly
    // selected kind.
    curve->m_Owner = [this](RasterCanvas& canvas) {
        const EaseCurve* drawn = m_Chooser.CurveToDraw();
        if (!drawn) return;
        DeviceContext dc(&canvas);
        editor::DrawEaseCurvePreview(dc, *drawn, RectI{0, 0, canvas.Width(), canvas.Height()},
                                     curve->LabelFont() ? *curve->LabelFont() : FontRequest{});
    };
    row->addWidget(curve, 1);
    m_pPane = new PreviewPagePane(server, this);
    m_pPane->setObjectName("preview");
    m_pPane->setMinimumSize(320, 240);
    row->addWidget(m_pPane, 2);
    // This host and the post hook below capture the dialog but are kept by the chooser, so the
    // destructor has to clear both.
    ConnectPreviewPane(chooser.PaneHost(), [this] { return m_pPane; });
    chooser.post = [this](int command) { Post(command); };
    layout->addWidget(new QLabel(editor::kEaseNote, this));
    previewAll = new QCheckBox("Preview all", this);
    previewAll->setToolTip(editor::kPreviewEntireMovieTip);
    previewAll->setChecked(chooser.PreviewAll());
    layout->addWidget(previewAll);
    auto* replay = new QPushButton("Replay", this);
    layout->addWidget(replay);
    layout->addWidget(OkCancelHelp(*this, [help] {
        if (help) help(editor::kEaseHelpTopic);
    }));
    // The row of the state's kind is selected before the list reports choices.
    kinds->setCurrentRow(chooser.CurrentRow());
    connect(kinds, &QListWidget::currentRowChanged, this, [this](int row) {
        // The running preview's timers stop even if SelectRow then refuses the row; in that case
        // the curve stays and no new preview is queued.
        m_Chooser.Pane().StopTimers();
        if (!m_Chooser.SelectRow(row)) return;
        curve->update();
        Post(editor::ID_EFFECT_PREVIEW);
    });
    // toggled also fires on setChecked, so connecting after the initial state is set keeps the
    // opening from queuing a second preview.
    connect(previewAll, &QCheckBox::toggled, this, [this](bool on) {
        m_Chooser.SetPreviewAll(on);
        Post(editor::ID_EFFECT_PREVIEW);
    });
    connect(replay, &QPushButton::clicked, this, [this] { m_Chooser.Command(editor::ID_EFFECT_REPLAY); });
    Post(editor::ID_EFFECT_PREVIEW);
}

EaseDialog::~EaseDialog() {
    // The chooser outlives the window: nothing of the window stays in it.
    m_Chooser.Pane().StopTimers();
    m_Chooser.post = nullptr;
    m_Chooser.PaneHost() = {};
}

// The dialog is the timer's context, so Qt drops a command still waiting when the dialog is
// destroyed.
void EaseDialog::Post(int command) {
    QTimer::singleShot(0, this, [this, command] { m_Chooser.Command(command); });
}

void EaseDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    m_Chooser.Pane().SizeEvent();
}

void EaseDialog::accept() {
    if (m_Chooser.End()) QDialog::accept();
}

// Escape and the window's close button also arrive here, so they are held to the same End check as
// Cancel.
void EaseDialog::reject() {
    if (m_Chooser.End()) QDialog::reject();
}

// ---- Embed Font Characters in SWF

EmbedFontDialog::EmbedFontDialog(editor::EmbedFontChoice& choice, HelpTopic help, QWidget* parent)
    : QDialog(parent), m_Choice(choice) {
    setWindowTitle("Embed Font Characters in SWF");
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox("Embed Characters", this);
    layout->addWidget(group);
    auto* inner = new QVBoxLayout(group);
    dontEmbed = new QRadioButton("Don't embed", group);
    embedAll = new QRadioButton("Embed all characters", group);
    embedFollowing = new QRadioButton("Embed following characters", group);
    for (QRadioButton* r : {dontEmbed, embedAll, embedFollowing}) inner->addWidget(r);
    const char* labels[] = {"Uppercase (A-Z)", "Lowercase (a-z)", "Numbers (0-9)", "Punctuation (!-:;',?...)", "Other"};
    for (int i = 0; i < 5; ++i) {
        boxes[i] = new QCheckBox(labels[i], group);
        // The fifth box shares a row with the text field and is laid out below. Its index 4 is
        // still cast to a Box value, so the labels must follow the order of that enum.
        if (i < 4) inner->addWidget(boxes[i]);
    }
    auto* otherRow = new QHBoxLayout;
    otherRow->addWidget(boxes[4]);
    other = new QLineEdit(group);
    otherRow->addWidget(other);
    inner->addLayout(otherRow);
    layout->addWidget(OkCancelHelp(*this, [help] {
        if (help) help(kEmbedFontHelpTopic);
    }));
    Show();
    const int choices[] = {editor::EmbedFontChoice::kDontEmbed, editor::EmbedFontChoice::kEmbedAllCharacters,
                           editor::EmbedFontChoice::kEmbedFollowing};
    QRadioButton* radios[] = {dontEmbed, embedAll, embedFollowing};
    // clicked comes from the user and not from setChecked, so Show can set the controls inside
    // these handlers without calling them again.
    for (int i = 0; i < 3; ++i)
        connect(radios[i], &QRadioButton::clicked, this, [this, c = choices[i]] {
            // Show writes the model's text back into the field, so whatever was typed since the
            // last click must be stored first or it would be lost.
            m_Choice.otherText = S(other->text());
            m_Choice.Choose(c);
            Show();
        });
    for (int i = 0; i < 5; ++i)
        connect(boxes[i], &QCheckBox::clicked, this, [this, i] {
            m_Choice.otherText = S(other->text());
            m_Choice.Toggle(static_cast<editor::EmbedFontChoice::Box>(i));
            Show();
        });
}

// Qt ignores unchecking the checked button of an exclusive group. Going from "Don't embed" to
// "Embed all", the first call does nothing and the second clears the old button, so the result is
// right in any order.
void EmbedFontDialog::Show() {
    dontEmbed->setChecked(m_Choice.choice == editor::EmbedFontChoice::kDontEmbed);
    embedAll->setChecked(m_Choice.choice == editor::EmbedFontChoice::kEmbedAllCharacters);
    embedFollowing->setChecked(m_Choice.choice == editor::EmbedFontChoice::kEmbedFollowing);
    for (int i = 0; i < 5; ++i) {
        boxes[i]->setChecked(m_Choice.Checked(static_cast<editor::EmbedFontChoice::Box>(i)));
        boxes[i]->setEnabled(m_Choice.BoxesEnabled());
    }
    other->setText(Q(m_Choice.otherText));
    other->setEnabled(m_Choice.editEnabled);
}

// Clicks have already reached the model; just the text typed after the last one is still missing
// from it.
void EmbedFontDialog::accept() {
    m_Choice.otherText = S(other->text());
    QDialog::accept();
}

}  // namespace glim::ui
