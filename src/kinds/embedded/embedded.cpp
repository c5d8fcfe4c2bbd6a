/*
 * Copies, measures and assembles embedded SWF objects, FLV videos and the movie clips that wrap
 * one video. The object holds the file path and size, while a state points at its object and
 * supplies position and transform, so a bounds call fetches the object's rectangle first and then
 * maps it to the view. Copies are filled through CopyTo, so a field added to an object must be
 * added there too or clones lose it. AddFlvClip builds the chain of clip, nested movie, key frame,
 * state and video that SetName and GetVideo later walk down.
 */
#include "kinds/embedded/embedded.h"

#include <algorithm>
#include <cmath>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim {

namespace {

// T must be the concrete state class with a default constructor, because the copy starts as a
// default T and gets its values from CopyTo.
template <class T>
std::unique_ptr<ShapeByFrame> CloneEmbeddedState(const T& source) {
    auto copy = std::make_unique<T>();
    source.CopyTo(copy.get());
    return copy;
}

// The name is set after CopyTo so that it replaces the copied one; a null `name` keeps the
// source's.
template <class T>
std::unique_ptr<CShapeParent> CloneEmbeddedParent(const T& source, const std::string* name) {
    auto copy = std::make_unique<T>();
    source.CopyTo(copy.get());
    if (name) copy->SetName(*name);
    return copy;
}

// Clamping comes before the cast because converting an out-of-range double to int is undefined. So
// -3.7 gives -3, 5e9 gives 2000000000, and NaN or infinity gives 0.
int TruncToInt(double v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, -2.0e9, 2.0e9)) : 0; }

}  // namespace

// With an identity composed matrix, no offset, position (10, 20), zoom 2 and origin (0, 0), a
// local box of 100 by 50 becomes left 20, top 40, right 220, bottom 140.
RectI EmbeddedBox(const CSymbolByFrame& state, const RectI& local, const BoundsMapping& how) {
    const AffineF n = state.ComposedTransform(how.m);
    PointF pos = state.Position();
    PointF offset = how.offset;
    // Moved into the offset, the position passes through the matrix and loses its fraction below.
    // It is zeroed here so that it does not count twice.
    if (how.translationIntoOffset) {
        offset = {offset.x + pos.x, offset.y + pos.y};
        pos = {};
    }
    const int dx = TruncToInt(offset.x), dy = TruncToInt(offset.y);
    // The edges become doubles before the shift is added, since two ints near the 2.0e9 limit
    // would overflow.
    const double corners[4][2] = {{static_cast<double>(local.left) + dx, static_cast<double>(local.top) + dy},
                                  {static_cast<double>(local.right) + dx, static_cast<double>(local.top) + dy},
                                  {static_cast<double>(local.right) + dx, static_cast<double>(local.bottom) + dy},
                                  {static_cast<double>(local.left) + dx, static_cast<double>(local.bottom) + dy}};
    RectI r{};
    for (int i = 0; i < 4; ++i) {
        const double X = corners[i][0], Y = corners[i][1];
        // The position is added after the matrix, so it is zoomed but neither turned nor scaled by
        // the state's transform.
        const int sx = TruncToInt(how.origin.x + how.zoom * (n.a * X + n.c * Y + pos.x));
        const int sy = TruncToInt(how.origin.y + how.zoom * (n.b * X + n.d * Y + pos.y));
        // The first corner seeds the box; starting from the zero rectangle would stretch it to
        // include (0, 0).
        if (i == 0) {
            r = {sx, sy, sx, sy};
            continue;
        }
        r.left = std::min(r.left, sx);
        r.right = std::max(r.right, sx);
        r.top = std::min(r.top, sy);
        r.bottom = std::max(r.bottom, sy);
    }
    if (r.right == r.left) r.right = r.left + 1;
    if (r.bottom == r.top) r.bottom = r.top + 1;
    return r;
}

// ==== CShapeSwf ====

CShapeSwf::CShapeSwf(const std::string& name, const std::string& path, const RectI& bounds)
    : CShapeSymbol(name), m_Bounds(bounds), m_strPath(path) {}

// The cast lets a target of another kind take just the symbol part. A null target or the object
// itself is left alone.
void CShapeSwf::CopyTo(CShapeParent* target) const {
    if (!target || target == this) return;
    CShapeSymbol::CopyTo(target);
    if (auto* t = dynamic_cast<CShapeSwf*>(target)) {
        t->SetVideoPath(m_strPath);
        t->SetSwfBounds(m_Bounds);
        t->SetSwfParameters(m_strParameters);
    }
}

std::unique_ptr<CShapeParent> CShapeSwf::Clone() const { return CloneEmbeddedParent(*this, nullptr); }
std::unique_ptr<CShapeParent> CShapeSwf::CloneWithName(const std::string& name) const {
    return CloneEmbeddedParent(*this, &name);
}

std::unique_ptr<ShapeByFrame> CSwfByFrame::Clone() const { return CloneEmbeddedState(*this); }

// Without an SWF object the empty rectangle still yields a box of one pixel at the mapped
// position.
RectI CSwfByFrame::Bounds(const BoundsMapping& how) const {
    const CShapeSwf* swf = GetSwf();
    return EmbeddedBox(*this, swf ? swf->GetSwfBounds() : RectI{}, how);
}

// Widened from the integer box, so it carries no fractions.
RectF CSwfByFrame::BoundsF(const BoundsMapping& how) const {
    const RectI r = Bounds(how);
    return {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
            static_cast<float>(r.bottom)};
}

// The text is stored in the object, not in this state, so other states pointing at the same object
// see it too.
bool CSwfByFrame::SetParentSwfParameters(const std::string& text) {
    CShapeSwf* swf = GetSwf();
    if (!swf || !IsSelectedAndEditable()) return false;
    swf->SetSwfParameters(text);
    return true;
}

