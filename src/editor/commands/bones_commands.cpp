/*
 * Runs the commands that change what a selected shape is: button or plain symbol, symbol or
 * ordinary shape, with or without bones. `Execute` looks the id up in `kCommands` and calls the
 * bound handler, which checks the current key frame and selection itself and returns false when
 * nothing was done. Bones editing is a mode held in `buttonState`: `CreateBones` enters it and
 * marks the editor busy, `OrientBones` and `EnterDrawStep` switch between its two steps, and
 * `BackToBody` puts the movie back and returns to ordinary editing. The key frame to return to is
 * kept in `bones.currentFrame` meanwhile.
 */
#include "editor/commands/bones_commands.h"

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/state/button_sound_dialogs.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/stage_view.h"
#include "editor/state/window_panes.h"
#include "editor/table/command_ids.h"
#include "kinds/nsided/nontext/nontext_convert.h"
#include "kinds/symbol/symbol_shape.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/registry/kind_registry.h"
#include "model/shape/kind.h"
#include "model/shape/shape_bones.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"

namespace glim::editor {

namespace {

inline constexpr const char* kOneButtonStates =
    "Button states can only be viewed or edited for a single button. Reduce the selections to one.";
inline constexpr const char* kNoBones =
    "A shape has been selected that is not permitted to have bones. Bones cannot be applied to symbol shapes.";
inline constexpr const char* kReduceToOne = "Reduce the selections to one.";
inline constexpr const char* kDrawStep = "Draw Step";
inline constexpr const char* kOrientStep = "Orient Step";
inline constexpr const char* kToSymbol = "Convert to Symbol";
inline constexpr const char* kFromSymbol = "Convert from Symbol";
constexpr int kBonesRotationJointTool = 6065;
constexpr int kBonesJointCursor = 170;

bool SelectedForBones(const ShapeByFrame& s) { return s.IsSelectedAndEditable(); }

void RefreshProperties() { platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES); }

// Goes through every key frame of the movie, not just the current one, so after a conversion no
// key frame still holds a stored state from before it.
void DropOtherStates(CFunDoc& doc, CFunMovie& movie) {
    doc.CompactGlyphHolders();
    doc.DeleteParsedObjects();
    doc.SetModifiedFlag(true);
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (CKeyFrame* kf = movie.GetKeyFrame(k)) kf->DiscardOtherStates();
}

}  // namespace

// The panel rows' flags and the bones bar's buttons: their handlers check the state.
const CommandBinding<BonesCommands> BonesCommands::kCommands[] = {
    {cmd::ID_BUTTON_SOUND, &BonesCommands::ButtonSound},     {cmd::ID_SET_BUTTON_FLAG, &BonesCommands::ButtonFlag},
    {cmd::ID_CLEAR_BUTTON_FLAG, &BonesCommands::ButtonFlag}, {cmd::ID_IS_SYMBOL_YES, &BonesCommands::ConvertSymbols},
    {cmd::ID_IS_SYMBOL_NO, &BonesCommands::ConvertSymbols},  {cmd::ID_HAS_BONES_YES, &BonesCommands::Bones},
    {cmd::ID_HAS_BONES_NO, &BonesCommands::Bones},           {cmd::ID_CREATE_BONES, &BonesCommands::CreateBones},
    {cmd::ID_ORIENT_BONES, &BonesCommands::OrientBones},     {cmd::ID_BACK_TO_BODY, &BonesCommands::BackToBody},
};

std::vector<int> BonesCommands::Ids() const { return BoundIds(kCommands); }

bool BonesCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

// Selected shapes that are not symbols are passed over: one symbol and two plain shapes selected
// still give the symbol. Two selected symbols show `refusal` and give null; no symbol at all gives
// null without a message.
CShapeParent* BonesCommands::SingleButton(const char* refusal) {
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf) return nullptr;
    CShapeParent* found = nullptr;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s || !SelectedForBones(*s) || !dynamic_cast<CShapeSymbol*>(s->GetShapeParent())) continue;
        if (found) {
            ShowCommandMessage(refusal);
            return nullptr;
        }
        found = s->GetShapeParent();
    }
    return found;
}

