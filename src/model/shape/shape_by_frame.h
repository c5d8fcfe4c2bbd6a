#pragma once
// ShapeByFrame: the state of one shape in one key frame (position, fill,
// outline, selection) and the link to its CShapeParent. A key frame owns its
// states; every shape kind derives its per-frame class from this one and
// overrides the operations it has. The defaults fit a shape without the
// feature (0, null, nothing).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/object_pool.h"
#include "geom/affine.h"
#include "geom/geom_types.h"
#include "model/shape/bounds_mapping.h"
#include "model/shape/kind.h"
#include "model/shape/shape_bones.h"
#include "model/shape/shape_fwd.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_symbol.h"
#include "model/shape/unset.h"
#include "model/shape/vertex_outline.h"

namespace glim {

class KindRegistry;
struct EditSettings;
class PointEditSink;
class ShapeWVByFrame;
}  // namespace glim

namespace glim {

// ==== Tween building arguments ====

// Values of a key frame's tween building towards its neighbours.
struct TweenBuildArgs {
    CFunDoc* doc = nullptr;
    // The movie whose tween list takes the tweens, and its document.
    CFunMovie* movie = nullptr;
    MovieContext* context = nullptr;
    int tweenCount = 0;
    // The key frame whose tweens are built (null where the builder does not say).
    CKeyFrame* keyFrame = nullptr;
    CKeyFrame* next[3] = {nullptr, nullptr, nullptr};
    int nextCount[3] = {0, 0, 0};
    CKeyFrame* prev[3] = {nullptr, nullptr, nullptr};
    int prevCount[3] = {0, 0, 0};
    RectI groupStart;
    RectI groupEnd;
    int outline = 0;
    int kept = 0;
    // The tweens' ends are read before their in-between frames (the export, which writes most
    // tweens as one morph): a vertex tween makes its in-between vertices only when asked.
    bool verticesOnDemand = false;
    float f[6] = {kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat};
    int n[12] = {kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt,
                 kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt};
};

// ==== The state ====

class ShapeByFrame {
public:
    static constexpr const char* kClassName = "ShapeByFrame";
    // A document holds a state per shape and key frame: they come from the object pool.
    GLIM_POOLED_OBJECTS

    ShapeByFrame();
    virtual ~ShapeByFrame();
    ShapeByFrame(const ShapeByFrame&) = delete;
    ShapeByFrame& operator=(const ShapeByFrame&) = delete;

    // ==== Core: identity, kind, parent link, copying, validity, fill and border values ====

    // ---- kind ----
    // The kind of the state's shape: class names and traits.
    virtual KindId Kind() const { return &kUnknownKind; }
    bool Is(KindTrait t) const { return Kind()->Has(t); }

    // ---- parent link ----
    CShapeParent* GetShapeParent() const { return m_pShapeParent; }
    CShapeParent* GetGroupParent() const { return m_pGroupParent; }
    void SetGroupParent(CShapeParent* g) { m_pGroupParent = g; }
    // Rebinds the state (use counts moved from the old to the new parent).
    CShapeParent* SetShapeParent(CShapeParent* parent);
    bool HasParent(const CShapeParent* parent) const { return m_pShapeParent == parent; }
    bool IsNotOfParent(const CShapeParent* parent) const { return m_pShapeParent != parent; }
    virtual ShapeByFrame* FindOfParent(const CShapeParent* parent) { return m_pShapeParent == parent ? this : nullptr; }
    int GetLevel() const;

    // ---- copying ----
    // A new state of the same class with the same parent; null for kinds
    // that cannot be copied.
    virtual std::unique_ptr<ShapeByFrame> Clone() const { return nullptr; }
    virtual void CopyTo(ShapeByFrame* target) const;

