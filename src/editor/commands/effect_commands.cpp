/*
 * Runs the commands that add, modify, remove or open dialogs for shape effects. A constant table
 * binds each command id to a member function together with the data that function needs, and the
 * registration, check mark and hook lists are read from the same table. Dialog commands work on a
 * single selected shape, while quick commands walk the current key frame and change each state
 * they reach. The score's add commands borrow a quick command's row but work on the shapes marked
 * in the score. Options come from the window's dialogs, and both quick paths set the document's
 * modified flag only when something changed.
 */
#include "editor/commands/effect_commands.h"

#include <algorithm>
#include <vector>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/key_frame_services.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/effect_option_dialogs.h"
#include "editor/table/command_ids.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"
#include "model/shape/state_walk.h"

namespace glim::editor {

namespace {

inline constexpr const char* kSingleSelection =
    "Effects can be viewed or edited for a single selected shape. Reduce the selections to one.";
inline constexpr const char* kGroupButton = "This cannot be applied to a group button.";
inline constexpr const char* kMotionScriptRefusal =
    "At this time, motion scripts cannot be applied to buttons, interface components, dynamic text, swf objects, or "
    "groups of shapes.";
inline constexpr const char* k3dRefusal =
    "At this time, 3D effects can only be applied to text and shapes with points.";
inline constexpr const char* k3dFillRefusal =
    "A 3D effect cannot be applied to a shape with an image or gradient fill.";
inline constexpr const char* kFilterRefusal =
    "Filter effects can only be applied to movie clips, dynamic text, and buttons.";
inline constexpr const char* kMotionScriptClash = "Not compatible with motion scripts.";

// RunScoreAdd finds an entry by its first number and follows the last one to a quick command's
// row, from which it takes the effect kind and the dialog title. The `twin` must therefore be the
// id of a RunQuick row, or the command returns false.
constexpr ScoreAddCommand kScoreAdds[] = {
    {1540, "Add initial fade in", cmd::ID_ADD_FADE_IN},
    {1543, "Add final fade out", cmd::ID_ADD_FADE_OUT},
    {1541, "Add initial grow", cmd::ID_ADD_GROW},
    {1544, "Add final shrink", cmd::ID_ADD_SHRINK},
    {1542, "Add initial zoom in", cmd::ID_ADD_ZOOM_IN},
    {1545, "Add final zoom out", cmd::ID_ADD_ZOOM_OUT},
    {1539, "Add spin", cmd::ID_ADD_SPIN},
    {33109, "Add rotate", cmd::ID_ADD_ROTATE},
};

bool Is(const ShapeByFrame& s, KindTrait trait) { return s.GetShapeParent() && s.GetShapeParent()->Is(trait); }

// The first selected, visible shape of the key frame.
ShapeByFrame* EffectTarget(const CKeyFrame* kf) {
    if (!kf) return nullptr;
    // Goes up from index 0, so with several shapes selected it finds a lower one than
    // GetTopmostSelectedShape would.
    for (int i = 0; i < kf->GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf->GetShape(i); s && s->IsSelectedAndEditable()) return s;
    return nullptr;
}

bool HasEffectOf(const CShapeParent& p, CannedEffectKind kind) {
    // Spin and rotate share one list and the other kinds share the transitions list, so the list
    // alone does not settle the kind; each entry is still tested with IsEffectOfKind.
    const EffectList list = (kind == CannedEffectKind::Spin || kind == CannedEffectKind::Rotate)
                                ? EffectList::SpinRotate
                                : EffectList::Transitions;
    for (int i = 0; i < p.EffectCount(list); ++i)
        if (const CEffect* e = p.EffectAt(list, i); e && IsEffectOfKind(*e, kind)) return true;
    return false;
}

// Grow and zoom in exclude each other on one shape, and so do shrink and zoom out.
bool CanTakeAdded(const CShapeParent& p, CannedEffectKind kind) {
    // A shape that has a grow refuses both a zoom in and a second grow, but still takes a shrink
    // or a zoom out. The other kinds are not limited here, so a shape with a fade in passes for
    // another.
    switch (kind) {
        case CannedEffectKind::Grow:
        case CannedEffectKind::ZoomIn:
            return !HasEffectOf(p, CannedEffectKind::Grow) && !HasEffectOf(p, CannedEffectKind::ZoomIn);
        case CannedEffectKind::Shrink:
        case CannedEffectKind::ZoomOut:
            return !HasEffectOf(p, CannedEffectKind::Shrink) && !HasEffectOf(p, CannedEffectKind::ZoomOut);
        default:
            return true;
    }
}

// The message refusing the target for an Effects menu command; null when it may go on.
const char* RefusalFor(int id, const ShapeByFrame& t) {
    // The parent is used without a test, so the caller must have made sure there is one, as
    // RunEffectDialog does.
    const CShapeParent& p = *t.GetShapeParent();
    switch (id) {
        case cmd::ID_EFFECT_FADE_SIZE:
        case cmd::ID_EFFECT_SPIN_ROTATE:
            // Both traits are needed for a refusal: a plain button passes, and so does a group
            // that is not a button.
            return Is(t, KindTrait::Button) && Is(t, KindTrait::Group) ? kGroupButton : nullptr;
        case cmd::ID_EFFECT_MOTION_SCRIPT:
        case cmd::ID_APPLY_MOTION_SCRIPT:
        case cmd::ID_MODIFY_MOTION_SCRIPT:
            return Is(t, KindTrait::Group) || Is(t, KindTrait::Button) || Is(t, KindTrait::Component) ||
                           Is(t, KindTrait::EmbeddedSwf) || Is(t, KindTrait::TextField)
                       ? kMotionScriptRefusal
                       : nullptr;
        case cmd::ID_EFFECT_3D:
            // Text passes without an outline; other shapes need one. The fill is tested after
            // that, so a shape failing both tests gets the message about its kind.
            if (!Is(t, KindTrait::Text) && !t.Outline()) return k3dRefusal;
            return t.GetGradient() || p.GetShapeBitmap() ? k3dFillRefusal : nullptr;
        case cmd::ID_EFFECT_FILTERS:
        case cmd::ID_EFFECT_BLEND_MODE:
            // A text field may take filters but not a blend mode: with the blend mode id the inner
            // condition is true whatever the TextField trait says.
            if (!Is(t, KindTrait::SpriteLike) && !Is(t, KindTrait::Button) &&
                (id == cmd::ID_EFFECT_BLEND_MODE || !Is(t, KindTrait::TextField)))
                return kFilterRefusal;
            // Tested after the kind, so a shape that could not take the effect anyway is not told
            // about its motion script.
            return p.HasMotionScript() ? kMotionScriptClash : nullptr;
        default:
            return nullptr;
    }
}

// The states a canned-effect command reaches through one state of the key frame: the state
// itself when it takes the effect as a whole; otherwise, for a group, what its members reach (a
// selected member of a group that is not selected takes its own effect).
template <class State, class Fn>
bool ForCannedTargets(State& s, Fn&& fn) {
    // A true result from `fn` stops the walk and is passed up, which serves both a search
    // (CanAddCannedEffect) and a full visit whose function returns false (RunQuick). A state that
    // takes the effect as a whole ends the descent there, even when `fn` returns false, so a group
    // and its members are not both changed.
    if (CanTakeCannedEffect(s)) return fn(s);
    const ShapeMembers* members = s.Members();
    // The count is 0 for a state without members, so the loop also covers plain shapes. The cast
    // to State keeps members const when the walk began from a const state.
    for (int i = 0, n = members ? members->GetMemberCount() : 0; i < n; ++i)
        if (ShapeByFrame* m = members->GetMember(i); m && ForCannedTargets(static_cast<State&>(*m), fn)) return true;
    return false;
}

// A marked group takes a score effect as one shape: the shapes inside it are not reached.
bool InsideMarkedGroup(const CShapeParent& p) {
    // The links come from documents: the bound ends a chain that loops.
    int depth = 0;
    // Starts at the enclosing group, so the shape's own mark does not count, while a mark on a
    // group several levels up does.
    for (const CShapeParent* g = p.m_pEnclosingGroup; g && depth < kMaxStateNesting; g = g->m_pEnclosingGroup, ++depth)
        if (g->m_bScoreMark) return true;
    return false;
}

}  // namespace

bool CanAddCannedEffect(const CKeyFrame& kf, CannedEffectKind kind) {
    // One reachable shape that can take the effect is enough, even if others in the key frame
    // cannot.
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf.GetShape(i);
        if (s && ForCannedTargets(*s, [kind](const ShapeByFrame& t) {
                return t.GetShapeParent() && CanTakeAdded(*t.GetShapeParent(), kind);
            }))
            return true;
    }
    return false;
}

