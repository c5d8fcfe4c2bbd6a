#pragma once
// Non-owning view of a byte mask: the drawing view's mask grid, a button's
// coverage grid. Drawing code reads and writes masks only through this view, so
// the rasterizer does not depend on who owns the bytes.

#include <cstdint>
#include <vector>

namespace glim {
namespace app {
class ByteGrid;
}

struct MaskView {
    // A view of a byte grid; its flag is the active flag.
    static MaskView Of(app::ByteGrid& grid);

    std::uint8_t* bytes = nullptr;  // width * height, row after row
    int width = 0;
    int height = 0;
    bool active = false;  // an inactive mask lets everything through

    // 255 everywhere when inactive; the stored byte inside; 0 outside.
    int GetValue(int x, int y) const {
        if (!active) return 255;
        if (static_cast<unsigned>(x) >= static_cast<unsigned>(width) ||
            static_cast<unsigned>(y) >= static_cast<unsigned>(height) || !bytes)
            return 0;
        return bytes[static_cast<long>(y) * width + x];
    }
    // Values of 256 and above (as unsigned) store 255; outside does nothing.
    void SetValue(int x, int y, int v) {
        if (static_cast<unsigned>(x) >= static_cast<unsigned>(width) ||
            static_cast<unsigned>(y) >= static_cast<unsigned>(height) || !bytes)
            return;
        bytes[static_cast<long>(y) * width + x] = static_cast<unsigned>(v) >= 256u ? 255 : static_cast<std::uint8_t>(v);
    }
    // Columns x0..x1 inclusive of row y, both ends clamped into the grid; a run
    // whose clamped ends coincide is not written.
    void FillRun(int x0, int x1, int y, int v);
    void Clear();  // zero bytes, inactive
};

}  // namespace glim
