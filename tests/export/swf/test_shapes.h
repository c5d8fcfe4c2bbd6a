/*
 * Gives export tests a vector shape they can fill by hand and a registry entry that turns it into
 * an SWF shape definition. Line and Curve append vertices that the outline calls then read back,
 * while bounds, border thickness, gradient and the closed flag are plain fields that a test sets.
 * The parent class and the registry entry name the same kind object by its address.
 */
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
// Only the vertex list of its outline answers; the point edits do nothing.
class TestShape : public ShapeByFrame, public VertexOutline {
public:
    TestShape() = default;
    explicit TestShape(CShapeParent* parent) { SetShapeParent(parent); }
    VertexOutline* Outline() override { return this; }
    const VertexOutline* Outline() const override { return this; }
    int GetVertexCount() const override { return static_cast<int>(m_Vertices.size()); }
    // at() throws for an index past the end, and for a negative one too, as the cast makes it
    // huge. The shape keeps ownership of the vertex.
    CVertexByFrame* GetVertex(int i) const override { return m_Vertices.at(static_cast<size_t>(i)).get(); }
    int IndexOfVertex(const CVertexByFrame*) const override { return -1; }
    CVertexByFrame* FindVertexOfParent(const CVertexParent*) const override { return nullptr; }
    // The vertex handed in is destroyed and the list stays as it was, so tests add points through
    // Line and Curve.
    int AddVertex(std::unique_ptr<CVertexByFrame>) override { return 0; }
    void AddPoint(float, float, int) override {}
    void ReplaceVertexParent(CShapeParent*, CVertexParent*, CVertexParent*) override {}
    void OnVertexRemoved(CVertexByFrame*) override {}
    int HitTestOutlineAt(PointI, PointI, float) const override { return -1; }
    int FindVertexIndexAt(PointI, PointI, float, int) const override { return -1; }
    int FindControlIndexAt(PointI, PointI, float, int) const override { return -1; }
    void InsertVertexOnSegmentAt(int, PointI, PointI, float) override {}
    void AddVertexAtEndAt(int, PointI, PointI, float, EditSettings&) override {}
    void MoveVertexFromState(const ShapeByFrame*, int, int, int, float) override {}
    void MoveControlFromState(const ShapeByFrame*, int, int, int, float) override {}
    void RemoveVertexAtIndex(int, PointEditSink*) override {}
    void MovePointsFrom(const ShapeByFrame*, float, float) override {}
    void ScalePointsFrom(const ShapeByFrame*, float, float, float, float, float, float, float, float) override {}
    void ConvertVertexOfParent(CVertexParent*, CVertexParent*) override {}
    void ReplaceVertexWithKindOf(int, CVertexParent*, float, float, PointEditSink*) override {}
    void CloseShape() override {}
    void OpenShape() override {}
    void ClearOutlineBody() override {}
    int GetLineStyleValue() const override { return 0; }
    int GetWidestLineWidthValue() const override { return 0; }
    float GetBorderWidthScaleValue() const override { return 1.0f; }
    float GetEffectiveBorderWidthValue() const override { return 0.0f; }
    // The mapping is ignored and the vertices play no part, so a test that needs bounds to fit its
    // points has to set m_Bounds itself.
    RectI Bounds(const BoundsMapping&) const override { return m_Bounds; }
    std::uint32_t GetBorderThickness() const override { return m_nThickness; }
    CGradient* GetGradient() const override { return m_pGradient.get(); }
    bool IsClosedShape() const override { return m_bClosed; }

    // The parent is stored first because the vertex is built with a pointer to it. A restart
    // passes 1 to the parent, any other point 0.
    void Line(float x, float y, bool restart = false) {
        m_Parents.push_back(std::make_unique<CVertexParent>(restart ? 1 : 0));
        m_Vertices.push_back(std::make_unique<CLineVertexByFrame>(m_Parents.back().get(), x, y));
    }
    void Curve(float x, float y, float cx, float cy) {
        m_Parents.push_back(std::make_unique<CVertexParent>(0));
        m_Vertices.push_back(std::make_unique<CSplineVertexByFrame>(m_Parents.back().get(), x, y, cx, cy));
    }

    // Held by pointer so that a parent keeps its address when the vector grows, and declared
    // before m_Vertices so that it outlives the vertices built on it.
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

// The rule needs nothing but the state it is given and reports success in each case; a border
// thickness of 3, for example, gives line width 3.0.
inline KindEntry TestVertexKindEntry() {
    KindEntry entry;
    entry.kind = &kTestVertexKind;
    entry.defineSwf = [](const ShapeByFrame& state, std::uint16_t id, const ShapeStateExport& how,
                         ShapeDefinition& out) {
        ShapeDefinitionFromState(out, state, id, how, static_cast<double>(state.GetBorderThickness()));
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
