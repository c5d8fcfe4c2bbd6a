/*
 * Turns one vertex shape into the text of a single path element, appended to one string from left
 * to right. The vertex loop writes the path commands and ends each contour before the next one
 * begins; fill and stroke follow from the shape's flags, width and colours. The helpers append to
 * the same string, so the order of calls is the order of the output.
 */
#include "formats/svg/svg_path_writer.h"

#include <charconv>
#include <cmath>

namespace glim::formats::svg {

namespace {

void AppendNumber(std::string& out, float value) {
    char buffer[32];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::general, 6);
    // to_chars writes no terminating null, so r.ptr alone marks where the digits end.
    out.append(buffer, r.ptr);
}

void AppendColor(std::string& out, ColorRef color) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('#');
    for (int part : {RedOf(color), GreenOf(color), BlueOf(color)}) {
        out.push_back(kHex[(part >> 4) & 15]);
        out.push_back(kHex[part & 15]);
    }
}

}  // namespace

std::string SvgPathElement(const VectorShape& shape, const SvgPathPlacement& placement) {
    // Only the placement is cut, the vertices keep their fractions: x 12.7 with offset 5 gives
    // base 17, and a vertex at 0.5 is written as 17.5.
    const float baseX = static_cast<float>(placement.offsetX + TruncToInt(placement.x));
    const float baseY = static_cast<float>(placement.offsetY + TruncToInt(placement.y));
    std::string out = "<path d=\"";
    auto point = [&](float x, float y) {
        AppendNumber(out, baseX + x);
        out.push_back(',');
        AppendNumber(out, baseY + y);
    };
    const auto& vs = shape.vertices;
    size_t contourStart = 0;
    // Closes the contour that began at vertex `first`: a curve there is reached again by its
    // own segment, then z.
    auto closeContour = [&](size_t first) {
        if (!shape.closed || first >= vs.size()) return;
        // The first vertex's control point belongs to the segment arriving from the last vertex. M
        // cannot carry it, and z alone would draw a straight line.
        if (vs[first].curve) {
            out += " Q";
            point(vs[first].cx, vs[first].cy);
            out.push_back(' ');
            point(vs[first].x, vs[first].y);
        }
        out += " z";
    };
    for (size_t i = 0; i < vs.size(); ++i) {
        const VectorVertex& v = vs[i];
        if (i == 0) {
            out += "M";
            point(v.x, v.y);
        } else if (v.restart) {
            // Must run before contourStart moves on, as it still needs the old contour's first
            // vertex.
            closeContour(contourStart);
            contourStart = i;
            out += " M";
            point(v.x, v.y);
        } else if (v.curve) {
            out += " Q";
            point(v.cx, v.cy);
            out.push_back(' ');
            point(v.x, v.y);
        } else {
            out += " L";
            point(v.x, v.y);
        }
        if ((i + 1) % 6 == 0) out.push_back('\n');
    }
    closeContour(contourStart);
    out.push_back('"');
    out += " fill=\"";
    if (!shape.filled)
        out += "none";
    else if (placement.patternFill || shape.picture >= 0)
        AppendColor(out, MakeRgb(240, 240, 240));
    else
        AppendColor(out, shape.fillColor);
    out.push_back('"');
    if (shape.borderWidth != 0) {
        out += " stroke=\"";
        AppendColor(out, shape.borderColor);
        out += "\" stroke-width=\"";
        out += std::to_string(static_cast<unsigned>(shape.borderWidth));
        out.push_back('"');
    }
    out += "/>\n";
    return out;
}

}  // namespace glim::formats::svg
