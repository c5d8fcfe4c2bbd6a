/*
 * Lets a test answer or record the dialogs, wizards, choosers and window bars that the editor
 * would open. Each fake stores the pointer it finds, puts itself there, and restores the pointer
 * on destruction if it is still the one bound. Most unset functions give a fixed answer without
 * consulting the earlier family; the window shell at the end instead passes them on. The commands
 * or context a fake is bound to must outlive it, and fakes on the same pointer must go in reverse
 * order of making.
 */
#pragma once
// Fakes of the dialog families the window binds: each binds itself to its commands for its own
// lifetime and hands every call to a function the test sets (unset: Cancel, nothing opened).

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "editor/commands/effect_commands.h"
#include "editor/commands/play_page_dialogs.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/commands/wizard_launcher.h"
#include "editor/context/editor_context.h"
#include "editor/state/drawing_choosers.h"
#include "editor/state/effect_dialogs.h"
#include "editor/state/library_windows.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/preloader_tween_dialogs.h"
#include "editor/table/command_ids.h"
#include "editor/tools/play_page_commands.h"

namespace glim::test {

// Each Effects menu dialog reports the menu command that opens it.
struct FakeEffectDialogs final : editor::EffectDialogs {
    // m_before has to take the old pointer before the body replaces it, or the destructor would
    // put the fake itself back.
    explicit FakeEffectDialogs(editor::EffectCommands& commands) : m_commands(commands), m_before(commands.dialogs) {
        commands.dialogs = this;
    }
    // The check keeps a fake that goes late from removing dialogs bound after it.
    ~FakeEffectDialogs() override {
        if (m_commands.dialogs == this) m_commands.dialogs = m_before;
    }

    // The arguments are those of EffectOptions in order: the kind, the title, the starting values
    // and showAddFrames. An unset function means Cancel.
    std::function<std::optional<CannedEffectValues>(CannedEffectKind, const std::string&, const CannedEffectValues&,
                                                    bool)>
        options;
    // Shared by the dialogs that work on a shape and return nothing, told apart by the command id.
    // EffectOptions and DropShadowWindow have functions of their own and are not reported here.
    std::function<void(int commandId, CShapeParent&)> opened;
    // OK with the values the dialog starts from, without lengthening the movie.
    void AcceptWithoutAddedFrames() {
        // Replaces whatever options held before. It captures nothing and works from a copy of the
        // start values: a start with addFrames 20 comes back with addFrames 0 and the other fields
        // unchanged.
        options = [](CannedEffectKind, const std::string&, const CannedEffectValues& start, bool) {
            CannedEffectValues v = start;
            v.addFrames = 0;
            return std::optional<CannedEffectValues>(v);
        };
    }

    std::optional<CannedEffectValues> EffectOptions(CannedEffectKind kind, const std::string& title,
                                                    const CannedEffectValues& start, bool showAddFrames) override {
        return options ? options(kind, title, start, showAddFrames) : std::nullopt;
    }
    // One dialog serves two menu commands, so the flag picks the id: true reports
    // ID_EFFECT_SPIN_ROTATE, false ID_EFFECT_FADE_SIZE.
    void EffectSwitches(CShapeParent& shape, bool spinRotate) override {
        Open(spinRotate ? editor::cmd::ID_EFFECT_SPIN_ROTATE : editor::cmd::ID_EFFECT_FADE_SIZE, shape);
    }
    void Filters(CShapeParent& shape) override { Open(editor::cmd::ID_EFFECT_FILTERS, shape); }
    void BlendMode(CShapeParent& shape) override { Open(editor::cmd::ID_EFFECT_BLEND_MODE, shape); }
    void MotionScript(CShapeParent& shape) override { Open(editor::cmd::ID_EFFECT_MOTION_SCRIPT, shape); }
    void Effect3d(CShapeParent& shape) override { Open(editor::cmd::ID_EFFECT_3D, shape); }
    // The drop shadow window, on the shape it opens on.
    std::function<void(ShapeByFrame&)> dropShadow;
    // Opens on a ShapeByFrame rather than a CShapeParent, so it cannot go through Open and has a
    // separate function.
    void DropShadowWindow(ShapeByFrame& shape) override {
        if (dropShadow) dropShadow(shape);
    }

private:
    // The one place where the shape dialogs test the function, so a test that does not care about
    // them may leave it unset.
    void Open(int commandId, CShapeParent& shape) {
        if (opened) opened(commandId, shape);
    }
    editor::EffectCommands& m_commands;
    editor::EffectDialogs* m_before;
};

// Covers playing a movie and putting it on a web page. Questions to the user return an optional or
// a code, and windows that just open return nothing.
struct FakePlayPageDialogs final : editor::PlayPageDialogs {
    // Binding happens in the constructor, so commands run after this line already reach the fake,
    // with its functions still empty.
    explicit FakePlayPageDialogs(editor::PlayPageCommands& commands)
        : m_commands(commands), m_before(commands.dialogs) {
        commands.dialogs = this;
    }
    // Gives the commands back their earlier dialogs, null included, unless others have been bound
    // meanwhile.
    ~FakePlayPageDialogs() override {
        if (m_commands.dialogs == this) m_commands.dialogs = m_before;
    }

