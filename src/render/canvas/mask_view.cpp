#include "render/canvas/mask_view.h"

#include <algorithm>
#include <cstring>

#include "base/memory/byte_buffer.h"

namespace glim {

namespace {
// Clamps both ends into [0, width - 1]; false when nothing is to be written.
bool ClampRun(int& x0, int& x1, int y, int width, int height) {
    if (width <= 0 || y < 0 || y >= height) return false;
    x0 = std::clamp(x0, 0, width - 1);
    x1 = std::clamp(x1, 0, width - 1);
    return x0 != x1;
}
}  // namespace

MaskView MaskView::Of(app::ByteGrid& grid) {
    MaskView v;
    v.bytes = grid.GetData();
    v.width = grid.GetWidth();
    v.height = grid.GetHeight();
    v.active = grid.GetFlag() != 0;
    if (!v.bytes || static_cast<long long>(v.width) * v.height <= 0) v.width = v.height = 0;
    return v;
}

void MaskView::FillRun(int x0, int x1, int y, int v) {
    if (!bytes || !ClampRun(x0, x1, y, width, height)) return;
    if (x0 > x1) return;
    std::memset(bytes + static_cast<long>(y) * width + x0, static_cast<std::uint8_t>(v), x1 - x0 + 1);
}

void MaskView::Clear() {
    if (bytes && width > 0 && height > 0) std::memset(bytes, 0, static_cast<size_t>(width) * height);
    active = false;
}

void FootprintGrid::EnsureSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        m_Bytes.clear();
        m_nWidth = m_nHeight = 0;
        return;
    }
    if (width == m_nWidth && height == m_nHeight) return;
    m_Bytes.assign(static_cast<size_t>(width) * height, 0);
    m_nWidth = width;
    m_nHeight = height;
}

void FootprintGrid::Clear() { std::fill(m_Bytes.begin(), m_Bytes.end(), 0); }

void FootprintGrid::FillRun(int x0, int x1, int y, int v) {
    if (m_Bytes.empty() || !ClampRun(x0, x1, y, m_nWidth, m_nHeight)) return;
    if (x0 > x1) return;
    std::fill_n(m_Bytes.begin() + static_cast<long>(y) * m_nWidth + x0, x1 - x0 + 1, static_cast<std::uint8_t>(v));
}

int FootprintGrid::GetValue(int x, int y) const {
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(m_nWidth) ||
        static_cast<unsigned>(y) >= static_cast<unsigned>(m_nHeight))
        return 0;
    return m_Bytes[static_cast<size_t>(y) * m_nWidth + x];
}

}  // namespace glim
