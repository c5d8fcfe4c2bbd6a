/*
 * Creates, updates and removes the main frame's bars, tool palettes, fly-outs and popup menus as
 * the editor's level, mode and slots change. The state lives in the frame and the editor context;
 * the functions here are told what changed and bring the widgets in line. User input goes back
 * through callbacks set when a widget is built, and these end in the frame's commands or the
 * editor context. Since such a callback may itself cause the removal of its bar or palette, the
 * frame forgets the widget at once while its deletion waits for the event loop.
 */
#include "ui/mainframe/frame_bars.h"

#include "base/app/fun_app.h"
#include "base/text/numbers.h"
#include "editor/bars/top_bars.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/frame_edit_commands.h"
#include "editor/commands/key_frame_services.h"
#include "editor/commands/wizard_launcher.h"
#include "editor/context/editor_context.h"
#include "editor/playback/preview_playback.h"
#include "editor/state/stage_view.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "editor/table/command_table.h"
#include "editor/tools/tool_input.h"
#include "model/tween/movie_stepper.h"
#include "ui/dialogs/colour_fill_dialog.h"
#include "ui/mainframe/main_frame.h"
#include "ui/mainframe/popup_menu.h"
#include "ui/mainframe/status_prompts.h"
#include "ui/mainframe/tool_colour_window.h"
#include "ui/mainframe/tool_palette.h"
#include "ui/mainframe/top_bars.h"
#include "ui/widgets/toolbar_pictures.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace glim::ui {

namespace {

using editor::palettes::Slot;

// In these tables an entry with command 0 and no text is a separator.
constexpr PopupItem kPlayPopup[] = {{editor::cmd::ID_PLAY_IN_WEB_BROWSER, "Play in Web Browser"},
                                    {editor::cmd::ID_PLAY_PORTION, "Play Portion of Movie..."},
                                    {editor::cmd::ID_PLAY_IN_PLAYER, "Play in Stand-Alone Player"},
                                    {editor::cmd::ID_SET_PLAY_DIRECTORY, "Set Play Directory..."},
                                    {0, nullptr},
                                    {editor::cmd::ID_SINGLE_STEP, "Play Single Step"},
                                    {0, nullptr},
                                    {editor::cmd::ID_SWF_FILE_STATISTICS, "SWF File Statistics..."}};
// DropNavPopup uses this shorter list at the Basic and Wizards levels.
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

// The fly-out bars of the libraries and effects groups.
constexpr int kLibrariesFlyout = 707;
constexpr int kEffectsFlyout = 987;

// A bar leaves the window at once and is deleted once the event that removed it is over: the
// click that changed the level or the mode may be one of its own buttons', still running.
void RemoveBar(QMainWindow& window, QToolBar* bar) {
    if (!bar) return;
    window.removeToolBar(bar);
    bar->deleteLater();
}

}  // namespace

Qt::ToolBarArea FrameBars::NavBarArea() {
    // The navigation bars dock at the side the setting named when they were built; a change of
    // the setting takes effect at the next start.
    editor::EditorContext& controller = m_frame.m_context;
    editor::KeyFrameServices& frames = controller.Commands().KeyFrames();
    // A stored position other than kNavBarTop counts as the bottom.
    frames.navBarDock =
        controller.App().m_nNavToolBarPos == editor::kNavBarTop ? editor::kNavBarTop : editor::kNavBarBottom;
    return frames.navBarDock == editor::kNavBarTop ? Qt::TopToolBarArea : Qt::BottomToolBarArea;
}

