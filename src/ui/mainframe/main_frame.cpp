#include "ui/mainframe/main_frame.h"
#include "ui/widgets/clear_of_bars.h"
#include "ui/widgets/program_icon.h"
#include "ui/widgets/title_bar_width.h"

#include "actions/action.h"
#include "actions/action_edit.h"
#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/swf_effects3d_preview.h"
#include "editor/bars/top_bars.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/component_dialog_commands.h"
#include "editor/commands/component_row_commands.h"
#include "editor/commands/effect_commands.h"
#include "editor/commands/grid_commands.h"
#include "editor/commands/import_commands.h"
#include "editor/commands/media_player_commands.h"
#include "editor/commands/movie_commands.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/commands/scene_commands.h"
#include "editor/commands/symbol_commands.h"
#include "editor/commands/tool_commands.h"
#include "editor/commands/tracker_commands.h"
#include "editor/commands/tutorial_commands.h"
#include "editor/commands/view_option_commands.h"
#include "editor/controller/main_window_controller.h"
#include "editor/controller/mode_bars.h"
#include "editor/dialogs/preview_web_interfaces.h"
#include "editor/dialogs/text_effects_templates.h"
#include "editor/properties/properties_commands.h"
#include "editor/state/help_windows.h"
#include "editor/state/main_window_shell.h"
#include "editor/structure/movie_tree.h"
#include "editor/structure/symbol_library.h"
#include "editor/table/command_ids.h"
#include "editor/table/command_table.h"
#include "editor/tools/add_clip_art.h"
#include "editor/tools/choosers/ease_preview.h"
#include "editor/tools/play_page_commands.h"
#include "editor/tools/selection_commands.h"
#include "editor/tools/shape_view_commands.h"
#include "editor/tools/text/add_text_tool.h"
#include "render/canvas/raster_canvas.h"
#include "render/text/installed_fonts.h"
#include "ui/dialogs/action_edit_dialog.h"
#include "ui/dialogs/action_editors.h"
#include "ui/dialogs/actions_sounds_overview_dialog.h"
#include "ui/dialogs/add_clip_art_dialog.h"
#include "ui/dialogs/add_movie_to_page_dialog.h"
#include "ui/dialogs/blend_mode_dialog.h"
#include "ui/dialogs/button_actions_dialog.h"
#include "ui/dialogs/cannot_find_file_dialog.h"
#include "ui/dialogs/capture_dialogs.h"
#include "ui/dialogs/chooser_dialogs.h"
#include "ui/dialogs/clip_dialogs.h"
#include "ui/dialogs/colour_fill_dialog.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/component_dialogs.h"
#include "ui/dialogs/configure_wizard_dialogs.h"
#include "ui/dialogs/dependencies_dialog.h"
#include "ui/dialogs/drawing_choosers.h"
#include "ui/dialogs/drawing_option_dialogs.h"
#include "ui/dialogs/effect_menu_dialogs.h"
#include "ui/dialogs/effect_windows.h"
#include "ui/dialogs/export_dialogs.h"
#include "ui/dialogs/frame_actions_sound_dialog.h"
#include "ui/dialogs/frame_preview_popup.h"
#include "ui/dialogs/gradient_dialog.h"
#include "ui/dialogs/help_dialog.h"
#include "ui/dialogs/history_list_window.h"
#include "ui/dialogs/import_choice_dialog.h"
#include "ui/dialogs/import_dialogs.h"
#include "ui/dialogs/library_windows.h"
#include "ui/dialogs/media_player_dialogs.h"
#include "ui/dialogs/motion_path_dialog.h"
#include "ui/dialogs/movie_settings_dialogs.h"
#include "ui/dialogs/navigation_overview_dialog.h"
#include "ui/dialogs/numeric_transform_dialog.h"
#include "ui/dialogs/play_portion_dialog.h"
#include "ui/dialogs/preferences_dialog.h"
#include "ui/dialogs/preloader_tween_dialogs.h"
#include "ui/dialogs/property_row_dialogs.h"
#include "ui/dialogs/slide_dialogs.h"
#include "ui/dialogs/small_value_dialogs.h"
#include "ui/dialogs/sound_dialog.h"
#include "ui/dialogs/swf_import_report_dialog.h"
#include "ui/dialogs/text_effects_dialog.h"
#include "ui/dialogs/text_font_dialog.h"
#include "ui/dialogs/web_code_dialogs.h"
#include "ui/dialogs/wizard_dialogs.h"
#include "ui/mainframe/choice_dialogs.h"
#include "ui/mainframe/popup_menu.h"
#include "ui/mainframe/status_prompts.h"
#include "ui/mainframe/tool_colour_window.h"
#include "ui/mainframe/tool_palette.h"
#include "ui/mainframe/top_bars.h"
#include "ui/preview/capture_window.h"
#include "ui/preview/play_page_dialogs.h"
#include "ui/preview/preview_page_pane.h"
#include "ui/preview/web_interfaces_dialog.h"
#include "ui/properties/properties_window.h"
#include "ui/score/score_dialog.h"
#include "ui/structure/structure_windows.h"
#include "ui/view/fun_view.h"
#include "ui/widgets/menu_look_style.h"
#include "ui/widgets/toolbar_pictures.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <span>

