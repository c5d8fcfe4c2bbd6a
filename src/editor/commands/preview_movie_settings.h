#pragma once
// The commands that change what the whole movie plays at: Movie Width/Height, Movie Speed and
// Set Play Directory (the folder the play and preview commands write their test movie and page
// into). The dialogs are the window's; the size and the rate also become the application's
// defaults for new movies.

#include <functional>
#include <optional>
#include <string>

#include "editor/table/command_ids.h"

namespace glim {
class CFunDoc;
class CFunMovie;
namespace app {
class CFunApp;
}
}  // namespace glim

namespace glim::editor {

class PlayShell;

inline constexpr int kMaxMovieSide = 2880;
inline constexpr int kMaxMovieSpeed = 60;

struct MovieSizeChoice {
    int width = 0;
    int height = 0;
    bool addToRightAndBottom = false;
};

inline bool MovieSizeAcceptable(int width, int height) {
    return width >= 1 && width <= kMaxMovieSide && height >= 1 && height <= kMaxMovieSide;
}
inline bool MovieSpeedAcceptable(int rate) { return rate >= 1 && rate <= kMaxMovieSpeed; }

// Enabled when no preview plays, the current movie is the top-level one and not a button's, and
// the window is not in bones mode.
bool IsMovieSettingsCommandEnabled(const CFunDoc& doc, const PlayShell& shell);

// The confirmed Movie Size dialog: a changed size marks the document modified; with
// addToRightAndBottom every shape of every key frame of the current movie moves by minus half the
// change (truncated), so that it keeps its place from the stage's top-left corner. The document
// and the application's defaults take the size.
void ApplyMovieSize(CFunDoc& doc, app::CFunApp& app, const MovieSizeChoice& choice);
// Rescales the counted tweens of the movie and of every movie nested in it.
void RescaleTweensInAllMovies(CFunMovie& movie, int oldRate, int newRate);
// The confirmed Movie Speed dialog: a changed rate rescales the tweens of the whole movie tree and
// marks the document modified; the document and the application's default take the rate.
void ApplyMovieSpeed(CFunDoc& doc, app::CFunApp& app, int rate);

// The commands: the dialog is asked for its answer (nothing on Cancel). False when disabled,
// cancelled, or the answer is out of range.
bool MovieSizeCommand(CFunDoc& doc, app::CFunApp& app, PlayShell& shell,
                      const std::function<std::optional<MovieSizeChoice>(const MovieSizeChoice& current)>& dialog,
                      const std::function<void()>& centreStage);
bool MovieSpeedCommand(CFunDoc& doc, app::CFunApp& app, PlayShell& shell,
                       const std::function<std::optional<int>(int current)>& dialog);
bool SetPlayDirectoryCommand(CFunDoc& doc, PlayShell& shell,
                             const std::function<std::optional<std::string>(const std::string& current)>& dialog);

}  // namespace glim::editor
