#pragma once
// Fakes of the dialog families the window binds: each binds itself to its commands for its own
// lifetime and hands every call to a function the test sets (unset: Cancel, nothing opened).

#include <functional>
#include <optional>
#include <string>

#include "editor/commands/command_ids.h"
#include "editor/commands/effect_commands.h"
#include "editor/commands/play_page_commands.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/controller/effect_dialogs.h"
#include "editor/controller/library_windows.h"
#include "editor/controller/main_window_controller.h"
#include "editor/controller/play_page_dialogs.h"
#include "editor/controller/preloader_tween_dialogs.h"
#include "editor/controller/wizard_launcher.h"

namespace glim::test {

// Each Effects menu dialog reports the menu command that opens it.
struct FakeEffectDialogs final : editor::EffectDialogs {
    explicit FakeEffectDialogs(editor::EffectCommands& commands) : m_commands(commands), m_before(commands.dialogs) {
        commands.dialogs = this;
    }
    ~FakeEffectDialogs() override {
        if (m_commands.dialogs == this) m_commands.dialogs = m_before;
    }

    std::function<std::optional<CannedEffectValues>(CannedEffectKind, const std::string&, const CannedEffectValues&,
                                                    bool)>
        options;
    std::function<void(int commandId, CShapeParent&)> opened;

    std::optional<CannedEffectValues> EffectOptions(CannedEffectKind kind, const std::string& title,
                                                    const CannedEffectValues& start, bool showAddFrames) override {
        return options ? options(kind, title, start, showAddFrames) : std::nullopt;
    }
    void EffectSwitches(CShapeParent& shape, bool spinRotate) override {
        Open(spinRotate ? editor::cmd::ID_EFFECT_SPIN_ROTATE : editor::cmd::ID_EFFECT_FADE_SIZE, shape);
    }
    void Filters(CShapeParent& shape) override { Open(editor::cmd::ID_EFFECT_FILTERS, shape); }
    void BlendMode(CShapeParent& shape) override { Open(editor::cmd::ID_EFFECT_BLEND_MODE, shape); }
    void MotionScript(CShapeParent& shape) override { Open(editor::cmd::ID_EFFECT_MOTION_SCRIPT, shape); }
    void Effect3d(CShapeParent& shape) override { Open(editor::cmd::ID_EFFECT_3D, shape); }

private:
    void Open(int commandId, CShapeParent& shape) {
        if (opened) opened(commandId, shape);
    }
    editor::EffectCommands& m_commands;
    editor::EffectDialogs* m_before;
};

struct FakePlayPageDialogs final : editor::PlayPageDialogs {
    explicit FakePlayPageDialogs(editor::PlayPageCommands& commands)
        : m_commands(commands), m_before(commands.dialogs) {
        commands.dialogs = this;
    }
    ~FakePlayPageDialogs() override {
        if (m_commands.dialogs == this) m_commands.dialogs = m_before;
    }

    std::function<void(const std::string& page, int width, int height, const std::string& caption)> playWindow;
    std::function<std::optional<std::pair<int, int>>()> choosePortion;
    std::function<std::optional<SwfHtmlExport>(const std::string&)> exportSwfHtml;
    std::function<std::optional<int>()> addToPageMethod;
    std::function<void()> copyPasteCode;
    std::function<void(editor::AddMovieToPage&, editor::PlayShell&)> rewritePage;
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
    int WebInterfaces(editor::WebInterfacesModel& model) override { return webInterfaces ? webInterfaces(model) : 2; }
    std::optional<editor::MovieSizeChoice> MovieSize(const editor::MovieSizeChoice& current) override {
        return movieSize ? movieSize(current) : std::nullopt;
    }
    std::optional<int> MovieSpeed(int rate) override { return movieSpeed ? movieSpeed(rate) : std::nullopt; }
    std::optional<std::string> PlayDirectory(const std::string& folder) override {
        return playDirectory ? playDirectory(folder) : std::nullopt;
    }

private:
    editor::PlayPageCommands& m_commands;
    editor::PlayPageDialogs* m_before;
};

struct FakePreloaderTweenDialogs final : editor::PreloaderTweenDialogs {
    explicit FakePreloaderTweenDialogs(editor::PublishDialogCommands& commands)
        : m_commands(commands), m_before(commands.dialogs) {
        commands.dialogs = this;
    }
    ~FakePreloaderTweenDialogs() override {
        if (m_commands.dialogs == this) m_commands.dialogs = m_before;
    }

