/*
 * Declares two effect classes whose behaviour hangs on a value fixed at construction: a
 * TransitionKind for fades, scalings and zooms, and a flag that tells a rotation from a spin. The
 * small classes derived from them add a class name and a default constructor, so that registration
 * can make each one without arguments. Parameters and per-frame factors are reached through
 * CEffect's virtual methods, and a method that does not apply to the kind leaves the caller's
 * value untouched.
 */
#pragma once
// The simple key-frame effects: fades, grow and shrink, zooms (the shape's
// first effect list) and spin and rotate (its second). Each gives, for every
// frame the shape is shown in, factors its drawing and export combine.

#include <memory>
#include <string>

#include "model/effect/effect.h"

namespace glim {

class KindRegistry;
struct CannedEffectValues;
enum class CannedEffectKind;

// The first of each pair acts from the shape's first key frame, the second up to its last; AtStart
// holds that split.
enum class TransitionKind { FadeIn, FadeOut, Expand, Shrink, ZoomIn, ZoomOut };

// One class serves all six kinds: m_Kind selects the tag, the names, the end of the shape's life
// it acts at, and whether colours or scale change.
class CSimpleTransition : public CEffect {
public:
    static constexpr const char* kClassName = "CSimpleTransition";
    explicit CSimpleTransition(TransitionKind kind);

    TransitionKind Which() const { return m_Kind; }
    const char* Tag() const;

    bool IsStockEffect() const override { return true; }
    bool IsFadeIn() const override { return m_Kind == TransitionKind::FadeIn; }
    bool IsFadeOut() const override { return m_Kind == TransitionKind::FadeOut; }
    bool IsExpand() const override { return m_Kind == TransitionKind::Expand; }
    bool IsShrink() const override { return m_Kind == TransitionKind::Shrink; }
    bool IsZoomIn() const override { return m_Kind == TransitionKind::ZoomIn; }
    bool IsZoomOut() const override { return m_Kind == TransitionKind::ZoomOut; }
    // Exactly one of ActsAtStart and ActsAtEnd answers 1 for a given kind.
    int ActsAtStart() const override { return AtStart() ? 1 : 0; }
    int ActsAtEnd() const override { return AtStart() ? 0 : 1; }
    bool IsSimpleTransition() const override { return true; }

    int GetAddFrames() const override { return m_AddFrames; }
    int GetTransitionFrameCount() const override { return m_KeyFrames; }
    // A kind that is no zoom gives the base class's answer instead of its own unused field.
    int GetZoomPercent() const override { return IsZoom() ? m_ZoomPercent : CEffect::GetZoomPercent(); }
    void SetTransitionFrameCount(int n) override { m_KeyFrames = n; }
    // Has the same effect as SetTransitionFrameCount, but is not virtual.
    void SetKeyFrameSpan(int n) { m_KeyFrames = n; }
    void SetAddFrames(int v) override { m_AddFrames = v; }
    // Ignored unless the effect is a zoom, so parameters can be copied from a zoom to a fade
    // without harm to the fade.
    void SetZoomPercent(int v) override {
        if (IsZoom()) m_ZoomPercent = v;
    }

    // How far the transition has come at key frame k, frame s after it, of a
    // shape shown in n key frames with t frames between key frames; 1 or more
    // once it is over.
    float Progress(int k, int s, int n, int t) const;
    // Does nothing unless the kind is a fade; ApplyScaleFactor does nothing when it is one. A
    // caller can therefore run both on any transition.
    void ApplyColorFade(int k, int s, int n, int t, int* fill, int* outline) override;
    void ApplyScaleFactor(int k, int s, int n, int t, float* scale) override;

    int WriteTokens(FunWriter& out, int) override;
    int ReadTokens(FunReader& in) override;
    std::unique_ptr<CEffect> Clone() const override;
    void CopyParametersTo(CEffect* target) const override;
    void GetDisplayName(std::string& out) const override;
    void GetShortName(std::string& out) const override;

    // Stored, copied and saved here, but it plays no part in Progress.
    int m_AddFrames = 1;
    // The length of the transition in key frames. Progress treats a value below 1 as 1, while the
    // display name and the saved token carry the number as it stands.
    int m_KeyFrames = 2;
    // The size at progress 0, in percent: 500 means five times, blended toward the scale the
    // caller passes in.
    int m_ZoomPercent = 500;  // zooms only

private:
    // Decides which way Progress counts: up from the first key frame when true, down to the last
    // when false.
    bool AtStart() const {
        return m_Kind == TransitionKind::FadeIn || m_Kind == TransitionKind::Expand || m_Kind == TransitionKind::ZoomIn;
    }
    bool IsZoom() const { return m_Kind == TransitionKind::ZoomIn || m_Kind == TransitionKind::ZoomOut; }
    // Set by the constructor and given no setter, so an effect keeps its kind for life.
    TransitionKind m_Kind;
};

// This class and the five after it fix the kind and override nothing. Clone returns the base
// class, so ask the kind, not the C++ type, what an effect is.
class CFadeIn : public CSimpleTransition {
public:
    static constexpr const char* kClassName = "CFadeIn";
    CFadeIn() : CSimpleTransition(TransitionKind::FadeIn) {}
};
class CFadeOut : public CSimpleTransition {
public:
    static constexpr const char* kClassName = "CFadeOut";
    CFadeOut() : CSimpleTransition(TransitionKind::FadeOut) {}
};
class CExpand : public CSimpleTransition {
public:
    static constexpr const char* kClassName = "CExpand";
    CExpand() : CSimpleTransition(TransitionKind::Expand) {}
};
class CShrink : public CSimpleTransition {
public:
    static constexpr const char* kClassName = "CShrink";
    CShrink() : CSimpleTransition(TransitionKind::Shrink) {}
};
class CZoomIn : public CSimpleTransition {
public:
    static constexpr const char* kClassName = "CZoomIn";
    CZoomIn() : CSimpleTransition(TransitionKind::ZoomIn) {}
};
class CZoomOut : public CSimpleTransition {
public:
    static constexpr const char* kClassName = "CZoomOut";
    CZoomOut() : CSimpleTransition(TransitionKind::ZoomOut) {}
};

// A spin scales one axis by the cosine of the angle, as if the shape turned about a line; a
// rotation scales both axes and adds two skews. The flag given to the constructor chooses between
// them.
class CSpinRotateEffect : public CEffect {
public:
    static constexpr const char* kClassName = "CSpinRotateEffect";
    explicit CSpinRotateEffect(bool rotate) : m_bRotate(rotate) {}

