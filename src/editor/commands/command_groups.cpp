/*
 * Decides whether a menu command may run and passes permitted commands to the group that handles
 * them. An enable rule pairs a guard on the window's mode with a need: the guard is tested first,
 * then the need is offered in turn to the movie, selection and window tables until one recognises
 * it. The answers are computed on request from the window's current document, key frame, selection
 * and playback, and nothing is cached here. CommandGroup applies these rules before running an id,
 * and FrameCommandGroups hands the ids of the groups it owns to the registry.
 */
#include "editor/commands/command_groups.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/depth_commands.h"
#include "editor/commands/effect_commands.h"
#include "editor/commands/fill_transform_commands.h"
#include "editor/commands/frame_edit_commands.h"
#include "editor/commands/import_commands.h"
#include "editor/context/editor_context.h"
#include "editor/keyframes/frame_walks.h"
#include "editor/state/gesture_state.h"
#include "editor/state/key_frame_navigation.h"
#include "editor/state/main_window_services.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "formats/fun/movie/paste_to_file.h"
#include "kinds/clip/clip.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/key_frame_arrange.h"
#include "model/movie/key_frame_edit.h"
#include "model/movie/scene.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/tween/movie_stepper.h"

namespace glim::editor {

void ShowCommandMessage(const std::string& text) { platform::GetHost().MessageBox(text, "", platform::MB_OK); }

bool CommandContext::Playing() const { return m_Frame.Preview().IsPlaying(); }
bool CommandContext::Busy() const { return m_Frame.m_bBusy; }

bool CommandContext::SymbolState() const { return m_Frame.IsSymbolState(); }

bool CommandContext::MainMovie() const { return m_Frame.IsMainMovieCurrent(); }

// Null when no document is open, so a caller must test the result or have ruled that case out by
// an earlier condition.
CFunMovie* CommandContext::Movie() const {
    return m_Frame.Document() ? m_Frame.Document()->GetCurrentMovie() : nullptr;
}

CKeyFrame* CommandContext::KeyFrame() const { return m_Frame.CurrentKeyFrame(); }

// False without a current key frame. A true answer therefore also proves that KeyFrame() is not
// null, and several needs below dereference it on that strength.
bool CommandContext::ShapesSelected() const {
    const CKeyFrame* kf = KeyFrame();
    if (!kf) return false;
    for (int i = 0; i < kf->GetShapeCount(); ++i)
        if (const ShapeByFrame* s = kf->GetShape(i); s && s->IsSelectedAndEditable()) return true;
    return false;
}

// Takes the window's selection state at its word, whereas PointsSelected looks for a selected
// point in the key frame itself. Both require edit target 1.
bool CommandContext::SomePointsSelected() const {
    return KeyFrame() && m_Frame.Commands().tools.editTarget == 1 && m_Frame.Selection().PointsSelectedNow();
}

bool CommandContext::PointsSelected() const {
    const CKeyFrame* kf = KeyFrame();
    if (!kf || m_Frame.Commands().tools.editTarget != 1) return false;
    // The coordinates are discarded; what matters is whether the call reports a position, which it
    // signals with a nonzero result.
    float x = 0.0f, y = 0.0f;
    return frameops::GetSelectedPointPosition(*kf, true, &x, &y) != 0;
}

// Leaves the counting to frameops, while SelectedCount below counts the selected shapes that are
// also editable. The needs are split between the two counts, so exchanging one for the other can
// change when a command is enabled.
int CommandContext::CountedSelection() const {
    const CKeyFrame* kf = KeyFrame();
    return kf ? frameops::CountSelectedShapes(*kf) : 0;
}

int CommandContext::SelectedCount() const {
    const CKeyFrame* kf = KeyFrame();
    int count = 0;
    for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
        if (const ShapeByFrame* s = kf->GetShape(i); s && s->IsSelectedAndEditable()) ++count;
    return count;
}

bool CommandContext::AllSelectedAre(KindTrait trait) const {
    const CKeyFrame* kf = KeyFrame();
    // An empty selection is refused here; otherwise the loop would find no offending shape and
    // answer true for nothing selected.
    if (!kf || !ShapesSelected()) return false;
    for (int i = 0; i < kf->GetShapeCount(); ++i)
        if (const ShapeByFrame* s = kf->GetShape(i); s && s->IsSelectedAndEditable() && !walks::IsKind(*s, trait))
            return false;
    return true;
}

// True in just two of the bones button states. The guards that use it are therefore a different
// test from those that ask IsBonesState.
bool CommandContext::SkeletonDrawn() const {
    const int state = m_Frame.Commands().Bones().buttonState;
    return state == kBonesDrawStep || state == kBonesOrientStep;
}

namespace {

// The selected shapes of the key frame, hidden and locked ones counted.
int MarkedShapeCount(const CKeyFrame& kf) {
    int count = 0;
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (const ShapeByFrame* s = kf.GetShape(i); s && s->IsSelected()) ++count;
    return count;
}

// Like MarkedShapeCount it asks IsSelected alone, so a selected group that is locked or hidden
// still counts.
bool HasSelectedGroup(const CKeyFrame& kf) {
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (const ShapeByFrame* s = kf.GetShape(i); s && s->IsSelected() && walks::IsKind(*s, KindTrait::Group))
            return true;
    return false;
}

}  // namespace

bool CommandContext::OneSelectedClip() const {
    // A count of one also proves that the key frame exists, which makes the dereference on the
    // next line valid.
    if (SelectedCount() != 1) return false;
    const CKeyFrame& kf = *KeyFrame();
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf.GetShape(i);
        if (!s || !s->IsSelectedAndEditable()) continue;
        const auto* clip = dynamic_cast<const CShapeSprite*>(s->GetShapeParent());
        // The first match is the sole selected shape, so the loop can answer at once. A shape
        // whose parent is not a CShapeSprite, or a clip without a movie holder, gives false.
        return clip && clip->GetMovieHolder();
    }
    return false;
}