bool BonesCommands::ButtonFlag(int commandId) {
    const bool set = commandId == cmd::ID_SET_BUTTON_FLAG;
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf || kf->GetShapeCount() < 1) return false;
    auto* symbol = dynamic_cast<CShapeSymbol*>(SingleButton(kOneButtonStates));
    if (!symbol) return false;
    // Setting the flag on a symbol that already has button states counts as no change, so the
    // document is not marked as modified for it.
    const bool changed = set ? (!symbol->HasButtonStates() && symbol->MakeButton()) : symbol->UnmakeButton();
    if (changed) {
        m_Frame.Document()->SetModifiedFlag(true);
        RefreshProperties();
    }
    return changed;
}

// The two directions work differently. To symbols, `MakeSymbols` handles the whole key frame at
// once; from symbols, each selected shape is replaced at its own index by what its kind's
// converter makes. The result tells whether at least one shape was converted.
bool BonesCommands::ConvertSymbols(int commandId) {
    const bool toSymbol = commandId == cmd::ID_IS_SYMBOL_YES;
    const CommandContext c(m_Frame);
    if (!c.ShapesSelected()) return false;
    CFunDoc& doc = *m_Frame.Document();
    CFunMovie& movie = *c.Movie();
    DropOtherStates(doc, movie);
    CKeyFrame* kf = c.KeyFrame();
    if (!kf || kf->GetShapeCount() < 1) return false;
    int converted = 0;
    if (toSymbol) {
        converted = MakeSymbols(movie, *kf, doc.Kinds());
    } else {
        for (int i = kf->GetShapeCount() - 1; i >= 0; --i) {
            ShapeByFrame* s = kf->GetShape(i);
            if (!s || !SelectedForBones(*s)) continue;
            const KindEntry* entry = doc.Kinds().Find(*s);
            // A kind without a converter is left as it is and not counted, so a mixed selection
            // converts as far as it can.
            if (!entry || !entry->convertToShape) continue;
            std::unique_ptr<ShapeByFrame> made = entry->convertToShape(*s, movie);
            if (!made) continue;
            // The replacement takes over the selection, so the same places stay selected after the
            // command.
            made->Select();
            CShapeParent* oldParent = s->GetShapeParent();
            // Both parents are read here because `made` is empty once it has been moved into the
            // key frame.
            CShapeParent* newParent = made->GetShapeParent();
            // The old state leaves only once the new one holds its place.
            std::unique_ptr<ShapeByFrame> old = kf->InsertShape(std::move(made), i);
            if (old.get() != s) continue;
            // `old` still owns the replaced state here and frees it only at the end of this pass,
            // after the depth order has been handed from the old parent to the new one.
            movie.MoveShapeToDepth(oldParent, newParent);
            ++converted;
        }
    }
    doc.RecordUserAction(toSymbol ? kToSymbol : kFromSymbol);
    platform::GetHost().RefreshPanes(platform::REFRESH_SCORE | platform::REFRESH_OVERVIEW |
                                     platform::REFRESH_PROPERTIES);
    m_Frame.InvalidateView();
    return converted > 0;
}

