/*
 * Holds a tree of rows addressed by handles, with a caret, an anchor and a multiple selection, and
 * turns mouse, key and label input into changes of them. A selected bit is set or cleared first;
 * OnItemSelected then carries the change to parents and children and reports it through
 * NotifySync. While m_nBatch is above zero such reports are held back, and the outermost EndBatch
 * sends one for them all. Handle 0 means no row, and deleted rows keep their slots so that other
 * handles stay valid.
 */
#include "editor/structure/tree_ctrl.h"

#include <algorithm>
#include <cstdlib>

#include "base/host/host.h"
#include "editor/structure/pane_sync.h"

namespace glim::editor::structure {

namespace {
// Shared empty values for the getters that return a reference, so an unknown handle still gives
// something to refer to.
const std::vector<TreeHandle> kTreeNoRows;
const std::string kTreeNoText;
}  // namespace

// ---- rows

TreeHandle CTreeCtrlEx::InsertRow(const std::string& text, TreeHandle parent, CTreeItem* item, int image) {
    TreeRow row;
    row.text = text;
    row.item = item;
    row.image = image;
    // An unknown parent is stored as 0, and the row then joins the top rows below.
    row.parent = Row(parent) ? parent : 0;
    m_Rows.push_back(std::move(row));
    // Handles count from one above the base: with a base of 0 the third row gets handle 3.
    const TreeHandle h = m_nBase + static_cast<int>(m_Rows.size());
    // The parent is looked up again after push_back, which may have moved the rows and left an
    // earlier pointer dangling.
    if (TreeRow* p = Row(parent))
        p->children.push_back(h);
    else
        m_Top.push_back(h);
    if (item) item->SetTreeItem(h);
    return h;
}

void CTreeCtrlEx::DeleteAllRows() {
    // Raising the base retires the old handles: after three rows from base 0 the base is 3 and the
    // next row gets 4, so a stale handle never names a new row.
    m_nBase += static_cast<int>(m_Rows.size());
    m_Rows.clear();
    m_nDeleted = 0;
    m_Top.clear();
    m_hCaret = 0;
    m_hAnchor = 0;
    m_hPressed = 0;
}

// Forgets the handles without clearing the rows' selected bits or reporting anything, unlike
// SetCaret(0), which clears the old caret's bit.
void CTreeCtrlEx::ResetCaret() {
    m_hCaret = 0;
    m_hAnchor = 0;
    m_hPressed = 0;
}

// True means that the text changed. False covers both an unchanged text and an unknown handle; the
// selected and expanded bits are cleared without a report.
bool CTreeCtrlEx::RenewRow(TreeHandle h, const std::string& text) {
    TreeRow* r = Row(h);
    if (!r) return false;
    // Written only when set: a rebuild renews every row, and most rows keep their bits clear.
    if (r->selected) r->selected = false;
    if (r->expanded) r->expanded = false;
    if (r->text == text) return false;
    r->text = text;
    return true;
}

void CTreeCtrlEx::DeleteRows(const std::vector<TreeHandle>& rows) {
    std::vector<TreeHandle> gone;
    // The whole branches are collected before anything is deleted, because the deletion empties
    // the child lists this walk follows. A row given together with its ancestor is collected
    // twice.
    for (TreeHandle h : rows)
        if (Row(h)) AllFrom({h}, gone);
    if (gone.empty()) return;
    std::vector<TreeHandle> parents;
    for (TreeHandle h : gone) {
        TreeRow* r = Row(h);
        if (!r) continue;  // listed twice
        parents.push_back(r->parent);
        r->deleted = true;
        ++m_nDeleted;
        // Its text and children go now; the slot stays, so that no handle moves.
        r->text = std::string();
        r->children = std::vector<TreeHandle>();
        r->item = nullptr;
    }
    const auto dead = [this](TreeHandle h) { return Row(h) == nullptr; };
    std::sort(parents.begin(), parents.end());
    // A parent that lost several children is filtered once: 4, 2, 4 becomes 2, 4. Parents that
    // were deleted themselves no longer resolve and are skipped.
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (TreeHandle p : parents)
        if (TreeRow* r = Row(p)) std::erase_if(r->children, dead);
    std::erase_if(m_Top, dead);
    // These three could still name a deleted row. They are reset without a report to the
    // synchroniser.
    for (TreeHandle* h : {&m_hCaret, &m_hAnchor, &m_hPressed})
        if (dead(*h)) *h = 0;
}

bool CTreeCtrlEx::ReorderChildren(TreeHandle parent, const std::vector<TreeHandle>& rows) {
    TreeRow* p = Row(parent);
    std::vector<TreeHandle>& children = p ? p->children : m_Top;
    if (rows.size() != children.size()) return false;
    std::vector<TreeHandle> a = children, b = rows;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    // Sorted copies show whether rows is a mere reordering: for the children 2, 5, 7 the order 7,
    // 2, 5 is taken, while 7, 7, 2 is refused, as it would lose a child and double another.
    if (a != b) return false;
    children = rows;
    return true;
}

// The first top row counts as the root: it cannot be renamed, and it is not selected merely
// because its children are.
TreeHandle CTreeCtrlEx::GetRootRow() const { return m_Top.empty() ? 0 : m_Top.front(); }
std::vector<TreeHandle> CTreeCtrlEx::TopRows() const { return m_Top; }

TreeHandle CTreeCtrlEx::GetParent(TreeHandle h) const {
    const TreeRow* r = Row(h);
    return r ? r->parent : 0;
}

const std::vector<TreeHandle>& CTreeCtrlEx::GetChildren(TreeHandle h) const {
    const TreeRow* r = Row(h);
    return r ? r->children : kTreeNoRows;
}

CTreeItem* CTreeCtrlEx::GetItemObject(TreeHandle h) const {
    const TreeRow* r = Row(h);
    return r ? r->item : nullptr;
}

const std::string& CTreeCtrlEx::GetItemText(TreeHandle h) const {
    const TreeRow* r = Row(h);
    return r ? r->text : kTreeNoText;
}

void CTreeCtrlEx::SetItemText(TreeHandle h, const std::string& text) {
    if (TreeRow* r = Row(h)) r->text = text;
}

int CTreeCtrlEx::GetItemImage(TreeHandle h) const {
    const TreeRow* r = Row(h);
    return r ? r->image : -1;
}

bool CTreeCtrlEx::IsExpanded(TreeHandle h) const {
    const TreeRow* r = Row(h);
    return r && r->expanded;
}

void CTreeCtrlEx::Expand(TreeHandle h, bool expand) {
    TreeRow* r = Row(h);
    if (!r) return;
    if (!expand && r->expanded) {
        // What the branch hides cannot stay selected: the selection walks see visible rows only.
        std::vector<TreeHandle> below;
        // The whole branch is gathered, including rows below closed sub-branches, so no selected
        // bit stays behind out of sight.
        AllFrom(r->children, below);
        ++m_nBatch;
        for (TreeHandle d : below) {
            if (!IsItemSelected(d)) continue;
            SetSelectedBit(d, false);
            OnItemSelected(d, false);
        }
        EndBatch(h);
    }
    // EndBatch may have called the synchroniser, which could have changed the rows, so the row is
    // looked up again instead of using r.
    if (TreeRow* again = Row(h)) again->expanded = expand;
}

// Appends each row ahead of its children, in the order shown when everything is open. out is not
// cleared, so DeleteRows can gather several branches in it.
void CTreeCtrlEx::AllFrom(const std::vector<TreeHandle>& rows, std::vector<TreeHandle>& out) const {
    for (TreeHandle h : rows) {
        out.push_back(h);
        AllFrom(GetChildren(h), out);
    }
}

void CTreeCtrlEx::VisibleFrom(const std::vector<TreeHandle>& rows, std::vector<TreeHandle>& out) const {
    for (TreeHandle h : rows) {
        out.push_back(h);
        // A row's children count as visible only if the row is expanded, so one closed ancestor
        // hides all that lies below it.
        if (IsExpanded(h)) VisibleFrom(GetChildren(h), out);
    }
}

std::vector<TreeHandle> CTreeCtrlEx::AllRows() const {
    std::vector<TreeHandle> out;
    AllFrom(m_Top, out);
    return out;
}

std::vector<TreeHandle> CTreeCtrlEx::VisibleRows() const {
    std::vector<TreeHandle> out;
    VisibleFrom(m_Top, out);
    return out;
}

// Gives 0 for the last visible row, for a hidden row and for handle 0. Every call walks the
// visible rows anew.
TreeHandle CTreeCtrlEx::GetNextVisible(TreeHandle h) const {
    const std::vector<TreeHandle> rows = VisibleRows();
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i] == h) return rows[i + 1];
    return 0;
}

