#pragma once
// The EPS reader: an Encapsulated PostScript drawing, run by Ghostscript, to the plain item form,
// as the metafile import places its pictures. Ghostscript runs the file after a prologue of ours
// that takes over the painting operators: each fill and stroke hands its path (in points of the
// drawing's default space), its colour and its line width back as a line of text, and texts are
// handed back as the outlines of their letters. Points become stage pixels one to one, y turned to
// grow downward, the bounding box's top-left corner on the stage's; a drawing larger than the stage
// box is fitted into it.
//
// Ghostscript runs the drawing (a copy in a temporary folder of our own, removed afterwards) with no
// input, restricted to reading it and writing nothing but its own temporary files, in a process
// group of its own that ends with the program, within a time limit and a memory limit. The painting
// comes back through a file of its own, which the drawing can neither open nor reach, so whatever
// the drawing prints cannot pass for painting; every number read from it must be finite and in
// range. What cannot become shapes (pictures, smooth shadings, pattern fills, the
// painting of a glyph by means we do not follow) is counted and reported once, as the metafile
// import reports the records it does not convert.

#include "formats/vector/vector_items.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace glim::formats::eps {

struct EpsReadOptions {
    std::chrono::milliseconds timeLimit{30000};
    std::string program = "gs";  // the Ghostscript to run (searched in PATH)
    // Called about every 50 ms while Ghostscript runs, with the time it has run; false stops the
    // read (the user cancelled: no message).
    std::function<bool(std::chrono::milliseconds)> step;
};

struct EpsReadResult {
    bool ok = false;         // Ghostscript ran the drawing to its end
    bool cancelled = false;  // the step stopped the read
    std::vector<VectorItem> items;
    std::vector<std::string> messages;  // each shown in a plain message box, in order
    std::string diagnostic;             // why a file was refused, for the error stream
    int uncoded = 0;
};

// Larger files are not read.
inline constexpr long long kMaxEpsBytes = 256ll * 1024 * 1024;

EpsReadResult ReadEpsFile(const std::string& path, const EpsReadOptions& options = {});

// The PostScript part of a file: the file itself, or the section a DOS binary header points at;
// empty when the file is neither.
std::string_view PostScriptOf(std::string_view bytes);

// The painting the prologue hands back, turned into items (in the drawing's points, y upward).
struct PaintedDrawing {
    std::vector<VectorItem> items;
    int uncoded = 0;             // what could not be handed back, and paths with a number out of range
    bool tooMany = false;        // more shapes than a key frame takes: the first ones are kept
    bool tooManyPoints = false;  // more points than kMaxDrawingPoints: no item is kept
    bool complete = false;       // the drawing ran to its end
    std::string error;           // the name of the PostScript error that stopped it
};
PaintedDrawing ParsePaintedPaths(std::string_view text);

}  // namespace glim::formats::eps
