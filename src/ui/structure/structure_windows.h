#pragma once
// The Qt windows of the structure panes: a tree view over the Qt-free tree control of a pane
// (clicks, keys, expanding and label edits go to the control, which keeps the selection), the
// Movie Overview window and the Scenes panel.

#include <QAbstractItemModel>
#include <QDialog>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QWidget>

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/state/window_panes.h"
#include "editor/structure/scenes_panel.h"
#include "editor/structure/structure_panes.h"
#include "ui/mainframe/pane_companion.h"
#include "ui/widgets/strip_pictures.h"

class QComboBox;
class QMenu;
class QLabel;
class QListWidget;
class QToolButton;

namespace glim::ui {
class SymbolLibraryWindow;
}

namespace glim::editor {
class EditorContext;
}
namespace glim::editor::structure {
class CTreeCtrlEx;
class RenameHost;
class StructurePanes;
}  // namespace glim::editor::structure

namespace glim::ui {

// The markers the Movie Overview draws over a row's image: a red arrow at the left edge for the
// current key frame's row, a blue dot at the bottom right for a selected shape's row.
inline constexpr unsigned kFrameMarkerRgb = 0xD00000u;
inline constexpr unsigned kShapeMarkerRgb = 0x0040E0u;
// The List of Shapes' selection mark and the body of its padlock.
inline constexpr unsigned kSelectionMarkRgb = 0x1E5AC8u;
inline constexpr unsigned kPadlockRgb = 0xE0B030u;

// The rows of a tree control as an item model; an index's internal id is the row's handle.
class StructureTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    StructureTreeModel(editor::structure::CTreeCtrlEx& tree, editor::structure::RenameHost* renames,
                       QObject* parent = nullptr);
    ~StructureTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QModelIndex IndexOf(int handle) const;
    // A row's image (16 x 15): the tile of its image index with the row's markers over it.
    static QPixmap RowImage(int image, bool frameMarker, bool shapeMarker);
    int HandleOf(const QModelIndex& index) const { return index.isValid() ? static_cast<int>(index.internalId()) : 0; }
    editor::structure::CTreeCtrlEx& Tree() const { return m_Tree; }
    // Reads the rows again after a rebuild.
    void Reload();
    // The label edit is over (a cancelled one included).
    void EndEdit();

private:
    editor::structure::CTreeCtrlEx& m_Tree;
    editor::structure::RenameHost* m_pRenames;
};

// A tree view whose selection is the tree control's.
class StructureTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit StructureTreeView(QWidget* parent = nullptr);
    void SetTreeModel(StructureTreeModel* model);
    // Expands the rows the control has open (after a rebuild).
    void ShowExpansion();
    // After every forwarded event (the window refreshes what the selection moved).
    std::function<void()> onInput;
    // A right click on a row (handle), at a point of the view.
    std::function<void(int handle, QPoint global)> onContextMenu;
    // A double click, after the view handled it as a click.
    std::function<void()> onDoubleClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    StructureTreeModel* m_pModel = nullptr;
    bool m_bSyncingExpansion = false;
};

