#pragma once
// CShapeParent: one shape across the whole movie. The per-key-frame state of
// the shape is a ShapeByFrame that points back here; the parent counts them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/memory/object_pool.h"
#include "geom/geom_types.h"
#include "model/effect/effect.h"
#include "model/shape/kind.h"
#include "model/shape/shape_fwd.h"

namespace glim {

class ShapeParameters;
class ShapeWV;
class SymbolHolders;

class CShapeParent {
public:
    static constexpr const char* kClassName = "CShapeParent";
    // An import or an open makes a parent per shape: they come from the object pool.
    GLIM_POOLED_OBJECTS

    CShapeParent();
    explicit CShapeParent(const std::string& name);
    virtual ~CShapeParent();
    CShapeParent(const CShapeParent&) = delete;
    CShapeParent& operator=(const CShapeParent&) = delete;

    // ==== Core: identity, kind, name, use count, plain attributes, links, validity ====

    // ---- kind ----
    // The kind of the shape: its class names and traits.
    virtual KindId Kind() const { return &kUnknownKind; }
    bool Is(KindTrait t) const { return Kind()->Has(t); }

    // ---- copying ----
    virtual void CopyTo(CShapeParent* target) const;
    // A new parent of the same class with the same values; null for kinds that cannot be copied.
    virtual std::unique_ptr<CShapeParent> Clone() const { return nullptr; }
    virtual std::unique_ptr<CShapeParent> CloneWithName(const std::string& /*name*/) const { return nullptr; }

    // ---- name ----
    void GetName(std::string& out) const { out = m_Name; }
    const std::string& GetName() const { return m_Name; }
    virtual void SetName(const std::string& name) { m_Name = name; }
    virtual void GetDisplayText(std::string& out) const { out.clear(); }
    virtual void GetText(std::string& out) const { out.clear(); }
    virtual void GetAltText(std::string& out) const { out = m_Name; }
    // The same text, read where the shape keeps it when it can (`scratch` holds it otherwise):
    // the export reads every text's characters.
    virtual std::string_view AltTextView(std::string& scratch) const {
        GetAltText(scratch);
        return scratch;
    }
    virtual void SetText(const std::string& /*label*/, const std::string& /*text*/, CShapeFont* /*font*/, int /*size*/,
                         int = 0, int = 0) {}

    // ---- use count ----
    int GetUseCount() const { return m_nUseCount; }
    int GetUseFlag() const { return m_nUseCount; }
    void AddRef() { ++m_nUseCount; }
    void Release() { --m_nUseCount; }

    // ---- plain attributes ----
    bool IsClosed() const { return m_bClosed != 0; }
    void SetClosed(int closed) { m_bClosed = closed ? 1 : 0; }
    int GetLevel() const { return m_nLevel; }
    void SetLevel(int level) { m_nLevel = level; }
    bool IsMask() const { return m_bIsMask != 0; }
    void SetMask(int flag);
    virtual void SetIsMask(int flag) { SetMask(flag); }
    // Whether a shape parent of the process is a mask now: while none is, no state can be masked.
    static bool AnyIsMask();
    int GetMdValue() const { return m_nMaskDepth; }
    void SetMdValue(int value) { m_nMaskDepth = value; }
    virtual void SetMaskDepth(int value) { m_nMaskDepth = value; }
    int GetBlendMode() const { return m_nBlendMode; }
    void SetBlendMode(int mode) { m_nBlendMode = mode; }
    int GetSmoothMotion() const { return m_bSmoothMotion; }
    virtual void SetSmoothMotion(int flag) { m_bSmoothMotion = flag ? 1 : 0; }
    int GetButtonMark() const { return m_bButton; }
    void ClearButtonMark() { m_bButton = 0; }
    void SetButtonMark(int flag) { m_bButton = flag ? 1 : 0; }