    std::function<void(const std::string& page, int width, int height, const std::string& caption)> playWindow;
    // The two ints form one answer, so a portion is either given whole or cancelled with nullopt.
    std::function<std::optional<std::pair<int, int>>()> choosePortion;
    std::function<std::optional<SwfHtmlExport>(const std::string&)> exportSwfHtml;
    std::function<std::optional<int>()> addToPageMethod;
    std::function<void()> copyPasteCode;
    // Gets both the page model and the shell by reference, so a function can carry out the steps
    // of the window on the model and pass the shell along.
    std::function<void(editor::AddMovieToPage&, editor::PlayShell&)> rewritePage;
    // Returns a plain code, which WebInterfaces hands to the command without interpreting it.
    std::function<int(editor::WebInterfacesModel&)> webInterfaces;
    std::function<std::optional<editor::MovieSizeChoice>(const editor::MovieSizeChoice&)> movieSize;
    std::function<std::optional<int>(int)> movieSpeed;
    std::function<std::optional<std::string>(const std::string&)> playDirectory;

    void PlayWindow(const std::string& page, int width, int height, const std::string& caption) override {
        if (playWindow) playWindow(page, width, height, caption);
    }
    std::optional<std::pair<int, int>> ChoosePortion() override {
        return choosePortion ? choosePortion() : std::nullopt;
    }
    std::optional<SwfHtmlExport> ExportSwfHtml(const std::string& defaultName) override {
        return exportSwfHtml ? exportSwfHtml(defaultName) : std::nullopt;
    }
    std::optional<int> AddToPageMethod() override { return addToPageMethod ? addToPageMethod() : std::nullopt; }
    void CopyPasteCode() override {
        if (copyPasteCode) copyPasteCode();
    }
    void RewritePage(editor::AddMovieToPage& model, editor::PlayShell& shell) override {
        if (rewritePage) rewritePage(model, shell);
    }
    // An int has no empty state to stand for Cancel, so unset it answers 2, the Cancel code the
    // library dialogs below also use.
    int WebInterfaces(editor::WebInterfacesModel& model) override { return webInterfaces ? webInterfaces(model) : 2; }
    std::optional<editor::MovieSizeChoice> MovieSize(const editor::MovieSizeChoice& current) override {
        return movieSize ? movieSize(current) : std::nullopt;
    }
    // The function gets the current rate and returns the new one; nullopt means the user chose
    // none.
    std::optional<int> MovieSpeed(int rate) override { return movieSpeed ? movieSpeed(rate) : std::nullopt; }
    std::optional<std::string> PlayDirectory(const std::string& folder) override {
        return playDirectory ? playDirectory(folder) : std::nullopt;
    }

private:
    editor::PlayPageCommands& m_commands;
    editor::PlayPageDialogs* m_before;
};

// Besides its dialogs this family has FocusView, which a test can count or ignore.
struct FakePreloaderTweenDialogs final : editor::PreloaderTweenDialogs {
    explicit FakePreloaderTweenDialogs(editor::PublishDialogCommands& commands)
        : m_commands(commands), m_before(commands.dialogs) {
        commands.dialogs = this;
    }
    // Without this the publish commands would keep a pointer to a destroyed fake.
    ~FakePreloaderTweenDialogs() override {
        if (m_commands.dialogs == this) m_commands.dialogs = m_before;
    }