// One command's entry in kRows: the binding base supplies the id and the function to run, and the
// fields here are data for that function. `op`, `kind`, `title` and `special` matter to the quick
// commands; the dialog rows leave them at their defaults, so read them only from a row that runs
// RunQuick.
struct EffectCommands::Row : CommandBinding<EffectCommands, Row> {
    enum class Op { Add, Modify, Remove };
    // RunQuick tests this before `op` and `kind`. Rows with a value other than None carry FadeIn
    // as a filler, and no fade in is touched by them.
    enum class Special { None, MotionScript, DropShadow };
    // The check mark's test of the shape; null for a command without one.
    bool (*checked)(const CShapeParent& shape) = nullptr;
    Op op = Op::Remove;
    CannedEffectKind kind = CannedEffectKind::FadeIn;
    const char* title = "";
    Special special = Special::None;

    // A quick command: what it does with which effect, under its option dialog's title.
    static constexpr Row Quick(int id, Op op, CannedEffectKind kind, const char* title = "",
                               Special special = Special::None) {
        // The null check test means that quick commands have no check mark. The values are
        // positional, so they must stay in step with the order of the fields above.
        return {{id, &EffectCommands::RunQuick}, nullptr, op, kind, title, special};
    }
};

// The commands that open the Effects menu's dialogs or the drop shadow window need the window's
// dialogs (ListHooks); the quick commands ask their options of the window's option dialog.
const EffectCommands::Row EffectCommands::kRows[] = {
    {{cmd::ID_EFFECT_FADE_SIZE, &EffectCommands::RunEffectDialog},
     [](const CShapeParent& p) { return p.HasTransition(); }},
    {{cmd::ID_EFFECT_SPIN_ROTATE, &EffectCommands::RunEffectDialog},
     [](const CShapeParent& p) { return p.HasSpinRotate(); }},
    {{cmd::ID_EFFECT_MOTION_SCRIPT, &EffectCommands::RunEffectDialog},
     [](const CShapeParent& p) { return p.HasMotionScript(); }},
    {{cmd::ID_EFFECT_3D, &EffectCommands::RunEffectDialog}, [](const CShapeParent& p) { return p.Has3dEffect(); }},
    {{cmd::ID_EFFECT_FILTERS, &EffectCommands::RunEffectDialog}, [](const CShapeParent& p) { return p.HasFilter(); }},
    {{cmd::ID_EFFECT_BLEND_MODE, &EffectCommands::RunEffectDialog},
     [](const CShapeParent& p) { return p.GetBlendMode() > 1; }},
    {{cmd::ID_APPLY_MOTION_SCRIPT, &EffectCommands::RunEffectDialog}},
    {{cmd::ID_MODIFY_MOTION_SCRIPT, &EffectCommands::RunEffectDialog}},
    {{cmd::ID_EFFECT_DROP_SHADOW, &EffectCommands::DropShadow}},
    {{cmd::ID_MODIFY_DROP_SHADOW, &EffectCommands::DropShadow}},
    {{cmd::ID_DROP_SHADOW_ROW, &EffectCommands::DropShadow}, [](const CShapeParent& p) { return p.HasShadow(); }},
    Row::Quick(cmd::ID_ADD_FADE_IN, Row::Op::Add, CannedEffectKind::FadeIn, "Initial Fade In"),
    Row::Quick(cmd::ID_MODIFY_FADE_IN, Row::Op::Modify, CannedEffectKind::FadeIn, "Initial Fade In"),
    Row::Quick(cmd::ID_REMOVE_FADE_IN, Row::Op::Remove, CannedEffectKind::FadeIn),
    Row::Quick(cmd::ID_ADD_FADE_OUT, Row::Op::Add, CannedEffectKind::FadeOut, "Final Fade Out"),
    Row::Quick(cmd::ID_MODIFY_FADE_OUT, Row::Op::Modify, CannedEffectKind::FadeOut, "Final Fade Out"),
    Row::Quick(cmd::ID_REMOVE_FADE_OUT, Row::Op::Remove, CannedEffectKind::FadeOut),
    Row::Quick(cmd::ID_ADD_GROW, Row::Op::Add, CannedEffectKind::Grow, "Initial Grow"),
    Row::Quick(cmd::ID_MODIFY_GROW, Row::Op::Modify, CannedEffectKind::Grow, "Initial Grow"),
    Row::Quick(cmd::ID_REMOVE_GROW, Row::Op::Remove, CannedEffectKind::Grow),
    Row::Quick(cmd::ID_ADD_SHRINK, Row::Op::Add, CannedEffectKind::Shrink, "Final Shrink"),
    Row::Quick(cmd::ID_MODIFY_SHRINK, Row::Op::Modify, CannedEffectKind::Shrink, "Final Shrink"),
    Row::Quick(cmd::ID_REMOVE_SHRINK, Row::Op::Remove, CannedEffectKind::Shrink),
    Row::Quick(cmd::ID_ADD_ZOOM_IN, Row::Op::Add, CannedEffectKind::ZoomIn, "Initial Zoom In"),
    Row::Quick(cmd::ID_MODIFY_ZOOM_IN, Row::Op::Modify, CannedEffectKind::ZoomIn, "Initial Zoom In"),
    Row::Quick(cmd::ID_REMOVE_ZOOM_IN, Row::Op::Remove, CannedEffectKind::ZoomIn),
    Row::Quick(cmd::ID_ADD_ZOOM_OUT, Row::Op::Add, CannedEffectKind::ZoomOut, "Final Zoom Out"),
    Row::Quick(cmd::ID_MODIFY_ZOOM_OUT, Row::Op::Modify, CannedEffectKind::ZoomOut, "Final Zoom Out"),
    Row::Quick(cmd::ID_REMOVE_ZOOM_OUT, Row::Op::Remove, CannedEffectKind::ZoomOut),
    Row::Quick(cmd::ID_ADD_SPIN, Row::Op::Add, CannedEffectKind::Spin, "Spin"),
    Row::Quick(cmd::ID_MODIFY_SPIN, Row::Op::Modify, CannedEffectKind::Spin, "Spin"),
    Row::Quick(cmd::ID_REMOVE_SPIN, Row::Op::Remove, CannedEffectKind::Spin),
    Row::Quick(cmd::ID_ADD_ROTATE, Row::Op::Add, CannedEffectKind::Rotate, "Rotation Effect"),
    Row::Quick(cmd::ID_MODIFY_ROTATE, Row::Op::Modify, CannedEffectKind::Rotate, "Rotation Effect"),
    Row::Quick(cmd::ID_REMOVE_ROTATE, Row::Op::Remove, CannedEffectKind::Rotate),
    Row::Quick(cmd::ID_REMOVE_MOTION_SCRIPT, Row::Op::Remove, CannedEffectKind::FadeIn, "", Row::Special::MotionScript),
    Row::Quick(cmd::ID_REMOVE_DROP_SHADOW, Row::Op::Remove, CannedEffectKind::FadeIn, "", Row::Special::DropShadow),
};

