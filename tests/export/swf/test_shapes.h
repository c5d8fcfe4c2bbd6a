#pragma once
// Shape kinds for the tests of the model-facing export code.

#include <memory>
#include <vector>

#include "export/swf/shape_export.h"
#include "model/registry/kind_registry.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"

namespace glim::swf {

// A vector shape state for the tests: its vertices, bounds and border.
class TestShape : public ShapeByFrame {
public:
    TestShape() = default;
    explicit TestShape(CShapeParent* parent) { SetShapeParent(parent); }
    int GetVertexCount() const override { return static_cast<int>(m_Vertices.size()); }
    CVertexByFrame* GetVertex(int i) const override { return m_Vertices.at(static_cast<size_t>(i)).get(); }
    int GetBoundsRect(RectI& rect, PointF, float, float, float, float, float, float, float, float, int) const override {
        rect = m_Bounds;
        return 1;
    }
    std::uint32_t GetBorderThickness() const override { return m_nThickness; }
    CGradient* GetGradient() const override { return m_pGradient.get(); }
    bool IsClosedShape() const override { return m_bClosed; }

    void Line(float x, float y, bool restart = false) {
        m_Parents.push_back(std::make_unique<CVertexParent>(restart ? 1 : 0));
        m_Vertices.push_back(std::make_unique<CLineVertexByFrame>(m_Parents.back().get(), x, y));
    }
    void Curve(float x, float y, float cx, float cy) {
        m_Parents.push_back(std::make_unique<CVertexParent>(0));
        m_Vertices.push_back(std::make_unique<CSplineVertexByFrame>(m_Parents.back().get(), x, y, cx, cy));
    }

    std::vector<std::unique_ptr<CVertexParent>> m_Parents;
    std::vector<std::unique_ptr<CVertexByFrame>> m_Vertices;
    RectI m_Bounds{0, 0, 10, 10};
    std::uint32_t m_nThickness = 0;
    std::unique_ptr<CGradient> m_pGradient;
    int m_bClosed = 1;
};

// The kind of the test shapes: exported by the plain definition rules (a line
// as wide as the border is thick), with no morphs.
inline constexpr KindInfo kTestVertexKind{"TestVertexParent", "TestShape", KindTrait::VertexShape};

inline KindEntry TestVertexKindEntry() {
    KindEntry entry;
    entry.kind = &kTestVertexKind;
    entry.defineSwf = [](const ShapeByFrame& state, std::uint16_t id, const ShapeStateExport& how,
                         ShapeDefinition& out) {
        ShapeDefinitionFromState(out, state, id, how);
        return true;
    };
    return entry;
}

// A vertex shape's parent.
class VertexParent : public CShapeParent {
public:
    KindId Kind() const override { return &kTestVertexKind; }
};

}  // namespace glim::swf
