// Anti-aliased lines of a given width: a band of full-colour pixels with one
// blended pixel on each side. The side pixels mix the line colour with the
// background just outside the band, by fixed weights for horizontal, vertical
// and 45-degree lines and by a 16-bit stepping accumulator for other slopes.

#include <algorithm>
#include <cstdlib>

#include "render/canvas/raster_canvas.h"

namespace glim {

namespace {

struct Rgb3 {
    int r, g, b;
};

inline Rgb3 Split(ColorRef c) { return {render::RedOf(c), render::GreenOf(c), render::BlueOf(c)}; }
inline ColorRef Join(const Rgb3& c) { return render::Rgb(c.r, c.g, c.b); }

// c with w/512 of it replaced by b.
inline int EdgeMix(int c, int b, int w) { return c - ((c * w) >> 9) + ((b * w) >> 9); }
inline ColorRef Edge(const Rgb3& c, const Rgb3& b, int w) {
    return Join({EdgeMix(c.r, b.r, w), EdgeMix(c.g, b.g, w), EdgeMix(c.b, b.b, w)});
}
inline int CoreMix(int c, int b1, int b2, int w) {
    return ((c * w) >> 9) + ((b1 + b2 - ((b1 * w) >> 9) - ((b2 * w) >> 9)) >> 1);
}
inline ColorRef Core(const Rgb3& c, const Rgb3& b1, const Rgb3& b2, int w) {
    return Join({CoreMix(c.r, b1.r, b2.r, w), CoreMix(c.g, b1.g, b2.g, w), CoreMix(c.b, b1.b, b2.b, w)});
}

}  // namespace

void RasterCanvas::DrawWideLine(int x0, int y0, int x1, int y1, ColorRef colour, int width, int transparency) {
    WideLineImpl(nullptr, x0, y0, x1, y1, colour, width, transparency);
}

void RasterCanvas::DrawWideLineMasked(const MaskView* mask, int x0, int y0, int x1, int y1, ColorRef colour, int width,
                                      int transparency) {
    WideLineImpl(mask, x0, y0, x1, y1, colour, width, transparency);
}

namespace {

// One wide line, its ends ordered top to bottom: the band's width, the colour, and the rows and
// columns that can reach the canvas, so that lines reaching far outside it cost no more than the
// part that shows.
class WideLine {
public:
    WideLine(RasterCanvas& canvas, const MaskView* mask, int x0, int y0, int x1, int y1, ColorRef colour, int width,
             int t)
        : canvas(canvas),
          mask(mask),
          t(t),
          C(Split(colour)),
          x0(x0),
          y0(y0),
          x1(x1),
          y1(y1),
          dxl(std::llabs(static_cast<long long>(x1) - x0)),
          dyl(static_cast<long long>(y1) - y0),
          sx(x1 >= x0 ? 1 : -1),
          width(width),
          h(width / 2),
          thin(width <= 1),
          m(static_cast<int>(width * 1.4 + 0.5)),
          margin(std::max(h, m) + 2),
          loY(-margin),
          hiY(static_cast<long long>(canvas.Height()) + margin),
          loX(-margin),
          hiX(static_cast<long long>(canvas.Width()) + margin) {}

    void Draw() {
        if (dyl == 0)
            Horizontal();
        else if (dxl == 0)
            Vertical();
        else if (dxl == dyl)
            Diagonal();
        else if (dxl < dyl)
            Steep();
        else
            Shallow();
    }

private:
    void Put(int x, int y, ColorRef c) const {
        if (!canvas.Inside(x, y)) return;
        if (mask && mask->GetValue(x, y) == 0) return;
        canvas.BlendPixel(x, y, t, c);
    }
    Rgb3 Px(int x, int y) const { return Split(canvas.GetPixel(x, y)); }

    void Horizontal() const;
    void Vertical() const;
    void Diagonal() const;
    // Steep: one row per step; shallow: one column per step.
    void Steep() const;
    void SteepEnd(int xe, int ye) const;
    void Shallow() const;
    void ShallowEnd(int xe, int ye) const;

