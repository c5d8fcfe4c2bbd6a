#pragma once
// The test movies that preview one subject: a movie of one frame, "~player.swf", that places the
// subject once under the name "test", and the page "~test.html" around it, both in the test
// folder. A failed writer leaves neither file of an earlier run behind, so no page ever shows a
// stale movie.

#include <filesystem>
#include <optional>
#include <string>

#include "export/web/web_page.h"

namespace glim {

class CEffect;
class CFunDoc;
class CFunMovie;
class FunDocContext;
class CKeyFrame;
class CSwfSound;
class ShapeByFrame;

// The scroll of a preview page: half of how much larger the movie is than the browser showing it
// (truncated); the page scrolls by positive ones, which brings the movie's middle into view.
struct PreviewScroll {
    int x = 0, y = 0;
};
PreviewScroll PreviewScrollFor(const CFunDoc& doc, int browserWidth, int browserHeight);

// The first selected shape of the key frame, in the frame's order; null when none is.
ShapeByFrame* FirstSelectedShapeOf(CKeyFrame* kf);

// The movie and page of a test in the document's test folder.
struct TestMovieFiles {
    explicit TestMovieFiles(const CFunDoc& doc);
    std::filesystem::path folder, movie, page;
    // Removes both; answers nothing, for the writers' failure returns.
    std::nullopt_t Remove() const;
};

// Writes the test page `values` describes, with Ruffle beside it, for the movie just written.
// When the page cannot be created, "Could not create the file" is shown and both files are
// removed. The page path, or nothing.
std::optional<std::string> WriteTestMoviePage(CFunDoc& doc, const TestMovieFiles& files, web::TestPageValues values);

// The first selected shape of the current key frame carrying `effect` (a copy; none: the shape's
// motion scripts are only taken off), at the middle of the stage. The version is 8 when a shape
// of the current movie, the previewed one included, has a motion script of kind 8, else 6 for
// kind 6, else 5. A shape without a clip of its own stands there as it is drawn. The shape gets
// its own effects back. The page path (kept in m_strTestPagePath), or nothing.
std::optional<std::string> MakeMotionScriptTestMovie(CFunDoc& doc, const CEffect* effect, int x, int y);

// The first selected shape of the current key frame, a media player, dressed in the skin `skin`
// for the time of the export, with the skin's images, the player's library clip and the other
// component clips, at (10, 10) under "mediaplayer1", in a movie of the document's width and at
// least 350 pixels high (version 8). Nothing when the first selected shape is not a media player
// or the export failed (said why). The page path (kept in m_strTestPagePath), or nothing.
std::optional<std::string> MakeMediaPlayerTestMovie(CFunDoc& doc, const std::string& skin, int x, int y);

// A movie clip's movie playing alone, its origin at the middle of the stage (a button's movie as
// the button, following the mouse); version 6 when a shape of the current movie has a motion
// script of kind 6, else 5. The page path, for the caller to open, or nothing.
std::optional<std::string> MakeClipTestMovie(CFunDoc& doc, CFunMovie& clip);

// The sound played once in a movie of 200 by 100 pixels on white. Nothing for a sound whose file
// is missing. The page path, for the caller to open, or nothing.
std::optional<std::string> MakeSoundTestMovie(CFunDoc& doc, const CSwfSound& sound);

// An MP3 played for the user (the sound class's previewer, which every document installs): its
// test movie, shown by the window at its size. False when none could be written.
bool PlaySoundTestMovie(FunDocContext& context, const CSwfSound& sound);

}  // namespace glim
