// The shape and frame clipboards (see clipboard_commands.h).

#include "editor/commands/clipboard_commands.h"

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/complete_copy.h"
#include "editor/commands/small_value_dialogs.h"
#include "editor/context/editor_context.h"
#include "editor/keyframes/frame_walks.h"
#include "editor/state/key_frame_navigation.h"
#include "editor/state/score_state.h"
#include "editor/state/selection_state.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "model/effect/effect.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

inline constexpr const char* kFirstSelectShape = "First select a shape.";
inline constexpr const char* kNotForGroupItems = "Not yet working for group items.";
inline constexpr const char* kNoCutAllFrames = "Not allowed to cut all the frames.";
inline constexpr const char* kCopyFrameActions = "Do you want frame actions also copied?";
inline constexpr const char* kPasteShapesAction = "Paste shapes";
inline constexpr const char* kCutShapesAction = "Cut shapes";

// Copy and Cut Shapes (and Delete Shapes) stay on with nothing selected: the command itself asks
// for a shape to be selected first.
constexpr int kClipboardIds[] = {
    cmd::ID_COPY_SHAPES,         cmd::ID_CUT_SHAPES,          cmd::ID_PASTE_SHAPES,
    cmd::ID_PASTE_COMPLETE_COPY, cmd::ID_PASTE_SHAPES_TO_END, cmd::ID_PASTE_SHAPES_TO_BEGINNING,
    cmd::ID_COPY_FRAMES,         cmd::ID_PASTE_FRAMES,        cmd::ID_LOCK_SHAPES,
    cmd::ID_LOCK_ALL_SHAPES,     cmd::ID_CUT_FRAMES,          cmd::ID_REVERSE_FRAMES,
    cmd::ID_DELETE_KEY,          cmd::ID_DELETE_SHAPES};

// The clipboard commands end with no tool or tracker armed.
void DisarmTool(ToolState& tools) {
    tools.currentTool = 0;
    tools.currentTracker = 0;
    tools.cursor = 0;
    tools.pointMode = false;
}

// A shape pasted inside a symbol's own movie starts plain: its shadow, its start/end, motion and
// filter effects and its blend mode stay with the original.
void StripPastedIntoSymbol(CShapeParent& parent) {
    parent.SetShadow(false);
    for (EffectList list :
         {EffectList::MotionScripts, EffectList::Transitions, EffectList::SpinRotate, EffectList::Filters})
        parent.ClearEffects(list);
    parent.SetBlendMode(1);
}

}  // namespace

// The id list is also the list of what `RunCommand` can be given: an id added there needs a case
// in `RunCommand` or `RunFrameCommand`, or it ends in the latter's default and returns false.
void ClipboardCommands::Register(CommandRegistry& registry) {
    registry.Handle(std::vector<int>(std::begin(kClipboardIds), std::end(kClipboardIds)), *this);
}

bool ClipboardCommands::IsCommandEnabled(int id) const { return CommandContext(m_Frame).AllowsRuleOf(id); }

// Clears the shape side only: the clipboard contents and the frame operation kept by the context
// are left alone.
void ClipboardCommands::ResetEditState() {
    m_nLastShapeOp = 0;
    m_bPasteOffset = 0;
    m_nPasteIndex = 0;
    m_bFramesCut = false;
    // Lock All starts by locking again.
    m_nLockAll = 0;
}

// Empties the clipboard and records what is about to be put on it. The callers pass 1 for a cut
// and 2 for a copy, and 0 for the other kind, so the document never reports shapes and frames
// together: copying shapes gives (2, 0), which sets the shape flag and clears the frame flag.
void ClipboardCommands::Refill(CFunMovie& movie, int shapeOp, int frameOp) {
    movie.DeleteParsedObjects();
    m_nLastShapeOp = shapeOp;
    m_Frame.m_nLastFrameOp = frameOp;
    CFunDoc& doc = *m_Frame.Document();
    doc.m_bShapesOnClipboard = shapeOp != 0;
    doc.m_bFramesOnClipboard = frameOp != 0;
}