TreeHandle CTreeCtrlEx::GetPrevVisible(TreeHandle h) const {
    const std::vector<TreeHandle> rows = VisibleRows();
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i] == h) return rows[i - 1];
    return 0;
}

// ---- selection

void CTreeCtrlEx::ResetMouseState() {
    // Drops a waiting click and the anchor; the caret and the selected rows stay as they are.
    m_bDeferred = false;
    m_hPressed = 0;
    m_hAnchor = 0;
    m_bNotifyParent = true;
}

bool CTreeCtrlEx::IsItemSelected(TreeHandle h) const {
    const TreeRow* r = Row(h);
    return r && r->selected;
}

void CTreeCtrlEx::SetSelectedBit(TreeHandle h, bool on) {
    if (TreeRow* r = Row(h)) r->selected = on;
}

void CTreeCtrlEx::SetCaret(TreeHandle h) {
    // The control's own single selection follows the caret.
    if (h == m_hCaret) return;
    // The old caret loses its bit here, so callers that want to keep it selected have to set the
    // bit again afterwards. Nothing is reported; that is left to the caller too.
    SetSelectedBit(m_hCaret, false);
    m_hCaret = Row(h) ? h : 0;
    SetSelectedBit(m_hCaret, true);
}

int CTreeCtrlEx::GetSelectedCount() const {
    int n = 0;
    for (TreeHandle h : VisibleRows()) n += IsItemSelected(h) ? 1 : 0;
    return n;
}

