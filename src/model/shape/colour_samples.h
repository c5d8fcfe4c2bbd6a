#pragma once
// The fills a user keeps in a document as samples: solid colours with their transparency and
// gradients. Each kind has its own list of at most 36 entries, newest first when added from the
// samples panel. While a document is read an entry can be empty: the header reserves as many
// entries as the file holds and the sample records fill them in order.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "geom/color.h"
#include "model/shape/gradient.h"

namespace glim {

class CSolidSample {
public:
    static constexpr const char* kClassName = "CSolidSample";
    int m_nTransparency = 0;  // 0 opaque .. 255
    ColorRef m_Color = 0;
};

class CGradientSample {
public:
    static constexpr const char* kClassName = "CGradientSample";
    std::unique_ptr<CGradient> m_pGradient;
};

template <class T>
class ColourSampleList {
public:
    static constexpr int kMaxSamples = 36;

    // position -1: the first empty entry, else the end; another position inserts before it
    // (past the end appends). A list longer than 36 then loses entries from its end. Answers the
    // sample when it is still listed (a sample appended to a full list is the one cut).
    T* Add(std::unique_ptr<T> sample, int position) {
        T* raw = sample.get();
        if (position < 0) {
            auto empty = std::find_if(m_Entries.begin(), m_Entries.end(), [](const auto& e) { return !e; });
            if (empty != m_Entries.end())
                *empty = std::move(sample);
            else
                m_Entries.push_back(std::move(sample));
        } else {
            const auto at =
                static_cast<std::size_t>(position) < m_Entries.size() ? m_Entries.begin() + position : m_Entries.end();
            m_Entries.insert(at, std::move(sample));
        }
        bool kept = true;
        while (static_cast<int>(m_Entries.size()) > kMaxSamples) {
            if (m_Entries.back().get() == raw) kept = false;
            m_Entries.pop_back();
        }
        return kept ? raw : nullptr;
    }
    // Takes entry i out of the list; null for an index outside it.
    std::unique_ptr<T> Remove(int i) {
        if (i < 0 || i >= Count()) return nullptr;
        std::unique_ptr<T> taken = std::move(m_Entries[static_cast<std::size_t>(i)]);
        m_Entries.erase(m_Entries.begin() + i);
        return taken;
    }
    int Count() const { return static_cast<int>(m_Entries.size()); }
    T* Get(int i) const { return i >= 0 && i < Count() ? m_Entries[static_cast<std::size_t>(i)].get() : nullptr; }
    // n empty entries, at most 36 (the samples there before are deleted).
    void SetCount(int n) {
        m_Entries.clear();
        m_Entries.resize(static_cast<std::size_t>(std::clamp(n, 0, kMaxSamples)));
    }
    void Clear() { m_Entries.clear(); }
    template <class Unusable>
    int CountUsable(Unusable unusable) const {
        return static_cast<int>(
            std::count_if(m_Entries.begin(), m_Entries.end(), [&](const auto& e) { return e && !unusable(*e); }));
    }

private:
    std::vector<std::unique_ptr<T>> m_Entries;
};

}  // namespace glim