    // Drop shadow ("$sw$", "$wx$", "$wy$", "$wc$", "$wt$").
    bool HasShadow() const { return m_bShadow != 0; }
    void SetShadow(bool on);
    PointI ShadowOffset() const { return m_ShadowOffset; }
    ColorRef GetShadowColor() const { return m_ShadowColor; }
    // A text field that shows a scroll bar beside it ("$scb$"); the exported movie keeps the
    // depth above the field for it.
    virtual bool HasScrollBar() const { return false; }
    std::uint32_t GetShadowTrans() const { return m_nShadowTrans; }
    void SetShadowOffset(PointI d) { m_ShadowOffset = d; }
    void SetShadowColor(ColorRef c) { m_ShadowColor = c; }
    void SetShadowTrans(std::uint32_t t) { m_nShadowTrans = t; }
    // The five settings at once; setting them puts back exactly what was read, the offset, colour
    // and transparency of a shadow that is off included.
    struct ShadowSettings {
        bool on = false;
        PointI offset{};
        ColorRef colour = 0;
        std::uint32_t trans = 0;
        bool operator==(const ShadowSettings&) const = default;
    };
    ShadowSettings GetShadowSettings() const { return {HasShadow(), m_ShadowOffset, m_ShadowColor, m_nShadowTrans}; }
    void SetShadowSettings(const ShadowSettings& s) {
        SetShadow(s.on);
        m_ShadowOffset = s.offset;
        m_ShadowColor = s.colour;
        m_nShadowTrans = s.trans;
    }

    // Show masking in the editor; only stored while the shape is a mask.
    int SetShowMask(int show);
    bool IsMaskShown() const { return m_bShowMask != 0; }

    PointF Pivot() const { return m_Pivot; }
    void SetInFrameMark(int mark) { m_nInFrameMark = mark; }
    int GetInFrameMark() const { return m_nInFrameMark; }

    // Blend-mode names; mode -1 means the shape's own mode.
    void GetBlendModeName(std::string& out, int mode = -1) const;

    // 1 when `parent` is reached by following the enclosing-group links.
    bool IsInEnclosingChain(const CShapeParent* parent) const;

    virtual void GetPropertyText(std::string& out) const;

    // Validity (1 while live); a writer refuses other values.
    bool IsValid() const { return m_nValid == 1; }
    void Invalidate() { m_nValid = 0; }

    // ==== Effect queries ====

    // ---- effect queries ----
    // Effect-kind queries, answered by the effects of the lists.
    bool HasTransition() const;
    bool HasSpinRotate() const;
    bool HasRotate() const;
    bool HasMotionScript() const;
    bool HasMotionScriptOfKind(int generation) const;
    bool Has3dEffect() const;
    bool HasFilter() const;

    // ==== Work on the movie that holds the shape ====

    // ---- levels ----
    // Takes the level one above the highest of the movie's shape parents.
    void AssignNextLevel(const CFunMovie& movie);
    // The same in the document's current movie (none: the level 0 of an empty movie).
    void AssignNextLevelInDocument(const MovieContext& doc);

    // ---- motion path ----
    // 1 when the shape has a path and keyFrame holds it strictly between its
    // first and last key frame of the movie: the position there is the
    // path's. The first such answer per document (doc's notice flag) shows
    // "Position of the object is set by the motion path.".
    bool IsPositionSetByMotionPath(CKeyFrame* keyFrame, CFunMovie& movie, MovieContext& doc);
    // True when no key frame and no alternate frame of the movie (the document's current movie,
    // which the export makes the one it writes) holds a state of the shape.
    bool IsUnused(const CFunMovie& movie) const;

    // ==== Motion path, effect lists, kind values, vertex parents ====

    // ---- motion path ----
    CMotionPath* GetMotionPath() const { return m_pMotionPath.get(); }
    void SetMotionPath(std::unique_ptr<CMotionPath> path);
    // Lays the states between the first and the last key frame that hold the
    // shape onto its motion path, spaced by time (each key frame counts one
    // frame plus its in-between frames). With limitKeyFrame >= 0 nothing
    // happens unless that key frame lies strictly between the two. No path,
    // no movie or fewer than three key frames in the range: nothing moves.
    void ApplyMotionPath(CFunMovie& movie, int limitKeyFrame = -1);
    // First and last key frame index of the movie holding a state of the
    // shape; both -1 when none does.
    void FindKeyFrameRange(const CFunMovie& movie, int& first, int& last) const;

