/*
 * Carries out the commands of the score's pages: it builds their menus, decides which entries are
 * enabled and runs the one chosen. RunPageCommand is the hub: help is served first, then
 * frame-column and document commands are posted to the main window, and the rest goes to the
 * switch for the page shown. Selected rows are turned into shapes, the key frames' states of those
 * shapes are edited, and the rows and panes are then refreshed. Dialogs are reached through the
 * window's hooks, which may be unset and so are tested before a call. Nearly all the work needs a
 * document with a current movie; RunPageCommand checks for both before it dispatches.
 */
#include "editor/score/score_pages.h"

#include <algorithm>

#include "actions/action.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/effect_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/clip_dialogs.h"
#include "editor/score/score_window.h"
#include "editor/state/help_windows.h"
#include "editor/state/score_state.h"
#include "editor/table/command_ids.h"
#include "editor/table/control_ids.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/key_frame_edit.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"

namespace glim::editor::score {
namespace {

// Null covers both a window without a document and a document without a current movie, so callers
// need a single test.
CFunMovie* ScoreMovie(ScoreWindow& w) { return w.Document() ? w.Document()->GetCurrentMovie() : nullptr; }

// The shapes of the selected rows of the page's list, in list order.
std::vector<CShapeParent*> SelectedShapes(SelectionScoreList& list) {
    // Rows without a shape are skipped, so the result can be shorter than GetSelectedRowCount. The
    // pointers are borrowed from the rows; the vector owns nothing.
    std::vector<CShapeParent*> out;
    for (int i : list.GetSelectedRows())
        if (ScoreItem* row = list.GetRow(i); row && row->GetShape()) out.push_back(row->GetShape());
    return out;
}

// Null for the storyboard and for unknown page ids, so the result has to be tested before use.
SelectionScoreList* ListOf(ScoreWindow& w, int pageId) {
    switch (pageId) {
        case kSelectionPage:
            return &w.SelectionList();
        case kEffectsPage:
            return &w.EffectList();
        case kActionsPage:
            return &w.ActionList();
        default:
            return nullptr;
    }
}

// The key frames holding a top-level or member state of the shape: first and last (-1 when none).
void ShapeRange(const CFunMovie& movie, const CShapeParent* shape, int& first, int& last) {
    // Both are reset first, so a shape found nowhere leaves -1 in both. Gaps do not show in the
    // result: a shape in key frames 1 and 3 of five gives first 1 and last 3, though frame 2 lacks
    // it.
    first = last = -1;
    for (int f = 0; f < movie.GetKeyFrameCount(); ++f)
        if (const CKeyFrame* kf = movie.GetKeyFrame(f); kf && FindShapeState(*kf, shape)) {
            if (first < 0) first = f;
            last = f;
        }
}

// The key frame gives up its top-level state of the shape for the carried one (which may be
// none), keeping its place among the levels; the state given up is handed back.
std::unique_ptr<ShapeByFrame> ExchangeShapeState(CKeyFrame& kf, CShapeParent* shape,
                                                 std::unique_ptr<ShapeByFrame> carried, MovieContext& doc) {
    // The frame's own state is taken out before the carried one goes in. In the other order the
    // lookup by shape would have two states of the same shape to choose from.
    std::unique_ptr<ShapeByFrame> mine;
    if (ShapeByFrame* own = kf.FindShapeOfParent(shape)) mine = kf.RemoveShape(own);
    if (carried) kf.InsertShapeByLevel(carried, &doc);
    return mine;
}

// The common end of the commands that change shape states. It needs a document, which its callers
// have established through ScoreMovie. The row marks are set before RefreshShapeRows, so that the
// refresh already finds them.
void AfterShapeChange(ScoreWindow& w) {
    w.Document()->SetModifiedFlag(true);
    w.Frame().Score().MarkShapeRows();
    w.Frame().Score().MarkEffectRows();
    w.RefreshShapeRows();
    if (w.hooks.refreshStructure) w.hooks.refreshStructure();
    if (w.hooks.invalidateView) w.hooks.invalidateView();
}

// Shifts by passing states from frame to frame: each key frame hands over its own state and takes
// the one its neighbour gave up. Document and current movie must exist; ShiftSelectedShapes tests
// that. Shapes that cannot be shifted are skipped and reported once at the end, while the others
// still move.
void ShiftScoreShapes(ScoreWindow& w, bool right) {
    CFunDoc& doc = *w.Document();
    CFunMovie& movie = *doc.GetCurrentMovie();
    const std::vector<CShapeParent*> shapes = SelectedShapes(w.SelectionList());
    if (shapes.empty() || movie.GetKeyFrameCount() == 0) return;
    if (right) {
        // Stays -1 when no selected shape has a state. That can't match the last frame's index,
        // since the movie has at least one key frame here.
        int greatest = -1;
        for (CShapeParent* s : shapes) {
            int first, last;
            ShapeRange(movie, s, first, last);
            greatest = std::max(greatest, last);
        }
        // A shape in the last key frame needs a frame after it, or its last state would be lost.
        if (greatest == movie.GetKeyFrameCount() - 1) {
            doc.AddCopyOfFrame(greatest, 1);
            w.Frame().Score().MarkActionRows();
        }
    }
    // One undo state in every key frame, of one group, so that the whole shift undoes at once.
    const std::string undoName = right ? "Shift Right" : "Shift Left";
    // The id is drawn once and shared by all the pushes. They come after a frame may have been
    // added, so that the new last frame gets a state too, and before any shape state moves.
    const int group = doc.NextObjectId();
    for (int f = 0; f < movie.GetKeyFrameCount(); ++f)
        if (CKeyFrame* kf = movie.GetKeyFrame(f)) kf->PushState(1, undoName, group, doc);
    bool groupRefused = false, firstFrameRefused = false;
    for (CShapeParent* shape : shapes) {
        int first, last;
        // The range is measured anew, because a frame added above can extend it.
        ShapeRange(movie, shape, first, last);
        if (first < 0) continue;
        // ShapeRange reports only key frames that exist, so this pointer needs no null test.
        CKeyFrame* firstKf = movie.GetKeyFrame(first);
        if (!firstKf->FindShapeOfParent(shape)) {
            // Only a member of a group there: the group keeps it.
            groupRefused = true;
            continue;
        }
        if (!right && first == 0) {
            // The state of the movie's first frame has no frame to go to.
            firstFrameRefused = true;
            continue;
        }
        // One carrier per shape. What it still holds after the walk is destroyed with it: when the
        // last frame was copied above, that is the shape's state from the added copy, which the
        // shifted state has replaced.
        std::unique_ptr<ShapeByFrame> carried;
        // The walk starts at the end the states move away from, so none is overwritten. With
        // states A and B in frames 1 and 2, a right shift takes A out of 1, swaps it for B in 2
        // and puts B into 3. Empty frames are swapped as well, which keeps gaps: frames 1 and 3
        // become 2 and 4.
        if (right) {
            for (int f = first; f < movie.GetKeyFrameCount(); ++f)
                carried = ExchangeShapeState(*movie.GetKeyFrame(f), shape, std::move(carried), doc);
        } else {
            // The mirror walk: with A and B in frames 1 and 2, B leaves 2, is swapped for A in 1,
            // and A lands in 0. Since a shape starting in frame 0 was refused above, the first
            // state finds a frame to land in.
            for (int f = last; f >= 0; --f)
                carried = ExchangeShapeState(*movie.GetKeyFrame(f), shape, std::move(carried), doc);
        }
    }
    // The flags gather the refusals, so that a selection of many shapes brings up each warning at
    // most once.
    if (groupRefused) platform::GetHost().Warning(kMsgGroupShiftRefused);
    if (firstFrameRefused) platform::GetHost().Warning(kMsgFirstFrameShiftRefused);
    AfterShapeChange(w);
}

// The image belongs to the shape itself, the gradient to its state in the current key frame. The
// answer can therefore change with the current frame, and without a state there only the image
// counts.
bool HasImageOrGradientFill(ScoreWindow& w, const CShapeParent& shape) {
    if (shape.GetShapeBitmap()) return true;
    CKeyFrame* kf = w.Frame().CurrentKeyFrame();
    const ShapeByFrame* state = kf ? FindShapeState(*kf, &shape) : nullptr;
    return state && state->GetGradient();
}

}  // namespace

// Translates the frame-column menu's control ids into main-window commands. The 0 for other ids
// lets callers test and use the result in one condition. The menu's overview and rename entries
// are not translated here; RunPageCommand handles them itself.
int FrameColumnCommand(int pageCommand) {
    switch (pageCommand) {
        case ctl::ID_FRAME_MENU_DELETE:
            return cmd::ID_DELETE_FRAME;
        case ctl::ID_FRAME_MENU_CUT:
            return cmd::ID_CUT_FRAMES;
        case ctl::ID_FRAME_MENU_COPY:
            return cmd::ID_COPY_FRAMES;
        case ctl::ID_FRAME_MENU_PASTE:
            return cmd::ID_PASTE_FRAMES;
        case ctl::ID_FRAME_MENU_ADD_COPY:
            return cmd::ID_ADD_COPY;
        case ctl::ID_FRAME_MENU_ADD_COPY_TO_END:
            return cmd::ID_ADD_COPY_TO_END;
        case ctl::ID_FRAME_MENU_ADD_BLANK:
            return cmd::ID_ADD_BLANK;
        case ctl::ID_FRAME_MENU_ADD_BLANK_TO_END:
            return cmd::ID_ADD_BLANK_TO_END;
        case ctl::ID_FRAME_MENU_REVERSE:
            return cmd::ID_REVERSE_FRAMES;
        case ctl::ID_FRAME_MENU_SWAP_LEFT:
            return cmd::ID_MOVE_FRAMES_EARLIER;
        case ctl::ID_FRAME_MENU_SWAP_RIGHT:
            return cmd::ID_MOVE_FRAMES_LATER;
        case ctl::ID_FRAME_MENU_PASTE_TO_FILE:
            return cmd::ID_PASTE_FRAMES_TO_FILE;
        default:
            return 0;
    }
}

// The guard for ShiftScoreShapes, which uses the document and the movie without testing them.
void ShiftSelectedShapes(ScoreWindow& window, bool right) {
    if (ScoreMovie(window)) ShiftScoreShapes(window, right);
}

void DeleteSelectedInAllFrames(ScoreWindow& w) {
    CFunMovie* movie = ScoreMovie(w);
    // The shapes are collected before the question and the deletions, so the loops below work on a
    // fixed list and not on the rows, which AfterShapeChange refreshes.
    const std::vector<CShapeParent*> shapes = SelectedShapes(w.SelectionList());
    if (!movie || shapes.empty()) return;
    const int answer =
        platform::GetHost().Message(kMsgDeleteInAllFrames, platform::MB_YESNO | platform::MB_ICONQUESTION);
    // Only No and Cancel stop the command; every other answer goes on to delete.
    if (answer == platform::IDNO || answer == platform::IDCANCEL) return;
    for (CShapeParent* shape : shapes)
        for (int f = 0; f < movie->GetKeyFrameCount(); ++f)
            if (CKeyFrame* kf = movie->GetKeyFrame(f)) frameops::DeleteShapeOfParent(*kf, shape);
    AfterShapeChange(w);
}

void RenameSelectedShape(ScoreWindow& w) {
    // Both pages offer the rename, so the page shown decides whose selection counts; any page but
    // the effects page uses the selection list.
    SelectionScoreList& list = w.m_nCurrentPage == kEffectsPage ? w.EffectList() : w.SelectionList();
    const std::vector<CShapeParent*> shapes = SelectedShapes(list);
    if (shapes.size() != 1 || !w.hooks.rename) return;
    CShapeParent* shape = shapes.front();
    const std::string old = shape->GetName();
    // An empty optional means that no name was given. That, an unchanged name and a name
    // ApplyShapeName refuses all leave before the modified flag is set.
    const std::optional<std::string> name = w.hooks.rename(old);
    // The name goes through the rename's checks: an instance name must suit scripts.
    if (!name || *name == old || !ApplyShapeName(*shape, *name, *w.Document())) return;
    if (w.hooks.refreshStructure) w.hooks.refreshStructure();
    if (w.hooks.refreshProperties) w.hooks.refreshProperties();
    if (w.hooks.invalidateView) w.hooks.invalidateView();
    w.Document()->SetModifiedFlag(true);
    w.Frame().Score().MarkShapeRows();
    w.RefreshShapeRows();
}

// Must run before the add menu's commands: it moves the score mark onto exactly the shapes of the
// selected rows.
bool PrepareAddEffect(ScoreWindow& w) {
    CFunMovie* movie = ScoreMovie(w);
    // Read before the marks are cleared below, because the row selection is itself defined by the
    // score mark.
    const std::vector<CShapeParent*> shapes = SelectedShapes(w.EffectList());
    if (!movie || shapes.empty()) {
        platform::GetHost().Warning(kMsgSelectShapeFirst);
        return false;
    }
    // The effect commands act on the shapes the effect-target mark names.
    for (int i = 0; i < movie->GetShapeParentCount(); ++i)
        if (CShapeParent* p = movie->GetShapeParent(i)) p->m_bScoreMark = 0;
    // The loop above cleared the mark on all the movie's shapes, including those without a row in
    // this list, so now just the selected ones carry it.
    for (CShapeParent* s : shapes) s->m_bScoreMark = 1;
    return true;
}

// Refuses with a warning unless exactly one shape is selected and its kind suits the command. True
// means the checks passed, not that the dialog was confirmed or an effect changed.
bool RunEffectDialog(ScoreWindow& w, int command) {
    const std::vector<CShapeParent*> shapes = SelectedShapes(w.EffectList());
    if (shapes.size() != 1) {
        platform::GetHost().Warning(kMsgSingleShapeOnly);
        return false;
    }
    CShapeParent& shape = *shapes.front();
    if (command == page_cmd::kMotionScript &&
        (shape.Is(KindTrait::TextField) || shape.Is(KindTrait::Button) || shape.Is(KindTrait::Group) ||
         shape.Is(KindTrait::EmbeddedSwf) || shape.Is(KindTrait::Component))) {
        platform::GetHost().Warning(kMsgNoMotionScript);
        return false;
    }
    if (command == page_cmd::k3d) {
        // 3D needs text or a shape with points: a text shape or an N-sided shape passes, a button
        // is refused. The fill is looked at only once the kind has passed, so at most one warning
        // appears.
        const bool hasPoints = shape.Is(KindTrait::VertexShape) || shape.Is(KindTrait::NSided);
        if (!shape.Is(KindTrait::Text) && !hasPoints) {
            platform::GetHost().Warning(kMsgNo3dForKind);
            return false;
        }
        if (HasImageOrGradientFill(w, shape)) {
            platform::GetHost().Warning(kMsgNo3dForFill);
            return false;
        }
    }
    if (w.hooks.effectDialog) w.hooks.effectDialog(command, shape);
    // Whatever the dialog answered, the panes show the shape's effects as they now are.
    if (w.hooks.refreshProperties) w.hooks.refreshProperties();
    w.RefreshShapeRows();
    if (w.hooks.invalidateView) w.hooks.invalidateView();
    return true;
}

// Takes ownership of the action: on any early return it is destroyed with the parameter, and the
// key frame stays untouched.
bool AddFrameAction(ScoreWindow& w, std::unique_ptr<CAction> action) {
    CKeyFrame* kf = w.Frame().CurrentKeyFrame();
    // The tests run left to right, so the edit dialog opens only when there is an action, a
    // current key frame to receive it and a hook to show it.
    if (!action || !kf || !w.hooks.editAction || !w.hooks.editAction(*action, true)) return false;
    kf->AddAction(std::move(action));
    w.Document()->SetModifiedFlag(true);
    // Applies to the movie's first key frame only. The scan covers the frame's whole action list,
    // not just the new entry, and stops at the first stop action so that the message appears once.
    if (w.Frame().GetCurrentFrameIndex() == 0)
        for (int i = 0; i < kf->GetActionCount(); ++i)
            if (const auto* a = dynamic_cast<const Action*>(kf->GetAction(i)); a && a->IsStopMovie()) {
                platform::GetHost().Message(kMsgStopInFirstFrame, platform::MB_OK | platform::MB_ICONINFORMATION);
                break;
            }
    w.RefreshActionSoundRows();
    return true;
}

namespace {

// Dynamic text actions need a dynamic text field to name.
bool HasTextField(ScoreWindow& w) {
    // The movie test sits in the loop condition, so a window without a movie gives false.
    CFunMovie* movie = ScoreMovie(w);
    for (int i = 0; movie && i < movie->GetShapeParentCount(); ++i)
        if (const CShapeParent* p = movie->GetShapeParent(i); p && p->Is(KindTrait::TextField)) return true;
    return false;
}

}  // namespace

// Gives the dialog commands first and the quick adders after them. The dialogs take one selected
// shape, while the adders act on all shapes PrepareAddEffect has marked, so that has to succeed
// before an adder is run.
std::vector<ScoreMenuItem> AddEffectMenu(int skillLevel) {
    std::vector<ScoreMenuItem> items = {{page_cmd::kMotionScript, "Motion Script..."},
                                        {page_cmd::k3d, "3D..."},
                                        {page_cmd::kFadeSize, "Fade/Size..."},
                                        {page_cmd::kSpinRotate, "Spin/Rotate..."}};
    if (!IsAdvancedLevel(skillLevel))
        std::erase_if(items, [](const ScoreMenuItem& i) { return i.id == page_cmd::k3d; });
    // Below them the quick adders, for every shape of the selected rows at once.
    items.push_back({0, ""});
    // The ids come from the same command family that RunPageCommand hands to RunScoreAdd from its
    // default case, so a new adder needs no case of its own there.
    for (const ScoreAddCommand& add : ScoreAddCommands()) items.push_back({add.id, add.text});
    return items;
}

// These ids are handled in the selection page's switch only.
std::vector<ScoreMenuItem> ShiftMenu() {
    return {{page_cmd::kShiftRight, "Shift Right"}, {page_cmd::kShiftLeft, "Shift Left"}};
}

// The document's Increase Movie Length commands, reached through the main window.
std::vector<ScoreMenuItem> LengthMenu() {
    return {{cmd::ID_ADD_BLANK_FRAMES, "Add Blank Frames..."},
            {cmd::ID_DUPLICATE_LAST_FRAME, "Duplicate Last Frame..."}};
}

// The entries mix three kinds of id: document commands posted as they are, control ids that
// FrameColumnCommand translates, and the rename, which runs in place. A new control id needs a
// case in FrameColumnCommand too, or it falls through to the page's own switch.
std::vector<ScoreMenuItem> FrameColumnMenu() {
    return {{cmd::ID_ACTIONS_SOUNDS_OVERVIEW, "Sounds and Actions..."},
            {0, ""},
            {ctl::ID_FRAME_MENU_DELETE, "Delete"},
            {ctl::ID_FRAME_MENU_CUT, "Cut"},
            {ctl::ID_FRAME_MENU_COPY, "Copy"},
            {ctl::ID_FRAME_MENU_PASTE, "Paste Before Selection"},
            {0, ""},
            {ctl::ID_FRAME_MENU_ADD_COPY, "Add Copy of Frame"},
            {ctl::ID_FRAME_MENU_ADD_COPY_TO_END, "Add Copy of Frame to End"},
            {0, ""},
            {ctl::ID_FRAME_MENU_ADD_BLANK, "Add Blank Frame"},
            {ctl::ID_FRAME_MENU_ADD_BLANK_TO_END, "Add Blank Frame to End"},
            {0, ""},
            {ctl::ID_FRAME_MENU_REVERSE, "Reverse Frames"},
            {ctl::ID_FRAME_MENU_SWAP_LEFT, "Swap with Frame to Left"},
            {ctl::ID_FRAME_MENU_SWAP_RIGHT, "Swap with Frame to Right"},
            {0, ""},
            {ctl::ID_FRAME_MENU_PASTE_TO_FILE, "Paste to File..."},
            {0, ""},
            {page_cmd::kRenameFrame, "Rename..."}};
}

bool IsPageCommandEnabled(ScoreWindow& w, int pageId, int command) {
    // Null on the storyboard page, which is why the cases below test it before counting rows.
    SelectionScoreList* list = ListOf(w, pageId);
    // A translated command is as enabled as its main-window counterpart, whatever the page.
    if (const int posted = FrameColumnCommand(command)) return w.Frame().IsCommandEnabled(posted);
    switch (command) {
        case ctl::ID_ACTION_SET_DYNAMIC_TEXT:
        case ctl::ID_ACTION_LOAD_DYNAMIC_TEXT:
            return HasTextField(w);
        case page_cmd::kRenameShape:
        case page_cmd::kAddToLibrary:
            return list && list->GetSelectedRowCount() == 1;
        case page_cmd::kDeleteInAllFrames:
            return list && list->GetSelectedRowCount() >= 1;
        // The main window's depth test: one level forward and back go together.
        case page_cmd::kMoveUp:
        case page_cmd::kMoveDown:
            // Either direction enables both entries; RunPageCommand tests the exact one again
            // before it posts. For a shape already in front, Move Up can thus be enabled through
            // Send Backward and still post nothing.
            return list && list->GetSelectedRowCount() >= 1 &&
                   (w.Frame().IsCommandEnabled(cmd::ID_BRING_FORWARD) ||
                    w.Frame().IsCommandEnabled(cmd::ID_SEND_BACKWARD));
        case page_cmd::kEditMark:
            return w.ActionList().CanEditSelection();
        default:
            return true;
    }
}

const char* PageHelpTopic(int pageId) {
    switch (pageId) {
        case kSelectionPage:
            return "Context Help\\scorevie.htm";
        case kEffectsPage:
            return "Context Help\\effectsv.htm";
        case kActionsPage:
            return "Context Help\\eventsvi.htm";
        case kStoryboardPage:
            return "Context Help\\storyboa.htm";
        default:
            return nullptr;
    }
}

// The order of the tests matters: what all pages share is settled before the page's switch. True
// means the command belongs here, even if a check, a missing hook or a cancelled dialog kept it
// from changing anything.
bool RunPageCommand(ScoreWindow& w, int pageId, int command) {
    // Stands ahead of the document test, because help needs neither a document nor a movie.
    if (command == page_cmd::kContextHelp) {
        const char* topic = PageHelpTopic(pageId);
        if (!topic) return false;
        ShowHelpTopic(w.Frame().helpWindows, topic);
        return true;
    }
    // Everything below may dereference the document and its movie without a test of its own.
    if (!w.Document() || !ScoreMovie(w)) return false;
    if (const int posted = FrameColumnCommand(command)) {
        w.Frame().PostCommand(posted);
        return true;
    }
    // The document's commands the pages' menus carry go to the main window as they are.
    if (command == cmd::ID_ACTIONS_SOUNDS_OVERVIEW || command == cmd::ID_ADD_BLANK_FRAMES ||
        command == cmd::ID_DUPLICATE_LAST_FRAME) {
        w.Frame().PostCommand(command);
        return true;
    }
    // Renames the current key frame, not a shape, and so works the same on every page.
    if (command == page_cmd::kRenameFrame) {
        CKeyFrame* kf = w.Frame().CurrentKeyFrame();
        if (!kf || !w.hooks.renameFrame) return true;
        std::string old;
        kf->GetText(old);
        if (const auto name = w.hooks.renameFrame(old); name) {
            kf->SetText(*name);
            // The label is read back and compared with the old one, so the refresh and the
            // modified flag depend on what the key frame now reports and not on what was typed.
            std::string now;
            kf->GetText(now);
            if (now != old) {
                // The navigation bar shows the new label; the key-frame list and the overview
                // are rebuilt.
                platform::GetHost().RefreshPanes(platform::REFRESH_OVERVIEW | platform::REFRESH_STATUSBAR);
                if (w.hooks.refreshStructure) w.hooks.refreshStructure();
                w.Document()->SetModifiedFlag(true);
            }
        }
        return true;
    }
    switch (pageId) {
        case kSelectionPage:
            switch (command) {
                case page_cmd::kRenameShape:
                    RenameSelectedShape(w);
                    return true;
                case page_cmd::kCopyToNextFrame:
                case page_cmd::kCloneButton: {
                    // The movie makes the copy and returns the index of the key frame to show. The
                    // shape rows are marked before going there, and AfterShapeChange then
                    // refreshes rows and panes for the new current frame.
                    const int next = ScoreMovie(w)->CopySelectionToNextFrame();
                    w.Frame().Score().MarkShapeRows();
                    w.Frame().GoToKeyFrame(next);
                    AfterShapeChange(w);
                    return true;
                }
                case page_cmd::kShiftRight:
                    ShiftSelectedShapes(w, true);
                    return true;
                case page_cmd::kShiftLeft:
                    ShiftSelectedShapes(w, false);
                    return true;
                case page_cmd::kDeleteInAllFrames:
                    DeleteSelectedInAllFrames(w);
                    return true;
                case page_cmd::kMoveUp:
                case page_cmd::kMoveDown: {
                    // Up in the list is forward in depth. The first selected row decides whether
                    // there is room: with five rows, Move Up does nothing from row 0 and Move Down
                    // nothing from row 4.
                    const std::vector<int> rows = w.SelectionList().GetSelectedRows();
                    if (rows.empty()) return true;
                    const int depthCommand =
                        command == page_cmd::kMoveUp ? cmd::ID_BRING_FORWARD : cmd::ID_SEND_BACKWARD;
                    const bool inside = command == page_cmd::kMoveUp
                                            ? rows.front() > 0
                                            : rows.front() < w.SelectionList().GetRowCount() - 1;
                    if (inside && w.Frame().IsCommandEnabled(depthCommand)) w.Frame().PostCommand(depthCommand);
                    return true;
                }
                case page_cmd::kAddToLibrary:
                    // The count is tested here as well as in IsPageCommandEnabled, so running the
                    // command directly with no row or several rows posts nothing.
                    if (w.SelectionList().GetSelectedRowCount() == 1)
                        w.Frame().PostCommand(cmd::ID_ADD_TO_SYMBOL_LIBRARY);
                    return true;
                default:
                    return false;
            }
        case kEffectsPage:
            switch (command) {
                case page_cmd::kRenameShape:
                    RenameSelectedShape(w);
                    return true;
                case page_cmd::kMotionScript:
                case page_cmd::k3d:
                case page_cmd::kFadeSize:
                case page_cmd::kSpinRotate:
                    // The result is dropped on purpose of the return rule above: a refused dialog
                    // has shown its warning and still counts as handled.
                    RunEffectDialog(w, command);
                    return true;
                default:
                    // The adders act on the shapes the add button marked.
                    if (!w.Frame().Commands().Effects().RunScoreAdd(command)) return false;
                    w.RefreshShapeRows();
                    return true;
            }
        case kActionsPage: {
            ActionScoreList& list = w.ActionList();
            switch (command) {
                case page_cmd::kEditMark:
                    list.EditSelectedMark();
                    return true;
                case page_cmd::kDeleteMark:
                    list.DeleteSelectedMark();
                    return true;
                case page_cmd::kShiftMarkRight:
                    list.ShiftSelectedMarkRight();
                    return true;
                case page_cmd::kShiftMarkLeft:
                    list.ShiftSelectedMarkLeft();
                    return true;
                case page_cmd::kStartSound:
                    // The hook does the sound's editing itself; only when it reports success is
                    // the document marked as modified and the rows refreshed.
                    if (w.hooks.editSound && w.hooks.editSound()) {
                        w.Document()->SetModifiedFlag(true);
                        w.RefreshActionSoundRows();
                    }
                    return true;
                default:
                    // MakeEventAction yields null for a command that is not one of its events,
                    // which makes the page report it as not handled. Once an action exists the
                    // command counts as handled, even if the edit is then cancelled.
                    if (auto action = MakeEventAction(command)) {
                        AddFrameAction(w, std::move(action));
                        return true;
                    }
                    return false;
            }
        }
        // The storyboard page ends here: it has help and the shared commands handled above, but
        // none of its own.
        default:
            return false;
    }
}

}  // namespace glim::editor::score
