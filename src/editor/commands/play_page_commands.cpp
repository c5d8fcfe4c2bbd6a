/*
 * Ties the page, export and movie setting commands to the editor window. Execute makes a
 * short-lived shell around the frame and hands it, with the document, to the free function that
 * does the work; that function asks the shell about the window's state and shows pages through it.
 * Windows are opened through the dialogs pointer, which may be null: commands that cannot do
 * without one then return false, and test pages go to the opener instead of the Play window.
 * ListHooks reports which commands have their windows in place.
 */
#include "editor/commands/play_page_commands.h"

#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/help_commands.h"
#include "editor/commands/tool_input.h"
#include "editor/context/editor_context.h"
#include "editor/controller/frame_edit_commands.h"
#include "editor/controller/frame_play_shell.h"
#include "editor/controller/stage_view.h"
#include "editor/controller/window_panes.h"
#include "editor/controller/window_preview.h"
#include "editor/controller/wizard_launcher.h"
#include "editor/dialogs/web_code_model.h"
#include "editor/table/command_ids.h"
#include "editor/tools/text/text_tool_base.h"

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
        // Without dialogs the answer is 2, the same as Cancel, so the insert ends as if the user
        // had backed out.
        return m_Group.dialogs ? m_Group.dialogs->WebInterfaces(dialog) : 2;
    }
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
    // An empty function tells the command that nothing can be asked; AddToWebPageExpert, for one,
    // treats it as Cancel.
    if (!dialogs) return {};
    // Copies the dialogs pointer instead of capturing this, so the function does not depend on the
    // command group living on. The dialogs object itself still has to outlive it.
    return [d = dialogs, open](Args... args) { return (d->*open)(std::forward<Args>(args)...); };
}

bool FramePlayShell::IsPlaying() const { return m_Frame.Preview().IsPlaying(); }

// Narrower than IsPlaying in what it reads: only the play-once and loop flags count. The frame
// captures are enabled by this test, the other page commands by IsPlaying.
bool FramePlayShell::IsPlayingOnceOrLooping() const {
    return m_Frame.Preview().m_bPlayOnce != 0 || m_Frame.Preview().m_bPlayLoop != 0;
}

// Asks whether the skeleton is drawn, which is a different question from the IsBonesState test
// used for the Web Interfaces insert.
bool FramePlayShell::InBonesMode() const { return CommandContext(m_Frame).SkeletonDrawn(); }

void FramePlayShell::EndEditsDiscardingFrameUndo(bool endTracker, bool endPointMode) {
    m_Frame.FrameEdits().EndEditsDiscardingFrameUndo(endTracker, endPointMode);
}

// The Play window gets the page's own path, while the fallback opens its served address and has no
// use for the size and caption.
void FramePlayShell::ShowPlayWindow(const std::string& page, int width, int height, const std::string& caption) {
    if (m_Group.dialogs)
        m_Group.dialogs->PlayWindow(page, width, height, caption);
    else
        OpenUrl(PageAddress(page), m_Group.opener);
}

// Falls back to the path as given, both when there is no server and when the server has no address
// for the page.
std::string FramePlayShell::PageAddress(const std::string& page) {
    return m_pServer ? m_pServer->AddressOf(page).value_or(page) : page;
}

void PlayPageCommands::ShowPage(CFunDoc& doc, const std::string& page, int width, int height) {
    FramePlayShell shell(m_Frame, *this, &pageServer);
    ShowTestPage(doc, shell, page, width, height, opener);
}

// Each id listed here has a case in Execute. One added only to this list would reach the default
// there and return false.
std::vector<int> PlayPageCommands::Ids() const {
    return {cmd::ID_PLAY_IN_WEB_BROWSER,
            cmd::ID_PLAY_IN_PLAYER,
            cmd::ID_PLAY_PORTION,
            cmd::ID_EXPORT_SWF_AND_HTML,
            cmd::ID_EXPORT_FRAME_CAPTURES,
            cmd::ID_ADD_TO_WEB_PAGE_EXPERT,
            cmd::ID_ADD_TO_PAGE_COPY_PASTE,
            cmd::ID_INSERT_WEB_INTERFACE,
            cmd::ID_MOVIE_SIZE,
            cmd::ID_MOVIE_SPEED,
            cmd::ID_SET_PLAY_DIRECTORY,
            cmd::ID_ADD_TO_PAGE_REWRITE,
            cmd::ID_EXPORT_TEMPLATE};
}

