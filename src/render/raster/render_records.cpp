/*
 * Turns the flattened points of a shape into drawing calls: outlines become line segments on the
 * canvas or in its OpenGL context, polygons go to a span filler picked from the arguments. A
 * record is built with all its inputs and then drawn by one call, Draw or Fill, which returns
 * without drawing when the canvas or target or the points are null or the points too few. The
 * pointers are kept as given, so what they point to must outlive that call. The polygon fills work
 * on their own copy of the points.
 */
#include "render/raster/render_records.h"

#include <algorithm>
#include <cmath>

#include "base/system/gl_functions.h"
#include "render/canvas/device_context.h"
#include "render/raster/gradient_fillers.h"
#include "render/raster/mask_fillers.h"
#include "render/raster/solid_fillers.h"

namespace glim {

OutlineRender::OutlineRender(RasterCanvas* canvas, MaskView* mask, int useMask, int wide, int extraInColourOne,
                             int extraInColourTwo, int n1, int n, const LinePoint* points, ColorRef colourTwo,
                             ColorRef colourOne, int width, int transparency)
    : m_pCanvas(canvas),
      m_pMask(mask),
      m_nUseMask(useMask),
      m_nWide(wide),
      m_nExtraOne(extraInColourOne),
      m_nExtraTwo(extraInColourTwo),
      m_nOutline(n1),
      m_nCount(n),
      m_pPoints(points),
      m_ColourTwo(colourTwo),
      m_ColourOne(colourOne),
      m_nWidth(width),
      m_nTransparency(std::clamp(transparency, 0, 255)) {}

// Draws one edge in the mode chosen at construction. Wide lines get both end points and the colour
// with each call; one-pixel lines use neither from nor colour, but go on from the canvas's current
// position in the colour Draw has set. Without onePixel that position just moves to the end point.
void OutlineRender::Segment(const LinePoint& from, const LinePoint& to, ColorRef colour, bool onePixel) {
    const bool masked = m_nUseMask && m_pMask && m_pMask->active;
    if (m_nWide) {
        if (masked)
            m_pCanvas->DrawWideLineMasked(m_pMask, from.x, from.y, to.x, to.y, colour, m_nWidth, m_nTransparency);
        else
            m_pCanvas->DrawWideLine(from.x, from.y, to.x, to.y, colour, m_nWidth, m_nTransparency);
    } else if (onePixel) {
        if (masked)
            m_pCanvas->LineToMasked(m_pMask, to.x, to.y);
        else
            m_pCanvas->LineTo(to.x, to.y);
    } else {
        m_pCanvas->MoveTo(to.x, to.y);
    }
}

void OutlineRender::Draw() {
    if (!m_pCanvas || !m_pPoints || m_nCount <= 0) return;
    // The outline part cannot be longer than the array.
    const int n = m_nCount;
    const int n1 = std::clamp(m_nOutline, 0, n);
    if (!m_nWide) {
        m_pCanvas->SetLineWidth(m_nWidth);
        m_pCanvas->SetColor(m_ColourOne);
        m_pCanvas->SetLineStyle(0);
        // Start at the last point, so that the first LineTo draws the closing edge from point n-1
        // to point 0.
        m_pCanvas->MoveTo(m_pPoints[n - 1].x, m_pPoints[n - 1].y);
    }
    // With n 6 and n1 4 this loop draws 5-0, 0-1, 1-2 and 2-3, and the one below takes 3-4 and
    // 4-5. A break at a point drops the edge leading to it; at point 0 that is the closing edge.
    for (int i = 0; i < n1; ++i) {
        const LinePoint& p = m_pPoints[i];
        const LinePoint& prev = m_pPoints[i == 0 ? n - 1 : i - 1];
        if (p.brk) {
            m_pCanvas->MoveTo(p.x, p.y);
            continue;
        }
        Segment(prev, p, m_ColourOne, true);
    }
    if (!m_nExtraOne && !m_nExtraTwo) return;
    const ColorRef extra = m_nExtraOne ? m_ColourOne : m_ColourTwo;
    // Starts at 1 at the least, since each step reads the point before it and n1 may be 0.
    for (int i = std::max(n1, 1); i < n; ++i) {
        const LinePoint& p = m_pPoints[i];
        if (p.brk) {
            m_pCanvas->MoveTo(p.x, p.y);
            continue;
        }
        Segment(m_pPoints[i - 1], p, extra, m_nExtraOne != 0);
    }
}

GLOutlineRender::GLOutlineRender(RasterCanvas* canvas, MaskView*, int, int, int extraInColourOne, int extraInColourTwo,
                                 int n1, int n, const GLLinePoint* points, ColorRef colourTwo, ColorRef colourOne,
                                 int width, int transparency)
    : m_pCanvas(canvas),
      m_nExtraOne(extraInColourOne),
      m_nExtraTwo(extraInColourTwo),
      m_nOutline(n1),
      m_nCount(n),
      m_pPoints(points),
      m_ColourTwo(colourTwo),
      m_ColourOne(colourOne),
      m_nWidth(width),
      m_nTransparency(std::clamp(transparency, 0, 255)) {}

// Works out the canvas area the lines can touch, then issues them as separate segments inside
// DrawWithOpenGL. GL_LINES takes the vertices in pairs, so each edge names both its ends and
// nothing depends on a current position.
void GLOutlineRender::Draw() {
    if (!m_pCanvas || !m_pPoints || m_nCount <= 0 || !m_pCanvas->IsReady()) return;
    const int n = m_nCount;
    const int n1 = std::clamp(m_nOutline, 0, n);
    const bool extra = m_nExtraOne || m_nExtraTwo;
    // The pixels the lines can reach, in canvas rows (top down), with room for the width and the
    // smoothing.
    float left = m_pPoints[0].x, right = left, low = m_pPoints[0].y, high = low;
    for (int i = 1; i < n; ++i) {
        left = std::min(left, m_pPoints[i].x);
        right = std::max(right, m_pPoints[i].x);
        low = std::min(low, m_pPoints[i].y);
        high = std::max(high, m_pPoints[i].y);
    }
    const int h = m_pCanvas->Height();
    const float room = static_cast<float>(std::max(m_nWidth, 1)) / 2 + 3;
    // Converting a float beyond the range of int is undefined, so far-off coordinates are limited
    // first.
    const auto clampToInt = [](float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); };
    // OpenGL's y runs upwards, so the highest y gives the top row. With height 100, y from 20 to
    // 60 and width 2, room is 4 and the rows are 36 to 84.
    const RectI region{clampToInt(std::floor(left - room)), clampToInt(std::floor(h - high - room)),
                       clampToInt(std::ceil(right + room)), clampToInt(std::ceil(h - low + room))};
    m_pCanvas->DrawWithOpenGL(region, [&] {
        // The canvas draws with OpenGL only where a context was made: every function was found.
        const platform::GlFunctions& gl = *platform::Gl();
        // glColor3ub sets full alpha; otherwise alpha is the opacity, so a transparency of 55
        // gives 200.
        const auto colour = [this, &gl](ColorRef c) {
            if (m_nTransparency != 0)
                gl.glColor4ub(render::RedOf(c), render::GreenOf(c), render::BlueOf(c),
                              static_cast<GLubyte>(255 - m_nTransparency));
            else
                gl.glColor3ub(render::RedOf(c), render::GreenOf(c), render::BlueOf(c));
        };
        colour(m_ColourOne);
        GLfloat range[2] = {1, 1};
        gl.glGetFloatv(GL_LINE_WIDTH_RANGE, range);
        // A width below one would be refused and leave the last width in place.
        gl.glLineWidth(static_cast<GLfloat>(std::max(1, std::min(m_nWidth, static_cast<int>(range[1])))));
        // The width has to be set before this: glLineWidth is not allowed between glBegin and
        // glEnd. A colour change is, so the continuation can switch colour inside the same pair.
        gl.glBegin(GL_LINES);
        for (int i = 0; i < n1; ++i) {
            const GLLinePoint& prev = m_pPoints[i == 0 ? n - 1 : i - 1];
            gl.glVertex2f(prev.x, prev.y);
            gl.glVertex2f(m_pPoints[i].x, m_pPoints[i].y);
        }
        if (extra) {
            colour(m_nExtraOne ? m_ColourOne : m_ColourTwo);
            for (int i = std::max(n1, 1); i < n; ++i) {
                gl.glVertex2f(m_pPoints[i - 1].x, m_pPoints[i - 1].y);
                gl.glVertex2f(m_pPoints[i].x, m_pPoints[i].y);
            }
        }
        gl.glEnd();
        gl.glFlush();
    });
}

