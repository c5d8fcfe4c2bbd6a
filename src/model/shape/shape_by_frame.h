#pragma once
// ShapeByFrame: the state of one shape in one key frame (position, fill,
// outline, selection) and the link to its CShapeParent. A key frame owns its
// states; every shape kind derives its per-frame class from this one and
// overrides the operations it has. The defaults fit a shape without the
// feature (0, null, nothing).

#include <cstdint>
#include <string>

#include "model/geom/geom_types.h"
#include "model/shape/shape_fwd.h"

namespace glim {

// Arguments of ShapeByFrame::DrawToCanvas. Floats equal to kUnsetFloat and
// ints equal to kUnsetInt are worked out by the state itself.
struct ShapeDrawArgs {
    CFunDoc* doc = nullptr;
    RasterCanvas* canvas = nullptr;
    ByteGrid* grid = nullptr;
    bool antiAlias = true;
    bool wireFrame = false;
    int markBefore = 0;
    int markAfter = 0;
    ColorRef bonesColor = 0;
    FPoint origin;
    float zoom = 1.0f;
    DrawExtent* extent = nullptr;
    int transparency = 0;  // 0 opaque .. 255 invisible
    float f[5] = {kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat};
    int n[6] = {kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt};
};

// Arguments of the handle drawing operations.
struct ShapePointDrawArgs {
    CFunDoc* doc = nullptr;
    RasterCanvas* canvas = nullptr;
    bool showA = true;
    bool showB = true;
    ColorRef selectionColor = 0;
    ColorRef pointColor = 0;
    FPoint origin;
    float zoom = 1.0f;
};

// Values of a key frame's tween building towards its neighbours.
struct TweenBuildArgs {
    CFunDoc* doc = nullptr;
    int tweenCount = 0;
    CKeyFrame* next[3] = {nullptr, nullptr, nullptr};
    int nextCount[3] = {0, 0, 0};
    CKeyFrame* prev[3] = {nullptr, nullptr, nullptr};
    int prevCount[3] = {0, 0, 0};
    IRect groupStart;
    IRect groupEnd;
    int outline = 0;
    int kept = 0;
    float f[6] = {kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat};
    int n[12] = {kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt,
                 kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt};
};

class ShapeByFrame {
public:
    static constexpr const char* kClassName = "ShapeByFrame";

    ShapeByFrame();
    virtual ~ShapeByFrame();
    ShapeByFrame(const ShapeByFrame&) = delete;
    ShapeByFrame& operator=(const ShapeByFrame&) = delete;

    // ---- parent link ---------------------------------------------------
    CShapeParent* GetShapeParent() const { return m_pShapeParent; }
    CShapeParent* GetGroupParent() const { return m_pGroupParent; }
    void SetGroupParent(CShapeParent* g) { m_pGroupParent = g; }
    // Rebinds the state (use counts moved from the old to the new parent).
    CShapeParent* SetShapeParent(CShapeParent* parent);
    int HasParent(const CShapeParent* parent) const { return m_pShapeParent == parent ? 1 : 0; }
    int IsNotOfParent(const CShapeParent* parent) const { return m_pShapeParent != parent ? 1 : 0; }
    virtual ShapeByFrame* FindOfParent(const CShapeParent* parent) {
        return m_pShapeParent == parent ? this : nullptr;
    }
    int GetLevel() const;

    // ---- copying -------------------------------------------------------
    // A new state of the same class with the same parent; null for kinds
    // that cannot be copied.
    virtual ShapeByFrame* Clone() const { return nullptr; }
    virtual void CopyTo(ShapeByFrame* target) const;
    virtual void CopyBonesFrom(const ShapeByFrame* /*other*/) {}

    // ---- persistence ---------------------------------------------------
    virtual int Write(FunWriter& out, FunDocContext& doc, bool bAllParent);
    virtual int Read(FunReader& in, FunDocContext& doc);