// A bar to be shown is built anew rather than brought back, so its texts, zoom and callbacks are
// filled in here each time. The call is meant for a bar that is not up yet, because the frame
// keeps just one pointer per bar and would lose the earlier one.
void FrameBars::BarChanged(int id, bool shown) {
    using namespace editor::bars;
    CMainFrame& f = m_frame;
    editor::EditorContext& controller = f.m_context;
    // An action the frame already has is shared, so its state shows on the bar as well; otherwise
    // one is created on demand.
    auto actionOf = [&f](int command) { return f.Action(command) ? f.Action(command) : f.EnsureAction(command, {}); };
    switch (id) {
        case kNavBar:
            if (shown) {
                f.m_pNavBar = new CNavBar(actionOf, &f);
                // Capturing the local reference by reference binds to the context itself, so the
                // callback stays valid after this function returns.
                f.m_pNavBar->isPlaying = [&controller] { return controller.Preview().IsPlaying(); };
                f.m_pNavBar->onGoToKeyFrame = [&controller](int keyFrame) { controller.GoToKeyFrame(keyFrame, true); };
                // Built again while the window is up, the bar takes the window's width as a resize does.
                f.m_pNavBar->SetSliderWidth(FullScreenWidth(), f.isVisible() ? f.width() : 0);
                f.addToolBar(NavBarArea(), f.m_pNavBar);
            } else {
                RemoveBar(f, f.m_pNavBar);
                // The bar still exists until its deferred deletion; the cleared pointer keeps
                // other code from using it in the meantime.
                f.m_pNavBar = nullptr;
            }
            break;
        case kNavBarX:
            if (shown) {
                f.m_pNavBarX = new CNavBarX(&f);
                f.m_pNavBarX->SetFrameText(QString::fromStdString(f.m_bars.NavBarXTitle()));
                f.addToolBar(NavBarArea(), f.m_pNavBarX);
            } else {
                RemoveBar(f, f.m_pNavBarX);
                f.m_pNavBarX = nullptr;
            }
            break;
        case kListsBarA:
        case kListsBarW:
            if (shown) {
                // The screen's width decides here, not the window's, so resizing the window has no
                // part in which picture set is used.
                const bool large = ListsBarUsesLargeSet(FullScreenWidth(), controller.App().m_bLargeIconToolbar);
                f.m_pListsBar = new CListsBar(id, large, actionOf, &f);
                // The Wizards bar stays at style frame 0; the other lists bar shows the frame that
                // belongs to the skill level.
                f.m_pListsBar->SetStyleFrame(
                    id == kListsBarW ? 0 : editor::bars::StyleSwitchFrame(controller.App().m_nSkillLevel));
                // The command may advance the wizard or even replace this bar, so the step is
                // shown afterwards and through the frame's pointer, which by then is null or the
                // new bar.
                f.m_pListsBar->onCommand = [this](int command) {
                    m_frame.OnCommand(command);
                    ShowWizardStep();
                };
                f.m_pListsBar->onZoom = [this](float zoom) { ZoomFromList(zoom); };
                f.addToolBar(Qt::TopToolBarArea, f.m_pListsBar);
                // The break goes in front of a bar already in the window, so it comes after
                // addToolBar; it starts the lists bar on a new row.
                f.insertToolBarBreak(f.m_pListsBar);
            } else if (f.m_pListsBar && f.m_pListsBar->BarId() == id) {
                // Both lists bars share one pointer, so the id is compared first: hiding one must
                // not remove the other if that has already taken its place.
                RemoveBar(f, f.m_pListsBar);
                f.m_pListsBar = nullptr;
            }
            // This runs on hiding as well as on showing, so a wizard left half way is forgotten
            // together with its bar.
            if (id == kListsBarW) {
                // A new Wizards bar starts with no wizard chosen.
                editor::WizardLauncher& wizard = controller.Commands().Wizard();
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
                // The casts give the branches of the conditional one common type.
                CModeBar* bar = id == kSpriteBar   ? static_cast<CModeBar*>(new CSpriteBar(actionOf, &f))
                                : id == kSymbolBar ? static_cast<CModeBar*>(new CSymbolBar(actionOf, &f))
                                : id == kBonesBar  ? static_cast<CModeBar*>(new CBonesBar(actionOf, &f))
                                                   : static_cast<CModeBar*>(new CSingleStepBar(actionOf, &f));
                bar->onZoom = [this](float zoom) { ZoomFromList(zoom); };
                // Entered in the map before UpdateModeBar, which looks the bar up by its id and
                // returns without doing anything if it finds none.
                f.m_modeBarWidgets[id] = bar;
                f.addToolBar(Qt::TopToolBarArea, bar);
                UpdateModeBar(id);
            } else if (CModeBar* bar = f.ModeBar(id)) {
                f.m_modeBarWidgets.erase(id);
                RemoveBar(f, bar);
            }
            break;
        default:
            break;
    }
}

