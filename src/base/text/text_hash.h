#pragma once
// A quick hash and comparison of short texts, for tables of names and strings.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace glim::platform {

namespace detail {

inline uint64_t Load64(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline uint32_t Load32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Both halves of the 128-bit product: every bit of each operand reaches the upper and the lower
// half of the hash (the tables take their slot from the one and a check from the other).
inline uint64_t Fold(uint64_t a, uint64_t b) {
    const unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
    return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
}

}  // namespace detail

// Names and strings are mostly a few bytes long: they are read in words (two loads that may
// overlap for up to 16 bytes) rather than a byte at a time. In line: the tables look up names
// hundreds of thousands of times a second.
[[gnu::always_inline]] inline uint64_t HashShortText(std::string_view text) {
    constexpr uint64_t kA = 0xa0761d6478bd642full, kB = 0xe7037ed1a0b428dbull, kC = 0x8ebc6af09c88c6e3ull;
    const char* p = text.data();
    size_t n = text.size();
    uint64_t seed = kC ^ n;
    uint64_t a, b;
    if (n <= 16) {
        if (n >= 8) {
            a = detail::Load64(p);
            b = detail::Load64(p + n - 8);
        } else if (n >= 4) {
            a = detail::Load32(p);
            b = detail::Load32(p + n - 4);
        } else if (n > 0) {
            a = (static_cast<uint64_t>(static_cast<unsigned char>(p[0])) << 16) |
                (static_cast<uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) |
                static_cast<unsigned char>(p[n - 1]);
            b = 0;
        } else {
            a = b = 0;
        }
    } else {
        for (; n > 16; n -= 16, p += 16) seed = detail::Fold(detail::Load64(p) ^ kA, detail::Load64(p + 8) ^ seed);
        a = detail::Load64(p + n - 16);
        b = detail::Load64(p + n - 8);
    }
    return detail::Fold(a ^ kA, b ^ kB ^ seed) ^ seed;
}

// True when the n bytes at a and b are the same; quicker than a call of memcmp for short texts.
inline bool SameShortText(const char* a, const char* b, size_t n) {
    if (n >= 8) {
        for (size_t i = 0; i + 8 <= n; i += 8)
            if (detail::Load64(a + i) != detail::Load64(b + i)) return false;
        return detail::Load64(a + n - 8) == detail::Load64(b + n - 8);
    }
    if (n >= 4) return detail::Load32(a) == detail::Load32(b) && detail::Load32(a + n - 4) == detail::Load32(b + n - 4);
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace glim::platform
