#pragma once
// The base of every symbol-type shape (static text, text fields, non-text
// symbols, embedded movies, videos, movie clips, buttons, components).
//
// CShapeSymbol adds to the shape parent what lets any symbol act as a simple
// button (over and down drawings, three event sounds with loop counts, a
// hit-area size), a linkage identifier, two morphing hints, a cache-as-bitmap
// flag, its owned button actions and the bounds of the SWF definition last
// written for it. CSymbolByFrame adds to the per-frame state a 2×2 linear
// transform, so an instance can be scaled, flipped, squished and rotated in
// every key frame without touching the symbol's content.
//
// The concrete kinds derive from these two, give their own KindInfo, and
// register their records, drawing and tweens; the records of this base are
// in symbol_records.h, the corner handles in symbol_draw.h.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geom/affine.h"
#include "kinds/symbol/button_references.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/shape_symbol.h"

namespace glim {
class RasterCanvas;
namespace draw {
class NameLabelPainter;
}
}  // namespace glim

namespace glim {

inline constexpr KindInfo kSymbolKind{"CShapeSymbol", "CSymbolByFrame", KindTrait::Symbol};

// ==== The symbol across all key frames ====

class CShapeSymbol : public ButtonReferenceParent<CShapeParent> {
public:
    static constexpr const char* kClassName = "CShapeSymbol";

    CShapeSymbol();
    explicit CShapeSymbol(const std::string& name);
    // Lowers the uses of the holders and sounds (the movie's clean-up removes
    // what nothing uses any more) and deletes the actions.
    ~CShapeSymbol() override;

    KindId Kind() const override { return &kSymbolKind; }

    // ---- copying ----
    // The parent's copy, the button settings, the shared sounds (one more use
    // each), the loop counts, hit area, morphing hints, cache flag and clones
    // of the actions. The over and down drawings need the movie that files
    // them: without one the copy gets none (see CopyToInMovie).
    void CopyTo(CShapeParent* target) const override;
    // The same; each of the over and down holders that is set is duplicated
    // into `movie`'s holder list and given to the copy, so each copy owns its
    // own drawings.
    void CopyToInMovie(CShapeParent* target, CFunMovie* movie) const;

    // ---- button behaviour ----
    bool HasButtonStates() const { return m_bButtonStates != 0; }
    void SetButton(int flag) { m_bButtonStates = flag ? 1 : 0; }
    // Each answers true when the flag changed.
    bool MakeButton();
    bool UnmakeButton();
    int GetHitAreaPercent() const { return m_nHitAreaPercent; }
    void SetHitAreaPercent(int percent) { m_nHitAreaPercent = percent; }

    // The over and down drawings and the up, over and down sounds are the
    // button references (ButtonReferences); the symbol holds one use of each.
    int GetUpSoundLoops() const { return m_nUpLoops; }
    int GetOverSoundLoops() const { return m_nOverLoops; }
    int GetDownSoundLoops() const { return m_nDownLoops; }
    void SetUpSoundLoops(int n) { m_nUpLoops = n; }
    void SetOverSoundLoops(int n) { m_nOverLoops = n; }
    void SetDownSoundLoops(int n) { m_nDownLoops = n; }

    // What a symbol that stops being a button gives up: its over and down
    // drawings and its three sounds (one use each), its actions, its states
    // flag and loop counts; the hit area goes back to 100.
    void ResetButtonSettings();

    // ---- button actions (owned) ----
    int GetActionCount() const override { return static_cast<int>(m_Actions.size()); }
    // Null when i is out of range.
    CAction* GetActionAt(int i) const;
    CAction* GetAction(int i) const override { return GetActionAt(i); }
    // Appends the action and answers its index (-1 for a null action).
    int AddAction(std::unique_ptr<CAction> action);
    // The list takes ownership of the action once it holds it: when the list cannot grow, the
    // action stays the caller's, so that it is freed once.
    void AddAction(CAction* action) override {
        if (action) m_Actions.emplace_back(action);
    }
    // Each answers false, and changes nothing, when the action is absent or
    // the index lies outside 0 .. count - 1.
    bool RemoveAction(const CAction* action);
    bool RemoveActionAt(int i);
    void SwapActions(int i, int j);
    void DeleteAllActions() override { m_Actions.clear(); }

