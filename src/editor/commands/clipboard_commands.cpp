// The shape and frame clipboards of the Edit menu and the List of Key Frames: copy, cut and paste
// of selected shapes and of marked key frames, Reverse Frames, Delete Shapes with the Delete key,
// and the lock buttons of the List of Shapes. Both clipboards are the current movie's parsed
// lists; the system clipboard is not used.

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/complete_copy.h"
#include "editor/controller/frame_stages.h"
#include "editor/controller/main_window_controller.h"
#include "editor/controller/small_value_dialogs.h"
#include "editor/keyframes/frame_walks.h"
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

}  // namespace

std::vector<int> ClipboardStageIds() {
    return {cmd::ID_COPY_SHAPES,         cmd::ID_CUT_SHAPES,          cmd::ID_PASTE_SHAPES,
            cmd::ID_PASTE_COMPLETE_COPY, cmd::ID_PASTE_SHAPES_TO_END, cmd::ID_PASTE_SHAPES_TO_BEGINNING,
            cmd::ID_COPY_FRAMES,         cmd::ID_PASTE_FRAMES,        cmd::ID_LOCK_SHAPES,
            cmd::ID_LOCK_ALL_SHAPES,     cmd::ID_CUT_FRAMES,          cmd::ID_REVERSE_FRAMES,
            cmd::ID_DELETE_KEY,          cmd::ID_DELETE_SHAPES};
}

std::optional<bool> MainWindowController::ClipboardCommandEnabled(int id) const {
    switch (id) {
        // Copy and Cut Shapes (and Delete Shapes below) stay on with nothing selected: the command
        // itself asks for a shape to be selected first.
        case cmd::ID_COPY_SHAPES:
        case cmd::ID_CUT_SHAPES:
        case cmd::ID_PASTE_SHAPES:
        case cmd::ID_PASTE_COMPLETE_COPY:
        case cmd::ID_PASTE_SHAPES_TO_END:
        case cmd::ID_PASTE_SHAPES_TO_BEGINNING:
        case cmd::ID_COPY_FRAMES:
        case cmd::ID_PASTE_FRAMES:
        case cmd::ID_LOCK_SHAPES:
        case cmd::ID_LOCK_ALL_SHAPES:
        case cmd::ID_CUT_FRAMES:
        case cmd::ID_REVERSE_FRAMES:
        case cmd::ID_DELETE_KEY:
        case cmd::ID_DELETE_SHAPES:
            return RuleAllows(id);
        default:
            return std::nullopt;
    }
}

