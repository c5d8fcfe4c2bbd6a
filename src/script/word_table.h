#pragma once
// A fixed set of words with a number each (keywords, property names, built-in
// names), looked up without building a string: the compiler asks such sets
// for almost every name it meets.

#include "base/text/ascii.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glim::script {

class AsWordTable {
public:
    using Entry = std::pair<std::string_view, int>;

    // Words and their numbers; words are compared byte for byte. The words'
    // bytes are not copied: they must stay (string literals do).
    AsWordTable(std::initializer_list<Entry> words) : AsWordTable(words.begin(), words.end()) {}
    AsWordTable(const Entry* first, const Entry* last) {
        size_t size = 16;
        while (size < static_cast<size_t>(last - first) * 3) size *= 2;
        m_Slots.resize(size);
        m_nMask = size - 1;
        for (const Entry* e = first; e != last; ++e) {
            const auto& [word, value] = *e;
            size_t i = Hash(word) & m_nMask;
            while (m_Slots[i].length) i = (i + 1) & m_nMask;
            m_Slots[i] = Slot{word.data(), static_cast<uint32_t>(word.size()), value};
            if (word.size() > m_nLongest) m_nLongest = word.size();
            if (word.empty()) continue;
            m_LengthsByFirst[static_cast<unsigned char>(word.front())] |= LengthBit(word.size());
            m_LengthsByLast[static_cast<unsigned char>(word.back())] |= LengthBit(word.size());
        }
    }

    // The number of the word, or -1.
    int Find(std::string_view word) const {
        // Most names the compiler asks about are in no table: their first and last bytes with
        // their length turn nearly all of them away before the hash.
        if (word.empty() || word.size() > m_nLongest) return -1;
        const uint32_t length = LengthBit(word.size());
        if (!(m_LengthsByFirst[static_cast<unsigned char>(word.front())] & length) ||
            !(m_LengthsByLast[static_cast<unsigned char>(word.back())] & length))
            return -1;
        return Probe(word);
    }
    bool Contains(std::string_view word) const { return Find(word) >= 0; }

    // The words of a list, each numbered by its place in it.
    static AsWordTable Of(const char* const* first, const char* const* last) {
        std::vector<Entry> entries;
        for (const char* const* w = first; w != last; ++w) entries.emplace_back(*w, static_cast<int>(w - first));
        return AsWordTable(entries.data(), entries.data() + entries.size());
    }
    static AsWordTable Of(std::initializer_list<const char*> words) { return Of(words.begin(), words.end()); }
    // Length of the longest word.
    size_t Longest() const { return m_nLongest; }

private:
    struct Slot {
        const char* word = nullptr;
        uint32_t length = 0;  // 0: an empty slot
        int value = 0;
    };

    // The word's slot in the table, past the quick refusal (out of line, so that the refusal is
    // in line wherever a word is looked up).
    [[gnu::noinline]] int Probe(std::string_view word) const {
        for (size_t i = Hash(word) & m_nMask;; i = (i + 1) & m_nMask) {
            const Slot& slot = m_Slots[i];
            if (!slot.length) return -1;
            if (slot.length == word.size() && Same(slot.word, word.data(), word.size())) return slot.value;
        }
    }
    // Lengths from 31 on share a bit.
    static uint32_t LengthBit(size_t length) { return uint32_t{1} << (length < 31 ? length : 31); }
    static size_t Hash(std::string_view w) {
        auto at = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(w[i])); };
        const size_t n = w.size();
        return n * 31 + at(0) * 7 + at(n - 1) * 13 + at(n / 2) * 3 + at((n - 1) / 3);
    }
    // The words are short: a loop beats a call to memcmp.
    static bool Same(const char* a, const char* b, size_t n) {
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    std::vector<Slot> m_Slots;
    size_t m_nMask = 0;
    size_t m_nLongest = 0;
    // The lengths (LengthBit) of the words that begin, and that end, with a byte.
    uint32_t m_LengthsByFirst[256] = {};
    uint32_t m_LengthsByLast[256] = {};
};

// The text with its ASCII letters lower-cased.
inline std::string AsLower(std::string s) {
    for (char& c : s) c = platform::AsciiLower(c);
    return s;
}

// True when text, with its ASCII letters lower-cased, is lowerWord.
inline bool AsEqualsLowered(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (platform::AsciiLower(text[i]) != lowerWord[i]) return false;
    return true;
}

}  // namespace glim::script