bool PlayPageCommands::Execute(int commandId) {
    CFunDoc* doc = m_Frame.Document();
    if (!doc) return false;
    // Lives on the stack for this one command, so nothing that runs after Execute returns may keep
    // a reference to it.
    FramePlayShell shell(m_Frame, *this, &pageServer);
    switch (commandId) {
        case cmd::ID_PLAY_IN_WEB_BROWSER:
            // PlayInBrowser returns the path of the page it showed; an empty one means that
            // nothing was played.
            return !PlayInBrowser(*doc, shell, opener).empty();
        case cmd::ID_PLAY_IN_PLAYER:
            return PlayInPlayer(*doc, shell, opener);
        case cmd::ID_PLAY_PORTION: {
            const std::optional<std::pair<int, int>> range = dialogs ? dialogs->ChoosePortion() : std::nullopt;
            // Cancel and missing dialogs both leave the range empty, and then no key frame is
            // marked for skipping.
            return range && PlayPortion(*doc, shell, range->first, range->second);
        }
        case cmd::ID_EXPORT_SWF_AND_HTML:
            // The pointer is tested before the call because the lambda uses it without a test of
            // its own.
            return dialogs && ExportSwfAndHtmlCommand(*doc, shell, [this](const std::string& defaultName) {
                       return dialogs->ExportSwfHtml(defaultName);
                   });
        case cmd::ID_EXPORT_FRAME_CAPTURES:
            return ExportFrameCapturesCommand(*doc, shell, captures);
        case cmd::ID_EXPORT_TEMPLATE: {
            // The letters come from the text tool, in its colours.
            auto* text = dynamic_cast<CTextToolBase*>(m_Frame.Input().FindTool(cmd::ID_ADD_TEXT));
            // The tool may be missing, so the lambda checks it: the template is then still
            // exported, only without the extra letters.
            return ExportTemplateCommand(*doc, shell, [text](CShapeFont& font, const std::string& characters) {
                if (text) text->SplitTextIntoLetters(font, characters);
            });
        }
        case cmd::ID_ADD_TO_WEB_PAGE_EXPERT:
            // The wizard goes back to its start before the command checks whether it may run, so a
            // refused or cancelled choice resets it as well.
            m_Frame.Commands().Wizard().ResetWizardStep();
            // The chosen method comes back as a command id and is posted instead of being run from
            // inside this call.
            return AddToWebPageExpert(
                *doc, shell, Bound(&PlayPageDialogs::AddToPageMethod),
                [this](int command) { m_Frame.PostCommand(command); }, [this] { m_Frame.InvalidateView(); });
        case cmd::ID_INSERT_WEB_INTERFACE: {
            FrameWebInterfacesShell insertShell(m_Frame, *this);
            return InsertWebInterface(*doc, m_Frame.App(), insertShell);
        }
        case cmd::ID_MOVIE_SIZE:
            // The last function puts the stage back in the middle at the same zoom and redraws,
            // since a new movie size changes the area it covers.
            return MovieSizeCommand(*doc, m_Frame.App(), shell, Bound(&PlayPageDialogs::MovieSize), [this] {
                m_Frame.Stage().CenterStage(m_Frame.Stage().Zoom());
                m_Frame.InvalidateView();
            });
        case cmd::ID_MOVIE_SPEED:
            return MovieSpeedCommand(*doc, m_Frame.App(), shell, Bound(&PlayPageDialogs::MovieSpeed));
        case cmd::ID_SET_PLAY_DIRECTORY:
            return SetPlayDirectoryCommand(*doc, shell, Bound(&PlayPageDialogs::PlayDirectory));
        case cmd::ID_ADD_TO_PAGE_REWRITE: {
            // Refused before the wizard is reset or an edit is ended, so a refusal leaves the
            // window's state alone.
            if (!dialogs || m_Frame.m_bBusy || shell.IsPlaying()) return false;
            m_Frame.Commands().Wizard().ResetWizardStep();
            // Open edits are ended before the model is made from the document and before its
            // window opens.
            shell.EndEditsDiscardingFrameUndo(true, true);
            AddMovieToPage dialog(*doc);
            // The window returns no result here, so the command counts as run even if the user
            // only closes it.
            dialogs->RewritePage(dialog, shell);
            m_Frame.InvalidateView();
            return true;
        }
        case cmd::ID_ADD_TO_PAGE_COPY_PASTE:
            if (shell.IsPlaying() || !dialogs) return false;
            shell.EndEditsDiscardingFrameUndo(true, true);
            dialogs->CopyPasteCode();
            m_Frame.InvalidateView();
            return true;
        default:
            return false;
    }
}

// Reports each command that needs a window together with whether that window is there. Playing in
// the browser or player and the template export are left out, as they do not depend on the
// dialogs.
void PlayPageCommands::ListHooks(const HookList& list) const {
    list(cmd::ID_PLAY_PORTION, dialogs != nullptr);
    list(cmd::ID_EXPORT_SWF_AND_HTML, dialogs != nullptr);
    // The captures hang on their own host rather than on dialogs; without chooseMethod the command
    // refuses at once.
    list(cmd::ID_EXPORT_FRAME_CAPTURES, bool(captures.chooseMethod));
    for (int id : {cmd::ID_ADD_TO_WEB_PAGE_EXPERT, cmd::ID_ADD_TO_PAGE_COPY_PASTE, cmd::ID_ADD_TO_PAGE_REWRITE,
                   cmd::ID_INSERT_WEB_INTERFACE, cmd::ID_MOVIE_SIZE, cmd::ID_MOVIE_SPEED, cmd::ID_SET_PLAY_DIRECTORY})
        list(id, dialogs != nullptr);
}

}  // namespace glim::editor
