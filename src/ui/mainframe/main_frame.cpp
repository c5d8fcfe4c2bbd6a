#include "ui/mainframe/main_frame.h"
#include "base/text/numbers.h"
#include "ui/widgets/clear_of_bars.h"

#include "actions/action.h"
#include "actions/action_edit.h"
#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/swf_effects3d_preview.h"
#include "editor/bars/nav_readouts.h"
#include "editor/bars/top_bars.h"
#include "editor/colour/colour_members.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/command_ids.h"
#include "editor/commands/command_table.h"
#include "editor/commands/component_dialog_commands.h"
#include "editor/commands/component_row_commands.h"
#include "editor/commands/effect_commands.h"
#include "editor/commands/grid_commands.h"
#include "editor/commands/import_commands.h"
#include "editor/commands/media_player_commands.h"
#include "editor/commands/movie_commands.h"
#include "editor/commands/play_page_commands.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/commands/scene_commands.h"
#include "editor/commands/selection_commands.h"
#include "editor/commands/shape_view_commands.h"
#include "editor/commands/symbol_commands.h"
#include "editor/commands/tool_commands.h"
#include "editor/commands/tracker_commands.h"
#include "editor/commands/tutorial_commands.h"
#include "editor/commands/view_option_commands.h"
#include "editor/controller/help_windows.h"
#include "editor/controller/main_window_controller.h"
#include "editor/controller/main_window_shell.h"
#include "editor/controller/mode_bars.h"
#include "editor/controller/wizard_launcher.h"
#include "editor/dialogs/preview_web_interfaces.h"
#include "editor/dialogs/text_effects_templates.h"
#include "editor/keyframes/key_frame_services.h"
#include "editor/properties/properties_commands.h"
#include "editor/structure/movie_tree.h"
#include "editor/structure/symbol_library.h"
#include "editor/tools/add_clip_art.h"
#include "editor/tools/choosers/ease_preview.h"
#include "editor/tools/text/add_text_tool.h"
#include "model/tween/movie_stepper.h"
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

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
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
            return true;
        default:
            return editor::bars::SkillLevels::IsLevelCommand(id) || editor::palettes::IsMouseToolCommand(id);
    }
}

// The pop-ups that Play Movie and Add Frame drop under their buttons.
struct PopupItem {
    int id;
    const char* text;
};
constexpr PopupItem kPlayPopup[] = {{editor::cmd::ID_PLAY_IN_WEB_BROWSER, "Play in Web Browser"},
                                    {editor::cmd::ID_PLAY_PORTION, "Play Portion of Movie..."},
                                    {editor::cmd::ID_PLAY_IN_PLAYER, "Play in Stand-Alone Player"},
                                    {editor::cmd::ID_SET_PLAY_DIRECTORY, "Set Play Directory..."},
                                    {0, nullptr},
                                    {editor::cmd::ID_SINGLE_STEP, "Play Single Step"},
                                    {0, nullptr},
                                    {editor::cmd::ID_SWF_FILE_STATISTICS, "SWF File Statistics..."}};
constexpr PopupItem kPlayPopupBasic[] = {{editor::cmd::ID_PLAY_IN_WEB_BROWSER, "Play in Web Browser"},
                                         {editor::cmd::ID_SET_PLAY_DIRECTORY, "Set Play Directory..."},
                                         {0, nullptr},
                                         {editor::cmd::ID_SWF_FILE_STATISTICS, "SWF File Statistics..."}};
constexpr PopupItem kAddFramePopup[] = {{editor::cmd::ID_ADD_COPY, "Add Copy of Frame"},
                                        {editor::cmd::ID_ADD_COPY_TO_END, "Add Copy of Frame to End"},
                                        {0, nullptr},
                                        {editor::cmd::ID_ADD_BLANK, "Add Blank Frame"},
                                        {editor::cmd::ID_ADD_BLANK_TO_END, "Add Blank Frame to End"}};

// The lists bar's Export for Web button drops this one.
constexpr PopupItem kExportWebPopup[] = {
    {editor::cmd::ID_EXPORT_AS_SWF, "Export as SWF (Flash Movie)..."},
    {editor::cmd::ID_EXPORT_SWF_AND_HTML, "Export as SWF (Flash Movie) and New HTML Page..."},
    {0, nullptr},
    {editor::cmd::ID_ADD_TO_WEB_PAGE_WIZARD, "Add Flash Movie to Web Page (Wizard)..."},
    {editor::cmd::ID_ADD_TO_WEB_PAGE_EXPERT, "Add Flash Movie to Web Page (Expert Mode)..."},
    {0, nullptr},
    {editor::cmd::ID_EXPORT_SETTINGS, "Export Settings..."},
    {0, nullptr},
    {editor::cmd::ID_EXPORT_FRAME_CAPTURES, "Capture Movie Frames..."}};

constexpr int kPlayMovie = editor::cmd::ID_PLAY_MOVIE;
constexpr int kAddFrame = editor::cmd::ID_ADD_FRAME;
constexpr int kExportForWeb = editor::cmd::ID_EXPORT_FOR_WEB;
constexpr int kPaletteLibraries = 727;
constexpr int kPaletteEffects = 728;
// The fly-out bars of the libraries and effects groups.
constexpr int kLibrariesFlyout = 707;
constexpr int kEffectsFlyout = 987;

