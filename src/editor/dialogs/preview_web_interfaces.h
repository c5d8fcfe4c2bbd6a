#pragma once
// "Web Interfaces": lists the web-interface documents of the library folder, previews the movie
// beside the one chosen, fitted to the browser, and hands the chosen document back for insertion.
// The Qt window shows the list and the browser; what it decides lives here.

#include <optional>
#include <string>
#include <vector>

#include "editor/dialogs/insert_shell.h"
#include "editor/table/command_ids.h"

namespace glim {
class CFunDoc;
namespace app {
class CFunApp;
}
}  // namespace glim

namespace glim::editor {

inline constexpr const char* kWebInterfacePreviewName = "~temp.html";
inline constexpr const char* kWebInterfacesHelpTopic = "Context Help\\webinterfaces.htm";
// A library folder with fewer web interfaces than this is taken to be missing some.
inline constexpr int kFewestWebInterfaces = 28;
inline constexpr const char* kExpectingSwfInWebInterfaces =
    "Expecting to find a swf file in the Web Interfaces folder called";
inline constexpr const char* kWebInterfacesOnlyFromFolder =
    "This Web Interfaces screen is designed to only work with files from the Web Interfaces folder.";
inline constexpr const char* kWebInterfacesNotice =
    "The web interfaces are finished movies for a site's pages: pick one, press Add, and change its texts, "
    "colours and links as you like. They are yours to use in any movie you publish.";
// The end code of "Add".
inline constexpr int kWebInterfaceAdd = 1217;

class WebInterfacesModel {
public:
    // The folder is the application's web-interfaces folder; no template is chosen yet.
    WebInterfacesModel(const app::CFunApp& app);

    // Initialisation: writes the blank preview page into the working folder (its path, or
    // nothing when it cannot be written: "Could not create the file" is shown), fills the list,
    // and shows the missing-libraries message when it holds fewer than kFewestWebInterfaces.
    std::optional<std::string> Start();
    // The template names, without folder and extension, in alphabetical order.
    const std::vector<std::string>& Names() const { return m_Names; }
    // A selected line: the template is chosen; the preview page beside its movie is written
    // for a browser of that size and its path answered. Nothing (and the preview kept) for a
    // line out of range, a movie missing beside the template, or a page that cannot be written.
    std::optional<std::string> Select(int index, int browserWidth, int browserHeight);
    // The template "Add" hands back; empty when no line was ever selected.
    const std::string& TemplatePath() const { return m_strTemplate; }
    const std::string& Folder() const { return m_strFolder; }

private:
    const app::CFunApp& m_App;
    std::string m_strFolder;
    std::vector<std::string> m_Names;
    std::string m_strTemplate;
};

// What the command asks of the window besides the insert commands' needs.
class WebInterfacesShell : public InsertShell {
public:
    // The dialog, modal: kWebInterfaceAdd or 2 (Cancel).
    virtual int RunWebInterfaces(WebInterfacesModel& /*dialog*/) { return 2; }
    virtual void CenterStage() {}
};

// Enabled unless the current movie is a button's or the window is in bones mode.
bool IsWebInterfaceInsertEnabled(const CFunDoc& doc, const InsertShell& shell);
// File/Insert from Animation Libraries/Web Interfaces...: the dialog, then (once it has gone)
// the chosen document's frames into the current movie, whose stage takes the inserted
// document's size and background and stops looping. False when nothing was inserted.
bool InsertWebInterface(CFunDoc& doc, app::CFunApp& app, WebInterfacesShell& shell);
// The step after the dialog, with its end code and chosen template: removes the preview page,
// then inserts as above.
bool FinishWebInterfaceInsert(CFunDoc& doc, app::CFunApp& app, int result, const std::string& templatePath,
                              WebInterfacesShell& shell);

}  // namespace glim::editor
