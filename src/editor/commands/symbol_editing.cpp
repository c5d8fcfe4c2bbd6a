/*
 * Moves the editor between the main movie, movie clips and button states. The commands find a
 * symbol or a parent holder and call an Enter, Edit or Exit method; these refuse while a preview
 * plays, then let Switch do the change and update the level bars once it has succeeded. Switch
 * carries the clipboard from one movie to the other through a buffer and keeps the frame to return
 * to in each movie's mode word. The button state on show is shared with BonesCommands, so it must
 * be set after Switch, not before.
 */
#include "editor/commands/symbol_editing.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/complete_copy.h"
#include "editor/commands/hint_commands.h"
#include "editor/commands/small_value_dialogs.h"
#include "editor/context/editor_context.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/stage_view.h"
#include "editor/state/window_panes.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "formats/fun/movie/buffer_doc.h"
#include "kinds/clip/clip.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

constexpr int kStageCentreX = kWorkspaceCentre.x;
constexpr int kStageCentreY = kWorkspaceCentre.y;
constexpr int kSizeAllCursor = 32646;
inline constexpr const char* kMainMovieLabel = "Main movie";
inline constexpr const char* kButtonStateLabel = "Button state";

// The number SetWorkspaceColours is given for a level; the main movie falls under the default.
int SchemeOf(EditLevel level) {
    switch (level) {
        case EditLevel::MovieClip:
            return 1;
        case EditLevel::ButtonStates:
            return 4;
        default:
            return 0;
    }
}

// A null movie counts as not main, so callers may pass the current movie untested.
bool IsMain(const CFunMovie* m) { return m && m->m_bMainMovie; }

// Null for a shape that is not a CShapeSprite, which is how callers tell symbols from plain
// shapes.
CFunMovieHolder* HolderOf(const CShapeParent& p) {
    const auto* sprite = dynamic_cast<const CShapeSprite*>(&p);
    return sprite ? sprite->GetMovieHolder() : nullptr;
}

bool IsButtonHolder(const CFunMovieHolder& h) { return h.m_bSymbol != 0; }

// Falls back to "Main movie" for a null holder, a holder without a movie and an empty name alike,
// so the level bars have a text to show.
std::string DisplayName(const CFunMovieHolder* h) {
    std::string name;
    if (h && h->GetMovie()) h->GetDisplayName(name, true);
    return name.empty() ? kMainMovieLabel : name;
}

void DeselectAllShapes(CFunMovie& movie) {
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (CKeyFrame* kf = movie.GetKeyFrame(k))
            for (int i = 0; i < kf->GetShapeCount(); ++i)
                if (ShapeByFrame* s = kf->GetShape(i)) s->Deselect();
}

// Up shares its value with "no states are being edited", because Switch stores the same constant
// on leaving them. The value alone therefore can't tell whether a button is open; ShowButtonState
// asks SymbolState first.
int ButtonStateValue(int state) { return state == 1 ? 1 : state == 2 ? 2 : kButtonStateNormal; }

// Before the editor goes down into a symbol it proves that the working folder takes files: one
// line in "~tempbuf.txt". A run without a working folder has nothing to prove.
bool ProbeWorkingFolder(app::CFunApp& app) {
    app.m_bLevelSwitch = 1;
    if (app.m_strWorkingFolder.empty()) return true;
    // Truncating means that repeated probes leave one line in the file rather than a growing list.
    std::ofstream probe(std::filesystem::path(app.m_strWorkingFolder) / "~tempbuf.txt", std::ios::trunc);
    if (probe) probe << "dummy\n";
    if (probe) return true;
    ShowCommandMessage("Could not create the file");
    return false;
}

}  // namespace

// Between two symbols the shift is zero. Going from the main movie into a symbol subtracts the
// workspace centre, and coming back adds it: were the centre 300,200, a copied shape at 310,205
// would arrive in the symbol at 10,5 and return to 310,205.
void CopyBufferShift(const CFunMovie* left, const CFunMovie* entered, int& dx, int& dy) {
    dx = dy = 0;
    if (IsMain(left) == IsMain(entered)) return;
    const int sign = IsMain(left) ? -1 : 1;
    dx = sign * kStageCentreX;
    dy = sign * kStageCentreY;
}

