#pragma once
// The synchronisers between the document and the trees of the structure panes: a rebuild deletes
// every row and inserts the rows again from the document (the List of Shapes keeps the rows that
// still stand for their shapes), a refresh re-marks the selected rows, and a selection made in a
// tree is copied into the objects (and, for one ordinary row, makes its object current). One
// synchroniser per pane, kept by the main window and found by the pane's command id. The
// synchroniser owns the item objects of its rows; a rebuild replaces them.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "editor/structure/tree_ctrl.h"

namespace glim {
class CFunMovie;
class CFunMovieHolder;
class CKeyFrame;
class FrameState;
class MovieContext;
class SceneList;
class ShapeByFrame;
class ShapeMembers;
}  // namespace glim

namespace glim::editor::structure {

inline constexpr const char* kBadFramePointer = "Bad frame pointer -- what operation occurred before select?";
inline constexpr const char* kBadScenePointer = "Bad scene pointer -- what operation occurred before select?";
inline constexpr const char* kBadShapePointer = "Bad shape pointer -- what operation occurred before select?";
inline constexpr const char* kBadShapeTrace = "Bad shape pointer";
inline constexpr const char* kKeyFramesRoot = "Key frames";  // 2287
inline constexpr const char* kScenesRoot = "Scenes";         // 3186
inline constexpr const char* kShapesLabel = "Shapes";        // 2289
inline constexpr const char* kFrameDirty = "pFrame is dirty -- write this down";
inline constexpr const char* kGroupRowMissing = "hItem is NULL(1) -- write this down";
inline constexpr int kImageShapes = 12;
inline constexpr int kImageGroup = 23;

// What the synchronisers ask of the main window. The defaults do nothing, so a test shell
// overrides what it watches.
class StructureShell {
public:
    virtual ~StructureShell() = default;
    virtual MovieContext& Doc() = 0;
    virtual int CurrentFrameIndex() const = 0;
    // Set while a select tool drags shapes or points: no pane is rebuilt meanwhile.
    virtual bool IsMouseDragging() const { return false; }
    // The flags as the main frame takes them; the fourth carries the selection to the frame.
    virtual void GoToKeyFrame(int index, int a, int b, int carrySelection, int d, int e, int f) = 0;
    virtual void ShowCurrentScene() {}
    virtual void RefreshKeyFrameList(bool relabel) { (void)relabel; }
    virtual void RefreshScore() {}
    virtual bool IsSymbolState() const { return false; }
    virtual void PostCommand(int id);
    // A shape selection made in a pane: the gesture starts afresh, the selection tool comes back.
    virtual void BeginPaneShapeSelection() {}
    // Selects the shape through a select-shapes command of the key frame.
    virtual void SelectShape(CKeyFrame& frame, ShapeByFrame& state);
    // The drawing state of the selection, the view redrawn, the score re-read, the view focused.
    virtual void EndPaneShapeSelection() {}
    virtual void RefreshAfterFrameChange() {}
    // Starts editing the movie of `holder` at `frame`.
    virtual void EditSymbol(CFunMovieHolder* holder, CKeyFrame* frame) { (void)holder, (void)frame; }
    // The document's "list flag" of the current movie goes back to 0.
    virtual void ClearMovieListFlag() {}
    virtual void ShowMessage(const std::string& text);
    virtual void TraceToBugReport(const std::string& text);
};

class PaneTreeSync {
public:
    PaneTreeSync(int commandId, StructureShell& shell) : m_nCommand(commandId), m_Shell(shell) {}
    virtual ~PaneTreeSync();
    PaneTreeSync(const PaneTreeSync&) = delete;
    PaneTreeSync& operator=(const PaneTreeSync&) = delete;

    int GetCommandId() const { return m_nCommand; }
    // The pane's tree while the pane is open; null when it is closed.
    void SetTree(CTreeCtrlEx* tree) { m_pTree = tree; }
    CTreeCtrlEx* GetTree() const { return m_pTree; }
    bool IsBuilt() const { return m_bBuilt; }

    virtual void Rebuild(bool relabel) { (void)relabel; }
    virtual void Refresh() {}
    // Deletes every row and item: the pane stays open, empty, until its next rebuild.
    virtual void Empty();
    virtual void OnSelChanged(TreeHandle item) { (void)item; }

protected:
    // Deletes every row and item; false when there is no tree or a drag is on.
    bool StartRebuild();
    template <class Item, class Object>
    Item& MakeItem(Object& object) {
        auto item = std::make_unique<Item>(object);
        Item& ref = *item;
        m_Items.push_back(std::move(item));
        return ref;
    }
    void ReportBadShape();
    // What a state's row gives the selection: the state has no row, its row stands for another
    // object, or the row is selected or not.
    enum class RowMark { None, Stale, Selected, Clear };
    using RowMarkOf = std::function<RowMark(const ShapeByFrame&)>;
    // Takes the selection of a group's members from their rows, the topmost member first and the
    // members of a nested group before that group; a member without a row has nothing to take.
    void TakeMembersSelection(CKeyFrame& frame, const ShapeByFrame& group, const RowMarkOf& markOf, int nesting = 1);
    // What a row's selected bit gives its state: selected, or not selected here nor in all frames.
    void TakeRowSelection(CKeyFrame& frame, ShapeByFrame& state, bool selected);
    // Copies the rows' selected bits into the objects, item k standing for objects[k]; false,
    // after `message`, when a row no longer stands for the object the document holds there.
    bool MirrorSelection(const std::vector<const void*>& objects, const char* message);
    // The object of the one selected row, unless it is the root row or a group.
    CTreeItem* SingleSelectedObject() const;