// A pop-up of the items, each enabled and run as the frame says.
QMenu* BuildPopupMenu(QWidget* parent, std::span<const PopupItem> items, const char* name,
                      const std::function<bool(int)>& enabled, const std::function<void(int)>& run) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    ClearPromptOnHide(*menu, *parent);
    for (const PopupItem& item : items) {
        if (!item.text) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(item.text);
        const int id = item.id;
        ShowPromptOnHover(*a, id, *parent);
        a->setEnabled(enabled(id));
        QObject::connect(a, &QAction::triggered, parent, [run, id] { run(id); });
    }
    return menu;
}
// A bar leaves the window at once and is deleted once the event that removed it is over: the
// click that changed the level or the mode may be one of its own buttons', still running.
void RemoveBar(QMainWindow& window, QToolBar* bar) {
    if (!bar) return;
    window.removeToolBar(bar);
    bar->deleteLater();
}

constexpr int kViewsTools = editor::cmd::ID_VIEW_TOOLS;
constexpr int kZoomList = 4170;

// The structure panes live as a child object of the window.
StructureWindows* StructureWindowsOf(const QObject& window) {
    return window.findChild<StructureWindows*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

CMainFrame::CMainFrame(editor::MainWindowController& controller)
    : m_controller(controller), m_placement(controller.App().m_nXToolsDlg, controller.App().m_nYToolsDlg) {
    setWindowTitle(app::kAppTitle);
    resize(1024, 720);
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
    m_bars.window = this;
    // The editing modes bring their bars: symbol levels, bones and the preview.
    m_modeBars.window = this;
    // After an undo the panel shows the values the view has just drawn.
    m_pView->onRefreshProperties = [this] { m_controller.Commands().Properties().Manager().RequestRefresh(); };
    m_slots.window = this;
    m_levels.SetStartMenu();
    m_levels.CreateStartBars();
    // The editor reaches the window's own bars, palettes and tool windows.
    m_controller.windowShell = this;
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
        QAction* action = EnsureAction(a.id, FromView(editor::cmd::ToolTipOf(a.id)));
        QList<QKeySequence> keys = action->shortcuts();
        keys.append(KeysOf(a.keys));
        action->setShortcuts(keys);
    }
    for (int id :
         std::initializer_list<int>{editor::cmd::ID_FIRST_KEY_FRAME, editor::cmd::ID_LAST_KEY_FRAME, kPlayMovie,
                                    kAddFrame, editor::cmd::ID_DELETE_FRAME, editor::cmd::ID_FRAME_DURATION,
                                    editor::cmd::ID_SELECT_SCENE, editor::cmd::ID_ESC_STOP, editor::cmd::ID_LEVEL_BASIC,
                                    editor::cmd::ID_LEVEL_ADVANCED, editor::cmd::ID_LEVEL_OTHER})
        EnsureAction(id, FromView(editor::cmd::ToolTipOf(id)));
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
    if (m_controller.windowShell == this) m_controller.windowShell = nullptr;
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

// ---- MainWindowShell ----

void CMainFrame::ShowStatusText(const std::string& text) { statusBar()->showMessage(QString::fromStdString(text)); }

void CMainFrame::ShowSingleStepBar(bool show, bool stepButtons) { m_modeBars.ShowSingleStepBar(show, stepButtons); }

void CMainFrame::ShowLevelBar(bool show) { m_modeBars.ShowLevelBar(show); }

void CMainFrame::ShowPlaybackNavBar(const std::string& title) { m_modeBars.ShowPlaybackNavBar(title); }

void CMainFrame::ShowEditingNavBar() {
    m_modeBars.ShowEditingNavBar();
    RefreshNavBar();
}

void CMainFrame::ShowStepPosition(const std::string& frame, const std::string& tween) {
    if (auto* bar = static_cast<CSingleStepBar*>(ModeBar(editor::bars::kSingleStepBar))) {
        bar->SetFrameText(frame);
        bar->SetTweenText(tween);
    }
}

void CMainFrame::ShowStepProgress(int position, int range) {
    if (auto* bar = static_cast<CSingleStepBar*>(ModeBar(editor::bars::kSingleStepBar))) {
        bar->SetProgressRange(0, range);
        bar->SetProgressPos(position);
    }
}

void CMainFrame::ShowLevelBars(editor::EditLevel level, const std::string& name, const std::string& parentLabel) {
    static constexpr const char* kStateTitles[] = {"Up State", "Over State", "Down State"};
    const int pressed = editor::ModeBars::PressedButton(m_controller.Commands().Bones().buttonState);
    const int state = pressed >= editor::cmd::ID_BUTTON_STATE_UP && pressed <= editor::cmd::ID_BUTTON_STATE_DOWN
                          ? pressed - editor::cmd::ID_BUTTON_STATE_UP
                          : 0;
    m_modeBars.ShowLevel(level, name, parentLabel, kStateTitles[state]);
}

void CMainFrame::ShowStateTitle(const std::string& title) { m_modeBars.SetStateTitle(title); }

void CMainFrame::BonesEntered(const std::string& shapeName) { m_modeBars.EnterBones(shapeName); }

void CMainFrame::BonesLeft() { m_modeBars.LeaveBones(); }

// The bones steps name themselves in the short navigation bar.
void CMainFrame::ShowBonesStep(const std::string& text) {
    if (m_pNavBarX) m_pNavBarX->SetFrameText(QString::fromStdString(text));
}

// Bones editing brings its Tools palette and takes it away.
void CMainFrame::ShowBonesPalette(bool shown) { shown ? m_slots.Show(Slot::Bones) : m_slots.Close(Slot::Bones); }

int CMainFrame::WizardSelection() {
    return m_pListsBar && m_pListsBar->WizardList() ? m_pListsBar->WizardList()->currentIndex() : 0;
}

void CMainFrame::ShowWizardTitle() {
    ShowWizardStep();
    m_levels.HideLevelPalette();
    m_bars.ShowNavBarX("Wizard");
}

void CMainFrame::ShowEditingBars() {
    ShowWizardStep();
    m_levels.ShowLevelPalette();
    m_bars.ShowNavBar();
    RefreshNavBar();
}

void CMainFrame::SetMenuText(int commandId, const std::string& text) {
    if (QAction* action = Action(commandId)) action->setText(QString::fromStdString(text));
}

// The first group button of the open palettes whose face does not show the tool yet shows it.
void CMainFrame::ShowPaletteImage(editor::PaletteButton button, int commandId, int image) {
    // The import and symbol buttons of every open Tools palette send the command from now on.
    if (button == editor::PaletteButton::Import || button == editor::PaletteButton::MovieClip ||
        button == editor::PaletteButton::Button) {
        const int control = button == editor::PaletteButton::Import      ? 1461
                            : button == editor::PaletteButton::MovieClip ? 1487
                                                                         : 1912;
        const QString tip = FromView(editor::cmd::ToolTipOf(commandId));
        for (Slot slot : {Slot::Advanced, Slot::Wizard, Slot::Basic, Slot::Bones}) {
            CToolPalette* palette = Palette(slot);
            CPaletteButton* face = palette ? palette->ButtonOf(control) : nullptr;
            if (face && face->Command() != commandId) face->SetCommand(commandId, tip, image);
        }
        return;
    }
    const int control = button == editor::PaletteButton::Shapes ? 1462
                        : button == editor::PaletteButton::Text ? 1465
                                                                : 1531;
    for (const auto& [slot, palette] : m_palettes) {
        CPaletteButton* face = palette ? palette->ButtonOf(control) : nullptr;
        if (!face || face->Command() == commandId) continue;
        face->SetCommand(commandId, FromView(editor::cmd::ToolTipOf(commandId)), image);
        return;
    }
}

void CMainFrame::ShowTransformButton(bool, int, int commandId) {
    for (const auto& [slot, palette] : m_palettes)
        if (CPaletteButton* face = palette ? palette->ButtonOf(1468) : nullptr; face && face->Command() != commandId)
            face->SetCommand(commandId, FromView(editor::cmd::ToolTipOf(commandId)));
}

void CMainFrame::SelectFreehandPalette(int, int, int page) { m_pColourWindows->SelectPage(page); }

void CMainFrame::SelectPalettePage(int page) {
    if (m_pColourWindows) m_pColourWindows->SelectPage(page);
}

void CMainFrame::ShowScope(int scopeCommand) {
    if (m_pColourWindows) m_pColourWindows->ShowScope(scopeCommand);
}

void CMainFrame::ApplySkillLevel(int levelCommand) { m_levels.Execute(levelCommand); }

void CMainFrame::UseOpenGL(bool on) {
    if (m_pView && m_pView->GetCanvas()) m_pView->GetCanvas()->EnableOpenGL(on ? 1 : 0);
}

bool CMainFrame::ModalDialogOpen() { return QApplication::activeModalWidget() != nullptr; }

// While bones are made the bones palette stands for the Tools palette; otherwise the advanced
// palette, else the one of the basic levels.
bool CMainFrame::ToolsPaletteVisible() {
    if (m_controller.m_bBusy) return m_slots.Visible(Slot::Bones);
    for (Slot slot : {Slot::Advanced, Slot::Wizard, Slot::Basic})
        if (m_slots.Exists(slot)) return m_slots.Visible(slot);
    return false;
}

// Points/Color Unselected Points/Custom...: its colour member, whose OK sets the colour.
void CMainFrame::ChooseUnselectedPointColour(ColorRef) {
    RunModalColourMember(std::make_unique<editor::colour::PointsColourDialog>(m_controller), this);
}

void CMainFrame::OpenNumericTransform() {
    if (!m_pNumeric) {
        m_pNumeric = new NumericTransformDialog(m_controller, this);
        m_pNumeric->setAttribute(Qt::WA_DeleteOnClose);
        m_pNumeric->onClosed = [this] { m_controller.Commands().Tools().numericOpen = false; };
        AttachCompanion(*m_pNumeric, "Numeric", this);
        // The properties panel reads the transformed values once the view has drawn them.
        connect(m_pNumeric->apply, &QPushButton::clicked, this, [this] {
            if (!m_pView) return;
            m_pView->m_bRefreshAfterTransform = 1;
            m_pView->update();
        });
    }
    m_pNumeric->show();
}

void CMainFrame::CloseNumericTransform() {
    if (m_pNumeric) m_pNumeric->close();
}

bool CMainFrame::PropertiesPanelOpen() { return m_controller.Commands().Properties().Manager().IsShown(); }

// The navigation bar's Select Scene button drops the scene pop-up right-aligned at its top right.
void CMainFrame::DropScenePopup(const std::vector<editor::ScenePopupItem>& lines) {
    QWidget* button = m_pNavBar ? m_pNavBar->SelectSceneButton() : nullptr;
    if (!button) return;
    std::vector<PopupItem> items;
    for (const editor::ScenePopupItem& line : lines) items.push_back({line.id, line.text});
    QMenu* menu = BuildPopupMenu(
        this, items, "SelectScenePopup", [this](int id) { return IsEnabled(id); }, [this](int id) { OnCommand(id); });
    const QPoint topRight = button->mapToGlobal(QPoint(button->width(), 0));
    menu->popup(QPoint(topRight.x() - menu->sizeHint().width(), topRight.y()));
}

QAction* CMainFrame::EnsureAction(int commandId, const QString& text) {
    auto it = m_actions.find(commandId);
    if (it != m_actions.end()) return it->second;
    // A command no menu names is called by its tip.
    const std::string_view tip = editor::cmd::ToolTipOf(commandId);
    const QString name = !text.isEmpty() ? text : !tip.empty() ? FromView(tip) : QString::number(commandId);
    auto* action = new QAction(name, this);
    action->setData(commandId);
    action->setCheckable(IsCheckable(commandId));
    if (!tip.empty()) action->setToolTip(FromView(tip));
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
    for (int id : editor::bars::ClassicToolBarButtons()) {
        // A button of its own: the bar has no pictures, so the menus take none from it.
        const std::string_view tip = editor::cmd::ToolTipOf(id);
        auto* button = new QAction(FromView(tip), bar);
        button->setData(id);
        button->setToolTip(FromView(tip));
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

void CMainFrame::AddMenuItems(QMenu* menu, const void* nodes) {
    for (const editor::cmd::MenuNode& node : *static_cast<const std::vector<editor::cmd::MenuNode>*>(nodes)) {
        if (node.IsSeparator()) {
            menu->addSeparator();
        } else if (node.IsPopup()) {
            QMenu* sub = menu->addMenu(QString::fromStdString(node.text));
            connect(sub, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
            AddMenuItems(sub, &node.items);
        } else {
            QAction* action = EnsureAction(node.id, QString::fromStdString(node.text));
            // The wording of the menu on show.
            action->setText(QString::fromStdString(node.text));
            menu->addAction(action);
        }
    }
}

void CMainFrame::BuildMenuBar(int menuId) {
    // The old pop-ups may be the ones whose item asked for the new menu: they go once it is done.
    for (QMenu* m : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) m->deleteLater();
    menuBar()->clear();
    for (const editor::cmd::MenuNode& popup : m_levelMenus[menuId]) {
        QMenu* m = menuBar()->addMenu(QString::fromStdString(popup.text));
        connect(m, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
        connect(m, &QMenu::aboutToShow, this, [this, m] { LendToolBarIcons(*m, *this); });
        AddMenuItems(m, &popup.items);
    }
    m_nMenuId = menuId;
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
    {kPaletteLibraries, &CMainFrame::RunBarPopup, &CMainFrame::NotPlaying},
    {kPaletteEffects, &CMainFrame::RunBarPopup, &CMainFrame::NotPlaying},
    {editor::cmd::ID_VIEW_SCORE, &CMainFrame::RunViewScore, &CMainFrame::EditGuard},
    {editor::cmd::ID_CLOSE_SCORE, &CMainFrame::RunCloseScore, nullptr},
};

const CMainFrame::OwnCommand* CMainFrame::FindOwnCommand(int commandId) {
    for (const OwnCommand& own : kOwnCommands)
        if (own.id == commandId) return &own;
    return nullptr;
}

void CMainFrame::RunCommand(int commandId) {
    // A new command ends the fly-out bar; Exit leaves it to the close.
    if (commandId != editor::cmd::ID_FILE_EXIT) CloseFlyout();
    if (editor::bars::SkillLevels::IsLevelCommand(commandId)) {
        if (IsEnabled(commandId)) m_levels.Execute(commandId);
        // The window runs the level switch itself: the tutorial hears of it as of any command.
        m_controller.Commands().Tutorial().AfterChange();
        return;
    }
    if (const OwnCommand* own = FindOwnCommand(commandId)) {
        (this->*own->run)(commandId);
        return;
    }
    if (StructureWindows::Handles(commandId)) {
        if (StructureWindows* structure = StructureWindowsOf(*this)) structure->Execute(commandId);
        Refresh();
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
    if (!IsEnabled(commandId)) return;
    if (commandId == kExportForWeb)
        DropExportWebPopup();
    else if (commandId == kPaletteLibraries || commandId == kPaletteEffects)
        DropPalettePopup(commandId);
    else
        DropPopup(commandId);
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
    if (editor::bars::SkillLevels::IsLevelCommand(commandId))
        return m_levels.IsEnabled(commandId, m_controller.Preview().IsPlaying(), false, m_controller.m_bBusy,
                                  m_controller.IsMainMovieCurrent());
    if (const OwnCommand* own = FindOwnCommand(commandId); own && own->enabled) return (this->*own->enabled)(commandId);
    if (StructureWindows::Handles(commandId)) {
        const StructureWindows* structure = StructureWindowsOf(*this);
        return structure && structure->IsEnabled(commandId);
    }
    return m_controller.IsCommandEnabled(commandId);
}

bool CMainFrame::HasHandler(int commandId) const {
    return editor::bars::SkillLevels::IsLevelCommand(commandId) || FindOwnCommand(commandId) ||
           StructureWindows::Handles(commandId) || m_controller.HasHandler(commandId);
}

bool CMainFrame::IsChecked(int commandId) const {
    if (editor::bars::SkillLevels::IsLevelCommand(commandId)) return m_levels.IsChecked(commandId);
    if (commandId == kViewsTools) return m_slots.ToolsChecked();
    if (commandId == editor::cmd::ID_VIEW_SCORE) return m_pScore != nullptr;
    if (StructureWindows::Handles(commandId)) {
        const StructureWindows* structure = StructureWindowsOf(*this);
        return structure && structure->IsChecked(commandId);
    }
    return m_controller.IsCommandChecked(commandId);
}

void CMainFrame::DropPopup(int commandId) {
    if (!m_pNavBar) return;
    const int level = SkillLevel();
    std::span<const PopupItem> items = commandId == kAddFrame ? std::span<const PopupItem>(kAddFramePopup)
                                       : level == editor::cmd::ID_LEVEL_BASIC || level == editor::cmd::ID_LEVEL_WIZARDS
                                           ? std::span<const PopupItem>(kPlayPopupBasic)
                                           : std::span<const PopupItem>(kPlayPopup);
    QMenu* menu = BuildPopupMenu(
        this, items, commandId == kAddFrame ? "AddFramePopup" : "PlayPopup", [this](int id) { return IsEnabled(id); },
        [this](int id) { OnCommand(id); });
    // Right-aligned under the button: its right edge at the button's right, its top at the button's top.
    QWidget* button = m_pNavBar->ImageButton(commandId);
    const QRect r = button ? QRect(button->mapToGlobal(QPoint(0, 0)), button->size()) : QRect();
    const QSize size = menu->sizeHint();
    menu->popup(QPoint(r.right() + 1 - size.width(), r.top()));
}

QWidget* CMainFrame::ListsBarButton(int commandId) const {
    // The button of the lists bar or mode bar on show.
    QAction* action = Action(commandId);
    QWidget* button = m_pListsBar && action ? m_pListsBar->widgetForAction(action) : nullptr;
    for (const auto& [id, bar] : m_modeBarWidgets)
        if (!button && bar && bar->isVisible() && action) button = bar->widgetForAction(action);
    return button;
}

void CMainFrame::DropExportWebPopup() {
    m_controller.PrepareForCommand(0, 0);
    QWidget* button = ListsBarButton(kExportForWeb);
    if (!button) return;
    QMenu* menu = BuildPopupMenu(
        this, kExportWebPopup, "ExportWebPopup", [this](int id) { return IsEnabled(id); },
        [this](int id) { OnCommand(id); });
    // Right-aligned at the button's left edge, under the button.
    const QPoint bottomLeft = button->mapToGlobal(QPoint(0, button->height()));
    menu->popup(QPoint(bottomLeft.x() - menu->sizeHint().width(), bottomLeft.y()));
}

void CMainFrame::DropPalettePopup(int commandId) {
    m_controller.PrepareForCommand(0, 0);
    const bool libraries = commandId == kPaletteLibraries;
    CPaletteButton* button = nullptr;
    for (const auto& [slot, palette] : m_palettes)
        if (palette && palette->Template() == editor::palettes::kWizardPalette)
            button = palette->ButtonOf(libraries ? 1520 : 1514);
    if (!button) return;
    const std::vector<editor::cmd::MenuNode> menu =
        editor::cmd::BuildMenu(libraries ? editor::cmd::kPaletteLibrariesMenu : editor::cmd::kPaletteEffectsMenu);
    std::vector<PopupItem> items;
    for (const editor::cmd::MenuNode& node : menu.front().items) {
        // Web Interfaces stays on the advanced palette's library fly-out.
        if (libraries && node.id == editor::cmd::ID_INSERT_WEB_INTERFACE) continue;
        items.push_back({node.id, node.IsSeparator() ? nullptr : node.text.c_str()});
    }
    QMenu* popup = BuildPopupMenu(
        this, items, libraries ? "PaletteLibrariesPopup" : "PaletteEffectsPopup",
        [this](int id) { return IsEnabled(id); }, [this](int id) { OnCommand(id); });
    // Each item shows beside its words the picture its tool has on the group's fly-out bar.
    const int barId = libraries ? kLibrariesFlyout : kEffectsFlyout;
    if (const editor::palettes::FlyoutBar* bar = editor::palettes::FindFlyoutBar(barId)) {
        const QList<QAction*> actions = popup->actions();
        for (qsizetype k = 0; k < actions.size() && k < static_cast<qsizetype>(items.size()); ++k) {
            const auto place =
                std::find(bar->buttons.begin(), bar->buttons.end(), items[static_cast<std::size_t>(k)].id);
            if (!items[static_cast<std::size_t>(k)].text || place == bar->buttons.end()) continue;
            actions[k]->setIcon(FlyoutPictures(barId).Icon(static_cast<int>(place - bar->buttons.begin())));
            actions[k]->setIconVisibleInMenu(true);
        }
    }
    const QPoint topRight = button->mapToGlobal(QPoint(button->width(), 0));
    // The button is drawn again once the menu goes: the pointer may have left it meanwhile.
    connect(popup, &QMenu::aboutToHide, button, qOverload<>(&QWidget::update));
    popup->popup(QPoint(topRight.x() - popup->sizeHint().width(), topRight.y()));
}

// Shown or hidden as the setting says; Views/Status Bar changes the setting.
void CMainFrame::ShowStatusBarBySetting() { statusBar()->setVisible(m_controller.App().m_bStatusBarOn != 0); }

void CMainFrame::Refresh() {
    UpdateTitle();
    ShowStatusBarBySetting();
    UpdateCommandStates();
    RefreshNavBar();
    for (auto& [slot, palette] : m_palettes) palette->UpdateButtons();
    if (m_pColourWindows) m_pColourWindows->RefreshPanels();
    if (m_pListsBar) m_pListsBar->SelectZoom(m_controller.Stage().Zoom());
    for (const auto& [id, bar] : m_modeBarWidgets) UpdateModeBar(id);
    if (m_pView) m_pView->update();
    if (StructureWindows* structure = StructureWindowsOf(*this)) structure->ScheduleRefresh();
    if (m_pScore) m_pScore->RefreshFromFrame();
}

void CMainFrame::ShowScore() {
    if (!m_pScore) {
        m_pScore = new ScoreDialog(m_controller, this);
        m_pScore->Model().hooks.postCommand = [this](int id) { PostCommand(id); };
        // What the score changes in the document goes through the editor's change, which makes
        // the current frame's links again before the view draws it.
        m_pScore->onChanged = [this] { m_controller.InvalidateView(); };
        // The main menu's keys work while the score has the focus.
        m_pScore->addActions(actions());
        m_pScore->SetProfile(m_pProfile);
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
        m_pScore->SaveSize();
        m_pScore->hide();
        m_pScore->deleteLater();
    }
    m_pScore = nullptr;
    m_controller.App().m_bShowScore = 0;
}

void CMainFrame::ResetTool() {
    m_controller.Input().ResetTool();
    if (m_pView) m_pView->update();
}

void CMainFrame::RefreshNavBar() {
    CFunDoc* doc = m_controller.Document();
    // While the document is being made it has no movie yet.
    if (!doc || !doc->GetCurrentMovie()) return;
    const editor::bars::NavReadouts r =
        editor::bars::ReadNavBar(*doc, m_controller.GetCurrentFrameIndex(), m_controller.App().m_bScenesIcon != 0);
    if (m_pNavBar) m_pNavBar->Show(r);
    // In button states and bones editing the short bar names the state or step instead.
    if (m_pNavBarX && SkillLevel() != editor::cmd::ID_LEVEL_WIZARDS && !m_modeBars.ModeTitleShown())
        m_pNavBarX->SetFrameText(QString::number(r.position));
}

void CMainFrame::RefreshPanes(unsigned flags) {
    if (flags & platform::REFRESH_TITLE) UpdateTitle();
    if (flags & platform::REFRESH_STATUSBAR) ShowStatusBarBySetting();
    if (flags & platform::REFRESH_TOOLBARS) UpdateCommandStates();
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

Qt::ToolBarArea CMainFrame::NavBarArea() {
    // The navigation bars dock at the side the setting named when they were built; a change of
    // the setting takes effect at the next start.
    editor::KeyFrameServices& frames = m_controller.Commands().KeyFrames();
    frames.navBarDock =
        m_controller.App().m_nNavToolBarPos == editor::kNavBarTop ? editor::kNavBarTop : editor::kNavBarBottom;
    return frames.navBarDock == editor::kNavBarTop ? Qt::TopToolBarArea : Qt::BottomToolBarArea;
}

void CMainFrame::BarChanged(int id, bool shown) {
    using namespace editor::bars;
    auto actionOf = [this](int command) { return Action(command) ? Action(command) : EnsureAction(command, {}); };
    switch (id) {
        case kNavBar:
            if (shown) {
                m_pNavBar = new CNavBar(actionOf, this);
                m_pNavBar->isPlaying = [this] { return m_controller.Preview().IsPlaying(); };
                m_pNavBar->onGoToKeyFrame = [this](int keyFrame) { m_controller.GoToKeyFrame(keyFrame, true); };
                // Built again while the window is up, the bar takes the window's width as a resize does.
                m_pNavBar->SetSliderWidth(FullScreenWidth(), isVisible() ? width() : 0);
                addToolBar(NavBarArea(), m_pNavBar);
            } else {
                RemoveBar(*this, m_pNavBar);
                m_pNavBar = nullptr;
            }
            break;
        case kNavBarX:
            if (shown) {
                m_pNavBarX = new CNavBarX(this);
                m_pNavBarX->SetFrameText(QString::fromStdString(m_bars.NavBarXTitle()));
                addToolBar(NavBarArea(), m_pNavBarX);
            } else {
                RemoveBar(*this, m_pNavBarX);
                m_pNavBarX = nullptr;
            }
            break;
        case kListsBarA:
        case kListsBarW:
            if (shown) {
                const bool large = ListsBarUsesLargeSet(FullScreenWidth(), m_controller.App().m_bLargeIconToolbar);
                m_pListsBar = new CListsBar(id, large, actionOf, this);
                m_pListsBar->SetStyleFrame(
                    id == kListsBarW ? 0 : editor::bars::StyleSwitchFrame(m_controller.App().m_nSkillLevel));
                m_pListsBar->onCommand = [this](int command) {
                    OnCommand(command);
                    ShowWizardStep();
                };
                m_pListsBar->onZoom = [this](float zoom) { ZoomFromList(zoom); };
                addToolBar(Qt::TopToolBarArea, m_pListsBar);
                insertToolBarBreak(m_pListsBar);
            } else if (m_pListsBar && m_pListsBar->BarId() == id) {
                RemoveBar(*this, m_pListsBar);
                m_pListsBar = nullptr;
            }
            if (id == kListsBarW) {
                // A new Wizards bar starts with no wizard chosen.
                editor::WizardLauncher& wizard = m_controller.Commands().Wizard();
                wizard.wizardsBar = shown;
                wizard.choice = editor::kNoWizard;
                wizard.step = 0;
            }
            ShowWizardStep();
            break;
        case kSpriteBar:
        case kSymbolBar:
        case kBonesBar:
        case kSingleStepBar:
            if (shown) {
                CModeBar* bar = id == kSpriteBar   ? static_cast<CModeBar*>(new CSpriteBar(actionOf, this))
                                : id == kSymbolBar ? static_cast<CModeBar*>(new CSymbolBar(actionOf, this))
                                : id == kBonesBar  ? static_cast<CModeBar*>(new CBonesBar(actionOf, this))
                                                   : static_cast<CModeBar*>(new CSingleStepBar(actionOf, this));
                bar->onZoom = [this](float zoom) { ZoomFromList(zoom); };
                m_modeBarWidgets[id] = bar;
                addToolBar(Qt::TopToolBarArea, bar);
                UpdateModeBar(id);
            } else if (CModeBar* bar = ModeBar(id)) {
                m_modeBarWidgets.erase(id);
                RemoveBar(*this, bar);
            }
            break;
        default:
            break;
    }
}

CModeBar* CMainFrame::ModeBar(int barId) const {
    auto it = m_modeBarWidgets.find(barId);
    return it == m_modeBarWidgets.end() ? nullptr : it->second;
}

void CMainFrame::ShowWizardStep() {
    const editor::WizardLauncher& wizard = m_controller.Commands().Wizard();
    m_levels.m_nWizardStep = wizard.step;
    m_levels.m_nWizardChoice = wizard.choice;
    if (m_pListsBar) m_pListsBar->ShowWizardStep(wizard.step);
}

void CMainFrame::ZoomFromList(float zoom) {
    // The zoom box's command carries the chosen factor.
    if (zoom > 0 && !m_controller.Preview().IsPlaying())
        m_controller.ExecuteCommand(editor::cmd::ID_ZOOM_BOX, platform::FormatDouble(zoom));
    Refresh();
}

void CMainFrame::UpdateModeBar(int id) {
    using namespace editor::bars;
    if (id == kNavBarX) {
        if (m_pNavBarX) m_pNavBarX->SetFrameText(QString::fromStdString(m_bars.NavBarXTitle()));
        return;
    }
    CModeBar* bar = ModeBar(id);
    if (!bar) return;
    if (const BarTexts* texts = m_bars.Texts(id)) {
        bar->SetEditedName(texts->name);
        bar->SetGoToText(texts->goTo);
    }
    bar->SelectZoom(m_controller.Stage().Zoom());
    if (id == kSymbolBar || id == kBonesBar)
        bar->SetPressed(editor::ModeBars::PressedButton(m_controller.Commands().Bones().buttonState));
    if (id == kSingleStepBar) {
        auto* step = static_cast<CSingleStepBar*>(bar);
        m_modeBars.StepButtonsShown() ? step->ShowStepButtons() : step->HideStepButtons();
        if (const MovieStepper* stepper = m_controller.Preview().ActiveStepper()) {
            step->SetProgressRange(0, stepper->GetStepTweens());
            step->SetProgressPos(stepper->GetTweenIndex());
        }
    }
}

void CMainFrame::PaletteChanged(Slot slot) {
    CToolPalette* palette = Palette(slot);
    if (!m_slots.Exists(slot)) {
        if (palette) {
            // As a bar: the click that closed it may be one of its own buttons'.
            m_palettes.erase(slot);
            palette->onMoved = nullptr;
            palette->hide();
            palette->deleteLater();
        }
        return;
    }
    if (!palette) {
        palette = new CToolPalette(editor::palettes::PaletteSlots::TemplateOf(slot), *this, this);
        palette->onCommand = [this](int command) { OnCommand(command); };
        palette->onFlyout = [this](CPaletteButton& button, int barId) { OpenFlyout(button, barId); };
        palette->onMoved = [this](int x, int y) { m_placement.OnMove(x, y); };
        m_palettes[slot] = palette;
        if (m_pColourWindows) m_pColourWindows->SelectPage(m_pColourWindows->Page());
        palette->move(PalettePlace(palette->frameGeometry().size()));
        m_placement.MarkPlaced();
    }
    const bool opening = !palette->isVisible() && m_slots.Visible(slot);
    palette->setVisible(m_slots.Visible(slot));
    palette->UpdateButtons();
    // Only once shown does the palette have its full size (and a frame): placed again to fit.
    if (opening) {
        const QPoint place = PalettePlace(palette->frameGeometry().size());
        if (place != palette->pos()) palette->move(place);
    }
    UpdateCommandStates();
}

QPoint CMainFrame::PalettePlace(QSize size) const {
    const QPoint stored(m_controller.App().m_nXToolsDlg, m_controller.App().m_nYToolsDlg);
    const QScreen* s = QGuiApplication::screenAt(stored);
    if (!s) s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect work = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // The bars end where the view begins.
    const int barsBottom = isVisible() && centralWidget() ? centralWidget()->mapToGlobal(QPoint(0, 0)).y() : work.top();
    const PointI at = editor::palettes::PalettePlace(
        {stored.x(), stored.y()}, size.width(), size.height(),
        {work.left(), work.top(), work.left() + work.width(), work.top() + work.height()}, barsBottom);
    return {at.x, at.y};
}

void CMainFrame::OpenFlyout(CPaletteButton& button, int barId) {
    const editor::palettes::FlyoutBar* bar = editor::palettes::FindFlyoutBar(barId);
    if (!bar || m_controller.Preview().IsPlaying()) return;
    CloseFlyout();
    m_controller.FrameEdits().EndEditsDiscardingFrameUndo(bar->endEditFirst, bar->endEditFirst);
    auto* flyout = new CFlyoutBar(*bar, this);
    QPointer<CPaletteButton> owner(&button);
    flyout->onChosen = [this, owner](int command) {
        // The group button repeats the tool last chosen from its bar. The command first: a tool
        // that gives the button its own picture finds the button not showing it yet.
        OnCommand(command);
        if (owner && owner->Command() != command) owner->SetCommand(command, FromView(editor::cmd::ToolTipOf(command)));
    };
    const QPoint topLeft = button.mapToGlobal(QPoint(0, 0));
    const PointI at = editor::palettes::FlyoutPosition(
        {topLeft.x(), topLeft.y(), topLeft.x() + button.width(), topLeft.y() + button.height()});
    flyout->move(at.x, at.y);
    flyout->show();
    m_pFlyout = flyout;
}

CFlyoutBar* CMainFrame::Flyout() const { return m_pFlyout.data(); }

void CMainFrame::CloseFlyout() {
    if (m_pFlyout) m_pFlyout->close();
    m_pFlyout = nullptr;
}

int CMainFrame::SkillLevel() const { return m_controller.App().m_nSkillLevel; }

void CMainFrame::SetSkillLevel(int level) { m_controller.App().m_nSkillLevel = level; }

void CMainFrame::SetProfile(platform::AppProfile* profile) {
    m_pProfile = profile;
    m_pProperties->SetProfile(profile);
}

// A new skill level builds other rows: the properties panel closes and stays closed; the other
// panes are emptied and filled again once the level is in place.
void CMainFrame::HidePaneWindows() { m_controller.Preview().HidePaneWindows(); }

void CMainFrame::RestorePaneWindows() { m_controller.Preview().RestorePaneWindows(); }

void CMainFrame::SetEffectiveFlags(int drawSymbols, int scenesIcon) {
    m_controller.App().m_bDrawSymbols = drawSymbols;
    m_controller.App().m_bScenesIcon = scenesIcon;
}

std::pair<int, int> CMainFrame::PreferredFlags() const {
    return {m_controller.App().m_bDrawSymbolsPref, m_controller.App().m_bScenesIconPref};
}

bool CMainFrame::LoadMenu(int menuId) {
    std::vector<editor::cmd::MenuNode> menu = editor::cmd::BuildMenu(menuId);
    if (menu.empty()) return false;
    m_levelMenus[menuId] = std::move(menu);
    return true;
}

bool CMainFrame::SetMenu(int menuId) {
    if (!m_levelMenus.contains(menuId)) return false;
    if (menuId != m_nMenuId) BuildMenuBar(menuId);
    return true;
}

void CMainFrame::RemoveMenuItem(int commandId) {
    QAction* action = Action(commandId);
    if (!action) return;
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->removeAction(action);
}

bool CMainFrame::DontAskSuggestions() const { return m_controller.App().m_bDontAskSuggestions != 0; }

void CMainFrame::ShowMessage(const char* text) { platform::GetHost().Message(text, platform::MB_OK); }

bool CMainFrame::IsToolAvailable(editor::palettes::ToolTest test, int command) const {
    // The palette's buttons have enable tests of their own, looser than some of their commands'.
    if (const std::optional<bool> holds =
            editor::palettes::ToolTestHolds(test, m_controller.Preview().IsPlaying(), m_controller.m_bBusy))
        return *holds;
    return IsEnabled(command);
}

int CMainFrame::CurrentTool() const { return m_controller.Input().CurrentTool(); }

int CMainFrame::FrameScope() const { return m_controller.GetSelectionScope(); }

int CMainFrame::FullScreenWidth() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 1024;
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The navigation slider grows and shrinks with the window.
    if (m_pNavBar) m_pNavBar->SetSliderWidth(FullScreenWidth(), width());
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
    CloseFlyout();
    for (QWidget* child : findChildren<QWidget*>())
        if (child->isWindow() && child->isVisible()) child->hide();
}

}  // namespace glim::ui