// The bars' Go to and state buttons stay on; their handlers do nothing while a preview plays.
const CommandBinding<SymbolEditing> SymbolEditing::kCommands[] = {
    {cmd::ID_EXIT_CLIP, &SymbolEditing::ExitSymbol},
    {cmd::ID_EXIT_BUTTON_STATES, &SymbolEditing::ExitSymbol},
    {cmd::ID_BUTTON_STATE_UP, &SymbolEditing::ShowStateOfCommand},
    {cmd::ID_BUTTON_STATE_OVER, &SymbolEditing::ShowStateOfCommand},
    {cmd::ID_BUTTON_STATE_DOWN, &SymbolEditing::ShowStateOfCommand},
    {cmd::ID_EDIT_CLIP, &SymbolEditing::EditClip},
    {cmd::ID_EDIT_BUTTON_STATES, &SymbolEditing::EditButton},
    {cmd::ID_EDIT_CLIP_FRAMES, &SymbolEditing::EditClipFrames},
    {cmd::ID_VIEW_PARENT_MOVIE, &SymbolEditing::ToggleParentMovie},
    {cmd::ID_REPOSITION_STAGE, &SymbolEditing::RepositionStage},
};

std::vector<int> SymbolEditing::Ids() const { return BoundIds(kCommands); }

std::vector<int> SymbolEditing::CheckedIds() const { return {cmd::ID_VIEW_PARENT_MOVIE}; }

// No value means the id is not a check item of this group, which differs from an item that is
// switched off.
std::optional<bool> SymbolEditing::IsChecked(int commandId) const {
    if (commandId != cmd::ID_VIEW_PARENT_MOVIE) return std::nullopt;
    return showParent;
}

// Without buttonsOnly the symbol must be the only editable selected shape: a clip selected
// together with a rectangle gives null. With buttonsOnly other selected shapes are ignored, and of
// two selected buttons the later one in the key frame's list is returned.
CShapeParent* SymbolEditing::LastSelectedSymbol(bool buttonsOnly) const {
    const CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf) return nullptr;
    CShapeParent* found = nullptr;
    int selected = 0;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf->GetShape(i);
        if (!s || !s->IsSelectedAndEditable()) continue;
        ++selected;
        CShapeParent* p = s->GetShapeParent();
        if (p && HolderOf(*p) && (!buttonsOnly || p->Is(KindTrait::Button))) found = p;
    }
    return selected == 1 || buttonsOnly ? found : nullptr;
}

// Searches the movie one level above the target, or the main movie when the holder has no parent.
// Movies are compared rather than holders, so a symbol matches even when it reaches the same movie
// through another holder; the first match wins.
CShapeParent* SymbolEditing::FindSymbolOf(const CFunMovieHolder& target) const {
    const CFunMovieHolder* parent = target.GetParent();
    const CFunMovie* movie = parent ? parent->GetMovie() : m_Frame.Document()->GetMainMovie();
    if (!movie) return nullptr;
    for (int i = 0; i < movie->GetShapeParentCount(); ++i) {
        CShapeParent* p = movie->GetShapeParent(i);
        const CFunMovieHolder* h = p ? HolderOf(*p) : nullptr;
        if (h && h->GetMovie() == target.GetMovie()) return p;
    }
    return nullptr;
}

bool SymbolEditing::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

bool SymbolEditing::ExitSymbol(int commandId) {
    CFunDoc& doc = *m_Frame.Document();
    CFunMovieHolder* current = doc.PeekCurrentMovieHolder();
    CFunMovieHolder* target = current ? current->GetParent() : nullptr;
    // A symbol without a parent holder returns to the main movie. If the main movie is already
    // current, target and current are equal and the command does nothing.
    if (!target) target = doc.GetMainMovieHolder();
    if (!target || target == current) return false;
    // The id decides which kind of level is left; -1 asks for the frame the target's movie
    // remembers.
    return commandId == cmd::ID_EXIT_CLIP ? ExitMovieClipFrames(*target, -1) : ExitButtonStates(*target, -1);
}

bool SymbolEditing::EditClip(int) {
    CShapeParent* clip = LastSelectedSymbol(false);
    return clip && EnterMovieClipFrames(*clip, -1);
}

bool SymbolEditing::EditButton(int) {
    CShapeParent* button = LastSelectedSymbol(true);
    if (!button || !EditButtonStates(*button, 0)) return false;
    if (!m_Frame.App().m_bDontAskSuggestions) platform::GetHost().PostCommand(cmd::ID_BUTTON_SUGGESTIONS);
    return true;
}