    int m_nCommand;
    StructureShell& m_Shell;
    CTreeCtrlEx* m_pTree = nullptr;
    bool m_bBuilt = false;
    const void* m_pLastSelection = nullptr;
    std::vector<std::unique_ptr<CTreeItem>> m_Items;
};

// The main window's list of synchronisers.
class PaneSyncList {
public:
    void Add(PaneTreeSync& sync) { m_List.push_back(&sync); }
    PaneTreeSync* Find(int commandId) const;

private:
    std::vector<PaneTreeSync*> m_List;
};

class KeyFramesTreeSync : public PaneTreeSync {
public:
    explicit KeyFramesTreeSync(StructureShell& shell) : PaneTreeSync(cmd::ID_VIEW_KEYFRAME_LIST, shell) {}
    void Rebuild(bool relabel) override;
    void Refresh() override;
    void OnSelChanged(TreeHandle item) override;
    // The scene the list shows (-1 before the first rebuild).
    int ShownScene() const { return m_nShownScene; }

private:
    struct Range {
        CFunMovie* movie = nullptr;
        int first = 0;
        int end = 0;
    };
    Range CurrentRange() const;
    void MarkSelected(const Range& r);
    int m_nShownScene = -1;
};

class ScenesTreeSync : public PaneTreeSync {
public:
    explicit ScenesTreeSync(StructureShell& shell) : PaneTreeSync(cmd::ID_VIEW_SCENE_LIST, shell) {}
    void Rebuild(bool relabel) override;
    void Refresh() override;
    void OnSelChanged(TreeHandle item) override;
};

// The List of Shapes keeps its rows between rebuilds: a rebuild of the key frame it shows walks
// the shapes once, keeps each row that still stands for its shape (its text renewed when the
// name changed), and inserts, removes and reorders only where the shapes did. What it shows is
// what a build from nothing shows.
class ShapeListTreeSync : public PaneTreeSync {
public:
    explicit ShapeListTreeSync(StructureShell& shell) : PaneTreeSync(cmd::ID_VIEW_SHAPE_LIST, shell) {}
    void Rebuild(bool relabel) override;
    void Refresh() override;
    void Empty() override;
    void OnSelChanged(TreeHandle item) override;

private:
    // The shapes below one row, the topmost first: a key frame's, or a group's members.
    struct Level {
        const FrameState* frame = nullptr;
        const ShapeMembers* members = nullptr;
        int count = 0;
        ShapeByFrame* At(int i) const;
    };
    // The rows a rebuild selects, and the one that becomes the caret.
    struct Marks {
        std::vector<TreeHandle> rows;
        TreeHandle caret = 0;
    };
    CKeyFrame* CurrentFrame() const;
    // Whether the rows shown can be kept for `frame`.
    bool CanKeepRows(const CKeyFrame* frame) const;
    // Brings `parent`'s rows in line with `level`; true when rows were inserted or removed.
    bool SyncRows(TreeHandle parent, const Level& level, Marks& marks, bool& anySelected);
    // A row kept or just inserted: its text, its selection and its members' rows.
    bool VisitRow(ShapeTreeItem& item, Marks& marks);
    // A kept row's text and selection.
    void RenewShapeRow(const ShapeByFrame& state, TreeHandle h, Marks& marks);
    // Renews the top rows while they still stand for `level`'s shapes in order; false, leaving
    // the rest to SyncRows, at the first difference. `changed` is set when rows below a group
    // were inserted or removed.
    bool VisitShownRows(const Level& level, Marks& marks, bool& changed);
    void RememberShownRows();
    TreeHandle InsertShapeRow(ShapeByFrame& state, TreeHandle parent);
    void IndexItems();
    // Marks the row of a selected state (and of its selected members, opening the group).
    void MarkRow(ShapeByFrame& state, bool& first);
    RowMark MarkOf(const ShapeByFrame& state) const;
    ShapeTreeItem* ItemOf(const ShapeByFrame& state) const;
    ShapeTreeItem* RowItem(TreeHandle h) const { return static_cast<ShapeTreeItem*>(m_pTree->GetItemObject(h)); }

    // The row item of each state shown, so that marking a key frame's rows takes one look-up
    // a shape however many the frame holds.
    std::unordered_map<const ShapeByFrame*, ShapeTreeItem*> m_ItemOfState;
    // The top rows in the order shown, with what their items hold, so that a rebuild that finds
    // the same shapes reads no row items.
    struct ShownRow {
        const ShapeByFrame* state = nullptr;
        const CShapeParent* madeFor = nullptr;
        TreeHandle row = 0;
        bool group = false;
    };
    std::vector<ShownRow> m_Shown;
    // What the rows were built for: the tree, its root row and the key frame.
    const CTreeCtrlEx* m_pShownTree = nullptr;
    TreeHandle m_hRoot = 0;
    const CKeyFrame* m_pShownFrame = nullptr;
};

}  // namespace glim::editor::structure
