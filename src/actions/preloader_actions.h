#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/swf/swf_writer.h"

namespace glim::script {
class AsScriptDocument;
}

// The writer side of preloaders: the frames that loop until enough of the
// file has loaded, then go on into the movie. Their scripts are compiled with
// the document's script compiler; a few fixed sequences (the progress-bar
// counter and the loop back) are written record by record.
namespace glim::swf {

// How a local file pretends to download, so that a preloader can be watched.
struct SimulatedDownload {
    bool on = false;
    bool slowLine = false;
    bool compressed = false;  // the file is compressed (SWF 6 or later with compression on)
};

// The script lines that replace getBytesLoaded while simulating; "" when off.
std::string SimulatedDownloadScript(const SimulatedDownload& download);

// The loaded fraction as the scripts hold it: three decimals, six characters wide.
std::string FormatPreloadFraction(float fraction);

// The first frame of a preloader movie: jumps to `frame` + 1 once `fraction`
// of the file has loaded; with `counter`, first sets up the progress bar
// "barmc". One DoAction; the preloader's own frames complete the frame.
void WritePreloaderCheckAction(SwfWriterBase& w, script::AsScriptDocument* scripts, float fraction, bool counter,
                               int frame, const SimulatedDownload& download);

// After a preloader movie's last frame: updates the bar (with `counter`) and
// loops back to frame 1, ends the frame and removes the preloader's depths 1
// to depthCount (and the bar's two with `counter`).
void WritePreloaderBarAction(SwfWriterBase& w, int depthCount, bool counter);

// The two frames of a script preloader: the effect's parameter script, the
// simulated download and `fileScript` (the lines of the preloader script
// file) in frame 1; a stop in frame 2 until all has loaded.
void WritePreloaderScript(SwfWriterBase& w, script::AsScriptDocument* scripts, std::string_view parameterScript,
                          std::string_view fileScript, const SimulatedDownload& download);

// The progress bar's frame: a rectangle of width x height pixels from (0, 0), outlined `line`
// pixels wide in `colour` and not filled. Takes the next id, which it returns.
uint16_t WriteBarOutline(SwfWriterBase& w, int width, int height, int line, Rgba colour);

// The progress bar itself: the same rectangle filled with `colour` and without outline, in a clip
// of two frames that loops (the loaded share scales it across). Takes the next two ids, the
// rectangle's then the clip's; returns the clip's.
uint16_t WriteBarSprite(SwfWriterBase& w, int width, int height, Rgba colour);

}  // namespace glim::swf