    bool IsStockEffect() const override { return true; }
    bool IsSpinRotate() const override { return true; }
    bool IsSpin() const override { return !m_bRotate; }
    bool IsRotate() const override { return m_bRotate; }
    // Needs the rotate flag as well, whereas ActsAtStart below reports the stored setting even for
    // a spin.
    bool RotatesInFirstFrames() const override { return m_bRotate && m_RotateFirst; }
    bool RotatesInFinalFrames() const override { return m_bRotate && m_RotateFinal; }
    int ActsAtStart() const override { return m_RotateFirst; }
    int ActsAtEnd() const override { return m_RotateFinal; }

    int GetAddFrames() const override { return m_AddFrames; }
    int GetDirection() const override { return m_Direction; }
    int GetDegrees() const override { return m_Degrees; }
    int GetFirstFrameCount() const override { return m_FirstFrames; }
    int GetFinalFrameCount() const override { return m_FinalFrames; }
    int GetRotateFirstFrames() const override { return m_RotateFirst; }
    int GetRotateFinalFrames() const override { return m_RotateFinal; }
    int GetRotateAllFrames() const override { return m_RotateAll; }
    void SetAddFrames(int v) override { m_AddFrames = v; }
    void SetDirection(int v) override { m_Direction = v; }
    void SetDegrees(int v) override { m_Degrees = v; }
    void SetRotateFirstFrames(int v) override { m_RotateFirst = v; }
    void SetRotateFinalFrames(int v) override { m_RotateFinal = v; }
    void SetRotateAllFrames(int v) override { m_RotateAll = v; }
    void SetFirstFrameCount(int v) override { m_FirstFrames = v; }
    void SetFinalFrameCount(int v) override { m_FinalFrames = v; }

    // The angle in whole degrees at the frame; false when no window of a
    // rotation holds the frame.
    bool AngleDegrees(int k, int s, int n, int t, int& degrees) const;
    // The four factor methods return 1 when the effect has a say in that factor and 0 when it has
    // none. A 1 does not promise a changed value: a frame outside the rotation windows also gives
    // 1.
    int ScaleXFactor(int k, int s, int n, int t, float* v) override;
    int ScaleYFactor(int k, int s, int n, int t, float* v) override;
    int RotateSkew0Factor(int k, int s, int n, int t, float* v) override;
    int RotateSkew1Factor(int k, int s, int n, int t, float* v) override;

    int WriteTokens(FunWriter& out, int) override;
    int ReadTokens(FunReader& in) override;
    std::unique_ptr<CEffect> Clone() const override;
    void CopyParametersTo(CEffect* target) const override;
    void GetDisplayName(std::string& out) const override;
    void GetShortName(std::string& out) const override;

    // For a spin, 0 acts on the X scale and 1 on the Y scale, and another value acts on neither.
    // For a rotation, zero and non-zero turn opposite ways.
    int m_Direction = 0;
    // Degrees turned per key frame, not over the whole effect: 90 comes full circle after four key
    // frames.
    int m_Degrees = 90;
    int m_AddFrames = 1;
    // The three window switches matter to a rotation alone. They are tested in the order first,
    // final, all, and with none of them applying the shape is not turned in that frame.
    int m_RotateFirst = 0;
    int m_RotateFinal = 0;
    // On by default, so a new rotation turns in every frame until this is cleared.
    int m_RotateAll = 1;
    // Window lengths in key frames, read only while the matching switch is on.
    int m_FirstFrames = 4;
    int m_FinalFrames = 4;

private:
    // The direction argument names the axis being asked about, 0 for X and 1 for Y, and is
    // compared with m_Direction for spins only.
    int ScaleFactor(int k, int s, int n, int t, float* v, int direction);
    bool m_bRotate;
};

// This class and CRotateEffect fix the flag and add no behaviour of their own.
class CSpinEffect : public CSpinRotateEffect {
public:
    static constexpr const char* kClassName = "CSpinEffect";
    CSpinEffect() : CSpinRotateEffect(false) {}
};
class CRotateEffect : public CSpinRotateEffect {
public:
    // ReadTokens passes this name to the reader for any rotation, including one held as a plain
    // CSpinRotateEffect.
    static constexpr const char* kClassName = "CRotateEffect";
    CRotateEffect() : CSpinRotateEffect(true) {}
};

// The transitions and the spin and rotate effects, with the canned commands
// that add and change them.
using CannedMaker = std::unique_ptr<CEffect> (*)(CannedEffectKind, const CannedEffectValues&);
using CannedChanger = void (*)(CEffect&, CannedEffectKind, const CannedEffectValues&);
// Adds two families to the registry, and both canned functions go with the transitions family.
// Either may be left null. The result is false if adding either family fails, though the other may
// have been added.
bool RegisterTransitionEffects(KindRegistry& registry, CannedMaker makeCanned = nullptr,
                               CannedChanger modifyCanned = nullptr);

}  // namespace glim
