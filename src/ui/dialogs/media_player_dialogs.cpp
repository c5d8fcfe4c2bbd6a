/*
 * Shows the media player's play list, colour and skin dialogs and binds them to the main window's
 * commands. The dialogs keep little state of their own: models make the decisions, and the widgets
 * are filled from them. The skins dialog also serves as its chooser's host, so a preview runs from
 * the dialog into the chooser and back through the private overrides. Previews start from the
 * event loop or from a timer, and that timer must be stopped before the dialog closes. The command
 * object at the end builds each dialog on the stack, runs it modally and reads the result before
 * it is destroyed.
 */
#include "ui/dialogs/media_player_dialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <utility>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/media_resources.h"
#include "document/web_publish.h"
#include "editor/commands/media_player_commands.h"
#include "editor/commands/media_player_dialogs.h"
#include "kinds/component/media_player.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/preview/web_browser.h"
#include "ui/widgets/bitmap_lists.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

// ---- "Play List"

PlayListDialog::PlayListDialog(CShapeMediaPlayer& player, ComponentEditor& editor, std::function<void()> modified,
                               QWidget* parent)
    : QDialog(parent), m_Model(player, editor, std::move(modified)) {
    setWindowTitle("Play List");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    // The inner lambda copies `op`, since the click comes after this helper is gone. Every click
    // refreshes the list, whether or not the operation changed anything.
    auto button = [&](const char* text, const char* tip, void (PlayListModel::*op)()) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(tip);
        connect(b, &QPushButton::clicked, this, [this, op] {
            (m_Model.*op)();
            Refresh();
        });
        row->addWidget(b);
        return b;
    };
    add = button("add", "Add Media", &PlayListModel::Add);
    edit = button("edit", "Edit Media", &PlayListModel::EditSelected);
    del = button("Del", "Delete Media", &PlayListModel::DeleteSelected);
    up = button("up", "Move Up Media", &PlayListModel::MoveUp);
    down = button("down", "Move Down Media", &PlayListModel::MoveDown);
    layout->addLayout(row);
    list = new QListWidget(this);
    QFont font = list->font();
    font.setWeight(QFont::Medium);
    list->setFont(font);
    layout->addWidget(list);
    // Refresh itself clears the list and sets the current row, which emits this signal. Without
    // the flag, those changes would reach the model as picks and start Refresh again from within
    // itself.
    connect(list, &QListWidget::currentRowChanged, this, [this](int r) {
        if (m_bFilling) return;
        m_Model.Select(r);
        Refresh();
    });
    // The clicked item is not passed on: EditSelected uses the model's selection, which the row
    // handler above keeps equal to the current row.
    connect(list, &QListWidget::itemDoubleClicked, this, [this] {
        m_Model.EditSelected();
        Refresh();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    Refresh();
}

// Rebuilds everything from the model, so it can follow any operation. The selection is restored
// after the items are added, because clearing the list loses it, and the flag covers both steps.
void PlayListDialog::Refresh() {
    m_bFilling = true;
    list->clear();
    for (const std::string& label : m_Model.Labels()) list->addItem(Q(label));
    list->setCurrentRow(m_Model.Selection());
    m_bFilling = false;
    edit->setEnabled(m_Model.CanEdit());
    del->setEnabled(m_Model.CanDelete());
    up->setEnabled(m_Model.CanMoveUp());
    down->setEnabled(m_Model.CanMoveDown());
}

// ---- "Media Player Color Options"

PlayerColorDialog::PlayerColorDialog(const PlayerColours& colours, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Media Player Color Options");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // The labels follow the index order of PlayerColours, and Values reads the swatches by the
    // same index. Reordering one without the others would attach a colour to the wrong part of the
    // player.
    const char* labels[] = {"Display background", "Component background", "Control base", "Control 1", "Control 2",
                            "Control 3"};
    for (size_t i = 0; i < swatches.size(); ++i) {
        swatches[i] = new ColourSwatch({colours[i], 0}, this);
        form->addRow(labels[i], swatches[i]);
    }
    help = new QPushButton("help", this);
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    // `m_ShowHelp` is set after construction, so it is tested at each click; while it is empty the
    // button does nothing.
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_ShowHelp) m_ShowHelp(kPlayerColorHelpTopic);
    });
    layout->addWidget(help);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

PlayerColours PlayerColorDialog::Values() const {
    PlayerColours colours{};
    for (size_t i = 0; i < swatches.size(); ++i) colours[i] = swatches[i]->Value().colour;
    return colours;
}

// ---- "Media Player Skins"

