#pragma once
// The Object Properties tool window: the open panel's four lists as tabs, each row a line of
// label and value, edited in place (a drop list, an edit field or a "..." button). The window
// shows what the panel model holds and hands every edit to it; the model posts the commands.

#include <QWidget>

class QLabel;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace glim::app {
class CFunApp;
}
namespace glim::editor::props {
class PropertiesManager;
class PropertiesPanel;
enum class ListId;
}  // namespace glim::editor::props

namespace glim::ui {

class PropertiesWindow : public QWidget {
    Q_OBJECT
public:
    PropertiesWindow(editor::props::PropertiesManager& manager, app::CFunApp& app, QWidget* parent);
    ~PropertiesWindow() override;

    QTabWidget* Tabs() const { return m_pTabs; }
    QTreeWidget* List(int page) const;
    // The value column's editor of the current row of a page (a QComboBox, QLineEdit or
    // QPushButton); null when the row takes none.
    QWidget* Editor(int page) const;

protected:
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Build(editor::props::PropertiesPanel& panel);
    void ShowValues();
    void OnCurrentRow(int page, QTreeWidgetItem* item);
    void PlaceEditor(int page, int row);

    editor::props::PropertiesManager& m_Manager;
    app::CFunApp& m_App;
    QTabWidget* m_pTabs = nullptr;
    QTreeWidget* m_pLists[4] = {};
    QLabel* m_pHelp = nullptr;
    bool m_bFilling = false;
};

}  // namespace glim::ui
