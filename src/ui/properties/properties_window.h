#pragma once
// The Object Properties tool window: the open panel's four lists as tabs, each row a line of
// label and value, edited in place (a drop list, an edit field or a "..." button). The window
// shows what the panel model holds and hands every edit to it; the model posts the commands.

#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

#include "editor/controls/property_rows.h"
#include "editor/properties/properties_manager.h"
#include "ui/mainframe/pane_companion.h"

class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace glim::app {
class CFunApp;
}
namespace glim::platform {
class AppProfile;
}
namespace glim::editor::props {
enum class ListId;
}  // namespace glim::editor::props

namespace glim::ui {

class PropListPopups;

class PropertiesWindow : public QWidget, private editor::props::PanelWindow {
    Q_OBJECT
public:
    PropertiesWindow(editor::props::PropertiesManager& manager, app::CFunApp& app, QWidget* parent);
    ~PropertiesWindow() override;

    QTabWidget* Tabs() const { return m_pTabs; }
    QTreeWidget* List(int page) const;
    // Where a page's name column ends (0 until the panel is first built).
    int Split(int page) const { return page >= 0 && page < 4 ? m_Splitters[page].Split() : 0; }
    // The value column's editor of the current row of a page (the drop-list popup, the edit
    // popup or the "..." button); null when the row takes none.
    QWidget* Editor(int page) const;
    // The popups a page's list lays over its rows.
    PropListPopups* Popups(int page) const { return page >= 0 && page < 4 ? m_pPopups[page] : nullptr; }
    // The collapse and help buttons, and the tab shown in the panel's place while it is collapsed.
    QPushButton* CollapseButton() const { return m_pCollapse; }
    QPushButton* HelpButton() const { return m_pHelpButton; }
    // The help text of the row last made current, under the lists.
    QLabel* HelpText() const { return m_pHelp; }
    PaneCompanion* RestoreTab() const { return m_pRestoreTab; }
    // The open panel's button of that control (1485 Symbol, 1490 Frames, 1911 Symbol, 1910
    // States, 1320 Body, 1321 Bones); null when the panel has none.
    QPushButton* PanelButton(int controlId) const;
    // The profile the panel's size is kept in (section "148", CX and CY); may be null.
    void SetProfile(platform::AppProfile* profile) { m_pProfile = profile; }
    // The main window's keys work in the panel too: its key map first, then its accelerators.
    void ShareKeys(QWidget& mainWindow);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // The lists' splitter drags.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build(editor::props::PropertiesPanel& panel);
    void BuildPanelButtons(const editor::props::PropertiesPanel& panel);
    void ShowValues();
    void ShowPageValues(int page, const std::vector<editor::props::PropRow>& rows);
    void OnCurrentRow(int page, QTreeWidgetItem* item);
    void PlaceEditor(int page, int row);
    void MakePopups(int page);
    void HidePopups();
    // ---- PanelWindow ----
    void PanelBuilt(editor::props::PropertiesPanel& panel) override;
    void PanelRefreshed(editor::props::PropertiesPanel& panel) override;
    void PanelClosed() override;
    void PanelCollapsed(bool collapsed) override;
    void SaveSize();

    editor::props::PropertiesManager& m_Manager;
    app::CFunApp& m_App;
    QTabWidget* m_pTabs = nullptr;
    QTreeWidget* m_pLists[4] = {};
    PropListPopups* m_pPopups[4] = {};
    QLabel* m_pHelp = nullptr;
    QPushButton* m_pCollapse = nullptr;
    QPushButton* m_pHelpButton = nullptr;
    QHBoxLayout* m_pPanelButtons = nullptr;
    // The panel's buttons by control id.
    std::vector<std::pair<int, QPushButton*>> m_PanelButtons;
    QPointer<PaneCompanion> m_pRestoreTab;
    platform::AppProfile* m_pProfile = nullptr;
    bool m_bFilling = false;
    // Set once the user has sized the panel while it was shown; its size is then kept.
    bool m_bResized = false;
    bool m_bSizing = false;
    PaneKeyMapper m_Keys;
    editor::props::ListSplitter m_Splitters[4];
};

}  // namespace glim::ui
