/*
 * Writes the examples page, puts the movie and the player files beside it and hands the page's
 * path to one of two callbacks. Failing to write the page is the one failure that ends the run
 * early.
 */
#include "editor/dialogs/transition_examples.h"

#include <fstream>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/web_publish.h"
#include "editor/dialogs/library_dialogs.h"
#include "export/web/web_page.h"

namespace glim::editor {

std::vector<std::string> TransitionExamplesPageLines(bool markOfWeb) {
    return ButtonPageLines(kTransitionExamplesMovie, kTransitionExamplesWidth, kTransitionExamplesHeight, markOfWeb,
                           kPlayerPackage, kPlayerDownload, kPlayerHome, kTransitionExamplesPlayerVersion);
}

std::filesystem::path TransitionExamplesFolder() { return platform::ProgramDataFolder() / "Bin"; }

bool ShowTransitionExamples(const std::filesystem::path& pageFolder, const app::CFunApp& app,
                            const TransitionExamplesShell& shell, const std::filesystem::path& movieFolder) {
    const std::filesystem::path page = pageFolder / kTransitionExamplesPage;
    // A movie that is missing leaves the page without one; the page still says so.
    std::error_code ec;
    // When both folders are the same the movie is already in place. The error code overload keeps
    // a failed copy from throwing.
    if (movieFolder != pageFolder)
        std::filesystem::copy_file(movieFolder / kTransitionExamplesMovie, pageFolder / kTransitionExamplesMovie,
                                   std::filesystem::copy_options::overwrite_existing, ec);
    // Binary mode keeps the explicit CR LF from being translated again.
    std::ofstream out(page, std::ios::binary | std::ios::trunc);
    for (const std::string& line : TransitionExamplesPageLines(app.m_bMarkOfWeb != 0))
        if (out) out << line << "\r\n";
    // Closing flushes the buffer, so the test below also catches a write that fails only at the
    // end.
    out.close();
    if (!out) {
        platform::GetHost().Message(kCouldNotCreateFile);
        return false;
    }
    web::CopyRuffle(RufflePlayerFolder(), pageFolder);
    const auto& show = app.m_nBrowser == 1 ? shell.openInBrowser : shell.playWindow;
    // An unset callback shows nothing, yet the result is still true.
    if (show) show(page.string());
    return true;
}

}  // namespace glim::editor
