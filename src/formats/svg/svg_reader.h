#pragma once
// The SVG reader: an SVG file to the plain item form. It is no general XML reader: it searches the
// text for the next element it knows (comment, g, text, rect, circle, ellipse, line, polyline,
// polygon, path), cuts that element's text out and reads its attributes; groups only push and pop
// the presentation values their children inherit. SVG user units become stage pixels one to one,
// changed only by transforms. The first element that fails ends the reading; what was read before
// it stays.
//
// The importer deselects the key frame's shapes, then builds one shape per item in order: a vertex
// shape for a VectorShape (its per-frame "$su$" value 1.0) and static text for a VectorText (its
// colour, size, weight, italic flag and family naming the document's font), each selected; it
// shows the messages in order.

#include "formats/svg/svg_lexer.h"
#include "formats/vector/vector_items.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace glim::formats::svg {

inline constexpr const char* kCouldNotOpenMessage = "Could not open the file";
inline constexpr const char* kTooManyVerticesMessage =
    "There are too many vertices for this shape so skipping the rest.";
// The line that tells of <use> elements left out (the reader makes no copies of elements).
std::string UseElementsSkippedMessage(int count);
// The most vertices one shape takes; the rest are dropped after one message.
inline constexpr int kMaxShapeVertices = 997;

// The width in whole pixels of a run of text set in its font. Runs of one text element follow one
// another along the baseline, each starting where the previous one ended; the importer measures
// them with the document's fonts.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int RunWidth(const VectorText& run) const = 0;
};

struct SvgReadOptions {
    const TextMeasure* measure = nullptr;  // none: every run is 0 wide
    // Set: each item is handed over as soon as it is read (its coordinates kept in range) and the
    // result's list stays empty, so that a large file's shapes are made while each item is fresh.
    std::function<void(VectorItem&&)> take;
};

struct SvgReadResult {
    std::vector<VectorItem> items;  // in the order the shapes are made (back to front)
    Messages messages;              // each shown in a plain message box, in order
    bool ok = true;                 // false when the file could not be read or an element failed
};

// The text is the file's bytes up to the first NUL, as UTF-8 when valid, else as Windows-1252.
SvgReadResult ReadSvgText(std::string_view bytes, const SvgReadOptions& options = {});
SvgReadResult ReadSvgFile(const std::string& path, const SvgReadOptions& options = {});

}  // namespace glim::formats::svg