// The companion that stands for a collapsed pane window: it shows the window's title and brings
// the window back when clicked; its close box posts the pane's close command (`pane` names the
// pane in the companions' table); the main window's keys work in it. Made hidden together with
// its window.
class PaneTitleBar : public PaneCompanion {
    Q_OBJECT
public:
    PaneTitleBar(QWidget& window, const char* pane, QWidget* parent);
    // Hides the window and shows the bar in its place: the bar keeps its size, takes the
    // window's title, and its right edge and top meet the window's.
    void Collapse();
    // Hides the bar and shows the window again.
    void Restore();
    int CloseCommand() const { return m_nCloseCommand; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget& m_Window;
    QLabel* m_pLabel = nullptr;
    int m_nCloseCommand = 0;
};

// A hidden companion for a pane window that folds no other way (the Numeric and colour windows):
// it goes when the window goes.
PaneTitleBar* AttachCompanion(QWidget& window, const char* pane, QWidget* mainWindow);

// A structure pane's window: its tree beside a column of buttons.
class StructurePaneWindow : public QWidget {
    Q_OBJECT
public:
    // `companion`: the pane's name in the companions' table.
    StructurePaneWindow(const char* title, const char* companion, editor::structure::StructurePanes& panes,
                        QWidget* parent);
    ~StructurePaneWindow() override;
    StructureTreeView* TreeView() const { return m_pView; }
    StructureTreeModel* Model() const { return m_pModel; }
    QToolButton* Button(int id) const;
    PaneTitleBar* TitleBar() const { return m_pTitleBar; }
    QToolButton* CollapseButton() const { return m_pCollapse; }
    // Shows the tree again after it was rebuilt.
    virtual void Reload() = 0;
    std::function<void()> onClosed;
    std::function<void()> onInput;

protected:
    struct ButtonDef {
        int id;
        const char* text;
        const char* tip;
        std::optional<StripPicture> picture = std::nullopt;  // none: the text shows
    };
    // One button per entry; a click runs `run` with the button's id, then reloads.
    void AddButtons(const std::vector<ButtonDef>& defs, std::function<void(int)> run);
    // Shows `tree` (label edits renamed through `renames`, none when null).
    void ShowTree(editor::structure::CTreeCtrlEx& tree, editor::structure::RenameHost* renames);
    void closeEvent(QCloseEvent* event) override;

    editor::structure::StructurePanes& m_Panes;
    std::map<int, QToolButton*> m_Buttons;

private:
    StructureTreeView* m_pView = nullptr;
    StructureTreeModel* m_pModel = nullptr;
    QLayout* m_pButtonColumn = nullptr;
    PaneTitleBar* m_pTitleBar = nullptr;
    QToolButton* m_pCollapse = nullptr;
};

// Paints the marker of a frame tree (a small triangle pointing left) right of the label of the
// current key frame's or scene's row.
class FrameMarkerDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Where the marker of a row whose label ends at `labelRight` stands (10 x 11 pixels).
    static QRect MarkerRect(int labelRight, int labelTop, int labelHeight);
};

// The List of Shapes' rows: after each label, the selection mark of a selected shape and the
// icons of a masked, mask or locked shape.
class ShapeMarksDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The marks' sizes: the selection mark is a dot, the icons 10 x 11 like the padlock.
    static constexpr int kMarkSize = 7, kIconWidth = 10, kIconHeight = 11;
};

// The Movie Overview window (Views/Movie Overview...).
class MovieOverviewWindow : public StructurePaneWindow {
    Q_OBJECT
public:
    MovieOverviewWindow(editor::structure::StructurePanes& panes, QWidget* parent);
    void Reload() override;

protected:
    void moveEvent(QMoveEvent* event) override;
};

// The Scenes panel (Views/List of Scenes...).
class ScenesPanelWindow : public StructurePaneWindow {
    Q_OBJECT
public:
    ScenesPanelWindow(editor::structure::StructurePanes& panes, QWidget* parent);
    void Reload() override;

protected:
    void moveEvent(QMoveEvent* event) override;
};

// The List of Shapes (Views/List of Shapes...): the current key frame's shapes beside the
// buttons of the commonest shape commands.
class ShapeListWindow : public StructurePaneWindow {
    Q_OBJECT
public:
    ShapeListWindow(editor::structure::StructurePanes& panes, QWidget* parent);
    void Reload() override;
    // The buttons follow the window's commands (the main window's idle pass).
    void UpdateButtons();

protected:
    void moveEvent(QMoveEvent* event) override;
};

// The List of Key Frames (Views/List of Key Frames...): the current scene's key frames, the
// current one marked, beside the buttons of the frame commands; with scenes on and two or more
// scenes, a scenes box above the tree.
class KeyFramesWindow : public StructurePaneWindow {
    Q_OBJECT
public:
    KeyFramesWindow(editor::structure::StructurePanes& panes, QWidget* parent);
    void Reload() override;
    void UpdateButtons();
    // Null in the plain variant.
    QComboBox* SceneBox() const { return m_pScenes; }
    // The pop-up menu of a right click on a row: the add-frame commands.
    std::function<void(QMenu&)> onPopup;

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    QComboBox* m_pScenes = nullptr;
};