std::optional<bool> MainWindowController::RunClipboardCommand(int id) {
    const std::optional<bool> enabled = ClipboardCommandEnabled(id);
    if (!enabled) return std::nullopt;
    platform::Host& host = platform::GetHost();
    CFunMovie* movie = m_pDoc ? m_pDoc->GetCurrentMovie() : nullptr;
    CKeyFrame* current = CurrentKeyFrame();
    if (!movie) return false;

    // The lock buttons neither wait for the preview nor end anything.
    if (id == cmd::ID_LOCK_SHAPES || id == cmd::ID_LOCK_ALL_SHAPES) {
        if (!current) return false;
        if (id == cmd::ID_LOCK_ALL_SHAPES) m_nTool604 = m_nTool604 ? 0 : 1;
        for (int i = 0; i < current->GetShapeCount(); ++i) {
            ShapeByFrame* s = current->GetShape(i);
            if (!s) continue;
            if (id == cmd::ID_LOCK_ALL_SHAPES)
                s->SetLock(m_nTool604);
            else
                s->ToggleLock();
        }
        UpdateSelectionFlags();
        Changed();
        return true;
    }
    if (IsPlaying()) return false;

    switch (id) {
        case cmd::ID_DELETE_KEY:
            if (!*enabled) return false;
            PostCommand(m_bShapesSelected ? cmd::ID_DELETE_SHAPES : cmd::ID_DELETE_POINT);
            return true;
        case cmd::ID_DELETE_SHAPES: {
            if (m_nButtonState == 3) return false;
            if (!m_bShapesSelected) {
                host.Message(kFirstSelectShape, platform::MB_OK);
                return false;
            }
            bool handled = false;
            const bool done = ExecuteEditingCommand(id, handled);
            UpdateSelectionFlags();
            Changed();
            return done;
        }
        case cmd::ID_COPY_SHAPES:
        case cmd::ID_CUT_SHAPES: {
            if (m_bBusy && id == cmd::ID_COPY_SHAPES) return false;
            if (!m_bShapesSelected || !current) {
                host.Message(kFirstSelectShape, platform::MB_OK);
                return false;
            }
            PrepareForCommand(1, 1);
            if (walks::HasSelectedGroupMember(*current)) {
                host.Message(kNotForGroupItems, platform::MB_OK);
                return false;
            }
            m_bPasteOffset = id == cmd::ID_COPY_SHAPES ? 1 : 0;
            movie->DeleteParsedObjects();
            m_nLastFrameOp = 0;
            m_pDoc->m_bShapesOnClipboard = true;
            m_pDoc->m_bFramesOnClipboard = false;
            m_nLastShapeOp = id == cmd::ID_COPY_SHAPES ? 2 : 1;
            m_Tools.currentTool = 0;
            m_Tools.currentTracker = 0;
            m_Tools.pointMode = false;
            m_Tools.cursor = 0;
            if (id == cmd::ID_COPY_SHAPES) {
                bool first = true;
                for (int i = 0; i < current->GetShapeCount(); ++i) {
                    ShapeByFrame* s = current->GetShape(i);
                    if (!s || !s->IsSelected()) continue;
                    if (std::unique_ptr<ShapeByFrame> copy = s->Clone()) movie->AddParsedShape(std::move(copy));
                    if (first) m_nPasteIndex = i;
                    first = false;
                }
                m_bClipboardFlag = false;
            } else if (current->GetShapeCount() > 0) {
                current->PushState(0, kCutShapesAction, 0, *m_pDoc);
                std::vector<ShapeByFrame*> cut;
                for (int i = 0; i < current->GetShapeCount(); ++i)
                    if (ShapeByFrame* s = current->GetShape(i); s && s->IsSelected()) cut.push_back(s);
                // Bottom to top onto the clipboard; taken out from the top down.
                std::vector<std::unique_ptr<ShapeByFrame>> taken;
                for (auto it = cut.rbegin(); it != cut.rend(); ++it) {
                    current->NotifyShapeRemoved(*it);
                    taken.push_back(current->RemoveShape(*it));
                }
                for (auto it = taken.rbegin(); it != taken.rend(); ++it)
                    if (*it) movie->AddParsedShape(std::move(*it));
                m_pDoc->SetModifiedFlag(true);
            }
            PrepareForCommand(0, 0);
            UpdateSelectionFlags();
            Changed();
            return true;
        }
        case cmd::ID_PASTE_SHAPES:
        case cmd::ID_PASTE_COMPLETE_COPY: {
            if (!*enabled || !current) return false;
            PrepareForCommand(1, 1);
            const bool pasted = PasteShapesIntoFrame(*current, true, id == cmd::ID_PASTE_COMPLETE_COPY);
            m_bClipboardFlag = false;
            m_Tools.currentTool = 0;
            m_Tools.currentTracker = 0;
            m_Tools.cursor = 0;
            m_Tools.pointMode = false;
            PrepareForCommand(0, 0);
            m_pDoc->SetModifiedFlag(true);
            Changed();
            return pasted;
        }
        case cmd::ID_PASTE_SHAPES_TO_END:
        case cmd::ID_PASTE_SHAPES_TO_BEGINNING: {
            if (!*enabled) return false;
            PrepareForCommand(1, 1);
            const int pos = Navigation().NavFramePos();
            if (id == cmd::ID_PASTE_SHAPES_TO_END)
                PasteShapesIntoFrameRange(pos - 1, movie->GetKeyFrameCount() - 1);
            else
                PasteShapesIntoFrameRange(0, pos - 1);
            m_Tools.currentTool = 0;
            m_Tools.currentTracker = 0;
            m_Tools.cursor = 0;
            m_Tools.pointMode = false;
            PrepareForCommand(0, 0);
            m_pDoc->SetModifiedFlag(true);
            Changed();
            return true;
        }
        default:
            break;
    }

    // ---- the frame clipboard and frame order
    if (!*enabled) return false;
    PrepareForCommand(1, 1);
    // After a cut, paste or reversal the score's rows no longer match the key frames, and the
    // nearest key frame at or below the target becomes current.
    const auto goNear = [&](int target) {
        Score().MarkShapeRows();
        Score().MarkEffectRows();
        const int i = walks::TopLevelAtOrBelow(*movie, target - 1);
        if (i >= 0) GoToKeyFrame(i);
    };
    switch (id) {
        case cmd::ID_COPY_FRAMES: {
            movie->DeleteParsedObjects();
            m_nLastShapeOp = 0;
            m_pDoc->m_bFramesOnClipboard = true;
            m_pDoc->m_bShapesOnClipboard = false;
            m_nLastFrameOp = 2;
            bool withActions = false;
            for (int i = 0; i < movie->GetKeyFrameCount(); ++i) {
                const CKeyFrame* kf = movie->GetKeyFrame(i);
                if (walks::IsMarked(kf) && kf->GetActionCount() > 0) {
                    withActions = host.Question(kCopyFrameActions) == platform::IDYES;
                    break;
                }
            }
            bool first = true;
            for (int i = 0; i < movie->GetKeyFrameCount(); ++i) {
                const CKeyFrame* kf = movie->GetKeyFrame(i);
                if (!walks::IsMarked(kf)) continue;
                if (first) m_nFrameClipIndex = i;
                first = false;
                movie->AddParsedKeyFrame(kf->Clone(withActions ? 1 : 0));
            }
            return true;
        }
        case cmd::ID_CUT_FRAMES: {
            m_bFramesCut = false;
            const int start = m_pDoc->GetCurrentSceneStart();
            const int end = std::min(m_pDoc->GetCurrentSceneEnd(), movie->GetKeyFrameCount());
            bool unmarked = false;
            for (int i = start; i < end; ++i)
                if (walks::IsRealKeyFrame(movie->GetKeyFrame(i)) && !walks::IsMarked(movie->GetKeyFrame(i)))
                    unmarked = true;
            if (!unmarked) {
                host.Message(kNoCutAllFrames, platform::MB_OK);
                return false;
            }
            movie->DeleteParsedObjects();
            m_nLastShapeOp = 0;
            m_pDoc->m_bFramesOnClipboard = true;
            m_pDoc->m_bShapesOnClipboard = false;
            m_nLastFrameOp = 1;
            // Exactly the key frames put on the clipboard leave the movie: the marked ones of the
            // current scene (a mark outside it stays where it is).
            std::vector<CKeyFrame*> cut;
            int realCut = 0;
            for (int i = start; i < end; ++i) {
                CKeyFrame* kf = movie->GetKeyFrame(i);
                if (!walks::IsMarked(kf)) continue;
                if (cut.empty()) m_nFrameClipIndex = i;
                kf->DiscardOtherStates();
                cut.push_back(kf);
                if (walks::IsRealKeyFrame(kf)) ++realCut;
            }
            for (CKeyFrame* kf : cut) {
                kf->DeselectInTree();
                if (std::unique_ptr<CKeyFrame> taken = movie->RemoveKeyFrame(kf))
                    movie->AddParsedKeyFrame(std::move(taken));
            }
            Navigation().ResizeNavRange(-realCut);
            goNear(std::min(m_nCurrentFrame + 1, m_pDoc->GetCurrentSceneEnd()));
            m_pDoc->SetModifiedFlag(true);
            movie->PurgeUnreferencedObjects();
            return true;
        }
        case cmd::ID_PASTE_FRAMES: {
            const int n = movie->GetKeyFrameCount();
            for (int i = n - 1; i >= 0; --i) {
                if (walks::IsMarked(movie->GetKeyFrame(i)) && walks::IsRealKeyFrame(movie->GetKeyFrame(i))) {
                    m_nFrameClipIndex = i;
                    break;
                }
            }
            int pos = std::min(m_nFrameClipIndex, n);
            while (pos < n && movie->GetKeyFrame(pos)->GetGroup()) ++pos;
            int realPasted = 0;
            for (int c = 0; c < movie->GetParsedKeyFrameCount(); ++c) {
                if (walks::IsRealKeyFrame(movie->GetParsedKeyFrame(c))) ++realPasted;
                std::unique_ptr<CKeyFrame> copy = movie->GetParsedKeyFrame(c)->Clone(1);
                copy->DeselectShapes(0);
                movie->InsertKeyFrameAt(pos, std::move(copy));
                movie->NotifyFramesInserted(pos);
                ++pos;
            }
            Navigation().ResizeNavRange(realPasted);
            goNear(std::min(m_nCurrentFrame + 1, movie->GetKeyFrameCount()));
            m_pDoc->SetModifiedFlag(true);
            return true;
        }
        case cmd::ID_REVERSE_FRAMES: {
            std::vector<int> marked;
            for (int i = 0; i < movie->GetKeyFrameCount(); ++i)
                if (walks::IsMarked(movie->GetKeyFrame(i))) marked.push_back(i);
            if (marked.empty()) return false;
            std::vector<std::unique_ptr<CKeyFrame>> taken;
            for (int index : marked) taken.push_back(movie->SetKeyFrameAt(nullptr, index));
            for (std::size_t i = 0; i < marked.size(); ++i)
                movie->SetKeyFrameAt(std::move(taken[marked.size() - 1 - i]), marked[i]);
            goNear(std::min(m_nCurrentFrame + 1, movie->GetKeyFrameCount()));
            m_pDoc->SetModifiedFlag(true);
            return true;
        }
        default:
            return false;
    }
}

