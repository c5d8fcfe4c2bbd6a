/*
 * Draws into one block of 32-bit pixels that is stored row after row without padding, so the whole
 * canvas or part of a row can be written as a single run. Create must succeed before anything can
 * be drawn; on an empty canvas the clipping tests reject the work. Rectangles are cut to size by
 * ClipRect, sloping lines go through LineImpl, and copies between canvases walk the clipped target
 * and work back to the source pixel. OpenGL is a detour: a region is uploaded, drawn on and read
 * back, so m_Pixels stays the picture that counts.
 */
#include "render/canvas/raster_canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "base/system/gl_functions.h"
#include "render/canvas/device_context.h"
#include "render/raster/pixel_runs.h"

namespace glim {

using render::BlendPixels;
using render::BlendValue;
using render::FillPixels;
using render::SwapRB;

namespace {

// Builds a value in pixel order, with red in the third byte and the top byte 0. Each channel is
// masked rather than clamped, so 256 becomes 0 and -1 becomes 255.
inline std::uint32_t PackRgb(int r, int g, int b) {
    return static_cast<std::uint32_t>((b & 0xFF) | ((g & 0xFF) << 8) | ((r & 0xFF) << 16));
}

// Converting a double outside the range of int is undefined in C++, so the result saturates here
// and NaN gives 0. The scaled copies depend on this when a very large or very small factor pushes
// a size or step out of range.
inline int TruncToInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

// Defined here, like the destructor, because the header only forward-declares DeviceContext and
// unique_ptr needs the complete type to delete it.
RasterCanvas::RasterCanvas() = default;

RasterCanvas::~RasterCanvas() { Release(); }

// Returns 1 on success and 0 on failure. The old picture is released before the size is checked,
// so a failed call leaves an empty canvas, not the previous one. New pixels start as 0.
int RasterCanvas::Create(int width, int height) {
    Release();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return 0;
    try {
        m_Pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        Release();
        return 0;
    }
    // The size is stored only once the memory exists, so the width and height never describe
    // pixels that were not allocated. InitOpenGL reads them and therefore has to come after.
    m_nWidth = width;
    m_nHeight = height;
    m_bHasBitmap = 1;
    if (m_nOpenGLSwitch) InitOpenGL();
    return 1;
}

// Drops the picture and everything tied to its size, including the device context, so a pointer
// obtained from GetDC does not survive this call or a Create. Colour, line settings, current
// position and the OpenGL switch are kept.
void RasterCanvas::Release() {
    m_pGL.reset();
    m_pDC.reset();
    m_Pixels.clear();
    m_Pixels.shrink_to_fit();
    m_nWidth = m_nHeight = 0;
    m_bHasBitmap = 0;
}

void RasterCanvas::RecreateOpenGL() {
    if (m_nOpenGLSwitch && m_bHasBitmap) InitOpenGL();
}

// The old context is destroyed before a new one is requested. The result goes only into
// m_bOpenGLReady, which IsReady consults.
void RasterCanvas::InitOpenGL() {
    m_pGL.reset();
    m_bOpenGLReady = SetupOpenGL();
}

int RasterCanvas::SetupOpenGL() {
    m_pGL = platform::OffscreenGL::Create(m_nWidth, m_nHeight);
    if (!m_pGL) return 0;
    const int width = m_nWidth, height = m_nHeight;
    m_pGL->Run([width, height] {
        // A context exists: the library's functions were all found.
        const platform::GlFunctions& gl = *platform::Gl();
        // Smoothed lines express their edges as alpha, so they need blending switched on to look
        // smooth.
        gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gl.glEnable(GL_BLEND);
        gl.glEnable(GL_LINE_SMOOTH);
        gl.glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
        gl.glPolygonMode(GL_FRONT, GL_FILL);
        gl.glShadeModel(GL_FLAT);
        gl.glViewport(0, 0, width, height);
        gl.glMatrixMode(GL_PROJECTION);
        gl.glLoadIdentity();
        // One unit equals one canvas pixel, with y growing upwards. Near 1 and far -1 let z
        // through without a change of sign.
        gl.glOrtho(0, width, 0, height, 1, -1);
        gl.glMatrixMode(GL_MODELVIEW);
        gl.glLoadIdentity();
        // Pixels are four bytes wide, so an alignment of 4 adds no padding at any width and
        // m_GLRows can be tightly packed.
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
    });
    return 1;
}

// Goes through m_GLRows twice, once to upload the region and once to fetch the result. ClipRect
// has already trimmed the region, so the drawing callback may receive a smaller area than the
// caller named, and pixels drawn outside that area are not copied back.
bool RasterCanvas::DrawWithOpenGL(const RectI& region, const std::function<void()>& draw) {
    if (!IsReady()) return false;
    int x = region.left, y = region.top, w = region.right - region.left, h = region.bottom - region.top;
    if (!ClipRect(x, y, w, h)) return false;
    // OpenGL's rows run from the bottom up: the region's rows go in reversed.
    m_GLRows.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int row = 0; row < h; ++row) {
        const std::uint32_t* from = &m_Pixels[Index(x, y + row)];
        std::copy(from, from + w, &m_GLRows[static_cast<size_t>(h - 1 - row) * w]);
    }
    // OpenGL counts rows from the bottom. With height 100, y = 10 and h = 20, bottom is 70; canvas
    // row 10 goes to buffer row 19 and so to OpenGL row 89.
    const int bottom = m_nHeight - (y + h);
    std::uint32_t* rows = m_GLRows.data();
    // The lambda captures locals by reference and the loop below reads rows straight away, so this
    // relies on Run returning only after the work is done.
    m_pGL->Run([&] {
        const platform::GlFunctions& gl = *platform::Gl();
        // Fills leave the fourth byte at 0, which blending would treat as fully transparent, and
        // the upload would then have no effect. Blending is turned off for the upload and on again
        // before draw runs.
        gl.glDisable(GL_BLEND);
        gl.glWindowPos2i(x, bottom);
        gl.glDrawPixels(w, h, GL_BGRA, GL_UNSIGNED_BYTE, rows);
        gl.glEnable(GL_BLEND);
        draw();
        gl.glFinish();
        gl.glReadPixels(x, bottom, w, h, GL_BGRA, GL_UNSIGNED_BYTE, rows);
    });
    for (int row = 0; row < h; ++row) {
        const std::uint32_t* from = &m_GLRows[static_cast<size_t>(h - 1 - row) * w];
        std::uint32_t* to = &m_Pixels[Index(x, y + row)];
        // The fourth byte of a canvas pixel is not coverage: it stays as it was.
        for (int i = 0; i < w; ++i) to[i] = (from[i] & 0x00FFFFFFu) | (to[i] & 0xFF000000u);
    }
    return true;
}

// A canvas that already has the size keeps its picture, and a size of 0 or less changes nothing.
// Any other size goes to Create, which discards the picture even if it then fails.
void RasterCanvas::EnsureSize(int width, int height) {
    if (HasSize(width, height) || width <= 0 || height <= 0) return;
    Create(width, height);
}

// Made on first use and owned by the canvas; callers must not delete it.
DeviceContext* RasterCanvas::GetDC() {
    if (!m_pDC) m_pDC = std::make_unique<DeviceContext>(this);
    return m_pDC.get();
}

// t is a transparency: 0 stores the colour outright and clears the fourth byte, while larger
// values give the colour less weight. For example, t = 55 passes a weight of 200 to BlendValue.
void RasterCanvas::BlendPixel(int x, int y, int t, ColorRef c) {
    if (!Inside(x, y)) return;
    std::uint32_t& p = m_Pixels[Index(x, y)];
    if (t == 0) {
        p = SwapRB(c) & 0xFFFFFFu;
        return;
    }
    p = BlendValue(p, SwapRB(c), 255 - t);
}

// ---- fills -----------------------------------------------------------------

void RasterCanvas::Fill(ColorRef c) { FillRGB(render::RedOf(c), render::GreenOf(c), render::BlueOf(c)); }

void RasterCanvas::FillRGB(int r, int g, int b) { FillPixels(m_Pixels.data(), m_Pixels.size(), PackRgb(r, g, b)); }

// The right and bottom edges are exclusive: left 2 and right 5 fill columns 2, 3 and 4.
void RasterCanvas::FillRect(const RectI& rc, ColorRef c) {
    FillRectXYWH(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, render::RedOf(c), render::GreenOf(c),
                 render::BlueOf(c));
}

// Cuts a rectangle to the canvas in place and returns false when nothing is left. The arguments
// are overwritten even then, so callers must not use them after false. On true, the whole
// rectangle lies inside, and callers index rows without further tests.
bool RasterCanvas::ClipRect(int& x, int& y, int& w, int& h) const {
    // Computed in 64 bits: a caller's huge rectangle must not wrap around.
    long long X = x, Y = y, W = w, H = h;
    // The far edge is cut while X may still be negative, and the near edge then takes its share
    // from W. With a width of 100, X = -10 and W = 200, W becomes 110 here and 100 below, with X =
    // 0.
    if (X + W >= m_nWidth) W = m_nWidth - X;
    if (X < 0) {
        W += X;
        X = 0;
    }
    if (Y + H >= m_nHeight) H = m_nHeight - Y;
    if (Y < 0) {
        H += Y;
        Y = 0;
    }
    bool ok = Y <= m_nHeight && X <= m_nWidth && W > 0 && H > 0;
    x = static_cast<int>(std::clamp<long long>(X, INT_MIN, INT_MAX));
    y = static_cast<int>(std::clamp<long long>(Y, INT_MIN, INT_MAX));
    w = static_cast<int>(std::clamp<long long>(W, INT_MIN, INT_MAX));
    h = static_cast<int>(std::clamp<long long>(H, INT_MIN, INT_MAX));
    return ok;
}

void RasterCanvas::FillRectXYWH(int x, int y, int w, int h, int r, int g, int b) {
    if (!ClipRect(x, y, w, h)) return;
    std::uint32_t v = PackRgb(r, g, b);
    for (int row = y; row < y + h; ++row) FillPixels(&m_Pixels[Index(x, row)], static_cast<size_t>(w), v);
}

// Here a is the weight of the colour, the opposite sense to the t of BlendPixel.
void RasterCanvas::BlendRect(int x, int y, int w, int h, int r, int g, int b, int a) {
    if (!ClipRect(x, y, w, h)) return;
    std::uint32_t v = PackRgb(r, g, b);
    for (int row = y; row < y + h; ++row) BlendPixels(&m_Pixels[Index(x, row)], static_cast<size_t>(w), v, a);
}

// Both ends are inclusive and are clamped to the canvas: at width 100, 95 to 120 fills columns 95
// to 99. A span wholly off one side collapses to equal ends, and equal ends draw nothing.
void RasterCanvas::FillSpan(int x0, int x1, int y, std::uint32_t value) {
    if (m_nWidth <= 0 || y < 0 || y >= m_nHeight) return;
    x0 = std::clamp(x0, 0, m_nWidth - 1);
    x1 = std::clamp(x1, 0, m_nWidth - 1);
    if (x0 == x1 || x0 > x1) return;
    FillPixels(&m_Pixels[Index(x0, y)], static_cast<size_t>(x1 - x0 + 1), value);
}

void RasterCanvas::BlendSpan(int x0, int x1, int y, std::uint32_t value, int a) {
    if (m_nWidth <= 0 || y < 0 || y >= m_nHeight) return;
    x0 = std::clamp(x0, 0, m_nWidth - 1);
    x1 = std::clamp(x1, 0, m_nWidth - 1);
    if (x0 == x1 || x0 > x1) return;
    BlendPixels(&m_Pixels[Index(x0, y)], static_cast<size_t>(x1 - x0 + 1), value, a);
}

// ---- outlines --------------------------------------------------------------

void RasterCanvas::FrameBox(int x0, int y0, int x1, int y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    // The side bars run only between the top and bottom bars, so no pixel is filled twice. From
    // (0, 0) to (10, 8) with width 1, the bars take rows 0 and 7 and the sides rows 1 to 6. In a
    // box too low for sides, their height is 0 or less and ClipRect rejects them.
    const int W = x1 - x0, H = y1 - y0, L = m_nLineWidth;
    const int r = static_cast<int>((m_CurrentColor >> 16) & 0xFF), g = static_cast<int>((m_CurrentColor >> 8) & 0xFF),
              b = static_cast<int>(m_CurrentColor & 0xFF);
    FillRectXYWH(x0, y0, W, L, r, g, b);
    FillRectXYWH(x0, y1 - L, W, L, r, g, b);
    FillRectXYWH(x0, y0 + L, L, H - 2 * L, r, g, b);
    FillRectXYWH(x1 - L, y0 + L, L, H - 2 * L, r, g, b);
}

// Here x1 and y1 are inclusive, unlike in FrameBox. The bars take the line width, while the corner
// diagonals are one pixel wide and follow the line style.
void RasterCanvas::FrameBevelBox(int x0, int y0, int x1, int y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    const int W = x1 - x0, H = y1 - y0, L = m_nLineWidth;
    // The corner size comes from the width alone and is used in both directions. For a box from
    // (0, 0) to (30, 30), cut is 10 and the top bar covers columns 10 to 20.
    int cut = W / 3;
    if (cut == 0) cut = 1;
    const int r = static_cast<int>((m_CurrentColor >> 16) & 0xFF), g = static_cast<int>((m_CurrentColor >> 8) & 0xFF),
              b = static_cast<int>(m_CurrentColor & 0xFF);
    FillRectXYWH(x0 + cut, y0, W - 2 * cut + 1, L, r, g, b);
    FillRectXYWH(x0 + cut, y1 - L + 1, W - 2 * cut + 1, L, r, g, b);
    FillRectXYWH(x0, y0 + cut, L, H - 2 * cut + 1, r, g, b);
    FillRectXYWH(x1 - L + 1, y0 + cut, L, H - 2 * cut + 1, r, g, b);
    // DrawLine leaves out its end pixel. The order of the ends makes each diagonal stop where a
    // bar begins, so that bar supplies the pixel.
    DrawLine(x1 - cut, y0, x1, y0 + cut, r, g, b);
    DrawLine(x1, y1 - cut, x1 - cut, y1, r, g, b);
    DrawLine(x0 + cut, y1, x0, y1 - cut, r, g, b);
    DrawLine(x0, y0 + cut, x0 + cut, y0, r, g, b);
}

// The base lies along y1 and thickens upwards with the line width; the two slopes stay one pixel
// wide. The base stops before x1, and the slope starting at (x1, y1) adds that corner.
void RasterCanvas::FrameTriangle(int x0, int y0, int x1, int y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    const int L = m_nLineWidth;
    const int r = static_cast<int>((m_CurrentColor >> 16) & 0xFF), g = static_cast<int>((m_CurrentColor >> 8) & 0xFF),
              b = static_cast<int>(m_CurrentColor & 0xFF);
    FillRectXYWH(x0, y1 - L + 1, x1 - x0, L, r, g, b);
    DrawLine(x0, y1, (x0 + x1) / 2, y0, r, g, b);
    DrawLine(x1, y1, (x0 + x1) / 2, y0, r, g, b);
}

// ---- lines -----------------------------------------------------------------

void RasterCanvas::HLine(int x0, int y, int x1, int r, int g, int b) {
    if (y < 0 || y >= m_nHeight || m_nWidth <= 0) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_nWidth - 1);
    if (x0 > x1) return;
    FillPixels(&m_Pixels[Index(x0, y)], static_cast<size_t>(x1 - x0 + 1), PackRgb(r, g, b));
}