    std::function<void(CFunDoc&)> preloader;
    std::function<std::optional<int>(int)> defaultTweens;
    // Uses the editor's own runner type instead of a std::function spelled here; TweenSettings
    // tests it before calling it, so it may stay empty.
    editor::TweenDialogRunner tweenSettings;
    std::function<void()> focusView;

    void Preloader(CFunDoc& doc) override {
        if (preloader) preloader(doc);
    }
    // Takes the present tween count and returns the replacement; when unset, nullopt cancels.
    std::optional<int> DefaultTweens(int tweens) override {
        return defaultTweens ? defaultTweens(tweens) : std::nullopt;
    }
    // The model is changed in place, so a function sets its fields and returns true for OK. False,
    // also the unset answer, stands for Cancel.
    bool TweenSettings(editor::TweenSettingsModel& model) override { return tweenSettings && tweenSettings(model); }
    void FocusView() override {
        if (focusView) focusView();
    }

private:
    editor::PublishDialogCommands& m_commands;
    editor::PreloaderTweenDialogs* m_before;
};

// Bound to the launcher, so starting a wizard in a test gives an answer at once instead of waiting
// for a user.
struct FakeWizardDialogs final : editor::WizardDialogs {
    // The launcher is kept by reference for the destructor and must still exist then.
    explicit FakeWizardDialogs(editor::WizardLauncher& launcher) : m_launcher(launcher), m_before(launcher.dialogs) {
        launcher.dialogs = this;
    }
    ~FakeWizardDialogs() override {
        if (m_launcher.dialogs == this) m_launcher.dialogs = m_before;
    }

    using Values = std::function<std::optional<editor::MovieFrameValues>(const editor::MovieFrameValues&)>;
    // Shares its type with slideShowWizard: both take the starting frame values and return a full
    // set, so one function can serve both.
    Values movieSettings;
    Values slideShowWizard;
    std::function<bool()> textEffectsWizard;
    std::function<bool()> imageEffectsWizard;

    // Nothing is written to start; a cancelled dialog therefore cannot leave half-changed values
    // behind.
    std::optional<editor::MovieFrameValues> MovieSettings(const editor::MovieFrameValues& start) override {
        return movieSettings ? movieSettings(start) : std::nullopt;
    }
    std::optional<editor::MovieFrameValues> SlideShowWizard(const editor::MovieFrameValues& start) override {
        return slideShowWizard ? slideShowWizard(start) : std::nullopt;
    }
    // True means the wizard was finished; an unset function gives false without being called.
    bool TextEffectsWizard() override { return textEffectsWizard && textEffectsWizard(); }
    bool ImageEffectsWizard() override { return imageEffectsWizard && imageEffectsWizard(); }

private:
    editor::WizardLauncher& m_launcher;
    editor::WizardDialogs* m_before;
};

// Every library dialog answers Cancel (2) unless the test says otherwise.
struct FakeLibraryDialogs final : editor::LibraryDialogs {
    // The pointer lies in the editor context itself rather than in a command group, so whatever
    // opens a library dialog through this context reaches the fake.
    explicit FakeLibraryDialogs(editor::EditorContext& controller)
        : m_controller(controller), m_before(controller.libraryDialogs) {
        controller.libraryDialogs = this;
    }
    // Compared with the context's current pointer first, so an order of nesting where a later fake
    // is still bound does not unbind that one.
    ~FakeLibraryDialogs() override {
        if (m_controller.libraryDialogs == this) m_controller.libraryDialogs = m_before;
    }

