#pragma once
// Movie clips, buttons and sprite glyphs: symbols that carry a movie of their
// own (the nested movie), which plays inside the movie that places them.
//
// CShapeSprite is the clip across all frames. Its nested movie is reached
// through a CFunMovieHolder that every copy and clone of the clip shares; each
// use of the holder is also one use of its movie, and the holder goes with its
// last use (the movie with its last handle). A clip also keeps typed
// parameters, a parameters-locked flag and a documentation text.
//
// CShapeButton is a clip whose nested movie holds the button's state frames
// (key frame 0 up, 1 over, 2 down); CSpriteGlyphParent is a clip used as the
// drawing of a glyph holder, standing in the movie's symbol-glyph parents.
// The per-frame classes place the clip by position and the symbol's 2×2
// transform and draw key frame 0 of the nested movie.

#include <cstdint>
#include <memory>
#include <string>

#include "kinds/symbol/symbol_shape.h"
#include "model/effect/parameter.h"
#include "model/movie/movie_handle.h"

namespace glim {

class MovieContext;

inline constexpr KindInfo kSpriteKind{"CShapeSprite", "CSpriteByFrame",
                                      KindTrait::Symbol | KindTrait::SpriteLike | KindTrait::HasInstanceName |
                                          KindTrait::TreeShape | KindTrait::Container};
inline constexpr KindInfo kButtonKind{"CShapeButton", "CButtonByFrame",
                                      KindTrait::Symbol | KindTrait::SpriteLike | KindTrait::Button |
                                          KindTrait::HasInstanceName | KindTrait::TreeShape | KindTrait::Container};
inline constexpr KindInfo kSpriteGlyphKind{
    "CSpriteGlyphParent", "CSpriteGlyph",
    KindTrait::Symbol | KindTrait::SpriteLike | KindTrait::Glyph | KindTrait::Container};

// The typed parameters of a clip, owned in their order.
class ClipParameters : public ShapeParameters {
public:
    void AddParameter(std::unique_ptr<CParameter> parameter) override;
    const ParameterList& Parameters() const override { return m_List; }

    int GetCount() const { return static_cast<int>(m_List.size()); }
    // Null when the index lies outside 0 .. count - 1.
    CParameter* GetAt(int index) const;
    // Each answers false, and changes nothing, when the parameter is not in
    // the list or the index lies outside it.
    bool Remove(const CParameter* parameter);
    bool RemoveAt(int index);
    void Swap(int i, int j);
    // Deletes every parameter, the last first.
    void DeleteAll();
    // Clones of every parameter, in order, appended to `target`.
    void CloneInto(ClipParameters& target) const;

private:
    ParameterList m_List;
};

// ==== The movie clip across all key frames ====

class CShapeSprite : public CShapeSymbol {
public:
    static constexpr const char* kClassName = "CShapeSprite";

    CShapeSprite();
    explicit CShapeSprite(const std::string& name);
    // Releases the clip's use of its holder (the holder, and the movie with
    // its last handle, go with their last use), then the parameters.
    ~CShapeSprite() override;

    KindId Kind() const override { return &kSpriteKind; }

    // ---- copying: a copy or clone shares the nested movie ----
    void CopyTo(CShapeParent* target) const override;
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;

    // ---- what kind of movie the clip holds ----
    // Answered by the kinds built on the clip; they decide the flags a new
    // nested movie and its holder get.
    virtual bool ActsAsButton() const { return false; }
    bool IsButton() const { return Is(KindTrait::Button); }
    bool IsFlvSprite() const { return Is(KindTrait::FlvSprite); }
    bool IsComponent() const { return Is(KindTrait::Component); }

    // ---- the nested movie ----
    // A new empty movie of `doc` (not top-level; button, FLV and component
    // flags from the clip's kind) under a new holder whose parent is the
    // document's current holder. The holder the clip had before is released.
    void CreateNestedMovie(MovieContext* doc);
    // A new holder on `movie`, which must be held by a handle (MakeMovie); the
    // movie's own flags stay. A null movie gives the clip a new empty one.
    void AttachNestedMovie(MovieContext* doc, CFunMovie* movie);
    // Shares `holder` (one more use of it); null leaves the clip without a movie.
    void SetMovieHolder(std::shared_ptr<CFunMovieHolder> holder);
    CFunMovieHolder* GetMovieHolder() const { return m_pHolder.get(); }
    CFunMovie* GetMovie() const;
    CFunMovie* GetNestedMovie() const override { return GetMovie(); }
    CFunMovieHolder* GetHolder() const override { return GetMovieHolder(); }