    // ---- fill and outline ----
    bool IsFilled() const { return m_bFilled != 0; }
    void MarkFilled() { m_bFilled = 1; }
    void MarkUnfilled() { m_bFilled = 0; }
    ColorRef GetBodyColor() const { return m_BodyColor; }
    virtual void SetBodyColor(ColorRef c) { m_BodyColor = c; }
    std::uint32_t GetBodyTrans() const { return m_nBodyTrans; }
    void SetBodyTrans(std::uint32_t t) { m_nBodyTrans = t; }
    virtual void SetBodyTransparency(std::uint32_t t) { m_nBodyTrans = t; }
    // The border the state shows: a symbol instance answers its drawing's, whose points are the
    // ones edited. Writers and tweens of the state's own record read m_BorderColor and
    // m_nBorderTrans.
    virtual ColorRef GetBorderColor() const { return m_BorderColor; }
    void SetBorderColor(ColorRef c) { m_BorderColor = c; }
    virtual std::uint32_t GetBorderThickness() const { return 0; }
    std::uint32_t GetBorderWidth() const { return m_nBorderThickness; }
    void SetBorderWidth(std::uint32_t w) { m_nBorderThickness = w; }
    virtual std::uint32_t GetBorderTrans() const { return m_nBorderTrans; }
    void SetBorderTrans(std::uint32_t t) { m_nBorderTrans = t; }
    std::uint32_t GetEasing() const { return m_nEasing; }
    void SetEasing(std::uint32_t e) { m_nEasing = e; }
    virtual void SetEasingIfSelected(std::uint32_t value);
    void InvertBodyColour();
    virtual CGradient* GetGradient() const { return nullptr; }
    // States without a gradient fill drop it.
    virtual void SetGradient(std::unique_ptr<CGradient> g);

    // ---- validity ----
    bool IsValid() const { return m_nValid == 1; }
    void Invalidate() { m_nValid = 0; }

    // ==== Tweens and skeleton ====

    // ---- skeleton ----
    // The skeleton and the bones work of a kind that holds one; null for the others.
    virtual ShapeBones* Bones() { return nullptr; }
    virtual const ShapeBones* Bones() const { return nullptr; }

    // ---- tweens ----
    virtual void CountNeededTweens(int* count, int = 0) const;
    virtual int BuildTweensWithNeighbours(const TweenBuildArgs& /*args*/) { return 0; }
    virtual int BuildTweens(const TweenBuildArgs& /*args*/) { return 0; }

    // ==== Selection, point work, shape operations, kind seams, levels ====

    // ---- kind seams ----
    // Embedded SWF, FLV sprite, sprite-like and component states play a movie
    // of their own: the point, outline and fill commands leave them alone.
    bool PlaysOwnMovie() const;

    // ---- selection ----
    bool IsSelected() const;
    virtual void Select();
    virtual void Deselect();
    virtual void SelectInAllFrames();
    // Clears the selected flag of the states, in the key frame, of the groups
    // that enclose this state (its group parent, that state's group parent, ...).
    void ClearGroupSelection(CKeyFrame* keyFrame);
    void SetSelected(int flag);
    bool IsEditable() const;
    bool IsLocked() const;
    // Sets the locked flag of this state's shape and of every shape inside it (a group's
    // members, nested groups included), so that nothing in a locked group stays editable.
    void SetLock(int value);
    // A selected state's lock turned over: locked when its shape was unlocked, else unlocked,
    // members with it.
    void ToggleLock();
    bool IsEnabled() const;
    bool IsMaskShown() const;
    void SetEnabled(int flag);
    bool CanEdit() const;
    virtual bool IsSelectedAndEditable() const { return IsSelected() && IsEditable(); }
    virtual ShapeByFrame* GetSelectedEditable() { return IsSelectedAndEditable() ? this : nullptr; }
    virtual void MarkParentIfSelected();
    virtual void SelectIfParentMarked();
    virtual void AddSelectedCount(int* count) const;
    virtual void AddAppendCount(int* /*sum*/) const {}

    // ---- points ----
    // The point work of a kind drawn from a list of vertices; null for the others.
    virtual VertexOutline* Outline() { return nullptr; }
    virtual const VertexOutline* Outline() const { return nullptr; }
    // The state as a vertex-shape state (null for the other classes): a cast asked for per tween.
    virtual const ShapeWVByFrame* AsVertexState() const { return nullptr; }
    virtual ShapeWVByFrame* AsVertexState() { return nullptr; }
    virtual void RebindParent(CShapeParent* oldParent, CShapeParent* newParent);
    // The Points/Select/Move commands edit the points of marked shapes; set when `all` is set or
    // the shape is selected and editable, cleared otherwise.
    virtual void MarkForPointEditing(int all) { m_bPointEditMark = (all || IsSelectedAndEditable()) ? 1 : 0; }
    bool IsMarkedForPointEditing() const { return m_bPointEditMark != 0; }
    virtual int GetSelectedValue() const { return 0; }

    // ---- members and symbols ----
    // The member states of a container kind; null for the others.
    virtual ShapeMembers* Members() { return nullptr; }
    virtual const ShapeMembers* Members() const { return nullptr; }
    // The symbol a symbol instance stands for; null for the others.
    virtual ShapeSymbol* Symbol() { return nullptr; }
    virtual const ShapeSymbol* Symbol() const { return nullptr; }
    virtual void UpgradeOldState() {}
    virtual void BeforeCommand() {}
    // A selected state whose shape may become a button: flags a shadow or any
    // effect, then removes them all and the parent's actions.
    virtual void PrepareForButton(int* flag);
    virtual void SetBtFlag(int flag);

