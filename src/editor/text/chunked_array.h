#pragma once
// An indexed sequence kept in chunks of at most kChunk elements, so inserting or
// removing in the middle moves one chunk's elements and a table of chunk starts
// instead of everything after the place. A script of 100,000 lines takes an
// Enter anywhere in it at the cost of one in a short script.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace glim::editor {

template <class T, std::size_t kChunk = 512>
class ChunkedArray {
    static_assert(kChunk >= 4);
    // Appending fills a chunk to three quarters, so the first lines inserted into
    // a text just loaded do not split a chunk each.
    static constexpr std::size_t kFill = kChunk * 3 / 4;

public:
    std::size_t size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }

    T& operator[](std::size_t i) {
        const auto [c, k] = Locate(i);
        return m_Chunks[c][k];
    }
    const T& operator[](std::size_t i) const {
        const auto [c, k] = Locate(i);
        return m_Chunks[c][k];
    }

    void clear() {
        m_Chunks.clear();
        m_Starts.clear();
        m_nSize = 0;
    }

    void assign(std::size_t n, const T& value) {
        clear();
        resize(n, value);
    }

    // Drops elements from the end, or appends copies of `value`.
    void resize(std::size_t n, const T& value) {
        if (n < m_nSize) erase(n, m_nSize);
        while (m_nSize < n) push_back(value);
    }

    void push_back(T value) {
        if (m_Chunks.empty() || m_Chunks.back().size() >= kFill) {
            m_Chunks.emplace_back().reserve(kChunk);
            m_Starts.push_back(m_nSize);
        }
        m_Chunks.back().push_back(std::move(value));
        ++m_nSize;
    }

    // Inserts before element i (i == size() appends).
    void insert(std::size_t i, T value) {
        if (i >= m_nSize) {
            push_back(std::move(value));
            return;
        }
        auto [c, k] = Locate(i);
        if (m_Chunks[c].size() >= kChunk) {
            // Split first: a chunk never grows past the room it was given.
            Split(c);
            if (k >= m_Chunks[c].size()) {
                k -= m_Chunks[c].size();
                ++c;
            }
        }
        std::vector<T>& chunk = m_Chunks[c];
        chunk.insert(chunk.begin() + static_cast<std::ptrdiff_t>(k), std::move(value));
        ++m_nSize;
        for (std::size_t j = c + 1; j < m_Starts.size(); ++j) ++m_Starts[j];
    }

    // Removes elements [first, last).
    void erase(std::size_t first, std::size_t last) {
        last = std::min(last, m_nSize);
        if (first >= last) return;
        auto [c, k] = Locate(first);
        std::size_t left = last - first;
        std::size_t end = c;
        while (left > 0) {
            std::vector<T>& chunk = m_Chunks[end];
            const std::size_t take = std::min(left, chunk.size() - k);
            const auto from = chunk.begin() + static_cast<std::ptrdiff_t>(k);
            chunk.erase(from, from + static_cast<std::ptrdiff_t>(take));
            left -= take;
            k = 0;
            ++end;
        }
        m_nSize -= last - first;
        // Emptied chunks go; a chunk left small joins a neighbour when both fit in one.
        const auto isEmpty = [](const std::vector<T>& v) { return v.empty(); };
        const auto gone = std::remove_if(m_Chunks.begin() + static_cast<std::ptrdiff_t>(c),
                                         m_Chunks.begin() + static_cast<std::ptrdiff_t>(end), isEmpty);
        m_Chunks.erase(gone, m_Chunks.begin() + static_cast<std::ptrdiff_t>(end));
        if (c > 0) --c;
        for (std::size_t n = 0; n < 2 && c + 1 < m_Chunks.size(); ++n) {
            if (m_Chunks[c].size() + m_Chunks[c + 1].size() <= kChunk) {
                std::vector<T>& into = m_Chunks[c];
                std::vector<T>& from = m_Chunks[c + 1];
                into.insert(into.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
                m_Chunks.erase(m_Chunks.begin() + static_cast<std::ptrdiff_t>(c + 1));
            } else {
                ++c;
            }
        }
        RecountStarts();
    }

private:
    // The chunk holding element i and the index within it.
    std::pair<std::size_t, std::size_t> Locate(std::size_t i) const {
        const auto it = std::upper_bound(m_Starts.begin(), m_Starts.end(), i);
        const std::size_t c = static_cast<std::size_t>(it - m_Starts.begin()) - 1;
        return {c, i - m_Starts[c]};
    }

    void Split(std::size_t c) {
        std::vector<T>& chunk = m_Chunks[c];
        const std::size_t half = chunk.size() / 2;
        std::vector<T> upper;
        upper.reserve(kChunk);
        upper.insert(upper.end(), std::make_move_iterator(chunk.begin() + static_cast<std::ptrdiff_t>(half)),
                     std::make_move_iterator(chunk.end()));
        chunk.erase(chunk.begin() + static_cast<std::ptrdiff_t>(half), chunk.end());
        const std::size_t start = m_Starts[c] + half;
        m_Chunks.insert(m_Chunks.begin() + static_cast<std::ptrdiff_t>(c + 1), std::move(upper));
        m_Starts.insert(m_Starts.begin() + static_cast<std::ptrdiff_t>(c + 1), start);
    }

    void RecountStarts() {
        m_Starts.resize(m_Chunks.size());
        std::size_t at = 0;
        for (std::size_t c = 0; c < m_Chunks.size(); ++c) {
            m_Starts[c] = at;
            at += m_Chunks[c].size();
        }
    }

    std::vector<std::vector<T>> m_Chunks;  // never an empty chunk
    std::vector<std::size_t> m_Starts;     // index of each chunk's first element
    std::size_t m_nSize = 0;
};

}  // namespace glim::editor
