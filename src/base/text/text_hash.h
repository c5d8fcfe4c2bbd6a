#pragma once
// A quick hash of a short text, for tables of names and strings.

#include <cstdint>
#include <string_view>

namespace glim::platform {

// FNV-1a: the texts are short, and this is quicker to set up than a block hash.
inline uint64_t HashShortText(std::string_view text) {
    uint64_t h = 14695981039346656037ull;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace glim::platform