// The launcher holds the step and the choice; the frame's levels and the lists bar get copies, so
// this must run after the launcher changes.
void FrameBars::ShowWizardStep() {
    const editor::WizardLauncher& wizard = m_frame.m_context.Commands().Wizard();
    m_frame.m_levels.m_nWizardStep = wizard.step;
    m_frame.m_levels.m_nWizardChoice = wizard.choice;
    if (m_frame.m_pListsBar) m_frame.m_pListsBar->ShowWizardStep(wizard.step);
}

// A factor of zero or less and a choice made during playback leave the zoom alone, but the frame
// is refreshed in those cases too.
void FrameBars::ZoomFromList(float zoom) {
    editor::EditorContext& controller = m_frame.m_context;
    // The zoom box's command carries the chosen factor.
    if (zoom > 0 && !controller.Preview().IsPlaying())
        controller.ExecuteCommand(editor::cmd::ID_ZOOM_BOX, platform::FormatDouble(zoom));
    m_frame.Refresh();
}

void FrameBars::UpdateModeBar(int id) {
    using namespace editor::bars;
    editor::EditorContext& controller = m_frame.m_context;
    // This bar is not a CModeBar and has a pointer of its own, so it is handled before the lookup
    // by id.
    if (id == kNavBarX) {
        if (m_frame.m_pNavBarX) m_frame.m_pNavBarX->SetFrameText(QString::fromStdString(m_frame.m_bars.NavBarXTitle()));
        return;
    }
    CModeBar* bar = m_frame.ModeBar(id);
    if (!bar) return;
    if (const BarTexts* texts = m_frame.m_bars.Texts(id)) {
        bar->SetEditedName(texts->name);
        bar->SetGoToText(texts->goTo);
    }
    bar->SelectZoom(controller.Stage().Zoom());
    // Both bars take their pressed button from the one buttonState of the bones commands.
    if (id == kSymbolBar || id == kBonesBar)
        bar->SetPressed(editor::ModeBars::PressedButton(controller.Commands().Bones().buttonState));
    if (id == kSingleStepBar) {
        auto* step = static_cast<CSingleStepBar*>(bar);
        m_frame.m_modeBars.StepButtonsShown() ? step->ShowStepButtons() : step->HideStepButtons();
        // Without an active stepper the progress stays as it was. The range is set before the
        // position, so the position is measured against this stepper's own count: index 3 of 12
        // tweens stands at a quarter.
        if (const MovieStepper* stepper = controller.Preview().ActiveStepper()) {
            step->SetProgressRange(0, stepper->GetStepTweens());
            step->SetProgressPos(stepper->GetTweenIndex());
        }
    }
}