    // ---- levels and ordering ----
    virtual void PlaceParentInLevelOrder(CFunDoc* doc, CShapeParent* previous);
    // The same against a given movie: `place` puts a parent after another
    // (the movie's PlaceParentAfter); groups place their members first. The
    // base places its own parent.
    virtual void PlaceParentInLevelOrder(CFunMovie* movie, CShapeParent* previous,
                                         void (*place)(CFunMovie*, CShapeParent*, CShapeParent*)) {
        if (place && m_pShapeParent) place(movie, m_pShapeParent, previous);
    }
    // The shared objects the state uses, for buffer documents: appended to the
    // lists (no duplicates removed).
    virtual void ListUsedObjects(std::vector<CShapeBitmap*>& bitmaps, std::vector<CSwfSound*>& sounds,
                                 std::vector<CShapeFont*>& fonts, std::vector<CGlyphHolder*>& holders) const;
    virtual int CheckParentLevel(int* runningLevel) const;
    virtual void GetParentLevel(int* runningLevel) const;
    // Counts the state towards a mask's depth: while the count is below it, one more, and the
    // level becomes the state's (a group counts its members, top first).
    virtual void CountLevelsBelow(int depth, int* count, int* level) const;

    // ---- fills applied from the main frame's settings ----
    virtual void ApplyGradientFill(const CGradient* /*gradient*/) {}
    virtual void ApplyBitmapFill(int, int, int, int, int, int, int) {}
    virtual void ApplyFilled() {}
    virtual void ApplyTransparentFill() {}
    virtual void ApplyColor() {}
    virtual void ApplyBorder() {}
    virtual void ApplyEasing() {}
    virtual void PrepareColorFill(int* flag);
    virtual void ApplyColorFill(int* /*flag*/) {}

    // ---- default state queries (overridden by the kinds that have them) ----
    bool IsSelectable() const { return IsEditable(); }
    // Morphing hint "Motion is not pure rotation" given to the selected
    // states of a key frame; kinds with the hint store it in their parent.
    virtual void SetParentNuFlag(int /*flag*/) {}
    bool IsShown() const { return IsEnabled(); }
    void SetShown(int flag) { SetEnabled(flag); }
    bool IsMasked() const { return m_pMaskPartner != nullptr; }
    // The mask state the state is linked to; null when it is not masked.
    ShapeByFrame* MaskPartner() const { return m_pMaskPartner; }
    // Every link goes through here (a drawing that lends a state's link to a glyph too), so that
    // the process knows whether any state is linked: a relink with no mask left has links to
    // clear only then.
    void SetMaskPartner(ShapeByFrame* mask);
    static bool AnyIsMasked();

    // ---- mask links (made when a key frame's links are: CKeyFrame::RelinkShapes) ----
    // Forgets the mask link (a group its members' too).
    virtual void ClearMask();
    // When the state's shape is a mask of depth N at level L, the states of `frame` below it down
    // to the level of the N-th state below the mask (the lowest such level over every key frame
    // of `movie`) are linked to it. A group leaves the search to its members.
    virtual void LinkMaskedShapes(const CFunMovie& movie, CKeyFrame& frame);
    // Takes `mask` as the state's mask when its level is below maskLevel and not below
    // lowestLevel; the state's own shape then stops being a mask. A group passes the link on to
    // its members: they are drawn, tweened and exported one by one.
    virtual void LinkToMask(ShapeByFrame& mask, int maskLevel, int lowestLevel);
    ShapeByFrame* SetFillOn() {
        m_bFilled = 1;
        return this;
    }
    ShapeByFrame* SetFillOff() {
        m_bFilled = 0;
        return this;
    }

    // Slant (1), squish (3) and perspective (4) of the transform trackers.
    virtual void TransformOther(int /*kind*/, const ShapeByFrame* /*saved*/, const float* /*values*/) {}

    // ---- moving and transforming (from the copy saved when a drag began) ----
    int RememberButtonPosition();
    // Moves a selected state unless the motion path of doc's current movie
    // places it in keyFrame (doc null: nothing is placed by a path).
    int HitTestSelectedForMove(CKeyFrame* keyFrame, const ShapeByFrame* saved, float dx, float dy, MovieContext* doc);
    virtual void MatchPositionOf(const ShapeByFrame* saved, float dx, float dy);
    // Entry points of the transform trackers: 0 scale, 1 slant, 2 rotate,
    // 3 squish, 4 perspective.
    int TransformFromState(const EditSettings& ed, int kind, const ShapeByFrame* saved, const float* values, int count);
    int ResetFillOrigin(CShapeParent* parent);
    int ResetFillOrigin();