    // ---- parameters, documentation, lock ----
    ShapeParameters* Parameters() override { return &m_Parameters; }
    ClipParameters& GetParameters() { return m_Parameters; }
    const ClipParameters& GetParameters() const { return m_Parameters; }
    int GetParameterCount() const { return m_Parameters.GetCount(); }
    CParameter* GetParameter(int index) const { return m_Parameters.GetAt(index); }
    const std::string& GetDocumentation() const { return m_strDocumentation; }
    void SetDocumentation(const std::string& text) { m_strDocumentation = text; }
    int GetParametersLocked() const { return m_bParametersLocked; }
    void SetParametersLocked(int flag) { m_bParametersLocked = flag ? 1 : 0; }

    int m_bParametersLocked = 0;     // "$kp$"
    std::string m_strDocumentation;  // "$dcm$" … "$dce$"

protected:
    // The kind-specific part of a copy; the target is of the same class.
    void CopySpriteTo(CShapeSprite& target) const;

private:
    void TakeHolder(std::shared_ptr<CFunMovieHolder> holder, MovieContext* doc);

    std::shared_ptr<CFunMovieHolder> m_pHolder;  // "$mci$", "$mc$" … "$mce$"
    ClipParameters m_Parameters;
};

// ==== The state of a clip in one key frame ====

class CSpriteByFrame : public CSymbolByFrame {
public:
    static constexpr const char* kClassName = "CSpriteByFrame";

    CSpriteByFrame() = default;
    // A new instance of `sprite` (one more use of it).
    explicit CSpriteByFrame(CShapeSprite* sprite) : CSymbolByFrame(sprite, 0, 0, 1) {}

    KindId Kind() const override { return &kSpriteKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
    CShapeSprite* GetSprite() const { return dynamic_cast<CShapeSprite*>(m_pShapeParent); }
    HandleColour GetHandleColour() const override { return kSpriteHandles; }

    // The union of the boxes of the nested movie's first key frame, seen
    // through the instance transform; a 10×10 box at the position when that
    // frame holds no shape.
    RectI Bounds(const BoundsMapping& how = {}) const override;
    RectF BoundsF(const BoundsMapping& how = {}) const override;
    // The mapping the shapes of the nested movie are seen through.
    BoundsMapping NestedMapping(const BoundsMapping& how) const;

    bool IsStateOfMovie(const CFunMovie* movie) const override;
};

// The clips' contents measured for bounds since the program started (each outermost bounds
// call measures a movie once for each mapping it is seen through): the measure of their work.
std::uint64_t ClipContentWalks();

// ==== Buttons ====

class CShapeButton : public CShapeSprite {
public:
    static constexpr const char* kClassName = "CShapeButton";
    using CShapeSprite::CShapeSprite;

    KindId Kind() const override { return &kButtonKind; }
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
};

class CButtonByFrame : public CSpriteByFrame {
public:
    static constexpr const char* kClassName = "CButtonByFrame";
    using CSpriteByFrame::CSpriteByFrame;

    KindId Kind() const override { return &kButtonKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
    HandleColour GetHandleColour() const override { return kButtonHandles; }
};

// ==== Sprite glyphs ====

class CSpriteGlyphParent : public CShapeSprite {
public:
    static constexpr const char* kClassName = "CSpriteGlyphParent";
    using CShapeSprite::CShapeSprite;

    KindId Kind() const override { return &kSpriteGlyphKind; }
    void CopyTo(CShapeParent* target) const override;
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;

    bool ActsAsButton() const override { return m_bActsAsButton != 0; }
    // Stores the flag and gives it to the holder and the nested movie.
    void SetActsAsButton(int flag);
    // Clears the symbol's button settings, releasing its holders and sounds:
    // a sprite glyph is never a button of its own.
    void ClearButtonSettings();

    int m_bActsAsButton = 0;  // "$sf$"
};

class CSpriteGlyph : public CSpriteByFrame {
public:
    static constexpr const char* kClassName = "CSpriteGlyph";
    using CSpriteByFrame::CSpriteByFrame;

    KindId Kind() const override { return &kSpriteGlyphKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
    CSpriteGlyphParent* GetGlyphParent() const { return dynamic_cast<CSpriteGlyphParent*>(m_pShapeParent); }
};

}  // namespace glim