bool SymbolEditing::EditClipFrames(int) {
    // Both commands are posted in this order so that the suggestions come after the clip was
    // entered. The return value says nothing about whether entering succeeds.
    platform::GetHost().PostCommand(cmd::ID_EDIT_CLIP);
    if (!m_Frame.App().m_bDontAskSuggestions) platform::GetHost().PostCommand(cmd::ID_CLIP_SUGGESTIONS);
    return true;
}

bool SymbolEditing::ToggleParentMovie(int) {
    // Only the flag changes here; ParentBackdropAt reads it when it is next asked for the
    // backdrop.
    showParent = !showParent;
    m_Frame.InvalidateView();
    return true;
}

bool SymbolEditing::RepositionStage(int) {
    m_Frame.PrepareForCommand(1, 1);
    ToolState& tools = m_Frame.Commands().tools;
    tools.currentTool = cmd::ID_REPOSITION_STAGE;
    tools.currentTracker = 0;
    tools.cursor = kSizeAllCursor;
    CFunDoc& doc = *m_Frame.Document();
    // The document counts as modified as soon as the tool is chosen, before anything has been
    // dragged.
    doc.SetModifiedFlag(true);
    doc.RecordUserAction("Drag movie frame");
    return true;
}

// Relies on the three ids being consecutive in the order Up, Over, Down, which gives the key frame
// indexes 0, 1 and 2.
bool SymbolEditing::ShowStateOfCommand(int commandId) { return ShowButtonState(commandId - cmd::ID_BUTTON_STATE_UP); }

bool SymbolEditing::ShowButtonState(int state) {
    static constexpr const char* kEntering[] = {"Entering up state", "Entering over state", "Entering down state"};
    static constexpr const char* kTitles[] = {"Up State", "Over State", "Down State"};
    BonesCommands& bones = m_Frame.Commands().Bones();
    CFunDoc& doc = *m_Frame.Document();
    CFunMovie* movie = doc.GetCurrentMovie();
    // Only a button's own movie has the three states.
    const CommandContext c(m_Frame);
    if (c.Playing() || !c.SymbolState()) return false;
    // The range test protects the two text arrays and must come before they are indexed. Asking
    // for the state already on show returns false, so it neither prompts nor logs again.
    if (state < 0 || state > 2 || !movie || bones.buttonState == ButtonStateValue(state)) return false;
    CKeyFrame* target = movie->GetKeyFrame(state);
    if (!target) return false;
    doc.RecordUserAction(kEntering[state]);
    // Up is shown as it is; only an empty Over or Down state leads to the question.
    if (state > 0 && target->GetShapeCount() == 0) {
        // The other state is Down for Over and Over for Down.
        const CKeyFrame* other = movie->GetKeyFrame(state == 1 ? 2 : 1);
        const std::optional<int> choice =
            m_Frame.valueDialogs ? m_Frame.valueDialogs->FillState(state, other && other->GetShapeCount() > 0)
                                 : std::nullopt;
        // Cancel and "the user draws it" both leave the source null: nothing is copied, but the
        // empty state is still shown. The source is a different key frame from the target, so
        // adding copies does not lengthen the list being read.
        const CKeyFrame* source = !choice        ? nullptr
                                  : *choice == 0 ? movie->GetKeyFrame(0)
                                  : *choice == 2 ? other
                                                 : nullptr;
        for (int i = 0; source && i < source->GetShapeCount(); ++i)
            if (ShapeByFrame* s = source->GetShape(i)) CopyShapeIntoState(*s, *target);
    }
    if (target->GetShapeCount() > 0)
        if (ShapeByFrame* last = target->GetShape(target->GetShapeCount() - 1)) last->Select();
    m_Frame.GoToKeyFrame(state);
    // Recorded so that the test near the top recognises this state the next time its button is
    // pressed.
    bones.buttonState = ButtonStateValue(state);
    if (m_Frame.windowShell) m_Frame.windowShell->ShowStateTitle(kTitles[state]);
    platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
    return true;
}

