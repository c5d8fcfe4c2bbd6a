/*
 * Draws bones, the handles on their joints and the joint marks. DrawBone turns a bone's vertices
 * into view points, gets a glyph for each segment from BoneGlyphs and passes the glyph's two
 * triangles to the outline drawing. Handles and marks go straight to the raster canvas through
 * UpTriangle, at places from JointInView. AddBonesDrawing hooks DrawBone and DrawBoneHandles into
 * the kind's entry, while DrawSkeletonMarks takes a whole skeleton: the handles of its bones
 * first, then the joint marks, which depend on a marking pass run just before them.
 */
#include "kinds/bones/bones_draw.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/host/host.h"
#include "base/memory/byte_buffer.h"
#include "base/text/messages.h"
#include "kinds/bones/bones.h"
#include "kinds/bones/bones_skeleton.h"
#include "kinds/vertex/vertex_draw.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_parent.h"
#include "render/frame/outline_draw.h"

namespace glim {

namespace {

// The near colour fills the triangle at a glyph's point a, the far colour the one at b, so a
// segment swapped for a rotation joint shows them the other way round.
constexpr ColorRef kGlyphNearColour = 0xF5FFEB;
constexpr ColorRef kGlyphFarColour = 0xFFEBEB;
constexpr ColorRef kGlyphOutline = 0x663535;
constexpr ColorRef kSelectedGlyphOutline = 0xCC33CC;
// Joint marks: both joints, only the first, only the second.
constexpr ColorRef kBothJointsMark = 0x287A3C;
constexpr ColorRef kFirstJointMark = 0x283C7A;
constexpr ColorRef kSecondJointMark = 0x7A3C28;

// An upward triangle inside the square of half-size h around (x, y).
void UpTriangle(RasterCanvas& c, int x, int y, int h, ColorRef colour) {
    const int r = render::RedOf(colour), g = render::GreenOf(colour), b = render::BlueOf(colour);
    c.DrawLine(x, y - h, x + h, y + h, r, g, b);
    c.DrawLine(x + h, y + h, x - h, y + h, r, g, b);
    c.DrawLine(x - h, y + h, x, y - h, r, g, b);
}

// A joint's place in the view.
PointI JointInView(const CBonesByFrame& bone, const CVertexByFrame& v, PointI origin, float zoom) {
    return {draw::Trunc(origin.x + (bone.Position().x + v.m_x) * zoom),
            draw::Trunc(origin.y + (bone.Position().y + v.m_y) * zoom)};
}

}  // namespace

// Works on neighbouring pairs, so one joint or none gives no glyph; the test i + 1 < size also
// keeps an empty list from wrapping the unsigned size. The rotation list may be shorter than the
// joints: missing entries count as false.
std::vector<BoneGlyph> BoneGlyphs(const std::vector<PointF>& joints, const std::vector<bool>& rotation, float zoom) {
    std::vector<BoneGlyph> out;
    for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
        PointF a = joints[i], b = joints[i + 1];
        // Only the ends are exchanged; segment stays i, so the caller still finds the joint where
        // the segment starts in its own lists.
        if (i < rotation.size() && rotation[i]) std::swap(a, b);
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len = std::hypot(dx, dy);
        // Two joints at one place have no direction, and the division below needs a nonzero
        // length. The skipped glyph leaves a gap in the segment numbers.
        if (len == 0) continue;
        // The widest place lies 8 zoomed pixels from the joint, or half way along a short segment.
        double r = 8.0 * zoom / len;
        if (r > 1) r = 0.5;
        const double px = a.x + r * dx, py = a.y + r * dy;
        // The half width is half the distance from a to the widest place. At zoom 1 from (0, 0) to
        // (32, 0), r is 0.25, the widest place (8, 0) and the sides (8, -4) and (8, 4). Over a
        // length of 4, r is first 2, becomes 0.5, and the sides are (2, -1) and (2, 1).
        const double hx = 0.5 * r * dx, hy = 0.5 * r * dy;
        out.push_back({a,
                       {static_cast<float>(px + hy), static_cast<float>(py - hx)},
                       {static_cast<float>(px - hy), static_cast<float>(py + hx)},
                       b,
                       static_cast<int>(i)});
    }
    return out;
}