// The structure panes of the main window: opened and closed by their Views commands, rebuilt
// once the window's current change is over.
class StructureWindows : public QObject, private editor::PaneSeam, private editor::structure::PanesWindow {
    Q_OBJECT
public:
    StructureWindows(editor::EditorContext& frame, QWidget* mainWindow);
    ~StructureWindows() override;

    // Views/Movie Overview..., Views/List of Scenes..., Views/List of Shapes..., Views/List of Key
    // Frames..., Views/Symbol Library... and the closes of the two lists and of the library.
    static const std::vector<int>& CommandIds();
    bool IsEnabled(int commandId) const;
    bool IsChecked(int commandId) const;
    void Execute(int commandId);
    // The document changed: the open panes are rebuilt when the event loop is next free.
    void ScheduleRefresh();
    // Rebuilds the open panes now.
    void RefreshNow();

    editor::structure::StructurePanes& Panes() { return *m_pPanes; }
    MovieOverviewWindow* OverviewWindow() const { return m_pOverview; }
    ScenesPanelWindow* ScenesWindow() const { return m_pScenes; }
    ShapeListWindow* ShapesWindow() const { return m_pShapes; }
    KeyFramesWindow* KeyFramesList() const { return m_pKeyFrames; }
    SymbolLibraryWindow* LibraryWindow() const;
    // After a pane moved the editor: the main window brings itself up to date.
    std::function<void()> onEditorMoved;

private:
    void AfterInput();
    bool IsEditingLabel() const;
    // Makes the windows follow the panes: a window for each open pane, none for a closed one.
    void SyncWindows();
    void PanesChanged() override { SyncWindows(); }
    template <class W>
    void FollowPane(QPointer<W>& window, bool open, W* (StructureWindows::*make)());
    MovieOverviewWindow* MakeOverview();
    ScenesPanelWindow* MakeScenes();
    ShapeListWindow* MakeShapeList();
    KeyFramesWindow* MakeKeyFrames();
    // Wires a new pane window to the main window and shows it at its kept place.
    template <class W>
    W* Place(W* window, std::function<void()> onClosed, int x, int y);
    // Runs a pane's command once the event that asked for it is over (a close box).
    void PostPaneCommand(int commandId);
    void OpenSymbolLibrary();
    void CloseSymbolLibrary();
    // ---- editor::PaneSeam: the Symbol Library, which the preview closes before it plays and
    // opens again afterwards ----
    bool IsPaneOpen() const override;
    void ClosePane() override { CloseSymbolLibrary(); }
    int OpenCommand() const override;
    void OpenPane() override;

    editor::EditorContext& m_Frame;
    QWidget* m_pMainWindow;
    std::unique_ptr<editor::structure::StructurePanes> m_pPanes;
    QPointer<MovieOverviewWindow> m_pOverview;
    QPointer<ScenesPanelWindow> m_pScenes;
    QPointer<ShapeListWindow> m_pShapes;
    QPointer<KeyFramesWindow> m_pKeyFrames;
    bool m_bSyncing = false;
    QPointer<SymbolLibraryWindow> m_pLibrary;
    bool m_bQueued = false;
    bool m_bAfterEdit = false;
};

// The Scenes dialog of Change Scene...: one click on a scene picks it and closes the dialog.
// Given a screen point with both coordinates above 0, it opens with its lower right corner there.
class ScenesDialog : public QDialog {
    Q_OBJECT
public:
    ScenesDialog(const std::vector<std::string>& names, int selected, QWidget* parent, QPoint corner = QPoint());
    QListWidget* List() const { return m_pList; }
    int Selected() const { return m_Model.Selected(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    editor::structure::ScenesDialogModel m_Model;
    QListWidget* m_pList = nullptr;
    QPoint m_Corner;
};

// Shows a pane window at its saved or default place, moved back inside the screen's work area
// where that place would leave part of it off the screen (a window wider than the default place
// allows for, a smaller screen than the one the place was saved on).
void ShowOnScreen(QWidget& window, int x, int y);

}  // namespace glim::ui