void SymbolEditing::CopyShapeIntoState(ShapeByFrame& shape, CKeyFrame& target) {
    CFunDoc& doc = *m_Frame.Document();
    CFunMovie* movie = doc.GetCurrentMovie();
    // A clip or button asks whether to share its frames (Cancel shares too) or copy them whole.
    bool complete = false;
    if (HoldsOwnMovie(shape) && m_Frame.valueDialogs) {
        const std::optional<int> choice = m_Frame.valueDialogs->AskCopyClip(
            shape.Is(KindTrait::Button), CompleteCopyQuestion(shape.GetShapeParent()->GetName()));
        complete = choice && *choice == 1;
    }
    // Clone makes the copy that shares the clip's frames, and it also serves shapes without a
    // movie of their own. A complete copy needs the current movie; without one the shape is left
    // out.
    std::unique_ptr<ShapeByFrame> copy = !complete ? shape.Clone()
                                         : movie   ? MakeCompleteCopy(doc, *movie, shape, CopyName::MovieClip)
                                                   : nullptr;
    if (!copy) return;
    copy->Select();
    target.AddShapeNoUndo(copy, &doc);
}

// The one place where the current movie changes. The level left is finished first (undo states,
// clipboard, remembered frame), then the movie is exchanged, then the view is set up for the one
// entered. A false return comes before any change, so callers touch the bars and the button state
// only after true. A negative frame means the one stored in the entered movie's mode word.
bool SymbolEditing::Switch(CFunMovieHolder* holder, CFunMovie& entered, EditLevel level, int frame, bool rememberLeft,
                           const std::string& action) {
    CFunDoc& doc = *m_Frame.Document();
    CFunMovie* left = doc.GetCurrentMovie();
    if (!left || left == &entered) return false;
    platform::GetHost().RefreshPanes(platform::REFRESH_SCORE);
    // The pane windows hide while the level changes. Button states have no use for the key-frame
    // list, the scene list and the score: those close, and come back once the states are left.
    PreviewController& panes = m_Frame.Preview();
    const bool states = level == EditLevel::ButtonStates;
    // Read before the panes are hidden and closed, since the answers are needed at the end to mark
    // which ones to reopen.
    const bool hadKeyFrames = states && m_Frame.Panes().IsPaneOpen(PaneWindow::KeyFrameList);
    const bool hadScenes = states && m_Frame.Panes().IsPaneOpen(PaneWindow::SceneList);
    const bool hadScore = states && m_Frame.Panes().IsPaneOpen(PaneWindow::Score);
    panes.HidePaneWindows();
    for (PaneWindow p : {PaneWindow::KeyFrameList, PaneWindow::SceneList, PaneWindow::Score})
        if (states && m_Frame.Panes().IsPaneOpen(p)) m_Frame.Panes().ClosePane(p);
    // No key frame keeps undo states across a level switch.
    for (int k = 0; k < left->GetKeyFrameCount(); ++k)
        if (CKeyFrame* kf = left->GetKeyFrame(k)) kf->DiscardOtherStates();
    // The clipboard goes with the editor; it is emptied first when it shows the movie entered, and
    // copied key frames stay out of a button's states, which are three frames and no more.
    if (left->IsReferencedByParsedObjects(&entered)) left->DeleteParsedObjects();
    // Only a clipboard of key frames without shapes is dropped; copied shapes may still go into a
    // button state.
    if (states && left->GetParsedShapeCount() == 0 && left->GetParsedKeyFrameCount() > 0) left->DeleteParsedObjects();
    // A result of zero means there is nothing to carry over and skips the merge further down. Once
    // written, the buffer holds the contents, so the left movie's own copy can go.
    const int written = WriteClipboardBuffer(doc, *left, "", false);
    left->DeleteParsedObjects();
    // Has to be read while the left movie is still current. ParentBackdropAt uses the same word to
    // find the parent's key frame.
    if (rememberLeft) left->SetModeWord(m_Frame.GetCurrentFrameIndex());
    doc.RecordUserAction(action);

    if (holder) holder->LinkChildHolders();
    doc.SetCurrentMovie(holder, &entered);
    m_Frame.Stage().SetWorkspaceColours(SchemeOf(level));
    BonesCommands& bones = m_Frame.Commands().Bones();
    // For button states the caller sets the value after this returns, because only it knows which
    // state was asked for.
    if (level != EditLevel::ButtonStates) bones.buttonState = kButtonStateNormal;

    // What the entered movie still held from an earlier visit is thrown away, so that after the
    // merge its clipboard is the one just carried over.
    entered.DeleteParsedObjects();
    int dx = 0, dy = 0;
    CopyBufferShift(left, &entered, dx, dy);
    if (written) MergeFromTempBuffer(doc, entered, written, dx, dy);

    m_Frame.Stage().SetZoom(1.0f);
    if (level == EditLevel::MainMovie) m_Frame.Stage().CenterStage(1.0f);
    // If the main movie was left at frame 4 with rememberLeft set, returning to it with frame -1
    // shows frame 4 again.
    m_Frame.GoToKeyFrame(frame < 0 ? entered.GetModeWord() : frame);
    panes.RestorePaneWindows();
    // Written only on entering button states; other level changes leave the reopen marks as they
    // are.
    if (states) {
        panes.m_bReopenKeyFrameList = hadKeyFrames ? 1 : 0;
        panes.m_bReopenSceneList = hadScenes ? 1 : 0;
        panes.m_bReopenScore = hadScore ? 1 : 0;
    }
    platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
    return true;
}