const EffectCommands::Row* EffectCommands::QuickRowOf(int commandId) {
    const Row* row = BindingOf(kRows, commandId);
    // Rows that open dialogs are turned away because their `op` and `kind` are just defaults; used
    // as a quick command, such a row would read as removing a fade in.
    return row && row->run == &EffectCommands::RunQuick ? row : nullptr;
}

std::vector<int> EffectCommands::Ids() const { return BoundIds(kRows); }

// These are the ids for which IsChecked gives a value; for the others it gives nothing.
std::vector<int> EffectCommands::CheckedIds() const {
    std::vector<int> ids;
    for (const Row& row : kRows)
        if (row.checked) ids.push_back(row.id);
    return ids;
}

std::optional<bool> EffectCommands::IsChecked(int commandId) const {
    const Row* row = BindingOf(kRows, commandId);
    // No value means that the command has no check mark at all, while false means it has one that
    // is off. A command with a mark but no shape to test falls under false.
    if (!row || !row->checked) return std::nullopt;
    // The drop shadow's mark is the topmost selected shape's; an Effects menu dialog's the first one's.
    const CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    const ShapeByFrame* shape =
        row->run == &EffectCommands::DropShadow ? (kf ? kf->GetTopmostSelectedShape() : nullptr) : EffectTarget(kf);
    const CShapeParent* p = shape ? shape->GetShapeParent() : nullptr;
    return p && row->checked(*p);
}