void RasterCanvas::VLine(int x, int y0, int y1, int r, int g, int b) {
    if (x < 0 || x >= m_nWidth || m_nHeight <= 0) return;
    y0 = std::max(y0, 0);
    y1 = std::min(y1, m_nHeight - 1);
    std::uint32_t v = PackRgb(r, g, b);
    for (int y = y0; y <= y1; ++y) m_Pixels[Index(x, y)] = v;
}

// x1 is exclusive, unlike in HLine: 3 to 7 blends columns 3 to 6. Segments that share an end
// therefore do not blend the shared pixel twice.
void RasterCanvas::BlendHLine(int x0, int y, int x1, int r, int g, int b, int a) {
    if (y < 0 || y >= m_nHeight) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_nWidth);
    if (x0 < x1) BlendPixels(&m_Pixels[Index(x0, y)], static_cast<size_t>(x1 - x0), PackRgb(r, g, b), a);
}

void RasterCanvas::BlendVLine(int x, int y0, int y1, int r, int g, int b, int a) {
    if (x < 0 || x >= m_nWidth) return;
    y0 = std::max(y0, 0);
    y1 = std::min(y1, m_nHeight);
    std::uint32_t v = PackRgb(r, g, b);
    for (int y = y0; y < y1; ++y) m_Pixels[Index(x, y)] = BlendValue(m_Pixels[Index(x, y)], v, a);
}