// m_pLibrarySymbol is destroyed here, where the included headers give its full type.
SymbolEditing::~SymbolEditing() = default;

// Finds the parent's key frame and the origin to draw it from, so that the symbol's instance falls
// exactly on the symbol being edited. With the symbol's origin at 300,200, an instance at 40,10
// and zoom 2, the parent's origin is 300 - 80 = 220 and 200 - 20 = 180. There is no backdrop when
// the option is off, at the main movie, or when the instance is not in that key frame.
std::optional<SymbolEditing::ParentBackdrop> SymbolEditing::ParentBackdropAt(PointI symbolOrigin, float zoom) const {
    const CFunDoc* doc = m_Frame.Document();
    const CFunMovieHolder* holder = doc ? doc->PeekCurrentMovieHolder() : nullptr;
    if (!showParent || !holder || IsMain(holder->GetMovie())) return std::nullopt;
    const CFunMovieHolder* parent = holder->GetParent();
    const CFunMovie* movie = parent && parent->GetMovie() ? parent->GetMovie() : doc->GetMainMovie();
    CShapeParent* symbol = FindSymbolOf(*holder);
    // The mode word is the frame at which Switch left the parent, so the backdrop shows the frame
    // the user came from.
    CKeyFrame* kf = movie && symbol ? movie->GetKeyFrame(movie->GetModeWord()) : nullptr;
    const ShapeByFrame* instance = kf ? kf->FindShapeOfParent(symbol) : nullptr;
    if (!instance) return std::nullopt;
    const PointF at = instance->Position();
    return ParentBackdrop{kf, PointI{symbolOrigin.x - static_cast<int>(std::lround(at.x * zoom)),
                                     symbolOrigin.y - static_cast<int>(std::lround(at.y * zoom))}};
}

CShapeParent* SymbolEditing::EditedButton() const {
    const CFunDoc* doc = m_Frame.Document();
    const CFunMovieHolder* holder = doc ? doc->PeekCurrentMovieHolder() : nullptr;
    if (!holder || !holder->GetMovie() || !IsButtonHolder(*holder)) return nullptr;
    // A symbol opened from the library is held by this object and not placed in a movie, so it is
    // tried before the search. Comparing movies keeps one left over from an earlier edit from
    // being taken for the current button.
    if (m_pLibrarySymbol && HolderOf(*m_pLibrarySymbol) &&
        HolderOf(*m_pLibrarySymbol)->GetMovie() == holder->GetMovie())
        return m_pLibrarySymbol.get();
    return FindSymbolOf(*holder);
}

bool SymbolEditing::EditLibrarySymbol(CFunMovie& movie) {
    CFunDoc* doc = m_Frame.Document();
    // Starts from the main movie only, which also means that the previous library symbol, released
    // below, is not the level being edited.
    if (!doc || CommandContext(m_Frame).Playing() || doc->GetCurrentMovie() != doc->GetMainMovie() ||
        &movie == doc->GetMainMovie())
        return false;
    const bool button = movie.m_bSymbolMovie != 0;
    std::unique_ptr<CShapeSprite> symbol = button ? std::make_unique<CShapeButton>(movie.m_Description)
                                                  : std::make_unique<CShapeSprite>(movie.m_Description);
    // Its holder hangs under the main movie's, so that leaving the symbol returns there.
    symbol->AttachNestedMovie(doc, &movie);
    // The attached movie must be the very one from the library; otherwise edits would go to
    // another movie.
    if (symbol->GetMovie() != &movie) return false;
    // Stored in the member before entering, because its holder becomes the current one and must
    // live as long as the symbol is being edited.
    m_pLibrarySymbol = std::move(symbol);
    // A button opens on its Up state; a clip where the editor last left it.
    return button ? EditButtonStates(*m_pLibrarySymbol, 0) : EnterMovieClipFrames(*m_pLibrarySymbol, -1);
}

