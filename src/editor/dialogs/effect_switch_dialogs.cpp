/*
 * Backs the dialogs whose check boxes put canned effects on a shape, changing the shape at once
 * rather than on OK. Opening clones the effects of one list; Toggle then deletes an effect or adds
 * one through the derived class's AddEffect, and Edit changes one in place. A new effect gets its
 * values from the `options` callback and its frames from MakeRoom, which notes what was added. Ok
 * drops the clones, while Cancel puts them back and removes the noted frames and states. Whichever
 * comes first closes the model, and later calls do nothing.
 */
#include "editor/dialogs/effect_switch_dialogs.h"

#include <algorithm>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/effect_option_dialogs.h"
#include "editor/keyframes/key_frame_copies.h"
#include "model/movie/effect_frames.h"
#include "model/movie/fun_movie.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {
namespace {

bool IsFadeKind(CannedEffectKind kind) { return kind == CannedEffectKind::FadeIn || kind == CannedEffectKind::FadeOut; }

// The last number is the index in this list of the row that cannot be on at the same time, -1 for
// none: grow (1) and zoom in (2) name each other, as do shrink (4) and zoom out (5). Moving a row
// means correcting these indices.
std::vector<EffectSwitchDialogModel::Row> FadeSizeRows() {
    return {{1702, "Initial fade in", CannedEffectKind::FadeIn, 1708, -1},
            {1703, "Initial grow", CannedEffectKind::Grow, 1709, 2},
            {1704, "Initial zoom in", CannedEffectKind::ZoomIn, 1710, 1},
            {1705, "Final fade out", CannedEffectKind::FadeOut, 1711, -1},
            {1706, "Final shrink", CannedEffectKind::Shrink, 1713, 5},
            {1707, "Final zoom out", CannedEffectKind::ZoomOut, 1715, 4}};
}

std::vector<EffectSwitchDialogModel::Row> SpinRotateRows() {
    return {{1702, "Rotate", CannedEffectKind::Rotate, 1708, -1}, {1703, "Spin", CannedEffectKind::Spin, 1709, -1}};
}

}  // namespace

// Puts the effect into the struct the option dialogs work with, so that Edit can offer the present
// values and compare them with the chosen ones.
CannedEffectValues ValuesOfEffect(const CEffect& e) {
    CannedEffectValues v;
    v.duration = e.GetTransitionFrameCount();
    v.addFrames = e.GetAddFrames();
    v.zoom = static_cast<float>(e.GetZoomPercent());
    v.direction = e.GetDirection();
    v.degrees = static_cast<float>(e.GetDegrees());
    v.initialOn = e.GetRotateFirstFrames();
    v.finalOn = e.GetRotateFinalFrames();
    v.baf = e.GetRotateAllFrames();
    v.initialFrames = e.GetFirstFrameCount();
    v.finalFrames = e.GetFinalFrameCount();
    return v;
}

EffectSwitchDialogModel::EffectSwitchDialogModel(EditorContext& frame, CShapeParent& shape, EffectList list,
                                                 std::vector<Row> rows)
    : m_Frame(frame), m_Shape(shape), m_List(list), m_Rows(std::move(rows)), m_Checked(m_Rows.size(), false) {
    // Read before anything changes, because Cancel sets the document's flag back to this.
    if (const CFunDoc* doc = frame.Document()) m_bWasModified = doc->IsModified();
    // The effects of the opening are kept for Cancel; each row's box shows whether the shape has
    // an effect of its kind.
    for (const auto& e : shape.Effects(list)) {
        if (!e) continue;
        if (std::unique_ptr<CEffect> copy = e->Clone()) m_Saved.push_back(std::move(copy));
        for (std::size_t r = 0; r < m_Rows.size(); ++r)
            if (IsEffectOfKind(*e, m_Rows[r].kind)) m_Checked[r] = true;
    }
}

EffectSwitchDialogModel::~EffectSwitchDialogModel() = default;

// Answers a position in the list, which is good only until the list changes; the callers look it
// up anew each time.
int EffectSwitchDialogModel::FindFirst(CannedEffectKind kind) const {
    for (int i = 0; i < m_Shape.EffectCount(m_List); ++i)
        if (const CEffect* e = m_Shape.EffectAt(m_List, i); e && IsEffectOfKind(*e, kind)) return i;
    return -1;
}

