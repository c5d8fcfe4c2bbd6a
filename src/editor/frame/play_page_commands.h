#pragma once
// The Play menu's commands that show the movie through a web page or the stand-alone player,
// and the export of the movie with its page, reached from the main window's dispatch.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/system/page_server.h"
#include "editor/commands/preview_commands.h"
#include "editor/commands/preview_movie_settings.h"
#include "editor/commands/preview_web_interfaces.h"
#include "editor/commands/scene_commands.h"
#include "editor/commands/web_page_commands.h"
#include "editor/frame/command_group.h"
#include "geom/color.h"

namespace glim::editor {

class PlayPageCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's side: the Play window showing a page at the movie's size (without one the
    // page opens in the user's browser), the Play Portion dialog (first and last key frame, or
    // nothing on Cancel) and the export-with-page dialog.
    std::function<void(const std::string& page, int width, int height, const std::string& caption)> onPlayWindow;
    std::function<std::optional<std::pair<int, int>>()> onChoosePortion;
    SwfHtmlDialog onSwfHtmlDialog;
    // The program that opens pages and movies (an argument, never a shell line).
    std::string opener = "xdg-open";
    // "As Frame Captures...": the method dialog and the runners of both methods.
    FrameCaptureCommandHost captures;
    // "Add to Existing Web Page" (the command its choice posts; nothing on Cancel) and the
    // "Copy and Paste to Existing Web Page" window.
    std::function<std::optional<int>()> onAddToPageMethod;
    std::function<void()> onCopyPasteCode;
    // "Add Flash Movie to Existing Web Page", with the shell its Test shows the page through.
    std::function<void(AddMovieToPage&, PlayShell&)> onAddMovieToPage;
    // The "Web Interfaces" dialog: kWebInterfaceAdd or 2 (Cancel).
    std::function<int(WebInterfacesModel&)> onRunWebInterfaces;
    // "Movie Size", "Movie Speed" and "Select Directory for Playing the Animation"; nothing on Cancel.
    std::function<std::optional<MovieSizeChoice>(const MovieSizeChoice&)> onMovieSizeDialog;
    std::function<std::optional<int>(int)> onMovieSpeedDialog;
    std::function<std::optional<std::string>(const std::string&)> onPlayDirectoryDialog;

    // Shows a page the document wrote for the user, as Play in Web Browser shows its page.
    void ShowPage(CFunDoc& doc, const std::string& page, int width, int height);

    bool Handles(int commandId) const override;
    bool IsEnabledCustom(int commandId) const override;
    bool Execute(int commandId) override;
    void ListHooks(const HookList& list) const override;

    // Serves the pages the user's browser opens (from the first one on).
    platform::PageServer pageServer;
};

}  // namespace glim::editor
