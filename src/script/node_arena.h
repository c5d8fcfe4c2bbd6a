#pragma once
// Memory of one parse: the node arena and the name table.
//
// A long script makes hundreds of thousands of small nodes. They are placed one after another in
// the arena, in the order the parser makes them (children before their parent), so the code
// generator walks memory that lies together; the whole tree goes at once when its compile unit
// parses again or is destroyed, and its largest chunks wait for the next parse in the process.
// Texts (names, literal texts) are kept once per parse in the name table, and nodes point to them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLIM_ARENA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(GLIM_ARENA_ASAN)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace glim::script {

class AsNodeArena {
public:
    AsNodeArena() = default;
    ~AsNodeArena() { Release(); }
    AsNodeArena(const AsNodeArena&) = delete;
    AsNodeArena& operator=(const AsNodeArena&) = delete;

    // A new object in the arena. An object that owns other memory has its destructor run by
    // Release; the others are just dropped with their chunk.
    template <class T, class... Args>
    T* New(Args&&... args) {
        T* object = ::new (Allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
        if constexpr (!std::is_trivially_destructible_v<T>)
            m_Cleanups.push_back({object, [](void* p) { static_cast<T*>(p)->~T(); }});
        return object;
    }

    // A copy of count items in the arena (null for none).
    template <class T>
    T* Copy(const T* items, size_t count) {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
        if (count == 0) return nullptr;
        T* copy = static_cast<T*>(Allocate(sizeof(T) * count, alignof(T)));
        std::memcpy(static_cast<void*>(copy), items, sizeof(T) * count);
        return copy;
    }

    // Destroys what the arena holds and gives its memory back. Chunks of the largest size are kept
    // for the next parse in this process (see ReleaseSpareChunks).
    void Release();
    // Where the next object goes; Rewind destroys and drops every object made since.
    struct Mark {
        size_t chunks;
        std::byte* next;
        std::byte* end;
        size_t cleanups;
    };
    Mark Position() const { return {m_Chunks.size(), m_pNext, m_pEnd, m_Cleanups.size()}; }
    void Rewind(const Mark& mark);
    // Lets go of the chunks made before the one that holds `object` (kept for the next parse, as
    // Release does): a walk over the tree in the order the parser made it, which has passed them,
    // needs them no more. The objects in them must not be used again. Does nothing while the
    // arena holds an object that needs its destructor run.
    void ReleaseChunksBefore(const void* object);
    // Bytes of the chunks that hold the arena's objects (the chunk a rewind keeps is not counted).
    size_t Reserved() const { return m_nReserved; }
    // Gives the kept chunks back to the system; returns their bytes.
    static size_t ReleaseSpareChunks();
    // Chunks of the largest size are mapped from the system directly (on a huge-page boundary,
    // without the slack an aligned heap block has): the bytes mapped now, kept chunks included,
    // and the most mapped at once since ResetMappedPeak, for the measures of a compile's memory.
    static size_t MappedBytes();
    static size_t MappedPeak();
    static void ResetMappedPeak();

private:
    struct Cleanup {
        void* object;
        void (*destroy)(void*);
    };

    void* Allocate(size_t size, size_t align) {
        auto at = (reinterpret_cast<uintptr_t>(m_pNext) + (align - 1)) & ~static_cast<uintptr_t>(align - 1);
        if (at + size > reinterpret_cast<uintptr_t>(m_pEnd)) return AllocateInNewChunk(size, align);
        m_pNext = reinterpret_cast<std::byte*>(at + size);
        // A rewound chunk kept in place is poisoned until its room is handed out again.
        ASAN_UNPOISON_MEMORY_REGION(reinterpret_cast<void*>(at), size);
        return reinterpret_cast<void*>(at);
    }
    void* AllocateInNewChunk(size_t size, size_t align);

    struct Chunk {
        std::byte* bytes;
        size_t size;
    };
    static Chunk NewChunk(size_t size);
    // A chunk of at least `size` bytes: the kept one when it is large enough, else a new one.
    Chunk NewOrKeptChunk(size_t size);
    // Keeps a chunk of the largest size for the next parse, or gives it back.
    static void FreeChunk(const Chunk& chunk);
    static void GiveBack(const Chunk& chunk);

    std::vector<Chunk> m_Chunks;  // in the order they were made; a released chunk's entry is empty
    size_t m_nReleased = 0;       // chunks before this index were released
    std::byte* m_pNext = nullptr;
    std::byte* m_pEnd = nullptr;
    size_t m_nNextChunk = 0;  // size of the next chunk; grows with the script
    size_t m_nReserved = 0;
    // The last chunk a rewind let go, kept for the next new chunk: a parse that drops each
    // statement's nodes once written would otherwise make and free a chunk per statement.
    Chunk m_Kept{nullptr, 0};
    std::vector<Cleanup> m_Cleanups;
};

// Texts of one parse, each kept once; the references stay valid until Clear, or until a rewind
// drops them.
class AsNameTable {
public:
    const std::string& Intern(std::string_view text);
    // A text kept for one node alone, not shared and not looked up: a number's digits, which only
    // the node reads. A long script's numbers are mostly new, and looking each up would reach into
    // a table the streamed source and output keep pushing out of the cache.
    const std::string& Keep(std::string_view text) {
        if (m_nKept < m_Kept.size()) return m_Kept[m_nKept++].assign(text);
        ++m_nKept;
        return m_Kept.emplace_back(text);
    }
    void Clear();
    size_t Count() const { return m_Names.size(); }
    size_t KeptCount() const { return m_nKept; }
    // Drops the texts kept since the table held `count` of them: a parse that writes each
    // statement and drops its nodes drops its new names with them, so a long script's numbers
    // and strings do not pile up.
    void Rewind(size_t count);
    // The same for the texts of Keep; their strings stay, to be written over by the next ones.
    void RewindKept(size_t count) { m_nKept = std::min(m_nKept, count); }

private:
    // A slot: the upper half of the name's hash, its length (so that most slots that do not hold
    // it are passed without reading the name) and the name (null: an empty slot).
    struct Slot {
        uint32_t check = 0;
        uint32_t length = 0;
        const std::string* name = nullptr;
    };
    void Grow();
    static bool Holds(const Slot& slot, uint32_t check, std::string_view text);

    // The slot of a name met lately, by a few bits of its hash: a script uses a few names again
    // and again, and these few slots stay in the cache where the table's would not.
    static constexpr size_t kRecentSlots = 512;
    Slot& RecentSlot(uint64_t hash) { return m_Recent[(hash >> 40) & (kRecentSlots - 1)]; }
    Slot m_Recent[kRecentSlots];

    // Open addressing, at most half full. The names are placed in the order they were kept, each
    // in the first empty slot of its probe (a growth places them anew in that order), so emptying
    // their slots, the newest first, gives back the table as it was before them.
    std::vector<Slot> m_Slots;
    std::deque<std::string> m_Names;
    // The texts of Keep: the first m_nKept are in use.
    std::deque<std::string> m_Kept;
    size_t m_nKept = 0;
};

}  // namespace glim::script