MediaSkinsDialog::MediaSkinsDialog(const std::vector<CMediaPlayerStyle>& styles, const std::string& playerSkin,
                                   std::function<std::string(const std::string&)> buildPreview, std::string blankPage,
                                   bool savedFromUrlLine, platform::AppProfile* profile, QWidget* parent)
    : ResizableDialog(4696, profile, parent),
      m_Chooser(styles, playerSkin),
      m_BuildPreview(std::move(buildPreview)),
      m_strBlankPage(std::move(blankPage)),
      m_bSavedFromUrl(savedFromUrlLine) {
    setWindowTitle("Media Player Skins");
    resize(560, 380);
    list = new CBitmapListBox(this);
    // The object names are the keys that the AddAnchor calls below use, so a renamed control needs
    // its anchor renamed too.
    list->setObjectName("skins");
    list->setGeometry(10, 10, 180, 300);
    // Items are added in the chooser's order, which lets a list row serve directly as the index
    // given to Select.
    for (int i = 0; i < m_Chooser.Count(); ++i) list->addItem(Q(m_Chooser.Entry(i).displayName));
    browser = new QLabel(this);
    browser->setObjectName("browser");
    browser->setGeometry(200, 10, 260, 300);
    description = new QPlainTextEdit(this);
    description->setObjectName("description");
    description->setReadOnly(true);
    description->setGeometry(10, 320, 450, 50);
    help = new QPushButton("help", this);
    help->setObjectName("help");
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    help->setGeometry(470, 10, 80, 25);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setGeometry(470, 40, 80, 25);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    cancel->setGeometry(470, 70, 80, 25);
    AddAnchor("help", kMoveRight);
    AddAnchor("ok", kMoveRight);
    AddAnchor("cancel", kMoveRight);
    AddAnchor("skins", kStretchDown);
    AddAnchor("browser", kStretchRight | kStretchDown);
    AddAnchor("description", kMoveDown);
    connect(ok, &QPushButton::clicked, this, &MediaSkinsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &MediaSkinsDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_ShowHelp) m_ShowHelp(kMediaSkinsHelpTopic);
    });

    // The first row and its description are set before the signal is connected, so opening the
    // dialog does not count as picking a skin.
    list->setCurrentRow(m_Chooser.Selection());
    description->setPlainText(Q(m_Chooser.Description()));
    // A new row drops any preview still waiting on the resize timer. If the chooser turns the row
    // down, the description and the preview stay as they are.
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        StopTimer();
        if (!m_Chooser.Select(row)) return;
        description->setPlainText(Q(m_Chooser.Description()));
        QMetaObject::invokeMethod(
            this, [this] { Preview(); }, Qt::QueuedConnection);
    });
    // The first preview is queued so that it runs only once the dialog's event loop does. By then
    // ChooseSkin has set its `shown` pointer and attached the browser, both of which the preview
    // uses.
    QMetaObject::invokeMethod(
        this, [this] { Preview(); }, Qt::QueuedConnection);
}

// The timer's callback captures `this`, so it must not be left running after the dialog.
MediaSkinsDialog::~MediaSkinsDialog() { StopTimer(); }

// Hands the dialog to the chooser as its host. The chooser reaches the page builder, the browser
// and the message box through the overrides below. Stopping the timer first keeps a waiting resize
// preview from following this one.
void MediaSkinsDialog::Preview() {
    StopTimer();
    m_Chooser.Preview(*this, m_strBlankPage, m_bSavedFromUrl);
}

// Building a preview can process events, so a click on OK may arrive in the middle of one; closing
// then would take the host away from under the chooser. The waiting timer is dropped even when the
// dialog stays open. The document is marked only once closing is certain.
void MediaSkinsDialog::accept() {
    StopTimer();
    if (m_Chooser.IsBusy()) return;
    if (m_Modified) m_Modified();
    ResizableDialog::accept();
}

void MediaSkinsDialog::reject() {
    StopTimer();
    if (m_Chooser.IsBusy()) return;
    ResizableDialog::reject();
}

void MediaSkinsDialog::resizeEvent(QResizeEvent* event) {
    ResizableDialog::resizeEvent(event);
    // From the third size on, a preview for the new size is built once the
    // resizing has paused.
    if (++m_nSizeMessages < 3) return;
    // Each resize restarts the wait, so the delay counts from the last one. Resizes at 0, 200 and
    // 400 on the timer's scale lead to one preview at about 900.
    StopTimer();
    m_nTimer = platform::GetHost().StartTimer(500, [this] { Preview(); });
    // An id of 0 means that no timer was started, which is also how StopTimer reads `m_nTimer`.
    if (m_nTimer == 0) platform::GetHost().MessageBox(kNoTimerMessage, kNoTimerCaption, platform::MB_OK);
}

// Return and Enter are swallowed here, while other keys, such as Escape, keep their usual dialog
// behaviour.
void MediaSkinsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    ResizableDialog::keyPressEvent(event);
}

// Clearing the id makes repeated calls harmless, so every path can call this without knowing
// whether a timer is pending.
void MediaSkinsDialog::StopTimer() {
    if (m_nTimer) platform::GetHost().StopTimer(m_nTimer);
    m_nTimer = 0;
}

void MediaSkinsDialog::ProcessEvents() { QCoreApplication::processEvents(); }

// Only the first call has an effect. The browser becomes a child of the label and fills it without
// margins, covering the path text that Navigate still writes there.
void MediaSkinsDialog::AttachBrowser(platform::PageServer* server) {
    if (m_pBrowser) return;
    m_pBrowser = new WebBrowserCtrl(server, browser);
    auto* layout = new QVBoxLayout(browser);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pBrowser);
}

QSize MediaSkinsDialog::BrowserSize() const { return browser->size(); }