    // ---- selection -----------------------------------------------------
    int IsSelected() const;
    virtual void Select() { m_bSelected = 1; }
    virtual void Deselect();
    virtual void SelectInAllFrames();
    void SetSelected(int flag) { m_bSelected = flag ? 1 : 0; }
    int IsEditable() const;
    int IsLocked() const;
    int IsEnabled() const;
    int IsMaskShown() const;
    void SetEnabled(int flag);
    int CanEdit() const;
    virtual int IsSelectedAndEditable() const { return IsSelected() && IsEditable() ? 1 : 0; }
    virtual ShapeByFrame* GetSelectedEditable() { return IsSelectedAndEditable() ? this : nullptr; }
    virtual int IsTreeShape() const { return 0; }
    virtual void MarkParentIfSelected();
    virtual void SelectIfParentMarked();
    virtual void AddSelectedCount(int* count) const;
    virtual void AddAppendCount(int* /*sum*/) const {}
    virtual void AddCount(int /*value*/, int* /*sum*/) const {}

    // ---- points --------------------------------------------------------
    virtual int GetVertexCount() const { return 0; }
    virtual CVertexByFrame* GetVertex(int /*i*/) const { return nullptr; }
    int GetPointCount() const { return GetVertexCount(); }
    virtual CVertexByFrame* FindVertexOfParent(const CVertexParent* /*vp*/) const { return nullptr; }
    // Vertex states take ownership and answer 1; others answer 0 and the
    // caller keeps the vertex.
    virtual int AddVertex(CVertexByFrame* /*v*/) { return 0; }
    virtual void AddPoint(float /*x*/, float /*y*/, int /*kind*/ = 0) {}
    virtual void ReplaceVertexParent(CShapeParent* /*shape*/, CVertexParent* /*oldVp*/, CVertexParent* /*newVp*/) {}
    virtual void RebindParent(CShapeParent* oldParent, CShapeParent* newParent);
    virtual void OnVertexRemoved(CVertexByFrame* /*v*/) {}
    virtual void DeselectAllPoints() {}
    virtual void DeselectAllControls() {}
    virtual void DeselectSymbolPoints() { DeselectAllPoints(); }
    virtual void DeselectVertices() {}
    virtual void DeselectControlPoints() {}
    virtual void SelectMarkedPoints() {}
    virtual void SelectMarkedControls() {}
    virtual void MarkParentsOfSelectedVertices() {}
    virtual void MarkParentsOfSelectedControlPoints() {}
    virtual void SelectVerticesOfMarkedParents() { SelectMarkedPoints(); }
    virtual void SelectControlPointsOfMarkedParents() { SelectMarkedControls(); }
    virtual void MarkParentsOfSelectedBoneVertices() {}
    virtual void SelectBoneVerticesOfMarkedParents() {}
    virtual int DeleteSelectedPoints(int* allDeleted);
    virtual void FinishPointDeletion() {}
    virtual int GetSelectedPointPosition(int* /*count*/, float* /*x*/, float* /*y*/) const { return 1; }
    virtual int SetSelectedPointPosition(float /*x*/, float /*y*/) { return 0; }
    virtual int GetSelectedValue() const { return 0; }

