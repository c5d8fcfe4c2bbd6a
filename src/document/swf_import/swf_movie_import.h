#pragma once
// Importing a SWF movie into a movie of the document. The tag driver
// (formats/swf/import) reads the file into plain records; this builder turns
// them into the document's content:
//
// - every contour of a DefineShape becomes the glyph of a non-text symbol,
//   filled and outlined with the styles current where the contour starts;
// - the display list (PlaceObject, PlaceObject2, RemoveObject, RemoveObject2)
//   places those glyphs as symbol instances, one per contour, with the
//   placement's matrix and colour transform;
// - a SWF frame that changes something becomes a key frame; every unchanged
//   frame after it adds one in-between frame to that key frame's tweens;
// - frame labels become the key frames' texts and frame actions become a
//   script action of the key frame (the action bytecode turned back into
//   ActionScript);
// - fonts, static texts and edit texts become fonts, text shapes and text
//   fields (swf_text_import.h);
// - bitmaps and MP3 sounds are written out as files (swf_media_import.h);
//   a StartSound or a stream head puts its sound on the key frame.
//
// Features the builder does not carry over are listed in the result's report,
// one line each time they are met; the import goes on without them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace glim {

class CFunMovie;
class MovieContext;
class SwfImportReport;

// Report lines of the import.
inline constexpr const char* kSwfMissingShape = "Missing shape/text";
inline constexpr const char* kSwfClipDepth = "Clip depth";
inline constexpr const char* kSwfMissingButtonUpState = "Missing button up state";
inline constexpr const char* kSwfTooManyObjects =
    "Exceeded number of objects that Glimmerstride can effectively handle";

struct SwfMovieImportOptions {
    // Index of the key frame that receives the first SWF frame; key frames
    // that exist there are filled, the others appended.
    int startKeyFrame = 0;
    // Carried by the "Import SWF" state of every key frame that receives content.
    int importId = 0;
    // Where bitmaps and sounds are written ("<stem>_Img<n>", "<stem>_Aud<n>");
    // without a folder they are left out.
    std::filesystem::path mediaFolder;
    std::string mediaStem;
    // The document takes the movie's width, height and frame rate.
    bool useSwfSize = false;
    // The open report window's state: each report line goes to it as met, its progress follows
    // the shown frames and sound blocks, and its Stop ends the import after the current tag.
    SwfImportReport* report = nullptr;
};

struct SwfMovieImportResult {
    bool ok = false;                  // the whole file was read
    std::string error;                // why the file could not be read, or where it ends damaged
    std::vector<std::string> report;  // features not carried over, in the order met
    int keyFramesWritten = 0;
    bool stopped = false;  // the user stopped the import
    // Memory ran out: the import ended and the movie was put back as it was (the file commands).
    bool outOfMemory = false;
};

// Imports the SWF file's bytes into `movie` (held by `doc`). Content read
// before a damaged part stays in the movie; a file that cannot be read at all
// leaves the movie as it was.
SwfMovieImportResult ImportSwfMovie(std::span<const uint8_t> fileBytes, CFunMovie& movie, MovieContext& doc,
                                    const SwfMovieImportOptions& options = {});

// The highest player version a document's export setting names.
inline constexpr int kSwfMaxExportVersion = 8;

// The instance limit of one movie: a placement that leaves more shapes than
// this in the movie ends the import.
inline constexpr int kSwfMaxShapeParents = 1995;

// The slots of the defined characters (shapes, morphs, texts, edit texts, buttons and sprites)
// and of one display list's placements: one more ends the import.
inline constexpr std::size_t kSwfMaxListSlots = 2000;

}  // namespace glim
