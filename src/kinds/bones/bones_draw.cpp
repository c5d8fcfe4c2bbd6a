#include "kinds/bones/bones_draw.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kinds/bones/bones.h"
#include "model/registry/kind_registry.h"
#include "render/frame/outline_draw.h"

namespace glim {

namespace {

constexpr ColorRef kGlyphNearColour = 0xF5FFEB;
constexpr ColorRef kGlyphFarColour = 0xFFEBEB;
constexpr ColorRef kGlyphOutline = 0x663535;

}  // namespace

std::vector<BoneGlyph> BoneGlyphs(const std::vector<PointF>& joints, const std::vector<bool>& rotation, float zoom) {
    std::vector<BoneGlyph> out;
    for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
        PointF a = joints[i], b = joints[i + 1];
        if (i < rotation.size() && rotation[i]) std::swap(a, b);
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len = std::hypot(dx, dy);
        if (len == 0) continue;
        // The widest place lies 8 zoomed pixels from the joint, or half way along a short segment.
        double r = 8.0 * zoom / len;
        if (r > 1) r = 0.5;
        const double px = a.x + r * dx, py = a.y + r * dy;
        const double hx = 0.5 * r * dx, hy = 0.5 * r * dy;
        out.push_back({a,
                       {static_cast<float>(px + hy), static_cast<float>(py - hx)},
                       {static_cast<float>(px - hy), static_cast<float>(py + hx)},
                       b});
    }
    return out;
}

void DrawBone(const CBonesByFrame& bone, const draw::StateDrawArgs& args) {
    if (!args.canvas || !bone.IsShown() || bone.GetVertexCount() == 0) return;
    if (!bone.IsFilled() && bone.GetBorderThickness() == 0) return;
    const float zoom = args.zoom;
    std::vector<PointF> joints;
    std::vector<bool> rotation;
    const int n = std::min(bone.GetVertexCount(), kMaxOutlinePoints);
    joints.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const CVertexByFrame* v = bone.GetVertex(i);
        if (!v) continue;
        joints.push_back({static_cast<float>(args.origin.x) + (bone.Position().x + v->m_x) * zoom,
                          static_cast<float>(args.origin.y) + (bone.Position().y + v->m_y) * zoom});
        rotation.push_back(v->GetParent() && v->GetParent()->GetRotationJoint());
    }
    // Outside the bones editing environment bones are drawn partly transparent.
    const int boost = static_cast<int>(76.5 + 0.7 * std::clamp(args.dimming, 0, 255));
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

void AddBonesDrawing(KindEntry& entry) {
    entry.draw = [](ShapeByFrame& s, const draw::StateDrawArgs& a) {
        if (const auto* bone = dynamic_cast<const CBonesByFrame*>(&s)) DrawBone(*bone, a);
    };
}

}  // namespace glim