bool EffectCommands::Execute(int commandId) { return RunBound(*this, kRows, commandId); }

// The tests run from general to specific and each shows its own message: something selected, a
// single shape selected, then a shape that can take this effect. The dialogs are looked for last,
// so the refusals appear even when the window has supplied none.
bool EffectCommands::RunEffectDialog(const Row& /*row*/, int commandId) {
    const CommandContext c(m_Frame);
    m_Frame.PrepareForCommand(1, 1);
    if (!c.ShapesSelected()) {
        ShowCommandMessage(kFirstSelect);
        return false;
    }
    const CKeyFrame* kf = c.KeyFrame();
    if (!kf || !kf->HasSingleSelection()) {
        ShowCommandMessage(kSingleSelection);
        return false;
    }
    ShapeByFrame* target = EffectTarget(kf);
    // EffectTarget wants a shape that is editable as well as selected, so a single selection can
    // still yield no target. The command then ends without a message.
    if (!target || !target->GetShapeParent()) return false;
    if (const char* refusal = RefusalFor(commandId, *target)) {
        ShowCommandMessage(refusal);
        return false;
    }
    if (!dialogs) return false;
    // The result is not used: for the Apply and Modify Motion Script ids nothing opens, yet the
    // refresh below still runs and the command returns true.
    OpenDialog(commandId, *target->GetShapeParent());
    platform::GetHost().RefreshPanes(platform::REFRESH_SCORE | platform::REFRESH_PROPERTIES | platform::REFRESH_VIEW);
    if (commandId != cmd::ID_APPLY_MOTION_SCRIPT && commandId != cmd::ID_MODIFY_MOTION_SCRIPT)
        platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
    m_Frame.InvalidateView();
    return true;
}