    // ---- morphing hints, cache flag, linkage ----
    bool IsMorphHintPu() const { return m_bMorphHintPu != 0; }
    bool IsNotPureRotation() const { return m_bNotPureRotation != 0; }
    bool IsCachedAsBitmap() const override { return m_nCacheAsBitmap != 0; }
    void SetMorphHintPu(int f) { m_bMorphHintPu = f ? 1 : 0; }
    void SetNotPureRotation(int f) { m_bNotPureRotation = f ? 1 : 0; }
    void SetCachedAsBitmap(int f) { m_nCacheAsBitmap = f; }
    int GetShapePu() const override { return m_bMorphHintPu; }
    int GetShapeNu() const override { return m_bNotPureRotation; }
    const std::string& GetLinkageId() const { return m_strLinkageId; }
    void SetLinkageId(const std::string& id) { m_strLinkageId = id; }

    // ---- values not written to the document ----
    // Carried over when a selection becomes a button.
    int GetAuxValue1() const { return m_nAux1; }
    int GetAuxValue2() const { return m_nAux2; }
    void SetAuxValue1(int v) { m_nAux1 = v; }
    void SetAuxValue2(int v) { m_nAux2 = v; }
    // Cleared on every shape parent before the movie is exported.
    int GetAuxValue3() const { return m_nAux3; }
    void SetAuxValue3(int v) { m_nAux3 = v; }
    // The SWF definition last written for the symbol, in twips; set by the export.
    int GetExportLeft() const { return m_ExportRect[0]; }
    int GetExportRight() const { return m_ExportRect[1]; }
    int GetExportTop() const { return m_ExportRect[2]; }
    int GetExportBottom() const { return m_ExportRect[3]; }
    void SetExportLeft(int v) { m_ExportRect[0] = v; }
    void SetExportRight(int v) { m_ExportRect[1] = v; }
    void SetExportTop(int v) { m_ExportRect[2] = v; }
    void SetExportBottom(int v) { m_ExportRect[3] = v; }

    // Whether the symbol is the drawing of a glyph holder (a text serving as
    // a symbol's glyph): such a symbol is never a button and refers to no
    // holders or sounds, whatever its record says.
    virtual bool IsGlyphOfHolder() const { return false; }

    // ---- fields (the document's order) ----
    int m_bButtonStates = 0;  // "$hs$"
    int m_nAux1 = 0;
    int m_nAux2 = 0;
    int m_bMorphHintPu = 0;      // "$pu$"
    int m_bNotPureRotation = 0;  // "$nu$"
    int m_nCacheAsBitmap = 0;
    int m_nUpLoops = 0;           // "$ul$"
    int m_nOverLoops = 0;         // "$ol$"
    int m_nDownLoops = 0;         // "$dl$"
    int m_nHitAreaPercent = 100;  // "$ha$"
    int m_nAux3 = 0;
    std::array<int, 4> m_ExportRect{0, 0, 0, 0};  // left, right, top, bottom
    std::string m_strLinkageId;                   // "$id$"

private:
    std::vector<std::unique_ptr<CAction>> m_Actions;
};

// ==== The state of a symbol in one key frame ====

// The colour of the corner handles of a selected instance, per kind.
struct HandleColour {
    std::uint8_t red = 255, green = 255, blue = 100, alpha = 190;
};
inline constexpr HandleColour kSymbolHandles{255, 255, 100, 190};
inline constexpr HandleColour kEmbeddedMovieHandles{255, 120, 120, 170};  // embedded SWF, FLV sprites
inline constexpr HandleColour kSpriteHandles{90, 215, 60, 170};           // movie clips, sprite glyphs, components
inline constexpr HandleColour kButtonHandles{120, 120, 255, 170};

class CSymbolByFrame : public ShapeByFrame, public ShapeSymbol {
public:
    static constexpr const char* kClassName = "CSymbolByFrame";

    // The state the document reader makes: points not shown, identity transform.
    CSymbolByFrame();
    // A new instance of `parent`: colours and fill flag stored, no border, one
    // use of the parent.
    CSymbolByFrame(CShapeParent* parent, ColorRef body, ColorRef border, int filled);
    ~CSymbolByFrame() override;

    KindId Kind() const override { return &kSymbolKind; }
    CShapeSymbol* GetSymbol() const;
    bool HasSymbolButtonStates() const;
    // Clearing the button flag also resets the symbol's button settings.
    void SetBtFlag(int flag) override;

