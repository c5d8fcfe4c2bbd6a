#pragma once
// The preload section of the SWF export: the frames the document's preloader
// writes before the movie's own.

#include <cstdint>
#include <string>

#include "geom/color.h"

namespace glim {
class CFunDoc;
namespace script {
class AsScriptDocument;
}
namespace swf {
class SwfWriterBase;
struct SimulatedDownload;
}  // namespace swf

namespace docmsg {
inline constexpr const char* kPreloaderNotFun = "Preloader file is not a .fun file.";
inline constexpr const char* kPreloaderScriptMissing = "Can't find preload.as file in bin folder";
}  // namespace docmsg

// Writes the preloader's frames (none without a preloader) and gives their
// number in `frames`. False when the export must stop: the message has been
// shown, and the driver ends without a message of its own.
bool WritePreloadSection(swf::SwfWriterBase& w, CFunDoc& doc, int& frames);

// The text preloader's frames as the writer draws them. Sizes and places in pixels.
struct TextPreloaderLook {
    float fraction = 1;  // the share of the file loaded before the movie goes on
    int centreX = 0, centreY = 0;
    std::string text;
    int textSize = 10;
    ColorRef textColour = 0;
    std::string face;  // none: the program's default text face
    int weight = 400, italic = 0;
    std::uint8_t charset = 0;
    bool bar = false;
    int barWidth = 80, barHeight = 6, barLine = 1;
    ColorRef barColour = 0;
    int barOffsetX = 0, barOffsetY = 0;
};

// The message as the preloader shows it: on one line (every CR CR LF and CR LF taken out).
std::string PreloaderMessageText(const std::string& message);

// The two frames of a text preloader. Frame 1: the message's font and text, centred across
// centreX with its base line textSize below centreY, and the bar (its frame at depth 2, the bar
// clip "barmc" at depth 3) 5 pixels under that line; its script goes on to frame 3 once the share
// has loaded. Frame 2 scales the bar and loops back. False when the writer failed.
bool WriteBarPreloader(swf::SwfWriterBase& w, script::AsScriptDocument* scripts, const TextPreloaderLook& look,
                       const swf::SimulatedDownload& download);

// Whether a movie-file preloader's file is a document (its name ends in
// ".fun", in any case).
bool IsFunDocumentName(const std::string& path);

}  // namespace glim