void DrawBone(CBonesByFrame& bone, const draw::StateDrawArgs& args) {
    if (args.bonesAsOutlines) {
        draw::DrawVertexShape(bone, args);
        return;
    }
    if (!args.canvas || !bone.IsShown()) return;
    if (!bone.IsFilled() && bone.GetBorderThickness() == 0) return;
    // A mask starts the mask grid afresh; one that shows itself is drawn in the mask pass only.
    if (const CShapeParent* parent = bone.GetShapeParent(); parent && parent->IsMask()) {
        // Comes before the exit for an empty bone, so a mask without vertices still clears the
        // grid.
        if (args.grid) args.grid->Clear();
        if (parent->IsMaskShown() && !args.maskPass) return;
    }
    const int n = bone.GetVertexCount();
    if (n == 0) return;
    const float zoom = args.zoom;
    // The joints fill the shared point buffer in the order 1, 2, ..., n-1, 0: a longer bone is
    // drawn from those that fit, the first joint not among them.
    const bool tooMany = n > kMaxOutlinePoints;
    if (tooMany) platform::GetHost().MessageBox(MessageText(kMsgTooManyPoints), "", platform::MB_OK);
    const int first = tooMany ? 1 : 0;
    // When there are too many, n exceeds kMaxOutlinePoints, so the index kMaxOutlinePoints is
    // still valid and exactly that many joints are visited.
    const int end = tooMany ? kMaxOutlinePoints + 1 : n;
    std::vector<PointF> joints;
    std::vector<bool> rotation, selected;
    joints.reserve(static_cast<std::size_t>(end - first));
    for (int i = first; i < end; ++i) {
        const CVertexByFrame* v = bone.GetVertex(i);
        // The three lists grow together, so one index serves them all when a missing vertex is
        // left out; it is then a place in these lists, not a vertex index.
        if (!v) continue;
        joints.push_back({static_cast<float>(args.origin.x) + (bone.Position().x + v->m_x) * zoom,
                          static_cast<float>(args.origin.y) + (bone.Position().y + v->m_y) * zoom});
        rotation.push_back(v->GetParent() && v->GetParent()->GetRotationJoint());
        selected.push_back(v->IsSelected());
    }
    // Outside the bones editing environment bones are drawn partly transparent.
    const int dimming = std::clamp(args.dimming, 0, 255);
    // Outside editing the boost starts at 76 for dimming 0 and grows with it; in editing it is the
    // dimming itself, so an undimmed bone keeps its own transparency.
    const int boost = args.bonesEditing ? dimming : static_cast<int>(76.5 + 0.7 * dimming);
    // Moves t towards 255 by boost/256 of the remaining distance: t = 0 with boost 76 gives (255 *
    // 76) >> 8 = 75, and t = 255 stays 255.
    auto raised = [boost](int t) { return std::clamp(t + (((255 - t) * boost) >> 8), 0, 255); };
    draw::OutlineStyle style;
    style.filled = true;
    style.thickness = 1;
    style.width = 1;
    style.border = kGlyphOutline;
    style.fillTrans = raised(static_cast<int>(bone.GetBodyTrans()));
    style.borderTrans = raised(static_cast<int>(bone.GetBorderTrans()));
    style.closed = true;
    draw::Quality quality;
    for (const BoneGlyph& g : BoneGlyphs(joints, rotation, zoom)) {
        const auto joint = static_cast<std::size_t>(g.segment);
        style.border =
            args.bonesEditing && joint < selected.size() && selected[joint] ? kSelectedGlyphOutline : kGlyphOutline;
        const std::pair<ColorRef, std::vector<PointF>> triangles[] = {{kGlyphNearColour, {g.s1, g.s2, g.a}},
                                                                      {kGlyphFarColour, {g.b, g.s2, g.s1}}};
        for (const auto& [colour, corners] : triangles) {
            std::vector<OutlinePointF> pts;
            for (PointF p : corners) pts.push_back({p, 0});
            style.body = colour;
            draw::DrawOutlinePoints(pts, static_cast<int>(pts.size()), quality, zoom, AffineD{}, style, args);
        }
    }
}

