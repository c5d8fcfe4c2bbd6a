#pragma once
// The windows of the Play menu's page commands and of the movie's size, speed and play folder.
// The main window implements every function; a test gives a fake.

#include <optional>
#include <string>
#include <utility>

#include "editor/commands/preview_commands.h"
#include "editor/commands/preview_movie_settings.h"

namespace glim::editor {

class AddMovieToPage;
class WebInterfacesModel;

class PlayPageDialogs {
public:
    virtual ~PlayPageDialogs() = default;

    // The Play window showing a page at the movie's size.
    virtual void PlayWindow(const std::string& page, int width, int height, const std::string& caption) = 0;
    // Play Portion: the first and last key frame; nothing on Cancel.
    virtual std::optional<std::pair<int, int>> ChoosePortion() = 0;
    // "As SWF (Flash Movie) and HTML Page...": the two paths; nothing on Cancel.
    virtual std::optional<SwfHtmlExport> ExportSwfHtml(const std::string& defaultName) = 0;
    // "Add to Existing Web Page": the command its choice posts; nothing on Cancel.
    virtual std::optional<int> AddToPageMethod() = 0;
    // The "Copy and Paste to Existing Web Page" window.
    virtual void CopyPasteCode() = 0;
    // "Add Flash Movie to Existing Web Page", with the shell its Test shows the page through.
    virtual void RewritePage(AddMovieToPage& model, PlayShell& shell) = 0;
    // The "Web Interfaces" dialog: kWebInterfaceAdd or 2 (Cancel).
    virtual int WebInterfaces(WebInterfacesModel& model) = 0;
    // "Movie Size", "Movie Speed" and "Select Directory for Playing the Animation"; nothing on Cancel.
    virtual std::optional<MovieSizeChoice> MovieSize(const MovieSizeChoice& current) = 0;
    virtual std::optional<int> MovieSpeed(int rate) = 0;
    virtual std::optional<std::string> PlayDirectory(const std::string& folder) = 0;
};

}  // namespace glim::editor