    // The int is passed through as the dialog's result, so a function returns the code the command
    // expects and may fill in the model beforehand.
    std::function<int(editor::GalleryModel&)> gallery;
    std::function<int(editor::InsertMovieModel&)> insertMovie;
    std::function<int(editor::TextTemplatesRun&)> textEffectsTemplates;
    std::function<void(editor::StoryBoardModel&)> storyBoard;

    int Gallery(editor::GalleryModel& model) override { return gallery ? gallery(model) : 2; }
    int InsertMovie(editor::InsertMovieModel& model) override { return insertMovie ? insertMovie(model) : 2; }
    // The run is handed over by reference, so a function can drive it as the window would before
    // giving its result.
    int TextEffectsTemplates(editor::TextTemplatesRun& run) override {
        return textEffectsTemplates ? textEffectsTemplates(run) : 2;
    }
    // Has no result to cancel with; unset, the board is left as it was.
    void StoryBoard(editor::StoryBoardModel& board) override {
        if (storyBoard) storyBoard(board);
    }

private:
    editor::EditorContext& m_controller;
    editor::LibraryDialogs* m_before;
};

// Unset, Add Clip Art continues and Line Style applies the style offered, as the commands do
// without a window; the other choosers answer Cancel.
struct FakeDrawingChoosers final : editor::DrawingChoosers {
    // Also bound in the editor context, beside the library dialogs; the two pointers are separate,
    // so both fakes can be in place together.
    explicit FakeDrawingChoosers(editor::EditorContext& controller)
        : m_controller(controller), m_before(controller.drawingChoosers) {
        controller.drawingChoosers = this;
    }
    ~FakeDrawingChoosers() override {
        if (m_controller.drawingChoosers == this) m_controller.drawingChoosers = m_before;
    }

    // To make Add Clip Art stop, set a function that returns false; leaving it empty makes the
    // command continue.
    std::function<bool(editor::AddClipArtModel&)> addClipArt;
    std::function<bool(editor::ShapeCountChoice&)> shapeCount;
    std::function<bool(editor::LineStyleChoice&)> lineStyle;
    std::function<bool(editor::EaseChooser&)> ease;
    std::function<bool(editor::EmbedFontChoice&)> embedFont;

    // The negation turns the default round: unset, !addClipArt is true and the right side is
    // skipped, giving true. Once set, the left side is false and the function's answer counts.
    bool AddClipArt(editor::AddClipArtModel& model) override { return !addClipArt || addClipArt(model); }
    // Here unset gives false and the choice keeps its values, the opposite default to the line
    // above.
    bool ShapeCount(editor::ShapeCountChoice& choice) override { return shapeCount && shapeCount(choice); }
    // Unset, the choice is not touched before true is returned, which is why the style offered is
    // the one applied.
    bool LineStyle(editor::LineStyleChoice& choice) override { return !lineStyle || lineStyle(choice); }
    bool Ease(editor::EaseChooser& chooser) override { return ease && ease(chooser); }
    bool EmbedFont(editor::EmbedFontChoice& choice) override { return embedFont && embedFont(choice); }

private:
    editor::EditorContext& m_controller;
    editor::DrawingChoosers* m_before;
};

// The main window's bars and palettes. An unset function goes to the shell bound before (the
// window's, in a window test), else does what the editor does without a window.
struct FakeMainWindowShell final : editor::MainWindowShell {
    // The earlier shell is not just restored later but also called for unset functions, so it must
    // stay alive while the fake is bound.
    explicit FakeMainWindowShell(editor::EditorContext& controller)
        : m_controller(controller), m_before(controller.windowShell) {
        controller.windowShell = this;
    }
    // Puts the earlier shell back if this fake is still the current one.
    ~FakeMainWindowShell() override {
        if (m_controller.windowShell == this) m_controller.windowShell = m_before;
    }