    // ---- position and geometry -----------------------------------------
    float GetX() const { return m_fX; }
    float GetY() const { return m_fY; }
    virtual void SetX(float x) { m_fX = x; }
    virtual void SetY(float y) { m_fY = y; }
    virtual float GetWidth() const { return 0.0f; }
    // Bounds in stage pixels for the given origin and scale; the default is
    // the rectangle (1, 1, 2, 2).
    // The point transform: u = (x + g) * zoom * scale, v likewise with h;
    // X = m0 u + m3 v + zoom * tx, Y = m2 u + m1 v + zoom * ty, plus the
    // origin. With translationIntoOffset the translation joins (g, h).
    virtual int GetBounds(float& left, float& top, float& right, float& bottom, FPoint origin = {},
                          float zoom = 1.0f, float scale = 1.0f, float m0 = 1.0f, float m1 = 1.0f,
                          float m2 = 0.0f, float m3 = 0.0f, float g = 0.0f, float h = 0.0f,
                          int translationIntoOffset = 0) const;
    virtual int GetBoundsRect(IRect& rect, FPoint origin = {}, float zoom = 1.0f, float scale = 1.0f,
                              float m0 = 1.0f, float m1 = 1.0f, float m2 = 0.0f, float m3 = 0.0f,
                              float g = 0.0f, float h = 0.0f, int translationIntoOffset = 0) const;
    virtual int MoveBy(float dx, float dy);
    int MoveByScaled(float dx, float dy, float zoom) { return MoveBy(dx / zoom, dy / zoom); }
    int MoveByScaledInt(int dx, int dy, float zoom) {
        return MoveBy(static_cast<float>(dx) / zoom, static_cast<float>(dy) / zoom);
    }
    virtual int MoveSelectedBy(float dx, float dy);
    int AlignLeftTo(float v);
    int AlignRightTo(float v);
    int AlignTopTo(float v);
    int AlignBottomTo(float v);
    int AlignCenterXTo(float v);
    int AlignCenterYTo(float v);
    virtual void FlipHorizontallyAbout(float /*axis*/) {}
    virtual void FlipVerticallyAbout(float /*axis*/) {}
    virtual int RememberPosition();
    virtual void SetPivot(float x, float y);
    virtual int ContainsPoint(float x, float y) const;
    virtual int IsClosedShape() const { return 1; }

    // Drag steps, computed from the copy saved when the drag began.
    virtual void MoveFrom(CKeyFrame* keyFrame, const ShapeByFrame* prev, float dx, float dy);
    virtual void MovePointsFrom(const ShapeByFrame* /*prev*/, float /*dx*/, float /*dy*/) {}
    virtual void MoveBonesFrom(const ShapeByFrame* /*prev*/, float /*dx*/, float /*dy*/) {}
    virtual void ScaleFrom(const ShapeByFrame* /*prev*/, float, float, float, float, float, float, float, float) {}
    virtual void ScalePointsFrom(const ShapeByFrame* /*prev*/, float, float, float, float, float, float, float,
                                 float) {}
    virtual void RotateFrom(const ShapeByFrame* /*prev*/, float /*left*/, float /*right*/, float /*top*/,
                            float /*bottom*/, float /*sine*/, float /*cosine*/, float /*pivotFx*/,
                            float /*pivotFy*/) {}
    virtual void ScaleAndTranslate(int all, float scale, float cx, float cy, float dx, float dy);

    // Transform terms (identity 1, 1, 0, 0); set on symbol states only.
    virtual float GetTransformValue1() const { return 1.0f; }
    virtual float GetTransformValue2() const { return 1.0f; }
    virtual float GetTransformValue3() const { return 0.0f; }
    virtual float GetTransformValue4() const { return 0.0f; }
    virtual void SetTransformValue1(float) {}
    virtual void SetTransformValue2(float) {}
    virtual void SetTransformValue3(float) {}
    virtual void SetTransformValue4(float) {}

    // ---- fill and outline ----------------------------------------------
    int IsFilled() const { return m_bFilled; }
    void MarkFilled() { m_bFilled = 1; }
    void MarkUnfilled() { m_bFilled = 0; }
    ColorRef GetBodyColor() const { return m_BodyColor; }
    virtual void SetBodyColor(ColorRef c) { m_BodyColor = c; }
    std::uint32_t GetBodyTrans() const { return m_nBodyTrans; }
    void SetBodyTrans(std::uint32_t t) { m_nBodyTrans = t; }
    virtual void SetBodyTransparency(std::uint32_t t) { m_nBodyTrans = t; }
    ColorRef GetBorderColor() const { return m_BorderColor; }
    void SetBorderColor(ColorRef c) { m_BorderColor = c; }
    virtual std::uint32_t GetBorderThickness() const { return 0; }
    std::uint32_t GetBorderWidth() const { return m_nBorderThickness; }
    void SetBorderWidth(std::uint32_t w) { m_nBorderThickness = w; }
    std::uint32_t GetBorderTrans() const { return m_nBorderTrans; }
    void SetBorderTrans(std::uint32_t t) { m_nBorderTrans = t; }
    std::uint32_t GetEasing() const { return m_nEasing; }
    void SetEasing(std::uint32_t e) { m_nEasing = e; }
    virtual void SetEasingIfSelected(std::uint32_t value);
    void InvertBodyColour();
    virtual CGradient* GetGradient() const { return nullptr; }
    virtual void SetGradient(CGradient* g);
    virtual CSkeleton* GetSkeleton() const { return nullptr; }
    virtual void SetSkeleton(CSkeleton* /*skeleton*/) {}
    virtual int HasOutlineBody() const { return 0; }
    // Bitmap-fill placement of the kinds with a bitmap fill.
    virtual float GetBitmapOriginX() const { return 0.0f; }
    virtual float GetBitmapOriginY() const { return 0.0f; }
    virtual void SetBitmapOriginX(float) {}
    virtual void SetBitmapOriginY(float) {}

