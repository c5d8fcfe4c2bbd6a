#pragma once
// The "Navigation Overview" window over editor::NavigationOverview: two tabbed pages, "Go To Frame
// Button Actions" (key frames, the buttons that jump to each, whether it stops the movie, and the
// selected key frame's thumbnail) and "Go To URL Button Actions" (the buttons' URL links with add,
// edit and delete). A click on an editable cell puts a drop-down chooser over it; choosing an
// entry applies it at once. Also the "Add Get Url Action" button chooser and the "Simple Task
// Assistant".

#include <optional>
#include <vector>

#include <QDialog>
#include <QStringList>

#include "editor/dialogs/navigation_overview.h"
#include "ui/dialogs/preview_button.h"
#include "ui/widgets/inplace_popups.h"

class QButtonGroup;
class QComboBox;
class QMenu;
class QTableWidget;
class QTabWidget;
class QToolButton;

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

class NavigationListPage;

// The chooser the navigation lists put over a clicked cell: each row's data is its entry of the
// page's chooser, the stored index the entry the cell showed; picking a row is the list's commit.
class NavListDropPopup : public CDropListPopupDlg {
    Q_OBJECT
public:
    NavListDropPopup(NavigationListPage& owner, QWidget* parent);

protected:
    void OnSelectionMade() override;

private:
    NavigationListPage& m_Owner;
};

// What both pages share: the list, the chooser put over a clicked cell (a pick in it commits),
// the hand cursor over the editable columns.
class NavigationListPage : public QWidget {
    Q_OBJECT
public:
    QTableWidget* list = nullptr;
    // The chooser; null until the first cell click.
    NavListDropPopup* chooser = nullptr;

    // A click on a cell: selects its row and opens the chooser of an editable cell.
    void ClickCell(int row, int column);
    void HideChooser();
    // The chooser's pick: applies the chosen entry to the clicked cell.
    void CommitEdit();

protected:
    NavigationListPage(editor::NavigationPage& page, std::vector<int> editable, QWidget* parent);
    // Makes the list with its columns (the page's layout takes it).
    QTableWidget* MakeList(const QStringList& headers, const char* name);
    // After a click changed the selected row.
    virtual void RowClicked() {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    editor::NavigationPage& m_Base;
    std::vector<int> m_Editable;
    QPersistentModelIndex m_Cell;
};

class GoToFramePageWidget : public NavigationListPage {
    Q_OBJECT
public:
    GoToFramePageWidget(editor::GoToFramePage& page, QWidget* parent = nullptr);

    // The selected key frame, the stage fitted into it.
    GoToFramePreviewButton* thumbnail = nullptr;
    QToolButton* help = nullptr;

    void ShowRows();

protected:
    void RowClicked() override;

private:
    editor::GoToFramePage& m_Page;
};

class GoToUrlPageWidget : public NavigationListPage {
    Q_OBJECT
public:
    GoToUrlPageWidget(editor::GoToUrlPage& page, QWidget* parent = nullptr);

    QToolButton* add = nullptr;
    QToolButton* edit = nullptr;
    QToolButton* remove = nullptr;
    QToolButton* help = nullptr;

    void ShowRows();
    // The add button's menu, its item enabled as the page says.
    QMenu* BuildAddMenu();

private:
    editor::GoToUrlPage& m_Page;
};

class NavigationOverviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit NavigationOverviewDialog(editor::NavigationOverview& model, QWidget* parent = nullptr);

    QTabWidget* pages = nullptr;
    GoToFramePageWidget* framePage = nullptr;
    GoToUrlPageWidget* urlPage = nullptr;

protected:
    // A moved dialog leaves no chooser floating where it was.
    void moveEvent(QMoveEvent* event) override;

private:
    editor::NavigationOverview& m_Model;
};

// "Add Get Url Action": the buttons by name in the movie's order; an editable drop-down in which
// only a chosen item counts (typed text chooses nothing).
class AddGetUrlActionDialog : public QDialog {
    Q_OBJECT
public:
    AddGetUrlActionDialog(const std::vector<editor::NavigationButton>& buttons, QWidget* parent = nullptr);
    QComboBox* button = nullptr;
    // After OK: the chosen button, null when none was chosen.
    CShapeParent* Chosen() const;

private:
    std::vector<editor::NavigationButton> m_Buttons;
};

// "Simple Task Assistant": fourteen tasks, none chosen at first.
class SimpleTaskAssistantDialog : public QDialog {
    Q_OBJECT
public:
    explicit SimpleTaskAssistantDialog(QWidget* parent = nullptr);
    QButtonGroup* tasks = nullptr;
    // The chosen task's index; -1 when none is.
    int Chosen() const;
};

// Runs the Navigation Overview over the controller's current movie: new links are edited with
// the window's action editor and attached through "Add Get Url Action".
void RunNavigationOverview(editor::EditorContext& controller, QWidget* parent);
// The Simple Task Assistant: the chosen task; nothing on Cancel or with no task chosen.
std::optional<int> ChooseSimpleTask(QWidget* parent);

}  // namespace glim::ui
