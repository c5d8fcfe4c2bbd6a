#pragma once
// The EPS reader: an Encapsulated PostScript drawing, run by Ghostscript, to the plain item form,
// as the metafile import places its pictures. Ghostscript runs the file after a prologue of ours
// that takes over the painting operators: each fill and stroke hands its path (in points of the
// drawing's default space), its colour and its line width back as a line of text, and texts are
// handed back as the outlines of their letters. Points become stage pixels one to one, y turned to
// grow downward, the bounding box's top-left corner on the stage's; a drawing larger than the stage
// box is fitted into it.
//
// Ghostscript runs with -dSAFER (the file reads and writes no other file), no input, the file as
// the only argument that is not ours (a copy in a temporary folder of our own, removed afterwards),
// and a time limit. What cannot become shapes (pictures, smooth shadings, pattern fills, the
// painting of a glyph by means we do not follow) is counted and reported once, as the metafile
// import reports the records it does not convert.

#include "formats/vector/vector_items.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace glim::formats::eps {

struct EpsReadOptions {
    std::chrono::milliseconds timeLimit{30000};
    std::string program = "gs";  // the Ghostscript to run (searched in PATH)
};

struct EpsReadResult {
    bool ok = false;  // Ghostscript ran the drawing to its end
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

// The painting the prologue hands back, turned into items (in the drawing's points, y upward);
// `uncoded` counts what it could not hand back. Exposed for the fuzz entry.
std::vector<VectorItem> ParsePaintedPaths(std::string_view text, int& uncoded, bool& tooMany);

}  // namespace glim::formats::eps