void RasterCanvas::HLineClipped(int x0, int y, int x1, int r, int g, int b) { FillSpan(x0, x1, y, PackRgb(r, g, b)); }

// The upright counterpart of FillSpan: ends are inclusive and clamped, and equal ends after
// clamping draw nothing.
void RasterCanvas::VLineClipped(int x, int y0, int y1, int r, int g, int b) {
    if (m_nHeight <= 0 || x < 0 || x >= m_nWidth) return;
    y0 = std::clamp(y0, 0, m_nHeight - 1);
    y1 = std::clamp(y1, 0, m_nHeight - 1);
    if (y0 == y1 || y0 > y1) return;
    std::uint32_t v = PackRgb(r, g, b);
    for (int y = y0; y <= y1; ++y) m_Pixels[Index(x, y)] = v;
}

// Clips the line against the canvas edges, then steps along its longer axis. The pixel at the end
// point is not drawn, so a line of length 0 draws nothing. A null mask allows all pixels;
// otherwise those where the mask is 0 keep their value. A negative blendAlpha stores value
// directly, and any other is passed on as a blend weight.
void RasterCanvas::LineImpl(const MaskView* mask, int x0, int y0, int x1, int y1, std::uint32_t value, bool clip,
                            bool dashed, int blendAlpha) {
    // One bit for each edge the point lies beyond: 8 left, 4 right, 2 above, 1 below. Both bits of
    // a corner region can be set together.
    auto code = [this](long long x, long long y) {
        int c = 0;
        if (x < 0)
            c |= 8;
        else if (x >= m_nWidth)
            c |= 4;
        if (y < 0)
            c |= 2;
        else if (y >= m_nHeight)
            c |= 1;
        return c;
    };
    // Differences between two int coordinates may not fit in an int, so clipping works in 64 bits.
    long long X0 = x0, Y0 = y0, X1 = x1, Y1 = y1;
    int c0 = code(X0, Y0), c1 = code(X1, Y1);
    // The unclipped forms are meant for lines inside the canvas; when a caller
    // passes one that is not, it is clipped like any other line.
    if (clip || c0 || c1) {
        // Each pass moves one outside end onto one edge and classifies it again. The limit ends
        // the loop even if an end never gets inside, and the test after it drops such a line.
        for (int pass = 0; pass < 16 && (c0 | c1); ++pass) {
            // A shared bit means both ends lie beyond the same edge, so nothing is visible. Past
            // this test the ends differ across the edge being cut, so the divisor below cannot be
            // 0.
            if (c0 & c1) return;
            long long dx = X1 - X0, dy = Y1 - Y0;
            bool first = c0 != 0;
            long long& x = first ? X0 : X1;
            long long& y = first ? Y0 : Y1;
            int c = first ? c0 : c1;
            if (c & 8) {
                // For a line from (-10, 0) to (10, 20), y gains 10 * 20 / 20 = 10 and the start
                // moves to (0, 10).
                y += (0 - x) * dy / dx;
                x = 0;
            } else if (c & 4) {
                y += (m_nWidth - 1 - x) * dy / dx;
                x = m_nWidth - 1;
            } else if (c & 2) {
                x += (0 - y) * dx / dy;
                y = 0;
            } else {
                x += (m_nHeight - 1 - y) * dx / dy;
                y = m_nHeight - 1;
            }
            (first ? c0 : c1) = code(x, y);
        }
        if (c0 | c1) return;
    }
    // Slope and dash pattern are both worked out from the clipped start, not from the caller's.
    int x = static_cast<int>(X0), y = static_cast<int>(Y0);
    const int ex = static_cast<int>(X1), ey = static_cast<int>(Y1);
    const int dx = ex - x, dy = ey - y;
    const int ax = 2 * std::abs(dx), ay = 2 * std::abs(dy);
    const int sx = dx >= 0 ? 1 : -1, sy = dy >= 0 ? 1 : -1;
    // A dashed line repeats every six steps: k = 1 and 2 draw, 3 to 6 do not, and 6 resets the
    // counter. In a solid line k stays below INT_MAX.
    const int P = dashed ? 3 : INT_MAX;
    int k = 0;
    auto plot = [&](int px, int py) {
        // Counted before the mask is tested, so hidden pixels still use up their part of the dash
        // pattern.
        if (k < INT_MAX) ++k;
        if (k < P) {
            if (!Inside(px, py)) return;
            if (mask && mask->GetValue(px, py) == 0) return;
            std::uint32_t& p = m_Pixels[Index(px, py)];
            p = blendAlpha < 0 ? value : BlendValue(p, value, blendAlpha);
        } else if (k == 2 * P) {
            k = 0;
        }
    };
    // Lengths are doubled so that the half-step start of e stays an integer. From (0, 0) to (4,
    // 2), ax = 8, ay = 4 and e starts at 0, which plots (0, 0), (1, 1), (2, 1) and (3, 2).
    if (ax > ay) {
        int e = ay - (ax >> 1);
        while (x != ex) {
            plot(x, y);
            if (e >= 0) {
                y += sy;
                e -= ax;
            }
            x += sx;
            e += ay;
        }
    } else {
        int e = ax - (ay >> 1);
        while (y != ey) {
            plot(x, y);
            if (e >= 0) {
                x += sx;
                e -= ay;
            }
            y += sy;
            e += ax;
        }
    }
}

