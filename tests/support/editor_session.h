#pragma once
// The main window's controller as the tests and the benchmarks drive it: made over an application
// object, given its document, and reached through the narrow context the command groups, tools and
// dialogs use, with the few operations of the window itself a test needs. The controller stays
// behind a pointer, made in editor_session.cpp, so that a file including this does not depend on
// the controller's header; each operation forwards to the controller the program runs.

#include <memory>
#include <string>
#include <vector>

namespace glim {
namespace app {
class CFunApp;
}
class CFunDoc;
}  // namespace glim

namespace glim::editor {
class EditorContext;
class MainWindowController;
struct WebAddresses;
}  // namespace glim::editor

namespace glim::test {

class EditorSession {
public:
    explicit EditorSession(app::CFunApp& app);
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    // The document, the selection, the stage, the preview and running a command by id.
    editor::EditorContext& Context() const { return *m_pContext; }
    // The controller itself, for the main window made over it.
    editor::MainWindowController& Controller() const { return *m_pController; }

    // The current document (null: none).
    void SetDocument(CFunDoc* doc);
    // The first document of the run made the current one, as the program starts it.
    bool StartFirstDocument(CFunDoc& doc, const std::string& commandLinePath);
    bool IsCommandChecked(int commandId) const;
    std::vector<int> UnhookedCommands() const;
    // The addresses the Help menu's web pages open.
    editor::WebAddresses& Web() const;

private:
    std::unique_ptr<editor::MainWindowController> m_pController;
    editor::EditorContext* m_pContext = nullptr;
};

// The same of a controller the window's shell owns.
editor::EditorContext& ContextOf(editor::MainWindowController& controller);
bool IsCommandChecked(const editor::MainWindowController& controller, int commandId);
std::vector<int> UnhookedCommands(const editor::MainWindowController& controller);

}  // namespace glim::test