    std::function<void()> documentChanged;
    std::function<void()> closeMainWindow;
    std::function<void(const std::string&)> statusText;
    // The arguments follow the override's order, show before stepButtons; both are bool, so
    // swapping them in a test would compile unnoticed.
    std::function<void(bool show, bool stepButtons)> singleStepBar;
    std::function<void(bool show)> levelBar;
    std::function<void(const std::string& title)> playbackNavBar;
    std::function<void()> editingNavBar;
    std::function<void(const std::string& frame, const std::string& tween)> stepPosition;
    std::function<void(int position, int range)> stepProgress;
    std::function<void(editor::EditLevel, const std::string& name, const std::string& parentLabel)> levelBars;
    std::function<void(const std::string&)> stateTitle;
    std::function<void(const std::string& shapeName)> bonesEntered;
    std::function<void()> bonesLeft;
    std::function<void(const std::string&)> bonesStep;
    std::function<void(bool shown)> bonesPalette;
    // One of the functions that answer a question, like modalOpen, toolsPaletteVisible and
    // propertiesOpen. Their overrides spell out the order of choice, because Call returns nothing.
    std::function<int()> wizardSelection;
    std::function<void()> wizardTitle;
    std::function<void()> editingBars;
    std::function<void(int levelCommand)> skillLevel;
    std::function<void(bool on)> openGL;
    // Lets a test pretend that a modal dialog is open, or is not, whatever the earlier shell would
    // say.
    std::function<bool()> modalOpen;
    std::function<bool()> toolsPaletteVisible;
    std::function<void(int page)> palettePage;
    std::function<void(int scopeCommand)> scope;
    std::function<void(int commandId, const std::string& text)> menuText;
    std::function<void(editor::PaletteButton, int commandId, int image)> paletteImage;
    std::function<void(bool auxPalette, int image, int commandId)> transformButton;
    std::function<void(int commandId, int image, int page)> freehandPalette;
    std::function<void(ColorRef start)> unselectedPointColour;
    std::function<void()> openNumeric;
    std::function<void()> closeNumeric;
    std::function<bool()> propertiesOpen;
    std::function<void()> closePopup;
    // The items come by const reference; a test that checks them later should copy them.
    std::function<void(const std::vector<editor::ScenePopupItem>&)> scenePopup;