namespace {
// Key frames are marked, and none of the marked ones lies inside a frame group.
bool UngroupedMarks(const CFunMovie* movie) {
    // A missing movie or one without key frames is refused, which lets the needs built on this
    // function use the movie without another null test.
    if (!movie || movie->GetKeyFrameCount() == 0) return false;
    for (int i = 0; i < movie->GetKeyFrameCount(); ++i) {
        const CKeyFrame* kf = movie->GetKeyFrame(i);
        // Marks on entries that are not real key frames are passed over, so a group on such an
        // entry does not refuse the command.
        if (walks::IsMarked(kf) && walks::IsRealKeyFrame(kf) && kf->GetGroup()) return false;
    }
    return true;
}
}  // namespace

// An id that the command table does not list is refused. So is one whose rule is custom, because
// PassesGuard turns that guard down; such ids have to be asked through their group.
bool CommandContext::AllowsRuleOf(int commandId) const {
    const std::optional<cmd::EnableRule> rule = cmd::EnableRuleOf(commandId);
    return rule && Allows(*rule);
}

// The table's own rule wins, and the family rule is used just for ids the table does not list.
bool CommandContext::AllowsRuleOf(int commandId, cmd::EnableRule family) const {
    return Allows(cmd::EnableRuleOf(commandId).value_or(family));
}

bool CommandContext::Allows(cmd::EnableRule rule) const {
    if (!PassesGuard(rule.guard)) return false;
    // The condition tests whether the table knows the need, not whether the need is met. A known
    // need that fails holds false inside the optional, and that false is returned at once instead
    // of trying the next table.
    if (const std::optional<bool> met = MeetsMovieNeed(rule.need)) return *met;
    if (const std::optional<bool> met = MeetsSelectionNeed(rule.need)) return *met;
    // A need that none of the three tables recognises ends up disabled.
    return MeetsWindowNeed(rule.need).value_or(false);
}

