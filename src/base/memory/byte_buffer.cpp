/*
 * Both containers keep their bytes in a std::vector and turn a failed allocation into a false
 * result with the container left empty. Callers therefore check the result or the size and need no
 * exception handling.
 */
#include "base/memory/byte_buffer.h"

#include "base/memory/large_pages.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace glim::app {

bool ByteBuffer::Resize(std::size_t size) {
    if (size == 0) {
        Free();
        return false;
    }
    if (size == m_data.size()) return true;
    try {
        // A large new buffer has its pages made in one request before it is cleared, not a page
        // fault for each.
        if (m_data.empty() && size >= platform::kMakePagesFrom) {
            // reserve gets the storage without touching it, so the pages can be made before resize
            // writes its zeros into that same storage.
            m_data.reserve(size);
            platform::MakePages(m_data.data(), size);
        }
        m_data.resize(size);
        m_data.shrink_to_fit();
    } catch (const std::bad_alloc&) {
        Free();
        return false;
    } catch (const std::length_error&) {
        Free();
        return false;
    }
    return true;
}

void ByteBuffer::Assign(const ByteBuffer& other) {
    if (&other == this) return;
    // Resize gives false for an empty source as well as for failure; either way this buffer is
    // already empty and there is nothing to copy.
    if (Resize(other.GetSize())) std::copy(other.m_data.begin(), other.m_data.end(), m_data.begin());
}

// Swapping with a temporary gives the storage back, where clear() would keep the capacity.
void ByteBuffer::Free() { std::vector<std::uint8_t>().swap(m_data); }

void ByteBuffer::Clear() { std::fill(m_data.begin(), m_data.end(), 0); }

bool ByteGrid::Allocate(int width, int height) {
    // Freeing first means the old and new blocks are not held at the same time.
    Free();
    if (width < 0 || height < 0) return false;
    try {
        // Widened before multiplying: 50000 x 50000 is 2,500,000,000, too much for a 32-bit int.
        m_data.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        Free();
        return false;
    } catch (const std::length_error&) {
        Free();
        return false;
    }
    // Set only once the bytes exist, so a failure leaves the grid at 0 x 0.
    m_nWidth = width;
    m_nHeight = height;
    Clear();
    return true;
}

bool ByteGrid::EnsureSize(int width, int height) {
    if (HasSize(width, height)) return true;
    return Allocate(width, height);
}

void ByteGrid::Clear() {
    m_nFlag = 0;
    std::fill(m_data.begin(), m_data.end(), 0);
}

void ByteGrid::Free() {
    std::vector<std::uint8_t>().swap(m_data);
    m_nWidth = 0;
    m_nHeight = 0;
}

}  // namespace glim::app
