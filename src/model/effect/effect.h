#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace glim {

class FunWriter;
class FunReader;
struct EffectFamilyInfo;
namespace swf {
class SwfWriterBase;
}

// A colour band of a gradient filter or of a preloader's gradient bars.
struct FilterBand {
    std::uint32_t color = 0;  // 0x00BBGGRR
    float position = 0.0f;    // 0 .. 1 along the gradient
    int transparency = 0;     // 0 opaque .. 255 invisible
};
// Which band list of an effect a band record goes to ("$fbd$", "$fbi$", "$fbo$").
enum class BandList { Filter, Inner, Outer };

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
    virtual bool IsNoEffect() const { return false; }
    virtual bool IsDropShadowFilter() const { return false; }
    virtual bool IsBlurFilter() const { return false; }
    virtual bool IsGlowFilter() const { return false; }
    virtual bool IsBevelFilter() const { return false; }
    virtual bool IsGradientGlowFilter() const { return false; }
    virtual bool IsAdjustColorFilter() const { return false; }
    virtual bool IsGradientBevelFilter() const { return false; }
    virtual bool IsConvolutionFilter() const { return false; }
    virtual bool IsTextPreloader() const { return false; }
    virtual bool IsFunFilePreloader() const { return false; }
    virtual bool IsQuorbelPreloader() const { return false; }
    virtual bool RotatesInFirstFrames() const { return false; }
    virtual bool RotatesInFinalFrames() const { return false; }
    // The oldest player the effect plays in: 5, 6 or 8.
    virtual int GetMinPlayerVersion() const { return 5; }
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
    virtual int GetAddFrames() const { return 0; }
    virtual int GetZoomPercent() const { return 300; }
    virtual int GetDirection() const { return 0; }
    virtual int GetDegrees() const { return 90; }
    virtual int GetRotateFirstFrames() const { return 0; }
    virtual int GetRotateFinalFrames() const { return 0; }
    virtual int GetRotateAllFrames() const { return 0; }
    virtual void SetTransitionFrameCount(int) {}
    virtual void SetAddFrames(int) {}
    virtual void SetZoomPercent(int) {}
    virtual void SetDirection(int) {}
    virtual void SetDegrees(int) {}
    virtual void SetRotateFirstFrames(int) {}
    virtual void SetRotateFinalFrames(int) {}
    virtual void SetRotateAllFrames(int) {}
    virtual void SetFirstFrameCount(int) {}
    virtual void SetFinalFrameCount(int) {}

    // ---- parameter and band lists ------------------------------------------
    virtual int GetParameterCount() const { return 0; }
    // Gradient bands of a filter.
    virtual int GetListItemCount() const { return 0; }
    // Takes a band read after the effect's record; false when the effect keeps
    // no such list (the band is then dropped).
    virtual bool AddBand(BandList, const FilterBand&) { return false; }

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
    // Moves a drawn group's members by whole stage pixels (dx, dy, in and out); no effect of its
    // own moves them yet.
    virtual void ApplyOffset(int, int, int, int, int* /*dx*/, int* /*dy*/) {}

    // ---- document and copies -------------------------------------------
    // Writes the effect's tag and values; 1 when written.
    virtual int WriteTokens(FunWriter&, int) { return 0; }
    // Reads the values after the tag; 0 after the reader's message.
    virtual int ReadTokens(FunReader&) { return 0; }
    // Copies the values into an effect of the same class.
    virtual void CopyParametersTo(CEffect*) const {}
    // The effect's filter record for the point t (0 .. 1) of its shape's life.
    virtual void WriteFilterRecord(swf::SwfWriterBase&, float) const {}
    // A new effect of the same class with the same values; null for the bare interface.
    virtual std::unique_ptr<CEffect> Clone() const { return nullptr; }
    // The family the registry files the effect under (its writer); null: the effect
    // writes itself (WriteTokens).
    virtual const EffectFamilyInfo* Family() const { return nullptr; }
    virtual void GetDisplayName(std::string&) const {}
    virtual void GetShortName(std::string&) const {}

    std::string m_Name;
    int m_Reserved = 1;
    int m_CommandId = 0;
};

}  // namespace glim