void EffectSwitchDialogModel::Toggle(int row) {
    if (row < 0 || row >= RowCount() || m_bClosed) return;
    const auto r = static_cast<std::size_t>(row);
    const bool wasOn = m_Checked[r];
    // The box flips first, and each refusal below sets it back.
    m_Checked[r] = !wasOn;
    if (wasOn) {
        // Only the first effect of the kind goes.
        if (const int i = FindFirst(m_Rows[r].kind); i >= 0) m_Shape.DeleteEffectAt(m_List, i);
        return;
    }
    // Stands after the removal branch, so motion scripts block adding an effect but not taking one
    // away.
    if (m_Shape.EffectCount(EffectList::MotionScripts) > 0) {
        platform::GetHost().Warning(kNotWithMotionScripts);
        m_Checked[r] = false;
        return;
    }
    // Looks at the shape's effects, not at the other row's box. Ticking "Initial grow" (row 1)
    // looks for the kind of row 2 and is refused while the shape has a zoom in.
    if (const int other = m_Rows[r].excludes;
        other >= 0 && FindFirst(m_Rows[static_cast<std::size_t>(other)].kind) >= 0) {
        platform::GetHost().Warning(kNotWithOtherSize);
        m_Checked[r] = false;
        return;
    }
    // AddEffect fails when, for example, the options are cancelled; the box then goes off again.
    if (!AddEffect(m_Rows[r].kind)) m_Checked[r] = false;
}

void EffectSwitchDialogModel::Edit(int row) {
    if (row < 0 || row >= RowCount() || !EditEnabled(row) || m_bClosed || !options) return;
    const CannedEffectKind kind = m_Rows[static_cast<std::size_t>(row)].kind;
    const int i = FindFirst(kind);
    CEffect* e = i >= 0 ? m_Shape.EffectAt(m_List, i) : nullptr;
    const EffectFamilyEntry* family = m_Frame.Document() ? m_Frame.Document()->Kinds().CannedFamily() : nullptr;
    if (!e || !family || !family->modifyCanned) return;
    const CannedEffectValues start = ValuesOfEffect(*e);
    // The false says that the effect already exists, where MakeWithOptions passes true for a new
    // one.
    const std::optional<CannedEffectValues> chosen = options(kind, e->m_Name, start, false);
    // No answer or unchanged values leave the effect untouched and skip the renumbering.
    if (!chosen || !EffectValuesDiffer(OptionsFormOf(kind), start, *chosen)) return;
    family->modifyCanned(*e, kind, *chosen);
    Renumber();
}

void EffectSwitchDialogModel::Ok() {
    if (m_bClosed) return;
    m_bClosed = true;
    // The shape already carries the changes, so just the copies kept for Cancel go.
    m_Saved.clear();
    if (CFunDoc* doc = m_Frame.Document()) doc->SetModifiedFlag(true);
}

void EffectSwitchDialogModel::Cancel() {
    if (m_bClosed) return;
    m_bClosed = true;
    // The list is emptied before the clones go in, or the effects still on the shape would be
    // doubled. The clones return in their opening order.
    m_Shape.ClearEffects(m_List);
    for (auto& e : m_Saved) m_Shape.AddEffect(m_List, std::move(e));
    m_Saved.clear();
    TakeBackRoom();
    // Comes last, so it overrides whatever the steps above did to the flag.
    if (CFunDoc* doc = m_Frame.Document()) doc->SetModifiedFlag(m_bWasModified);
}

std::unique_ptr<CEffect> EffectSwitchDialogModel::MakeWithOptions(CannedEffectKind kind) {
    CFunDoc* doc = m_Frame.Document();
    const EffectFamilyEntry* family = doc ? doc->Kinds().CannedFamily() : nullptr;
    if (!family || !family->makeCanned || !family->modifyCanned || !options) return nullptr;
    const CannedEffectValues start = DefaultEffectValues(kind);
    // The effect is made from the defaults first because its name goes to the options callback;
    // the chosen values are applied afterwards. If nothing is chosen, the effect is destroyed on
    // return and the shape has not been touched.
    std::unique_ptr<CEffect> e = family->makeCanned(kind, start);
    if (!e) return nullptr;
    const std::optional<CannedEffectValues> chosen = options(kind, e->m_Name, start, true);
    if (!chosen) return nullptr;
    family->modifyCanned(*e, kind, *chosen);
    return e;
}