    // Names the shell's own method beside the function, so that Call can repeat the same request
    // on the earlier shell.
    void DocumentChanged() override { Call(documentChanged, &MainWindowShell::DocumentChanged); }
    void CloseMainWindow() override { Call(closeMainWindow, &MainWindowShell::CloseMainWindow); }
    void ShowStatusText(const std::string& text) override { Call(statusText, &MainWindowShell::ShowStatusText, text); }
    void ShowSingleStepBar(bool show, bool stepButtons) override {
        Call(singleStepBar, &MainWindowShell::ShowSingleStepBar, show, stepButtons);
    }
    void ShowLevelBar(bool show) override { Call(levelBar, &MainWindowShell::ShowLevelBar, show); }
    void ShowPlaybackNavBar(const std::string& title) override {
        Call(playbackNavBar, &MainWindowShell::ShowPlaybackNavBar, title);
    }
    void ShowEditingNavBar() override { Call(editingNavBar, &MainWindowShell::ShowEditingNavBar); }
    void ShowStepPosition(const std::string& frame, const std::string& tween) override {
        Call(stepPosition, &MainWindowShell::ShowStepPosition, frame, tween);
    }
    void ShowStepProgress(int position, int range) override {
        Call(stepProgress, &MainWindowShell::ShowStepProgress, position, range);
    }
    // The level and both names are passed on as they are; the fake keeps no record, so a test that
    // needs one keeps it in its function.
    void ShowLevelBars(editor::EditLevel level, const std::string& name, const std::string& parentLabel) override {
        Call(levelBars, &MainWindowShell::ShowLevelBars, level, name, parentLabel);
    }
    void ShowStateTitle(const std::string& title) override {
        Call(stateTitle, &MainWindowShell::ShowStateTitle, title);
    }
    void BonesEntered(const std::string& shapeName) override {
        Call(bonesEntered, &MainWindowShell::BonesEntered, shapeName);
    }
    void BonesLeft() override { Call(bonesLeft, &MainWindowShell::BonesLeft); }
    void ShowBonesStep(const std::string& text) override { Call(bonesStep, &MainWindowShell::ShowBonesStep, text); }
    void ShowBonesPalette(bool shown) override { Call(bonesPalette, &MainWindowShell::ShowBonesPalette, shown); }
    int WizardSelection() override {
        if (wizardSelection) return wizardSelection();
        // With no function and no earlier shell, as in a test without a window, the selection is
        // 0.
        return m_before ? m_before->WizardSelection() : 0;
    }
    void ShowWizardTitle() override { Call(wizardTitle, &MainWindowShell::ShowWizardTitle); }
    void ShowEditingBars() override { Call(editingBars, &MainWindowShell::ShowEditingBars); }
    void ApplySkillLevel(int levelCommand) override {
        Call(skillLevel, &MainWindowShell::ApplySkillLevel, levelCommand);
    }
    void UseOpenGL(bool on) override { Call(openGL, &MainWindowShell::UseOpenGL, on); }
    bool ModalDialogOpen() override {
        if (modalOpen) return modalOpen();
        // Null is tested first, so without an earlier shell the answer is false: no modal dialog
        // is open.
        return m_before && m_before->ModalDialogOpen();
    }
    bool ToolsPaletteVisible() override {
        if (toolsPaletteVisible) return toolsPaletteVisible();
        // False without an earlier shell, so the palette counts as hidden when there is no window.
        return m_before && m_before->ToolsPaletteVisible();
    }
    void SelectPalettePage(int page) override { Call(palettePage, &MainWindowShell::SelectPalettePage, page); }
    void ShowScope(int scopeCommand) override { Call(scope, &MainWindowShell::ShowScope, scopeCommand); }
    void SetMenuText(int commandId, const std::string& text) override {
        Call(menuText, &MainWindowShell::SetMenuText, commandId, text);
    }
    void ShowPaletteImage(editor::PaletteButton button, int commandId, int image) override {
        Call(paletteImage, &MainWindowShell::ShowPaletteImage, button, commandId, image);
    }
    void ShowTransformButton(bool auxPalette, int image, int commandId) override {
        Call(transformButton, &MainWindowShell::ShowTransformButton, auxPalette, image, commandId);
    }
    void SelectFreehandPalette(int commandId, int image, int page) override {
        Call(freehandPalette, &MainWindowShell::SelectFreehandPalette, commandId, image, page);
    }
    void ChooseUnselectedPointColour(ColorRef start) override {
        Call(unselectedPointColour, &MainWindowShell::ChooseUnselectedPointColour, start);
    }
    void OpenNumericTransform() override { Call(openNumeric, &MainWindowShell::OpenNumericTransform); }
    void CloseNumericTransform() override { Call(closeNumeric, &MainWindowShell::CloseNumericTransform); }
    bool PropertiesPanelOpen() override {
        if (propertiesOpen) return propertiesOpen();
        // The same rule for the properties panel: closed when nobody can be asked.
        return m_before && m_before->PropertiesPanelOpen();
    }
    void ClosePopup() override { Call(closePopup, &MainWindowShell::ClosePopup); }
    // Call takes its arguments by const reference, so the list is not copied on the way to the
    // function or the earlier shell.
    void DropScenePopup(const std::vector<editor::ScenePopupItem>& lines) override {
        Call(scenePopup, &MainWindowShell::DropScenePopup, lines);
    }

private:
    // decay_t keeps the trailing arguments out of deduction, so Args comes from the member pointer
    // alone. For ShowStatusText, Args is const std::string& and the parameter becomes const
    // std::string&; deducing from the text as well would give std::string and conflict.
    template <typename Hook, typename... Args>
    void Call(const Hook& hook, void (MainWindowShell::*before)(Args...), const std::decay_t<Args>&... args) {
        // A set function replaces the earlier shell for that request, it does not add to it: with
        // a window bound before, statusText set means the window's status text stays unchanged.
        if (hook)
            hook(args...);
        else if (m_before)
            (m_before->*before)(args...);
    }
    // Needed until destruction, when the context's pointer is compared and restored.
    editor::EditorContext& m_controller;
    // May be null; Call and the overrides that return a value test it before use.
    editor::MainWindowShell* m_before;
};

}  // namespace glim::test
