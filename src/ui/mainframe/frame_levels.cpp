/*
 * Carries out a skill-level switch on the main window: level and flags go to the application
 * object, the menu bar is rebuilt and the navigation read-outs are refilled. Menus take two steps,
 * LoadMenu storing a node tree under its id and SetMenu turning a stored tree into widgets, so the
 * load has to come first. Menu entries are the window's shared actions, looked up by command id,
 * which is why wording, removal and the recent-file entries work through actions.
 */
#include "ui/mainframe/frame_levels.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/bars/nav_readouts.h"
#include "editor/context/editor_context.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "editor/tools/tool_input.h"
#include "ui/mainframe/main_frame.h"
#include "ui/mainframe/top_bars.h"
#include "ui/view/fun_view.h"
#include "ui/widgets/menu_look_style.h"

#include <QMenu>
#include <QMenuBar>

namespace glim::ui {

int FrameLevels::SkillLevel() const { return m_frame.m_context.App().m_nSkillLevel; }

void FrameLevels::SetSkillLevel(int level) { m_frame.m_context.App().m_nSkillLevel = level; }

void FrameLevels::SetEffectiveFlags(int drawSymbols, int scenesIcon) {
    m_frame.m_context.App().m_bDrawSymbols = drawSymbols;
    m_frame.m_context.App().m_bScenesIcon = scenesIcon;
}

// The pair has the order of SetEffectiveFlags' arguments: symbols first, scenes icon second. The
// preferences are members of their own, so setting the effective flags leaves them as they were.
std::pair<int, int> FrameLevels::PreferredFlags() const {
    return {m_frame.m_context.App().m_bDrawSymbolsPref, m_frame.m_context.App().m_bScenesIconPref};
}

// A new skill level builds other rows: the properties panel closes and stays closed; the other
// panes are emptied and filled again once the level is in place.
void FrameLevels::HidePaneWindows() { m_frame.m_context.Preview().HidePaneWindows(); }

void FrameLevels::RestorePaneWindows() { m_frame.m_context.Preview().RestorePaneWindows(); }

// An id that yields no menu leaves the store untouched, so a tree loaded under it earlier stays
// usable.
bool FrameLevels::LoadMenu(int menuId) {
    std::vector<editor::cmd::MenuNode> menu = editor::cmd::BuildMenu(menuId);
    if (menu.empty()) return false;
    m_levelMenus[menuId] = std::move(menu);
    return true;
}

// Answers whether the menu is loaded, not whether the bar changed: asking for the one on show
// returns true without a rebuild, so entries taken out by RemoveMenuItem stay out.
bool FrameLevels::SetMenu(int menuId) {
    if (!m_levelMenus.contains(menuId)) return false;
    if (menuId != m_nMenuId) BuildMenuBar(menuId);
    return true;
}

// Needs menuId in m_levelMenus, which SetMenu checks; operator[] would otherwise add an empty tree
// and leave the bar bare. The old pop-ups are gathered before the new ones are made, since both
// are children of the bar.
void FrameLevels::BuildMenuBar(int menuId) {
    QMenuBar* bar = m_frame.menuBar();
    // The old pop-ups may be the ones whose item asked for the new menu: they go once it is done.
    for (QMenu* m : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) m->deleteLater();
    bar->clear();
    for (const editor::cmd::MenuNode& popup : m_levelMenus[menuId]) {
        auto* m = new CMenuXP(QString::fromStdString(popup.text), bar);
        bar->addMenu(m);
        // Qt runs slots in the order they were connected, so the command states are brought up to
        // date before the icons are lent.
        QObject::connect(m, &QMenu::aboutToShow, &m_frame, &CMainFrame::UpdateCommandStates);
        QObject::connect(m, &QMenu::aboutToShow, &m_frame, [this, m] { LendToolBarIcons(*m, m_frame); });
        AddMenuItems(m, popup.items);
    }
    m_nMenuId = menuId;
}

void FrameLevels::AddMenuItems(QMenu* menu, const std::vector<editor::cmd::MenuNode>& nodes) {
    for (const editor::cmd::MenuNode& node : nodes) {
        if (node.IsSeparator()) {
            menu->addSeparator();
        } else if (node.IsPopup()) {
            auto* sub = new CMenuXP(QString::fromStdString(node.text), menu);
            menu->addMenu(sub);
            QObject::connect(sub, &QMenu::aboutToShow, &m_frame, &CMainFrame::UpdateCommandStates);
            QObject::connect(sub, &QMenu::aboutToShow, &m_frame, [this, sub] { LendToolBarIcons(*sub, m_frame); });
            AddMenuItems(sub, node.items);
        } else {
            // One action serves a command wherever it appears, so a menu worded differently has to
            // set the text again.
            QAction* action = m_frame.EnsureAction(node.id, QString::fromStdString(node.text));
            // The wording of the menu on show.
            action->setText(QString::fromStdString(node.text));
            menu->addAction(action);
            if (node.id == editor::cmd::ID_FILE_MRU_FILE1) FollowRecentFiles(menu);
        }
    }
}

// Reads the list at each opening, not now. Being connected after the pop-up's two other handlers,
// this one has the last word on text and visibility.
void FrameLevels::FollowRecentFiles(QMenu* menu) {
    auto update = [this] {
        const app::RecentFileList& list = m_frame.m_context.App().m_RecentFiles;
        for (std::size_t i = 0; i < list.GetMaxSize(); ++i) {
            // Entry i has the id ID_FILE_MRU_FILE1 + i. With room for 4 files and 2 stored,
            // entries 0 and 1 show while 2 and 3 hide; with none stored, entry 0 alone stays.
            QAction* action = m_frame.Action(editor::cmd::ID_FILE_MRU_FILE1 + static_cast<int>(i));
            if (!action) continue;
            const bool listed = i < list.GetSize();
            // An empty list shows the first entry's place, greyed.
            action->setText(listed ? QString::fromStdString(list.MenuText(i)) : QStringLiteral("Recent File"));
            action->setVisible(listed || i == 0);
        }
    };
    QObject::connect(menu, &QMenu::aboutToShow, &m_frame, update);
}

// findChildren searches recursively, so nested sub-menus lose the entry too. The action itself
// lives on, and a later build of a menu that names the command adds it again.
void FrameLevels::RemoveMenuItem(int commandId) {
    QAction* action = m_frame.Action(commandId);
    if (!action) return;
    for (QMenu* menu : m_frame.menuBar()->findChildren<QMenu*>()) menu->removeAction(action);
}

void FrameLevels::PostCommand(int commandId) { m_frame.PostCommand(commandId); }

bool FrameLevels::DontAskSuggestions() const { return m_frame.m_context.App().m_bDontAskSuggestions != 0; }

void FrameLevels::RefreshNavBar() {
    editor::EditorContext& controller = m_frame.m_context;
    CFunDoc* doc = controller.Document();
    // While the document is being made it has no movie yet.
    if (!doc || !doc->GetCurrentMovie()) return;
    const editor::bars::NavReadouts r =
        editor::bars::ReadNavBar(*doc, controller.GetCurrentFrameIndex(), controller.App().m_bScenesIcon != 0);
    if (m_frame.m_pNavBar) m_frame.m_pNavBar->Show(r);
    // In button states and bones editing the short bar names the state or step instead.
    if (m_frame.m_pNavBarX && SkillLevel() != editor::cmd::ID_LEVEL_WIZARDS && !m_frame.m_modeBars.ModeTitleShown())
        m_frame.m_pNavBarX->SetFrameText(QString::number(r.position));
}

void FrameLevels::ResetTool() {
    m_frame.m_context.Input().ResetTool();
    if (m_frame.m_pView) m_frame.m_pView->update();
}

void FrameLevels::ShowMessage(const char* text) { platform::GetHost().Message(text, platform::MB_OK); }

}  // namespace glim::ui
