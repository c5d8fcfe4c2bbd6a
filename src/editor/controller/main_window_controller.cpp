#include "editor/controller/main_window_controller.h"
#include "editor/state/main_window_shell.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/doc_commands.h"
#include "document/fun_doc.h"
#include "editor/colour/colour_commands.h"
#include "editor/colour/colour_dialog_window.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/clipboard_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/depth_commands.h"
#include "editor/commands/scale_translate_commands.h"
#include "editor/commands/symbol_editing.h"
#include "editor/commands/tutorial_commands.h"
#include "editor/keyframes/frame_walks.h"
#include "editor/properties/properties_commands.h"
#include "editor/state/score_mark_cache.h"
#include "editor/table/command_registry.h"
#include "editor/tools/nudge_commands.h"
#include "editor/tools/select/select_tools.h"
#include "editor/tools/tool_set.h"
#include "editor/tools/trackers/box_trackers.h"
#include "export/swf/movie_queries.h"
#include "model/movie/effect_frames.h"
#include "model/movie/fun_movie.h"
#include "model/selection/point_selection.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/tween/movie_stepper.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace glim::editor {

MainWindowController::MainWindowController(app::CFunApp& app)
    : m_App(app),
      m_pCommands(std::make_unique<FrameCommandGroups>(*this)),
      m_pClipboard(std::make_unique<ClipboardCommands>(*this)),
      m_pDepth(std::make_unique<DepthCommands>(*this)),
      m_pNudges(std::make_unique<NudgeCommands>(*this)) {
    m_pFrameEdits = std::make_unique<FrameEditCommands>(*this);
    m_pInput = std::make_unique<ToolInput>(*this);
    RegisterBuiltinTools(m_pInput->Tools(), *this);
    m_Panes.SetPropertiesPanel(&m_pCommands->Properties().Manager());
    RegisterCommands();
}

MainWindowController::~MainWindowController() {
    m_pFrameEdits->CloseHistoryLists();
    m_pFrameEdits->DiscardFrameEditUndo();
    m_Preview.Timer().Stop();
    if (m_pDoc) m_pDoc->SetFrame(nullptr);
}

void MainWindowController::SetDocument(CFunDoc* doc) {
    m_pFrameEdits->DiscardFrameEditUndo();
    // The lists' rows are the states of the document left.
    m_pFrameEdits->CloseHistoryLists();
    if (m_pDoc && m_pDoc != doc) m_pDoc->SetFrame(nullptr);
    // A library symbol held for editing belongs to the document left.
    if (m_pDoc != doc && m_pCommands) m_pCommands->Levels().ForgetLibrarySymbol();
    m_pDoc = doc;
    if (m_pDoc) m_pDoc->SetFrame(&m_DocumentFrame);
    m_nCurrentFrame = 0;
    m_Score.Marks().Clear();
    InvalidateView();
}

bool MainWindowController::StartFirstDocument(CFunDoc& doc, const std::string& commandLinePath) {
    if (m_pDoc != &doc) SetDocument(&doc);
    const bool ok = glim::StartFirstDocument(doc, commandLinePath);
    GoToKeyFrame(0);
    return ok;
}

int MainWindowController::KeyFrameCount() const {
    if (!m_pDoc || !m_pDoc->GetCurrentMovie()) return 0;
    return m_pDoc->GetCurrentMovie()->GetKeyFrameCount();
}

void MainWindowController::GoToKeyFrame(int index, bool carrySelection) {
    // The first edit of other frames after arriving here asks first.
    m_bAskOtherFrames = true;
    PrepareForCommand(1, 0);
    CFunMovie* movie = m_pDoc ? m_pDoc->GetCurrentMovie() : nullptr;
    const bool retain = carrySelection && m_App.m_bRetainSelection && m_nFrameScope == 0;
    if (carrySelection) {
        // The tools select without telling: the flags are read afresh before they are saved.
        m_Selection.UpdateSelectionFlags();
        m_pInput->Gesture().lastSelectionSaved = PrepareShapesForFrameEdit(*this);
        // A selection that moves on leaves nothing selected behind it.
        if (retain && movie) {
            if (m_Selection.m_bShapesSelected)
                walks::DeselectAllShapes(*movie);
            else if (m_Selection.m_bPointsSelected)
                walks::DeselectAllPoints(*movie);
        }
    } else {
        m_pInput->Gesture().lastSelectionSaved = false;
    }
    if (m_nLastFrameOp == 5) m_nLastFrameOp = 0;
    m_pClipboard->m_bPasteOffset = 0;
    const int count = KeyFrameCount();
    m_nCurrentFrame = count > 0 ? std::clamp(index, 0, count - 1) : 0;
    m_Navigation.FollowSceneOfCurrentFrame();
    // A key frame between the first and the last of a shape on a motion path shows the shape on
    // the path, wherever its ends have moved since.
    if (movie && !IsSymbolState())
        for (const auto& p : movie->m_ShapeParents)
            if (p && p->GetMotionPath()) p->ApplyMotionPath(*movie, m_nCurrentFrame);
    // The key frame shows its shapes' transitions, spins and rotations as they stand there.
    if (movie && !IsSymbolState()) NumberShapeFrames(*movie, m_nCurrentFrame);
    m_Selection.UpdateSelectionFlags();
    if (retain && m_pInput->Gesture().lastSelectionSaved && !IsSymbolState()) RestoreLastSelection(*this, false);
    InvalidateView();
}