// Brings the palette widget in line with its slot: it is removed when the slot no longer exists,
// built when the slot has none yet, and otherwise shown or hidden.
void FrameBars::PaletteChanged(Slot slot) {
    CMainFrame& f = m_frame;
    CToolPalette* palette = f.Palette(slot);
    if (!f.m_slots.Exists(slot)) {
        if (palette) {
            // As a bar: the click that closed it may be one of its own buttons'.
            f.m_palettes.erase(slot);
            // Dropped before hiding, so a palette on its way out can no longer report a position
            // to the placement.
            palette->onMoved = nullptr;
            palette->hide();
            palette->deleteLater();
        }
        return;
    }
    if (!palette) {
        palette = new CToolPalette(editor::palettes::PaletteSlots::TemplateOf(slot), *this, &f);
        palette->onCommand = [&f](int command) { f.OnCommand(command); };
        palette->onFlyout = [this](CPaletteButton& button, int barId) { OpenFlyout(button, barId); };
        palette->onMoved = [&f](int x, int y) { f.m_placement.OnMove(x, y); };
        f.m_palettes[slot] = palette;
        // The page chosen is the one already current; it is selected again now that the new
        // palette is in the map.
        if (f.m_pColourWindows) f.m_pColourWindows->SelectPage(f.m_pColourWindows->Page());
        palette->move(PalettePlace(palette->frameGeometry().size()));
        // Marked after the move, so a move reported up to this point reaches the placement while
        // it is still unmarked.
        f.m_placement.MarkPlaced();
    }
    // Taken before setVisible, which would hide the difference between a palette that is opening
    // and one already up.
    const bool opening = !palette->isVisible() && f.m_slots.Visible(slot);
    palette->setVisible(f.m_slots.Visible(slot));
    palette->UpdateButtons();
    // Only once shown does the palette have its full size (and a frame): placed again to fit.
    if (opening) {
        const QPoint place = PalettePlace(palette->frameGeometry().size());
        // A palette already in the right place is not moved, so this step causes no further report
        // through onMoved.
        if (place != palette->pos()) palette->move(place);
    }
    f.UpdateCommandStates();
}

QPoint FrameBars::PalettePlace(QSize size) const {
    const CMainFrame& f = m_frame;
    const QPoint stored(f.m_context.App().m_nXToolsDlg, f.m_context.App().m_nYToolsDlg);
    // The stored position picks the screen. If it lies on none, as when a monitor has been
    // disconnected, the frame's screen is used, then the primary one, and with no screen at all an
    // area of 1024 by 768.
    const QScreen* s = QGuiApplication::screenAt(stored);
    if (!s) s = f.screen() ? f.screen() : QGuiApplication::primaryScreen();
    const QRect work = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // The bars end where the view begins.
    const int barsBottom =
        f.isVisible() && f.centralWidget() ? f.centralWidget()->mapToGlobal(QPoint(0, 0)).y() : work.top();
    // The work area goes in with right and bottom edges just outside it. QRect's own right() is
    // the last column inside: for a width of 1920 from 0 it gives 1919, where the sum used here
    // gives 1920. While the frame is hidden its view has no useful screen position, so the bars
    // are taken to end at the top of the work area.
    const PointI at = editor::palettes::PalettePlace(
        {stored.x(), stored.y()}, size.width(), size.height(),
        {work.left(), work.top(), work.left() + work.width(), work.top() + work.height()}, barsBottom);
    return {at.x, at.y};
}

void FrameBars::OpenFlyout(CPaletteButton& button, int barId) {
    const editor::palettes::FlyoutBar* bar = editor::palettes::FindFlyoutBar(barId);
    // An unknown bar or running playback opens nothing, and a fly-out already open stays as it is.
    if (!bar || m_frame.m_context.Preview().IsPlaying()) return;
    CloseFlyout();
    // The bar's own description says whether an edit in progress has to end before it opens.
    m_frame.m_context.FrameEdits().EndEditsDiscardingFrameUndo(bar->endEditFirst, bar->endEditFirst);
    auto* flyout = new CFlyoutBar(*bar, &m_frame);
    // The palette and its buttons may be deleted while the fly-out is open, or by the chosen
    // command itself; the guarded pointer then turns null instead of dangling.
    QPointer<CPaletteButton> owner(&button);
    flyout->onChosen = [this, owner](int command) {
        // The group button repeats the tool last chosen from its bar. The command first: a tool
        // that gives the button its own picture finds the button not showing it yet.
        m_frame.OnCommand(command);
        if (owner && owner->Command() != command) owner->SetCommand(command, ToolTipText(command));
    };
    const QPoint topLeft = button.mapToGlobal(QPoint(0, 0));
    // The button's rectangle is passed in screen coordinates with its far edges just outside: a
    // button at 100, 200 of 24 by 22 pixels goes in as 100, 200, 124, 222.
    const PointI at = editor::palettes::FlyoutPosition(
        {topLeft.x(), topLeft.y(), topLeft.x() + button.width(), topLeft.y() + button.height()});
    flyout->move(at.x, at.y);
    flyout->show();
    m_frame.m_pFlyout = flyout;
}

