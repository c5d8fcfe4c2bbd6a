#pragma once
// An owning list of objects whose empty entries are free slots: adding fills the lowest empty
// entry or appends. The list remembers how far from the start it holds no empty entry, so adding
// to a list without holes is constant time instead of a walk over the whole list.
//
// Reading through the const interface is free. Every change through the list's own operations
// keeps it in step, and tells an optional watcher (for an index over the entries) what came and
// went:
//   watch.Added(T*), watch.Removed(T*)  an entry (never null) came in or went out
//   watch.Lost()                        entries may have changed unseen: forget what is known
// Writable access to the entries (operator[], begin, end on a non-const list) may change them in
// any way, so it counts as "lost": the next search for a hole starts again at the front, and the
// watcher starts again from the entries when next asked.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace glim::app {

struct NoSlotWatch {
    template <class T>
    void Added(T*) {}
    template <class T>
    void Removed(T*) {}
    void Lost() {}
};

template <class T, class Watch = NoSlotWatch, class Alloc = std::allocator<std::unique_ptr<T>>>
class SlotList {
public:
    using Slot = std::unique_ptr<T>;
    using Slots_t = std::vector<Slot, Alloc>;
    using iterator = typename Slots_t::iterator;
    using const_iterator = typename Slots_t::const_iterator;

    SlotList() = default;
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;

    // ---- reading
    std::size_t size() const { return m_slots.size(); }
    bool empty() const { return m_slots.empty(); }
    const Slot& operator[](std::size_t i) const { return m_slots[i]; }
    const_iterator begin() const { return m_slots.begin(); }
    const_iterator end() const { return m_slots.end(); }
    const_iterator cbegin() const { return m_slots.begin(); }
    const_iterator cend() const { return m_slots.end(); }
    const Slot& front() const { return m_slots.front(); }
    const Slot& back() const { return m_slots.back(); }
    const Slots_t& Slots() const { return m_slots; }

    // ---- writable access (see above)
    Slot& operator[](std::size_t i) {
        Lose();
        return m_slots[i];
    }
    iterator begin() {
        Lose();
        return m_slots.begin();
    }
    iterator end() {
        Lose();
        return m_slots.end();
    }

    // ---- changes
    void reserve(std::size_t n) { m_slots.reserve(n); }
    void push_back(Slot s) {
        if (s) {
            if (m_clean == m_slots.size()) ++m_clean;
            m_watch.Added(s.get());
        }
        m_slots.push_back(std::move(s));
    }
    template <class... Args>
    void emplace_back(Args&&... args) {
        push_back(Slot(std::forward<Args>(args)...));
    }
    iterator insert(const_iterator pos, Slot s) {
        const std::size_t i = static_cast<std::size_t>(pos - m_slots.cbegin());
        if (!s)
            m_clean = std::min(m_clean, i);
        else if (i <= m_clean)
            ++m_clean;
        if (s) m_watch.Added(s.get());
        return m_slots.insert(m_slots.begin() + static_cast<std::ptrdiff_t>(i), std::move(s));
    }
    template <class... Args>
    iterator emplace(const_iterator pos, Args&&... args) {
        return insert(pos, Slot(std::forward<Args>(args)...));
    }
    iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
    iterator erase(const_iterator first, const_iterator last) {
        const std::size_t a = static_cast<std::size_t>(first - m_slots.cbegin());
        const std::size_t b = static_cast<std::size_t>(last - m_slots.cbegin());
        for (std::size_t i = a; i < b; ++i)
            if (m_slots[i]) m_watch.Removed(m_slots[i].get());
        // Entries before the erased ones keep their places; those after move down.
        if (m_clean > a) m_clean = a + (m_clean > b ? m_clean - b : 0);
        return m_slots.erase(m_slots.begin() + static_cast<std::ptrdiff_t>(a),
                             m_slots.begin() + static_cast<std::ptrdiff_t>(b));
    }
    void pop_back() { erase(m_slots.cend() - 1); }
    void clear() {
        // One by one from the back, as the entries were destroyed before the list kept count.
        while (!m_slots.empty()) pop_back();
        m_clean = 0;
    }
    // New entries are empty.
    void resize(std::size_t n) {
        if (n < m_slots.size())
            erase(m_slots.cbegin() + static_cast<std::ptrdiff_t>(n), m_slots.cend());
        else
            m_slots.resize(n);
    }
    // Puts `s` in entry i and hands back what stood there.
    Slot Replace(std::size_t i, Slot s) {
        if (m_slots[i]) m_watch.Removed(m_slots[i].get());
        if (s)
            m_watch.Added(s.get());
        else
            m_clean = std::min(m_clean, i);
        std::swap(m_slots[i], s);
        return s;
    }
    // Takes entry i out of the list.
    Slot Take(std::size_t i) {
        Slot out = std::move(m_slots[i]);
        if (out) m_watch.Removed(out.get());
        m_slots.erase(m_slots.begin() + static_cast<std::ptrdiff_t>(i));
        if (m_clean > i) --m_clean;
        return out;
    }
    // Exchanges the entries with a plain vector.
    void swap(Slots_t& other) {
        m_slots.swap(other);
        Lose();
    }

    // ---- free slots
    // Index of the lowest empty entry; size() when there is none.
    std::size_t FirstHole() const {
        while (m_clean < m_slots.size() && m_slots[m_clean]) ++m_clean;
        return m_clean;
    }
    // Fills the lowest empty entry, else appends; the entry's index.
    std::size_t Fill(Slot s) {
        const std::size_t i = FirstHole();
        if (i == m_slots.size()) {
            push_back(std::move(s));
            return i;
        }
        Replace(i, std::move(s));
        return i;
    }

protected:
    Watch& Watcher() const { return m_watch; }

private:
    void Lose() {
        m_clean = 0;
        m_watch.Lost();
    }

    Slots_t m_slots;
    mutable std::size_t m_clean = 0;  // entries before this one are not empty
    [[no_unique_address]] mutable Watch m_watch;
};

}  // namespace glim::app
