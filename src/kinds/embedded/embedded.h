#pragma once
// Movies and videos that stay files of their own: an embedded SWF object, an
// FLV video object and the FLV movie clip that wraps one video.
//
// Nothing of the file is read or drawn: on the canvas an embedded SWF or a
// video is a box with both diagonals and the object's name, sized by the
// rectangle (the SWF's frame) or the video's width and height recorded when
// the file was brought in. The exported movie loads the SWF, or streams the
// video, at run time.
//
// CShapeSwf and CShapeFlv are symbols; their states add nothing to the symbol
// state. CShapeFlvSprite is a movie clip whose nested movie holds one key
// frame with the video object alone; it passes its name on to the video and
// answers the video's size and file.

#include <memory>
#include <string>

#include "geom/rect.h"
#include "kinds/clip/clip.h"
#include "kinds/symbol/symbol_shape.h"
#include "model/shape/bounds_mapping.h"

namespace glim {

class MovieContext;

inline constexpr KindInfo kSwfObjectKind{
    "CShapeSwf", "CSwfByFrame",
    KindTrait::Symbol | KindTrait::EmbeddedSwf | KindTrait::HasInstanceName | KindTrait::TreeShape};
inline constexpr KindInfo kFlvKind{"CShapeFlv", "CFlvByFrame", KindTrait::Symbol | KindTrait::Flv};
inline constexpr KindInfo kFlvSpriteKind{"CShapeFlvSprite", "CFlvSpriteByFrame",
                                         KindTrait::Symbol | KindTrait::SpriteLike | KindTrait::FlvSprite |
                                             KindTrait::HasInstanceName | KindTrait::TreeShape | KindTrait::Container};

// The box of a state on the view: `local` (pixels, relative to the registration
// point) shifted by the mapping's offset, mapped through the mapping's matrix
// composed with the state's own, at the state's position (or at the offset with
// the translation moved into it), zoomed and moved to the origin. An empty
// width or height is made one pixel.
RectI EmbeddedBox(const CSymbolByFrame& state, const RectI& local, const BoundsMapping& how);

// ==== Embedded SWF objects ====

class CShapeSwf : public CShapeSymbol {
public:
    static constexpr const char* kClassName = "CShapeSwf";

    CShapeSwf() = default;
    // The rectangle is the SWF's frame in pixels; the parameters start empty.
    CShapeSwf(const std::string& name, const std::string& path, const RectI& bounds);

    KindId Kind() const override { return &kSwfObjectKind; }

    void CopyTo(CShapeParent* target) const override;
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;

    void SetVideoPath(const std::string& path) { m_strPath = path; }
    const std::string& GetVideoPath() const { return m_strPath; }
    // The linked file, as the media survey and rebasing see it.
    void GetFileName(std::string& out) const override { out = m_strPath; }
    void SetFileName(const std::string& path) override { m_strPath = path; }
    void SetSwfBounds(const RectI& r) { m_Bounds = r; }
    const RectI& GetSwfBounds() const { return m_Bounds; }
    void SetSwfParameters(const std::string& text) { m_strParameters = text; }
    const std::string& GetSwfParameters() const { return m_strParameters; }

    RectI m_Bounds{0, 0, 0, 0};   // "$lef$", "$top$", "$rig$", "$bot$"
    std::string m_strPath;        // "$swfp$"
    std::string m_strParameters;  // "$parm$": appended to the file name when the movie loads it
};

class CSwfByFrame : public CSymbolByFrame {
public:
    static constexpr const char* kClassName = "CSwfByFrame";

    CSwfByFrame() = default;
    explicit CSwfByFrame(CShapeSwf* swf) : CSymbolByFrame(swf, 0, 0, 0) {}

    KindId Kind() const override { return &kSwfObjectKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
    CShapeSwf* GetSwf() const { return dynamic_cast<CShapeSwf*>(m_pShapeParent); }
    HandleColour GetHandleColour() const override { return kEmbeddedMovieHandles; }

    RectI Bounds(const BoundsMapping& how = {}) const override;
    RectF BoundsF(const BoundsMapping& how = {}) const override;

    // Gives the object the parameters when this state is selected and
    // editable; false (nothing changed) otherwise.
    bool SetParentSwfParameters(const std::string& text);
};

// ==== FLV video objects ====

class CShapeFlv : public CShapeSymbol {
public:
    static constexpr const char* kClassName = "CShapeFlv";

    CShapeFlv() = default;
    CShapeFlv(const std::string& name, const std::string& path, int width, int height);

    KindId Kind() const override { return &kFlvKind; }

    void CopyTo(CShapeParent* target) const override;
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;

    int GetVideoWidth() const { return m_nWidth; }
    int GetVideoHeight() const { return m_nHeight; }
    void SetVideoWidth(int w) { m_nWidth = w; }
    void SetVideoHeight(int h) { m_nHeight = h; }
    void SetVideoPath(const std::string& path) { m_strPath = path; }
    const std::string& GetVideoPath() const { return m_strPath; }
    void GetFileName(std::string& out) const override { out = m_strPath; }
    void SetFileName(const std::string& path) override { m_strPath = path; }

    int m_nWidth = 0;       // "$w$"
    int m_nHeight = 0;      // "$h$"
    std::string m_strPath;  // "$flp$"
};

class CFlvByFrame : public CSymbolByFrame {
public:
    static constexpr const char* kClassName = "CFlvByFrame";

    CFlvByFrame() = default;
    explicit CFlvByFrame(CShapeFlv* flv) : CSymbolByFrame(flv, 0, 0, 0) {}

    KindId Kind() const override { return &kFlvKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
    CShapeFlv* GetFlv() const { return dynamic_cast<CShapeFlv*>(m_pShapeParent); }

    // The video's box through the state's transform, as for an embedded SWF.
    RectI Bounds(const BoundsMapping& how = {}) const override;
    // The video's own box at the mapping's offset, whatever the state's
    // position, transform and the zoom.
    RectF BoundsF(const BoundsMapping& how = {}) const override;
};

// ==== FLV movie clips ====

class CShapeFlvSprite : public CShapeSprite {
public:
    static constexpr const char* kClassName = "CShapeFlvSprite";
    using CShapeSprite::CShapeSprite;

    KindId Kind() const override { return &kFlvSpriteKind; }
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;

    // Renames the clip and, while its movie holds one key frame with one
    // shape, that shape (the video) too.
    void SetName(const std::string& name) override;

    // The video of a movie of exactly one key frame: its first shape's object
    // when that is a video; null otherwise.
    CShapeFlv* GetVideo() const;
    // Copies the video's path into `out`; leaves it unchanged without a video.
    void GetVideoPath(std::string& out) const;
};

class CFlvSpriteByFrame : public CSpriteByFrame {
public:
    static constexpr const char* kClassName = "CFlvSpriteByFrame";

    CFlvSpriteByFrame() = default;
    explicit CFlvSpriteByFrame(CShapeFlvSprite* clip) : CSpriteByFrame(clip) {}

    KindId Kind() const override { return &kFlvSpriteKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
    HandleColour GetHandleColour() const override { return kEmbeddedMovieHandles; }
};

// A new FLV clip named `name` on the level above `movie`'s shape parents, added
// to the movie, with a nested movie (FLV flag set) of one key frame holding a
// video object of the same name, file and size, its state at `videoAt`.
CShapeFlvSprite* AddFlvClip(MovieContext& doc, CFunMovie& movie, const std::string& name, const std::string& path,
                            int width, int height, PointF videoAt);

}  // namespace glim