// The enabled state is read once at the top but not applied to everything: Delete, Copy and Cut
// Shapes go on without it, because they answer an empty selection with a message of their own.
bool ClipboardCommands::RunCommand(int id) {
    const bool enabled = IsCommandEnabled(id);
    CFunDoc* doc = m_Frame.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie) return false;
    // The lock buttons neither wait for the preview nor end anything.
    if (id == cmd::ID_LOCK_SHAPES || id == cmd::ID_LOCK_ALL_SHAPES) return ToggleLocks(id);
    if (m_Frame.Preview().IsPlaying()) return false;
    switch (id) {
        case cmd::ID_DELETE_KEY:
            if (!enabled) return false;
            // Delete is posted as a second command, for the shapes or for a point depending on the
            // selection. True here means it was posted, not that something was deleted.
            m_Frame.PostCommand(m_Frame.Selection().m_bShapesSelected ? cmd::ID_DELETE_SHAPES : cmd::ID_DELETE_POINT);
            return true;
        case cmd::ID_DELETE_SHAPES:
            return DeleteShapes();
        case cmd::ID_COPY_SHAPES:
        case cmd::ID_CUT_SHAPES:
            return CopyOrCutShapes(id == cmd::ID_COPY_SHAPES, *movie);
        case cmd::ID_PASTE_SHAPES:
        case cmd::ID_PASTE_COMPLETE_COPY:
            return enabled && PasteShapes(id == cmd::ID_PASTE_COMPLETE_COPY);
        case cmd::ID_PASTE_SHAPES_TO_END:
        case cmd::ID_PASTE_SHAPES_TO_BEGINNING:
            return enabled && PasteShapesToFrames(id == cmd::ID_PASTE_SHAPES_TO_END, *movie);
        default:
            break;
    }
    if (!enabled) return false;
    // Reached by the frame commands only; the shape commands above make this call themselves,
    // after their own checks.
    m_Frame.PrepareForCommand(1, 1);
    return RunFrameCommand(id, *movie);
}

bool ClipboardCommands::ToggleLocks(int id) {
    CKeyFrame* current = m_Frame.CurrentKeyFrame();
    if (!current) return false;
    // One value is kept for all shapes, so a mix of locked and unlocked ones becomes uniform: the
    // first press turns 0 into 1 and locks them all, the next unlocks them all. The single lock
    // command flips shapes one by one instead.
    if (id == cmd::ID_LOCK_ALL_SHAPES) m_nLockAll = m_nLockAll ? 0 : 1;
    for (int i = 0; i < current->GetShapeCount(); ++i) {
        ShapeByFrame* s = current->GetShape(i);
        if (!s) continue;
        if (id == cmd::ID_LOCK_ALL_SHAPES)
            s->SetLock(m_nLockAll);
        else
            s->ToggleLock();
    }
    m_Frame.Selection().UpdateSelectionFlags();
    m_Frame.InvalidateView();
    return true;
}

bool ClipboardCommands::DeleteShapes() {
    if (m_Frame.Commands().Bones().buttonState == 3) return false;
    if (!m_Frame.Selection().m_bShapesSelected) {
        platform::GetHost().Message(kFirstSelectShape, platform::MB_OK);
        return false;
    }
    // The deletion itself is done by the editing command behind the same id; this method adds the
    // message for an empty selection and the refresh after it.
    bool handled = false;
    const bool done = m_Frame.RunEditingCommand(cmd::ID_DELETE_SHAPES, handled);
    m_Frame.Selection().UpdateSelectionFlags();
    m_Frame.InvalidateView();
    return done;
}