void RasterCanvas::DrawLine(int x0, int y0, int x1, int y1, int r, int g, int b) {
    LineImpl(nullptr, x0, y0, x1, y1, PackRgb(r, g, b), true, m_nLineStyle == 2, -1);
}

// The current position moves on even when the line is clipped away. As the end pixel is left out,
// the next LineTo draws the joint, and the last point of a chain stays undrawn.
void RasterCanvas::LineTo(int x, int y) {
    LineImpl(nullptr, m_nCurX, m_nCurY, x, y, m_CurrentColor, true, m_nLineStyle == 2, -1);
    m_nCurX = x;
    m_nCurY = y;
}

void RasterCanvas::DrawLineMasked(const MaskView* mask, int x0, int y0, int x1, int y1, int r, int g, int b) {
    LineImpl(mask, x0, y0, x1, y1, PackRgb(r, g, b), true, m_nLineStyle == 2, -1);
}

void RasterCanvas::LineToMasked(const MaskView* mask, int x, int y) {
    LineImpl(mask, m_nCurX, m_nCurY, x, y, m_CurrentColor, true, m_nLineStyle == 2, -1);
    m_nCurX = x;
    m_nCurY = y;
}

void RasterCanvas::LineUnclipped(int x0, int y0, int x1, int y1, int r, int g, int b) {
    LineImpl(nullptr, x0, y0, x1, y1, PackRgb(r, g, b), false, false, -1);
}

