// The dialogs the editing commands need come from the window through the controller's
// callbacks, so a scripted run drives every one of them.

#include "editor/controller/editing_stage.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/movie_commands.h"
#include "editor/commands/scene_commands.h"
#include "editor/commands/shape_commands.h"
#include "editor/commands/tracker_commands.h"
#include "editor/commands/wizard_launcher.h"
#include "editor/controller/main_window_controller.h"
#include "editor/dialogs/history_list.h"
#include "editor/state/choice_dialogs.h"
#include "editor/state/configure_wizards.h"
#include "editor/state/drawing_choosers.h"
#include "editor/state/help_windows.h"
#include "editor/state/library_windows.h"
#include "editor/tools/draw/drawing_options.h"
#include "editor/tools/trackers/transform_tracker.h"
#include "formats/fun/movie/paste_to_file.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/vertex_outline.h"
#include "model/tween/movie_stepper.h"

namespace glim::editor {

namespace {

inline constexpr const char* kAddSceneCaption = "Add Scene";
inline constexpr const char* kRenameSceneCaption = "Rename Scene";

// Enabled and Execute share this test. The scene switch in Execute has no case for ID_CHANGE_SCENE
// and lets it fall to default, so an id added here needs its own case there, or it would open the
// scene chooser.
bool IsSceneMenuCommand(int id) {
    return id == cmd::ID_ADD_SCENE || id == cmd::ID_DELETE_SCENE || id == cmd::ID_RENAME_SCENE ||
           id == cmd::ID_CHANGE_SCENE;
}

// These four finish in one call with no dragging, so Execute clears the armed tracker before
// running them.
bool IsOneStepTransform(int id) {
    return id == cmd::ID_FLIP_HORIZONTALLY || id == cmd::ID_FLIP_VERTICALLY || id == cmd::ID_ROTATE_LEFT_90 ||
           id == cmd::ID_ROTATE_RIGHT_90;
}

// Only the answer of BorderOfCommand matters here; width and factor are there because the call
// needs somewhere to write, and they are thrown away. Execute calls it again when it wants the
// values.
bool IsFillOrBorderCommand(int id) {
    int width = 0;
    float factor = 1.0f;
    return id == cmd::ID_FILLED_SHAPE || id == cmd::ID_TRANSPARENT_FILL || BorderOfCommand(id, width, factor);
}

// The same ids stand in the list that Register builds. An id added only there gets no value from
// Enabled through this test, and one added only here is never routed to this stage by the
// registry.
bool IsHelpMenuCommand(int id) {
    switch (id) {
        case cmd::ID_APP_ABOUT:
        case cmd::ID_HELP_TOPICS:
        case cmd::ID_HELP_WEBSITE:
        case cmd::ID_HELP_EMAIL_US:
        case cmd::ID_HELP_SUPPORT_FORUM:
        case cmd::ID_HELP_TUTORIALS:
        case cmd::ID_HELP_EXAMPLES:
        case cmd::ID_HELP_TRADEWELL:
        case cmd::ID_HELP_TIP_OF_THE_DAY:
        case cmd::ID_HELP_FAQ:
        case cmd::ID_FILE_CONFIGURE:
        case cmd::ID_ADD_TO_WEB_PAGE_WIZARD:
        case cmd::ID_DIAGNOSE_SERVER_WIZARD:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Claims for this stage the ids the registry will send to RunCommand. Claiming an id is not
// enough: Enabled must also give a value for it, otherwise Execute reports it as not handled and
// does nothing.
void EditingStage::Register(CommandRegistry& registry) {
    std::vector<int> ids = InsertCommandIds();
    // Delete Shapes is the clipboard commands', which run its deletion here.
    for (int id : ShapeCommandIds())
        if (id != cmd::ID_DELETE_SHAPES) ids.push_back(id);
    ids.insert(ids.end(), {cmd::ID_ADD_SCENE,
                           cmd::ID_DELETE_SCENE,
                           cmd::ID_RENAME_SCENE,
                           cmd::ID_CHANGE_SCENE,
                           cmd::ID_APP_ABOUT,
                           cmd::ID_HELP_TOPICS,
                           cmd::ID_HELP_WEBSITE,
                           cmd::ID_HELP_EMAIL_US,
                           cmd::ID_HELP_SUPPORT_FORUM,
                           cmd::ID_HELP_TUTORIALS,
                           cmd::ID_HELP_EXAMPLES,
                           cmd::ID_HELP_TRADEWELL,
                           cmd::ID_HELP_TIP_OF_THE_DAY,
                           cmd::ID_HELP_FAQ,
                           cmd::ID_FILE_CONFIGURE,
                           cmd::ID_ADD_TO_WEB_PAGE_WIZARD,
                           cmd::ID_DIAGNOSE_SERVER_WIZARD,
                           cmd::ID_CONVERT_TO_KEY_FRAME,
                           cmd::ID_PASTE_SHAPES_TO_FILE,
                           cmd::ID_PASTE_FRAMES_TO_FILE});
    registry.Handle(ids, *this);
}

// Only the two fill commands carry a check mark, so IsCommandChecked can treat any id other than
// Filled Shape as Transparent Fill.
void EditingStage::RegisterChecks(CommandRegistry& registry) {
    registry.Check({cmd::ID_FILLED_SHAPE, cmd::ID_TRANSPARENT_FILL}, *this);
}

// The two marks exclude each other, both being read from the one flag: with m_bFilled true Filled
// Shape is checked and Transparent Fill is not, and after a toggle it is the other way round.
bool EditingStage::IsCommandChecked(int commandId) const {
    return commandId == cmd::ID_FILLED_SHAPE ? m_Frame.m_bFilled : !m_Frame.m_bFilled;
}

// The registry's way into Execute. The handled answer is dropped, since the registry sends only
// ids claimed in Register. A caller that must not update the view, or must know whether the id
// belongs here, needs Execute itself.
bool EditingStage::RunCommand(int commandId) {
    bool handled = false;
    const bool done = Execute(commandId, handled);
    // Title and view follow whatever the command did, also when it was cancelled half-way.
    m_Frame.InvalidateView();
    return done;
}

namespace {

// The window as the scene and help commands see it.
class ControllerShell : public SceneShell, public HelpShell {
public:
    explicit ControllerShell(MainWindowController& frame) : m_Frame(frame) {}
    bool IsPlaying() const override { return m_Frame.Preview().IsPlaying(); }
    void PrepareForCommand() override { m_Frame.PrepareForCommand(1, 1); }
    // The scene's first key frame becomes the current one; how many frames the scene has makes no
    // difference to what is shown.
    void ShowSceneFrames(int first, int /*count*/) override { m_Frame.GoToKeyFrame(first); }
    void ShowAbout() override {
        if (m_Frame.helpWindows) m_Frame.helpWindows->About();
    }
    void ShowTipOfTheDay() override {
        if (m_Frame.helpWindows) m_Frame.helpWindows->TipOfTheDay();
    }
    // The editor:: qualifier is needed: inside the class the plain name finds this one-argument
    // member, which hides the free function. The window pointer is passed on even when it is null.
    void ShowHelpTopic(const std::string& topic) override { editor::ShowHelpTopic(m_Frame.helpWindows, topic); }
    void RunWizard(int commandId) override {
        ConfigureWizards* wizards = m_Frame.configureWizards;
        // Configure is taken before the null test below because its waiting question must be asked
        // even when the window has set no wizards. The other two wizards simply do nothing then.
        if (commandId == cmd::ID_FILE_CONFIGURE) {
            if (wizards) wizards->Configure();
            // A first start's next question comes once this wizard has closed.
            m_Frame.App().AskWaitingGuideQuestion();
            return;
        }
        if (!wizards) return;
        if (commandId == cmd::ID_DIAGNOSE_SERVER_WIZARD)
            wizards->DiagnoseServer();
        else if (commandId == cmd::ID_ADD_TO_WEB_PAGE_WIZARD) {
            m_Frame.Commands().Wizard().ResetWizardStep();
            wizards->AddToWebPage();
        }
    }

private:
    MainWindowController& m_Frame;
};

// The window as the insert commands see it.
class ControllerInsertShell : public InsertShell {
public:
    explicit ControllerInsertShell(MainWindowController& frame) : m_Frame(frame) {}
    bool IsPlaying() const override { return m_Frame.Preview().IsPlaying(); }
    bool IsBonesMode() const override { return m_Frame.IsBonesState(); }
    int CurrentFrame() const override { return m_Frame.GetCurrentFrameIndex(); }
    // Zeros, unlike the scene shell's ones: the history lists and pending tool windows close, but
    // the armed tool or tracker and the point mode survive an insert.
    void PrepareForCommand() override { m_Frame.PrepareForCommand(0, 0); }
    // An insert closes the properties panel and leaves it closed.
    void HidePanes() override { m_Frame.Panes().ClosePane(PaneWindow::PropertiesPanel); }
    // What the insert added shows in the score and the lists at once.
    void RestorePanes() override {
        m_Frame.Score().MarkShapeRows();
        m_Frame.Score().MarkEffectRows();
        m_Frame.Panes().RefreshPane(PaneWindow::ShapeList);
        m_Frame.Panes().RefreshPane(PaneWindow::MovieOverview);
    }
    void GoToKeyFrame(int index) override { m_Frame.GoToKeyFrame(index); }
    // Without library dialogs the answer is 2, which makes the insert end as cancelled.
    // InsertMovie and TextEffectsTemplates answer the same way, while the story board returns
    // nothing and is just skipped.
    int RunGallery(GalleryModel& gallery) override {
        return m_Frame.libraryDialogs ? m_Frame.libraryDialogs->Gallery(gallery) : 2;
    }
    int RunInsertMovie(InsertMovieModel& dialog) override {
        return m_Frame.libraryDialogs ? m_Frame.libraryDialogs->InsertMovie(dialog) : 2;
    }
    void RunStoryBoard(StoryBoardModel& board) override {
        if (m_Frame.libraryDialogs) m_Frame.libraryDialogs->StoryBoard(board);
    }
    int RunTextEffectsTemplates(TextTemplatesRun& run) override {
        return m_Frame.libraryDialogs ? m_Frame.libraryDialogs->TextEffectsTemplates(run) : 2;
    }
    bool IsBusy() const override { return m_Frame.m_bBusy; }
    // Goes through the window's whole command path rather than this stage, and runs nested inside
    // the insert that calls it. Commands posted meanwhile wait until the outermost one has
    // returned.
    void AddNewSprite() override { m_Frame.ExecuteCommand(cmd::ID_ADD_MOVIE_CLIP); }

private:
    MainWindowController& m_Frame;
};

// A missing scene still gets an entry, an empty name, so that positions in the list stay equal to
// scene indices. The chooser's answer goes straight to ChangeScene as an index: were scene 1 of
// three left out, picking the last row would give 1 instead of 2.
std::vector<std::string> SceneNames(const SceneList& scenes) {
    std::vector<std::string> names;
    for (int i = 0; i < scenes.GetSceneCount(); ++i)
        names.push_back(scenes.GetScene(i) ? scenes.GetScene(i)->GetName() : std::string());
    return names;
}

// Line Style asks for the style first, opened on the last selected shape's style and widest
// width; the answer becomes the window's and the command applies it. False when the key frame
// has no shapes or the chooser was cancelled.
bool AskLineStyle(MainWindowController& frame) {
    // This comes before the shapes are read, so a running tracker or point mode has ended by then.
    // It also means that cancelling the chooser does not bring the tracker back.
    frame.PrepareForCommand(1, 1);
    CKeyFrame* kf = frame.CurrentKeyFrame();
    if (!kf || kf->GetShapeCount() < 1) return false;
    paint::PaintSettings& paint = frame.Paint();
    int style = paint.lineStyle;
    int widest = paint.widestLineWidth;
    // Runs from the highest index down and stops at the first selected, editable shape: with
    // shapes 0 and 2 of four selected, shape 2 decides. If that shape has no outline the search
    // does not go on to shape 0; the window's own style and width stay as the starting values.
    for (int i = kf->GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s || !s->IsSelectedAndEditable()) continue;
        if (const VertexOutline* outline = s->Outline()) {
            style = outline->GetLineStyleValue();
            widest = outline->GetWidestLineWidthValue();
        }
        break;
    }
    LineStyleChoice choice = LineStyleChoice::For(style, widest);
    // A missing chooser is not a cancel here: the choice as preselected is applied.
    // AskBorderThickness differs, giving up when there is no chooser.
    if (frame.drawingChoosers && !frame.drawingChoosers->LineStyle(choice)) return false;
    paint.lineStyle = choice.style;
    paint.widestLineWidth = choice.WidestWidth();
    return true;
}

// Border Thickness asks for the width on the window's own; OK makes it the window's, which the
// border command then applies. The chooser reuses the count chooser's window.
bool AskBorderThickness(MainWindowController& frame) {
    ShapeCountChoice choice = LineThicknessChoice(frame.Paint().borderWidth);
    if (!frame.drawingChoosers || !frame.drawingChoosers->ShapeCount(choice)) return false;
    frame.Paint().borderWidth = choice.Value();
    return true;
}

}  // namespace

// Answers two questions at once. No value means the id is not this stage's; true or false means it
// is, and whether it may run now. Execute relies on that difference to set handled, so an unknown
// id must never be answered with false.
std::optional<bool> EditingStage::Enabled(int commandId) const {
    const CommandContext context(m_Frame);
    if (IsInsertCommand(commandId)) return context.AllowsRuleOf(commandId);
    // A shape command is recognised by having an undo name. That takes in Delete Shapes too, which
    // Register leaves out, so it can still be run here by a direct call to Execute.
    const bool known = ShapeCommandUndoName(commandId) || IsSceneMenuCommand(commandId) ||
                       IsHelpMenuCommand(commandId) || commandId == cmd::ID_CONVERT_TO_KEY_FRAME ||
                       commandId == cmd::ID_PASTE_SHAPES_TO_FILE || commandId == cmd::ID_PASTE_FRAMES_TO_FILE;
    if (!known) return std::nullopt;
    // The support forum is offered only while the window knows its address.
    if (commandId == cmd::ID_HELP_SUPPORT_FORUM) return !m_Frame.Preview().IsPlaying() && !m_Frame.m_Web.forum.empty();
    if (IsHelpMenuCommand(commandId)) return context.AllowsRuleOf(commandId);
    // The border widths are numbered in ranges: the family's rule stands for them.
    if (IsFillOrBorderCommand(commandId))
        return context.AllowsRuleOf(commandId, {cmd::EnableGuard::NotPlaying, cmd::EnableNeed::Movie});
    // Delete Shapes is enabled by the frame stage; its deletion here still wants a selected
    // shape while idle.
    if (commandId == cmd::ID_DELETE_SHAPES)
        return context.Allows({cmd::EnableGuard::Idle, cmd::EnableNeed::ShapeSelected});
    return context.AllowsRuleOf(commandId);
}

bool EditingStage::Execute(int commandId, bool& handled) {
    MainWindowController& frame = m_Frame;
    // An unknown id leaves handled false, so the caller may look elsewhere; a known but disabled
    // one sets handled to true and still returns false. A false result alone therefore does not
    // tell the two apart.
    const std::optional<bool> enabled = Enabled(commandId);
    handled = enabled.has_value();
    if (!enabled || !*enabled) return false;
    ControllerShell shell(frame);
    // Help commands are run before the document is touched, as they take none. From the next line
    // on, the document and its movie are dereferenced without a test, so the enable rule of every
    // other command has to refuse it while there is no document.
    if (IsHelpMenuCommand(commandId)) return ExecuteHelpCommand(commandId, shell, frame.m_Web, frame.m_Opener);
    CFunDoc& doc = *frame.Document();
    if (IsInsertCommand(commandId)) {
        ControllerInsertShell insertShell(frame);
        return ExecuteInsertCommand(doc, frame.App(), commandId, insertShell);
    }
    CFunMovie& movie = *doc.GetCurrentMovie();

    // Both questions come before the paint settings are gathered below, because their answers are
    // stored in those settings. A cancel returns here, before the document is changed or marked
    // modified.
    if (commandId == cmd::ID_LINE_STYLE && !AskLineStyle(frame)) return false;
    if (commandId == cmd::ID_BORDER_THICKNESS && !AskBorderThickness(frame)) return false;
    if (ShapeCommandUndoName(commandId)) {
        if (IsOneStepTransform(commandId)) {
            // The flips show on the palettes' transform button; no tracker stays armed.
            if (commandId == cmd::ID_FLIP_HORIZONTALLY || commandId == cmd::ID_FLIP_VERTICALLY)
                frame.Commands().Trackers().UpdateTransformButton(commandId);
            frame.m_Tools.currentTracker = 0;
            if (CKeyFrame* kf = frame.CurrentKeyFrame())
                frame.Commands().Trackers().transformFrameState = kf->RememberSelectedPositions() != 0;
        }
        // The range goes into the command and comes back: its askOtherFrames may be changed on the
        // way and is copied to the window afterwards.
        FrameRangeState range = TrackerRangeState(frame);
        ArrangeView view;
        view.zoom = frame.Stage().Zoom();
        view.movieWidth = static_cast<int>(doc.m_Settings.m_nMovieWidth);
        view.movieHeight = static_cast<int>(doc.m_Settings.m_nMovieHeight);
        view.mainMovie = frame.IsMainMovieCurrent();
        view.stageOffset = doc.GetStageOffset();
        paint::PaintSettings& paint = frame.Paint();
        ShapeCommandContext context{movie, doc, range, view, paint};
        context.askInstanceEdits = frame.App().m_bChangeAllInstances != 0;
        context.editingSymbol = frame.IsSymbolState();
        // Starts from the window's current width, which for Border Thickness is the one just
        // chosen in the dialog.
        int width = paint.borderWidth;
        float factor = 1.0f;
        if (BorderOfCommand(commandId, width, factor)) {
            // A border command makes its width the window's current one.
            paint.borderWidth = width;
            paint.borderWidthScale = factor;
            context.paint = paint;
        }
        // Kept apart from commandId, since Filled Shape may run as another command while the tests
        // below still need the id that was asked for.
        int runId = commandId;
        if (IsFillOrBorderCommand(commandId)) {
            // Symbol instances ask again whether every instance may change.
            frame.PrepareForCommand(1, 1);
            frame.m_bRefreshHandles = true;
            frame.m_bHandlesShown = false;
        }
        if (commandId == cmd::ID_FILLED_SHAPE || commandId == cmd::ID_TRANSPARENT_FILL) {
            frame.m_Tools.currentTracker = 0;
            frame.m_Tools.cursor = 0;
        }
        // The flag is turned over first and its new value picks the command: from true it becomes
        // false and Transparent Fill runs, from false it becomes true and Filled Shape runs. The
        // flag stays turned even if the command then returns false.
        if (commandId == cmd::ID_FILLED_SHAPE) {
            // Filled Shape is a toggle: set, it fills the selection; cleared, it takes the fill away.
            frame.m_bFilled = !frame.m_bFilled;
            if (!frame.m_bFilled) runId = cmd::ID_TRANSPARENT_FILL;
        }
        const bool done = ExecuteShapeCommand(runId, context);
        // The question is asked once per visit of a key frame.
        frame.m_bAskOtherFrames = range.askOtherFrames;
        // Only a command that did something marks the document modified, whereas the selection
        // flags are worked out again in either case.
        if (done) doc.SetModifiedFlag(true);
        frame.Selection().UpdateSelectionFlags();
        return done;
    }

    if (IsSceneMenuCommand(commandId)) {
        SceneList& scenes = *doc.GetScenes();
        SceneTarget target{scenes, movie, doc, shell};
        switch (commandId) {
            case cmd::ID_ADD_SCENE: {
                const std::optional<std::string> name =
                    frame.choiceDialogs ? frame.choiceDialogs->AskText(kAddSceneCaption, "") : std::nullopt;
                // Only a missing name, from a cancel or from having no dialogs, stops here. An
                // empty text is still an answer and is passed on to AddScene; Rename Scene below
                // works alike.
                return name && AddScene(target, *name, frame.GetCurrentFrameIndex());
            }
            case cmd::ID_RENAME_SCENE: {
                const CScene* scene = scenes.GetScene(scenes.GetCurrentScene());
                const std::optional<std::string> name =
                    frame.choiceDialogs
                        ? frame.choiceDialogs->AskText(kRenameSceneCaption, scene ? scene->GetName() : "")
                        : std::nullopt;
                return name && RenameScene(target, *name);
            }
            case cmd::ID_DELETE_SCENE:
                return DeleteScene(target);
            default: {
                const std::optional<int> chosen =
                    frame.choiceDialogs ? frame.choiceDialogs->ChooseScene(SceneNames(scenes), scenes.GetCurrentScene())
                                        : std::nullopt;
                // The optional is tested, not the number in it, because 0 is a valid choice: the
                // first scene.
                if (!chosen) return false;
                ChangeScene(target, *chosen);
                return true;
            }
        }
    }

    switch (commandId) {
        case cmd::ID_CONVERT_TO_KEY_FRAME:
            // The conversion is done by the preview's own stepper, and its numeric result becomes
            // true for anything but 0.
            return frame.Preview().Stepper()->ConvertTweenToKeyFrame(doc.IsMovieFlagSet(), frame.IsBonesState()) != 0;
        case cmd::ID_PASTE_SHAPES_TO_FILE:
        case cmd::ID_PASTE_FRAMES_TO_FILE:
            return PasteToFile(doc, movie);
        default:
            return ExecuteMovieCommand(doc, commandId);
    }
}

}  // namespace glim::editor