    // ---- effect lists: the parent owns the effects of its five lists ----
    using EffectOwnedList = std::vector<std::unique_ptr<CEffect>>;
    const EffectOwnedList& Effects(EffectList list) const {
        return m_pEffects ? m_pEffects->lists[Slot(list)] : kNoEffects;
    }
    int EffectCount(EffectList list) const { return static_cast<int>(Effects(list).size()); }
    // Null when i is out of range.
    CEffect* EffectAt(EffectList list, int i) const;
    // Appends the effect; a null effect is ignored.
    void AddEffect(EffectList list, std::unique_ptr<CEffect> effect);
    // Deletes entry i; false when i is out of range.
    bool DeleteEffectAt(EffectList list, int i);
    // Deletes every effect of the list, the last first.
    void ClearEffects(EffectList list);
    // Empties the list and hands its effects to the caller.
    EffectOwnedList TakeEffects(EffectList list);
    // Whether any of the five lists holds an effect.
    bool HasEffects() const;
    // Deletes the effects of every list.
    void ClearAllEffects();
    // Key frames the effects need: the longest start effect plus the longest
    // end effect (transitions by their duration, spins and rotations by their
    // initial and final frames); fades alone; expand and shrink alone.
    int GetEffectFrames() const;
    int GetFadeFrames() const;
    int GetExpandShrinkFrames() const;

    // ---- kind-specific values (defaults for kinds without them) ----
    virtual CFunMovie* GetNestedMovie() const { return nullptr; }
    virtual CFunMovieHolder* GetHolder() const { return nullptr; }
    // The parameters of a movie clip (and what is built on one); null for kinds without them.
    virtual ShapeParameters* Parameters() { return nullptr; }
    virtual int GetActionCount() const { return 0; }
    virtual CAction* GetAction(int /*i*/) const { return nullptr; }
    virtual void AddAction(CAction* /*action*/) {}
    virtual void DeleteAllActions() {}
    virtual CShapeBitmap* GetShapeBitmap() const { return nullptr; }
    virtual void SetShapeBitmap(CShapeBitmap* /*bitmap*/) {}
    CShapeBitmap* GetBitmap() const { return GetShapeBitmap(); }
    void SetBitmap(CShapeBitmap* bitmap) { SetShapeBitmap(bitmap); }
    virtual void ReplaceBitmap(CShapeBitmap* /*oldBitmap*/, CShapeBitmap* /*newBitmap*/) {}
    virtual CSwfSound* GetSound1() const { return nullptr; }
    virtual CSwfSound* GetSound2() const { return nullptr; }
    virtual CSwfSound* GetSound3() const { return nullptr; }
    virtual void SetSound1(CSwfSound*) {}
    virtual void SetSound2(CSwfSound*) {}
    virtual void SetSound3(CSwfSound*) {}
    virtual CShapeFont* GetFont() const { return nullptr; }
    virtual void ReplaceFont(CShapeFont* /*oldFont*/, CShapeFont* /*newFont*/) {}
    virtual int GetFontSize() const { return 0; }
    virtual int GetNuFlag() const { return GetShapeNu(); }
    virtual int GetShapePu() const { return 0; }
    virtual int GetShapeNu() const { return 0; }
    virtual void SetNSidedShapePu(int) {}
    virtual void SetNSidedShapeNu(int) {}
    virtual void GetFileName(std::string& out) const { out.clear(); }
    virtual void SetFileName(const std::string& /*path*/) {}
    // The drawings of a symbol or group parent and its bitmap caching; null for other kinds.
    virtual const SymbolHolders* Holders() const { return nullptr; }

