/*
 * Routes the play and export commands to the preview functions, which reach the window only
 * through a FramePlayShell. The shell is built on the stack for each call and borrows the frame,
 * the command group and, when executing, its page server. Requests for playing state and
 * preparation go to the frame, while pages go to the Play window hook or the opener.
 */
#include "editor/frame/play_page_commands.h"

#include "document/fun_doc.h"
#include "editor/commands/help_commands.h"
#include "editor/frame/bones_commands.h"
#include "editor/frame/command_groups.h"
#include "editor/frame/frame_controller.h"

namespace glim::editor {

namespace {

// What the preview commands ask of the window, answered by the controller and the group's hooks.
class FramePlayShell : public PlayShell {
public:
    FramePlayShell(FrameController& frame, const PlayPageCommands& group, platform::PageServer* server = nullptr)
        : m_Frame(frame), m_Group(group), m_pServer(server) {}
    bool IsPlaying() const override { return m_Frame.IsPlaying(); }
    bool InBonesMode() const override {
        const int state = m_Frame.Commands().Bones().buttonState;
        return state == kBonesDrawStep || state == kBonesOrientStep;
    }
    void PrepareForCommand(bool endEdit, bool deselect) override { m_Frame.PrepareForCommand(endEdit, deselect); }
    void ShowPlayWindow(const std::string& page, int width, int height, const std::string& caption) override {
        // Without the hook the page opens through its address, and the size and caption are not
        // used.
        if (m_Group.onPlayWindow)
            m_Group.onPlayWindow(page, width, height, caption);
        else
            OpenUrl(PageAddress(page), m_Group.opener);
    }
    // Over the local server when it can listen; the file itself otherwise.
    std::string PageAddress(const std::string& page) override {
        // Falls back to the page's own path twice: when the shell has no server, and when
        // AddressOf yields no value.
        return m_pServer ? m_pServer->AddressOf(page).value_or(page) : page;
    }

private:
    FrameController& m_Frame;
    const PlayPageCommands& m_Group;
    platform::PageServer* m_pServer;
};

}  // namespace

std::optional<bool> PlayPageCommands::IsEnabled(int commandId) const {
    if (commandId != ID_PLAY_IN_WEB_BROWSER && commandId != ID_PLAY_IN_PLAYER && commandId != ID_PLAY_PORTION &&
        commandId != ID_EXPORT_SWF_AND_HTML)
        return std::nullopt;
    const CFunDoc* doc = m_Frame.Document();
    if (!doc) return false;
    // No server is passed, because this shell only serves the enabled check.
    FramePlayShell shell(m_Frame, *this);
    return IsPreviewCommandEnabled(*doc, shell);
}

bool PlayPageCommands::Execute(int commandId) {
    CFunDoc* doc = m_Frame.Document();
    if (!doc) return false;
    FramePlayShell shell(m_Frame, *this, &pageServer);
    switch (commandId) {
        case ID_PLAY_IN_WEB_BROWSER:
            // PlayInBrowser returns a string; an empty one is reported as a command that did
            // nothing.
            return !PlayInBrowser(*doc, shell, opener).empty();
        case ID_PLAY_IN_PLAYER:
            return PlayInPlayer(*doc, shell, opener);
        case ID_PLAY_PORTION: {
            // A missing hook is treated like Cancel: the range stays empty and PlayPortion is not
            // called.
            const std::optional<std::pair<int, int>> range = onChoosePortion ? onChoosePortion() : std::nullopt;
            return range && PlayPortion(*doc, shell, range->first, range->second);
        }
        case ID_EXPORT_SWF_AND_HTML:
            return onSwfHtmlDialog && ExportSwfAndHtmlCommand(*doc, shell, onSwfHtmlDialog);
        default:
            return false;
    }
}

}  // namespace glim::editor