void RasterCanvas::BlendLineUnclipped(int x0, int y0, int x1, int y1, int r, int g, int b, int a) {
    // The clamp matters because LineImpl takes a negative weight as a plain overwrite; -5 becomes
    // 0 here.
    LineImpl(nullptr, x0, y0, x1, y1, PackRgb(r, g, b), false, false, std::clamp(a, 0, 255));
}

// ---- device contexts and bitmaps --------------------------------------------

void RasterCanvas::BlitTo(RasterCanvas& dst, int xSrc, int ySrc) const {
    for (int y = 0; y < m_nHeight && y < dst.m_nHeight; ++y) {
        int sy = y + ySrc;
        if (sy < 0 || sy >= m_nHeight) continue;
        for (int x = 0; x < m_nWidth && x < dst.m_nWidth; ++x) {
            int sx = x + xSrc;
            if (sx < 0 || sx >= m_nWidth) continue;
            dst.m_Pixels[dst.Index(x, y)] = m_Pixels[Index(sx, sy)];
        }
    }
}

void RasterCanvas::LoadBitmap(const Bitmap32& bitmap) {
    int w = std::min(m_nWidth, bitmap.width), h = std::min(m_nHeight, bitmap.height);
    // A bitmap whose pixel array is shorter than its stated size is ignored, since the row copies
    // would read past its end.
    if (bitmap.pixels.size() < static_cast<size_t>(bitmap.width) * std::max(bitmap.height, 0)) return;
    for (int y = 0; y < h; ++y)
        std::copy_n(bitmap.pixels.begin() + static_cast<size_t>(y) * bitmap.width, w, m_Pixels.begin() + Index(0, y));
}