bool CommandContext::PassesGuard(cmd::EnableGuard guard) const {
    using cmd::EnableGuard;
    switch (guard) {
        // A custom rule cannot be judged from a guard and a need. CommandGroup::IsCommandEnabled
        // catches it beforehand and asks the group's own test.
        case EnableGuard::Custom:
            return false;
        case EnableGuard::None:
            break;
        case EnableGuard::NotPlaying:
            if (Playing()) return false;
            break;
        case EnableGuard::Idle:
            if (Playing() || Busy()) return false;
            break;
        case EnableGuard::Edit:
            if (!EditGuard()) return false;
            break;
        case EnableGuard::MovieLevel:
            if (Playing() || SymbolState() || m_Frame.IsBonesState()) return false;
            break;
        case EnableGuard::NoBones:
            if (Playing() || m_Frame.IsBonesState()) return false;
            break;
        case EnableGuard::ColourIdle:
            if (Playing() || Busy() || m_Frame.m_bColorWndOpen) return false;
            break;
        // The preview guards refuse during the two skeleton steps of SkeletonDrawn, not throughout
        // IsBonesState as MovieLevel and NoBones do.
        case EnableGuard::Preview:
            if (Playing() || SymbolState() || SkeletonDrawn()) return false;
            break;
        case EnableGuard::PreviewIdle:
            if (Playing() || Busy() || SymbolState() || SkeletonDrawn()) return false;
            break;
        case EnableGuard::Capture:
            // Asks whether the preview draws, not whether it is playing, so this guard can answer
            // differently from the playback test the others share.
            if (m_Frame.Preview().PreviewDraws() || SymbolState() || SkeletonDrawn()) return false;
            break;
        case EnableGuard::Unstated:
            if (SymbolState() || m_Frame.IsBonesState()) return false;
            break;
        case EnableGuard::OutsideBones:
            if (m_Frame.IsBonesState()) return false;
            break;
        case EnableGuard::Depth:
            // Inside a button's states the shapes of its own movie still move.
            if (Playing() || Busy() || (SymbolState() && Movie() == m_Frame.Document()->GetMainMovie())) return false;
            break;
    }
    // Reached by the guards that broke out of the switch because nothing refused them, and by
    // None, which tests nothing.
    return true;
}

