#pragma once
// Vertices of the readers' items as short text, so that tables of cases can state outlines in one
// string: "L10,20" a straight vertex, "Q5,6>30,40" a curve vertex with its control point before
// its anchor, a leading "*" for a vertex that starts a new contour. Numbers keep up to three
// decimals.

#include "formats/vector/vector_items.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

namespace glim::test {

inline std::string Num(float v) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.3f", std::round(static_cast<double>(v) * 1000.0) / 1000.0);
    std::string s = buffer;
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

inline std::string OutlineText(const formats::VectorShape& shape) {
    std::string out;
    for (const formats::VectorVertex& v : shape.vertices) {
        if (!out.empty()) out += ' ';
        if (v.restart) out += '*';
        if (v.curve)
            out += "Q" + Num(v.cx) + "," + Num(v.cy) + ">";
        else
            out += "L";
        out += Num(v.x) + "," + Num(v.y);
    }
    return out;
}

inline std::vector<formats::VectorShape> ShapesOf(const std::vector<formats::VectorItem>& items) {
    std::vector<formats::VectorShape> shapes;
    for (const auto& item : items)
        if (const auto* s = std::get_if<formats::VectorShape>(&item)) shapes.push_back(*s);
    return shapes;
}

inline std::vector<formats::VectorText> TextsOf(const std::vector<formats::VectorItem>& items) {
    std::vector<formats::VectorText> texts;
    for (const auto& item : items)
        if (const auto* t = std::get_if<formats::VectorText>(&item)) texts.push_back(*t);
    return texts;
}

}  // namespace glim::test