void DrawBoneHandles(const CBonesByFrame& bone, const draw::MarkArgs& args) {
    if (!args.canvas || !bone.IsShown() || args.bonesEditing || bone.GetVertexCount() == 0 || args.noDraw) return;
    RasterCanvas& c = *args.canvas;
    c.SetLineWidth(args.bonesAsOutlines ? 1 : 2);
    const int h = draw::GetScaledHandleSize(args.handleSize, args.zoom);
    const bool whole = bone.IsSelected() != 0;
    for (int i = 0; i < bone.GetVertexCount(); ++i) {
        const CVertexByFrame* v = bone.GetVertex(i);
        if (!v) continue;
        const PointI p = JointInView(bone, *v, args.origin, args.zoom);
        if (whole || v->IsSelected()) {
            UpTriangle(c, p.x, p.y, h, args.pointColour);
        } else if (args.showAll && bone.m_bFlagB != 0) {
            for (const auto& d :
                 {PointI{0, -2}, PointI{1, 0}, PointI{-1, 0}, PointI{2, 2}, PointI{0, 2}, PointI{-2, 2}})
                c.SetPixel(p.x + d.x, p.y + d.y, args.dotColour);
        }
    }
    c.SetLineWidth(1);
}

void DrawJointMarks(const CBonesByFrame& bone, const draw::MarkArgs& args) {
    if (!args.canvas || args.bonesEditing || bone.GetVertexCount() == 0) return;
    RasterCanvas& c = *args.canvas;
    c.SetLineWidth(1);
    const int h = draw::GetScaledHandleSize(args.handleSize, args.zoom);
    for (int i = 0; i < bone.GetVertexCount(); ++i) {
        const CVertexByFrame* v = bone.GetVertex(i);
        // Joints with neither mark are left out here, so the last branch of the colour choice can
        // only mean the second mark alone.
        if (!v || (!v->m_nBoneMark1 && !v->m_nBoneMark2)) continue;
        const ColorRef colour = v->m_nBoneMark1 && v->m_nBoneMark2 ? kBothJointsMark
                                : v->m_nBoneMark1                  ? kFirstJointMark
                                                                   : kSecondJointMark;
        const PointI p = JointInView(bone, *v, args.origin, args.zoom);
        UpTriangle(c, p.x, p.y, h, colour);
    }
}

void DrawSkeletonJointMarks(CBonesSkeleton& skeleton, const draw::MarkArgs& args) {
    if (args.bonesEditing) return;
    // Must run before the loop, since DrawJointMarks reads the marks made here. The editing test
    // stands above it, so that mode leaves the marks untouched.
    skeleton.MarkJointsOfSelectedVertices();
    for (int i = 0; i < skeleton.GetBoneCount(); ++i)
        if (const CBonesByFrame* bone = skeleton.GetBone(i)) DrawJointMarks(*bone, args);
}

void DrawSkeletonMarks(CSkeleton& skeleton, const draw::MarkArgs& args) {
    auto* bones = dynamic_cast<CBonesSkeleton*>(&skeleton);
    if (!bones) return;
    for (int i = 0; i < bones->GetBoneCount(); ++i)
        if (const CBonesByFrame* bone = bones->GetBone(i)) DrawBoneHandles(*bone, args);
    // Drawn after the handles, so that a mark lies on top of the handle of the same joint.
    DrawSkeletonJointMarks(*bones, args);
}

void AddBonesDrawing(KindEntry& entry) {
    entry.draw = [](ShapeByFrame& s, const draw::StateDrawArgs& a) {
        if (auto* bone = dynamic_cast<CBonesByFrame*>(&s)) DrawBone(*bone, a);
    };
    entry.drawMarks = [](const ShapeByFrame& s, const draw::MarkArgs& a) {
        if (const auto* bone = dynamic_cast<const CBonesByFrame*>(&s)) DrawBoneHandles(*bone, a);
    };
}

}  // namespace glim