void RasterCanvas::SaveToBitmap(Bitmap32& bitmap) const {
    // Resized only when the dimensions differ. The copy writes a full canvas of pixels, so a
    // bitmap of matching size must already hold that many.
    if (bitmap.width != m_nWidth || bitmap.height != m_nHeight) bitmap.Create(m_nWidth, m_nHeight);
    std::copy(m_Pixels.begin(), m_Pixels.end(), bitmap.pixels.begin());
}

// Parts of the rectangle outside src stay 0. src must be another canvas, because this one is
// cleared, and perhaps reallocated, before src is read.
void RasterCanvas::CaptureFrom(const RasterCanvas& src, int x, int y, int w, int h) {
    if (!HasSize(w, h) && !Create(w, h)) return;
    std::fill(m_Pixels.begin(), m_Pixels.end(), 0);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            if (src.Inside(x + col, y + row)) m_Pixels[Index(col, row)] = src.m_Pixels[src.Index(x + col, y + row)];
}

// ---- compositing -------------------------------------------------------------

void RasterCanvas::CheckerFill(int r, int g, int b) {
    std::uint32_t v = PackRgb(r, g, b);
    for (int y = 0; y < m_nHeight; ++y)
        for (int x = 0; x < m_nWidth; ++x)
            if ((x + y) & 1) m_Pixels[Index(x, y)] = v;
}

void RasterCanvas::CombineAll(const RasterCanvas& other, PixelOp op, std::uint32_t key) {
    const int w = std::min(m_nWidth, other.m_nWidth), h = std::min(m_nHeight, other.m_nHeight);
    for (int y = 0; y < h; ++y) {
        std::uint32_t* d = &m_Pixels[Index(0, y)];
        const std::uint32_t* s = &other.m_Pixels[other.Index(0, y)];
        for (int x = 0; x < w; ++x) d[x] = op(s[x], d[x], key);
    }
}