// Needs exactly one selected shape, and one that can have bones. The whole selection is checked
// before anything is done to a skeleton, so a refusal leaves the skeletons alone.
bool BonesCommands::Bones(int commandId) {
    const bool give = commandId == cmd::ID_HAS_BONES_YES;
    const CommandContext c(m_Frame);
    CFunDoc& doc = *m_Frame.Document();
    doc.SetModifiedFlag(true);
    CKeyFrame* kf = c.KeyFrame();
    if (!kf || kf->GetShapeCount() < 1) return false;
    ShapeByFrame* only = nullptr;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s || !SelectedForBones(*s)) continue;
        // This test comes before the count, so a symbol selected next to a suitable shape gives
        // the message about symbols and not the one about reducing the selection.
        if (!s->GetShapeParent() || !s->GetShapeParent()->Is(KindTrait::CanHaveBones) || !s->Bones()) {
            ShowCommandMessage(kNoBones);
            RefreshProperties();
            return false;
        }
        if (only) {
            ShowCommandMessage(kReduceToOne);
            RefreshProperties();
            return false;
        }
        only = s;
    }
    if (!only) return false;
    ShapeBones& bones = *only->Bones();
    // Asking for bones on a shape that has them, or removing them from one that has none, ends
    // here as no change.
    if (give == bones.HasSkeleton()) return false;
    const bool done = give ? bones.CreateSkeleton(doc.Kinds()) : bones.DeleteSkeleton();
    if (done) {
        RefreshProperties();
        if (!give) m_Frame.InvalidateView();
    }
    return done;
}

// Enters bones editing at the Draw step, or returns to that step from Orient. The order matters:
// the panes close before the key frames are set aside, and the busy mark is set only once that has
// worked.
bool BonesCommands::CreateBones(int) {
    if (CommandContext(m_Frame).Playing() || buttonState == kBonesDrawStep) return false;
    drawFlag = true;
    // From the Orient step only the step changes; the movie stays as it is.
    if (buttonState == kBonesOrientStep) return EnterDrawStep();
    // Shapes and bones may have moved since the shapes were last bound to their skeletons.
    m_Frame.Document()->RefreshAllSkeletons();
    // A busy editor refuses a second entry; `BackToBody` clears the mark again.
    if (m_Frame.m_bBusy) return false;
    ClosePanes();
    const CommandContext c(m_Frame);
    CKeyFrame* kf = c.KeyFrame();
    if (!kf || kf->GetShapeCount() < 1 || !kf->HasSingleSelection()) return false;
    ShapeByFrame* source = nullptr;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        // The key frame has already reported a single selection; this loop finds which shape it is
        // and gives up if a second editable one turns up.
        ShapeByFrame* s = kf->GetShape(i);
        if (!s || !SelectedForBones(*s)) continue;
        if (source) return false;
        source = s;
    }
    if (!source) return false;
    // Stored before `GoToKeyFrame(0)` below changes the current frame. If key frame 7 was shown,
    // `BackToBody` goes back to 7.
    bones.currentFrame = m_Frame.GetCurrentFrameIndex();
    // A shape without a skeleton starts from an empty one.
    if (!glim::CreateBones(*c.Movie(), bones, *source)) return false;
    m_Frame.m_bBusy = true;
    m_Frame.GoToKeyFrame(0);
    if (MainWindowShell* window = m_Frame.windowShell) {
        const CShapeParent* parent = source->GetShapeParent();
        window->BonesEntered(parent ? parent->GetName() : std::string());
    }
    return EnterDrawStep();
}

// Shared by a fresh entry and by the switch from Orient. It touches only the step, the window and
// the tool, never the key frames, so it can be repeated.
bool BonesCommands::EnterDrawStep() {
    if (m_Frame.windowShell) m_Frame.windowShell->ShowBonesPalette(true);
    buttonState = kBonesDrawStep;
    if (m_Frame.windowShell) m_Frame.windowShell->ShowBonesStep(kDrawStep);
    RefreshProperties();
    platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
    m_Frame.InvalidateView();
    return true;
}

