#pragma once
// Bringing other files into a movie: another document's key frames and
// objects (read into the movie's alternate frames, then appended as key
// frames), and a picture file as a bitmap object or as a new rectangle shape
// filled with it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "geom/point.h"
#include "model/shape/colour_table.h"

namespace glim {

class CFunDoc;
class CFunMovie;
class CShapeBitmap;

// The messages of the imports.
namespace insertmsg {
inline constexpr const char* kExtensionNotSupported = "File extension is missing or not supported.";
}  // namespace insertmsg

// How a document is read into a movie.
struct MovieLoadSwitches {
    bool deleteFirst = false;   // the alternate frames of an earlier read go first
    bool adaptColours = false;  // see LoadMovieFile
    bool setFolder = false;     // the document's media folder becomes the file's folder
    bool prepareClips = true;   // the document's nested movies are listed (unnumbered) first
    bool walkNested = true;     // older buttons of the movie's tree become button symbols after the read
};

// Reads the document at path into the movie: its key frames go to the
// movie's alternate frames and its objects behind the movie's own (the movie
// is cleaned up before and after, so duplicates merge). Its bitmaps are
// loaded; the names of its media files, relative to its own folder, are
// made to name the same files from the document's folder; the shapes of a
// document older than version 18 are upgraded. With adaptColours, shapes
// read from a document whose background is far from this one's (light
// against dark) get their body colours inverted. False, with the movie and
// the media folder as they were, when the file cannot be read (the reader has
// shown why).
bool LoadMovieFile(CFunDoc& doc, CFunMovie& movie, const std::string& path, const MovieLoadSwitches& switches);
// The same with the nested movies prepared and walked.
bool LoadMovieFile(CFunDoc& doc, CFunMovie& movie, const std::string& path, bool deleteFirst, bool adaptColours,
                   bool setFolder = false);

// Reads every document ("*.fun", in any case) directly in `folder` into the
// movie's alternate frames, in the order of their names, and labels the last
// frame each one brings with its file name without folder, extension and
// blanks ("My Button 1.fun": "MyButton1"). With convertButtons, the shapes
// that carry the button flag become button symbols after each read. Stops at
// the first document that cannot be read (the frames read before it stay) or
// when no alternate frame is left: false then. When `sources` is given, it
// receives for each alternate frame the file name, without folder and
// extension, of the document that brought it ("My Button 1").
bool LoadLibraryFolder(CFunDoc& doc, CFunMovie& movie, const std::string& folder, bool convertButtons,
                       std::vector<std::string>* sources = nullptr);

// The library button of alternate frame `index` into the key frames of `range`
// (the ranges of kinds/group/library_insert.h; `sceneEnd` is the key-frame
// index past the current scene): the frame's legacy button shapes become a
// button symbol and the rest of its drawing that button's up state first. False
// when nothing was added.
bool AddLibraryButtonFromFrame(CFunDoc& doc, CFunMovie& movie, int range, int index, int sceneEnd);

// Appends the alternate frames as key frames at the end of the movie (a
// movie holding one empty key frame loses it first); with offset, the shapes
// of a nested movie move by the nested movies' centring offset.
void AppendAltFrames(CFunDoc& doc, CFunMovie& movie, bool offset);

// The movie's bitmap of the picture file: the one it holds already, or a new
// one decoded from the file. Null when the extension is not a picture's
// (with its message) or the picture cannot be loaded (the loader's message).
CShapeBitmap* ImportImageFile(CFunDoc& doc, CFunMovie& movie, const std::string& path);

// The corners, clockwise from the top left, of a w x h picture placed around the centre (319, 203)
// of the 638 x 406 reference stage (an odd size puts its extra pixel right and below).
std::array<PointF, 4> PictureCorners(int w, int h);

// File/Import Image: a new closed rectangle shape of the picture's size,
// centred on the reference stage and filled with it, in the current key
// frame, selected. False when the picture could not be brought in.
bool ImportImage(CFunDoc& doc, CFunMovie& movie, const std::string& path);

}  // namespace glim

namespace glim {

// Where an insert overlays the other document's frames: key-frame ordinals
// start .. end (the frames past the last are made), the undo action's name,
// and whether the copies of a nested movie move by its centring offset.
struct InsertRange {
    int start = 0;
    int end = 0;
    std::string actionName = "Inserted Movie";
    bool offset = false;
};

// Copies the alternate frames onto the key frames from `start` on (shapes,
// frame actions, tween counts and labels; new key frames up to `end`), each
// key frame first taking one undo checkpoint, so that one Undo takes the
// whole insert back; then deletes the alternate frames. A movie holding one
// empty key frame loses it first.
void InsertParsedFrames(CFunDoc& doc, CFunMovie& movie, const InsertRange& range);

// The colour table over the alternate frames' shapes (a group's members each): lists their pairs
// (further pairs past 12 are dropped).
void CollectAltFrameColours(ColourTable& table, const CFunMovie& movie);
// The shapes whose pair is entry i's current one take the new pair, which becomes the entry's current one.
void RecolourAltFrames(ColourTable& table, CFunMovie& movie, int i, std::uint32_t colour, std::uint32_t trans);
// The shapes whose pair is entry i's found one take its current pair (after the frames were read again).
void ApplyColourEntry(const ColourTable& table, CFunMovie& movie, int i);

}  // namespace glim