PolygonRender::PolygonRender(const PolygonRenderArgs& args) : m_Args(args) {
    m_Args.transparency = std::clamp(m_Args.transparency, 0, 255);
}

// Tests the choices in a fixed order: supersampling first, then bitmap, gradient and plain colour.
// The first that applies wins, so a record with both a bitmap and a gradient is filled with the
// bitmap, and one with supersample set uses neither.
FillPath PolygonRender::Fill() {
    const PolygonRenderArgs& a = m_Args;
    if (a.count < 3 || !a.points || !a.canvas) return FillPath::None;
    std::vector<RasterPoint> pts(a.points, a.points + a.count);
    const bool anyBreak = std::any_of(pts.begin(), pts.end(), [](const RasterPoint& p) { return p.brk != 0; });
    const RasterPolygon poly{a.count, pts.data()};
    if (a.supersample) {
        if (a.transparency < 1) {
            SupersampledSolidSpanFiller f(a.canvas, a.mask, a.useMask, a.antiAlias, a.factor, a.shift, a.colour,
                                          a.bufferOrigin, a.bufferWidth);
            f.Fill(poly);
            return FillPath::SupersampledSolid;
        }
        SupersampledTintedSpanFiller f(a.canvas, a.mask, a.useMask, a.antiAlias, a.factor, a.shift, a.colour,
                                       a.transparency, a.tintGreen, a.tintBlue, a.bufferOrigin, a.bufferWidth);
        f.Fill(poly);
        return FillPath::SupersampledTinted;
    }
    if (a.bitmap) {
        BitmapSpanFiller f(a.canvas, a.mask, a.useMask, a.antiAlias, a.factor, a.shift, a.bitmap, a.zoom,
                           a.transparency, a.matrixOne, a.matrixTwo, a.tx, a.ty, a.ou, a.ov, a.originX, a.originY);
        f.Fill(poly);
        return FillPath::Bitmap;
    }
    if (a.gradient) {
        if (a.gradient->linear) {
            LinearGradientSpanFiller f(a.canvas, a.mask, a.useMask, a.antiAlias, a.factor, a.shift, a.gradient,
                                       a.shapeBox, a.tintGreen, a.tintBlue, a.zoom, a.matrixOne, a.matrixTwo, a.originX,
                                       a.originY);
            f.Fill(poly);
            return FillPath::LinearGradient;
        }
        RadialGradientSpanFiller f(a.canvas, a.mask, a.useMask, a.antiAlias, a.factor, a.shift, a.gradient, a.shapeBox,
                                   a.tintGreen, a.tintBlue, a.zoom, a.matrixOne, a.matrixTwo, a.originX, a.originY);
        f.Fill(poly);
        return FillPath::RadialGradient;
    }
    if (a.transparency < 1) {
        // This path hands over whole pixels as one contour, with no place for a mask or a break.
        // Factor 1 means the points are already in pixels, so they pass unscaled; a break would be
        // lost in the copy to PointI and its pieces joined up.
        if (a.factor == 1 && !a.useMask && !anyBreak) {
            // The device context's own polygon: solid brush, no pen.
            DeviceContext* dc = a.canvas->GetDC();
            std::vector<PointI> dp;
            dp.reserve(pts.size());
            for (const RasterPoint& p : pts) dp.push_back({p.x, p.y});
            Brush oldBrush = dc->SelectBrush({BrushStyle::Solid, a.colour});
            Pen oldPen = dc->SelectPen({PenStyle::Null, 1, 0});
            dc->Polygon(dp.data(), static_cast<int>(dp.size()));
            // The device context is the canvas's, so the pen and brush it had are put back.
            dc->SelectPen(oldPen);
            dc->SelectBrush(oldBrush);
            return FillPath::Gdi;
        }
        SolidSpanFiller f(a.canvas, a.mask, a.useMask, a.antiAlias, a.factor, a.shift, a.colour);
        f.Fill(poly);
        return FillPath::Solid;
    }
    TintedSpanFiller f(a.canvas, a.mask, a.useMask, a.antiAlias, a.factor, a.shift, a.colour, a.transparency,
                       a.tintGreen, a.tintBlue);
    f.Fill(poly);
    return FillPath::Tinted;
}

void SimplePolygonFill::Fill() {
    if (m_nCount < 3 || !m_pPoints || !m_pTarget) return;
    std::vector<RasterPoint> pts(m_pPoints, m_pPoints + m_nCount);
    CoverageSpanFiller f(m_pTarget, m_nFactor, m_nShift);
    f.Fill({m_nCount, pts.data()});
}

void FootprintFill::Fill() {
    if (m_nCount < 3 || !m_pPoints || !m_pTarget) return;
    std::vector<RasterPoint> pts(m_pPoints, m_pPoints + m_nCount);
    FootprintSpanFiller f(m_pTarget);
    f.Fill({m_nCount, pts.data()});
}

}  // namespace glim