// Both variants fill the same clipboard, but Copy puts clones there and leaves the key frame
// alone, while Cut moves the shapes themselves out of the key frame.
bool ClipboardCommands::CopyOrCutShapes(bool copy, CFunMovie& movie) {
    platform::Host& host = platform::GetHost();
    CKeyFrame* current = m_Frame.CurrentKeyFrame();
    if (m_Frame.m_bBusy && copy) return false;
    if (!m_Frame.Selection().m_bShapesSelected || !current) {
        host.Message(kFirstSelectShape, platform::MB_OK);
        return false;
    }
    m_Frame.PrepareForCommand(1, 1);
    // Checked before `Refill`, so a refusal leaves the earlier clipboard contents in place.
    if (walks::HasSelectedGroupMember(*current)) {
        host.Message(kNotForGroupItems, platform::MB_OK);
        return false;
    }
    // Counts the steps by which the next paste is moved. After a copy it is 1, so pastes next to
    // the original land 3, 6, 9 units away. After a cut it is 0: the first paste goes back to the
    // old position, and the second, now next to the first, is moved by 3.
    m_bPasteOffset = copy ? 1 : 0;
    Refill(movie, copy ? 2 : 1, 0);
    DisarmTool(m_Frame.m_Tools);
    if (copy) {
        bool first = true;
        for (int i = 0; i < current->GetShapeCount(); ++i) {
            ShapeByFrame* s = current->GetShape(i);
            if (!s || !s->IsSelected()) continue;
            if (std::unique_ptr<ShapeByFrame> clone = s->Clone()) movie.AddParsedShape(std::move(clone));
            if (first) m_nPasteIndex = i;
            first = false;
        }
        m_bClipboardFlag = false;
    } else if (current->GetShapeCount() > 0) {
        CFunDoc& doc = *m_Frame.Document();
        // The state is pushed while the shapes are still in the key frame, so it holds them.
        current->PushState(0, kCutShapesAction, 0, doc);
        // The shapes are collected before any is removed, because each removal shifts the indexes
        // behind it.
        std::vector<ShapeByFrame*> cut;
        for (int i = 0; i < current->GetShapeCount(); ++i)
            if (ShapeByFrame* s = current->GetShape(i); s && s->IsSelected()) cut.push_back(s);
        // Bottom to top onto the clipboard; taken out from the top down.
        std::vector<std::unique_ptr<ShapeByFrame>> taken;
        for (auto it = cut.rbegin(); it != cut.rend(); ++it) {
            // The key frame is told while it still holds the shape; after `RemoveShape` only
            // `taken` owns it.
            current->NotifyShapeRemoved(*it);
            taken.push_back(current->RemoveShape(*it));
        }
        // `taken` is filled from the top, so reading it backwards restores the order. Cutting A
        // and C out of A, B, C takes C and then A, and adds A and then C to the clipboard.
        for (auto it = taken.rbegin(); it != taken.rend(); ++it)
            if (*it) movie.AddParsedShape(std::move(*it));
        doc.SetModifiedFlag(true);
    }
    m_Frame.PrepareForCommand(0, 0);
    m_Frame.Selection().UpdateSelectionFlags();
    m_Frame.InvalidateView();
    return true;
}

bool ClipboardCommands::PasteShapes(bool complete) {
    CKeyFrame* current = m_Frame.CurrentKeyFrame();
    if (!current) return false;
    m_Frame.PrepareForCommand(1, 1);
    const bool pasted = PasteShapesIntoFrame(*current, true, complete);
    m_bClipboardFlag = false;
    // Runs even when the paste stopped half way, since the shapes pasted before that stay in the
    // key frame and have to be shown.
    EndPaste();
    return pasted;
}

bool ClipboardCommands::PasteShapesToFrames(bool toEnd, CFunMovie& movie) {
    m_Frame.PrepareForCommand(1, 1);
    // The position counts from 1, and both ranges include the current key frame. At position 4 of
    // 10 key frames, pasting to the end covers indexes 3 to 9 and pasting to the beginning covers
    // 0 to 3.
    const int pos = m_Frame.Navigation().NavFramePos();
    if (toEnd)
        PasteShapesIntoFrameRange(pos - 1, movie.GetKeyFrameCount() - 1);
    else
        PasteShapesIntoFrameRange(0, pos - 1);
    EndPaste();
    return true;
}

void ClipboardCommands::EndPaste() {
    DisarmTool(m_Frame.m_Tools);
    m_Frame.PrepareForCommand(0, 0);
    m_Frame.Document()->SetModifiedFlag(true);
    m_Frame.InvalidateView();
}

// ---- the frame clipboard and frame order

bool ClipboardCommands::RunFrameCommand(int id, CFunMovie& movie) {
    switch (id) {
        case cmd::ID_COPY_FRAMES:
            return CopyFrames(movie);
        case cmd::ID_CUT_FRAMES:
            return CutFrames(movie);
        case cmd::ID_PASTE_FRAMES:
            return PasteFrames(movie);
        case cmd::ID_REVERSE_FRAMES:
            return ReverseFrames(movie);
        default:
            return false;
    }
}