// cx and cy are the clipped corner, while x and y still mark the source origin, so px - x finds
// the source column. At x = -3 the first visible column reads source column 3.
void RasterCanvas::CombineAt(const RasterCanvas& other, int x, int y, PixelOp op, std::uint32_t key) {
    int cx = x, cy = y, w = other.m_nWidth, h = other.m_nHeight;
    if (!ClipRect(cx, cy, w, h)) return;
    for (int py = cy; py < cy + h; ++py) {
        int sy = py - y;
        if (sy < 0 || sy >= other.m_nHeight) continue;
        for (int px = cx; px < cx + w; ++px) {
            int sx = px - x;
            if (sx < 0 || sx >= other.m_nWidth) continue;
            std::uint32_t& d = m_Pixels[Index(px, py)];
            d = op(other.m_Pixels[other.Index(sx, sy)], d, key);
        }
    }
}

namespace {
std::uint32_t CopyOp(std::uint32_t s, std::uint32_t, std::uint32_t) { return s; }
// All 32 bits are compared. The key from PackRgb has a top byte of 0, so a source pixel with
// anything in that byte is copied even if its colour matches.
std::uint32_t KeyedCopyOp(std::uint32_t s, std::uint32_t d, std::uint32_t key) { return s == key ? d : s; }
// Takes the weight from the source's fourth byte, so the source must carry coverage there; pixels
// from the plain fills have 0.
std::uint32_t AlphaOp(std::uint32_t s, std::uint32_t d, std::uint32_t) {
    return BlendValue(d, s, static_cast<int>(s >> 24));
}
}  // namespace

void RasterCanvas::CopyTo(RasterCanvas& other) const { other.CombineAll(*this, CopyOp); }
void RasterCanvas::CopyFrom(const RasterCanvas& other) { CombineAll(other, CopyOp); }
void RasterCanvas::CopyFromKeyed(const RasterCanvas& other, int r, int g, int b) {
    CombineAll(other, KeyedCopyOp, PackRgb(r, g, b));
}

void RasterCanvas::PasteAt(const RasterCanvas& o, int x, int y) { CombineAt(o, x, y, CopyOp); }
void RasterCanvas::PasteKeyedAt(const RasterCanvas& o, int x, int y, int r, int g, int b) {
    CombineAt(o, x, y, KeyedCopyOp, PackRgb(r, g, b));
}
void RasterCanvas::PasteAlphaAt(const RasterCanvas& o, int x, int y) { CombineAt(o, x, y, AlphaOp); }

void RasterCanvas::ReadRegion(RasterCanvas& other, int x, int y) const { ReadRegionKeyed(other, x, y, -1, -1, -1); }

// The reverse of the paste methods: the area at (x, y) of this canvas goes to (0, 0) of other. A
// negative r turns the key off, which is how ReadRegion calls it. Skipped pixels leave other as it
// was.
void RasterCanvas::ReadRegionKeyed(RasterCanvas& other, int x, int y, int r, int g, int b) const {
    const bool keyed = r >= 0;
    const std::uint32_t key = keyed ? PackRgb(r, g, b) : 0;
    int cx = x, cy = y, w = other.m_nWidth, h = other.m_nHeight;
    if (!ClipRect(cx, cy, w, h)) return;
    for (int py = cy; py < cy + h; ++py)
        for (int px = cx; px < cx + w; ++px) {
            int sx = px - x, sy = py - y;
            if (!other.Inside(sx, sy)) continue;
            std::uint32_t v = m_Pixels[Index(px, py)];
            if (keyed && v == key) continue;
            other.m_Pixels[other.Index(sx, sy)] = v;
        }
}

// Scales by picking the nearest stored source pixel downwards, with no smoothing. The same weight
// a applies to every pixel.
void RasterCanvas::BlendFrom(const RasterCanvas& other, int x, int y, float f, int a) {
    // Written this way round so that NaN is refused along with 0 and negative factors, before f is
    // used as a divisor.
    if (!(f > 0.0f)) return;
    int cx = x, cy = y;
    int w = TruncToInt(static_cast<double>(other.m_nWidth) * f),
        h = TruncToInt(f * static_cast<double>(other.m_nHeight));
    if (!ClipRect(cx, cy, w, h)) return;
    // The source offset of the part cut off at the left and top: at x = -10 and f = 2, ten target
    // columns are hidden and ox is 5.
    const int ox = TruncToInt((cx - x) / static_cast<double>(f)), oy = TruncToInt((cy - y) / static_cast<double>(f));
    // The source distance per target pixel, times 65536. At f = 2 it is 32768, so j = 0 to 3 read
    // source columns 0, 0, 1, 1. It is 64 bits wide so that t * i cannot overflow.
    const long long t = f == 1.0f ? 65536 : TruncToInt(65536.0 / f);
    for (int i = 0; i < h; ++i) {
        long long sy = oy + ((t * i) >> 16);
        if (sy < 0 || sy >= other.m_nHeight) continue;
        for (int j = 0; j < w; ++j) {
            long long sx = ox + ((t * j) >> 16);
            if (sx < 0 || sx >= other.m_nWidth) continue;
            std::uint32_t& d = m_Pixels[Index(cx + j, cy + i)];
            d = BlendValue(d, other.m_Pixels[other.Index(static_cast<int>(sx), static_cast<int>(sy))], a);
        }
    }
}