    RasterCanvas& canvas;
    const MaskView* mask;
    const int t;
    const Rgb3 C;
    const int x0, y0, x1, y1;
    const long long dxl, dyl;
    const int sx;
    const int width, h;
    const bool thin;
    const int m, margin;
    const long long loY, hiY, loX, hiX;
};

void WideLine::Horizontal() const {
    if (y0 < loY || y0 > hiY) return;
    // Columns x0..x1-1 going right, x0-1 down to x1 going left.
    long long a = sx > 0 ? x0 : static_cast<long long>(x1);
    long long b = sx > 0 ? static_cast<long long>(x1) - 1 : static_cast<long long>(x0) - 1;
    a = std::max(a, loX);
    b = std::min(b, hiX);
    for (long long xl = a; xl <= b; ++xl) {
        int x = static_cast<int>(xl);
        Rgb3 A = Px(x, y0 - h - 1), B = Px(x, y0 + h + 1);
        ColorRef top = Edge(C, A, 480), bottom = Edge(C, B, 480), middle = Core(C, A, B, 480);
        if (thin) {
            Put(x, y0 - 1, top);
            Put(x, y0, middle);
            Put(x, y0 + 1, bottom);
        } else {
            Put(x, y0 - h - 1, top);
            for (int i = 0; i < width; ++i) Put(x, y0 - h + i, middle);
            Put(x, y0 - h + width, bottom);
        }
    }
}

void WideLine::Vertical() const {
    if (x0 < loX || x0 > hiX) return;
    long long a = std::max<long long>(y0, loY), b = std::min<long long>(static_cast<long long>(y1) - 1, hiY);
    for (long long yl = a; yl <= b; ++yl) {
        int y = static_cast<int>(yl);
        Rgb3 A = Px(x0 - h - 1, y), B = Px(x0 + h + 1, y);
        ColorRef left = Edge(C, A, 480), right = Edge(C, B, 480), middle = Core(C, A, B, 480);
        if (thin) {
            Put(x0 - 1, y, left);
            Put(x0, y, middle);
            Put(x0 + 1, y, right);
        } else {
            Put(x0 - h - 1, y, left);
            for (int i = 0; i < width; ++i) Put(x0 - h + i, y, middle);
            Put(x0 - h + width, y, right);
        }
    }
}

void WideLine::Diagonal() const {
    // Row k is at y0 + k with x = x0 + sx * k.
    long long kFrom = std::max<long long>(0, loY - y0), kTo = std::min<long long>(dyl - 1, hiY - y0);
    for (long long k = kFrom; k <= kTo; ++k) {
        int y = static_cast<int>(y0 + k);
        long long xl = x0 + sx * k;
        if (xl < loX - m || xl > hiX + m) continue;
        int x = static_cast<int>(xl);
        Rgb3 A = Px(x - h - 1, y), B = Px(x + h + 1, y);
        ColorRef left = Edge(C, A, 448), right = Edge(C, B, 448), middle = Core(C, A, B, 448);
        if (thin) {
            Put(x - 1, y, left);
            Put(x, y, Join(C));
            Put(x + 1, y, right);
        } else {
            const int half = m / 2;
            Put(x - half - 1, y, left);
            for (int i = 0; i < m; ++i) Put(x - half + i, y, middle);
            Put(x - half + m, y, right);
        }
    }
}

void WideLine::SteepEnd(int xe, int ye) const {
    Rgb3 Q = Px(xe + sx * (h + 1), ye);
    if (thin) {
        Put(xe, ye, Join(C));
        Put(xe + sx, ye, Join(Q));
    } else {
        Put(xe - sx * h, ye, Join(C));
        for (int i = 1; i < width; ++i) Put(xe + sx * (i - h), ye, Join(C));
        Put(xe + sx * (width - h), ye, Join(Q));
    }
}

void WideLine::Steep() const {
    const unsigned s = static_cast<unsigned>((static_cast<unsigned long long>(dxl) * 65536ull) /
                                             static_cast<unsigned long long>(dyl)) &
                       0xFFFFu;
    SteepEnd(x0, y0);
    SteepEnd(x1, y1);
    // Middle row k (1..dy-1): the accumulator after k steps is k*s mod
    // 65536, and x has moved once per wrap-around.
    long long kFrom = std::max<long long>(1, loY - y0), kTo = std::min<long long>(dyl - 1, hiY - y0);
    for (long long k = kFrom; k <= kTo; ++k) {
        const unsigned long long total = static_cast<unsigned long long>(k) * s;
        const unsigned acc = static_cast<unsigned>(total & 0xFFFFu);
        // A step that is 0 (a slope below 1/65536) never moves the line
        // sideways; only a real wrap-around does.
        const long long moves = static_cast<long long>(total >> 16);
        const long long xl = x0 + sx * moves;
        if (xl < loX || xl > hiX) continue;
        const int x = static_cast<int>(xl), y = static_cast<int>(y0 + k);
        const int w = static_cast<int>(acc >> 7);
        Rgb3 P = Px(x - sx * (h + 1), y), Q = Px(x + sx * (h + 1), y);
        ColorRef behind = Edge(C, P, w), ahead = Edge(Q, C, w);
        if (thin) {
            Put(x, y, behind);
            Put(x + sx, y, ahead);
        } else {
            Put(x - sx * h, y, behind);
            for (int i = 1; i < width; ++i) Put(x + sx * (i - h), y, Join(C));
            Put(x + sx * (width - h), y, ahead);
        }
    }
}

void WideLine::ShallowEnd(int xe, int ye) const {
    Rgb3 Q = Px(xe, ye + h + 1);
    if (thin) {
        Put(xe, ye, Join(C));
        Put(xe, ye + 1, Join(Q));
    } else {
        Put(xe, ye - h, Join(C));
        for (int i = 1; i < width; ++i) Put(xe, ye + i - h, Join(C));
        Put(xe, ye + width - h, Join(Q));
    }
}

void WideLine::Shallow() const {
    const unsigned s = static_cast<unsigned>((static_cast<unsigned long long>(dyl) * 65536ull) /
                                             static_cast<unsigned long long>(dxl)) &
                       0xFFFFu;
    ShallowEnd(x0, y0);
    ShallowEnd(x1, y1);
    // Column k is x0 + sx*k; only the ks whose x can reach the canvas.
    long long kFrom, kTo;
    if (sx > 0) {
        kFrom = std::max<long long>(1, loX - x0);
        kTo = std::min<long long>(dxl - 1, hiX - x0);
    } else {
        kFrom = std::max<long long>(1, x0 - hiX);
        kTo = std::min<long long>(dxl - 1, x0 - loX);
    }
    for (long long k = kFrom; k <= kTo; ++k) {
        const unsigned long long total = static_cast<unsigned long long>(k) * s;
        const unsigned acc = static_cast<unsigned>(total & 0xFFFFu);
        const long long moves = static_cast<long long>(total >> 16);
        const long long yl = y0 + moves;
        if (yl < loY || yl > hiY) continue;
        const int x = static_cast<int>(x0 + sx * k), y = static_cast<int>(yl);
        const int w = static_cast<int>(acc >> 7);
        Rgb3 P = Px(x, y - h - 1), Q = Px(x, y + h + 1);
        ColorRef top = Edge(C, P, w), bottom = Edge(Q, C, w);
        if (thin) {
            Put(x, y, top);
            Put(x, y + 1, bottom);
        } else {
            Put(x, y - h, top);
            for (int i = 1; i < width; ++i) Put(x, y + i - h, Join(C));
            Put(x, y + width - h, bottom);
        }
    }
}

}  // namespace

void RasterCanvas::WideLineImpl(const MaskView* mask, int x0, int y0, int x1, int y1, ColorRef colour, int width,
                                int t) {
    if (m_nWidth <= 0 || m_nHeight <= 0) return;
    t = std::clamp(t, 0, 255);
    // Widths beyond the canvas add nothing visible but would cost a loop each.
    width = std::clamp(width, 0, 2 * (m_nWidth + m_nHeight) + 4);
    if (y1 < y0) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    WideLine(*this, mask, x0, y0, x1, y1, colour, width, t).Draw();
}

}  // namespace glim
