/*
 * Turns the editor's requests into calls on the main window's parts: mode bars, palettes, menus,
 * the view and a few dialogs. The state lives in the window, so widgets are looked up when a
 * request arrives, and for many of them a missing widget simply means nothing happens. Wizard and
 * editing mode have matching calls that swap the navigation bar and the level palette. Palette
 * buttons are found by control number, and the command they currently send decides whether their
 * face has to change.
 */
#include "ui/mainframe/frame_shell.h"

#include "editor/colour/colour_members.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/export_dialog_commands.h"
#include "editor/commands/symbol_editing.h"
#include "editor/commands/tool_commands.h"
#include "editor/context/editor_context.h"
#include "editor/properties/properties_commands.h"
#include "editor/table/command_ids.h"
#include "render/canvas/raster_canvas.h"
#include "ui/dialogs/colour_fill_dialog.h"
#include "ui/dialogs/numeric_transform_dialog.h"
#include "ui/mainframe/main_frame.h"
#include "ui/mainframe/popup_menu.h"
#include "ui/mainframe/status_prompts.h"
#include "ui/mainframe/tool_colour_window.h"
#include "ui/mainframe/tool_palette.h"
#include "ui/mainframe/top_bars.h"
#include "ui/structure/structure_windows.h"
#include "ui/view/fun_view.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

