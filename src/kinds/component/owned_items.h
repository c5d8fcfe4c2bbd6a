#pragma once
// The owned, ordered lists of the components (a scroll pane's pages, a slide
// show's slides, a slide's captions). Every index is checked: one outside the
// list finds nothing and changes nothing.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace glim {

template <class T>
class OwnedItems {
public:
    int Count() const { return static_cast<int>(m_Items.size()); }
    // Null when i lies outside the list.
    T* At(int i) const { return i < 0 || i >= Count() ? nullptr : m_Items[static_cast<std::size_t>(i)].get(); }
    void Add(std::unique_ptr<T> item) {
        if (item) m_Items.push_back(std::move(item));
    }
    // Each answers false when the item is not in the list.
    bool Remove(const T* item) {
        auto it = std::find_if(m_Items.begin(), m_Items.end(), [item](const auto& p) { return p.get() == item; });
        if (!item || it == m_Items.end()) return false;
        m_Items.erase(it);
        return true;
    }
    bool RemoveAt(int i) {
        if (!At(i)) return false;
        m_Items.erase(m_Items.begin() + i);
        return true;
    }
    void Swap(int i, int j) {
        if (At(i) && At(j)) std::swap(m_Items[static_cast<std::size_t>(i)], m_Items[static_cast<std::size_t>(j)]);
    }
    // Deletes the items, the last first.
    void Clear() {
        while (!m_Items.empty()) m_Items.pop_back();
    }
    // Clones of every item appended to `target`.
    void CloneInto(OwnedItems& target) const {
        for (const auto& item : m_Items)
            if (item) target.Add(item->Clone());
    }

private:
    std::vector<std::unique_ptr<T>> m_Items;
};

}  // namespace glim
