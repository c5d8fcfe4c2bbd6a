// Movie clips, buttons and sprite glyphs: the shared nested movie, the
// parameters, copying, and the bounds of an instance.

#include "kinds/clip/clip.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"

namespace glim {

// ==== ClipParameters ====

void ClipParameters::AddParameter(std::unique_ptr<CParameter> parameter) {
    // A null is dropped without notice, so the count may not grow.
    if (parameter) m_List.push_back(std::move(parameter));
}

CParameter* ClipParameters::GetAt(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return m_List[static_cast<std::size_t>(index)].get();
}

bool ClipParameters::Remove(const CParameter* parameter) {
    // The null test below matters even after a match, since a null argument would match an empty
    // entry. Erasing destroys the parameter, so the caller's pointer dangles after a true answer.
    auto it = std::find_if(m_List.begin(), m_List.end(), [parameter](const auto& p) { return p.get() == parameter; });
    if (!parameter || it == m_List.end()) return false;
    m_List.erase(it);
    return true;
}

bool ClipParameters::RemoveAt(int index) {
    if (index < 0 || index >= GetCount()) return false;
    m_List.erase(m_List.begin() + index);
    return true;
}

void ClipParameters::Swap(int i, int j) {
    if (i < 0 || j < 0 || i >= GetCount() || j >= GetCount()) return;
    std::swap(m_List[static_cast<std::size_t>(i)], m_List[static_cast<std::size_t>(j)]);
}

// Destroys the entries from last to first, an order that clear() does not promise.
void ClipParameters::DeleteAll() {
    while (!m_List.empty()) m_List.pop_back();
}

// Appends to what the target already holds: copying [a, b] into [c] leaves c followed by copies of
// a and b.
void ClipParameters::CloneInto(ClipParameters& target) const {
    for (const auto& p : m_List)
        if (p) target.AddParameter(p->Clone());
}

// ==== CShapeSprite ====

CShapeSprite::CShapeSprite() = default;

CShapeSprite::CShapeSprite(const std::string& name) : CShapeSymbol(name) {}

// Goes through the setter so that the holder's count of users drops too; destroying the shared_ptr
// alone would not call Release.
CShapeSprite::~CShapeSprite() {
    SetMovieHolder(nullptr);
    m_Parameters.DeleteAll();
}

void CShapeSprite::SetMovieHolder(std::shared_ptr<CFunMovieHolder> holder) {
    // Setting the same holder again must not touch its count. Otherwise the new holder is counted
    // in before the old one is counted out, and m_pHolder is replaced last, which keeps the old
    // holder alive during its Release.
    if (holder == m_pHolder) return;
    if (holder) holder->AddRef();
    if (m_pHolder) m_pHolder->Release();
    m_pHolder = std::move(holder);
}

CFunMovie* CShapeSprite::GetMovie() const { return m_pHolder ? m_pHolder->GetMovie() : nullptr; }

// Needs a non-null holder, which it marks with this sprite's kind before taking it. The parent is
// the holder that is current in the document at the time of the call, or none without a document.
void CShapeSprite::TakeHolder(std::shared_ptr<CFunMovieHolder> holder, MovieContext* doc) {
    const bool button = ActsAsButton() || IsButton();
    holder->m_bSymbol = button ? 1 : 0;
    holder->m_bFlv = IsFlvSprite() ? 1 : 0;
    holder->m_bComponent = IsComponent() ? 1 : 0;
    holder->SetParent(doc ? doc->PeekCurrentMovieHolder() : nullptr);
    SetMovieHolder(std::move(holder));
}

// The kind flags are kept twice, on the movie and on its holder: they are set on the movie here
// and on the holder by TakeHolder.
void CShapeSprite::CreateNestedMovie(MovieContext* doc) {
    MovieHandle movie = MakeMovie();
    movie->SetDocument(doc);
    movie->m_bMainMovie = 0;
    movie->m_bSymbolMovie = ActsAsButton() || IsButton() ? 1 : 0;
    movie->m_bFlvMovie = IsFlvSprite() ? 1 : 0;
    movie->m_bComponentMovie = IsComponent() ? 1 : 0;
    TakeHolder(std::make_shared<CFunMovieHolder>(std::move(movie)), doc);
}

void CShapeSprite::AttachNestedMovie(MovieContext* doc, CFunMovie* movie) {
    // Joins the movie's existing shared ownership instead of starting a second one. The lock
    // yields null for a movie that no shared_ptr owns, and such a movie is treated like a null
    // argument.
    MovieHandle handle = movie ? movie->weak_from_this().lock() : nullptr;
    if (!handle) {
        // A clip never stays without a movie: drawing, saving and export expect one.
        CreateNestedMovie(doc);
        return;
    }
    // The movie is shared but the holder is new, with its own flags and parent. The movie's own
    // kind flags are left as they were, unlike in CreateNestedMovie.
    TakeHolder(std::make_shared<CFunMovieHolder>(std::move(handle)), doc);
}

void CShapeSprite::CopySpriteTo(CShapeSprite& target) const {
    // The copy shares the nested movie through the same holder, so a change to the movie's
    // contents shows in both sprites. The parameters are cloned and belong to the copy.
    target.SetMovieHolder(m_pHolder);
    target.m_strDocumentation = m_strDocumentation;
    target.m_bParametersLocked = m_bParametersLocked;
    m_Parameters.CloneInto(target.m_Parameters);
}

void CShapeSprite::CopyTo(CShapeParent* target) const {
    // A self-copy has to stop here: CloneInto would append to the list it is iterating over.
    if (!target || target == this) return;
    CShapeSymbol::CopyTo(target);
    if (auto* t = dynamic_cast<CShapeSprite*>(target)) CopySpriteTo(*t);
}

namespace {

template <class T>
std::unique_ptr<CShapeParent> CloneAs(const CShapeSprite& source, const std::string* name) {
    auto copy = std::make_unique<T>();
    source.CopyTo(copy.get());
    // Set after the copy, so nothing copied from the source can replace the requested name.
    if (name) copy->SetName(*name);
    return copy;
}

}  // namespace

std::unique_ptr<CShapeParent> CShapeSprite::Clone() const { return CloneAs<CShapeSprite>(*this, nullptr); }
std::unique_ptr<CShapeParent> CShapeSprite::CloneWithName(const std::string& name) const {
    return CloneAs<CShapeSprite>(*this, &name);
}

std::unique_ptr<CShapeParent> CShapeButton::Clone() const { return CloneAs<CShapeButton>(*this, nullptr); }
std::unique_ptr<CShapeParent> CShapeButton::CloneWithName(const std::string& name) const {
    return CloneAs<CShapeButton>(*this, &name);
}

std::unique_ptr<CShapeParent> CSpriteGlyphParent::Clone() const { return CloneAs<CSpriteGlyphParent>(*this, nullptr); }
std::unique_ptr<CShapeParent> CSpriteGlyphParent::CloneWithName(const std::string& name) const {
    return CloneAs<CSpriteGlyphParent>(*this, &name);
}

// ==== CSpriteGlyphParent ====

void CSpriteGlyphParent::CopyTo(CShapeParent* target) const {
    CShapeSprite::CopyTo(target);
    // Follows the base copy because the setter writes through to the target's holder, which by now
    // is the one shared with the source.
    if (auto* t = dynamic_cast<CSpriteGlyphParent*>(target); t && t != this) t->SetActsAsButton(m_bActsAsButton);
}

// Stores 0 or 1 and keeps the holder and its movie in step. Other sprites on the same holder see
// the change there, but their own m_bActsAsButton does not move.
void CSpriteGlyphParent::SetActsAsButton(int flag) {
    m_bActsAsButton = flag ? 1 : 0;
    if (CFunMovieHolder* holder = GetMovieHolder()) {
        holder->m_bSymbol = m_bActsAsButton;
        if (CFunMovie* movie = holder->GetMovie()) movie->m_bSymbolMovie = m_bActsAsButton;
    }
}

// Leaves m_bActsAsButton and the nested movie as they are.
void CSpriteGlyphParent::ClearButtonSettings() {
    m_bButtonStates = 0;
    SetOverState(nullptr);
    SetDownState(nullptr);
    SetUpSound(nullptr);
    SetOverSound(nullptr);
    SetDownSound(nullptr);
}

// ==== CSpriteByFrame ====

namespace {

template <class T>
std::unique_ptr<ShapeByFrame> CloneState(const T& source) {
    auto copy = std::make_unique<T>();
    source.CopyTo(copy.get());
    return copy;
}

CKeyFrame* FirstKeyFrame(const CShapeSprite* sprite) {
    const CFunMovie* movie = sprite ? sprite->GetMovie() : nullptr;
    return movie && movie->GetKeyFrameCount() > 0 ? movie->GetKeyFrame(0) : nullptr;
}

}  // namespace

std::unique_ptr<ShapeByFrame> CSpriteByFrame::Clone() const { return CloneState(*this); }
std::unique_ptr<ShapeByFrame> CButtonByFrame::Clone() const { return CloneState(*this); }
std::unique_ptr<ShapeByFrame> CSpriteGlyph::Clone() const { return CloneState(*this); }

BoundsMapping CSpriteByFrame::NestedMapping(const BoundsMapping& how) const {
    BoundsMapping nested;
    // The clip's position is zoomed and then cut towards zero to whole pixels: 10.7 at zoom 1.5 is
    // 16.05 and moves the origin by 16, while -10.7 at zoom 1 moves it by -10.
    nested.origin = {how.origin.x + std::trunc(m_Position.x * how.zoom),
                     how.origin.y + std::trunc(m_Position.y * how.zoom)};
    nested.zoom = how.zoom;
    nested.scale = 1.0f;
    // Puts this clip's transform together with the one it is seen through, so nested clips
    // accumulate theirs level by level.
    nested.m = ComposedTransform(how.m);
    nested.offset = how.offset;
    // The nested shapes' own positions are inside the clip: they turn with it.
    nested.translationIntoOffset = true;
    return nested;
}

namespace {

// The bounds of a clip's contents depend only on its movie's first key frame and the mapping they
// are seen through. Within one outermost bounds call (the model does not change meanwhile) each
// pair is taken once: clips that place a shared movie twice at every level would otherwise take
// it once per path, 2^n times for n levels.
using ContentKey = std::pair<const CKeyFrame*, std::array<std::uint32_t, 13>>;

struct ContentMemo {
    std::map<ContentKey, RectI> bounds;
    std::set<const CKeyFrame*> entered;  // the movies being measured: a movie inside itself adds nothing
};

// Points at the outermost Bounds call's memo on that call's stack, and is null while no contents
// are being measured on this thread.
thread_local ContentMemo* t_memo = nullptr;
// Counts the walks over a frame's shapes, not the calls: an answer from the memo adds nothing.
std::atomic<std::uint64_t> g_contentWalks{0};

// Compares the floats by their bits, which gives the map a strict order even with a NaN. Values
// such as 0.0 and -0.0 become different keys, which costs a second walk but never a wrong box.
ContentKey KeyOf(const CKeyFrame* kf, const BoundsMapping& m) {
    const float values[] = {m.origin.x, m.origin.y, m.zoom, m.scale, m.m.a,      m.m.b,
                            m.m.c,      m.m.d,      m.m.tx, m.m.ty,  m.offset.x, m.offset.y};
    ContentKey key{kf, {}};
    for (std::size_t i = 0; i < std::size(values); ++i) key.second[i] = std::bit_cast<std::uint32_t>(values[i]);
    key.second[12] = m.translationIntoOffset ? 1u : 0u;
    return key;
}

}  // namespace

std::uint64_t ClipContentWalks() { return g_contentWalks.load(std::memory_order_relaxed); }

RectI CSpriteByFrame::Bounds(const BoundsMapping& how) const {
    const BoundsMapping nested = NestedMapping(how);
    const int px = static_cast<int>(nested.origin.x), py = static_cast<int>(nested.origin.y);
    const CKeyFrame* kf = FirstKeyFrame(GetSprite());
    ContentMemo own;
    ContentMemo* const outer = t_memo;
    // Only the outermost call uses its own memo; calls made while it measures find that one
    // through t_memo.
    ContentMemo& memo = outer ? *outer : own;
    const ContentKey key = KeyOf(kf, nested);
    if (kf) {
        if (auto found = memo.bounds.find(key); found != memo.bounds.end()) return found->second;
    }
    // The insert fails when this frame is already being measured further up the call chain.
    // Without this check, a movie that contains itself would recurse without end.
    const bool inside = kf && !memo.entered.insert(kf).second;
    RectI r{INT_MAX, INT_MAX, -INT_MAX, -INT_MAX};
    bool any = false;
    if (kf && !inside) {
        g_contentWalks.fetch_add(1, std::memory_order_relaxed);
        // Undoes both changes on any way out of the block, an exception included, so t_memo cannot
        // keep pointing at a memo whose call has ended. In an inner call `outer` is the shared
        // memo, so t_memo keeps its value.
        struct Measuring {
            ContentMemo& memo;
            ContentMemo* outer;
            const CKeyFrame* kf;
            ~Measuring() {
                t_memo = outer;
                memo.entered.erase(kf);
            }
        } measuring{memo, outer, kf};
        t_memo = &memo;
        for (int i = 0; i < kf->GetShapeCount(); ++i) {
            const ShapeByFrame* s = kf->GetShape(i);
            if (!s) continue;
            // A nested clip comes back into this method here, with t_memo already set.
            const RectI b = s->Bounds(nested);
            r.left = std::min(r.left, b.left);
            r.top = std::min(r.top, b.top);
            r.right = std::max(r.right, b.right);
            r.bottom = std::max(r.bottom, b.bottom);
            any = true;
        }
    }
    if (!any) {
        // With nothing to measure, the clip gets a box of 10 by 10 pixels at its own origin. This
        // covers a missing movie or frame, a frame without shapes, and a clip met inside its own
        // movie.
        r = RectI{px, py, px + 10, py + 10};
    } else {
        // Contents without width or height get one pixel: left and right both at 5 become 5 and 6.
        if (r.right == r.left) ++r.right;
        if (r.bottom == r.top) ++r.bottom;
    }
    // The placeholder of a clip met inside its own movie is not stored, since a later lookup would
    // take it for the frame's real bounds.
    if (kf && !inside) memo.bounds.emplace(key, r);
    return r;
}

// Converts the whole-pixel box, so the result carries no fractions.
RectF CSpriteByFrame::BoundsF(const BoundsMapping& how) const {
    const RectI r = Bounds(how);
    return RectF{static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
                 static_cast<float>(r.bottom)};
}

bool CSpriteByFrame::IsStateOfMovie(const CFunMovie* movie) const {
    const CShapeSprite* sprite = GetSprite();
    // A null `movie` answers false, and so does not match a sprite that has no movie.
    return movie && sprite && sprite->GetMovie() == movie;
}

}  // namespace glim
