#pragma once
// A map from object addresses to small values for the hot loops of an export: open addressing
// with linear probing in one flat table, so that an insert allocates nothing (a node-based map
// allocates and frees a node per entry, which for a movie of thousands of texts is a good part
// of the work). Entries are only added, never removed one by one; null is not a key.

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace glim::app {

template <class Key, class Value>
class PointerMap {
public:
    // Room for n entries without growing.
    void reserve(std::size_t n) {
        std::size_t size = 16;
        while (size * 7 < n * 8) size *= 2;
        if (size > m_slots.size()) Rehash(size);
    }
    std::size_t size() const { return m_used; }
    bool empty() const { return m_used == 0; }
    void clear() {
        for (Slot& s : m_slots) s = Slot{};
        m_used = 0;
    }

    // The value of a key, added as `value` when the key is new; whether it was added.
    std::pair<Value*, bool> try_emplace(const Key* key, Value value) {
        assert(key);
        // Room first, so that one walk from the key's home finds it or the free slot it goes to.
        if ((m_used + 1) * 8 > m_slots.size() * 7) Rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            Slot& s = m_slots[i];
            if (s.key == key) return {&s.value, false};
            if (!s.key) {
                s.key = key;
                s.value = std::move(value);
                ++m_used;
                return {&s.value, true};
            }
        }
    }
    // The key's value, default-made when the key is new.
    Value& operator[](const Key* key) { return *try_emplace(key, Value{}).first; }

    Value* find(const Key* key) { return const_cast<Value*>(static_cast<const PointerMap*>(this)->find(key)); }
    const Value* find(const Key* key) const {
        if (m_slots.empty() || !key) return nullptr;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            const Slot& s = m_slots[i];
            if (s.key == key) return &s.value;
            if (!s.key) return nullptr;
        }
    }
    bool contains(const Key* key) const { return find(key) != nullptr; }
    // Asks the memory for the key's home slot ahead of a lookup (a hint only).
    void Prefetch(const Key* key) const {
        if (!m_slots.empty()) __builtin_prefetch(&m_slots[Home(key)]);
    }

private:
    struct Slot {
        const Key* key = nullptr;
        Value value{};
    };

    std::size_t Home(const Key* key) const {
        // The address's bits mixed all through before the top ones are taken: objects of one size
        // lie at a fixed stride, which a single multiplication maps to near slots for some
        // strides, and linear probing then walks long runs.
        auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ull;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::size_t>((bits ^ (bits >> 31)) >> m_shift);
    }
    Slot& FreeSlot(const Key* key) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = Home(key);
        while (m_slots[i].key) i = (i + 1) & mask;
        return m_slots[i];
    }
    void Rehash(std::size_t size) {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(size, Slot{});
        m_shift = 64 - std::countr_zero(size);
        for (Slot& s : old)
            if (s.key) {
                Slot& to = FreeSlot(s.key);
                to.key = s.key;
                to.value = std::move(s.value);
            }
    }

    std::vector<Slot> m_slots;  // a power of two long, at most 7/8 used
    std::size_t m_used = 0;
    int m_shift = 64;
};

}  // namespace glim::app