bool EffectCommands::DropShadow(const Row& /*row*/, int commandId) {
    const CommandContext c(m_Frame);
    // The panel's row ends the edit and the armed tracker first; the menu's command keeps them.
    if (commandId == cmd::ID_DROP_SHADOW_ROW)
        m_Frame.PrepareForCommand(1, 1);
    else
        m_Frame.PrepareForCommand(0, 0);
    // The modify command skips the message. With nothing selected it ends silently below, where no
    // topmost shape is found.
    if (commandId != cmd::ID_MODIFY_DROP_SHADOW && !c.ShapesSelected()) {
        ShowCommandMessage(kFirstSelect);
        return false;
    }
    CKeyFrame* kf = c.KeyFrame();
    ShapeByFrame* first = kf ? kf->GetTopmostSelectedShape() : nullptr;
    if (!first || !dialogs) return false;
    dialogs->DropShadowWindow(*first);
    return true;
}

// The returned function holds `this`, the movie and the document by reference and the shape by
// pointer, so it must not outlive them; the callers here hand it straight to AddCannedEffect. The
// current key frame is looked up when the function runs, not when it is made. A state without a
// parent gets an empty one.
CannedRoomMaker EffectCommands::RoomFor(CFunMovie& movie, CFunDoc& doc, const ShapeByFrame& state) const {
    const CShapeParent* shape = state.GetShapeParent();
    if (!shape) return {};
    return [this, &movie, &doc, shape](int length, int used, bool addFrames) {
        MakeEffectRoom(movie, doc, m_Frame.CurrentKeyFrame(), *shape, length, used, addFrames);
    };
}