    // ---- the transform ----
    // A point p of the symbol lies on the stage at
    // (x + scale x·p.x + sin·p.y, y + cos·p.x + scale y·p.y).
    float GetScaleX() const { return m_fScaleX; }
    float GetScaleY() const { return m_fScaleY; }
    float GetCosTerm() const { return m_fCosTerm; }
    float GetSinTerm() const { return m_fSinTerm; }
    void SetScaleX(float v) { m_fScaleX = v; }
    void SetScaleY(float v) { m_fScaleY = v; }
    void SetCosTerm(float v) { m_fCosTerm = v; }
    void SetSinTerm(float v) { m_fSinTerm = v; }
    AffineF InstanceTransform() const override { return {m_fScaleX, m_fCosTerm, m_fSinTerm, m_fScaleY, 0, 0}; }
    void SetInstanceTransform(const AffineF& linear) override;
    // The state's transform seen through an outer one (a group's or a frame
    // effect's): outer × own, linear parts only.
    AffineF ComposedTransform(const AffineF& outer) const;

    // ---- transforms (the dragged ones act on a selected, editable state) ----
    void FlipHorizontal(float x0);
    void FlipVertical(float y0);
    void FlipHorizontallyAbout(float axis) override { FlipHorizontal(axis); }
    void FlipVerticallyAbout(float axis) override { FlipVertical(axis); }
    // From the state when the drag began. a..d: the box (left, right, top,
    // bottom); e..h: the relative moves of its left, right, top and bottom.
    void ScaleToBox(const ShapeByFrame* source, float a, float b, float c, float d, float e, float f, float g, float h);
    void SquishToBox(const ShapeByFrame* source, float a, float b, float c, float d, float e, float f, float g,
                     float h);
    // About the pivot (a + (b − a)·g, c + (d − c)·h).
    void RotateAbout(const ShapeByFrame* source, float a, float b, float c, float d, float sine, float cosine, float g,
                     float h);
    void ScaleFrom(const ShapeByFrame* prev, float a, float b, float c, float d, float e, float f, float g,
                   float h) override {
        ScaleToBox(prev, a, b, c, d, e, f, g, h);
    }
    void RotateFrom(const ShapeByFrame* prev, float a, float b, float c, float d, float sine, float cosine, float g,
                    float h) override {
        RotateAbout(prev, a, b, c, d, sine, cosine, g, h);
    }
    // Squish (3) of the transform trackers.
    void TransformOther(int kind, const ShapeByFrame* saved, const float* values) override;

    // Morphing hint given to the selected states of a key frame.
    void SetParentNuFlag(int flag) override;

    // ---- copying ----
    // The state's copy, then the four terms.
    void CopyTo(ShapeByFrame* target) const override;
    // A clone bound to another parent; null for kinds that cannot be cloned.
    std::unique_ptr<ShapeByFrame> CloneIntoParent(CShapeParent* parent) const;

    // ---- corner handles ----
    virtual HandleColour GetHandleColour() const { return kSymbolHandles; }

    // The parent's name as a label with the state's box (view pixels); nothing without a painter.
    void DrawNameLabel(draw::NameLabelPainter* labels, RasterCanvas& canvas, int left, int right, int top) const;

    // ---- the symbol facet (text and non-text symbols keep no movie of their own) ----
    ShapeSymbol* Symbol() override { return this; }
    const ShapeSymbol* Symbol() const override { return this; }
    void FlagSymbolChange(bool& /*changed*/) override {}
    void NoteSymbolChange(const std::string& /*action*/) override {}
    CShapeParent* ResetSymbolChangeMark() override { return m_pShapeParent; }
    void MarkSymbolDefinitionEdited() override {}
    bool IsStateOfMovie(const CFunMovie* /*movie*/) const override { return false; }
    void UpdateForParent(CShapeParent* /*parent*/) override {}
    void CopyThroughBuffer(CSpriteGlyph* /*glyph*/, int /*flag*/) override {}

    float m_fScaleX = 1.0f;   // "$sx$"
    float m_fScaleY = 1.0f;   // "$sy$"
    float m_fCosTerm = 0.0f;  // "$cos$"
    float m_fSinTerm = 0.0f;  // "$sin$"

private:
    // The width and height of a drag's source box at zoom 1.
    static void SourceSize(const ShapeByFrame* source, float& w, float& h);
    void PlaceInBox(const ShapeByFrame* source, float a, float b, float c, float d, float e, float f, float g, float h);
};

}  // namespace glim