CKeyFrame* MainWindowController::CurrentKeyFrame() const {
    if (!m_pDoc || !m_pDoc->GetCurrentMovie() || KeyFrameCount() == 0) return nullptr;
    return m_pDoc->GetCurrentMovie()->GetKeyFrame(m_nCurrentFrame);
}

void MainWindowController::PrepareForCommand(int endTracker, int endPointMode) {
    m_pFrameEdits->CloseHistoryLists();
    m_bMoveStatePushed = false;
    if (endTracker) EndPendingEditMode();
    if ((endTracker && m_Tools.currentTracker != 0) || (endPointMode && m_Tools.pointMode)) {
        if (endTracker && m_Tools.currentTracker != 0) {
            // The shapes a scale tracker resized are told so once it ends.
            if (m_Tools.currentTracker == ScaleTracker::kId && m_pDoc && m_pDoc->GetCurrentMovie())
                m_pDoc->GetCurrentMovie()->NotifyCurrentFrameShapes();
            m_Tools.currentTracker = 0;
            m_Tools.currentTool = 0;
        }
        if (endPointMode) m_Tools.pointMode = false;
        InvalidateView();
    }
    if (endTracker) m_pInput->m_pTracker = nullptr;
    if (endPointMode) m_pInput->Gesture().pendingDrag = false;
    // With no tool current, the select tool of the current target and scope becomes current.
    if (m_Tools.currentTool == 0 && m_nFrameScope >= 0 && m_nFrameScope <= 3) {
        m_Tools.currentTool = static_cast<unsigned>(walks::SelectToolOf(m_nFrameScope, m_Tools.editTarget));
        m_Tools.cursor = 0;
    }
}

void MainWindowController::ClearTrackerTarget() { m_pInput->m_pTracker = nullptr; }

void MainWindowController::ResetSelectionScope() { m_pInput->ResetSelectionScope(); }

void MainWindowController::RememberTracker() { m_pInput->RememberTracker(); }

void MainWindowController::RestoreTracker() { m_pInput->RestoreTracker(); }

const GestureState& MainWindowController::Gesture() const { return m_pInput->Gesture(); }

void MainWindowController::EndPendingEditMode() {
    if (!m_bColorWndOpen) return;
    m_bColorWndOpen = false;
    if (colour::ColourDialogWindow* window = m_pCommands ? m_pCommands->ColourWindows().window : nullptr)
        window->CloseColourWindow();
}

void MainWindowController::ResetEditState() {
    m_nCurrentFrame = 0;
    m_Tools.currentTool = 0;
    m_Tools.currentTracker = 0;
    m_pInput->m_nReturnTracker = 0;
    m_Tools.pointMode = false;
    m_pClipboard->ResetEditState();
    m_nLastFrameOp = 0;
    m_nFrameClipIndex = 0;
    m_nAddedFrameIndex = 0;
    m_EditSettings.handleSize = 3;
    m_nFrameScope = 0;
    m_Tools.editTarget = 0;
    m_Selection.Reset();
    // The new document is shown unzoomed, its stage centred.
    m_Stage.Reset();
    m_Tools.cursor = 0;
    m_Readouts.ResetAnchor();
    // Set Position proposes no point of the old document.
    if (m_pCommands) m_pCommands->ScaleTranslate().ForgetPosition();
}

void MainWindowController::PostCommand(int commandId, std::optional<std::string> value) {
    m_Posted.emplace_back(commandId, std::move(value));
    // Outside a command nothing else would run it.
    if (m_nCommandDepth == 0) RunPostedCommands();
}

void MainWindowController::RunPostedCommands() {
    while (!m_Posted.empty()) {
        auto [id, value] = m_Posted.front();
        m_Posted.erase(m_Posted.begin());
        ExecuteCommand(id, std::move(value));
    }
}