// The needs of the document, its movie, key frames, scenes and clipboard; nothing for the others.
std::optional<bool> CommandContext::MeetsMovieNeed(cmd::EnableNeed need) const {
    using cmd::EnableNeed;
    // May be null; the cases that use it test it first, directly or through UngroupedMarks.
    const CFunMovie* movie = Movie();
    switch (need) {
        case EnableNeed::Nothing:
            return true;
        case EnableNeed::Document:
            return m_Frame.Document() != nullptr;
        case EnableNeed::Movie:
            return Movie() != nullptr;
        case EnableNeed::KeyFrame:
            return KeyFrame() != nullptr;
        case EnableNeed::MainMovie:
            return MainMovie();
        case EnableNeed::OwnMainMovie:
            return MainMovie() && !SymbolState();
        case EnableNeed::ChildMovie:
            return m_Frame.Document() && !MainMovie();
        case EnableNeed::Scenes:
            return MainMovie() && m_Frame.Document()->GetScenes() && m_Frame.Document()->GetScenes()->ScenesActive();
        case EnableNeed::FrameShapes:
            return m_Frame.Selection().CurrentFrameHasShapes();
        case EnableNeed::ClipboardShapes:
            return movie && movie->GetParsedShapeCount() > 0;
        case EnableNeed::ClipboardFrames:
            return movie && movie->GetParsedKeyFrameCount() > 0;
        case EnableNeed::UngroupedMarks:
            return UngroupedMarks(movie);
        case EnableNeed::TwoShapes:
            return KeyFrame() && KeyFrame()->GetShapeCount() > 1;
        case EnableNeed::SharedJoints:
            return KeyFrame() && KeyFrame()->GetSharedJointCount() > 0;
        case EnableNeed::Grid:
            return m_Frame.App().m_FrameSettings.m_nGridSize >= 1;
        case EnableNeed::TraceImage:
            return m_Frame.Document() && m_Frame.Document()->m_pTraceBitmap;
        case EnableNeed::EarlierTopFrame:
            // Positions count from 1 here: at position 1 there is nothing earlier, and 2 is the
            // first that passes. The next case is its mirror: position 3 with a maximum of 3 is
            // refused, 2 with 3 passes.
            return m_Frame.Navigation().NavFramePos() >= 2;
        case EnableNeed::LaterTopFrame:
            return m_Frame.Navigation().NavFramePos() < m_Frame.Navigation().NavFrameMax();
        case EnableNeed::SeveralTopFrames:
            return movie && m_Frame.Navigation().NavFrameMax() >= 2;
        case EnableNeed::PreviousKeyFrame:
        case EnableNeed::NextKeyFrame:
            // The two needs share one body, and the comparison becomes the direction: false looks
            // for a key frame before the current one, true for one after it.
            return m_Frame.Document() && m_Frame.Navigation().HasKeyFrameBeside(need == EnableNeed::NextKeyFrame);
        case EnableNeed::SceneStartFree:
        case EnableNeed::SceneEndFree:
            return m_Frame.FrameEdits().CanUseSceneEdgeFrame(need == EnableNeed::SceneEndFree);
        case EnableNeed::CuttableMarks:
            // More than one key frame must exist, so a movie with a single key frame is refused
            // even when that frame is marked.
            return UngroupedMarks(movie) && movie->GetKeyFrameCount() > 1;
        case EnableNeed::TwoMarks: {
            if (!UngroupedMarks(movie)) return false;
            int marked = 0;
            for (int i = 0; i < movie->GetKeyFrameCount(); ++i)
                if (walks::IsMarked(movie->GetKeyFrame(i)) && walks::IsRealKeyFrame(movie->GetKeyFrame(i))) ++marked;
            // Counts marked real key frames across the whole movie, adjacent or not. Marks on
            // frames 1 and 4 give 2 and pass; a single mark gives 1 and is refused.
            return marked >= 2;
        }
        case EnableNeed::NoButtonStates:
            return !SymbolState();
        case EnableNeed::OwnMovie:
            return movie && !SymbolState();
        case EnableNeed::SceneMode: {
            const SceneList* scenes = m_Frame.Document() ? m_Frame.Document()->GetScenes() : nullptr;
            // Besides active scenes, the movie's own flags must say it is a main movie and not a
            // symbol movie. The window's symbol state is not consulted.
            return movie && scenes && scenes->ScenesActive() && movie->m_bMainMovie && !movie->m_bSymbolMovie;
        }
        default:
            // Empty means the need does not belong to this table, which is different from false.
            // Returning false here would stop Allows from ever reaching the selection and window
            // needs.
            return std::nullopt;
    }
}