    // ---- vertex parents (vertex shapes only) ----
    // The vertex shape itself; null for other kinds.
    virtual const ShapeWV* AsVertexShape() const { return nullptr; }
    virtual int GetVertexParentCount() const { return 0; }
    virtual CVertexParent* GetVertexParent(int /*i*/) const { return nullptr; }
    virtual int FindVertexParent(const CVertexParent* /*vp*/) const { return -1; }
    // Vertex shapes take the vertex parent and answer it; other kinds (and an
    // insert before a parent not in the list) drop it and answer null.
    virtual CVertexParent* AddVertexParent(std::unique_ptr<CVertexParent> /*vp*/) { return nullptr; }
    virtual CVertexParent* InsertVertexParentAt(int /*i*/, std::unique_ptr<CVertexParent> /*vp*/) { return nullptr; }
    virtual CVertexParent* InsertVertexParentBefore(std::unique_ptr<CVertexParent> /*vp*/, CVertexParent* /*before*/) {
        return nullptr;
    }
    virtual void RemoveVertexParentAt(int /*i*/) {}
    void RemoveVertexParent(int i) { RemoveVertexParentAt(i); }
    // Vertex shapes put newVp in oldVp's place; other kinds drop it.
    virtual void ReplaceVertexParent(CVertexParent* /*oldVp*/, std::unique_ptr<CVertexParent> /*newVp*/) {}
    virtual void DeleteVertexParents() {}
    virtual int ApplyToPoint(int /*i*/) { return 0; }
    virtual void ForEachPoint();

    // ==== Fields ====

    // ---- fields that other parts of the model read and write directly ----
    int m_bClosed = 1;
    int m_bButton = 0;        // "$bt$"
    int m_bSmoothMotion = 0;  // "$nm$"
    std::uint32_t m_nShadowTrans = 192;
    int m_nMaskDepth = -1;  // "$md$"
    int m_nBlendMode = 1;   // "$bm$"
    int m_nUseCount = 0;
    PointI m_ShadowOffset{5, 5};
    ColorRef m_ShadowColor = 0;
    std::string m_Name;  // "$n$"
    int m_nValid = 1;
    int m_bSelectedAll = 0;  // selected in all frames
    // Counts the changes of its states' own selected flags (ShapeByFrame::SetOwnSelected).
    std::uint32_t m_nSelectionChanges = 0;
    int m_bEnabled = 1;
    int m_bFlagD = 1;
    int m_bShowMask = 0;
    int m_bLocked = 0;
    int m_bScoreMark = 0;
    int m_nInFrameMark = 0;
    int m_bMark = 0;    // marked for shape/point operations
    int m_bMasked = 0;  // set by the movie's mask marking
    int m_nPasteMark = 0;
    int m_nListKind = 0;  // which movie list holds the parent (1..6)
    int m_nLevel = -1;    // "$l$"
    int m_nExportLevel = -1;
    // A mask's reach: the lowest level it masks, over every key frame of its movie (worked out
    // when the masks are linked, LinkMaskedShapes).
    int m_nMaskReachLevel = 0;
    int m_nEffectBase = 0;  // the number of frames that show the shape (NumberShapeFrames)
    int m_nTweenCounter = 0;
    PointF m_Pivot{-1.0f, -1.0f};  // "$rx$", "$ry$"
    std::int16_t m_nShadowDepth = 0;
    std::uint8_t m_bShadow = 0;  // "$sw$"
    CShapeParent* m_pEnclosingGroup = nullptr;
    // Written by the movie's frame analysis.
    int m_bUsed = 1;
    int m_bRotCentreSet = 0;
    PointF m_RotCentreOwn, m_RotCentreStage;
    int m_nFilterFrameSpan = 0;
    // Placements of the shape written so far in the current export; the point
    // of the shape's life its filters are written for.
    mutable int m_nFilterPlacements = 0;

protected:
    std::unique_ptr<CMotionPath> m_pMotionPath;

private:
    // Written through SetMask only, which counts the masks of the process.
    int m_bIsMask = 0;

    static std::size_t Slot(EffectList list) { return static_cast<std::size_t>(list); }
    // The list to change; null while the shape has no effects (nothing to take or delete).
    EffectOwnedList* ListIfAny(EffectList list) { return m_pEffects ? &m_pEffects->lists[Slot(list)] : nullptr; }

    // Most shapes have no effects: the five lists come with the first one.
    struct EffectLists {
        EffectOwnedList lists[kEffectListCount];
    };
    static const EffectOwnedList kNoEffects;
    std::unique_ptr<EffectLists> m_pEffects;
};

}  // namespace glim
