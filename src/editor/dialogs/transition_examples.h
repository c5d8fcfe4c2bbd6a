#pragma once
// "Examples..." of the slide dialog and of the slide-show wizard's timing step: a small page that
// plays the program's "transition_explorer.swf", written afresh on every click with a copy of the
// movie beside it into the preview folder (never the program's own folder) and shown in the
// user's browser or in the "Play" window.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace glim::app {
class CFunApp;
}

namespace glim::editor {

inline constexpr const char* kTransitionExamplesPage = "transition_explorer.html";
inline constexpr const char* kTransitionExamplesMovie = "transition_explorer.swf";
inline constexpr int kTransitionExamplesWidth = 600;
inline constexpr int kTransitionExamplesHeight = 360;
inline constexpr int kTransitionExamplesPlayerVersion = 8;

// The page's lines; with markOfWeb it carries the "saved from url" comment.
std::vector<std::string> TransitionExamplesPageLines(bool markOfWeb);

// The program's folder of data files, where the movie lies.
std::filesystem::path TransitionExamplesFolder();

// How the page is shown: in the user's browser, or in the "Play" window. Each gets the page's
// full path and reports its own failures.
struct TransitionExamplesShell {
    std::function<void(const std::string& page)> openInBrowser;
    std::function<void(const std::string& page)> playWindow;
};

// Writes the page into `pageFolder` (lines ending in CR LF), copies the movie of `movieFolder`
// beside it and shows the page as the application's "nBrowser" setting says (1 the browser).
// False, with "Could not create the file", when the page cannot be written; nothing is shown
// then.
bool ShowTransitionExamples(const std::filesystem::path& pageFolder, const app::CFunApp& app,
                            const TransitionExamplesShell& shell,
                            const std::filesystem::path& movieFolder = TransitionExamplesFolder());

}  // namespace glim::editor
