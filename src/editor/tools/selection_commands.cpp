/*
 * Carries out the group, ungroup, select-all, unselect-all and close-border commands on the
 * current key frame. Execute prepares the frame and then finds the handler in the kCommands table,
 * from which Ids also reports what is handled. Handlers that edit shapes mark the document as
 * modified, while the two selection commands only change selection state and refresh the view and
 * panes. The closed setting lives in this object and outlasts the command, so the menu check mark
 * and the next toggle both read it.
 */
#include "editor/tools/selection_commands.h"

#include <optional>
#include <string>
#include <vector>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/depth_commands.h"
#include "editor/commands/tool_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/selection_state.h"
#include "editor/table/command_ids.h"
#include "editor/tools/tool_input.h"
#include "kinds/group/grouping.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/selection/edit_settings.h"
#include "model/selection/instance_edit.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

inline constexpr const char* kGroupAction = "Group Objects";
inline constexpr const char* kUngroupAction = "Ungroup Objects";
inline constexpr const char* kCloseBorder = "Close border";
inline constexpr const char* kOpenBorder = "Open border";

// Tests IsSelected alone, without the editable check that Group applies to its shapes.
bool IsSelectedGroup(const ShapeByFrame* s) {
    return s && s->IsSelected() && s->GetShapeParent() && s->GetShapeParent()->Is(KindTrait::Group);
}

// A selected instance of a symbol drawn as a vertex shape: the symbol's shape, whose boundary
// every instance shows (an instance counts that shape's points as its own).
ShapeByFrame* LastSegmentInstanceShape(ShapeByFrame& s) {
    // A null result means the caller works on the shape's own outline instead. That covers shapes
    // without a symbol, instances that play their own movie, and inner shapes with two points or
    // fewer.
    const ShapeSymbol* symbol = s.Symbol();
    ShapeByFrame* inner = symbol ? symbol->InnerShape() : nullptr;
    if (!inner || s.PlaysOwnMovie() || !s.IsCandidate()) return nullptr;
    const VertexOutline* outline = inner->Outline();
    return outline && outline->GetVertexCount() > 2 ? inner : nullptr;
}

void LastSegmentSetClosed(ShapeByFrame& shape, bool closed) {
    // Shapes without an outline are left alone. Only closing goes on to clear the outline body.
    VertexOutline* outline = shape.Outline();
    if (!outline) return;
    if (!closed) {
        outline->OpenShape();
        return;
    }
    outline->CloseShape();
    outline->ClearOutlineBody();
}

}  // namespace

// Ids and Execute both read this table, so a new command needs just a row here and a member taking
// the command id.
const CommandBinding<SelectionCommands> SelectionCommands::kCommands[] = {
    {cmd::ID_GROUP, &SelectionCommands::Group},
    {cmd::ID_ADD_TO_GROUP, &SelectionCommands::AddToGroup},
    {cmd::ID_UNGROUP, &SelectionCommands::Ungroup},
    {cmd::ID_SELECT_ALL, &SelectionCommands::SelectAll},
    {cmd::ID_UNSELECT_ALL, &SelectionCommands::UnselectAll},
    {cmd::ID_SET_CLOSED, &SelectionCommands::ToggleLastSegmentClosed},
};

std::vector<int> SelectionCommands::Ids() const { return BoundIds(kCommands); }

std::vector<int> SelectionCommands::CheckedIds() const { return {cmd::ID_SET_CLOSED}; }

// An empty result says that the command has no check state, which differs from being unchecked.
std::optional<bool> SelectionCommands::IsChecked(int commandId) const {
    if (commandId == cmd::ID_SET_CLOSED) return lastSegmentClosed;
    return std::nullopt;
}

bool SelectionCommands::Execute(int commandId) {
    // Preparation comes before the lookup, so every handler starts from a prepared frame.
    m_Frame.PrepareForCommand(1, 1);
    return RunBound(*this, kCommands, commandId);
}

bool SelectionCommands::Group(int) {
    CFunDoc* doc = m_Frame.Document();
    CFunMovie* movie = CommandContext(m_Frame).Movie();
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!doc || !movie || !kf) return false;
    CShapeParent* low = nullptr;
    CShapeParent* high = nullptr;
    // Finds the first and last selected, editable shapes in list order. With shapes 1, 3 and 4
    // selected, `low` is the parent of 1 and `high` that of 4, and shape 2 is the one to be moved
    // out from between. A single selected shape makes both ends the same and still passes.
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf->GetShape(i);
        if (!s || !s->IsSelectedAndEditable()) continue;
        if (!low) low = s->GetShapeParent();
        high = s->GetShapeParent();
    }
    if (!low || !high) return false;
    doc->RecordUserAction(kGroupAction);
    movie->CompactGlyphHolders();
    movie->DeleteParsedObjects();
    // The unselected shapes between the ends sink below the run first, so the group takes exactly
    // the selected shapes.
    m_Frame.Depth().LowerShapesBetween(high, low);
    // Looked up again instead of reusing `kf`, because the movie clean-up and the depth change
    // have run since it was fetched.
    CKeyFrame* current = CommandContext(m_Frame).KeyFrame();
    if (!current || !GroupSelectedShapes(*movie, *current, *doc)) return false;
    doc->SetModifiedFlag(true);
    m_Frame.InvalidateView();
    return true;
}