TreeHandle CTreeCtrlEx::GetFirstSelected() const {
    for (TreeHandle h : VisibleRows())
        if (IsItemSelected(h)) return h;
    return 0;
}

// The walk starts behind after, which need not be selected itself; if it is hidden or unknown, the
// result is 0.
TreeHandle CTreeCtrlEx::GetNextSelected(TreeHandle after) const {
    bool past = false;
    for (TreeHandle h : VisibleRows()) {
        if (past && IsItemSelected(h)) return h;
        if (h == after) past = true;
    }
    return 0;
}

void CTreeCtrlEx::ClearSelection(bool keepCaret) {
    // Dropping the caret clears its bit first, so the loop below does not report that row. With
    // keepCaret the caret keeps its place but loses its bit like the others.
    if (!keepCaret) SetCaret(0);
    for (TreeHandle h : VisibleRows()) {
        if (!IsItemSelected(h)) continue;
        SetSelectedBit(h, false);
        OnItemSelected(h, false);
    }
}

bool CTreeCtrlEx::SelectRange(TreeHandle anchor, TreeHandle item) {
    TreeHandle first = 0;
    for (TreeHandle h : VisibleRows())
        if (h == anchor || h == item) {
            first = h;
            break;
        }
    if (!first) return false;
    // The visible order decides which end comes first, so a range may be drawn upwards: anchor 5
    // and item 2 give first 2 and last 5.
    const TreeHandle last = first == anchor ? item : anchor;
    SetCaret(item);
    OnItemSelected(item, true);
    bool inside = false;
    for (TreeHandle h : VisibleRows()) {
        const bool starts = h == first;
        if (starts) inside = true;
        if (inside) {
            if (!IsItemSelected(h)) {
                SetSelectedBit(h, true);
                OnItemSelected(h, true);
            }
        } else if (IsItemSelected(h)) {
            // A child selected along with its parent may lie past the range. It is cleared when
            // the walk reaches it, and OnItemSelected then clears its ancestors' bits as well.
            SetSelectedBit(h, false);
            OnItemSelected(h, false);
        }
        // The range is closed after the row has been handled, so the last row belongs to it; with
        // anchor equal to item exactly one row does.
        if (h == last) inside = false;
    }
    return true;
}

// Moves caret and anchor to item and returns true. If item is the caret already, keepIfSame just
// makes sure it is selected, and otherwise the caret is dropped. OnItemSelected is not called from
// here, which keeps that method from recursing.
bool CTreeCtrlEx::SelectItemKeep(TreeHandle item, bool keepPrevious, bool keepIfSame) {
    if (item != m_hCaret) {
        const TreeHandle old = m_hCaret;
        SetCaret(item);
        m_hAnchor = item;
        // SetCaret has just cleared the old caret's bit, so it is set again here.
        if (old && keepPrevious) SetSelectedBit(old, true);
        return true;
    }
    if (keepIfSame) {
        SetSelectedBit(item, true);
        return false;
    }
    SetCaret(0);
    return true;
}