// `target` counts from 1, so callers pass the current index plus 1, capped by a count. With
// current index 7 and a cap of 5 the search starts at index 4. A negative result means there is no
// key frame to go to, and the current one is kept.
void ClipboardCommands::GoNear(const CFunMovie& movie, int target) {
    m_Frame.Score().MarkShapeRows();
    m_Frame.Score().MarkEffectRows();
    const int i = walks::TopLevelAtOrBelow(movie, target - 1);
    if (i >= 0) m_Frame.GoToKeyFrame(i);
}

bool ClipboardCommands::CopyFrames(CFunMovie& movie) {
    // Has to come before the loop that adds the clones, since it clears the clipboard they go to.
    Refill(movie, 0, 2);
    bool withActions = false;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const CKeyFrame* kf = movie.GetKeyFrame(i);
        // The question is asked once, at the first marked key frame that has actions, and the
        // answer holds for all marked ones. Without such a key frame nothing is asked.
        if (walks::IsMarked(kf) && kf->GetActionCount() > 0) {
            withActions = platform::GetHost().Question(kCopyFrameActions) == platform::IDYES;
            break;
        }
    }
    bool first = true;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const CKeyFrame* kf = movie.GetKeyFrame(i);
        if (!walks::IsMarked(kf)) continue;
        // The first copied index is remembered as the place for a paste made with no key frame
        // marked.
        if (first) m_Frame.m_nFrameClipIndex = i;
        first = false;
        movie.AddParsedKeyFrame(kf->Clone(withActions ? 1 : 0));
    }
    return true;
}

bool ClipboardCommands::CutFrames(CFunMovie& movie) {
    CFunDoc& doc = *m_Frame.Document();
    m_bFramesCut = false;
    const int start = doc.GetCurrentSceneStart();
    const int end = std::min(doc.GetCurrentSceneEnd(), movie.GetKeyFrameCount());
    bool unmarked = false;
    // At least one real key frame of the current scene has to stay unmarked. This is settled
    // before `Refill`, so a refused cut keeps the clipboard; key frames in other scenes do not
    // help.
    for (int i = start; i < end; ++i)
        if (walks::IsRealKeyFrame(movie.GetKeyFrame(i)) && !walks::IsMarked(movie.GetKeyFrame(i))) unmarked = true;
    if (!unmarked) {
        platform::GetHost().Message(kNoCutAllFrames, platform::MB_OK);
        return false;
    }
    Refill(movie, 0, 1);
    // Exactly the key frames put on the clipboard leave the movie: the marked ones of the
    // current scene (a mark outside it stays where it is).
    std::vector<CKeyFrame*> cut;
    int realCut = 0;
    for (int i = start; i < end; ++i) {
        CKeyFrame* kf = movie.GetKeyFrame(i);
        if (!walks::IsMarked(kf)) continue;
        // Taken from the indexes before the cut: cutting 3 and 4 stores 3, which is where the gap
        // closes.
        if (cut.empty()) m_Frame.m_nFrameClipIndex = i;
        kf->DiscardOtherStates();
        cut.push_back(kf);
        if (walks::IsRealKeyFrame(kf)) ++realCut;
    }
    // Works from pointers, not indexes, because every removal moves the later key frames down. The
    // removed key frame itself goes to the clipboard; no clone is made.
    for (CKeyFrame* kf : cut) {
        kf->DeselectInTree();
        if (std::unique_ptr<CKeyFrame> taken = movie.RemoveKeyFrame(kf)) movie.AddParsedKeyFrame(std::move(taken));
    }
    m_Frame.Navigation().ResizeNavRange(-realCut);
    // The scene end is read again here, as the cut may have shortened the scene and the current
    // index may now lie beyond it.
    GoNear(movie, std::min(m_Frame.GetCurrentFrameIndex() + 1, doc.GetCurrentSceneEnd()));
    doc.SetModifiedFlag(true);
    movie.PurgeUnreferencedObjects();
    return true;
}