namespace glim::ui {

namespace {

using editor::palettes::Slot;

app::ScreenRect ToScreenRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

QRect ToQRect(const app::ScreenRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// The table's key names in Qt's terms.
QKeySequence KeysOf(std::string_view keys) {
    QString text = FromView(keys);
    text.replace("Ctrl+Enter", "Ctrl+Return");
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

// The commands whose actions show a check mark.
bool IsCheckable(int id) {
    switch (id) {
        case editor::cmd::ID_VIEW_SCORE:
        case editor::cmd::ID_PLAY_ONCE:
        case editor::cmd::ID_PLAY_LOOP:
        case editor::cmd::ID_FASTEST_SPEED:
        case editor::cmd::ID_SINGLE_STEP:
        case editor::cmd::ID_ANTIALIASED:
        case editor::cmd::ID_VIEW_TOOLS:            // Views/Tools
        case editor::cmd::ID_SET_CLOSED:            // Last Segment Closed
        case editor::cmd::ID_FILLED_SHAPE:          // Filled Shape
        case editor::cmd::ID_TRANSPARENT_FILL:      // Transparent Fill
        case editor::cmd::ID_SELECTION_AREA_SMALL:  // Points/Selection Area
        case editor::cmd::ID_SELECTION_AREA_MEDIUM:
        case editor::cmd::ID_SELECTION_AREA_BIG:
        case editor::cmd::ID_HIDE_SELECTION:  // Points/Hide Selection
        case editor::cmd::ID_VIEW_PARENT_MOVIE:
        case editor::cmd::ID_HELP_INTERACTIVE_TUTORIAL:
        case editor::cmd::ID_ONION_SKINNING:
        // Shapes/Selection Scope: the scope in force.
        case editor::cmd::ID_SCOPE_THIS_FRAME:
        case editor::cmd::ID_SCOPE_ALL_FRAMES:
        case editor::cmd::ID_SCOPE_TO_FIRST:
        case editor::cmd::ID_SCOPE_TO_LAST:
            return true;
        default:
            return editor::bars::SkillLevels::IsLevelCommand(id) || editor::palettes::IsMouseToolCommand(id);
    }
}

constexpr int kPlayMovie = editor::cmd::ID_PLAY_MOVIE;
constexpr int kAddFrame = editor::cmd::ID_ADD_FRAME;
constexpr int kExportForWeb = editor::cmd::ID_EXPORT_FOR_WEB;
constexpr int kViewsTools = editor::cmd::ID_VIEW_TOOLS;

// The structure panes live as a child object of the window.
StructureWindows* StructureWindowsOf(const QObject& window) {
    return window.findChild<StructureWindows*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

CMainFrame::CMainFrame(editor::MainWindowController& controller)
    : m_controller(controller),
      m_context(controller),
      m_placement(controller.App().m_nXToolsDlg, controller.App().m_nYToolsDlg) {
    RegisterOwnCommands();
    setWindowTitle(app::kAppTitle);
    setWindowIcon(ProgramIcon());
    // The program's windows show their titles and their lists' entries whole.
    QApplication::instance()->installEventFilter(new TextRoomFilter(this));
    resize(1024, 720);
    setMenuBar(new CMenuBarXP(this));
    AddCommandActions();
    BuildClassicToolBar();
    ShowPromptsOfDisabledRows(*this);
    CreateView();
    // The dialogs' help buttons, whichever help window the controller has when they are pressed.
    auto showHelp = [this](const std::string& topic) { editor::ShowHelpTopic(m_controller.helpWindows, topic); };
    auto focusView = [this] {
        if (m_pView) m_pView->setFocus();
    };
    auto profile = [this] { return m_pProfile; };
    // First, as the dialogs' help buttons take its help function; with About, Tip of the Day, the
    // hints and the tutorial's sheet, whose posted commands run once its page has changed.
    InstallHelpWindows(m_controller, this, profile, focusView,
                       [this](int id) { QTimer::singleShot(0, this, [this, id] { OnCommand(id); }); });
    // The Wizards bar's first step: Movie Settings, the slide show and the effect wizards.
    InstallWizardDialogs(m_controller, this, profile);
    // File/Configure... and Diagnose Server Problems...
    InstallConfigureWizards(m_controller, this, [this] { return m_pScore != nullptr; });
    // A gallery, Insert Movie, the Story Board and the text effects templates.
    InstallLibraryDialogs(m_controller, this);
    // Add Clip Art, the shape count, line style, Ease In/Out and embedded font choosers.
    InstallDrawingChoosers(m_controller, this);
    editor::InstallTextAndFontDialog(m_controller, [this](editor::TextFontChoice& choice) {
        return RunTextFontDialog(choice, m_controller.App().m_nCharSet,
                                 editor::HelpTopicShower(m_controller.helpWindows), this);
    });
    // The Effects menu's dialogs on the selected shape, Drop Shadow and the quick commands' options.
    InstallEffectDialogs(m_controller, this, profile);
    // The Play menu's windows, the web page dialogs, movie size, speed and play folder, captures.
    InstallPlayPageDialogs(m_controller, this);
    // Preloader, Default Tweens and Frame Duration, after which the view takes the focus back.
    InstallPreloaderTweenDialogs(m_controller, this, focusView);
    ConnectDependenciesDialog(m_controller.Commands().Dependencies(), this);
    ConnectExportDialogs(m_controller.Commands().ExportDialogs(), this);
    // Component scripts and colours, Frame Actions, the overviews and the Simple Task Assistant.
    InstallActionEditors(m_controller, this, profile);
    // The Button Actions, Button Sound and Button Actions and Sounds dialogs, and the edited button.
    InstallButtonDialogs(m_controller, this, profile);
    InstallHistoryLists(m_controller, this, [this](int id) { return ListsBarButton(id); });
    InstallMotionPathDialog(m_controller.Commands().MotionPath(), showHelp, profile, this);
    // The name boxes, the Scenes dialog and Preferences.
    InstallChoiceDialogs(m_controller, this);
    setCentralWidget(m_pView);
    ShowStatusBarBySetting();
    CreateColourWindows();
    m_bars.window = &m_barWindow;
    // The editing modes bring their bars: symbol levels, bones and the preview.
    m_modeBars.window = &m_barWindow;
    // After an undo the panel shows the values the view has just drawn.
    m_pView->onRefreshProperties = [this] { m_controller.Commands().Properties().Manager().RequestRefresh(); };
    m_slots.window = &m_barWindow;
    m_levels.SetStartMenu();
    m_levels.CreateStartBars();
    // The editor reaches the window's own bars, palettes and tool windows.
    m_controller.windowShell = &m_shell;
    m_pProperties = new PropertiesWindow(m_controller.Commands().Properties().Manager(), m_controller.App(), this);
    m_pProperties->ShareKeys(*this);
    (new StructureWindows(m_controller, this))->onEditorMoved = [this] { Refresh(); };
    // Small value dialogs, depth and group choosers, empty button state, name and copy questions.
    InstallSmallValueDialogs(m_controller, this);
    InstallPropertyRowDialogs(m_controller, this);
    // Movie clip actions, parameters and documentation, Rename and the symbols' descriptions.
    InstallClipDialogs(m_controller, this, profile);
    // Moved images and sounds of the documents opened and the movies inserted.
    if (CFunDoc* doc = m_controller.Document()) {
        InstallCannotFindFileDialog(*doc, this);
        InstallSwfImportReport(*doc, this);
    }
    auto document = [this] { return m_controller.Document(); };
    // File/Import...'s kind and the import dialogs, "As SVG" and "Background Image...".
    InstallImportDialogs(m_controller.Commands().Imports(), document, showHelp, this);
    InstallMediaPlayerDialogs(
        m_controller.Commands().MediaPlayer(), document, showHelp,
        [this] { return m_controller.App().m_bMarkOfWeb != 0; }, m_pProfile, this,
        &m_controller.Commands().PlayPages().pageServer);
    InstallComponentDialogs(m_controller.Commands().ComponentDialogs(), document, showHelp, this);
    m_pView->OnInitialUpdate();
    Refresh();
}

// Every key of the accelerator table, whether or not a menu shows its command, and the
// commands of the bars that no menu carries.
void CMainFrame::AddCommandActions() {
    for (const editor::cmd::Accelerator& a : editor::cmd::Accelerators()) {
        QAction* action = EnsureAction(a.id, ToolTipText(a.id));
        QList<QKeySequence> keys = action->shortcuts();
        keys.append(KeysOf(a.keys));
        action->setShortcuts(keys);
    }
    for (int id :
         std::initializer_list<int>{editor::cmd::ID_FIRST_KEY_FRAME, editor::cmd::ID_LAST_KEY_FRAME, kPlayMovie,
                                    kAddFrame, editor::cmd::ID_DELETE_FRAME, editor::cmd::ID_FRAME_DURATION,
                                    editor::cmd::ID_SELECT_SCENE, editor::cmd::ID_ESC_STOP, editor::cmd::ID_LEVEL_BASIC,
                                    editor::cmd::ID_LEVEL_ADVANCED, editor::cmd::ID_LEVEL_OTHER})
        EnsureAction(id, ToolTipText(id));
}

// The drawing view, its status texts, Esc and pop-up menus.
void CMainFrame::CreateView() {
    m_pView = new CFunView(m_controller, this);
    m_pView->onStatusText = [this](const std::string& text) { statusBar()->showMessage(QString::fromStdString(text)); };
    m_pView->onEscStop = [this] {
        m_controller.Preview().OnEscStop();
        Refresh();
    };
    m_pView->onPopupMenu = [this](int menuId, QPoint global) {
        const std::vector<editor::cmd::MenuNode> menu = editor::cmd::BuildMenu(menuId);
        if (menu.empty()) return;
        std::vector<PopupItem> items;
        for (const editor::cmd::MenuNode& node : menu.front().items)
            items.push_back({node.id, node.IsSeparator() ? nullptr : node.text.c_str()});
        QMenu* popup = BuildPopupMenu(
            this, items, "ViewPopup", [this](int id) { return IsEnabled(id); }, [this](int id) { OnCommand(id); });
        popup->popup(global);
    };
}

// The Tools palette's colour and thickness panels and their floating colour window (497).
void CMainFrame::CreateColourWindows() {
    m_pColourWindows = std::make_unique<ToolColourWindows>(m_controller, this, [this] {
        std::vector<CToolPalette*> open;
        for (const auto& [slot, palette] : m_palettes) open.push_back(palette);
        return open;
    });
}

CMainFrame::~CMainFrame() {
    if (m_controller.windowShell == &m_shell) m_controller.windowShell = nullptr;
    m_pColourWindows.reset();
    m_bars.window = nullptr;
    m_modeBars.window = nullptr;
    m_slots.window = nullptr;
    InstallSmallValueDialogs(m_controller, nullptr);
    InstallPropertyRowDialogs(m_controller, nullptr);
    InstallClipDialogs(m_controller, nullptr);
    if (CFunDoc* doc = m_controller.Document()) {
        InstallCannotFindFileDialog(*doc, nullptr);
        InstallSwfImportReport(*doc, nullptr);
    }
    UninstallImportDialogs(m_controller.Commands().Imports());
    UninstallMediaPlayerDialogs(m_controller.Commands().MediaPlayer());
    UninstallComponentDialogs(m_controller.Commands().ComponentDialogs());
    InstallButtonDialogs(m_controller, nullptr);
    UninstallActionEditors(m_controller);
    UninstallChoiceDialogs(m_controller);
    UninstallMotionPathDialog(m_controller.Commands().MotionPath());
    UninstallHelpWindows(m_controller, this);
    m_controller.configureWizards = nullptr;
    editor::InstallTextAndFontDialog(m_controller, nullptr);
    if (m_pNumeric) {
        m_pNumeric->onClosed = nullptr;
        delete m_pNumeric;
    }
    m_controller.SetView(nullptr);
}

QAction* CMainFrame::EnsureAction(int commandId, const QString& text) {
    auto it = m_actions.find(commandId);
    if (it != m_actions.end()) return it->second;
    // A command no menu names is called by its tip.
    const QString tip = ToolTipText(commandId);
    const QString name = !text.isEmpty() ? text : !tip.isEmpty() ? tip : QString::number(commandId);
    auto* action = new QAction(name, this);
    action->setData(commandId);
    action->setCheckable(IsCheckable(commandId));
    if (!tip.isEmpty()) action->setToolTip(tip);
    // Menus and bars show it in the status bar while the pointer is on the command.
    action->setStatusTip(StatusPromptText(commandId));
    connect(action, &QAction::triggered, this, [this, commandId] { OnCommand(commandId); });
    // The window holds every action, so its keys work wherever the menu is.
    addAction(action);
    m_actions[commandId] = action;
    return action;
}

void CMainFrame::BuildClassicToolBar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QString("ClassicToolBar%1").arg(editor::bars::kClassicToolBar));
    bar->setFloatable(true);
    bar->setMovable(true);
    addToolBar(Qt::TopToolBarArea, bar);
    const std::span<const int> buttons = editor::bars::ClassicToolBarButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int id = buttons[i];
        // A button of its own, with its picture of the bar's strip, which the menus show beside
        // the command's item.
        const QString tip = ToolTipText(id);
        auto* button = new QAction(tip, bar);
        button->setIcon(Pictures(PictureStrip::ClassicToolBar).Icon(static_cast<int>(i)));
        button->setData(id);
        button->setToolTip(tip);
        button->setStatusTip(StatusPromptText(id));
        connect(button, &QAction::triggered, this, [this, id] { OnCommand(id); });
        // It follows the enabled state of the window's action of the command.
        QAction* command = EnsureAction(id, QString());
        button->setEnabled(command->isEnabled());
        connect(command, &QAction::changed, button, [button, command] { button->setEnabled(command->isEnabled()); });
        bar->addAction(button);
    }
    bar->hide();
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
    if (!m_bRunning) {
        PostCommand(commandId);
        return;
    }
    // A preview plays inside the command that started it and reads the user's input meanwhile; what
    // the user chooses then (Esc, Stop) must reach it at once, not after the preview ends.
    RunCommand(commandId);
    Refresh();
}

void CMainFrame::PostCommand(int commandId) {
    m_posted.push_back(commandId);
    // A command posted while one runs waits for it.
    if (m_bRunning) return;
    m_bRunning = true;
    while (!m_posted.empty()) {
        const int id = m_posted.front();
        m_posted.pop_front();
        RunCommand(id);
    }
    m_bRunning = false;
    Refresh();
}

const CMainFrame::OwnCommand CMainFrame::kOwnCommands[] = {
    {editor::cmd::ID_FILE_EXIT, &CMainFrame::RunExit, nullptr},
    {kViewsTools, &CMainFrame::RunViewsTools, &CMainFrame::NotPlaying},
    {kPlayMovie, &CMainFrame::RunBarPopup, &CMainFrame::EditGuard},
    {kAddFrame, &CMainFrame::RunBarPopup, &CMainFrame::EditGuard},
    {kExportForWeb, &CMainFrame::RunBarPopup, &CMainFrame::NotPlaying},
    {FrameBars::kPaletteLibraries, &CMainFrame::RunBarPopup, &CMainFrame::NotPlaying},
    {FrameBars::kPaletteEffects, &CMainFrame::RunBarPopup, &CMainFrame::NotPlaying},
    {editor::cmd::ID_VIEW_SCORE, &CMainFrame::RunViewScore, &CMainFrame::EditGuard},
    {editor::cmd::ID_CLOSE_SCORE, &CMainFrame::RunCloseScore, nullptr},
};

const CMainFrame::OwnCommand* CMainFrame::FindOwnCommand(int commandId) {
    for (const OwnCommand& own : kOwnCommands)
        if (own.id == commandId) return &own;
    return nullptr;
}

void CMainFrame::RegisterOwnCommands() {
    m_levelCommands.enabled = [this](int id) {
        return m_levels.IsEnabled(id, m_controller.Preview().IsPlaying(), false, m_controller.m_bBusy,
                                  m_controller.IsMainMovieCurrent());
    };
    m_levelCommands.run = [this](int id) {
        if (IsEnabled(id)) m_levels.Execute(id);
        // The window runs the level switch itself: the tutorial hears of it as of any command.
        m_controller.Commands().Tutorial().AfterChange();
        return true;
    };
    m_levelCommands.checked = [this](int id) { return m_levels.IsChecked(id); };

    m_frameCommands.enabled = [this](int id) {
        const OwnCommand* own = FindOwnCommand(id);
        return own->enabled ? (this->*own->enabled)(id) : m_controller.IsCommandEnabled(id);
    };
    m_frameCommands.run = [this](int id) {
        (this->*FindOwnCommand(id)->run)(id);
        return true;
    };
    m_frameCommands.checked = [this](int id) {
        return id == kViewsTools ? m_slots.ToolsChecked() : m_pScore != nullptr;
    };

    m_structureCommands.enabled = [this](int id) {
        const StructureWindows* structure = StructureWindowsOf(*this);
        return structure && structure->IsEnabled(id);
    };
    m_structureCommands.run = [this](int id) {
        if (StructureWindows* structure = StructureWindowsOf(*this)) structure->Execute(id);
        Refresh();
        return true;
    };
    m_structureCommands.checked = [this](int id) {
        const StructureWindows* structure = StructureWindowsOf(*this);
        return structure && structure->IsChecked(id);
    };

    // The first claim of an id keeps it: the level switches, then the window's own commands, then
    // the structure windows'.
    m_ownCommands.Handle(editor::bars::SkillLevels::LevelCommands(), m_levelCommands);
    m_ownCommands.Check(editor::bars::SkillLevels::LevelCommands(), m_levelCommands);
    for (const OwnCommand& own : kOwnCommands) m_ownCommands.Handle(own.id, m_frameCommands);
    m_ownCommands.Check(kViewsTools, m_frameCommands);
    m_ownCommands.Check(editor::cmd::ID_VIEW_SCORE, m_frameCommands);
    m_ownCommands.Handle(StructureWindows::CommandIds(), m_structureCommands);
    m_ownCommands.Check(StructureWindows::CommandIds(), m_structureCommands);
}

void CMainFrame::RunCommand(int commandId) {
    // A new command ends the fly-out bar; Exit leaves it to the close.
    if (commandId != editor::cmd::ID_FILE_EXIT) m_barWindow.CloseFlyout();
    if (editor::CommandHandler* own = m_ownCommands.HandlerOf(commandId)) {
        own->RunCommand(commandId);
        return;
    }
    m_controller.ExecuteCommand(commandId);
    // The properties panel reads the restored values once the view has drawn them.
    if (m_pView && (commandId == editor::cmd::ID_EDIT_UNDO || commandId == editor::cmd::ID_EDIT_REDO))
        m_pView->m_bRefreshAfterUndo = 1;
}

void CMainFrame::RunExit(int) { close(); }

void CMainFrame::RunViewsTools(int) {
    if (!m_controller.Preview().IsPlaying()) m_slots.ToggleTools(m_controller.m_bBusy);
}

void CMainFrame::RunBarPopup(int commandId) {
    if (IsEnabled(commandId)) m_barWindow.DropBarPopup(commandId);
}

void CMainFrame::RunViewScore(int) {
    // The command opens the score, or closes it when it is open.
    if (m_controller.Preview().IsPlaying()) return;
    if (m_pScore)
        CloseScore();
    else
        ShowScore();
}

void CMainFrame::RunCloseScore(int) { CloseScore(); }

bool CMainFrame::NotPlaying(int) const { return !m_controller.Preview().IsPlaying(); }

bool CMainFrame::EditGuard(int) const { return editor::CommandContext(m_controller).EditGuard(); }

bool CMainFrame::IsEnabled(int commandId) const {
    if (const editor::CommandHandler* own = m_ownCommands.HandlerOf(commandId)) return own->IsCommandEnabled(commandId);
    return m_controller.IsCommandEnabled(commandId);
}

bool CMainFrame::HasHandler(int commandId) const {
    return m_ownCommands.HandlerOf(commandId) || m_controller.HasHandler(commandId);
}

bool CMainFrame::IsChecked(int commandId) const {
    if (const editor::CommandHandler* own = m_ownCommands.CheckerOf(commandId)) return own->IsCommandChecked(commandId);
    return m_controller.IsCommandChecked(commandId);
}

QWidget* CMainFrame::ListsBarButton(int commandId) const {
    // The button of the lists bar or mode bar on show.
    QAction* action = Action(commandId);
    QWidget* button = m_pListsBar && action ? m_pListsBar->widgetForAction(action) : nullptr;
    for (const auto& [id, bar] : m_modeBarWidgets)
        if (!button && bar && bar->isVisible() && action) button = bar->widgetForAction(action);
    return button;
}

// Shown or hidden as the setting says; Views/Status Bar changes the setting.
void CMainFrame::ShowStatusBarBySetting() { statusBar()->setVisible(m_controller.App().m_bStatusBarOn != 0); }

void CMainFrame::Refresh() {
    UpdateTitle();
    ShowStatusBarBySetting();
    UpdateCommandStates();
    m_levelWindow.RefreshNavBar();
    for (auto& [slot, palette] : m_palettes) palette->UpdateButtons();
    if (m_pColourWindows) m_pColourWindows->RefreshPanels();
    if (m_pListsBar) m_pListsBar->SelectZoom(m_controller.Stage().Zoom());
    for (const auto& [id, bar] : m_modeBarWidgets) m_barWindow.UpdateModeBar(id);
    if (m_pView) m_pView->update();
    if (StructureWindows* structure = StructureWindowsOf(*this)) structure->ScheduleRefresh();
    if (m_pScore) m_pScore->RefreshFromFrame();
}

void CMainFrame::ShowScore() {
    if (!m_pScore) {
        m_pScore = new ScoreDialog(m_controller, m_pProfile, this);
        m_pScore->Model().hooks.postCommand = [this](int id) { PostCommand(id); };
        // What the score changes in the document goes through the editor's change, which makes
        // the current frame's links again before the view draws it.
        m_pScore->onChanged = [this] { m_controller.InvalidateView(); };
        // The main menu's keys work while the score has the focus.
        m_pScore->addActions(actions());
        // The page shown last in this run comes back.
        m_pScore->ShowPage(m_nScorePage);
        m_pScore->ShowAtStoredPlace();
    }
    // Open when the editor closes, the score opens again at the next start.
    m_controller.App().m_bShowScore = 1;
    if (m_pScore->TitleBar()) m_pScore->TitleBar()->hide();
    m_pScore->show();
    m_pScore->raise();
    // Shown over the window, it leaves the navigation and status bars uncovered.
    if (const QPoint clear = PlaceClearOfBars(*m_pScore); clear != m_pScore->pos()) m_pScore->move(clear);
}

void CMainFrame::CloseScore() {
    if (m_pScore) {
        m_nScorePage = m_pScore->Model().m_nCurrentPage;
        // Hidden, the window keeps its size in the profile when the user resized it.
        m_pScore->hide();
        m_pScore->deleteLater();
    }
    m_pScore = nullptr;
    m_controller.App().m_bShowScore = 0;
}

void CMainFrame::RefreshPanes(unsigned flags) {
    if (flags & platform::REFRESH_TITLE) UpdateTitle();
    if (flags & platform::REFRESH_STATUSBAR) ShowStatusBarBySetting();
    if (flags & platform::REFRESH_TOOLBARS) {
        UpdateCommandStates();
        m_barWindow.ShowWizardStep();
    }
    if ((flags & platform::REFRESH_VIEW) && m_pView) m_pView->update();
    if (flags & platform::REFRESH_PROPERTIES) m_controller.Commands().Properties().Manager().RequestRefresh();
    if ((flags & platform::REFRESH_SCORE) && m_pScore) m_pScore->Model().RefreshAll();
    if ((flags & platform::REFRESH_PALETTES) && m_pColourWindows) m_pColourWindows->RefreshPanels();
}

void CMainFrame::UpdateCommandStates() {
    for (auto& [id, action] : m_actions) {
        action->setEnabled(IsEnabled(id));
        if (action->isCheckable()) action->setChecked(IsChecked(id));
    }
    // Hide Shapes reads Show Shapes while shapes are hidden.
    if (QAction* hide = Action(editor::cmd::ID_HIDE_SHAPES))
        hide->setText(QString::fromStdString(m_controller.Commands().ShapeView().HideShapesText()));
}

void CMainFrame::UpdateTitle() {
    setWindowTitle(QString::fromStdString(m_controller.Window().TitleTemplate()));
    setWindowModified(m_controller.Window().DocumentModified());
}

void CMainFrame::ShowToolsPalette() { m_levels.ShowToolsPalette(); }

CToolPalette* CMainFrame::Palette(Slot slot) const {
    auto it = m_palettes.find(slot);
    return it == m_palettes.end() ? nullptr : it->second;
}

CModeBar* CMainFrame::ModeBar(int barId) const {
    auto it = m_modeBarWidgets.find(barId);
    return it == m_modeBarWidgets.end() ? nullptr : it->second;
}

CFlyoutBar* CMainFrame::Flyout() const { return m_pFlyout.data(); }

void CMainFrame::SetProfile(platform::AppProfile* profile) {
    m_pProfile = profile;
    m_pProperties->SetProfile(profile);
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The navigation slider grows and shrinks with the window.
    if (m_pNavBar) m_pNavBar->SetSliderWidth(m_barWindow.FullScreenWidth(), width());
    // Pictures edited outside while the window was in the background are taken anew.
    if (CFunDoc* doc = m_controller.Document()) doc->ReloadChangedImages();
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if (isMinimized()) m_controller.Window().OnWindowMinimised();
    // Maximised now and not before: pictures edited outside meanwhile are taken anew.
    if (isMaximized() && !(before & Qt::WindowMaximized)) m_controller.Window().OnWindowMaximised();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // A committed close ends on its timer; a second request meanwhile changes nothing.
    if (m_closing == Closing::Committed) {
        event->ignore();
        return;
    }
    if (m_closing == Closing::No) {
        // While a preview plays the close only stops it; the window closes when the preview is over.
        if (m_controller.Preview().OnCloseRequested()) {
            event->ignore();
            return;
        }
        if (m_closeHandler) {
            event->ignore();
            if (m_closeHandler(*this) && m_closing == Closing::No) m_closing = Closing::Committed;
            return;
        }
    }
    // The close goes ahead: the score and every palette and window of the main window go with it
    // (the palettes refuse a close of their own, which would keep the program from ending), and
    // the program ends with its main window.
    CloseScore();
    CloseOtherWindowsAtExit();
    event->accept();
    QCoreApplication::quit();
}

void CMainFrame::FinishClose() {
    // Queued, so that a close ended from inside the close handler comes after it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_closing = Closing::Due;
            close();
        },
        Qt::QueuedConnection);
}

void CMainFrame::CloseOverviewAtExit() {
    if (StructureWindows* structure = StructureWindowsOf(*this); structure && structure->OverviewWindow())
        structure->Execute(editor::cmd::ID_CLOSE_OVERVIEW);
}

void CMainFrame::CloseOtherWindowsAtExit() {
    m_barWindow.CloseFlyout();
    for (QWidget* child : findChildren<QWidget*>())
        if (child->isWindow() && child->isVisible()) child->hide();
}

}  // namespace glim::ui