void CTreeCtrlEx::SelectByClick(TreeHandle item, unsigned keyFlags) {
    m_bNotifyParent = false;
    // The synchroniser hears of the click once, when the selection is complete: in between, a
    // single row may be selected for a moment, and the document must not go there.
    ++m_nBatch;
    if (keyFlags & kKeyShift) {
        // Without an anchor the range starts at the caret, as for the first Shift click after
        // ResetMouseState.
        if (!m_hAnchor) m_hAnchor = m_hCaret;
        SelectRange(m_hAnchor, item);
    } else if (keyFlags & kKeyControl) {
        // Both states are read before SetCaret, which changes the bits of the old and the new
        // caret.
        const bool wasSelected = IsItemSelected(item);
        const TreeHandle oldCaret = m_hCaret;
        const bool caretSelected = IsItemSelected(oldCaret);
        SetCaret(item);
        if (caretSelected) SetSelectedBit(oldCaret, true);
        OnItemSelected(item, true);
        if (caretSelected) OnItemSelected(oldCaret, true);
        // The click toggles: an unselected row ends up selected beside the old caret, a selected
        // one ends up cleared. The row was reported as selected just before, so clearing it is
        // reported as well.
        SetSelectedBit(item, !wasSelected);
        OnItemSelected(item, !wasSelected);
        if (!m_hAnchor) m_hAnchor = item;
    } else {
        const TreeHandle oldAnchor = m_hAnchor;
        ClearSelection(false);
        SetCaret(item);
        OnItemSelected(item, true);
        if (oldAnchor && oldAnchor != item && !IsItemSelected(oldAnchor)) OnItemSelected(oldAnchor, false);
        // If the old anchor lies two levels below item, reporting it as cleared also clears the
        // bits of its ancestors, item among them, so the bit is set again. The anchor is set
        // afresh too, since selecting the children moves it to them.
        SetSelectedBit(item, true);
        m_hAnchor = item;
    }
    m_bNotifyParent = true;
    EndBatch(item);
}

void CTreeCtrlEx::EndBatch(TreeHandle item) {
    // Every ++m_nBatch needs one call of this. With two batches open, the first call only lowers
    // the count to 1, and the second sends a single report, provided any change asked for one.
    if (--m_nBatch > 0 || !m_bSyncPending) return;
    // The flag is cleared before the call, so a change made by the synchroniser itself starts from
    // a clean state.
    m_bSyncPending = false;
    if (PaneTreeSync* sync = FindSync()) sync->OnSelChanged(item);
}

void CTreeCtrlEx::NotifySync(TreeHandle item) {
    if (m_nBatch > 0) {
        // The row is not remembered; the synchroniser later gets the item handed to EndBatch.
        m_bSyncPending = true;
        return;
    }
    if (PaneTreeSync* sync = FindSync()) sync->OnSelChanged(item);
}

PaneTreeSync* CTreeCtrlEx::FindSync() const { return m_pSyncs ? m_pSyncs->Find(m_nOwnerCommand) : nullptr; }

void CTreeCtrlEx::OnItemSelected(TreeHandle item, bool selected) {
    const TreeHandle root = GetRootRow();
    if (selected) {
        const TreeHandle p = GetParent(item);
        // A parent is selected once all its children are: with a selected, selecting b completes
        // the parent of a and b. The root is left out of this rule.
        if (p && p != root && !IsItemSelected(p)) {
            bool complete = true;
            for (TreeHandle c : GetChildren(p)) complete = complete && IsItemSelected(c);
            if (complete) SelectItemKeep(p, true, true);
        }
        const std::vector<TreeHandle> children = GetChildren(item);
        // Only direct children are taken along. Each step moves caret and anchor to that child, so
        // callers set them again where it matters.
        for (TreeHandle c : children)
            if (!IsItemSelected(c)) SelectItemKeep(c, true, true);
    } else {
        // A selected parent stands for a complete branch, so one cleared row clears the bit of
        // every ancestor up to and including the root.
        for (TreeHandle a = GetParent(item); a; a = GetParent(a))
            if (IsItemSelected(a)) SetSelectedBit(a, false);
    }
    NotifySync(item);
}

// ---- mouse and keys

CTreeCtrlEx::Press CTreeCtrlEx::OnLButtonDown(TreeHandle hit, bool onLabel, unsigned keyFlags, int x, int y) {
    const bool plain = !(keyFlags & (kKeyShift | kKeyControl));
    // A plain click on the label of the row that already has the caret asks to rename it; if the
    // row refuses, it is just selected alone.
    if (plain && m_bEditLabels && onLabel && hit && hit == m_hCaret) {
        ClearSelection(false);
        SetCaret(hit);
        OnItemSelected(hit, true);
        return BeginLabelEdit(hit) ? Press::EditLabel : Press::Selected;
    }
    if (!Row(hit)) return Press::Ignored;
    m_hPressed = hit;
    if (IsItemSelected(hit)) {
        // A later drag must not lose a multiple selection: the click selects at button-up.
        m_bDeferred = true;
        m_nClickX = x;
        m_nClickY = y;
        return Press::Deferred;
    }
    // An unselected row is selected at once, since no multiple selection on it could be lost.
    SelectByClick(hit, keyFlags);
    m_bDeferred = false;
    return Press::Selected;
}