// Works in three stages: gather starting values, ask for options unless the command removes, then
// apply the result to each state reached. Cancelling returns before the third stage, so nothing is
// changed or refreshed.
bool EffectCommands::RunQuick(const Row& q, int /*commandId*/) {
    const CommandContext c(m_Frame);
    CKeyFrame* kf = c.KeyFrame();
    if (!kf) return false;
    m_Frame.PrepareForCommand(0, 0);
    CFunDoc& doc = *m_Frame.Document();
    CFunMovie& movie = *c.Movie();
    CannedEffectValues values = DefaultEffectValues(q.kind);
    if (q.op == Row::Op::Modify) {
        // The dialog starts from the shape's own effect of the kind (the last one when several).
        ShapeByFrame* first = kf->GetTopmostSelectedShape();
        const CShapeParent* p = first ? first->GetShapeParent() : nullptr;
        if (!p) return false;
        // Starting values for a shape that has no rotate effect yet. If the loop below finds one,
        // its own figures replace all five.
        if (q.kind == CannedEffectKind::Rotate) {
            values.initialOn = 1;
            values.finalOn = 1;
            values.baf = 0;
            values.initialFrames = 2;
            values.finalFrames = 2;
        }
        const EffectList list = (q.kind == CannedEffectKind::Spin || q.kind == CannedEffectKind::Rotate)
                                    ? EffectList::SpinRotate
                                    : EffectList::Transitions;
        // There is no early exit, so a later match overwrites an earlier one: with two fade ins of
        // 10 and 20 frames, the dialog starts at 20.
        for (int i = 0; i < p->EffectCount(list); ++i) {
            const CEffect* e = p->EffectAt(list, i);
            if (!e || !IsEffectOfKind(*e, q.kind)) continue;
            values.duration = e->GetTransitionFrameCount();
            values.addFrames = e->GetAddFrames();
            values.zoom = static_cast<float>(e->GetZoomPercent());
            values.direction = e->GetDirection();
            values.degrees = static_cast<float>(e->GetDegrees());
            values.initialOn = e->GetRotateFirstFrames();
            values.finalOn = e->GetRotateFinalFrames();
            values.baf = e->GetRotateAllFrames();
            values.initialFrames = e->GetFirstFrameCount();
            values.finalFrames = e->GetFinalFrameCount();
        }
    }
    if (q.op != Row::Op::Remove) {
        // The last argument shows the add-frames switch, which is offered when adding but not when
        // modifying.
        const std::optional<CannedEffectValues> chosen = AskOptions(q.kind, q.title, values, q.op == Row::Op::Add);
        if (!chosen) return false;
        // Must be saved before `values` is replaced by the dialog's answer, since the modify case
        // puts it back.
        const int addFrames = values.addFrames;
        values = *chosen;
        // A modified effect keeps its own add-frames switch: the dialog does not show it.
        if (q.op == Row::Op::Modify) values.addFrames = addFrames;
    }
    // Sums what the add, modify and remove functions return. Zero at the end leaves the document's
    // modified flag alone and makes the command return false.
    int changed = 0;
    // The walk holds the shapes by index: an adder may carry a shape into other key frames.
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s) continue;
        // A group's drop shadow is never removed with the command: its members' are.
        if (q.special == Row::Special::DropShadow) {
            const auto remove = [&](ShapeByFrame& t) { changed += RemoveDropShadow(t, doc); };
            ForEachStateDeep(*s, remove, true);
            // Passes over the canned-effect walk below, which would otherwise go on to remove fade
            // ins, the filler kind in the drop shadow row.
            continue;
        }
        ForCannedTargets(*s, [&](ShapeByFrame& t) {
            if (q.special == Row::Special::MotionScript)
                changed += RemoveMotionScript(t, doc);
            else if (q.op == Row::Op::Add)
                changed += AddCannedEffect(t, q.kind, values, RoomFor(movie, doc, t), doc);
            else if (q.op == Row::Op::Modify)
                changed += ModifyCannedEffect(t, q.kind, values, doc);
            else
                changed += RemoveCannedEffect(t, q.kind, doc);
            // False keeps ForCannedTargets going, so the remaining members of a group are reached
            // too; true would stop after the first one.
            return false;
        });
    }
    // The flag is set only for a real change, while AfterQuick refreshes the panes and the view
    // either way.
    if (changed) doc.SetModifiedFlag(true);
    AfterQuick();
    return changed > 0;
}

// The table has static storage, so the returned span stays valid for the life of the program.
std::span<const ScoreAddCommand> ScoreAddCommands() { return kScoreAdds; }

