#pragma once
// The objects of a shape being drawn: a plain vertex shape (its parent and the per-frame state
// that receives the points), or a non-text symbol (glyph parent, glyph, glyph holder, symbol
// parent and instance state). Everything stays with the builder until the shape is placed in a
// key frame; a shape that is never placed (too few points, a cancelled placement) takes all of
// it away again, so nothing unplaced or dangling is left in the movie.

#include <cstdint>
#include <functional>
#include <memory>

#include "editor/tools/draw/draw_geometry.h"
#include "geom/color.h"

namespace glim {
class CFunMovie;
class CGlyphHolder;
class CNonTextGlyph;
class CShapeParent;
class ShapeByFrame;
class ShapeWVByFrame;
}  // namespace glim

namespace glim::editor::draw {

// The window's drawing state a new shape takes.
struct DrawStyle {
    ColorRef fill = 0xFFFFFF;
    ColorRef line = 0;
    std::uint32_t lineWidth = 1;
    float lineWidthFactor = 1.0f;
    std::uint32_t fillTrans = 0;
    std::uint32_t lineTrans = 0;
    int filled = 1;
};

class NewShape {
public:
    // The labels and the stacking level come from `movie`, which files the objects once the
    // shape is placed. `asSymbol`: the drawing becomes a non-text symbol's glyph.
    NewShape(CFunMovie& movie, bool asSymbol, int closed, const DrawStyle& style);
    // A bones shape: its straight segments are the bones.
    struct Bones {};
    NewShape(CFunMovie& movie, Bones);
    ~NewShape();
    NewShape(const NewShape&) = delete;
    NewShape& operator=(const NewShape&) = delete;

    bool IsSymbol() const { return m_pGlyph != nullptr; }
    // What receives the points: the state, or the symbol's glyph.
    ShapeWVByFrame& Holder() const { return *m_pHolder; }
    // The state that is placed in the key frames.
    ShapeByFrame& State() const { return *m_pState; }
    CShapeParent& Parent() const { return *m_pParent; }
    int VertexCount() const;

    // Points in view pixels, converted with the stage origin and zoom.
    void Add(const DrawOutline& outline, PointI stageOrigin, float zoom);
    void AddPoint(PointI p, PointI stageOrigin, float zoom);
    // Points already in stage units.
    void AddStage(const DrawOutline& outline);
    // Scales the outline vertically about a view line (the ellipse's squash).
    void ScaleY(float aspect, int viewY, PointI stageOrigin, float zoom);

    // Hands the state to `place`, which answers true when it took it into the key frames; the
    // new objects then join the movie's lists (true). A placement that did not take the state
    // leaves the builder holding everything, which goes with it (false).
    bool Place(const std::function<bool(std::unique_ptr<ShapeByFrame>&)>& place);

private:
    CFunMovie& m_Movie;
    std::unique_ptr<CShapeParent> m_pParent;
    std::unique_ptr<ShapeByFrame> m_pState;
    ShapeWVByFrame* m_pHolder = nullptr;
    // The symbol's drawing, when the shape is one.
    std::unique_ptr<CShapeParent> m_pGlyphParent;
    std::unique_ptr<CGlyphHolder> m_pGlyphHolder;
    CNonTextGlyph* m_pGlyph = nullptr;
    bool m_bBones = false;
};

}  // namespace glim::editor::draw