namespace {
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

bool MainWindowController::PasteShapesIntoFrame(CKeyFrame& target, bool ask, bool complete) {
    CFunMovie& movie = *m_pDoc->GetCurrentMovie();
    target.DeselectShapes(0);
    const float offset = 3.0f * static_cast<float>(m_bPasteOffset);
    target.PushState(0, kPasteShapesAction, 0, *m_pDoc);
    const bool nested = m_pDoc->GetCurrentMovie() != m_pDoc->GetMainMovie();
    for (int i = 0; i < movie.GetParsedShapeCount(); ++i) {
        ShapeByFrame* p = movie.GetParsedShape(i);
        CShapeParent* parent = p ? p->GetShapeParent() : nullptr;
        if (!parent) continue;
        if (m_bClipboardFlag) ask = false;
        const bool inFrame = target.FindShapeOfParent(parent) != nullptr;
        const bool present = inFrame || complete;
        bool duplicate = false;
        const CFunMovie* own = parent->GetNestedMovie();
        if (present && HoldsOwnMovie(*p) && ask && !(own && own->m_bComponentMovie)) {
            if (complete) {
                duplicate = true;
            } else {
                const std::optional<int> choice =
                    valueDialogs ? valueDialogs->AskCopyClip(p->Is(KindTrait::Button), {}) : std::optional<int>(0);
                if (!choice) continue;  // Cancel skips this shape
                duplicate = *choice == 1;
            }
        }
        std::unique_ptr<ShapeByFrame> pasted;
        if (duplicate) {
            // The copy takes the symbol's frames with it; one that cannot be made stops the paste
            // where it is, the counter and the last operation as they were.
            pasted = MakeCompleteCopy(*m_pDoc, movie, *p, CopyName::ByKind);
            if (!pasted) return false;
            if (inFrame) pasted->MoveBy(offset, offset);
        } else if (complete || inFrame || nested) {
            pasted = m_pDoc->Kinds().DuplicateAsNewShape(*p, movie);
            // A copy that cannot be made stops the paste where it is.
            if (!pasted) return false;
            if (inFrame) pasted->MoveBy(offset, offset);
            if (nested) StripPastedIntoSymbol(*pasted->GetShapeParent());
        } else {
            pasted = p->Clone();
            if (!pasted) return false;
            parent->m_nPasteMark = 0;
        }
        pasted->Select();
        target.InsertShapeByLevel(pasted, m_pDoc);
        m_bShapesSelected = true;
    }
    ++m_bPasteOffset;
    m_nLastShapeOp = 3;
    return true;
}

void MainWindowController::PasteShapesIntoFrameRange(int first, int last) {
    CFunMovie& movie = *m_pDoc->GetCurrentMovie();
    first = std::max(first, 0);
    last = std::min(last, movie.GetKeyFrameCount() - 1);
    const int group = m_pDoc->NextObjectId();
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        CKeyFrame* kf = movie.GetKeyFrame(k);
        if (!kf) continue;
        kf->DeselectShapes(0);
        kf->PushState(1, kPasteShapesAction, group, *m_pDoc);
    }
    for (int i = 0; i < movie.GetParsedShapeCount(); ++i) {
        const ShapeByFrame* p = movie.GetParsedShape(i);
        CShapeParent* parent = p ? p->GetShapeParent() : nullptr;
        if (!parent) continue;
        bool found = false;
        for (int f = first; f <= last && !found; ++f)
            found = movie.GetKeyFrame(f)->FindShapeOfParent(parent) != nullptr;
        std::unique_ptr<ShapeByFrame> shown;
        if (found) {
            shown = m_pDoc->Kinds().DuplicateAsNewShape(*p, movie);
            if (!shown) continue;
            shown->MoveBy(3.0f, 3.0f);
        }
        for (int f = first; f <= last; ++f) {
            std::unique_ptr<ShapeByFrame> copy = found ? shown->Clone() : p->Clone();
            if (!copy) continue;
            if (!found) parent->m_nPasteMark = 0;
            copy->Select();
            movie.GetKeyFrame(f)->InsertShapeByLevel(copy, m_pDoc);
        }
        m_bShapesSelected = true;
    }
    m_nLastShapeOp = 3;
}

}  // namespace glim::editor