    std::function<void(CFunDoc&)> preloader;
    std::function<std::optional<int>(int)> defaultTweens;
    editor::TweenDialogRunner tweenSettings;
    std::function<void()> focusView;

    void Preloader(CFunDoc& doc) override {
        if (preloader) preloader(doc);
    }
    std::optional<int> DefaultTweens(int tweens) override {
        return defaultTweens ? defaultTweens(tweens) : std::nullopt;
    }
    bool TweenSettings(editor::TweenSettingsModel& model) override { return tweenSettings && tweenSettings(model); }
    void FocusView() override {
        if (focusView) focusView();
    }

private:
    editor::PublishDialogCommands& m_commands;
    editor::PreloaderTweenDialogs* m_before;
};

struct FakeWizardDialogs final : editor::WizardDialogs {
    explicit FakeWizardDialogs(editor::WizardLauncher& launcher) : m_launcher(launcher), m_before(launcher.dialogs) {
        launcher.dialogs = this;
    }
    ~FakeWizardDialogs() override {
        if (m_launcher.dialogs == this) m_launcher.dialogs = m_before;
    }

    using Values = std::function<std::optional<editor::MovieFrameValues>(const editor::MovieFrameValues&)>;
    Values movieSettings;
    Values slideShowWizard;
    std::function<bool()> textEffectsWizard;
    std::function<bool()> imageEffectsWizard;

    std::optional<editor::MovieFrameValues> MovieSettings(const editor::MovieFrameValues& start) override {
        return movieSettings ? movieSettings(start) : std::nullopt;
    }
    std::optional<editor::MovieFrameValues> SlideShowWizard(const editor::MovieFrameValues& start) override {
        return slideShowWizard ? slideShowWizard(start) : std::nullopt;
    }
    bool TextEffectsWizard() override { return textEffectsWizard && textEffectsWizard(); }
    bool ImageEffectsWizard() override { return imageEffectsWizard && imageEffectsWizard(); }

private:
    editor::WizardLauncher& m_launcher;
    editor::WizardDialogs* m_before;
};

// Every library dialog answers Cancel (2) unless the test says otherwise.
struct FakeLibraryDialogs final : editor::LibraryDialogs {
    explicit FakeLibraryDialogs(editor::MainWindowController& controller)
        : m_controller(controller), m_before(controller.libraryDialogs) {
        controller.libraryDialogs = this;
    }
    ~FakeLibraryDialogs() override {
        if (m_controller.libraryDialogs == this) m_controller.libraryDialogs = m_before;
    }

    std::function<int(editor::GalleryModel&)> gallery;
    std::function<int(editor::InsertMovieModel&)> insertMovie;
    std::function<int(editor::TextTemplatesRun&)> textEffectsTemplates;
    std::function<void(editor::StoryBoardModel&)> storyBoard;

    int Gallery(editor::GalleryModel& model) override { return gallery ? gallery(model) : 2; }
    int InsertMovie(editor::InsertMovieModel& model) override { return insertMovie ? insertMovie(model) : 2; }
    int TextEffectsTemplates(editor::TextTemplatesRun& run) override {
        return textEffectsTemplates ? textEffectsTemplates(run) : 2;
    }
    void StoryBoard(editor::StoryBoardModel& board) override {
        if (storyBoard) storyBoard(board);
    }

private:
    editor::MainWindowController& m_controller;
    editor::LibraryDialogs* m_before;
};

}  // namespace glim::test