// ==== CShapeFlv ====

CShapeFlv::CShapeFlv(const std::string& name, const std::string& path, int width, int height)
    : CShapeSymbol(name), m_nWidth(width), m_nHeight(height), m_strPath(path) {}

void CShapeFlv::CopyTo(CShapeParent* target) const {
    if (!target || target == this) return;
    CShapeSymbol::CopyTo(target);
    if (auto* t = dynamic_cast<CShapeFlv*>(target)) {
        t->SetVideoPath(m_strPath);
        t->SetVideoWidth(m_nWidth);
        t->SetVideoHeight(m_nHeight);
    }
}

std::unique_ptr<CShapeParent> CShapeFlv::Clone() const { return CloneEmbeddedParent(*this, nullptr); }
std::unique_ptr<CShapeParent> CShapeFlv::CloneWithName(const std::string& name) const {
    return CloneEmbeddedParent(*this, &name);
}

std::unique_ptr<ShapeByFrame> CFlvByFrame::Clone() const { return CloneEmbeddedState(*this); }

RectI CFlvByFrame::Bounds(const BoundsMapping& how) const {
    const CShapeFlv* flv = GetFlv();
    return EmbeddedBox(*this, flv ? RectI{0, 0, flv->GetVideoWidth(), flv->GetVideoHeight()} : RectI{}, how);
}

// An offset of (12.7, 5.2) with a 320 by 240 video gives 12, 5, 332, 245. Unlike Bounds, an empty
// size stays empty here.
RectF CFlvByFrame::BoundsF(const BoundsMapping& how) const {
    const CShapeFlv* flv = GetFlv();
    const int left = TruncToInt(how.offset.x), top = TruncToInt(how.offset.y);
    const int w = flv ? flv->GetVideoWidth() : 0, h = flv ? flv->GetVideoHeight() : 0;
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(left) + static_cast<float>(w),
            static_cast<float>(top) + static_cast<float>(h)};
}

// ==== CShapeFlvSprite ====

std::unique_ptr<CShapeParent> CShapeFlvSprite::Clone() const { return CloneEmbeddedParent(*this, nullptr); }
// Made with the name rather than renamed: the copy shares the nested movie, whose
// video keeps the name it has.
std::unique_ptr<CShapeParent> CShapeFlvSprite::CloneWithName(const std::string& name) const {
    auto copy = std::make_unique<CShapeFlvSprite>(name);
    CopyTo(copy.get());
    return copy;
}

namespace {

// The only shape of the only key frame of the clip's movie; null otherwise.
ShapeByFrame* SoleNestedShape(const CShapeFlvSprite& clip) {
    const CFunMovie* movie = clip.GetMovie();
    if (!movie || movie->GetKeyFrameCount() != 1) return nullptr;
    const CKeyFrame* kf = movie->GetKeyFrame(0);
    return kf && kf->GetShapeCount() == 1 ? kf->GetShape(0) : nullptr;
}

}  // namespace

// Once the nested key frame holds a second shape, only the clip is renamed.
void CShapeFlvSprite::SetName(const std::string& name) {
    CShapeSprite::SetName(name);
    if (ShapeByFrame* only = SoleNestedShape(*this))
        if (CShapeParent* video = only->GetShapeParent()) video->SetName(name);
}

// Looser than SoleNestedShape: further shapes in the key frame are allowed, so the video can still
// be found when SetName no longer reaches it.
CShapeFlv* CShapeFlvSprite::GetVideo() const {
    const CFunMovie* movie = GetMovie();
    if (!movie || movie->GetKeyFrameCount() != 1) return nullptr;
    const CKeyFrame* kf = movie->GetKeyFrame(0);
    const ShapeByFrame* first = kf && kf->GetShapeCount() > 0 ? kf->GetShape(0) : nullptr;
    return first ? dynamic_cast<CShapeFlv*>(first->GetShapeParent()) : nullptr;
}

// Callers should initialise `out`, as it is the only sign that no video was found.
void CShapeFlvSprite::GetVideoPath(std::string& out) const {
    if (const CShapeFlv* v = GetVideo()) out = v->GetVideoPath();
}

std::unique_ptr<ShapeByFrame> CFlvSpriteByFrame::Clone() const { return CloneEmbeddedState(*this); }

CShapeFlvSprite* AddFlvClip(MovieContext& doc, CFunMovie& movie, const std::string& name, const std::string& path,
                            int width, int height, PointF videoAt) {
    auto clip = std::make_unique<CShapeFlvSprite>(name);
    clip->AssignNextLevel(movie);
    // Taken before the move, which empties `clip`; the movie owns the object from then on, and the
    // returned pointer does not.
    CShapeFlvSprite* raw = clip.get();
    movie.AddShapeParent(std::move(clip));
    raw->CreateNestedMovie(&doc);
    CFunMovie* nested = raw->GetMovie();
    CKeyFrame* kf = nested ? nested->AppendNewKeyFrame() : nullptr;
    // The clip is already in the movie at this point, so the caller gets it without a video.
    if (!kf) return raw;
    auto video = std::make_unique<CShapeFlv>(name, path, width, height);
    video->AssignNextLevel(*nested);
    CShapeFlv* v = video.get();
    nested->AddShapeParent(std::move(video));
    nested->m_bFlvMovie = 1;
    auto state = std::make_unique<CFlvByFrame>(v);
    state->SetPosition(videoAt);
    // AddShape is handed a named pointer of the base type, so the state is converted first.
    std::unique_ptr<ShapeByFrame> added(std::move(state));
    kf->AddShape(added, doc);
    return raw;
}

}  // namespace glim