std::vector<int> MainWindowController::UnhookedCommands() const {
    std::vector<int> unset = m_pCommands->UnhookedCommands();
    auto list = [&unset](int commandId, bool set) {
        if (!set) unset.push_back(commandId);
    };
    list(cmd::ID_APP_ABOUT, helpWindows != nullptr);
    list(cmd::ID_HELP_TIP_OF_THE_DAY, helpWindows != nullptr);
    m_pFrameEdits->ListHooks(list);
    for (int id : {cmd::ID_FILE_CONFIGURE, cmd::ID_ADD_TO_WEB_PAGE_WIZARD, cmd::ID_DIAGNOSE_SERVER_WIZARD})
        list(id, configureWizards != nullptr);
    return unset;
}

bool MainWindowController::IsSymbolState() const { return m_pDoc && m_pDoc->IsMovieFlagSet(); }

bool MainWindowController::IsBonesState() const { return m_pCommands && m_pCommands->Bones().bones.active; }

bool MainWindowController::IsMainMovieCurrent() const {
    return m_pDoc && m_pDoc->GetCurrentMovie() && m_pDoc->GetCurrentMovie() == m_pDoc->GetMainMovie();
}

namespace {
// The basic menu and the full tool bar reach Select/Move Shapes under an id of their own.
int FrameCommandAlias(int id) { return id == cmd::ID_SELECT_SHAPES_BASIC ? cmd::ID_SELECT_SHAPES : id; }
}  // namespace

bool MainWindowController::IsCommandEnabled(int commandId) const {
    commandId = FrameCommandAlias(commandId);
    const CommandHandler* handler = m_pRegistry->HandlerOf(commandId);
    return handler && handler->IsCommandEnabled(commandId);
}

bool MainWindowController::HasHandler(int commandId) const {
    return m_pRegistry->HandlerOf(FrameCommandAlias(commandId)) != nullptr;
}

// Each family registers its ids; where two families know an id, the one registered first runs
// it: the frame's own families and the panes come first, the mouse tools and the document last.
void MainWindowController::RegisterCommands() {
    m_pRegistry = std::make_unique<CommandRegistry>();
    CommandRegistry& registry = *m_pRegistry;

    m_pInput->Register(registry);
    m_pClipboard->Register(registry);
    m_pDepth->Register(registry);
    m_pFrameEdits->Register(registry);
    m_pNudges->Register(registry);
    m_Panes.Register(registry);
    m_Preview.Register(registry);
    m_FrameSteps.Register(registry);
    m_pCommands->Register(registry);
    m_Editing.Register(registry);
    m_pInput->RegisterArmedTools(registry);
    m_DocumentStage.Register(registry);

    m_Editing.RegisterChecks(registry);
    m_pNudges->RegisterChecks(registry);
    m_Panes.RegisterChecks(registry);
    m_pCommands->RegisterChecks(registry);
    m_pInput->CheckArmedTools(registry);
    m_Preview.RegisterChecks(registry);
}

bool MainWindowController::IsCommandChecked(int commandId) const {
    commandId = FrameCommandAlias(commandId);
    const CommandHandler* checker = m_pRegistry->CheckerOf(commandId);
    return checker && checker->IsCommandChecked(commandId);
}

bool MainWindowController::ExecuteCommand(int commandId, std::optional<std::string> value) {
    // Each command sees only its own value, also one that another runs from inside it.
    std::swap(m_CommandValue, value);
    const bool done = RunOneCommand(FrameCommandAlias(commandId));
    std::swap(m_CommandValue, value);
    return done;
}

bool MainWindowController::RunOneCommand(int commandId) {
    // Commands posted while this one runs come after it, in order.
    // The view's tools select without telling: the flags are taken afresh for each command.
    if (m_nCommandDepth == 0) m_Selection.UpdateSelectionFlags();
    ++m_nCommandDepth;
    bool done = false;
    if (CommandHandler* handler = m_pRegistry->HandlerOf(commandId)) {
        done = handler->RunCommand(commandId);
    } else if (m_pDoc) {
        // An id no family knows does nothing; the title and view are brought up to date all the same.
        InvalidateView();
    }
    if (--m_nCommandDepth == 0) {
        RunPostedCommands();
        if (m_pCommands) m_pCommands->Tutorial().AfterChange();
    }
    return done;
}

void MainWindowController::RelinkCurrentFrame() {
    // A preview builds the links of each key frame with its tweens.
    if (!m_pDoc || m_Preview.IsPlaying()) return;
    if (CKeyFrame* kf = CurrentKeyFrame()) kf->RelinkShapes(*m_pDoc, 1, 0);
}

void MainWindowController::InvalidateView() {
    // The document may have changed: its shapes, their levels, masks or the key frame shown.
    RelinkCurrentFrame();
    if (windowShell) windowShell->DocumentChanged();
    // An edit of the view's tools, outside any command, may be the tutorial's step.
    if (m_nCommandDepth == 0 && m_pCommands) m_pCommands->Tutorial().AfterChange();
}

}  // namespace glim::editor