void RasterCanvas::PasteScaled(const RasterCanvas& other, int x, int y, float fx, float fy) {
    if (!(fx > 0.0f) || !(fy > 0.0f)) return;
    int cx = x, cy = y;
    int w = TruncToInt(other.m_nWidth * static_cast<double>(fx)),
        h = TruncToInt(other.m_nHeight * static_cast<double>(fy));
    if (!ClipRect(cx, cy, w, h)) return;
    const int ox = TruncToInt((cx - x) / static_cast<double>(fx)), oy = TruncToInt((cy - y) / static_cast<double>(fy));
    // Each axis has its own step: fy = 0.5 gives ty = 131072, so target row 3 reads source row 6.
    const long long tx = TruncToInt(65536.0 / fx), ty = TruncToInt(65536.0 / fy);
    for (int i = 0; i < h; ++i) {
        long long sy = oy + ((ty * i) >> 16);
        if (sy < 0 || sy >= other.m_nHeight) continue;
        for (int j = 0; j < w; ++j) {
            long long sx = ox + ((tx * j) >> 16);
            if (sx < 0 || sx >= other.m_nWidth) continue;
            m_Pixels[Index(cx + j, cy + i)] = other.m_Pixels[other.Index(static_cast<int>(sx), static_cast<int>(sy))];
        }
    }
}

void RasterCanvas::PasteScaledX(const RasterCanvas& other, int x, int y, float f) {
    if (!(f > 0.0f)) return;
    int cx = x, cy = y;
    int w = TruncToInt(other.m_nWidth * static_cast<double>(f)), h = other.m_nHeight;
    if (!ClipRect(cx, cy, w, h)) return;
    const int ox = TruncToInt((cx - x) / static_cast<double>(f));
    const long long tx = TruncToInt(65536.0 / f);
    for (int i = 0; i < h; ++i) {
        // Rows are not scaled, so only the clipped offset is added: at y = -4 the first visible
        // row reads source row 4.
        int sy = cy - y + i;
        if (sy < 0 || sy >= other.m_nHeight) continue;
        for (int j = 0; j < w; ++j) {
            long long sx = ox + ((tx * j) >> 16);
            if (sx < 0 || sx >= other.m_nWidth) continue;
            m_Pixels[Index(cx + j, cy + i)] = other.m_Pixels[other.Index(static_cast<int>(sx), sy)];
        }
    }
}

void RasterCanvas::PasteStretched(const RasterCanvas& other, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    int cx = x, cy = y, cw = w, ch = h;
    if (!ClipRect(cx, cy, cw, ch)) return;
    // Steps and offsets use the full w and h, not the clipped cw and ch, so clipping does not
    // change the scale. A source 50 wide stretched to w = 100 at x = -20 gives hs = 32768 and ox =
    // 10, and columns 0, 1 and 2 read 10, 10 and 11.
    const long long hs = static_cast<long long>(static_cast<double>(other.m_nWidth) / w * 65536.0);
    const long long vs = static_cast<long long>(static_cast<double>(other.m_nHeight) / h * 65536.0);
    const long long ox = static_cast<long long>(cx - x) * other.m_nWidth / w;
    const long long oy = static_cast<long long>(cy - y) * other.m_nHeight / h;
    for (int i = 0; i < ch; ++i) {
        long long sy = oy + ((i * vs) >> 16);
        if (sy < 0 || sy >= other.m_nHeight) continue;
        for (int j = 0; j < cw; ++j) {
            long long sx = ox + ((j * hs) >> 16);
            if (sx < 0 || sx >= other.m_nWidth) continue;
            m_Pixels[Index(cx + j, cy + i)] = other.m_Pixels[other.Index(static_cast<int>(sx), static_cast<int>(sy))];
        }
    }
}

}  // namespace glim
