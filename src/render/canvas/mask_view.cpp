/*
 * Builds mask views over a ByteGrid and fills or clears their bytes, relying on the view's width
 * and height to keep writes inside the grid.
 */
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
    // A run wholly outside the grid collapses onto one edge: with width 10, 12..20 becomes 9..9
    // and is refused, while -5..3 becomes 0..3.
    return x0 != x1;
}
}  // namespace

MaskView MaskView::Of(app::ByteGrid& grid) {
    MaskView v;
    v.bytes = grid.GetData();
    v.width = grid.GetWidth();
    v.height = grid.GetHeight();
    v.active = grid.GetFlag() != 0;
    // A zero size makes GetValue, SetValue and FillRun treat all positions as outside.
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
    // Only this view's copy of the flag changes, not the grid's; GetValue then returns 255 despite
    // the zeroed bytes.
    active = false;
}

}  // namespace glim
