#pragma once

// Small owning containers of raw bytes: a resizable block, and a width x height grid of bytes
// (one per pixel or cell, row after row).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace glim::app {

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::size_t size) { Resize(size); }
    ByteBuffer(const ByteBuffer& other) { Assign(other); }
    ByteBuffer& operator=(const ByteBuffer& other) {
        Assign(other);
        return *this;
    }
    virtual ~ByteBuffer() = default;

    // 0 frees the block and gives false; otherwise keeps the bytes up to the smaller size and gives
    // true, or empties the buffer and gives false when the memory cannot be had.
    bool Resize(std::size_t size);
    // Becomes a copy of the other buffer (a copy of an empty buffer is empty).
    void Assign(const ByteBuffer& other);
    void Free();
    bool IsAllocated() const { return !m_data.empty(); }
    std::size_t GetSize() const { return m_data.size(); }
    // Sets every byte to 0.
    void Clear();

    std::uint8_t* GetData() { return m_data.data(); }
    const std::uint8_t* GetData() const { return m_data.data(); }

private:
    std::vector<std::uint8_t> m_data;
};

class ByteGrid {
public:
    ByteGrid() = default;
    virtual ~ByteGrid() = default;

    // A cleared grid of width x height bytes. False, with the grid left empty, for a negative
    // size or when the memory cannot be had.
    bool Allocate(int width, int height);
    // Allocates unless the grid already has exactly this size, in which case the bytes stay.
    bool EnsureSize(int width, int height);
    bool HasSize(int width, int height) const { return width == m_nWidth && height == m_nHeight; }
    // Sets the flag and every byte to 0.
    void Clear();
    void Free();

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetFlag() const { return m_nFlag; }
    void SetFlag(int flag) { m_nFlag = flag; }
    std::uint8_t* GetData() { return m_data.data(); }
    const std::uint8_t* GetData() const { return m_data.data(); }
    // The byte at (x, y); callers keep within the grid.
    std::uint8_t& At(int x, int y) { return m_data[static_cast<std::size_t>(y) * m_nWidth + x]; }
    std::uint8_t At(int x, int y) const { return m_data[static_cast<std::size_t>(y) * m_nWidth + x]; }

private:
    std::vector<std::uint8_t> m_data;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nFlag = 0;
};

}  // namespace glim::app
