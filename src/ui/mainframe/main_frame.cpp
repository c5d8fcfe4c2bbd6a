#include "ui/mainframe/main_frame.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_ids.h"
#include "editor/frame/command_groups.h"
#include "editor/frame/frame_controller.h"
#include "editor/properties/properties_commands.h"
#include "ui/dialogs/library_dialogs.h"
#include "ui/properties/properties_window.h"
#include "ui/view/fun_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace glim::ui {

namespace {

app::ScreenRect ToScreenRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

QRect ToQRect(const app::ScreenRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

CMainFrame::CMainFrame(editor::FrameController& controller) : m_controller(controller) {
    setWindowTitle(app::kAppTitle);
    resize(1024, 720);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    AddCommand(file, tr("&New"), editor::cmd::ID_FILE_NEW, QKeySequence(Qt::CTRL | Qt::Key_N));
    AddCommand(file, tr("&Open..."), editor::cmd::ID_FILE_OPEN, QKeySequence(Qt::CTRL | Qt::Key_O));
    AddCommand(file, tr("&Save"), editor::cmd::ID_FILE_SAVE, QKeySequence(Qt::CTRL | Qt::Key_S));
    AddCommand(file, tr("Save &As..."), editor::cmd::ID_FILE_SAVE_AS);
    file->addSeparator();
    QMenu* exportMenu = file->addMenu(tr("Export Movie"));
    AddCommand(exportMenu, tr("As SWF (Flash Movie)..."), editor::cmd::ID_EXPORT_AS_SWF);
    file->addSeparator();
    AddCommand(file, tr("E&xit"), editor::cmd::ID_FILE_EXIT);
    connect(file, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    connect(exportMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);

    QMenu* play = menuBar()->addMenu(tr("&Play"));
    AddCommand(play, tr("Play Once"), editor::cmd::ID_PLAY_ONCE);
    AddCommand(play, tr("Play in Internal Player"), editor::cmd::ID_PLAY_LOOP, QKeySequence(Qt::CTRL | Qt::Key_Return));
    AddCommand(play, tr("Stop Play"), editor::cmd::ID_STOP_PLAY);
    AddCommand(play, tr("Fastest Speed"), editor::cmd::ID_FASTEST_SPEED)->setCheckable(true);
    play->addSeparator();
    AddCommand(play, tr("Single Step"), editor::cmd::ID_SINGLE_STEP)->setCheckable(true);
    AddCommand(play, tr("Step Forward"), editor::cmd::ID_STEP_FORWARD, QKeySequence(Qt::Key_Greater));
    AddCommand(play, tr("Step Backward"), editor::cmd::ID_STEP_BACKWARD, QKeySequence(Qt::Key_Less));
    m_actions[editor::cmd::ID_PLAY_ONCE]->setCheckable(true);
    m_actions[editor::cmd::ID_PLAY_LOOP]->setCheckable(true);
    connect(play, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    // Esc stops a preview; the action is enabled only while one plays, so Esc reaches the tools
    // at every other time.
    AddCommand(nullptr, tr("Esc Stop"), editor::cmd::ID_ESC_STOP, QKeySequence(Qt::Key_Escape));
    AddCommand(nullptr, tr("Shape Properties..."), editor::cmd::ID_VIEW_PROPERTIES, QKeySequence(Qt::CTRL | Qt::Key_F3))
        ->setCheckable(true);

    // The navigation strip: first, one back, one on, last, and the key-frame field.
    QToolBar* nav = addToolBar(tr("Navigation"));
    nav->setObjectName("NavBar");
    AddCommand(nullptr, tr("First Key Frame"), editor::cmd::ID_FIRST_KEY_FRAME);
    AddCommand(nullptr, tr("Previous Key Frame"), editor::cmd::ID_PREVIOUS_KEY_FRAME);
    AddCommand(nullptr, tr("Next Key Frame"), editor::cmd::ID_NEXT_KEY_FRAME);
    AddCommand(nullptr, tr("Last Key Frame"), editor::cmd::ID_LAST_KEY_FRAME);
    m_actions[editor::cmd::ID_FIRST_KEY_FRAME]->setIconText("|<");
    m_actions[editor::cmd::ID_PREVIOUS_KEY_FRAME]->setIconText("<");
    m_actions[editor::cmd::ID_NEXT_KEY_FRAME]->setIconText(">");
    m_actions[editor::cmd::ID_LAST_KEY_FRAME]->setIconText(">|");
    nav->addAction(m_actions[editor::cmd::ID_FIRST_KEY_FRAME]);
    nav->addAction(m_actions[editor::cmd::ID_PREVIOUS_KEY_FRAME]);
    nav->addAction(m_actions[editor::cmd::ID_NEXT_KEY_FRAME]);
    nav->addAction(m_actions[editor::cmd::ID_LAST_KEY_FRAME]);
    m_pFrameField = new QLabel(nav);
    m_pFrameField->setObjectName("KeyFrameField");
    m_pFrameField->setMinimumWidth(100);
    m_pFrameField->setFrameShape(QFrame::Panel);
    m_pFrameField->setFrameShadow(QFrame::Sunken);
    nav->addWidget(m_pFrameField);

    m_pView = new CFunView(m_controller, this);
    m_pView->onStatusText = [this](const std::string& text) { statusBar()->showMessage(QString::fromStdString(text)); };
    m_pView->onEscStop = [this] {
        m_controller.Preview().OnEscStop();
        Refresh();
    };
    m_controller.onStatusText = m_pView->onStatusText;
    m_controller.onCloseMainWindow = [this] { close(); };
    m_controller.onRunGallery = [this](editor::GalleryModel& gallery) {
        GalleryDialog dialog(gallery, m_controller.Document()->Kinds(), this);
        return dialog.exec();
    };
    m_controller.onRunStoryBoard = [this](editor::StoryBoardModel& board) {
        StoryBoardDialog dialog(board, *m_controller.Document(), this);
        dialog.exec();
    };
    m_controller.onRunInsertMovie = [this](editor::InsertMovieModel& model) {
        InsertMovieDialog dialog(model, *m_controller.Document(), this);
        return dialog.exec();
    };
    setCentralWidget(m_pView);
    statusBar();

    m_controller.onChanged = [this] { Refresh(); };
    m_pProperties = new PropertiesWindow(m_controller.Commands().Properties().Manager(), m_controller.App(), this);
    m_pView->OnInitialUpdate();
    Refresh();
}

CMainFrame::~CMainFrame() {
    m_controller.onChanged = nullptr;
    m_controller.onCloseMainWindow = nullptr;
    m_controller.onStatusText = nullptr;
    m_controller.onRunGallery = nullptr;
    m_controller.onRunStoryBoard = nullptr;
    m_controller.onRunInsertMovie = nullptr;
    m_controller.SetView(nullptr);
}

QAction* CMainFrame::AddCommand(QMenu* menu, const QString& text, int commandId, const QKeySequence& shortcut) {
    auto* action = new QAction(text, this);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    action->setData(commandId);
    connect(action, &QAction::triggered, this, [this, commandId] { OnCommand(commandId); });
    if (menu)
        menu->addAction(action);
    else
        addAction(action);
    // Two actions on one id would leave one of them unreachable.
    Q_ASSERT(m_actions.count(commandId) == 0);
    m_actions[commandId] = action;
    return action;
}

QAction* CMainFrame::Action(int commandId) const {
    auto it = m_actions.find(commandId);
    return it == m_actions.end() ? nullptr : it->second;
}

app::WindowPlacement CMainFrame::CurrentPlacement() const {
    app::WindowPlacement p;
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    p.normal = ToScreenRect(normal);
    if (isMinimized())
        p.showCmd = app::kShowMinimized;
    else if (isMaximized())
        p.showCmd = app::kShowMaximized;
    else
        p.showCmd = app::kShowNormal;
    return p;
}

void CMainFrame::ApplyPlacement(const app::WindowPlacement& placement) {
    setGeometry(ToQRect(placement.normal));
    if (placement.showCmd == app::kShowMaximized) setWindowState(windowState() | Qt::WindowMaximized);
}

app::ScreenRect CMainFrame::WorkArea() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? ToScreenRect(s->availableGeometry()) : app::ScreenRect{0, 0, 1024, 768};
}

void CMainFrame::OnCommand(int commandId) {
    if (commandId == editor::cmd::ID_FILE_EXIT) {
        close();
        return;
    }
    m_controller.ExecuteCommand(commandId);
    Refresh();
}

void CMainFrame::Refresh() {
    UpdateTitle();
    UpdateCommandStates();
    if (m_pFrameField) m_pFrameField->setText(" " + QString::number(m_controller.GetCurrentFrameIndex() + 1));
    if (m_pView) m_pView->update();
}

void CMainFrame::RefreshPanes(unsigned flags) {
    if (flags & platform::REFRESH_TITLE) UpdateTitle();
    if (flags & platform::REFRESH_TOOLBARS) UpdateCommandStates();
    if ((flags & platform::REFRESH_VIEW) && m_pView) m_pView->update();
    if (flags & platform::REFRESH_PROPERTIES) m_controller.Commands().Properties().Manager().RequestRefresh();
}

void CMainFrame::UpdateCommandStates() {
    for (auto& [id, action] : m_actions) {
        action->setEnabled(m_controller.IsCommandEnabled(id));
        if (action->isCheckable()) action->setChecked(m_controller.IsCommandChecked(id));
    }
}

void CMainFrame::UpdateTitle() {
    setWindowTitle(QString::fromStdString(m_controller.TitleTemplate()));
    setWindowModified(m_controller.DocumentModified());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // While a preview plays the close only stops it; the window closes when the preview is over.
    if (m_controller.Preview().OnCloseRequested()) {
        event->ignore();
        return;
    }
    if (m_closeHandler && !m_closeHandler(*this)) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace glim::ui
