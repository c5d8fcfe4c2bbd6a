/*
 * Runs the commands that play, export or publish the movie, mostly by passing the document to free
 * command functions together with a shell through which they see the window. Execute checks for a
 * document and looks the id up in kCommands, and the handler then builds a fresh shell on the
 * stack. The user's choices come through the optional dialogs object, passed on as callbacks where
 * a command function takes one. Pages go to a play window when dialogs are set, otherwise to the
 * opener program, by the page server's address if it gives one.
 */
#include "editor/tools/play_page_commands.h"

#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/frame_edit_commands.h"
#include "editor/commands/frame_play_shell.h"
#include "editor/commands/help_commands.h"
#include "editor/commands/wizard_launcher.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/web_code_model.h"
#include "editor/state/stage_view.h"
#include "editor/state/window_panes.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "editor/tools/text/text_tool_base.h"
#include "editor/tools/tool_input.h"

namespace glim::editor {

namespace {

// The window as the Web Interfaces insert sees it.
class FrameWebInterfacesShell : public WebInterfacesShell {
public:
    FrameWebInterfacesShell(EditorContext& frame, const PlayPageCommands& group) : m_Frame(frame), m_Group(group) {}
    bool IsPlaying() const override { return m_Frame.Preview().IsPlaying(); }
    bool IsBonesMode() const override { return m_Frame.IsBonesState(); }
    bool IsBusy() const override { return m_Frame.m_bBusy; }
    void PrepareForCommand() override { m_Frame.PrepareForCommand(0, 0); }
    int RunWebInterfaces(WebInterfacesModel& dialog) override {
        // Without dialogs the answer is the fixed result 2 and the model is left as it was.
        return m_Group.dialogs ? m_Group.dialogs->WebInterfaces(dialog) : 2;
    }
    // Passing the current zoom back in recentres the stage without changing its scale.
    void CenterStage() override { m_Frame.Stage().CenterStage(m_Frame.Stage().Zoom()); }
    // The properties panel closes, dropping a value being typed: the movie is about to change.
    void HidePanes() override { m_Frame.Panes().ClosePane(PaneWindow::PropertiesPanel); }

private:
    EditorContext& m_Frame;
    const PlayPageCommands& m_Group;
};

}  // namespace

// The dialog's function for the commands that take one as a function; empty without dialogs.
template <class Result, class... Args>
std::function<Result(Args...)> PlayPageCommands::Bound(Result (PlayPageDialogs::*open)(Args...)) const {
    // The result may be an empty function, and calling that throws std::bad_function_call, so
    // whoever receives it must test it first.
    if (!dialogs) return {};
    // The dialogs pointer is copied into the function, which thus stays tied to that object even
    // if the member is set to another later. The object must outlive the function.
    return [d = dialogs, open](Args... args) { return (d->*open)(std::forward<Args>(args)...); };
}

bool FramePlayShell::IsPlaying() const { return m_Frame.Preview().IsPlaying(); }

bool FramePlayShell::IsPlayingOnceOrLooping() const {
    return m_Frame.Preview().m_bPlayOnce != 0 || m_Frame.Preview().m_bPlayLoop != 0;
}

bool FramePlayShell::InBonesMode() const { return CommandContext(m_Frame).SkeletonDrawn(); }

void FramePlayShell::EndEditsDiscardingFrameUndo(bool endTracker, bool endPointMode) {
    m_Frame.FrameEdits().EndEditsDiscardingFrameUndo(endTracker, endPointMode);
}

void FramePlayShell::ShowPlayWindow(const std::string& page, int width, int height, const std::string& caption) {
    // The size and the caption matter only to the play window; the opener gets just the address.
    if (m_Group.dialogs)
        m_Group.dialogs->PlayWindow(page, width, height, caption);
    else
        OpenUrl(PageAddress(page), m_Group.opener);
}

std::string FramePlayShell::PageAddress(const std::string& page) {
    // The page's own name is the fallback, both without a server and when the server has no
    // address for it.
    return m_pServer ? m_pServer->AddressOf(page).value_or(page) : page;
}

void PlayPageCommands::ShowPage(CFunDoc& doc, const std::string& page, int width, int height) {
    FramePlayShell shell(m_Frame, *this, &pageServer);
    ShowTestPage(doc, shell, page, width, height, opener);
}

const CommandBinding<PlayPageCommands> PlayPageCommands::kCommands[] = {
    {cmd::ID_PLAY_IN_WEB_BROWSER, &PlayPageCommands::PlayBrowser},
    {cmd::ID_PLAY_IN_PLAYER, &PlayPageCommands::PlayPlayer},
    {cmd::ID_PLAY_PORTION, &PlayPageCommands::PlayChosenPortion},
    {cmd::ID_EXPORT_SWF_AND_HTML, &PlayPageCommands::ExportSwfHtml},
    {cmd::ID_EXPORT_FRAME_CAPTURES, &PlayPageCommands::ExportCaptures},
    {cmd::ID_ADD_TO_WEB_PAGE_EXPERT, &PlayPageCommands::AddToPageExpert},
    {cmd::ID_ADD_TO_PAGE_COPY_PASTE, &PlayPageCommands::CopyPastePageCode},
    {cmd::ID_INSERT_WEB_INTERFACE, &PlayPageCommands::InsertWebInterfaces},
    {cmd::ID_MOVIE_SIZE, &PlayPageCommands::EditMovieSize},
    {cmd::ID_MOVIE_SPEED, &PlayPageCommands::EditMovieSpeed},
    {cmd::ID_SET_PLAY_DIRECTORY, &PlayPageCommands::ChoosePlayDirectory},
    {cmd::ID_ADD_TO_PAGE_REWRITE, &PlayPageCommands::RewriteWebPage},
    {cmd::ID_EXPORT_TEMPLATE, &PlayPageCommands::ExportLetterTemplate},
};

std::vector<int> PlayPageCommands::Ids() const { return BoundIds(kCommands); }

bool PlayPageCommands::Execute(int commandId) {
    // The handlers dereference Document() without a check of their own, so they must be reached
    // through here.
    if (!m_Frame.Document()) return false;
    return RunBound(*this, kCommands, commandId);
}

// The shell refers to this group and its page server and holds no copy of them, so it must not
// outlive the group. The handlers keep it for one command only.
FramePlayShell PlayPageCommands::Shell() { return FramePlayShell(m_Frame, *this, &pageServer); }

bool PlayPageCommands::PlayBrowser(int) {
    FramePlayShell shell = Shell();
    // PlayInBrowser answers with a string, and an empty one counts as failure.
    return !PlayInBrowser(*m_Frame.Document(), shell, opener).empty();
}

bool PlayPageCommands::PlayPlayer(int) {
    FramePlayShell shell = Shell();
    return PlayInPlayer(*m_Frame.Document(), shell, opener);
}

bool PlayPageCommands::PlayChosenPortion(int) {
    FramePlayShell shell = Shell();
    // Missing dialogs and an empty answer from the dialog both end as nullopt, and then nothing is
    // played.
    const std::optional<std::pair<int, int>> range = dialogs ? dialogs->ChoosePortion() : std::nullopt;
    return range && PlayPortion(*m_Frame.Document(), shell, range->first, range->second);
}

bool PlayPageCommands::ExportSwfHtml(int) {
    FramePlayShell shell = Shell();
    // Dialogs is tested first, so the callback can use it without a check.
    return dialogs && ExportSwfAndHtmlCommand(*m_Frame.Document(), shell, [this](const std::string& defaultName) {
               return dialogs->ExportSwfHtml(defaultName);
           });
}

bool PlayPageCommands::ExportCaptures(int) {
    FramePlayShell shell = Shell();
    return ExportFrameCapturesCommand(*m_Frame.Document(), shell, captures);
}

bool PlayPageCommands::ExportLetterTemplate(int) {
    FramePlayShell shell = Shell();
    // The letters come from the text tool, in its colours.
    auto* text = dynamic_cast<CTextToolBase*>(m_Frame.Input().FindTool(cmd::ID_ADD_TEXT));
    return ExportTemplateCommand(*m_Frame.Document(), shell, [text](CShapeFont& font, const std::string& characters) {
        // The tool pointer is null when the text tool isn't found or is of another type; the
        // callback then does nothing.
        if (text) text->SplitTextIntoLetters(font, characters);
    });
}

bool PlayPageCommands::AddToPageExpert(int) {
    FramePlayShell shell = Shell();
    // The wizard goes back to its start before the command runs, so no step is left over from an
    // earlier use.
    m_Frame.Commands().Wizard().ResetWizardStep();
    return AddToWebPageExpert(
        *m_Frame.Document(), shell, Bound(&PlayPageDialogs::AddToPageMethod),
        [this](int command) { m_Frame.PostCommand(command); }, [this] { m_Frame.InvalidateView(); });
}

bool PlayPageCommands::InsertWebInterfaces(int) {
    FrameWebInterfacesShell insertShell(m_Frame, *this);
    return InsertWebInterface(*m_Frame.Document(), m_Frame.App(), insertShell);
}

bool PlayPageCommands::EditMovieSize(int) {
    FramePlayShell shell = Shell();
    // The last callback recentres the stage at the same zoom and repaints, as a new movie size
    // moves its centre.
    return MovieSizeCommand(*m_Frame.Document(), m_Frame.App(), shell, Bound(&PlayPageDialogs::MovieSize), [this] {
        m_Frame.Stage().CenterStage(m_Frame.Stage().Zoom());
        m_Frame.InvalidateView();
    });
}

bool PlayPageCommands::EditMovieSpeed(int) {
    FramePlayShell shell = Shell();
    return MovieSpeedCommand(*m_Frame.Document(), m_Frame.App(), shell, Bound(&PlayPageDialogs::MovieSpeed));
}

bool PlayPageCommands::ChoosePlayDirectory(int) {
    FramePlayShell shell = Shell();
    return SetPlayDirectoryCommand(*m_Frame.Document(), shell, Bound(&PlayPageDialogs::PlayDirectory));
}

bool PlayPageCommands::RewriteWebPage(int) {
    FramePlayShell shell = Shell();
    // All reasons to refuse are tested before the wizard is reset and the edits are ended, so a
    // refused command changes nothing.
    if (!dialogs || m_Frame.m_bBusy || shell.IsPlaying()) return false;
    m_Frame.Commands().Wizard().ResetWizardStep();
    // Open edits end before the page model is built on the document and the dialog is shown.
    shell.EndEditsDiscardingFrameUndo(true, true);
    AddMovieToPage dialog(*m_Frame.Document());
    dialogs->RewritePage(dialog, shell);
    m_Frame.InvalidateView();
    return true;
}

bool PlayPageCommands::CopyPastePageCode(int) {
    FramePlayShell shell = Shell();
    if (shell.IsPlaying() || !dialogs) return false;
    shell.EndEditsDiscardingFrameUndo(true, true);
    dialogs->CopyPasteCode();
    m_Frame.InvalidateView();
    return true;
}

void PlayPageCommands::ListHooks(const HookList& list) const {
    // Reports for each listed command whether what it depends on is in place. The captures export
    // depends on its own method chooser, not on dialogs.
    list(cmd::ID_PLAY_PORTION, dialogs != nullptr);
    list(cmd::ID_EXPORT_SWF_AND_HTML, dialogs != nullptr);
    list(cmd::ID_EXPORT_FRAME_CAPTURES, bool(captures.chooseMethod));
    for (int id : {cmd::ID_ADD_TO_WEB_PAGE_EXPERT, cmd::ID_ADD_TO_PAGE_COPY_PASTE, cmd::ID_ADD_TO_PAGE_REWRITE,
                   cmd::ID_INSERT_WEB_INTERFACE, cmd::ID_MOVIE_SIZE, cmd::ID_MOVIE_SPEED, cmd::ID_SET_PLAY_DIRECTORY})
        list(id, dialogs != nullptr);
}

}  // namespace glim::editor
