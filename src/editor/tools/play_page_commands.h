#pragma once
// The Play menu's commands that show the movie through a web page or the stand-alone player,
// and the export of the movie with its page, reached from the main window's dispatch.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/system/page_server.h"
#include "editor/commands/command_group.h"
#include "editor/commands/play_page_dialogs.h"
#include "editor/commands/preview_commands.h"
#include "editor/commands/preview_movie_settings.h"
#include "editor/commands/scene_commands.h"
#include "editor/commands/web_page_commands.h"
#include "editor/dialogs/preview_web_interfaces.h"
#include "geom/color.h"

namespace glim::editor {

class FramePlayShell;

class PlayPageCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's side: without it a page opens in the user's browser and the dialog commands
    // do nothing.
    PlayPageDialogs* dialogs = nullptr;
    // The program that opens pages and movies (an argument, never a shell line).
    std::string opener = "xdg-open";
    // "As Frame Captures...": the method dialog and the runners of both methods.
    FrameCaptureCommandHost captures;

    // Shows a page the document wrote for the user, as Play in Web Browser shows its page.
    void ShowPage(CFunDoc& doc, const std::string& page, int width, int height);

    std::vector<int> Ids() const override;
    bool Execute(int commandId) override;
    void ListHooks(const HookList& list) const override;

    // Serves the pages the user's browser opens (from the first one on).
    platform::PageServer pageServer;

private:
    template <class Result, class... Args>
    std::function<Result(Args...)> Bound(Result (PlayPageDialogs::*open)(Args...)) const;
    FramePlayShell Shell();
    bool PlayBrowser(int commandId);
    bool PlayPlayer(int commandId);
    bool PlayChosenPortion(int commandId);
    bool ExportSwfHtml(int commandId);
    bool ExportCaptures(int commandId);
    bool ExportLetterTemplate(int commandId);
    bool AddToPageExpert(int commandId);
    bool InsertWebInterfaces(int commandId);
    bool EditMovieSize(int commandId);
    bool EditMovieSpeed(int commandId);
    bool ChoosePlayDirectory(int commandId);
    bool RewriteWebPage(int commandId);
    bool CopyPastePageCode(int commandId);
    static const CommandBinding<PlayPageCommands> kCommands[];
};

}  // namespace glim::editor