    // Bounds with the effects applied; kinds without them answer (1, 1, 2, 2)
    // and 0 (the effect scale is 1).
    virtual RectI EffectBounds() const { return RectI{1, 1, 2, 2}; }

    // ---- selection marks ----
    // Selected and editable: a state the selection commands act on.
    bool IsCandidate() const { return IsSelected() && IsEditable(); }
    bool IsOwnParent(const CShapeParent* p) const { return m_pShapeParent == p; }
    ShapeByFrame* ReturnIfParent(const CShapeParent* p) { return m_pShapeParent == p ? this : nullptr; }
    bool IsOtherParent(const CShapeParent* p) const { return m_pShapeParent != p; }
    virtual int DeselectAll(int keep);
    void DeselectEdited() { Deselect(); }

    // ---- settings forwarded to the parent, changes of kind ----
    int SetParentBlendMode(int mode);
    // A group passes the three mask settings on to its members: it never masks by itself.
    virtual int SetParentMaskDepth(int depth);
    int OpenOutline();
    int CloseOutline();
    int ClearNmValue();
    int SetNmValue();
    virtual int MakeMask();
    virtual int RemoveMask();
    int RemoveAllEffects(int* flag);
    ShapeByFrame* FindStateOfParent(const CShapeParent*) { return nullptr; }
    void ApplyParentOption(int force, int a, int b, int c, int dx, int dy);
    virtual void ApplyThreeValueSettings(int /*a*/, int /*b*/, int /*c*/) {}

    // ---- saving, listing, ordering and the score ----
    void CountPointParentUses(const CVertexParent* vp, int* count) const;
    int UsesBitmap(int* flag, const CShapeBitmap* bitmap) const;
    int UsesFont(int* flag, const CShapeFont* font) const;
    int UsesSound(int* flag, const CSwfSound* sound) const;
    // 1, with the flag set, when `holder` is the parent's glyph holder or one
    // of its button drawings (a group asks its members first); else 0.
    int UsesStateShape(int* flag, const CGlyphHolder* holder) const;
    // Keeps `list` ordered so that this state's parent stands after `other`.
    void MoveParentAfter(std::vector<CShapeParent*>& list, CShapeParent* other) const;
    void DumpBufferState(std::string& out, int index, const CShapeParent* p, int bufferFlag) const;
    void DumpPointParentState(std::string& out, int index, const CVertexParent* vp) const;

    // ---- view ----
    // Before the key frame is drawn, and the links to other states made again
    // (reset first for every state, then relinked) before its tweens are built. A key frame
    // relinks only while a mask link may change (MaskLinksMayChange).
    virtual void Prepare(MovieContext& /*doc*/, CKeyFrame& /*keyFrame*/) {}
    virtual void RelinkReset() {}
    virtual void Relink(MovieContext& /*doc*/, CKeyFrame& /*keyFrame*/) {}

    // ==== SWF placement (read by export/swf/state_placement) ====

    // Instance transform of a symbol state, its linear part alone (the
    // translation is the position); other states are placed untransformed.
    virtual AffineF InstanceTransform() const { return {}; }
    virtual void SetInstanceTransform(const AffineF& /*linear*/) {}

    // ==== Position and transforms ====