// With no fly-out open this does nothing but keep the pointer null, so OpenFlyout can call it
// without a test.
void FrameBars::CloseFlyout() {
    if (m_frame.m_pFlyout) m_frame.m_pFlyout->close();
    m_frame.m_pFlyout = nullptr;
}

bool FrameBars::IsToolAvailable(editor::palettes::ToolTest test, int command) const {
    const editor::EditorContext& controller = m_frame.m_context;
    // The palette's buttons have enable tests of their own, looser than some of their commands'.
    if (const std::optional<bool> holds =
            editor::palettes::ToolTestHolds(test, controller.Preview().IsPlaying(), controller.m_bBusy))
        return *holds;
    // A test that gives no answer of its own leaves the decision to the command's enabled state.
    return m_frame.IsEnabled(command);
}

int FrameBars::CurrentTool() const { return m_frame.m_context.Input().CurrentTool(); }

int FrameBars::FrameScope() const { return m_frame.m_context.GetSelectionScope(); }

int FrameBars::FullScreenWidth() const {
    const QScreen* s = m_frame.screen() ? m_frame.screen() : QGuiApplication::primaryScreen();
    // This is the whole screen, including space the system reserves for itself, whereas
    // PalettePlace uses the available area. Without a screen the width is taken as 1024.
    return s ? s->geometry().width() : 1024;
}

// Ids not claimed by the first two tests go to DropNavPopup, which treats whatever is not
// ID_ADD_FRAME as the Play button.
void FrameBars::DropBarPopup(int commandId) {
    if (commandId == editor::cmd::ID_EXPORT_FOR_WEB)
        DropExportWebPopup();
    else if (commandId == kPaletteLibraries || commandId == kPaletteEffects)
        DropPalettePopup(commandId);
    else
        DropNavPopup(commandId);
}

void FrameBars::DropNavPopup(int commandId) {
    CMainFrame& f = m_frame;
    if (!f.m_pNavBar) return;
    const int level = f.m_levelWindow.SkillLevel();
    const bool addFrame = commandId == editor::cmd::ID_ADD_FRAME;
    // The tables differ in length, so spans give the conditional one type. The level matters to
    // the Play list alone; the Add Frame list is the same at every level.
    std::span<const PopupItem> items = addFrame ? std::span<const PopupItem>(kAddFramePopup)
                                       : level == editor::cmd::ID_LEVEL_BASIC || level == editor::cmd::ID_LEVEL_WIZARDS
                                           ? std::span<const PopupItem>(kPlayPopupBasic)
                                           : std::span<const PopupItem>(kPlayPopup);
    QMenu* menu = BuildPopupMenu(
        &f, items, addFrame ? "AddFramePopup" : "PlayPopup", [&f](int id) { return f.IsEnabled(id); },
        [&f](int id) { f.OnCommand(id); });
    // Right-aligned under the button: its right edge at the button's right, its top at the button's top.
    QWidget* button = f.m_pNavBar->ImageButton(commandId);
    const QRect r = button ? QRect(button->mapToGlobal(QPoint(0, 0)), button->size()) : QRect();
    const QSize size = menu->sizeHint();
    // QRect's right() is the last column inside the button, hence the 1: a button at x 300 and 40
    // wide has its right at 339, and a menu 180 wide starts at 160, so that both end at the same
    // edge.
    menu->popup(QPoint(r.right() + 1 - size.width(), r.top()));
}