// The needs of the selection; nothing for the others.
std::optional<bool> CommandContext::MeetsSelectionNeed(cmd::EnableNeed need) const {
    using cmd::EnableNeed;
    const CFunMovie* movie = Movie();
    switch (need) {
        case EnableNeed::Selection:
            return ShapesSelected();
        case EnableNeed::SelectionOrPoints:
            return ShapesSelected() || SomePointsSelected();
        case EnableNeed::Points:
            return PointsSelected();
        case EnableNeed::SelectionFlag:
            return m_Frame.Selection().ShapesSelectedNow();
        case EnableNeed::TwoSelected:
            return SelectedCount() >= 2;
        case EnableNeed::SelectedTexts:
            return AllSelectedAre(KindTrait::Text);
        case EnableNeed::SelectedButtons:
            return AllSelectedAre(KindTrait::Button);
        case EnableNeed::SelectedClips:
            return AllSelectedAre(KindTrait::SpriteLike);
        case EnableNeed::OneGradientFill:
        case EnableNeed::OneImageFill:
            // ShapesSelected must stay first, as it guarantees the key frame that is dereferenced
            // after it. The flag is true for a gradient fill and false for an image fill.
            return ShapesSelected() && HasOneSelectedFill(*KeyFrame(), need == EnableNeed::OneGradientFill);
        case EnableNeed::SelectedSymbols:
            return AllSelectedAre(KindTrait::Symbol);
        case EnableNeed::SelectedFields:
            return AllSelectedAre(KindTrait::TextField);
        case EnableNeed::OneSelectedClip:
            return OneSelectedClip();
        case EnableNeed::SelectedGroup:
            return KeyFrame() && HasSelectedGroup(*KeyFrame());
        case EnableNeed::NoneOrOneSelected:
            return KeyFrame() && MarkedShapeCount(*KeyFrame()) < 2;
        case EnableNeed::SoleSelection:
            // Two counts work together: ShapesSelected wants an editable selected shape, and
            // MarkedShapeCount wants exactly one selected shape, locked and hidden ones included.
            // One editable and one locked shape selected together make 2 and are refused.
            return ShapesSelected() && movie->GetKeyFrameOrdinal(m_Frame.GetCurrentFrameIndex()) > 0 &&
                   MarkedShapeCount(*KeyFrame()) == 1;
        case EnableNeed::CannedTarget:
        case EnableNeed::GrowEligible:
        case EnableNeed::ShrinkEligible: {
            // Fades, spins and rotates exclude nothing: any kind of them stands for the rest.
            const CannedEffectKind kind = need == EnableNeed::GrowEligible     ? CannedEffectKind::Grow
                                          : need == EnableNeed::ShrinkEligible ? CannedEffectKind::Shrink
                                                                               : CannedEffectKind::FadeIn;
            return ShapesSelected() && CanAddCannedEffect(*KeyFrame(), kind);
        }
        case EnableNeed::ShapeDeletion:
            return m_Frame.Commands().Bones().buttonState != 3;
        case EnableNeed::DeleteKeyTarget: {
            bool shapes = false, points = false;
            m_Frame.Selection().SelectionNow(shapes, points);
            // Bones button state 3 blocks the deletion of shapes but not of points. In that state
            // selected shapes alone give false, while selected points give true whether or not
            // shapes are selected too.
            return (shapes && m_Frame.Commands().Bones().buttonState != 3) || points;
        }
        case EnableNeed::RaiseSelection:
        case EnableNeed::LowerSelection:
        case EnableNeed::RaiseOneStep:
        case EnableNeed::LowerOneStep:
            // Four needs become two flags, upward and single step. RaiseSelection passes true,
            // false; LowerSelection false, false; RaiseOneStep true, true; LowerOneStep false,
            // true. A new depth need must be added to the matching comparisons as well as to the
            // case labels.
            return m_Frame.Depth().SelectionCanMove(
                need == EnableNeed::RaiseSelection || need == EnableNeed::RaiseOneStep,
                need == EnableNeed::RaiseOneStep || need == EnableNeed::LowerOneStep);
        case EnableNeed::TurnTarget:
            return m_Frame.Selection().PointsSelectedNow() || CountedSelection() >= 1;
        case EnableNeed::ShapeSelected:
            return CountedSelection() >= 1;
        case EnableNeed::AlignTarget:
        case EnableNeed::SpaceTarget:
            // Aligning takes at least two shapes and spacing at least three, so a selection of two
            // enables the first and not the second. Both are refused in the symbol state.
            return !SymbolState() && CountedSelection() >= (need == EnableNeed::AlignTarget ? 2 : 3);
        default:
            return std::nullopt;
    }
}

