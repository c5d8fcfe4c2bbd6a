/*
 * Makes a main window controller over the given application object and passes a test's calls on to
 * it, through the free functions at the end where a test holds a controller without a session.
 */
#include "support/editor_session.h"

#include "editor/controller/main_window_controller.h"

namespace glim::test {

// m_pContext is read from m_pController, so the owning pointer must stay declared before it in the
// class.
EditorSession::EditorSession(app::CFunApp& app)
    : m_pController(std::make_unique<editor::MainWindowController>(app)), m_pContext(m_pController.get()) {}

// Defaulted here because destroying the unique_ptr needs the controller's complete type.
EditorSession::~EditorSession() = default;

void EditorSession::SetDocument(CFunDoc* doc) { m_pController->SetDocument(doc); }

bool EditorSession::StartFirstDocument(CFunDoc& doc, const std::string& commandLinePath) {
    return m_pController->StartFirstDocument(doc, commandLinePath);
}

bool EditorSession::IsCommandChecked(int commandId) const { return test::IsCommandChecked(*m_pController, commandId); }

std::vector<int> EditorSession::UnhookedCommands() const { return test::UnhookedCommands(*m_pController); }

editor::WebAddresses& EditorSession::Web() const { return m_pController->m_Web; }

editor::EditorContext& ContextOf(editor::MainWindowController& controller) { return controller; }

bool IsCommandChecked(const editor::MainWindowController& controller, int commandId) {
    return controller.IsCommandChecked(commandId);
}

std::vector<int> UnhookedCommands(const editor::MainWindowController& controller) {
    return controller.UnhookedCommands();
}

}  // namespace glim::test