void CTreeCtrlEx::OnMouseMove(int x, int y) {
    if (!m_hPressed) return;
    // Moving further than the limit on either axis makes it a drag: the waiting click is dropped
    // and the selection stays as it was.
    if (std::abs(x - m_nClickX) > kDragDistance || std::abs(y - m_nClickY) > kDragDistance) {
        m_bDeferred = false;
        m_hPressed = 0;
    }
}

void CTreeCtrlEx::OnLButtonUp(unsigned keyFlags) {
    if (m_bDeferred) {
        m_bDeferred = false;
        // The row may have been deleted between press and release, hence the check. The keys held
        // at the release decide the kind of click.
        if (Row(m_hPressed)) SelectByClick(m_hPressed, keyFlags);
    }
    m_hPressed = 0;
}

void CTreeCtrlEx::OnKeyUpDown(bool down, bool shift) {
    // The target is 0 at either end of the visible rows and when there is no caret.
    const TreeHandle target = down ? GetNextVisible(m_hCaret) : GetPrevVisible(m_hCaret);
    if (shift) {
        if (!target) return;
        const bool wasUnselected = !IsItemSelected(target);
        const TreeHandle old = m_hCaret;
        SetCaret(target);
        OnItemSelected(target, true);
        // The old caret stays selected only when the step reached an unselected row. From row 1,
        // Shift+Down selects 1 and 2; Shift+Up then finds 1 selected already, so 2 stays cleared
        // and the selection shrinks, apart from what parents and children add.
        if (wasUnselected && old) SetSelectedBit(old, true);
        return;
    }
    ++m_nBatch;
    // The caret keeps its place while the bits are cleared, so at the end of the list it does not
    // get lost.
    ClearSelection(true);
    if (target) SetCaret(target);
    EndBatch(target ? target : m_hCaret);
}

// ---- labels

bool CTreeCtrlEx::BeginLabelEdit(TreeHandle h) {
    const CTreeItem* object = GetItemObject(h);
    if (!Row(h) || h == GetRootRow() || (object && !object->IsRenamable())) return false;
    m_bEditingLabel = true;
    return true;
}

bool CTreeCtrlEx::EndLabelEdit(TreeHandle h, const std::optional<std::string>& text, RenameHost& host) {
    // Cleared first, so that editing is over on every way out, refused names included.
    m_bEditingLabel = false;
    if (h == GetRootRow() || !text || text->empty()) return false;
    CTreeItem* object = GetItemObject(h);
    if (!object) return false;
    // The name is cut to the limit before the checks, so they judge exactly what will be stored.
    const std::string name = text->substr(0, kLabelLimit);
    if (object->HasInstanceName()) {
        if (host.IsInstanceNameUsed(name)) {
            platform::GetHost().Message(kNameInUse);
            return false;
        }
        if (!IsWellFormedInstanceName(name)) {
            platform::GetHost().Message(kNameMalformed);
            return false;
        }
        std::string old;
        // The old label has to be read before SetLabel overwrites it, because
        // ReplaceNameEverywhere needs it to find the uses of the name.
        object->GetLabel(old);
        object->SetLabel(name);
        object->SetName(name);
        SetItemText(h, name);
        host.ReplaceNameEverywhere(old, name);
        if (m_bRefreshAfterRename) host.RefreshAfterRename();
        host.RedrawCurrentFrame();
        return true;
    }
    // Items without an instance name take any text that is not empty: it is not checked for form
    // or use, and no references are replaced.
    object->SetLabel(name);
    object->SetName(name);
    SetItemText(h, name);
    if (m_bRefreshAfterRename) host.RefreshAfterRename();
    return true;
}

TreeHandle FrameTreeCtrl::MarkerRow() const {
    // An unset callback counts as no current frame.
    const int current = m_Current ? m_Current() : -1;
    if (current < 0) return 0;
    int index = 0;
    for (TreeHandle h : AllRows()) {
        // Top rows and rows without an item do not use up an index. Under a top row with children
        // a, b without an item, and c, index 1 is c. AllRows includes hidden rows, so closing a
        // branch does not shift the count.
        if (GetParent(h) == 0 || !GetItemObject(h)) continue;
        if (index++ == current) return h;
    }
    return 0;
}

}  // namespace glim::editor::structure
