#pragma once
// The tree control of the structure panes, without any toolkit: rows with a text, an item object,
// an image and the selected and expanded bits, and the rules the panes share. Several rows can be
// selected (Ctrl toggles, Shift takes a range); selecting every child of a row selects the row,
// selecting a row selects its children, deselecting a row deselects its ancestors; collapsing a
// branch deselects what it hides. Every change of a row's selected bit made here is reported to
// the pane's synchroniser. Label edits follow the naming rules of the objects they rename. What is
// drawn beside a label is tree_paint.h's.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/dialogs/instance_names.h"
#include "editor/structure/tree_item.h"
#include "editor/table/command_ids.h"

namespace glim::editor::structure {

class PaneTreeSync;
class PaneSyncList;

// The key flags of a click.
inline constexpr unsigned kKeyShift = 0x4;
inline constexpr unsigned kKeyControl = 0x8;

// Longest label an edit accepts.
inline constexpr int kLabelLimit = 30;
// How far the mouse moves before a press on a selected row no longer selects it alone.
inline constexpr int kDragDistance = 4;

// What a successful rename asks of the main window.
class RenameHost {
public:
    virtual ~RenameHost() = default;
    virtual bool IsInstanceNameUsed(const std::string& name) const = 0;
    // Every named object of the document that refers to `from` refers to `to` afterwards.
    virtual void ReplaceNameEverywhere(const std::string& from, const std::string& to) = 0;
    // The score, the Movie Overview and the properties panel show the new name.
    virtual void RefreshAfterRename() {}
    virtual void RedrawCurrentFrame() {}
};

class CTreeCtrlEx {
public:
    static constexpr const char* kClassName = "CTreeCtrlEx";

    CTreeCtrlEx() = default;
    virtual ~CTreeCtrlEx() = default;
    CTreeCtrlEx(const CTreeCtrlEx&) = delete;
    CTreeCtrlEx& operator=(const CTreeCtrlEx&) = delete;

    // ---- set-up by the owning pane
    void SetOwnerCommand(int id) { m_nOwnerCommand = id; }
    int GetOwnerCommand() const { return m_nOwnerCommand; }
    // Where the synchronisers are found by the owner's command id.
    void SetSyncList(PaneSyncList* list) { m_pSyncs = list; }
    void SetRefreshAfterRename(bool on) { m_bRefreshAfterRename = on; }
    void SetEditLabels(bool on) { m_bEditLabels = on; }
    bool IsEditingLabel() const { return m_bEditingLabel; }

    // ---- rows
    // A row as last child of `parent` (0: at the top), with the order every insertion keeps: the
    // text, the item data, the image, then the item learns its row.
    TreeHandle InsertRow(const std::string& text, TreeHandle parent, CTreeItem* item, int image = -1);
    void DeleteAllRows();
    // ---- keeping rows between rebuilds
    // No caret, anchor or press, as after DeleteAllRows; the rows stay.
    void ResetCaret();
    // A kept row as if just inserted with `text`: unselected and closed. True when the text changed.
    bool RenewRow(TreeHandle h, const std::string& text);
    // Takes the rows and every row below them out of the tree; their handles stand for no row.
    void DeleteRows(const std::vector<TreeHandle>& rows);
    // Puts `parent`'s children (0: the top rows) in the order of `rows`, which holds each of them
    // once; false, changing nothing, when it does not.
    bool ReorderChildren(TreeHandle parent, const std::vector<TreeHandle>& rows);
    // Rows taken out since the last DeleteAllRows (their slots are freed only by it) and rows in.
    int DeletedRowCount() const { return m_nDeleted; }
    int LiveRowCount() const { return static_cast<int>(m_Rows.size()) - m_nDeleted; }
    // The one top-level row (the root row of the panes); 0 when there is none.
    TreeHandle GetRootRow() const;
    std::vector<TreeHandle> TopRows() const;
    TreeHandle GetParent(TreeHandle h) const;
    const std::vector<TreeHandle>& GetChildren(TreeHandle h) const;
    bool HasRow(TreeHandle h) const { return Row(h) != nullptr; }
    CTreeItem* GetItemObject(TreeHandle h) const;
    const std::string& GetItemText(TreeHandle h) const;
    void SetItemText(TreeHandle h, const std::string& text);
    int GetItemImage(TreeHandle h) const;
    bool IsExpanded(TreeHandle h) const;
    // Collapsing deselects every selected row below `h`.
    void Expand(TreeHandle h, bool expand);
    // Every row, depth first (a row, its children, then its next sibling).
    std::vector<TreeHandle> AllRows() const;
    std::vector<TreeHandle> VisibleRows() const;
    TreeHandle GetNextVisible(TreeHandle h) const;
    TreeHandle GetPrevVisible(TreeHandle h) const;