    // ---- position and geometry ----
    PointF Position() const { return m_Position; }
    virtual void SetPosition(PointF p) { m_Position = p; }
    virtual float GetWidth() const { return 0.0f; }
    // Bounds through the mapping: in whole pixels (Bounds) or keeping the
    // fractions (BoundsF). The default is the rectangle (1, 1, 2, 2); a state
    // without points answers the empty rectangle at 0.
    virtual RectI Bounds(const BoundsMapping& how = {}) const;
    virtual RectF BoundsF(const BoundsMapping& how = {}) const;
    // Moves the state, and the bones of its skeleton with it, by (dx, dy) stage pixels; non-zero
    // when it moved.
    virtual int MoveBy(float dx, float dy);
    int MoveByScaled(PointF d, float zoom) { return MoveBy(d.x / zoom, d.y / zoom); }
    int MoveByScaled(PointI d, float zoom) {
        return MoveBy(static_cast<float>(d.x) / zoom, static_cast<float>(d.y) / zoom);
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
    virtual void SetPivot(PointF p);
    virtual int ContainsPoint(float x, float y) const;
    virtual bool IsClosedShape() const { return true; }

    // Drag steps, computed from the copy saved when the drag began. doc is
    // the document whose current movie holds keyFrame (null: none, no lock).
    virtual void MoveFrom(CKeyFrame* keyFrame, const ShapeByFrame* prev, float dx, float dy, MovieContext* doc);
    virtual void ScaleFrom(const ShapeByFrame* /*prev*/, float, float, float, float, float, float, float, float) {}
    virtual void RotateFrom(const ShapeByFrame* /*prev*/, float /*left*/, float /*right*/, float /*top*/,
                            float /*bottom*/, float /*sine*/, float /*cosine*/, float /*pivotFx*/, float /*pivotFy*/) {}
    virtual void ScaleAndTranslate(int all, float scale, float cx, float cy, float dx, float dy);

    // ---- fill and outline ----
    // Bitmap-fill transform of the kinds with a bitmap fill (the identity
    // otherwise): scales a and d, skews b and c, origin tx and ty.
    virtual AffineF FillTransform() const { return {}; }
    virtual void SetFillTransform(const AffineF& /*fill*/) {}

    // ---- default state queries (overridden by the kinds that have them) ----
    PointF Pivot() const { return m_Pivot; }

    // ==== Fields ====

    // ---- fields read and written directly by key frames and views ----
    // A document holds a state per shape and key frame, so the fields are kept few and packed;
    // what is rarely set is held apart.
    // Tree item (the structure tree's record of the state): its label, held apart while set.
    std::unique_ptr<std::string> m_pTreeLabel;
    int m_nTreeState = 0;  // set for group states

    int m_bFilled = 1;            // "$fc$"
    std::uint32_t m_nEasing = 0;  // "$ea$"
    int m_nWorkingA = -1;
    PointF m_Position;                     // "$x$", "$y$"
    PointF m_Pivot{-1.0f, -1.0f};          // "$rx$", "$ry$"
    ColorRef m_BodyColor = 0;              // "$bc$"
    std::uint32_t m_nBodyTrans = 0;        // "$ba$"
    std::uint32_t m_nBorderThickness = 1;  // "$ot$"
    std::uint32_t m_nBorderTrans = 0;      // "$oa$"
    ColorRef m_BorderColor = 0;            // "$oc$"
    int m_nValid = 1;
    // Written through Select, SetSelected and Deselect only: they tell the shape parent, whose
    // selection count the score's mark cache compares.
    int m_bSelected = 0;
    int m_bPointEditMark = 0;
    int m_bFlagB = 1;
    int m_nSwfDepth = 0;
    int m_nWorkingH = 0;
    int m_nEffectFrame = 0;  // the state's place in its shape's life (NumberShapeFrames)
    int m_nWorkingI = 0;
    int m_nWorkingJ = 0;
    int m_bPointsEditable = 0;  // takes part in point selection
    PointF m_Start;             // start of a move (RememberPosition)

protected:
    // Sets the state's own selected flag; a change is counted on the shape parent.
    void SetOwnSelected(int flag);
    // Moves every bone of the state's skeleton by (dx, dy).
    void MoveBonesBy(float dx, float dy);
    CShapeParent* m_pShapeParent = nullptr;
    CShapeParent* m_pGroupParent = nullptr;

private:
    ShapeByFrame* m_pMaskPartner = nullptr;  // written through SetMaskPartner only
};

// ==== The score ====

// One row of the score's frame table: fifteen cells, each a code (0 free)
// and the shape parent the code belongs to.
struct ScoreRow {
    static constexpr int kCells = 15;
    CKeyFrame* keyFrame = nullptr;
    int framesInRow = 1;     // the key frame's tween count + 1
    bool endsSound = false;  // the key frame holds an action of kind 6 or 7
    int code[kCells] = {};
    CShapeParent* parent[kCells] = {};
};

// What a shape contributes to the score: a sound of `playTime` seconds (0 for
// none) and the codes of its actions (already mapped: 11 or 12 for a go-to).
struct ScoreContribution {
    double playTime = 0.0;
    std::vector<int> actionCodes;
};

// Lays a shape's sound and action codes into the rows from `first` on. Cell
// indices stay inside the fifteen cells: a sound that finds no free cell is
// not placed, an action with all cells taken overwrites cell 0.
void PlaceOnScore(std::vector<ScoreRow>& rows, int first, double frameRate, CShapeParent* parent,
                  const ScoreContribution& what);

}  // namespace glim