// Switches to the Orient step by arming the joint tool directly in the shared tool state.
bool BonesCommands::OrientBones(int) {
    if (CommandContext(m_Frame).Playing() || buttonState == kBonesOrientStep) return false;
    drawFlag = false;
    orientFlag = true;
    if (m_Frame.windowShell) m_Frame.windowShell->ShowBonesPalette(false);
    ToolState& tools = m_Frame.Commands().tools;
    tools.currentTool = kBonesRotationJointTool;
    tools.currentTracker = 0;
    tools.cursor = kBonesJointCursor;
    // One joint point of the whole frame is selected: the first there is.
    if (CKeyFrame* kf = CommandContext(m_Frame).KeyFrame()) {
        // `first` is declared outside the shape loop, so it covers the whole frame. With two
        // shapes of four points each, the first point of the first shape is selected and the other
        // seven are deselected.
        bool first = true;
        for (int i = 0; i < kf->GetShapeCount(); ++i) {
            VertexOutline* outline = kf->GetShape(i) ? kf->GetShape(i)->Outline() : nullptr;
            for (int v = 0; outline && v < outline->GetVertexCount(); ++v) {
                CVertexByFrame* vertex = outline->GetVertex(v);
                if (!vertex) continue;
                if (first)
                    vertex->Select();
                else
                    vertex->Deselect();
                first = false;
            }
        }
    }
    buttonState = kBonesOrientStep;
    if (m_Frame.windowShell) m_Frame.windowShell->ShowBonesStep(kOrientStep);
    m_Frame.InvalidateView();
    return true;
}

// Each pane is asked whether it is open first, so this can be called at both ends of the mode
// whatever is on screen.
void BonesCommands::ClosePanes() {
    for (PaneWindow p :
         {PaneWindow::MovieOverview, PaneWindow::KeyFrameList, PaneWindow::SceneList, PaneWindow::SymbolLibrary,
          PaneWindow::PropertiesPanel, PaneWindow::ShapeList, PaneWindow::Score})
        if (m_Frame.Panes().IsPaneOpen(p)) m_Frame.Panes().ClosePane(p);
}

// Also leaves the Over and Down button states, where there may be no bones to put back. In
// ordinary editing it does nothing and returns false.
bool BonesCommands::BackToBody(int) {
    if (buttonState == kButtonStateNormal) return false;
    ClosePanes();
    const CommandContext c(m_Frame);
    drawFlag = false;
    orientFlag = false;
    // Either sign is enough to restore: the mode being active, or key frames still held in the
    // movie's stash.
    if (bones.active || !c.Movie()->BonesStash().empty()) {
        // On failure `buttonState` keeps its step and the editor stays busy, so the command can be
        // given again.
        if (!EndBonesEditing(*c.Movie(), bones)) return false;
        m_Frame.m_bBusy = false;
        m_Frame.GoToKeyFrame(bones.currentFrame);
    }
    if (m_Frame.windowShell) m_Frame.windowShell->ShowBonesPalette(false);
    // Has to be read before the state is reset on the next line, since `BonesLeft` is meant for
    // the two bones steps and not for leaving Over or Down.
    const bool wasBones = buttonState == kBonesDrawStep || buttonState == kBonesOrientStep;
    buttonState = kButtonStateNormal;
    if (wasBones && m_Frame.windowShell) m_Frame.windowShell->BonesLeft();
    ToolState& tools = m_Frame.Commands().tools;
    tools.currentTool = 0;
    tools.currentTracker = 0;
    tools.cursor = 0;
    m_Frame.Stage().SetZoom(1.0f);
    const CKeyFrame* kf = c.KeyFrame();
    // The properties are asked for only when the key frame has a selected shape to show.
    if (kf && kf->GetTopmostSelectedShape()) platform::GetHost().PostCommand(cmd::ID_VIEW_PROPERTIES);
    platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
    m_Frame.InvalidateView();
    return true;
}

// True means that the dialog was run for the button; it does not tell whether the sound was
// changed.
bool BonesCommands::ButtonSound(int) {
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf || kf->GetShapeCount() < 1) return false;
    CShapeParent* button = SingleButton(kOneButtonSound);
    if (!button || !soundDialog) return false;
    soundDialog->ButtonSound(*button);
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES | platform::REFRESH_OVERVIEW);
    return true;
}

}  // namespace glim::editor