// Differs from RunQuick in its targets: it takes the shapes marked in the score, whether or not
// they are selected or present in the current key frame.
bool EffectCommands::RunScoreAdd(int scoreCommandId) {
    const auto* add = std::find_if(std::begin(kScoreAdds), std::end(kScoreAdds),
                                   [scoreCommandId](const ScoreAddCommand& a) { return a.id == scoreCommandId; });
    // An unknown score id and a twin that is not a quick command both give null, and the command
    // returns false before a dialog opens.
    const Row* q = add == std::end(kScoreAdds) ? nullptr : QuickRowOf(add->twin);
    const CommandContext c(m_Frame);
    CFunMovie* movie = c.Movie();
    if (!q || !movie || !m_Frame.Document()) return false;
    CFunDoc& doc = *m_Frame.Document();
    // Asked once, before the marked shapes are gathered, so one set of options applies to them
    // all. The dialog opens even if no shape turns out to be marked.
    const std::optional<CannedEffectValues> values = AskOptions(q->kind, q->title, DefaultEffectValues(q->kind), true);
    if (!values) return false;
    // Each marked shape takes the effect once, through its state in the current key frame or,
    // when it has none there, its first one.
    std::vector<CShapeParent*> marked;
    // The marked shapes are listed before any effect is added, so the adding loop does not depend
    // on the movie's own list while the movie is being changed.
    for (int i = 0; i < movie->GetShapeParentCount(); ++i)
        if (CShapeParent* p = movie->GetShapeParent(i); p && p->m_bScoreMark && !InsideMarkedGroup(*p))
            marked.push_back(p);
    int changed = 0;
    for (CShapeParent* p : marked) {
        ShapeByFrame* state = c.KeyFrame() ? c.KeyFrame()->FindShapeOfParent(p) : nullptr;
        // `!state` in the condition skips the search when the current key frame has the shape, and
        // otherwise ends it at the first key frame that does.
        for (int k = 0; !state && k < movie->GetKeyFrameCount(); ++k)
            if (CKeyFrame* kf = movie->GetKeyFrame(k)) state = kf->FindShapeOfParent(p);
        // A marked shape that appears in no key frame is passed over and does not count as a
        // change.
        if (state)
            changed += AddCannedEffect(*state, q->kind, *values, RoomFor(*movie, doc, *state), doc, CannedScope::Score);
    }
    if (changed) doc.SetModifiedFlag(true);
    AfterQuick();
    return changed > 0;
}

std::optional<CannedEffectValues> EffectCommands::AskOptions(CannedEffectKind kind, const std::string& title,
                                                             const CannedEffectValues& start, bool showAddFrames) {
    // Without dialogs the answer is empty, which the callers treat like a cancelled dialog: Add
    // and Modify then change nothing.
    return dialogs ? dialogs->EffectOptions(kind, title, start, showAddFrames) : std::nullopt;
}

// Apply and Modify Motion Script open no window of their own.
bool EffectCommands::OpenDialog(int commandId, CShapeParent& shape) {
    // Tested here as well as in RunEffectDialog, so the method does not rely on its caller for it.
    // False means that no window was opened.
    if (!dialogs) return false;
    switch (commandId) {
        case cmd::ID_EFFECT_FADE_SIZE:
        case cmd::ID_EFFECT_SPIN_ROTATE:
            // Fade/size and spin/rotate share one dialog call, and the flag tells it which of the
            // two was asked for.
            dialogs->EffectSwitches(shape, commandId == cmd::ID_EFFECT_SPIN_ROTATE);
            return true;
        case cmd::ID_EFFECT_FILTERS:
            dialogs->Filters(shape);
            return true;
        case cmd::ID_EFFECT_BLEND_MODE:
            dialogs->BlendMode(shape);
            return true;
        case cmd::ID_EFFECT_MOTION_SCRIPT:
            dialogs->MotionScript(shape);
            return true;
        case cmd::ID_EFFECT_3D:
            dialogs->Effect3d(shape);
            return true;
        default:
            return false;
    }
}

// Shared ending of RunQuick and RunScoreAdd, reached also when no shape was changed.
void EffectCommands::AfterQuick() {
    platform::GetHost().RefreshPanes(platform::REFRESH_SCORE | platform::REFRESH_PROPERTIES | platform::REFRESH_VIEW);
    m_Frame.InvalidateView();
}

void EffectCommands::ListHooks(const HookList& list) const {
    // Reports, for each command that opens a dialog, whether the window has supplied the dialogs.
    // Quick commands are left out: the removing ones need no dialog, and the others simply end
    // when AskOptions has none to ask.
    for (const Row& row : kRows)
        if (row.run != &EffectCommands::RunQuick) list(row.id, dialogs != nullptr);
}

}  // namespace glim::editor