void MediaSkinsDialog::Navigate(const std::string& page) {
    // The movie file is rewritten for every preview: a page shown again is fetched again.
    const bool again = !m_ShownPages.empty() && m_ShownPages.back() == page;
    // The comparison above has to come before this push, or the last page would always equal the
    // new one. Only the latest page counts: A, A, B, A gives navigate, reload, navigate, navigate.
    m_ShownPages.push_back(page);
    browser->setText(Q(page));
    if (!m_pBrowser) return;
    if (again)
        m_pBrowser->Reload();
    else
        m_pBrowser->Navigate(page);
}

// Without a builder the path is empty, which stands for no page.
std::string MediaSkinsDialog::BuildSkinPreview(const std::string& skinName) {
    return m_BuildPreview ? m_BuildPreview(skinName) : std::string();
}

void MediaSkinsDialog::ShowMessage(const std::string& text) { platform::GetHost().Warning(text); }

// ---- The main window's commands

namespace {

// Lives as a child of the window it opens its dialogs over; the commands lose it with the window.
class MediaPlayerWindows final : public BoundWindows<editor::MediaPlayerDialogs> {
public:
    MediaPlayerWindows(editor::MediaPlayerCommands& commands, std::function<CFunDoc*()> document, HelpOpener help,
                       std::function<bool()> markOfWeb, platform::AppProfile* profile, QWidget* parent,
                       platform::PageServer* server)
        : BoundWindows(parent, {&commands.dialogs}),
          m_commands(commands),
          m_document(std::move(document)),
          m_help(std::move(help)),
          m_markOfWeb(std::move(markOfWeb)),
          m_profile(profile),
          m_parent(parent),
          m_server(server) {}

    // Cancel gives nullopt, so the caller can tell it from colours accepted unchanged.
    std::optional<editor::PlayerColourSet> ChooseColours(const editor::PlayerColourSet& start) override {
        PlayerColorDialog dialog(start, m_parent);
        dialog.m_ShowHelp = m_help;
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Values();
    }

    void PlayList(CShapeMediaPlayer& player) override {
        CFunDoc* doc = Document();
        if (!doc) return;
        // Declared before the dialog, which works through it, and so destroyed after it.
        QtComponentEditor editor(m_parent, doc->m_strDocFolder);
        editor.m_ShowHelp = m_help;
        editor.m_SetMediaFolder = [doc](const std::string& folder) { doc->m_strMediaFolder = folder; };
        PlayListDialog dialog(
            player, editor, [doc] { doc->SetModifiedFlag(true); }, m_parent);
        // The result is not looked at: closing by OK or by Cancel makes no difference here.
        dialog.exec();
    }

    // The skins' preview movie is built for the browser's size as the dialog shows it.
    std::optional<std::string> ChooseSkin(CShapeMediaPlayer& player) override {
        CFunDoc* doc = Document();
        if (!doc) return std::nullopt;
        const std::string blank = BlankPreviewPagePath(doc->GetApp()).string();
        // The builder is handed over before the dialog exists, so it captures this pointer by
        // reference and finds the dialog once the pointer is set. Until then the size would be
        // that of an empty QSize, -1 by -1.
        MediaSkinsDialog* shown = nullptr;
        MediaSkinsDialog dialog(
            doc->m_MediaPlayerStyles, player.m_strSkin,
            [doc, &shown](const std::string& skin) {
                const QSize size = shown ? shown->BrowserSize() : QSize();
                return BuildSkinPreviewPage(*doc, skin, size.width(), size.height());
            },
            blank, m_markOfWeb && m_markOfWeb(), m_profile, m_parent);
        shown = &dialog;
        if (m_server) dialog.AttachBrowser(m_server);
        dialog.m_ShowHelp = m_help;
        dialog.m_Modified = [doc] { doc->SetModifiedFlag(true); };
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        // The name is copied into the result before the dialog that holds it is destroyed.
        return dialog.SkinName();
    }

private:
    // The document is asked for anew by each command, so a change of the current document is
    // followed; null makes the command do nothing.
    CFunDoc* Document() const { return m_document ? m_document() : nullptr; }

    editor::MediaPlayerCommands& m_commands;
    std::function<CFunDoc*()> m_document;
    HelpOpener m_help;
    std::function<bool()> m_markOfWeb;
    platform::AppProfile* m_profile;
    QWidget* m_parent;
    platform::PageServer* m_server;
};

}  // namespace

void InstallMediaPlayerDialogs(editor::MediaPlayerCommands& commands, std::function<CFunDoc*()> document,
                               HelpOpener help, std::function<bool()> markOfWeb, platform::AppProfile* profile,
                               QWidget* parent, platform::PageServer* server) {
    // Nobody keeps this pointer: the parent widget owns the object and deletes it.
    new MediaPlayerWindows(commands, std::move(document), std::move(help), std::move(markOfWeb), profile, parent,
                           server);
}

// Only clears the commands' pointer; the window object itself stays until its parent goes.
void UninstallMediaPlayerDialogs(editor::MediaPlayerCommands& commands) { commands.dialogs = nullptr; }

}  // namespace glim::ui