void SymbolEditing::ForgetLibrarySymbol() { m_pLibrarySymbol.reset(); }

bool SymbolEditing::EnterMovieClipFrames(CShapeParent& clip, int frame) {
    if (!ProbeWorkingFolder(m_Frame.App()) || CommandContext(m_Frame).Playing()) return false;
    CFunMovieHolder* holder = HolderOf(clip);
    CFunMovie* movie = holder ? holder->GetMovie() : nullptr;
    if (!movie) return false;
    const CFunMovie* left = m_Frame.Document()->GetCurrentMovie();
    // The left level and its label are read before Switch, after which the current holder is the
    // clip's own.
    const bool fromButton = left && left->m_bSymbolMovie;
    const std::string parentLabel =
        fromButton ? kButtonStateLabel : DisplayName(m_Frame.Document()->PeekCurrentMovieHolder());
    const char* action = fromButton     ? "Edit sprite frames inside button"
                         : IsMain(left) ? "Edit sprite frames"
                                        : "Edit sprite frames - inside movie clip";
    if (!Switch(holder, *movie, EditLevel::MovieClip, frame, true, action)) return false;
    if (MainWindowShell* window = m_Frame.windowShell)
        window->ShowLevelBars(EditLevel::MovieClip, clip.GetName(), IsMain(left) ? kMainMovieLabel : parentLabel);
    m_Frame.Document()->RecordUserAction("Edit sprite frames");
    return true;
}

bool SymbolEditing::EditButtonStates(CShapeParent& button, int state) {
    if (!ProbeWorkingFolder(m_Frame.App()) || CommandContext(m_Frame).Playing()) return false;
    CFunMovieHolder* holder = HolderOf(button);
    CFunMovie* movie = holder ? holder->GetMovie() : nullptr;
    if (!movie) return false;
    const CFunMovie* left = m_Frame.Document()->GetCurrentMovie();
    const std::string parentLabel =
        IsMain(left) ? kMainMovieLabel : DisplayName(m_Frame.Document()->PeekCurrentMovieHolder());
    const char* action = IsMain(left) ? "Edit button states" : "Edit button states - inside movie clip";
    // Unlike a clip, a button does not use its remembered frame here: -1 or 3 becomes 0, the Up
    // state.
    const int index = state < 0 || state > 2 ? 0 : state;
    if (!Switch(holder, *movie, EditLevel::ButtonStates, index, true, action)) return false;
    // Switch leaves this value alone when it enters button states, so it is set here to match the
    // key frame shown.
    m_Frame.Commands().Bones().buttonState = ButtonStateValue(index);
    if (MainWindowShell* window = m_Frame.windowShell)
        window->ShowLevelBars(EditLevel::ButtonStates, button.GetName(), parentLabel);
    m_Frame.Document()->RecordUserAction("Edit button states");
    return true;
}

// Shared first step of both exits. Null means a preview plays or the target has no movie, and in
// that case nothing was changed. Otherwise the shapes in all key frames of the current movie are
// deselected, so it must run before Switch replaces that movie.
CFunMovie* SymbolEditing::LeaveLevelFor(CFunMovieHolder& target) {
    if (CommandContext(m_Frame).Playing()) return nullptr;
    CFunMovie* movie = target.GetMovie();
    if (!movie) return nullptr;
    // The advice about the level left has nothing to say about the one entered.
    m_Frame.Commands().Hints().CloseExtraPane();
    DeselectAllShapes(*m_Frame.Document()->GetCurrentMovie());
    return movie;
}

