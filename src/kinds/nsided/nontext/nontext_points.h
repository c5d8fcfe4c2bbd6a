#pragma once
// The point work of a non-text instance. The points belong to the symbol's
// glyph, which every instance shares: hit tests map the view point into the
// glyph, and edits change the glyph itself, so every instance shows them.
//
// A drag rebuilds the points from where they were when the action began. The
// key frame's copy of an instance shares the live glyph, so that starting
// point is the holder's previous drawing state (the key frame gave the
// holder a new state when it recorded the action), not the copy.

#include <memory>

#include "model/shape/vertex_outline.h"

namespace glim {

class CNonTextByFrame;
class CNonTextGlyph;

class NonTextOutline final : public VertexOutline {
public:
    explicit NonTextOutline(CNonTextByFrame& owner) : m_owner(owner) {}
    NonTextOutline(const NonTextOutline&) = delete;
    NonTextOutline& operator=(const NonTextOutline&) = delete;
    ~NonTextOutline() = default;

    // ---- the glyph's vertex list ----
    int GetVertexCount() const override;
    CVertexByFrame* GetVertex(int i) const override;
    int IndexOfVertex(const CVertexByFrame* v) const override;
    CVertexByFrame* FindVertexOfParent(const CVertexParent* vp) const override;
    int AddVertex(std::unique_ptr<CVertexByFrame> v) override;
    // (x, y) is a stage point; it lands where the instance shows it.
    void AddPoint(float x, float y, int kind = 0) override;
    void ReplaceVertexParent(CShapeParent* shape, CVertexParent* oldVp, CVertexParent* newVp) override;
    void OnVertexRemoved(CVertexByFrame* v) override;

    // ---- hit tests: the view point mapped into the glyph ----
    int HitTestOutlineAt(PointI p, PointI origin, float zoom) const override;
    int FindVertexIndexAt(PointI p, PointI origin, float zoom, int handleSize) const override;
    int FindControlIndexAt(PointI p, PointI origin, float zoom, int handleSize) const override;

    // ---- edits of the glyph ----
    void InsertVertexOnSegmentAt(int i, PointI p, PointI origin, float zoom) override;
    void AddVertexAtEndAt(int atEnd, PointI p, PointI origin, float zoom, EditSettings& ed) override;
    // The view distance is turned into the glyph's own, through the inverse of
    // the instance transform; `ref` is not read (see above).
    void MoveVertexFromState(const ShapeByFrame* ref, int i, int dx, int dy, float zoom) override;
    void MoveControlFromState(const ShapeByFrame* ref, int i, int dx, int dy, float zoom) override;
    void RemoveVertexAtIndex(int i, PointEditSink* edits) override;
    void ConvertVertexOfParent(CVertexParent* oldVp, CVertexParent* newVp) override;
    // The glyph changes the kind of its own vertex.
    bool ChangeVertexKind(CVertexParent* vp, PointEditSink* edits) override;
    void ReplaceVertexWithKindOf(int i, CVertexParent* vp, float cx, float cy, PointEditSink* edits) override;
    // Stage moves and box scalings of the selected points, done once per step
    // for a glyph that several instances show.
    void MovePointsFrom(const ShapeByFrame* ref, float dx, float dy) override;
    void ScalePointsFrom(const ShapeByFrame* ref, float a, float b, float c, float d, float e, float f, float g,
                         float h) override;

    void CloseShape() override;
    void OpenShape() override;
    void ClearOutlineBody() override;
    int GetLineStyleValue() const override;
    int GetWidestLineWidthValue() const override;
    float GetBorderWidthScaleValue() const override;
    float GetEffectiveBorderWidthValue() const override;
    void SetLineStyleValues(int lineStyle, int widestLineWidth) override;
    void SetBorderWidthScaleValue(float scale) override;

private:
    CNonTextGlyph* Glyph() const;
    // The glyph as it was when the recorded action began, with the live glyph
    // in `live`; null when there is none or, with `oncePerStep`, when another
    // instance of the symbol already did this step.
    const CNonTextGlyph* StepStart(CNonTextGlyph*& live, bool oncePerStep) const;

    CNonTextByFrame& m_owner;
};

}  // namespace glim