// The needs of the window: its history, zoom, remembered selection and single-step playback.
std::optional<bool> CommandContext::MeetsWindowNeed(cmd::EnableNeed need) const {
    using cmd::EnableNeed;
    const CFunMovie* movie = Movie();
    switch (need) {
        case EnableNeed::Undo:
            return m_Frame.FrameEdits().CanUndoNow();
        case EnableNeed::Redo:
            return m_Frame.FrameEdits().CanRedoNow();
        case EnableNeed::UndoNoImport:
            return !m_Frame.Commands().Imports().importAsShapes && m_Frame.FrameEdits().CanUndoNow();
        case EnableNeed::RedoNoImport:
            return !m_Frame.Commands().Imports().importAsShapes && m_Frame.FrameEdits().CanRedoNow();
        case EnableNeed::ZoomOutRoom:
            // The limit itself passes: a zoom of 0.6 still allows zooming out, 0.5 does not.
            return m_Frame.Stage().Zoom() >= 0.6f;
        case EnableNeed::LastSelection:
            return m_Frame.Gesture().lastSelectionSaved;
        case EnableNeed::ShapesToFile:
            return movie && CanPasteToFile(*movie, false, Busy(), m_Frame.IsBonesState());
        case EnableNeed::TweenFrame:
            // The active stepper can be null, so it is tested before it is asked, here and in the
            // two stepping needs below.
            return movie && m_Frame.Preview().ActiveStepper() &&
                   m_Frame.Preview().ActiveStepper()->CanConvertTweenToKeyFrame(SymbolState(), m_Frame.IsBonesState());
        case EnableNeed::StepAhead:
            return m_Frame.Preview().ActiveStepper() && m_Frame.Preview().ActiveStepper()->CanStepForward();
        case EnableNeed::StepBack:
            return m_Frame.Preview().ActiveStepper() && m_Frame.Preview().ActiveStepper()->CanStepBackward();
        default:
            // This is the last table asked, and Allows turns the empty answer into false.
            return std::nullopt;
    }
}

bool CommandGroup::IsCommandEnabled(int commandId) const {
    const cmd::EnableRule rule = cmd::EnableRuleOf(commandId).value_or(DefaultRule());
    // Has to come before Allows, which would refuse a custom rule outright and never reach the
    // group's test.
    if (rule.guard == cmd::EnableGuard::Custom) return IsEnabledCustom(commandId);
    return CommandContext(m_Frame).Allows(rule);
}

bool CommandGroup::RunCommand(int commandId) {
    // The short circuit keeps a disabled command from reaching Execute, whose implementations may
    // rely on the enable test having passed. The result is false both for a disabled command and
    // for one that ran and did nothing.
    const bool done = IsCommandEnabled(commandId) && Execute(commandId);
    m_Frame.InvalidateView();
    return done;
}

FrameCommandGroups::~FrameCommandGroups() = default;

void FrameCommandGroups::Register(CommandRegistry& registry) {
    // The registry receives the group by reference, while ownership stays with the unique_ptr in
    // m_Groups.
    for (const std::unique_ptr<CommandGroup>& group : m_Groups) registry.Handle(group->Ids(), *group);
}

void FrameCommandGroups::RegisterChecks(CommandRegistry& registry) const {
    // Registered apart from the run handlers because a group may give check marks for some of its
    // ids or none; CheckedIds is empty unless the group overrides it.
    for (const std::unique_ptr<CommandGroup>& group : m_Groups) registry.Check(group->CheckedIds(), *group);
}

std::vector<int> FrameCommandGroups::UnhookedCommands() const {
    std::vector<int> unset;
    for (const std::unique_ptr<CommandGroup>& group : m_Groups)
        group->ListHooks([&unset](int commandId, bool set) {
            if (!set) unset.push_back(commandId);
        });
    return unset;
}

}  // namespace glim::editor