bool ClipboardCommands::PasteFrames(CFunMovie& movie) {
    const int n = movie.GetKeyFrameCount();
    // A marked real key frame decides the place before the remembered index does. Searching from
    // the end makes the last one win: with 2 and 6 marked, the paste goes to 6.
    for (int i = n - 1; i >= 0; --i) {
        if (walks::IsMarked(movie.GetKeyFrame(i)) && walks::IsRealKeyFrame(movie.GetKeyFrame(i))) {
            m_Frame.m_nFrameClipIndex = i;
            break;
        }
    }
    // The remembered index may be larger than the movie is now, so it is capped at the count,
    // which means appending. The loop after it steps past key frames that belong to a group, so
    // that the paste does not start in front of one.
    int pos = std::min(m_Frame.m_nFrameClipIndex, n);
    while (pos < n && movie.GetKeyFrame(pos)->GetGroup()) ++pos;
    int realPasted = 0;
    for (int c = 0; c < movie.GetParsedKeyFrameCount(); ++c) {
        if (walks::IsRealKeyFrame(movie.GetParsedKeyFrame(c))) ++realPasted;
        // The clipboard keeps its own key frames and gives out clones, so the same contents can be
        // pasted again. `pos` moves on with each one, which keeps their order: two key frames
        // pasted at 3 become 3 and 4.
        std::unique_ptr<CKeyFrame> copy = movie.GetParsedKeyFrame(c)->Clone(1);
        copy->DeselectShapes(0);
        movie.InsertKeyFrameAt(pos, std::move(copy));
        movie.NotifyFramesInserted(pos);
        ++pos;
    }
    m_Frame.Navigation().ResizeNavRange(realPasted);
    GoNear(movie, std::min(m_Frame.GetCurrentFrameIndex() + 1, movie.GetKeyFrameCount()));
    m_Frame.Document()->SetModifiedFlag(true);
    return true;
}

bool ClipboardCommands::ReverseFrames(CFunMovie& movie) {
    std::vector<int> marked;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (walks::IsMarked(movie.GetKeyFrame(i))) marked.push_back(i);
    if (marked.empty()) return false;
    std::vector<std::unique_ptr<CKeyFrame>> taken;
    // Each marked slot is emptied but not removed, so the collected indexes stay valid for the
    // second loop.
    for (int index : marked) taken.push_back(movie.SetKeyFrameAt(nullptr, index));
    // Only the marked slots trade places. With 1, 3 and 4 marked, slot 1 gets the key frame from
    // 4, slot 3 keeps its own and slot 4 gets the one from 1; the unmarked slot 2 is untouched.
    for (std::size_t i = 0; i < marked.size(); ++i)
        movie.SetKeyFrameAt(std::move(taken[marked.size() - 1 - i]), marked[i]);
    GoNear(movie, std::min(m_Frame.GetCurrentFrameIndex() + 1, movie.GetKeyFrameCount()));
    m_Frame.Document()->SetModifiedFlag(true);
    return true;
}