bool SymbolEditing::ExitMovieClipFrames(CFunMovieHolder& target, int frame) {
    CFunMovie* movie = LeaveLevelFor(target);
    if (!movie) return false;
    CFunDoc& doc = *m_Frame.Document();
    // A clip can stand inside a button state; leaving it then leads back to the states rather than
    // to a timeline, with other bars and workspace colours.
    if (IsButtonHolder(target)) {
        // Back to the button's states: the state it was left in; the clip keeps no key frame here.
        const int f = movie->GetModeWord();
        if (!Switch(&target, *movie, EditLevel::ButtonStates, frame < 0 ? f : frame, false,
                    "Exiting sprite frames to button states"))
            return false;
        m_Frame.Commands().Bones().buttonState = ButtonStateValue(f);
        if (MainWindowShell* window = m_Frame.windowShell)
            window->ShowLevelBars(EditLevel::ButtonStates, DisplayName(&target), DisplayName(target.GetParent()));
        return true;
    }
    const bool main = IsMain(movie);
    // A main movie whose holder has no parent is entered through the document's own main holder;
    // in other cases the target is used as given.
    CFunMovieHolder* holder = main && !target.GetParent() ? doc.GetMainMovieHolder() : &target;
    if (!Switch(holder, *movie, main ? EditLevel::MainMovie : EditLevel::MovieClip, frame, true,
                main ? "Exiting sprite frames to main movie" : "Exiting sprite frames to movie clip"))
        return false;
    if (MainWindowShell* window = m_Frame.windowShell)
        window->ShowLevelBars(main ? EditLevel::MainMovie : EditLevel::MovieClip, main ? "" : DisplayName(&target),
                              DisplayName(target.GetParent()));
    doc.RecordUserAction("Out of sprite frames");
    return true;
}

// Leads to the main movie or to a clip. With frame -1 the editor returns to the key frame from
// which the button was opened.
bool SymbolEditing::ExitButtonStates(CFunMovieHolder& target, int frame) {
    CFunMovie* movie = LeaveLevelFor(target);
    if (!movie) return false;
    CFunDoc& doc = *m_Frame.Document();
    const bool main = IsMain(movie);
    if (!Switch(&target, *movie, main ? EditLevel::MainMovie : EditLevel::MovieClip, frame, true,
                main ? "Exiting button states to main movie" : "Exiting button states to movie clip"))
        return false;
    m_Frame.Commands().Bones().buttonState = kButtonStateNormal;
    if (MainWindowShell* window = m_Frame.windowShell)
        window->ShowLevelBars(main ? EditLevel::MainMovie : EditLevel::MovieClip, main ? "" : DisplayName(&target),
                              DisplayName(target.GetParent()));
    doc.RecordUserAction("Out of button states");
    return true;
}

// Picks the Enter, Edit or Exit method from the kinds of the current level and the target, for
// jumps that need not go to a neighbouring level.
bool SymbolEditing::EditSymbol(CFunMovieHolder& target, const CKeyFrame* keyFrame) {
    if (CommandContext(m_Frame).Playing() || !target.GetMovie()) return false;
    CFunMovie& movie = *target.GetMovie();
    int n = 0;
    if (keyFrame) {
        // No key frame asks for frame 0. One that is not in the target's movie leaves -1, which
        // later means the remembered frame, or the Up state for a button.
        n = -1;
        for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
            if (movie.GetKeyFrame(k) == keyFrame) n = k;
    }
    CFunDoc& doc = *m_Frame.Document();
    const CFunMovieHolder* current = doc.PeekCurrentMovieHolder();
    const bool currentIsButton = current && IsButtonHolder(*current);
    const bool currentIsTop = !current || current == doc.GetMainMovieHolder() || current->m_bRoot;
    // A button is opened through the symbol that holds it, so the jump fails when its parent movie
    // has no such symbol.
    if (IsButtonHolder(target) && !currentIsButton) {
        CShapeParent* button = FindSymbolOf(target);
        return button && EditButtonStates(*button, n < 0 ? 0 : n);
    }
    // From button states, a jump to a target that is not a button goes this way, whether the
    // target lies above or below.
    if (!IsButtonHolder(target) && currentIsButton) return ExitButtonStates(target, n);
    const bool targetIsTop = &target == doc.GetMainMovieHolder() || target.m_bRoot || IsMain(&movie);
    if (targetIsTop || IsButtonHolder(target)) {
        // The top level can be reached here only from a clip: if the top is already current there
        // is nothing to leave, and two buttons have no direct path between them.
        if (currentIsTop || currentIsButton) return false;
        return ExitMovieClipFrames(target, n);
    }
    // What remains is a clip, reached from the main movie or from another clip. It is entered the
    // same way even when it encloses the current one.
    CShapeParent* clip = FindSymbolOf(target);
    return clip && EnterMovieClipFrames(*clip, n);
}

}  // namespace glim::editor