    // ---- symbol, group and bones hooks (defaults: not such a shape) -----
    virtual void FlagSymbolChange(int* /*flag*/) {}
    virtual void NoteSymbolChange(const std::string& /*action*/) {}
    virtual CShapeParent* ResetSymbolChangeMark() { return nullptr; }
    virtual int ReplaceMember(ShapeByFrame* /*state*/) { return 0; }
    virtual void RemoveInstancesOfMovie(CFunMovie* /*movie*/) {}
    virtual ShapeByFrame* FindInGroup(CShapeParent* /*parent*/, ShapeByFrame* /*newShape*/) { return nullptr; }
    virtual int IsStateOfMovie(const CFunMovie* /*movie*/) const { return 0; }
    virtual int IsButtonState() const { return 0; }
    virtual void MarkSymbolDefinitionEdited() {}
    virtual void UpdateBones() {}
    virtual void RemoveIfBoneless(CKeyFrame* /*keyFrame*/) {}
    virtual int BonesShapeRemoved(ShapeByFrame* /*shape*/) { return 0; }
    virtual int BonesForward(void* /*object*/) { return 0; }
    virtual int BonesForwardPair(void* /*a*/, void* /*b*/) { return 0; }
    virtual int BonesUpdateA() { return 0; }
    virtual int BonesUpdateB() { return 0; }
    virtual int PaintBonesToGrid(ByteGrid* /*grid*/, IPoint /*origin*/) { return 0; }
    virtual int BreakIntoCharacters(CKeyFrame* /*keyFrame*/) { return 0; }
    virtual int ConvertToPointShapes(CKeyFrame* /*keyFrame*/) { return 0; }
    virtual void UpgradeOldState() {}
    virtual void BeforeCommand() {}
    virtual void PrepareForButton(int* /*flag*/) {}
    virtual void CopyThroughBuffer(CSpriteGlyph* /*glyph*/, int /*flag*/) {}
    virtual void UpdateForParent(CShapeParent* /*parent*/) {}
    virtual void SetBtFlag(int flag);

    // ---- levels and ordering -------------------------------------------
    virtual void PlaceParentInLevelOrder(CFunDoc* doc, CShapeParent* previous);
    virtual int CheckParentLevel(int* runningLevel) const;
    virtual void GetParentLevel(int* runningLevel) const;
    virtual void CountMaskedLayer(int depth, int* count, int* level) const;

    // ---- drawing and view ----------------------------------------------
    virtual void Prepare(CFunDoc* /*doc*/, CKeyFrame* /*keyFrame*/) {}
    virtual void DrawToCanvas(const ShapeDrawArgs& /*args*/) {}
    virtual void DrawPoints(const ShapePointDrawArgs& /*args*/) {}
    virtual void DrawEditPoints(const ShapePointDrawArgs& /*args*/) {}
    virtual void DrawBones(CFunDoc* /*doc*/, RasterCanvas* /*canvas*/, FPoint /*origin*/, float /*zoom*/) {}
    virtual void PaintToGrid(ByteGrid* /*grid*/, IPoint /*origin*/) {}
    virtual void RelinkReset() {}
    virtual void Relink(CFunDoc* /*doc*/, CKeyFrame* /*keyFrame*/) {}