void FrameBars::DropExportWebPopup() {
    CMainFrame& f = m_frame;
    // Done before the menu is built, so IsEnabled judges the items by the state this leaves
    // behind.
    f.m_context.PrepareForCommand(0, 0);
    QWidget* button = f.ListsBarButton(editor::cmd::ID_EXPORT_FOR_WEB);
    if (!button) return;
    QMenu* menu = BuildPopupMenu(
        &f, kExportWebPopup, "ExportWebPopup", [&f](int id) { return f.IsEnabled(id); },
        [&f](int id) { f.OnCommand(id); });
    // Right-aligned at the button's left edge, under the button.
    const QPoint bottomLeft = button->mapToGlobal(QPoint(0, button->height()));
    // popup returns at once, and the user's choice arrives later through the callback given to
    // BuildPopupMenu.
    menu->popup(QPoint(bottomLeft.x() - menu->sizeHint().width(), bottomLeft.y()));
}

void FrameBars::DropPalettePopup(int commandId) {
    CMainFrame& f = m_frame;
    f.m_context.PrepareForCommand(0, 0);
    const bool libraries = commandId == kPaletteLibraries;
    CPaletteButton* button = nullptr;
    // The button is looked for on the wizard palette alone; when that palette is not up, button
    // stays null and no menu opens.
    for (const auto& [slot, palette] : f.m_palettes)
        if (palette && palette->Template() == editor::palettes::kWizardPalette)
            button = palette->ButtonOf(libraries ? 1520 : 1514);
    if (!button) return;
    const std::vector<editor::cmd::MenuNode> menu =
        editor::cmd::BuildMenu(libraries ? editor::cmd::kPaletteLibrariesMenu : editor::cmd::kPaletteEffectsMenu);
    std::vector<PopupItem> items;
    // The entries sit below the first top node of the built menu, so that menu must not be empty.
    for (const editor::cmd::MenuNode& node : menu.front().items) {
        // Web Interfaces stays on the advanced palette's library fly-out.
        if (libraries && node.id == editor::cmd::ID_INSERT_WEB_INTERFACE) continue;
        // The text pointers lead into the nodes of menu, which must stay alive and unchanged for
        // as long as items is in use.
        items.push_back({node.id, node.IsSeparator() ? nullptr : node.text.c_str()});
    }
    QMenu* popup = BuildPopupMenu(
        &f, items, libraries ? "PaletteLibrariesPopup" : "PaletteEffectsPopup",
        [&f](int id) { return f.IsEnabled(id); }, [&f](int id) { f.OnCommand(id); });
    // Each item shows beside its words the picture its tool has on the group's fly-out bar.
    const int barId = libraries ? kLibrariesFlyout : kEffectsFlyout;
    if (const editor::palettes::FlyoutBar* bar = editor::palettes::FindFlyoutBar(barId)) {
        const QList<QAction*> actions = popup->actions();
        // Relies on the popup's actions standing in the same order as items, separators included,
        // so that one index serves both lists.
        for (qsizetype k = 0; k < actions.size() && k < static_cast<qsizetype>(items.size()); ++k) {
            const auto place =
                std::find(bar->buttons.begin(), bar->buttons.end(), items[static_cast<std::size_t>(k)].id);
            // A separator, and an item without a button on the fly-out bar, get no picture.
            if (!items[static_cast<std::size_t>(k)].text || place == bar->buttons.end()) continue;
            // A button's place in the bar is also the index of its picture: the third button uses
            // icon 2.
            actions[k]->setIcon(FlyoutPictures(barId).Icon(static_cast<int>(place - bar->buttons.begin())));
            // Asked for explicitly, as an application or platform setting can keep icons out of
            // menus.
            actions[k]->setIconVisibleInMenu(true);
        }
    }
    const QPoint topRight = button->mapToGlobal(QPoint(button->width(), 0));
    // The button is drawn again once the menu goes: the pointer may have left it meanwhile.
    QObject::connect(popup, &QMenu::aboutToHide, button, qOverload<>(&QWidget::update));
    // The menu's top right corner is placed at the button's, so the menu opens over the button and
    // extends to the left.
    popup->popup(QPoint(topRight.x() - popup->sizeHint().width(), topRight.y()));
}

}  // namespace glim::ui