// Each clipboard shape is pasted in one of three ways: as a complete copy with its own movie, as a
// new shape with a new parent, or as a plain clone that keeps its parent. The clone is used only
// where the key frame does not show that parent yet. False means that a shape could not be made
// and the rest were not pasted.
bool ClipboardCommands::PasteShapesIntoFrame(CKeyFrame& target, bool ask, bool complete) {
    CFunDoc& doc = *m_Frame.Document();
    CFunMovie& movie = *doc.GetCurrentMovie();
    target.DeselectShapes(0);
    const float offset = 3.0f * static_cast<float>(m_bPasteOffset);
    target.PushState(0, kPasteShapesAction, 0, doc);
    const bool nested = doc.GetCurrentMovie() != doc.GetMainMovie();
    for (int i = 0; i < movie.GetParsedShapeCount(); ++i) {
        ShapeByFrame* p = movie.GetParsedShape(i);
        CShapeParent* parent = p ? p->GetShapeParent() : nullptr;
        if (!parent) continue;
        if (m_bClipboardFlag) ask = false;
        // Asked again for each shape, so a parent pasted earlier in this same loop already counts
        // as present.
        const bool inFrame = target.FindShapeOfParent(parent) != nullptr;
        const bool present = inFrame || complete;
        bool duplicate = false;
        const CFunMovie* own = parent->GetNestedMovie();
        // The choice arises only for a shape that holds its own movie, is present in the key frame
        // or was asked for as a complete copy, and is not a component. Everything else goes
        // straight to the branches below.
        if (present && HoldsOwnMovie(*p) && ask && !(own && own->m_bComponentMovie)) {
            if (complete) {
                duplicate = true;
            } else {
                const std::optional<int> choice = m_Frame.valueDialogs
                                                      ? m_Frame.valueDialogs->AskCopyClip(p->Is(KindTrait::Button), {})
                                                      : std::optional<int>(0);
                if (!choice) continue;  // Cancel skips this shape
                duplicate = *choice == 1;
            }
        }
        std::unique_ptr<ShapeByFrame> pasted;
        if (duplicate) {
            // The copy takes the symbol's frames with it; one that cannot be made stops the paste
            // where it is, the counter and the last operation as they were.
            pasted = MakeCompleteCopy(doc, movie, *p, CopyName::ByKind);
            if (!pasted) return false;
            // Moved only when the original is in the same key frame and would be hidden under it;
            // elsewhere the copy keeps the original's position.
            if (inFrame) pasted->MoveBy(offset, offset);
        } else if (complete || inFrame || nested) {
            pasted = doc.Kinds().DuplicateAsNewShape(*p, movie);
            // A copy that cannot be made stops the paste where it is.
            if (!pasted) return false;
            if (inFrame) pasted->MoveBy(offset, offset);
            if (nested) StripPastedIntoSymbol(*pasted->GetShapeParent());
        } else {
            // Keeping the parent makes this another state of the same shape, so the shape carries
            // on in this key frame and does not start as a new one.
            pasted = p->Clone();
            if (!pasted) return false;
            parent->m_nPasteMark = 0;
        }
        pasted->Select();
        target.InsertShapeByLevel(pasted, &doc);
        m_Frame.Selection().m_bShapesSelected = true;
    }
    // Reached only when the loop was not stopped, so a failed paste does not use up an offset
    // step.
    ++m_bPasteOffset;
    m_nLastShapeOp = 3;
    return true;
}

void ClipboardCommands::PasteShapesIntoFrameRange(int first, int last) {
    CFunDoc& doc = *m_Frame.Document();
    CFunMovie& movie = *doc.GetCurrentMovie();
    // A position of 0 would give -1 as the first or last index. The start is raised to 0; an end
    // below the start leaves the loops over the range with nothing to do.
    first = std::max(first, 0);
    last = std::min(last, movie.GetKeyFrameCount() - 1);
    // One id is shared by the states pushed for all key frames, which marks them as parts of a
    // single operation.
    const int group = doc.NextObjectId();
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        CKeyFrame* kf = movie.GetKeyFrame(k);
        if (!kf) continue;
        kf->DeselectShapes(0);
        kf->PushState(1, kPasteShapesAction, group, doc);
    }
    for (int i = 0; i < movie.GetParsedShapeCount(); ++i) {
        const ShapeByFrame* p = movie.GetParsedShape(i);
        CShapeParent* parent = p ? p->GetShapeParent() : nullptr;
        if (!parent) continue;
        // One hit anywhere in the range decides for the whole range. If the shape is shown only in
        // key frame 5 and the range is 3 to 9, all seven key frames get the new shape and none
        // gets the original's parent.
        bool found = false;
        for (int f = first; f <= last && !found; ++f)
            found = movie.GetKeyFrame(f)->FindShapeOfParent(parent) != nullptr;
        std::unique_ptr<ShapeByFrame> shown;
        if (found) {
            // Made once, outside the loop over the key frames, so that the clones below belong to
            // one new shape running through the range and not to a separate shape in each key
            // frame.
            shown = doc.Kinds().DuplicateAsNewShape(*p, movie);
            if (!shown) continue;
            // A fixed step: this paste neither reads nor advances `m_bPasteOffset`, so repeating
            // it does not move further away.
            shown->MoveBy(3.0f, 3.0f);
        }
        for (int f = first; f <= last; ++f) {
            // Each key frame gets a clone of its own, so editing the shape's state in one does not
            // change the others or the clipboard.
            std::unique_ptr<ShapeByFrame> copy = found ? shown->Clone() : p->Clone();
            if (!copy) continue;
            if (!found) parent->m_nPasteMark = 0;
            copy->Select();
            movie.GetKeyFrame(f)->InsertShapeByLevel(copy, &doc);
        }
        m_Frame.Selection().m_bShapesSelected = true;
    }
    m_nLastShapeOp = 3;
}

}  // namespace glim::editor