bool SelectionCommands::Ungroup(int) {
    CFunDoc* doc = m_Frame.Document();
    CFunMovie* movie = CommandContext(m_Frame).Movie();
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!doc || !movie || !kf) return false;
    // The groups are taken first: ungrouping changes the key frame's list.
    std::vector<CShapeParent*> groups;
    for (int i = 0; i < kf->GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf->GetShape(i); IsSelectedGroup(s)) groups.push_back(s->GetShapeParent());
    for (CShapeParent* group : groups) UngroupInMovie(*movie, group, *doc);
    doc->RecordUserAction(kUngroupAction);
    // With no group selected the document is not marked as modified and the command returns false.
    if (!groups.empty()) doc->SetModifiedFlag(true);
    m_Frame.InvalidateView();
    return !groups.empty();
}

bool SelectionCommands::SelectAll(int) {
    // The select tool of this frame's shapes comes back with nothing else armed.
    m_Frame.Input().ResetSelectionScope();
    ToolState& tools = m_Frame.Commands().tools;
    // The tool is reset before SelectDefaultTool runs, and the tracker, cursor, scope and point
    // mode are cleared after it, so whatever that call sets in them doesn't survive. Selecting
    // comes last, once the state is that of plain shape selection.
    tools.currentTool = 0;
    m_Frame.Commands().Tools().SelectDefaultTool();
    tools.currentTracker = 0;
    tools.cursor = 0;
    m_Frame.SetSelectionScope(0);
    tools.editTarget = 0;
    tools.pointMode = false;
    SelectEveryShape(true);
    return true;
}

bool SelectionCommands::UnselectAll(int) { return SelectEveryShape(false); }

bool SelectionCommands::SelectEveryShape(bool select) {
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    // An empty or absent key frame returns early, leaving the shapes-selected flag and the panes
    // untouched. SelectAll ignores this result and reports success, since it has reset the tool
    // anyway.
    if (!kf || kf->GetShapeCount() == 0) return false;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s) continue;
        if (select)
            s->Select();
        else
            s->Deselect();
    }
    // The flag follows the command, not a count of shapes.
    m_Frame.Selection().m_bShapesSelected = select;
    m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
    return true;
}

bool SelectionCommands::ToggleLastSegmentClosed(int) {
    // The menu item flips the setting; the properties row's "Is closed" sends the value chosen.
    if (const std::optional<std::string>& value = m_Frame.CommandValue()) {
        // Any other text is refused before the setting, the document or the panes are touched.
        if (*value != "0" && *value != "1") return false;
        lastSegmentClosed = *value == "1";
    } else {
        lastSegmentClosed = !lastSegmentClosed;
    }
    CFunDoc* doc = m_Frame.Document();
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    // The setting has already changed by now, so it holds even when there is no document or the
    // key frame is empty; only the edit is skipped.
    if (doc && kf && kf->GetShapeCount() > 0) {
        // The state is pushed before any outline changes, and its label follows the new setting:
        // closing gives "Close border".
        kf->PushState(0, lastSegmentClosed ? kCloseBorder : kOpenBorder, 0, *doc);
        // Symbol instances ask once for the whole command before the symbol's shape changes.
        EditSettings& ed = m_Frame.Edit();
        // Begun once, outside the loop, so that all instances in the selection belong to one
        // operation.
        BeginInstanceEditOperation(ed);
        const bool askFirst = m_Frame.App().m_bChangeAllInstances != 0;
        const bool editingSymbol = m_Frame.IsSymbolState();
        // Only selected vertex shapes of more than two points change.
        for (int i = 0; i < kf->GetShapeCount(); ++i) {
            ShapeByFrame* s = kf->GetShape(i);
            if (!s) continue;
            if (ShapeByFrame* inner = LastSegmentInstanceShape(*s)) {
                // Two selected instances of one symbol reach the same inner shape twice. That is
                // harmless to the result because each shape is set to the chosen value and not
                // flipped; a mixed selection likewise ends up all closed or all open.
                if (ConfirmInstanceEdit(ed, askFirst, editingSymbol)) LastSegmentSetClosed(*inner, lastSegmentClosed);
            } else if (lastSegmentClosed) {
                s->CloseOutline();
            } else {
                s->OpenOutline();
            }
        }
        doc->SetModifiedFlag(true);
        m_Frame.InvalidateView();
    }
    // Outside the block above, so the "Is closed" row shows the new setting even when no shape
    // could change.
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return true;
}

}  // namespace glim::editor