namespace glim::ui {

using editor::palettes::Slot;

void FrameShell::DocumentChanged() { m_frame.Refresh(); }

// Goes through Qt's close event, so the window can still refuse to close.
void FrameShell::CloseMainWindow() { m_frame.close(); }

// Without a timeout the text stays until another message replaces it or it is cleared.
void FrameShell::ShowStatusText(const std::string& text) {
    m_frame.statusBar()->showMessage(QString::fromStdString(text));
}

void FrameShell::ShowSingleStepBar(bool show, bool stepButtons) {
    m_frame.m_modeBars.ShowSingleStepBar(show, stepButtons);
}

void FrameShell::ShowLevelBar(bool show) { m_frame.m_modeBars.ShowLevelBar(show); }

void FrameShell::ShowPlaybackNavBar(const std::string& title) { m_frame.m_modeBars.ShowPlaybackNavBar(title); }

// The read-outs are refilled after the bar has been switched back, so that it shows the current
// key frame.
void FrameShell::ShowEditingNavBar() {
    m_frame.m_modeBars.ShowEditingNavBar();
    m_frame.m_levelWindow.RefreshNavBar();
}

// The cast is unchecked: it relies on the window keeping a CSingleStepBar under kSingleStepBar.
// Without that bar the texts are dropped.
void FrameShell::ShowStepPosition(const std::string& frame, const std::string& tween) {
    if (auto* bar = static_cast<CSingleStepBar*>(m_frame.ModeBar(editor::bars::kSingleStepBar))) {
        bar->SetFrameText(frame);
        bar->SetTweenText(tween);
    }
}

void FrameShell::ShowStepProgress(int position, int range) {
    if (auto* bar = static_cast<CSingleStepBar*>(m_frame.ModeBar(editor::bars::kSingleStepBar))) {
        // The range goes in first, so that the position is set against the new range and not the
        // previous one.
        bar->SetProgressRange(0, range);
        bar->SetProgressPos(position);
    }
}

void FrameShell::ShowLevelBars(editor::EditLevel level, const std::string& name, const std::string& parentLabel) {
    static constexpr const char* kStateTitles[] = {"Up State", "Over State", "Down State"};
    const int pressed = editor::ModeBars::PressedButton(m_frame.m_context.Commands().Bones().buttonState);
    // The subtraction needs the three state ids to run on in the order Up, Over, Down. A pressed
    // id one above ID_BUTTON_STATE_UP gives index 1, "Over State"; an id outside the range falls
    // back to 0, "Up State", which keeps the index within the titles.
    const int state = pressed >= editor::cmd::ID_BUTTON_STATE_UP && pressed <= editor::cmd::ID_BUTTON_STATE_DOWN
                          ? pressed - editor::cmd::ID_BUTTON_STATE_UP
                          : 0;
    m_frame.m_modeBars.ShowLevel(level, name, parentLabel, kStateTitles[state]);
}

void FrameShell::ShowStateTitle(const std::string& title) { m_frame.m_modeBars.SetStateTitle(title); }

void FrameShell::BonesEntered(const std::string& shapeName) { m_frame.m_modeBars.EnterBones(shapeName); }

void FrameShell::BonesLeft() { m_frame.m_modeBars.LeaveBones(); }

// The bones steps name themselves in the short navigation bar.
void FrameShell::ShowBonesStep(const std::string& text) {
    if (m_frame.m_pNavBarX) m_frame.m_pNavBarX->SetFrameText(QString::fromStdString(text));
}

// Bones editing brings its Tools palette and takes it away.
void FrameShell::ShowBonesPalette(bool shown) {
    shown ? m_frame.m_slots.Show(Slot::Bones) : m_frame.m_slots.Close(Slot::Bones);
}

// Without the bar or its list the answer is 0, the same as for the first entry.
int FrameShell::WizardSelection() {
    const CListsBar* bar = m_frame.m_pListsBar;
    return bar && bar->WizardList() ? bar->WizardList()->currentIndex() : 0;
}

void FrameShell::ShowWizardTitle() {
    m_frame.m_barWindow.ShowWizardStep();
    m_frame.m_levels.HideLevelPalette();
    m_frame.m_bars.ShowNavBarX("Wizard");
}

// Undoes ShowWizardTitle: the level palette and the full navigation bar return, and the read-outs
// are filled last, once that bar is in place.
void FrameShell::ShowEditingBars() {
    m_frame.m_barWindow.ShowWizardStep();
    m_frame.m_levels.ShowLevelPalette();
    m_frame.m_bars.ShowNavBar();
    m_frame.m_levelWindow.RefreshNavBar();
}

// The text belongs to the shared action, so it changes wherever the action is shown. It lasts
// until a menu bar is built that words the command itself.
void FrameShell::SetMenuText(int commandId, const std::string& text) {
    if (QAction* action = m_frame.Action(commandId)) action->setText(QString::fromStdString(text));
}

// The first group button of the open palettes whose face does not show the tool yet shows it.
void FrameShell::ShowPaletteImage(editor::PaletteButton button, int commandId, int image) {
    // The import and symbol buttons of every open Tools palette send the command from now on.
    if (button == editor::PaletteButton::Import || button == editor::PaletteButton::MovieClip ||
        button == editor::PaletteButton::Button) {
        const int control = button == editor::PaletteButton::Import      ? 1461
                            : button == editor::PaletteButton::MovieClip ? 1487
                                                                         : 1912;
        const QString tip = ToolTipText(commandId);
        for (Slot slot : {Slot::Advanced, Slot::Wizard, Slot::Basic, Slot::Bones}) {
            CToolPalette* palette = m_frame.Palette(slot);
            CPaletteButton* face = palette ? palette->ButtonOf(control) : nullptr;
            // A face that already sends the command is left alone, keeping its present image and
            // tip.
            if (face && face->Command() != commandId) face->SetCommand(commandId, tip, image);
        }
        return;
    }
    // Any button other than Shapes and Text ends up at control 1531 here, so a new PaletteButton
    // value needs its own case.
    const int control = button == editor::PaletteButton::Shapes ? 1462
                        : button == editor::PaletteButton::Text ? 1465
                                                                : 1531;
    // Stops at the first face it changes. If two open palettes both show another shape tool, one
    // call changes the first and a second call with the same command passes over it and changes
    // the next.
    for (const auto& [slot, palette] : m_frame.m_palettes) {
        CPaletteButton* face = palette ? palette->ButtonOf(control) : nullptr;
        if (!face || face->Command() == commandId) continue;
        face->SetCommand(commandId, ToolTipText(commandId), image);
        return;
    }
}

// Unlike the group buttons above, control 1468 is changed in each open palette that has it. Only
// the command id is used, and no image is passed along.
void FrameShell::ShowTransformButton(bool, int, int commandId) {
    for (const auto& [slot, palette] : m_frame.m_palettes)
        if (CPaletteButton* face = palette ? palette->ButtonOf(1468) : nullptr; face && face->Command() != commandId)
            face->SetCommand(commandId, ToolTipText(commandId));
}

void FrameShell::SelectFreehandPalette(int, int, int page) { m_frame.m_pColourWindows->SelectPage(page); }

void FrameShell::SelectPalettePage(int page) {
    if (m_frame.m_pColourWindows) m_frame.m_pColourWindows->SelectPage(page);
}

void FrameShell::ShowScope(int scopeCommand) {
    if (m_frame.m_pColourWindows) m_frame.m_pColourWindows->ShowScope(scopeCommand);
}

void FrameShell::ApplySkillLevel(int levelCommand) { m_frame.m_levels.Execute(levelCommand); }

// A request made before the view has its canvas is dropped; nothing here remembers it for later.
void FrameShell::UseOpenGL(bool on) {
    if (m_frame.m_pView && m_frame.m_pView->GetCanvas()) m_frame.m_pView->GetCanvas()->EnableOpenGL(on ? 1 : 0);
}

bool FrameShell::ModalDialogOpen() { return QApplication::activeModalWidget() != nullptr; }

// While bones are made the bones palette stands for the Tools palette; otherwise the advanced
// palette, else the one of the basic levels.
bool FrameShell::ToolsPaletteVisible() {
    const editor::palettes::PaletteSlots& palettes = m_frame.m_slots;
    // A busy context settles the answer by itself: the other palettes are not looked at, even if
    // one of them is on screen.
    if (m_frame.m_context.m_bBusy) return palettes.Visible(Slot::Bones);
    // The first palette that exists decides, even when hidden. With a hidden Advanced and a
    // visible Basic palette the answer is false.
    for (Slot slot : {Slot::Advanced, Slot::Wizard, Slot::Basic})
        if (palettes.Exists(slot)) return palettes.Visible(slot);
    return false;
}

// Points/Color Unselected Points/Custom...: its colour member, whose OK sets the colour.
void FrameShell::ChooseUnselectedPointColour(ColorRef) {
    // The colour passed in is not used; the dialog works from the context. Ownership of the dialog
    // goes to the call.
    RunModalColourMember(std::make_unique<editor::colour::PointsColourDialog>(m_frame.m_context), &m_frame);
}

void FrameShell::OpenNumericTransform() {
    // A reference, so that the assignment below reaches the window's own pointer. Closing deletes
    // the dialog and the QPointer then turns null by itself, which makes the next opening build a
    // new one.
    QPointer<NumericTransformDialog>& numeric = m_frame.m_pNumeric;
    if (!numeric) {
        editor::EditorContext& controller = m_frame.m_context;
        numeric = new NumericTransformDialog(controller, &m_frame);
        numeric->setAttribute(Qt::WA_DeleteOnClose);
        // The capture refers to the context object, not to the local name, so it stays valid after
        // this method returns as long as the context lives.
        numeric->onClosed = [&controller] { controller.Commands().Tools().numericOpen = false; };
        AttachCompanion(*numeric, "Numeric", &m_frame);
        // The properties panel reads the transformed values once the view has drawn them.
        QObject::connect(numeric->apply, &QPushButton::clicked, &m_frame, [this] {
            // The view is fetched at each click, as it may be missing or another one by then. The
            // flag is set before update() so that the queued repaint finds it.
            CFunView* view = m_frame.m_pView;
            if (!view) return;
            view->m_bRefreshAfterTransform = 1;
            view->update();
        });
    }
    // Reached for a new and an already open dialog alike, so a second request keeps the existing
    // one.
    numeric->show();
}

void FrameShell::CloseNumericTransform() {
    if (m_frame.m_pNumeric) m_frame.m_pNumeric->close();
}

bool FrameShell::PropertiesPanelOpen() { return m_frame.m_context.Commands().Properties().Manager().IsShown(); }

void FrameShell::ClosePopup() { m_frame.m_barWindow.CloseFlyout(); }

// The navigation bar's Select Scene button drops the scene pop-up right-aligned at its top right.
void FrameShell::DropScenePopup(const std::vector<editor::ScenePopupItem>& lines) {
    QWidget* button = m_frame.m_pNavBar ? m_frame.m_pNavBar->SelectSceneButton() : nullptr;
    if (!button) return;
    std::vector<PopupItem> items;
    for (const editor::ScenePopupItem& line : lines) items.push_back({line.id, line.text});
    // The callbacks capture only this and take the command id, since popup() returns at once and
    // the menu outlives the locals here.
    QMenu* menu = BuildPopupMenu(
        &m_frame, items, "SelectScenePopup", [this](int id) { return m_frame.IsEnabled(id); },
        [this](int id) { m_frame.OnCommand(id); });
    // The menu has not been laid out yet, so its width comes from sizeHint(). For a button 40 wide
    // at screen x 500, the right edge is 540, and a menu 120 wide opens at x 420.
    const QPoint topRight = button->mapToGlobal(QPoint(button->width(), 0));
    menu->popup(QPoint(topRight.x() - menu->sizeHint().width(), topRight.y()));
}

}  // namespace glim::ui
