#pragma once
// The off-screen 32-bit drawing surface of the drawing view, the owner-drawn
// buttons and the previews. Pixels are 0x00RRGGBB (blue in the low byte), row 0
// at the top. Every operation clips to the canvas, including the runs and lines
// that callers are expected to keep inside, and the compositing between two
// canvases of different sizes.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/system/offscreen_gl.h"
#include "formats/image/bitmap32.h"
#include "geom/rect.h"
#include "render/canvas/mask_view.h"

namespace glim {

// 0x00BBGGRR, red in the low byte: the colour order of every interface.
using ColorRef = std::uint32_t;

namespace render {
inline constexpr ColorRef Rgb(int r, int g, int b) {
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
inline constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }
// COLORREF <-> pixel order: exchange the first and third bytes.
inline constexpr std::uint32_t SwapRB(std::uint32_t c) {
    return (c & 0xFF00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu);
}
}  // namespace render

class DeviceContext;

class RasterCanvas {
public:
    RasterCanvas();
    ~RasterCanvas();
    RasterCanvas(const RasterCanvas&) = delete;
    RasterCanvas& operator=(const RasterCanvas&) = delete;

    // Life cycle. Sizes of 0 or less, or beyond kMaxSide, fail (0).
    static constexpr int kMaxSide = Bitmap32::kMaxSide;
    int Create(int width, int height);
    void Release();
    bool HasSize(int width, int height) const { return width == m_nWidth && height == m_nHeight; }
    void EnsureSize(int width, int height);
    bool HasBitmap() const { return m_bHasBitmap != 0; }
    void SetHasBitmap(int on) { m_bHasBitmap = on; }

    // OpenGL outlines. The switch takes effect at the next Create (or RecreateOpenGL); IsReady
    // follows the last set-up together with the switch, so turning the switch off stops OpenGL
    // drawing at once. A failed set-up leaves the canvas usable and is not reported.
    void EnableOpenGL(int on) { m_nOpenGLSwitch = on; }
    void RecreateOpenGL();
    bool IsReady() const { return m_bOpenGLReady != 0 && m_nOpenGLSwitch != 0 && m_pGL != nullptr; }
    // OpenGL drawing into a region of the canvas: `draw` runs with the canvas's context current
    // and the region's pixels in its framebuffer (OpenGL coordinates: canvas pixels, origin at the
    // bottom left, y up); the drawn pixels come back, the fourth byte of each as it was. False when
    // the canvas is not ready or the region lies outside it.
    bool DrawWithOpenGL(const RectI& region, const std::function<void()>& draw);

    DeviceContext* GetDC();

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    std::uint32_t* Pixels() { return m_Pixels.empty() ? nullptr : m_Pixels.data(); }
    const std::uint32_t* Pixels() const { return m_Pixels.empty() ? nullptr : m_Pixels.data(); }

    // State.
    void MoveTo(int x, int y) {
        m_nCurX = x;
        m_nCurY = y;
    }
    int CurrentX() const { return m_nCurX; }
    int CurrentY() const { return m_nCurY; }
    void SetLineWidth(int w) { m_nLineWidth = w; }
    int GetLineWidth() const { return m_nLineWidth; }
    void SetColor(ColorRef c) { m_CurrentColor = render::SwapRB(c) & 0xFFFFFFu; }
    std::uint32_t GetColorPixel() const { return m_CurrentColor; }
    void SetLineStyle(int style) { m_nLineStyle = style; }

    // Pixels.
    bool Inside(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(m_nWidth) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(m_nHeight);
    }
    void SetPixel(int x, int y, ColorRef c) {
        if (Inside(x, y)) m_Pixels[Index(x, y)] = render::SwapRB(c) & 0xFFFFFFu;
    }
    void PutPixel(int x, int y, std::uint32_t value) {
        if (Inside(x, y)) m_Pixels[Index(x, y)] = value;
    }
    ColorRef GetPixel(int x, int y) const {
        return Inside(x, y) ? render::SwapRB(m_Pixels[Index(x, y)]) & 0xFFFFFFu : 0;
    }
    std::uint32_t GetRaw(int x, int y) const { return Inside(x, y) ? m_Pixels[Index(x, y)] : 0; }
    void BlendPixel(int x, int y, int t, ColorRef c);

    // Fills and rectangles.
    void Fill(ColorRef c);
    void FillRGB(int r, int g, int b);
    void FillRect(const RectI& rc, ColorRef c);
    void FillRectXYWH(int x, int y, int w, int h, int r, int g, int b);
    void BlendRect(int x, int y, int w, int h, int r, int g, int b, int a);
    void FillSpan(int x0, int x1, int y, std::uint32_t value);
    void BlendSpan(int x0, int x1, int y, std::uint32_t value, int a);
    bool ClipRect(int& x, int& y, int& w, int& h) const;

