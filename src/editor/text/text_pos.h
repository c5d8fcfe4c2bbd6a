#pragma once
// A place in the editor's text: y the zero-based line, x the zero-based byte in
// it (a tab is one byte; a UTF-8 sequence is as many bytes as it has). Ordered
// line first, then byte.

#include <compare>

namespace glim::editor {

struct TextPos {
    int x = 0;
    int y = 0;

    friend bool operator==(const TextPos&, const TextPos&) = default;
    friend std::strong_ordering operator<=>(const TextPos& a, const TextPos& b) {
        if (auto c = a.y <=> b.y; c != 0) return c;
        return a.x <=> b.x;
    }
};

}  // namespace glim::editor
