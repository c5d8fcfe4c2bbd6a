#pragma once

#include <memory>
#include <string>

namespace glim {

class FunWriter;
struct EffectFamilyInfo;

// The five effect lists of a shape, in the order documents and the shape keep them.
enum class EffectList { Transitions, SpinRotate, MotionScripts, ThreeD, Filters };
inline constexpr int kEffectListCount = 5;
inline constexpr EffectList kEffectLists[kEffectListCount] = {EffectList::Transitions, EffectList::SpinRotate,
                                                              EffectList::MotionScripts, EffectList::ThreeD,
                                                              EffectList::Filters};

// The interface of every canned effect attached to a shape. Each operation has a do-nothing or
// constant default; an effect family overrides the operations that concern it, so shapes, tweens
// and exporters call any operation on any effect without a kind test.
class CEffect {
public:
    static constexpr const char* kClassName = "CEffect";

    CEffect() = default;
    virtual ~CEffect() = default;
    CEffect(const CEffect&) = delete;
    CEffect& operator=(const CEffect&) = delete;

    // ---- kind tests ------------------------------------------------------
    virtual bool IsStockEffect() const { return false; }
    virtual bool IsFadeOut() const { return false; }
    virtual bool IsFadeIn() const { return false; }
    virtual bool IsExpand() const { return false; }
    virtual bool IsShrink() const { return false; }
    virtual bool IsZoomIn() const { return false; }
    virtual bool IsZoomOut() const { return false; }
    virtual int ActsAtStart() const { return 0; }
    virtual int ActsAtEnd() const { return 0; }
    virtual bool IsSimpleTransition() const { return false; }
    virtual bool IsSpinRotate() const { return false; }
    virtual bool IsSpin() const { return false; }
    virtual bool IsRotate() const { return false; }
    virtual bool IsTextEffect() const { return false; }
    virtual bool Is3dEffect() const { return false; }
    virtual bool IsFilter() const { return false; }
    virtual bool IsPreloader() const { return false; }
    // 5 by default; 6 for the 3D effects and preloaders, 8 for filters.
    virtual int GetEngineGeneration() const { return 5; }
    // Filters: 1 when the filter changes over the frames of a tween.
    virtual bool HasKeyedVariation() const { return false; }

    // ---- key-frame spans ---------------------------------------------------
    // A transition's length in key frames ("$nk$").
    virtual int GetTransitionFrameCount() const { return 0; }
    // A spin's or rotation's initial and final key frames ("$if$", "$ff$").
    virtual int GetFirstFrameCount() const { return 0; }
    virtual int GetFinalFrameCount() const { return 0; }

    // ---- per-frame hooks: (frame, subframe, frame count, subframes per frame, value) ----
    // Answer 1 when they applied.
    virtual int ScaleXFactor(int, int, int, int, float*) { return 0; }
    virtual int ScaleYFactor(int, int, int, int, float*) { return 0; }
    virtual int RotateSkew0Factor(int, int, int, int, float*) { return 0; }
    virtual int RotateSkew1Factor(int, int, int, int, float*) { return 0; }
    // Fades the fill and outline transparencies (0 opaque .. 255 invisible).
    virtual void ApplyColorFade(int, int, int, int, int*, int*) {}
    // Scales a zoom factor.
    virtual void ApplyScaleFactor(int, int, int, int, float*) {}

    // ---- document and copies -------------------------------------------
    // Writes the effect's tag and values; 1 when written.
    virtual int WriteTokens(FunWriter&, int) { return 0; }
    // A new effect of the same class with the same values; null for the bare interface.
    virtual std::unique_ptr<CEffect> Clone() const { return nullptr; }
    // The family the registry files the effect under (its writer); null: the effect
    // writes itself (WriteTokens).
    virtual const EffectFamilyInfo* Family() const { return nullptr; }
    virtual void GetDisplayName(std::string&) const {}

    std::string m_Name;
    int m_Reserved = 1;
    int m_CommandId = 0;
};

}  // namespace glim