    // Outlines in the current colour and line width.
    void FrameRect(const RectI& rc) { FrameBox(rc.left, rc.top, rc.right, rc.bottom); }
    void FrameBox(int x0, int y0, int x1, int y1);
    void FrameBevelBox(int x0, int y0, int x1, int y1);
    void FrameTriangle(int x0, int y0, int x1, int y1);

    // Lines. The "unclipped" forms clip as well: a caller's mistake must not
    // reach memory outside the canvas.
    void HLine(int x0, int y, int x1, int r, int g, int b);
    void VLine(int x, int y0, int y1, int r, int g, int b);
    void BlendHLine(int x0, int y, int x1, int r, int g, int b, int a);
    void BlendVLine(int x, int y0, int y1, int r, int g, int b, int a);
    void HLineClipped(int x0, int y, int x1, int r, int g, int b);
    void VLineClipped(int x, int y0, int y1, int r, int g, int b);
    void DrawLine(int x0, int y0, int x1, int y1, int r, int g, int b);
    void LineTo(int x, int y);
    void DrawLineMasked(const MaskView* mask, int x0, int y0, int x1, int y1, int r, int g, int b);
    void LineToMasked(const MaskView* mask, int x, int y);
    void LineUnclipped(int x0, int y0, int x1, int y1, int r, int g, int b);
    void BlendLineUnclipped(int x0, int y0, int x1, int y1, int r, int g, int b, int a);
    void DrawWideLine(int x0, int y0, int x1, int y1, ColorRef colour, int width, int transparency);
    void DrawWideLineMasked(const MaskView* mask, int x0, int y0, int x1, int y1, ColorRef colour, int width,
                            int transparency);

    // Device contexts and bitmaps.
    // Copies width x height pixels from (xSrc, ySrc) of this canvas to (0, 0) of dst.
    void BlitTo(RasterCanvas& dst, int xSrc, int ySrc) const;
    void Draw(RasterCanvas& dst, int xSrc, int ySrc) const { BlitTo(dst, xSrc, ySrc); }
    void LoadBitmap(const Bitmap32& bitmap);
    void SaveToBitmap(Bitmap32& bitmap) const;
    void CaptureFrom(const RasterCanvas& src, int x, int y, int w, int h);

    // Filling with a colour.
    void CheckerFill(int r, int g, int b);
    // Whole-canvas forms work on the area both canvases share.
    void CopyTo(RasterCanvas& other) const;
    void CopyFrom(const RasterCanvas& other);
    void CopyFromKeyed(const RasterCanvas& other, int r, int g, int b);
    // Placed forms: other's picture with its origin at (x, y) of this canvas.
    void PasteAt(const RasterCanvas& other, int x, int y);
    void PasteKeyedAt(const RasterCanvas& other, int x, int y, int r, int g, int b);
    void PasteAlphaAt(const RasterCanvas& other, int x, int y);
    void ReadRegion(RasterCanvas& other, int x, int y) const;
    void ReadRegionKeyed(RasterCanvas& other, int x, int y, int r, int g, int b) const;
    // Scaled copies (16.16 fixed-point steps).
    void BlendFrom(const RasterCanvas& other, int x, int y, float f, int a);
    void PasteScaled(const RasterCanvas& other, int x, int y, float fx, float fy);
    void PasteScaledX(const RasterCanvas& other, int x, int y, float f);
    void PasteStretched(const RasterCanvas& other, int x, int y, int w, int h);

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_nWidth + x; }
    // How a compositing operation combines a source pixel with the destination pixel; `key` is
    // the operation's colour key, where it has one.
    using PixelOp = std::uint32_t (*)(std::uint32_t source, std::uint32_t destination, std::uint32_t key);
    void CombineAll(const RasterCanvas& other, PixelOp op, std::uint32_t key = 0);
    void CombineAt(const RasterCanvas& other, int x, int y, PixelOp op, std::uint32_t key = 0);
    void LineImpl(const MaskView* mask, int x0, int y0, int x1, int y1, std::uint32_t value, bool clip, bool dashed,
                  int blendAlpha);
    void WideLineImpl(const MaskView* mask, int x0, int y0, int x1, int y1, ColorRef colour, int width, int t);
    void InitOpenGL();
    int SetupOpenGL();

    int m_bHasBitmap = 0;
    int m_bOpenGLReady = 0;
    int m_nOpenGLSwitch = 0;
    int m_nLineWidth = 1;
    int m_nCurX = 0;
    int m_nCurY = 0;
    std::uint32_t m_CurrentColor = 0xFFFFFF;
    int m_nLineStyle = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<std::uint32_t> m_Pixels;
    std::unique_ptr<DeviceContext> m_pDC;
    std::unique_ptr<platform::OffscreenGL> m_pGL;
    std::vector<std::uint32_t> m_GLRows;
};

}  // namespace glim