// `used` is the number of frames taken before the new part counts, so callers measure it before
// adding or switching on that part.
void EffectSwitchDialogModel::MakeRoom(int length, int used, bool addFrames) {
    CFunDoc* doc = m_Frame.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie) return;
    // What the room takes is noted for Cancel.
    EffectRoom room = MakeEffectRoom(*movie, *doc, m_Frame.CurrentKeyFrame(), m_Shape, length, used, addFrames);
    // Appended rather than assigned, since each ticked row may add room and a rotation can come
    // here twice.
    m_AddedStates.insert(m_AddedStates.end(), room.states.begin(), room.states.end());
    m_AddedFrames.insert(m_AddedFrames.end(), room.frames.begin(), room.frames.end());
}

void EffectSwitchDialogModel::TakeBackRoom() {
    CFunDoc* doc = m_Frame.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie || (m_AddedFrames.empty() && m_AddedStates.empty())) return;
    // Key frames go in the reverse of the order they were added. One that has since left the movie
    // has no index and is skipped.
    for (auto it = m_AddedFrames.rbegin(); it != m_AddedFrames.rend(); ++it) {
        const int index = movie->GetKeyFrameIndex(*it);
        if (index < 0) continue;
        // Must precede the removal, while the index still names this frame. The removed frame is
        // destroyed at the end of each pass.
        movie->NotifyFramesDeleted(index);
        std::unique_ptr<CKeyFrame> gone = movie->RemoveKeyFrame(*it);
    }
    // The index test keeps `kf` from being followed when the loop above has just destroyed that
    // key frame; its states need no removal of their own.
    for (auto& [kf, state] : m_AddedStates)
        if (movie->GetKeyFrameIndex(kf) >= 0) std::unique_ptr<ShapeByFrame> gone = kf->RemoveShape(state);
    m_AddedFrames.clear();
    m_AddedStates.clear();
    movie->SetFramesChanged(1);
    movie->SetTreeChanged(1);
    Renumber();
}

void EffectSwitchDialogModel::Renumber() {
    CFunDoc* doc = m_Frame.Document();
    if (CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr)
        NumberShapeFrames(*movie, m_Frame.GetCurrentFrameIndex());
}

FadeSizeDialogModel::FadeSizeDialogModel(EditorContext& frame, CShapeParent& shape)
    : EffectSwitchDialogModel(frame, shape, EffectList::Transitions, FadeSizeRows()) {}

bool FadeSizeDialogModel::AddEffect(CannedEffectKind kind) {
    std::unique_ptr<CEffect> e = MakeWithOptions(kind);
    if (!e) return false;
    // Fades share the shape's frames with fades, sizes with grows and shrinks (zooms not counted).
    const int used = IsFadeKind(kind) ? m_Shape.GetFadeFrames() : m_Shape.GetExpandShrinkFrames();
    // Both values are read before the move below, which leaves `e` null.
    const int length = e->GetTransitionFrameCount();
    const bool addFrames = e->GetAddFrames() != 0;
    m_Shape.AddEffect(EffectList::Transitions, std::move(e));
    MakeRoom(length, used, addFrames);
    Renumber();
    return true;
}

// Works on the SpinRotate list alone, so Cancel does not replace the shape's transitions.
SpinRotateDialogModel::SpinRotateDialogModel(EditorContext& frame, CShapeParent& shape)
    : EffectSwitchDialogModel(frame, shape, EffectList::SpinRotate, SpinRotateRows()) {}

bool SpinRotateDialogModel::AddEffect(CannedEffectKind kind) {
    std::unique_ptr<CEffect> owned = MakeWithOptions(kind);
    if (!owned) return false;
    // The reference goes on being used after `owned` is moved into the shape, which then owns the
    // effect.
    CEffect& e = *owned;
    // The effect's own initial and final parts are counted only once they have their room.
    const int initialOn = e.GetRotateFirstFrames(), finalOn = e.GetRotateFinalFrames();
    const bool addFrames = e.GetAddFrames() != 0;
    e.SetRotateFirstFrames(0);
    e.SetRotateFinalFrames(0);
    int reserved = m_Shape.GetEffectFrames();
    m_Shape.AddEffect(EffectList::SpinRotate, std::move(owned));
    e.SetRotateFirstFrames(initialOn);
    if (initialOn) MakeRoom(e.GetFirstFrameCount(), reserved, addFrames);
    // Measured again with the initial part on and the final part still off, so that the final
    // part's room takes the initial part into account. With both parts off, no room is made.
    reserved = m_Shape.GetEffectFrames();
    e.SetRotateFinalFrames(finalOn);
    if (finalOn) MakeRoom(e.GetFinalFrameCount(), reserved, addFrames);
    Renumber();
    return true;
}

}  // namespace glim::editor