    // ---- fills applied from the main frame's settings ------------------
    virtual void ApplyGradientFill(const CGradient* /*gradient*/) {}
    virtual void ApplyBitmapFill(int, int, int, int, int, int, int) {}
    virtual void ApplyFilled() {}
    virtual void ApplyTransparentFill() {}
    virtual void ApplyColor() {}
    virtual void ApplyBorder() {}
    virtual void ApplyEasing() {}
    virtual void PrepareColorFill(int* flag);
    virtual void ApplyColorFill(int* /*flag*/) {}
    void CollectColours(CFunDoc* doc);
    void RecolourIfCurrent(CFunDoc* doc, int entry, ColorRef colour, std::uint32_t trans);
    void RecolourIfFound(CFunDoc* doc, int entry, ColorRef colour, std::uint32_t trans);

    // ---- tweens --------------------------------------------------------
    virtual void CountNeededTweens(int* count, int = 0) const;
    virtual int BuildTweensWithNeighbours(const TweenBuildArgs& /*args*/) { return 0; }
    virtual int BuildTweens(const TweenBuildArgs& /*args*/) { return 0; }

    // ---- tool drag steps (previous shape and the tool's values) ---------
    virtual void DeletePointStep(const ShapeByFrame* /*prev*/, float /*x*/, float /*y*/) {}
    virtual void PointDragStep(const ShapeByFrame* /*prev*/, float /*dx*/, float /*dy*/) {}
    virtual void PointSelectDragStep(const ShapeByFrame* /*prev*/, float /*dx*/, float /*dy*/) {}
    virtual void ColorPickStep(const ShapeByFrame* /*prev*/, float /*x*/, float /*y*/) {}
    virtual void GradientPickStep(const ShapeByFrame* /*prev*/, float /*x*/, float /*y*/) {}
    virtual void AddPointStep(const ShapeByFrame* /*prev*/, float /*x*/, float /*y*/) {}
    virtual void AddCurveStep(const ShapeByFrame* /*prev*/, float /*x*/, float /*y*/) {}

    // ---- validity ------------------------------------------------------
    int IsValid() const { return m_nValid == 1; }
    void Invalidate() { m_nValid = 0; }

    // ---- fields read and written directly by key frames and views --------
    // Tree item (the structure tree's record of the state).
    int m_nTreeState = 0;         // set for group states
    std::string m_TreeLabel;
    void* m_hTreeItem = nullptr;

    int m_bFilled = 1;            // "$fc$"
    std::uint32_t m_nEasing = 0;  // "$ea$"
    int m_nWorkingA = -1;
    float m_fX = 0.0f;            // "$x$"
    float m_fY = 0.0f;            // "$y$"
    float m_fRotX = -1.0f;        // "$rx$"
    float m_fRotY = -1.0f;        // "$ry$"
    ColorRef m_BodyColor = 0;     // "$bc$"
    std::uint32_t m_nBodyTrans = 0;        // "$ba$"
    std::uint32_t m_nBorderThickness = 1;  // "$ot$"
    std::uint32_t m_nBorderTrans = 0;      // "$oa$"
    ColorRef m_BorderColor = 0;   // "$oc$"
    int m_nValid = 1;
    int m_bSelected = 0;
    int m_bFlagB = 1;
    int m_nWorkingC = 0;
    int m_nWorkingD = 0;          // counted when depths are counted
    int m_bFlagE = 0;
    int m_nSwfDepth = 0;
    int m_nWorkingH = 0;
    int m_nEffectFrame = 0;
    int m_nWorkingI = 0;
    int m_nWorkingJ = 0;
    int m_nOccurrence = 0;        // written by the movie's frame numbering
    float m_fWork = 0.0f;         // free for the caller between two operations
    float m_fStartX = 0.0f;       // start of a move (RememberPosition)
    float m_fStartY = 0.0f;
    ShapeByFrame* m_pMaskPartner = nullptr;

protected:
    CShapeParent* m_pShapeParent = nullptr;
    CShapeParent* m_pGroupParent = nullptr;
};

}  // namespace glim
