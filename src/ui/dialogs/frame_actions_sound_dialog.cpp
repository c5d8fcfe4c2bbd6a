#include "ui/dialogs/frame_actions_sound_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/context/editor_context.h"
#include "ui/dialogs/action_list_font.h"
#include "ui/dialogs/sound_dialog.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace fac = editor::frame_actions_cmd;

FrameActionsSoundDialog::FrameActionsSoundDialog(editor::EditorContext& frame, CKeyFrame& keyFrame, bool script,
                                                 std::function<bool(Action& action, bool isNew)> editAction,
                                                 QWidget* parent)
    : QDialog(parent), m_Actions(frame, keyFrame, script) {
    m_Actions.editAction = std::move(editAction);
    setWindowTitle(editor::kFrameActionsSoundCaption);
    auto* layout = new QVBoxLayout(this);
    tabs = new QTabWidget(this);
    layout->addWidget(tabs);

    auto* page = new QWidget(tabs);
    auto* column = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    const struct {
        QToolButton** button;
        const char* text;
        const char* name;
        int tip;
        int command;
        StripPicture picture;
    } rows[] = {{&add, "add", "Add", 0, fac::kAdd, StripPicture::Add},
                {&edit, "edit", "Edit", 1, fac::kEdit, StripPicture::Edit},
                {&remove, "Del", "Delete", 2, fac::kDelete, StripPicture::Delete},
                {&up, "up", "Up", 3, fac::kUp, StripPicture::Up},
                {&down, "down", "Down", 4, fac::kDown, StripPicture::Down},
                {&help, "help", "Help", 5, fac::kHelp, StripPicture::Help}};
    for (const auto& row : rows) {
        auto* b = new QToolButton(page);
        b->setText(row.text);
        b->setObjectName(row.name);
        b->setToolTip(editor::kFrameActionTips[row.tip]);
        SetStripPicture(b, row.picture);
        buttons->addWidget(b);
        *row.button = b;
        if (row.command == fac::kAdd) {
            connect(b, &QToolButton::clicked, this, [this] {
                QMenu* menu = BuildAddMenu();
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(add->mapToGlobal(add->rect().bottomLeft()));
            });
        } else {
            connect(b, &QToolButton::clicked, this, [this, command = row.command] { RunCommand(command); });
        }
    }
    buttons->addStretch(1);
    list = new QListWidget(page);
    UseActionListFont(*list, frame.App());
    list->setObjectName("Actions");
    column->addWidget(list, 1);
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_bFilling) return;
        m_Actions.Select(row);
        ShowLines();
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_Actions.EditAt(list->row(item));
        ShowLines();
    });
    tabs->addTab(page, "Actions");

    // The Sound dialog becomes the second page; its own closing button is not needed there.
    sound = new SoundDialog(frame, tabs, &keyFrame);
    sound->setWindowFlags(Qt::Widget);
    if (auto* closing = sound->findChild<QDialogButtonBox*>()) closing->hide();
    // Escape on the page ends the whole window, not the page.
    connect(sound, &QDialog::finished, this, [this] { reject(); });
    tabs->addTab(sound, "Sound");

    ShowLines();
    if (m_Actions.AutoScript()) QTimer::singleShot(editor::kScriptStartDelayMs, this, [this] { StartScript(); });
}

bool FrameActionsSoundDialog::Changed() const { return m_Actions.Changed() || sound->Model().Changed(); }

void FrameActionsSoundDialog::ShowLines() {
    m_bFilling = true;
    list->clear();
    for (const std::string& line : m_Actions.Lines()) list->addItem(QString::fromStdString(line));
    list->setCurrentRow(m_Actions.Selected());
    m_bFilling = false;
    edit->setEnabled(m_Actions.CanEdit());
    remove->setEnabled(m_Actions.CanDelete());
    up->setEnabled(m_Actions.CanMoveUp());
    down->setEnabled(m_Actions.CanMoveDown());
}

QMenu* FrameActionsSoundDialog::BuildAddMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName("AddActionMenu");
    for (const editor::score::ScoreMenuItem& item : m_Actions.AddMenu()) {
        if (item.id == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(item.text);
        a->setEnabled(m_Actions.IsMenuItemEnabled(item.id));
        connect(a, &QAction::triggered, this, [this, id = item.id] { RunCommand(id); });
    }
    return menu;
}

void FrameActionsSoundDialog::RunCommand(int command) {
    m_Actions.RunCommand(command);
    ShowLines();
}

void FrameActionsSoundDialog::StartScript() {
    if (m_bScriptStarted) return;
    m_bScriptStarted = true;
    if (const int command = m_Actions.ScriptStartCommand()) RunCommand(command);
}

bool RunFrameActionsSoundDialog(editor::EditorContext& frame, CKeyFrame& keyFrame, bool script,
                                std::function<bool(Action& action, bool isNew)> editAction, QWidget* parent) {
    FrameActionsSoundDialog dialog(frame, keyFrame, script, std::move(editAction), parent);
    dialog.exec();
    // However the window was closed, the key frame keeps its changes, and the opener is told.
    return dialog.Changed();
}

}  // namespace glim::ui