    // ---- selection
    void ResetMouseState();
    bool IsItemSelected(TreeHandle h) const;
    // Sets or clears the selected bit alone.
    void SetSelectedBit(TreeHandle h, bool on);
    TreeHandle GetCaret() const { return m_hCaret; }
    TreeHandle GetAnchor() const { return m_hAnchor; }
    // Over the visible rows in display order.
    int GetSelectedCount() const;
    TreeHandle GetFirstSelected() const;
    TreeHandle GetNextSelected(TreeHandle after) const;
    void ClearSelection(bool keepCaret);
    bool SelectRange(TreeHandle anchor, TreeHandle item);
    bool SelectItemKeep(TreeHandle item, bool keepPrevious, bool keepIfSame);
    void SelectByClick(TreeHandle item, unsigned keyFlags);
    // Called after every change of a row's selected bit made by the control.
    virtual void OnItemSelected(TreeHandle item, bool selected);

    // ---- mouse and keys (points in the control's pixels)
    enum class Press { Ignored, Selected, Deferred, EditLabel };
    Press OnLButtonDown(TreeHandle hit, bool onLabel, unsigned keyFlags, int x, int y);
    void OnMouseMove(int x, int y);
    void OnLButtonUp(unsigned keyFlags);
    // Up or Down; false when the key is left to the control's own handling.
    void OnKeyUpDown(bool down, bool shift);

    // ---- labels
    // False for the root row; otherwise the edit starts.
    bool BeginLabelEdit(TreeHandle h);
    // Renames the row's object; a null text is a cancelled edit. True when renamed.
    bool EndLabelEdit(TreeHandle h, const std::optional<std::string>& text, RenameHost& host);

protected:
    PaneTreeSync* FindSync() const;
    // Tells the synchroniser of a change of `item`; within a click, once at its end.
    void NotifySync(TreeHandle item);
    void EndBatch(TreeHandle item);
    void SetCaret(TreeHandle h);

private:
    // What a rebuild that keeps the rows reads of each row comes first.
    struct TreeRow {
        std::string text;
        CTreeItem* item = nullptr;
        bool selected = false;
        bool expanded = false;
        bool deleted = false;
        int image = -1;
        TreeHandle parent = 0;
        std::vector<TreeHandle> children;
    };
    const TreeRow* Row(TreeHandle h) const;
    TreeRow* Row(TreeHandle h);
    void VisibleFrom(const std::vector<TreeHandle>& rows, std::vector<TreeHandle>& out) const;
    void AllFrom(const std::vector<TreeHandle>& rows, std::vector<TreeHandle>& out) const;

    std::vector<TreeRow> m_Rows;
    std::vector<TreeHandle> m_Top;
    // Handles are never reused: a rebuild starts after the last handle given out.
    int m_nBase = 0;
    int m_nDeleted = 0;
    TreeHandle m_hCaret = 0;
    TreeHandle m_hAnchor = 0;
    TreeHandle m_hPressed = 0;
    bool m_bDeferred = false;
    bool m_bNotifyParent = true;
    int m_nClickX = 0;
    int m_nClickY = 0;
    bool m_bEditingLabel = false;
    bool m_bEditLabels = true;
    bool m_bRefreshAfterRename = false;
    int m_nOwnerCommand = 0;
    PaneSyncList* m_pSyncs = nullptr;
    int m_nBatch = 0;
    bool m_bSyncPending = false;
};

// A row is looked up for every row a rebuild keeps: inline.
inline const CTreeCtrlEx::TreeRow* CTreeCtrlEx::Row(TreeHandle h) const {
    const int i = h - m_nBase - 1;
    if (h <= 0 || i < 0 || i >= static_cast<int>(m_Rows.size())) return nullptr;
    const TreeRow& r = m_Rows[static_cast<std::size_t>(i)];
    return r.deleted ? nullptr : &r;
}

inline CTreeCtrlEx::TreeRow* CTreeCtrlEx::Row(TreeHandle h) {
    return const_cast<TreeRow*>(static_cast<const CTreeCtrlEx*>(this)->Row(h));
}

// The tree of the List of Key Frames and of the Scenes panel: a marker stands beside the row of
// the current key frame (the current scene in the Scenes panel), so that the user sees which one
// the stage shows. The rows below the root stand for the frames (scenes) in order, a row below
// another's included; the marker follows the row of its object also while a collapsed branch
// hides rows above it.
class FrameTreeCtrl : public CTreeCtrlEx {
public:
    static constexpr const char* kClassName = "FrameTreeCtrl";
    // The index the marker follows, read afresh at every paint; -1 for none.
    void SetMarkerSource(std::function<int()> current) { m_Current = std::move(current); }
    // The row beside which the marker stands; 0 for none.
    TreeHandle MarkerRow() const;

private:
    std::function<int()> m_Current;
};

}  // namespace glim::editor::structure
