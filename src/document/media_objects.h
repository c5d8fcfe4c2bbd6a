#pragma once
// SWF and FLV files brought into the current movie whole: an embedded SWF
// object (optionally with one key frame per labelled frame of the SWF), a SWF
// taken apart into shapes, and an FLV video wrapped in a movie clip; and the
// survey of the files a movie links to.

#include <functional>
#include <string>
#include <vector>

#include "model/movie/movie_length.h"
#include "model/movie/scene.h"

namespace glim {

class CFunDoc;
class CFunMovie;
class MovieContext;

// The "SWF Object Options" dialog's texts: its caption, its two switches and the entries of its
// "Frame mapping" list, by mapping number.
inline constexpr const char* kSwfObjectOptionsCaption = "SWF Object Options";
inline constexpr const char* kSwfKeyFramesForLabelsText = "Create a key frame for each labelled frame in the SWF";
inline constexpr const char* kSwfOverrideLabelsText = "Override current frame labels with SWF's frame labels";
inline constexpr const char* kSwfFrameMappingTexts[3] = {"One Brantelle key frame for each swf frame",
                                                         "One Brantelle key frame for each labelled swf frame",
                                                         "Multiple Brantelle key frames for each labelled swf frame"};

// The "SWF Object Options" the import reads.
struct SwfObjectOptions {
    // "Create a key frame for each labelled frame in the SWF"
    bool keyFramePerLabel = false;
    // "Override current frame labels with SWF's frame labels"
    bool overrideLabels = false;
    // 0 "One ... key frame for each swf frame", 1 "... for each labelled swf frame",
    // 2 "Multiple ... key frames for each labelled swf frame": the tween count each made key frame gets.
    int frameMapping = 0;
    // The key frames that receive the object when it is not mapped onto labels.
    PlaceChoice placeChoice = PlaceChoice::CurrentFrame;
};

// Spreads the movie's key frames from `current` on over a SWF's labelled
// frames: labels gets "beginslides" and "endslides" where the first label is
// after frame 0 or the last before frame frameCount - 1; key frames take the
// labels (when overriding) and tween counts by the frame mapping, and copies of
// key frames are inserted or appended where a label needs a key frame of its own.
void MapSwfLabelsToKeyFrames(CFunMovie& movie, MovieContext& doc, int current, std::vector<FrameLabelEntry>& labels,
                             int frameCount, const SwfObjectOptions& options);

// "Import SWF as an Object": the SWF's size, frame count and labels are read,
// and a new embedded SWF object centred on (319, 203) goes into the current key
// frame (and those the options pick), selected. False when the file cannot be
// read as a SWF (its message is shown) or the movie has no current key frame.
bool ImportSwfAsObject(CFunDoc& doc, const std::string& path, const SwfObjectOptions& options);

// "Import FLV as an Object": a new FLV clip at (319, 203) whose movie holds the
// video of width × height centred on the clip's origin, selected.
bool ImportFlvAsObject(CFunDoc& doc, const std::string& path, int width, int height,
                       PlaceChoice placeChoice = PlaceChoice::CurrentFrame);

// The main window's pane windows around a change of the movie: `hide` remembers
// the open ones and hides them, `reopen` brings them back. Unset: left alone.
struct PaneWindowsSeam {
    std::function<void()> hide;
    std::function<void()> reopen;
};

// "Insert Flash Movie as Shapes": the SWF is imported into the current movie
// as editable shapes (its alternate frames deleted first) while the panes are
// hidden; unreferenced objects are purged either way, and the panes and the
// document's folder come back when the import took place. Answers the
// import's result (0: the folder prompt was cancelled, or memory ran out and
// the movie is as it was; the panes are then the caller's to bring back).
int InsertFlashMovieAsShapes(CFunDoc& doc, const std::string& path, bool useSwfSize, const PaneWindowsSeam& panes = {});

// Whether the movie links to files the exported movie loads at run time: its
// embedded SWF objects and videos (whose folder goes into `folder`: the first
// one found when it is empty, "mixed" when they differ), scroll panes with
// content, and shapes or key frames with an action that stops the movie.
// Nested movies are not looked into.
bool SurveyLinkedMedia(const CFunDoc& doc, const CFunMovie& movie, std::string& folder);

}  // namespace glim
