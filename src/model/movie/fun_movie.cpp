/*
 * Owns a movie's objects in lists of unique pointers and ties nested movies together through
 * holders. A list may contain empty slots: the Add methods mostly refill the first one and
 * remember where to look next in a FreeSlotHint, while the Remove methods hand the object back to
 * the caller and close the gap. Teardown follows use, so users such as tweens and key frames go
 * before the parents, fonts and bitmaps they refer to. The frame commands make the new frame
 * first, then set the change flags, insert it, and tell actions about frame numbers that shifted.
 * Holders share a movie by handle and keep its use count in step with their own.
 */
#include "model/movie/fun_movie.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/text/string_helpers.h"
#include "model/movie/frame_order.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/movie/movie_strings.h"
#include "model/movie/scene.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

// Gives null both for an index outside the list and for an empty slot, so callers have one case to
// test.
template <class T>
T* At(const OwnedList<T>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(i)].get();
}

// A null `p` is refused first, since it would otherwise match the first empty slot and return that
// slot's index.
template <class T>
int IndexIn(const OwnedList<T>& list, const T* p) {
    if (!p) return -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == p) return static_cast<int>(i);
    }
    return -1;
}

template <class T>
int IndexIn(const RefList<T>& list, const T* p) {
    if (!p) return -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == p) return static_cast<int>(i);
    }
    return -1;
}

// Where the first hole of `list` may be: past the filled entries the hint
// vouches for, or the start when the list changed since.
template <class T>
std::size_t FirstHoleFrom(const OwnedList<T>& list, const FreeSlotHint& hint) {
    // The hint is trusted while the storage address and length are the same as when it was
    // written. Emptying an entry in place changes neither, so code that does so has to reset the
    // hint itself.
    std::size_t i = hint.data == list.data() && hint.size == list.size() ? hint.from : 0;
    while (i < list.size() && list[i]) ++i;
    return i;
}

// Saved lists refill their first hole before they append. The hint keeps a
// run of adds from walking the entries already there.
template <class T>
int AddFillingHole(OwnedList<T>& list, FreeSlotHint& hint, std::unique_ptr<T> obj) {
    // With [A, empty, B], adding C fills slot 1 and sets the hint to 2. Adding D then starts at 2,
    // passes B and appends at 3, without looking at A or C again.
    const std::size_t i = FirstHoleFrom(list, hint);
    // Read before the move below, which leaves `obj` null.
    const bool filled = obj != nullptr;
    if (i < list.size())
        list[i] = std::move(obj);
    else
        list.push_back(std::move(obj));
    // The address is taken after push_back, which may have moved the storage. A null object leaves
    // a hole at i, so the hint stays on i and the next add fills it.
    hint = {list.data(), list.size(), filled ? i + 1 : i};
    return static_cast<int>(i);
}

// Deletes the entries from the last to the first and empties the list.
template <class T>
void DeleteBackward(OwnedList<T>& list) {
    while (!list.empty()) list.pop_back();
}

// Ownership passes to the caller and the gap is closed, so later entries move down by one index.
// Gives null when `p` is null or not in the list.
template <class T>
std::unique_ptr<T> TakeFirst(OwnedList<T>& list, const T* p) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == p && p) {
            std::unique_ptr<T> out = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return out;
        }
    }
    return nullptr;
}

template <class T>
std::unique_ptr<T> TakeLast(OwnedList<T>& list, const T* p) {
    // The test comes before the decrement, so i runs from size - 1 down to 0 without the unsigned
    // index wrapping. An object sits in one slot, so the direction affects the length of the
    // search and not the result.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i].get() == p && p) {
            std::unique_ptr<T> out = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return out;
        }
    }
    return nullptr;
}

}  // namespace

// ================================================================ life cycle

CFunMovie::CFunMovie() = default;

// Left to themselves, the members would be destroyed in reverse order of declaration. Emptying the
// lists by hand makes the order independent of how the class lays them out.
CFunMovie::~CFunMovie() {
    // Users go before what they use: tweens and per-frame states before the
    // parents (states drop their use of them), parents before the fonts,
    // bitmaps and sounds they release.
    DeleteBackward(m_Tweens);
    m_Parsed.DeleteShapes();
    DeleteBackward(m_KeyFrames);
    DeleteBackward(m_AltFrames);
    m_BonesStash.Delete();
    m_Parsed.DeleteKeyFrames();
    m_RelinkParents.clear();
    // Symbols release their holders, whose drawings hold uses of the symbol
    // glyph parents, which release their fonts, whose glyphs hold uses of the
    // character glyph parents.
    DeleteBackward(m_BonesParents);
    DeleteBackward(m_ShapeParents);
    DeleteBackward(m_GlyphHolders);
    DeleteBackward(m_SymbolGlyphParents);
    DeleteBackward(m_ShapeFonts);
    DeleteBackward(m_CharGlyphParents);
    DeleteBackward(m_Sounds);
    DeleteBackward(m_ShapeBitmaps);
}

// Empties the movie but leaves the object alive. The deleter set in MakeMovie calls this before
// `delete`, so for such movies the destructor finds these lists already empty.
void CFunMovie::DeleteContents() {
    DeleteParsedObjects();
    // The colour samples are reached through the document, so emptying a nested movie leaves them
    // alone.
    if (m_bMainMovie && m_pDocument) m_pDocument->DeleteColorSamples();
    // Users go before what they use: tweens refer to per-frame states, states
    // hold uses of parents, and parents release their fonts, bitmaps and sounds.
    DeleteBackward(m_Tweens);
    // This is the slot AddTween writes next, so it goes back to 0 with the list.
    m_nTweens = 0;
    DeleteBackward(m_KeyFrames);
    DeleteBackward(m_AltFrames);
    m_BonesStash.Delete();
    DeleteBackward(m_BonesParents);
    DeleteBackward(m_ShapeParents);
    DeleteBackward(m_GlyphHolders);
    DeleteBackward(m_SymbolGlyphParents);
    DeleteBackward(m_ShapeFonts);
    DeleteBackward(m_CharGlyphParents);
    DeleteBackward(m_Sounds);
    DeleteBackward(m_ShapeBitmaps);
    m_CopyLists.Clear();
    // These are plain pointers to parents deleted above, so they must not stay behind.
    m_RelinkParents.clear();
}

void CFunMovie::DeleteParsedObjects() {
    m_Parsed.DeleteShapes();
    m_Parsed.DeleteKeyFrames();
}

void CFunMovie::DeleteParsedKeyFrames() { m_Parsed.DeleteKeyFrames(); }

void CFunMovie::MarkFramesChanged() {
    m_bTreeChanged = 1;
    m_bFramesChanged = 1;
}

// ================================================================ key frames

CKeyFrame* CFunMovie::GetKeyFrame(int index) const {
    // The index is clamped rather than refused: with 5 frames, 9 gives frame 4 and -3 gives frame
    // 0. Callers that need the real position have to look the frame up again. Null still comes
    // back for an empty list or an empty slot.
    if (m_KeyFrames.empty()) return nullptr;
    const int n = GetKeyFrameCount();
    if (index >= n) index = n - 1;
    if (index < 0) index = 0;
    return m_KeyFrames[static_cast<std::size_t>(index)].get();
}

CKeyFrame* CFunMovie::GetCurrentKeyFrame() const {
    return GetKeyFrame(m_pDocument ? m_pDocument->GetCurrentFrameIndex() : 0);
}

int CFunMovie::FindKeyFrameIndex(const CKeyFrame* kf) const { return IndexIn(m_KeyFrames, kf); }

// Counts frames that are neither empty slots nor in a group. For [A, grouped, B], n = 1 gives
// index 2; -1 means there are not that many.
int CFunMovie::FindNthKeyFrameIndex(int n) const {
    int seen = 0;
    for (int i = 0; i < GetKeyFrameCount(); ++i) {
        CKeyFrame* kf = m_KeyFrames[static_cast<std::size_t>(i)].get();
        if (!kf || kf->GetGroup()) continue;
        if (seen == n) return i;
        ++seen;
    }
    return -1;
}

// The inverse of FindNthKeyFrameIndex: for [A, grouped, B], index 2 gives 1. An empty slot, a
// grouped frame or an index out of range gives -1.
int CFunMovie::GetKeyFrameOrdinal(int index) const {
    if (index < 0 || index >= GetKeyFrameCount()) return -1;
    CKeyFrame* target = m_KeyFrames[static_cast<std::size_t>(index)].get();
    if (!target || target->GetGroup()) return -1;
    int ordinal = 0;
    for (int i = 0; i < index; ++i) {
        CKeyFrame* kf = m_KeyFrames[static_cast<std::size_t>(i)].get();
        if (kf && !kf->GetGroup()) ++ordinal;
    }
    return ordinal;
}

// Computes the ordinals of the whole list in one pass, where calling GetKeyFrameOrdinal per frame
// would recount from the start each time. The result is parallel to the key frames: [A, grouped,
// B] gives 0, -1, 1.
std::vector<int> CFunMovie::KeyFrameOrdinals() const {
    std::vector<int> ordinals;
    ordinals.reserve(m_KeyFrames.size());
    int ordinal = 0;
    for (const auto& kf : m_KeyFrames) ordinals.push_back(kf && !kf->GetGroup() ? ordinal++ : -1);
    return ordinals;
}

CKeyFrame* CFunMovie::AddNewKeyFrame() {
    auto kf = std::make_unique<CKeyFrame>(m_pDocument ? m_pDocument->GetTweenUnitSetting() : 0);
    kf->CreateInitialState();
    // Taken before the move; the pointer stays valid because the list then owns the same object.
    CKeyFrame* raw = kf.get();
    AddKeyFrame(std::move(kf));
    return raw;
}

CKeyFrame* CFunMovie::AppendNewKeyFrame() {
    CKeyFrame* raw = AddNewKeyFrame();
    // A frame that filled a hole moves the numbers of those after it.
    movieops::RenameKeyFrames(*this);
    return raw;
}

// Goes to the end even when the list has an empty slot, unlike AppendNewKeyFrame, which may fill
// one.
CKeyFrame* CFunMovie::AppendNewBonesFrame() {
    auto kf = std::make_unique<CBonesFrame>(m_pDocument ? m_pDocument->GetTweenUnitSetting() : 0);
    kf->CreateInitialState();
    CKeyFrame* raw = kf.get();
    m_KeyFrames.push_back(std::move(kf));
    movieops::RenameKeyFrames(*this);
    return raw;
}

namespace {
// Every key frame of a sequence has its first state, whoever made it.
void EnsureState(CKeyFrame* kf) {
    if (kf && !kf->GetCurrentState()) kf->CreateInitialState();
}
}  // namespace

int CFunMovie::AddKeyFrame(std::unique_ptr<CKeyFrame> kf) {
    EnsureState(kf.get());
    return AddFillingHole(m_KeyFrames, m_KeyFrameSlots, std::move(kf));
}

// An index of -1, or one at or past the end, appends. Other negative values insert at the front,
// so -1 and -2 end up at opposite ends of the list.
void CFunMovie::InsertKeyFrame(std::unique_ptr<CKeyFrame> kf, int index) {
    EnsureState(kf.get());
    if (index == -1 || index >= GetKeyFrameCount()) {
        m_KeyFrames.push_back(std::move(kf));
        return;
    }
    index = std::max(0, index);
    m_KeyFrames.insert(m_KeyFrames.begin() + index, std::move(kf));
}

// Returns the frame that was replaced. With an index out of range nothing is stored and the caller
// gets its own frame back, so ownership is not lost in either case.
std::unique_ptr<CKeyFrame> CFunMovie::SetKeyFrameAt(std::unique_ptr<CKeyFrame> kf, int index) {
    if (index < 0 || index >= GetKeyFrameCount()) return kf;
    std::swap(m_KeyFrames[static_cast<std::size_t>(index)], kf);
    // Storing null makes a hole without changing the list's address or length, so the hint would
    // still match and the next add could skip past it.
    if (!m_KeyFrames[static_cast<std::size_t>(index)]) m_KeyFrameSlots = {};
    return kf;
}

std::unique_ptr<CKeyFrame> CFunMovie::RemoveKeyFrame(CKeyFrame* kf) {
    std::unique_ptr<CKeyFrame> out = TakeFirst(m_KeyFrames, kf);
    // The sequence changed: the tree and the frame panes must be rebuilt.
    if (out) MarkFramesChanged();
    return out;
}

// Shortening hands the cut frames to the caller in sequence order. Cutting 5 frames to 3 pops
// frame 4 and then frame 3, and the reverse puts them back as 3, 4. Lengthening fills up with null
// entries, which other methods must expect. A negative count is taken as 0.
OwnedList<CKeyFrame> CFunMovie::SetKeyFrameCount(int n) {
    n = std::max(0, n);
    OwnedList<CKeyFrame> dropped;
    while (GetKeyFrameCount() > n) {
        dropped.push_back(std::move(m_KeyFrames.back()));
        m_KeyFrames.pop_back();
    }
    std::reverse(dropped.begin(), dropped.end());
    m_KeyFrames.resize(static_cast<std::size_t>(n));
    return dropped;
}

void CFunMovie::DeselectAllKeyFrames() {
    for (auto& kf : m_KeyFrames) {
        if (kf) kf->DeselectInTree();
    }
}

// Clears the selected shapes and outline points of the frame a command worked on. When the
// selection spans all frames it is left as it is.
void CFunMovie::DeselectForFrameCommand(CKeyFrame& kf) {
    if (m_pDocument && m_pDocument->GetSelectionScope() == kScopeAllFrames) return;
    kf.DeselectShapes(0);
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        if (VertexOutline* o = OutlineOf(kf.GetShape(i))) o->DeselectAllPoints();
    }
}

// Returns the index where the frame now stands, or `index` unchanged when there is no frame. With
// `bToEnd` set, the end means that of the current scene while scenes are active, otherwise that of
// the movie.
int CFunMovie::InsertNewFrame(std::unique_ptr<CKeyFrame> kf, int index, int bToEnd) {
    if (!kf) return index;
    if (bToEnd) {
        SceneList* scenes = m_pDocument ? m_pDocument->GetScenes() : nullptr;
        if (scenes && scenes->ScenesActive()) {
            // Keeps a scene end that lies outside the list within 0 and the frame count, so `at`
            // is also the index the frame really gets.
            const int at = std::clamp(scenes->GetCurrentSceneEnd(), 0, GetKeyFrameCount());
            InsertKeyFrame(std::move(kf), at);
            NotifyFramesInserted(at);
            return at;
        }
        // No existing frame changes its number here, so the actions are not notified.
        m_KeyFrames.push_back(std::move(kf));
        return GetKeyFrameCount() - 1;
    }
    InsertKeyFrame(std::move(kf), index + 1);
    NotifyFramesInserted(index + 1);
    return index + 1;
}

int CFunMovie::AddCopyOfFrame(int index, int bToEnd) {
    // The index may have been clamped, which is why the insertion below uses FindKeyFrameIndex(k).
    // With 5 frames and index 9, frame 4 is copied and, without `bToEnd`, the copy lands at 5.
    CKeyFrame* k = GetKeyFrame(index);
    if (!k || !m_pDocument) return -1;
    // The copy is made while the source still has its selection; the source is deselected
    // afterwards. On failure nothing has been marked as changed yet.
    std::unique_ptr<CKeyFrame> copy = k->CreateCopyWithCurrentState(*m_pDocument);
    if (!copy) return -1;
    MarkFramesChanged();
    m_pDocument->SetModifiedFlag(true);
    DeselectForFrameCommand(*k);
    return InsertNewFrame(std::move(copy), FindKeyFrameIndex(k), bToEnd);
}

// Works as AddCopyOfFrame does, with the same clamping and the same -1 on failure, but asks the
// frame for an empty successor instead of a copy.
int CFunMovie::InsertKeyFrameAfter(int index, int bToEnd) {
    CKeyFrame* k = GetKeyFrame(index);
    if (!k || !m_pDocument) return -1;
    std::unique_ptr<CKeyFrame> fresh = k->CreateEmptyKeyFrame(*m_pDocument);
    if (!fresh) return -1;
    MarkFramesChanged();
    m_pDocument->SetModifiedFlag(true);
    DeselectForFrameCommand(*k);
    return InsertNewFrame(std::move(fresh), FindKeyFrameIndex(k), bToEnd);
}

int CFunMovie::CopySelectionToNextFrame() {
    const int i = m_pDocument ? m_pDocument->GetCurrentFrameIndex() : 0;
    CKeyFrame* k = GetKeyFrame(i);
    if (!k || !m_pDocument) return i + 1;
    // GetKeyFrame would clamp i + 1 back to the current frame at the end of the list, and the
    // selection would be copied onto its own frame. The end is therefore tested here and passed on
    // as null.
    const bool atEnd = i + 1 >= GetKeyFrameCount();
    std::unique_ptr<CKeyFrame> fresh =
        k->CopySelectionToNextKeyFrame(atEnd ? nullptr : GetKeyFrame(i + 1), *m_pDocument);
    MarkFramesChanged();
    m_pDocument->SetModifiedFlag(true);
    DeselectForFrameCommand(*k);
    // A frame is taken over just in the case where no next frame existed.
    if (atEnd && fresh) m_KeyFrames.push_back(std::move(fresh));
    return i + 1;
}

namespace {

// Calls fn on every action of the movie's key frames and shape parents.
template <class Fn>
void ForEachAction(const OwnedList<CKeyFrame>& frames, const OwnedList<CShapeParent>& parents, Fn fn) {
    for (const auto& kf : frames) {
        if (!kf) continue;
        for (int i = 0; i < kf->GetActionCount(); ++i) {
            if (CAction* a = kf->GetAction(i)) fn(*a);
        }
    }
    for (const auto& p : parents) {
        if (!p) continue;
        for (int i = 0; i < p->GetActionCount(); ++i) {
            if (CAction* a = p->GetAction(i)) fn(*a);
        }
    }
}

}  // namespace

void CFunMovie::NotifyFramesInserted(int index) {
    // Counted with the new frame already in the list, so this must be called after the insertion.
    const int last = GetKeyFrameCount() - 1;
    ForEachAction(m_KeyFrames, m_ShapeParents, [&](CAction& a) { a.OnFramesInserted(index, last); });
}

void CFunMovie::NotifyFramesDeleted(int index) {
    ForEachAction(m_KeyFrames, m_ShapeParents, [&](CAction& a) { a.OnFramesDeleted(index); });
}

// ================================================================ alternate frames

CKeyFrame* CFunMovie::GetAltFrame(int i) const { return At(m_AltFrames, i); }
int CFunMovie::AddAltFrame(std::unique_ptr<CKeyFrame> kf) {
    EnsureState(kf.get());
    return AddFillingHole(m_AltFrames, m_AltFrameSlots, std::move(kf));
}
std::unique_ptr<CKeyFrame> CFunMovie::RemoveAltFrame(CKeyFrame* kf) { return TakeFirst(m_AltFrames, kf); }
int CFunMovie::FindAltFrameIndex(const CKeyFrame* kf) const { return IndexIn(m_AltFrames, kf); }
void CFunMovie::DeleteAltFrames() { DeleteBackward(m_AltFrames); }

// ================================================================ parent lists

namespace {
int AddParentOfKind(OwnedList<CShapeParent>& list, FreeSlotHint& hint, std::unique_ptr<CShapeParent> p, int kind) {
    // The number records which list the parent belongs to: 1 shape parents, 2 bones parents, 3
    // character glyph parents, 4 symbol glyph parents. It is set before the move, and a null
    // parent is still added as an empty slot.
    if (p) p->m_nListKind = kind;
    return AddFillingHole(list, hint, std::move(p));
}
}  // namespace

CShapeParent* CFunMovie::GetShapeParent(int i) const { return At(m_ShapeParents, i); }
void CFunMovie::ClearShapeParentMarks() {
    for (const auto& p : m_ShapeParents)
        if (p) p->m_bMark = 0;
}
int CFunMovie::AddShapeParent(std::unique_ptr<CShapeParent> p) {
    return AddParentOfKind(m_ShapeParents, m_ShapeParentSlots, std::move(p), 1);
}
void CFunMovie::AddShapeParents(std::vector<std::unique_ptr<CShapeParent>>&& parents) {
    // Room for the whole batch at once, growing as push_back would.
    if (const std::size_t need = m_ShapeParents.size() + parents.size(); need > m_ShapeParents.capacity())
        m_ShapeParents.reserve(std::max(need, 2 * m_ShapeParents.capacity()));
    // A reserve that moved the storage makes the hint stale, so the first add searches from the
    // start and the following ones continue from there. Null parents are skipped, whereas
    // AddShapeParent would store one as an empty slot.
    for (auto& p : parents) {
        if (!p) continue;
        p->m_nListKind = 1;
        AddFillingHole(m_ShapeParents, m_ShapeParentSlots, std::move(p));
    }
}
int CFunMovie::FindShapeParentIndex(const CShapeParent* p) const { return IndexIn(m_ShapeParents, p); }

std::unique_ptr<CShapeParent> CFunMovie::RemoveShapeParent(CShapeParent* p) { return TakeFirst(m_ShapeParents, p); }

namespace {
CShapeParent* ParentAtLevel(const OwnedList<CShapeParent>& list, int level) {
    for (auto& p : list) {
        if (p && p->GetLevel() == level) return p.get();
    }
    return nullptr;
}
}  // namespace

// Gives `b` the level of `a` and moves the parents from there up to just below `b` one level
// higher. With a = 2, x = 3 and b = 4, x goes to 4, a to 3 and then b to 2.
void CFunMovie::MoveShapeToDepth(CShapeParent* a, CShapeParent* b) {
    if (!a || !b) return;
    const int la = a->GetLevel();
    const int lb = b->GetLevel();
    // Runs from the top down so that a parent just raised is not met again. Going upwards, a would
    // move from 2 to 3 and could then be found at level 3 and moved once more.
    for (int level = lb - 1; level >= la; --level) {
        if (CShapeParent* p = ParentAtLevel(m_ShapeParents, level)) p->SetLevel(level + 1);
    }
    b->SetLevel(la);
}

CShapeParent* CFunMovie::GetBonesParent(int i) const { return At(m_BonesParents, i); }
int CFunMovie::AddBonesParent(std::unique_ptr<CShapeParent> p) {
    return AddParentOfKind(m_BonesParents, m_BonesParentSlots, std::move(p), 2);
}
int CFunMovie::FindBonesParentIndex(const CShapeParent* p) const { return IndexIn(m_BonesParents, p); }
// The key is compared with the parent's level. There is no early exit, so when several parents
// share a level the last one in the list wins.
CShapeParent* CFunMovie::FindBonesParentById(int key) const {
    CShapeParent* found = nullptr;
    for (auto& p : m_BonesParents) {
        if (p && p->GetLevel() == key) found = p.get();
    }
    return found;
}

CShapeParent* CFunMovie::GetCharGlyphParent(int i) const { return At(m_CharGlyphParents, i); }
int CFunMovie::AddCharGlyphParent(std::unique_ptr<CShapeParent> p) {
    return AddParentOfKind(m_CharGlyphParents, m_CharGlyphParentSlots, std::move(p), 3);
}
std::unique_ptr<CShapeParent> CFunMovie::RemoveCharGlyphParent(CShapeParent* p) {
    return TakeLast(m_CharGlyphParents, p);
}
int CFunMovie::FindCharGlyphParentIndex(const CShapeParent* p) const { return IndexIn(m_CharGlyphParents, p); }

CShapeParent* CFunMovie::GetSymbolGlyphParent(int i) const { return At(m_SymbolGlyphParents, i); }
int CFunMovie::AddSymbolGlyphParent(std::unique_ptr<CShapeParent> p) {
    return AddParentOfKind(m_SymbolGlyphParents, m_SymbolGlyphParentSlots, std::move(p), 4);
}
int CFunMovie::FindSymbolGlyphParentIndex(const CShapeParent* p) const { return IndexIn(m_SymbolGlyphParents, p); }

// The copy lookups give positions in the copy lists, not in the movie's own lists, so the two
// kinds of index must not be mixed.
int CFunMovie::GetCopyCharGlyphParentIndex(const CShapeParent* p) const {
    return IndexIn(m_CopyLists.charGlyphParents, p);
}
int CFunMovie::GetCopyParentIndex(const CShapeParent* p) const { return IndexIn(m_CopyLists.symbolGlyphParents, p); }
int CFunMovie::GetCopyShapeFontIndex(const CShapeFont* f) const { return IndexIn(m_CopyLists.shapeFonts, f); }
int CFunMovie::GetCopyGlyphHolderIndex(const CGlyphHolder* h) const { return IndexIn(m_CopyLists.glyphHolders, h); }
int CFunMovie::GetCopyShapeBitmapIndex(const CShapeBitmap* b) const { return IndexIn(m_CopyLists.shapeBitmaps, b); }
int CFunMovie::GetCopySoundIndex(const CSwfSound* s) const { return IndexIn(m_CopyLists.sounds, s); }

void CFunMovie::InsertRelinkParent(int i, CShapeParent* p) {
    i = std::clamp(i, 0, GetRelinkParentCount());
    m_RelinkParents.insert(m_RelinkParents.begin() + i, p);
}

// A parent not yet listed goes right behind `previous`, or to the front when `previous` is not
// listed either, as prev + 1 is then 0. A listed parent moves only if it stands before `previous`;
// one that already comes later keeps its place, even if not adjacent.
void CFunMovie::PlaceParentAfter(CShapeParent* p, CShapeParent* previous) {
    if (!p) return;
    const int at = IndexIn(m_RelinkParents, p);
    const int prev = IndexIn(m_RelinkParents, previous);
    if (at < 0) {
        InsertRelinkParent(prev + 1, p);
        return;
    }
    // For [p, x, previous] the indexes are 0 and 2. Erasing p leaves `previous` at 1, so inserting
    // at the old index 2 gives [x, previous, p].
    if (prev >= 0 && at < prev) {
        m_RelinkParents.erase(m_RelinkParents.begin() + at);
        // `previous` moved down by one when p stood before it.
        InsertRelinkParent(prev, p);
    }
}

// ================================================================ other object lists

CShapeFont* CFunMovie::GetShapeFont(int i) const { return At(m_ShapeFonts, i); }
int CFunMovie::AddShapeFont(std::unique_ptr<CShapeFont> f) {
    return AddFillingHole(m_ShapeFonts, m_ShapeFontSlots, std::move(f));
}
std::unique_ptr<CShapeFont> CFunMovie::RemoveShapeFont(CShapeFont* f) { return TakeLast(m_ShapeFonts, f); }
int CFunMovie::FindShapeFontIndex(const CShapeFont* f) const { return IndexIn(m_ShapeFonts, f); }

CShapeFont* CFunMovie::FindShapeFont(const std::string& name, int weight, int italic, unsigned char charSet,
                                     int heightMode, int smallText, int styleFlag) const {
    // A font matches only when all seven properties are equal, so the same name with another
    // weight or height mode counts as a different font.
    for (auto& f : m_ShapeFonts) {
        if (f && f->GetName() == name && f->GetWeight() == weight && f->GetItalic() == italic &&
            f->GetCharSet() == charSet && f->GetHeightMode() == heightMode && f->IsSmallText() == smallText &&
            f->GetStyleFlag() == styleFlag) {
            return f.get();
        }
    }
    return nullptr;
}

CGlyphHolder* CFunMovie::GetGlyphHolder(int i) const { return At(m_GlyphHolders, i); }
int CFunMovie::AddGlyphHolder(std::unique_ptr<CGlyphHolder> h) {
    return AddFillingHole(m_GlyphHolders, m_GlyphHolderSlots, std::move(h));
}
int CFunMovie::FindGlyphHolderIndex(const CGlyphHolder* h) const { return IndexIn(m_GlyphHolders, h); }
std::unique_ptr<CGlyphHolder> CFunMovie::RemoveGlyphHolder(CGlyphHolder* h) { return TakeLast(m_GlyphHolders, h); }

CShapeBitmap* CFunMovie::GetShapeBitmap(int i) const { return At(m_ShapeBitmaps, i); }
int CFunMovie::AddShapeBitmap(std::unique_ptr<CShapeBitmap> b) {
    return AddFillingHole(m_ShapeBitmaps, m_ShapeBitmapSlots, std::move(b));
}
std::unique_ptr<CShapeBitmap> CFunMovie::RemoveShapeBitmap(CShapeBitmap* b) { return TakeLast(m_ShapeBitmaps, b); }
int CFunMovie::FindShapeBitmapIndex(const CShapeBitmap* b) const { return IndexIn(m_ShapeBitmaps, b); }
// The path is compared as written, so two spellings of the same file do not match.
CShapeBitmap* CFunMovie::FindShapeBitmapByFileName(const std::string& path) const {
    for (auto& b : m_ShapeBitmaps) {
        if (b && b->GetFileName() == path) return b.get();
    }
    return nullptr;
}

CSwfSound* CFunMovie::GetSound(int i) const { return At(m_Sounds, i); }
int CFunMovie::AddSound(std::unique_ptr<CSwfSound> s) { return AddFillingHole(m_Sounds, m_SoundSlots, std::move(s)); }
int CFunMovie::FindSoundIndex(const CSwfSound* s) const { return IndexIn(m_Sounds, s); }
CSwfSound* CFunMovie::FindSoundByName(const std::string& path) const {
    for (auto& s : m_Sounds) {
        if (s && s->GetFileName() == path) return s.get();
    }
    return nullptr;
}
std::unique_ptr<CSwfSound> CFunMovie::RemoveSound(CSwfSound* s) { return TakeLast(m_Sounds, s); }

CTweenShape* CFunMovie::GetTween(int i) const { return At(m_Tweens, i); }

void CFunMovie::AddTween(std::unique_ptr<CTweenShape> t) {
    // The list is sized before the tweens of a frame are made; a tween beyond
    // that size is appended rather than written past the end.
    if (m_nTweens >= 0 && m_nTweens < GetTweenCount()) {
        m_Tweens[static_cast<std::size_t>(m_nTweens)] = std::move(t);
    } else {
        m_Tweens.push_back(std::move(t));
    }
    // Advances after an append too, which keeps it at the end of the list. After ResetTweens(3),
    // three adds fill slots 0 to 2 and a fourth is appended at 3.
    ++m_nTweens;
}

void CFunMovie::ResetTweens(int n) {
    // With n of 0 or less the old tweens stay in the list, and later AddTween calls replace them
    // one by one from the start.
    if (n > 0) {
        DeleteBackward(m_Tweens);
        m_Tweens.resize(static_cast<std::size_t>(n));
    }
    m_nTweens = 0;
}

// ================================================================ states of all key frames

void CFunMovie::ClearAllStateKinds() {
    for (auto& kf : m_KeyFrames) {
        if (kf) kf->ClearStateKinds();
    }
}

void CFunMovie::TrimAllStates(int keep) {
    for (auto& kf : m_KeyFrames) {
        if (kf) kf->TrimStates(keep);
    }
}

// ================================================================ utilities

void CFunMovie::RescaleTweenCounts(int oldRate, int newRate) {
    // An old rate of 0 would divide by zero below.
    if (!m_pDocument || oldRate == 0) return;
    for (auto& kf : m_KeyFrames) {
        if (!kf || kf->GetTweenUnit() != 1) continue;
        const int t = kf->GetTweenCountFor(*m_pDocument);
        // Scaling t + 1 instead of t keeps (t + 1) / rate the same. Going from 12 to 24, a count
        // of 11 becomes 12 * 2 - 1 = 23; going back gives 11 again.
        double scaled = (static_cast<double>(t) + 1.0) * (static_cast<double>(newRate) / oldRate) - 1.0;
        // Limited before the cast, because converting a double beyond the range of int is
        // undefined. The cast drops the fraction, so 4.5 becomes 4.
        int n = scaled > 2147483647.0 ? 2147483647 : static_cast<int>(scaled);
        if (n < 0) n = 0;
        kf->SetTweenCount(n, *m_pDocument);
    }
}

// Makes the next add to each of these lists search from the start. This is needed after entries
// were emptied in place, which a hint cannot notice.
void CFunMovie::ForgetFreeSlots() {
    for (FreeSlotHint* hint :
         {&m_KeyFrameSlots, &m_AltFrameSlots, &m_ShapeParentSlots, &m_BonesParentSlots, &m_CharGlyphParentSlots,
          &m_SymbolGlyphParentSlots, &m_ShapeFontSlots, &m_GlyphHolderSlots, &m_ShapeBitmapSlots, &m_SoundSlots})
        *hint = {};
}

void CFunMovie::GetLibraryOffset(float& dx, float& dy) const {
    dx = m_bMainMovie ? 0.0f : -304.5f;
    dy = m_bMainMovie ? 0.0f : -203.0f;
}

// The offset is added to the present positions, so a second call would shift the shapes again. The
// main movie has no offset and returns at once.
void CFunMovie::ShiftAltFramesForNestedMovie() {
    if (m_bMainMovie) return;
    float dx = 0.0f, dy = 0.0f;
    GetLibraryOffset(dx, dy);
    for (auto& kf : m_AltFrames) {
        if (!kf) continue;
        for (int i = 0; i < kf->GetShapeCount(); ++i) {
            if (ShapeByFrame* s = kf->GetShape(i)) s->MoveBy(dx, dy);
        }
    }
}

void CFunMovie::ConvertRotationPointsToStage(PointI viewOrigin, float zoom) {
    if (zoom == 0.0f) return;
    for (auto& p : m_ShapeParents) {
        // A pivot of (-1, -1) is taken as not set and kept, since converting it would turn it into
        // an ordinary point.
        if (!p || (p->m_Pivot.x == -1.0f && p->m_Pivot.y == -1.0f)) continue;
        // Takes off the view origin, then the zoom: a pivot at 250 with the origin at 50 and a
        // zoom of 2 becomes 100.
        p->m_Pivot.x = (p->m_Pivot.x - static_cast<float>(viewOrigin.x)) / zoom;
        p->m_Pivot.y = (p->m_Pivot.y - static_cast<float>(viewOrigin.y)) / zoom;
    }
}

void CFunMovie::NotifyCurrentFrameShapes() {
    CKeyFrame* kf = GetCurrentKeyFrame();
    if (!kf) return;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        if (ShapeByFrame* s = kf->GetShape(i)) s->BeforeCommand();
    }
}

// Lists direct children only. A movie used by several parents appears once for each of them.
std::vector<CFunMovie*> CFunMovie::GetNestedMovies() const {
    std::vector<CFunMovie*> out;
    for (const OwnedList<CShapeParent>* list : {&m_ShapeParents, &m_SymbolGlyphParents}) {
        for (auto& p : *list) {
            if (!p) continue;
            if (CFunMovie* m = p->GetNestedMovie()) out.push_back(m);
        }
    }
    return out;
}

void CFunMovie::ContainsMovieImpl(const CFunMovie* movie, int& found, std::vector<const CFunMovie*>& seen) const {
    // Tested before the `seen` check, so a movie counts as containing itself.
    if (this == movie) found = 1;
    // Stops the recursion when movies refer to each other in a circle, and saves walking a movie
    // again that several parents share.
    if (std::find(seen.begin(), seen.end(), this) != seen.end()) return;
    seen.push_back(this);
    for (CFunMovie* nested : GetNestedMovies()) nested->ContainsMovieImpl(movie, found, seen);
}

// `found` is set to 1 on a match and otherwise left alone, so the caller must set it to 0 first.
void CFunMovie::ContainsMovie(const CFunMovie* movie, int& found) const {
    std::vector<const CFunMovie*> seen;
    ContainsMovieImpl(movie, found, seen);
}

namespace {

bool IsStateOfMovie(const ShapeByFrame* s, const CFunMovie* movie) {
    const ShapeSymbol* symbol = s ? s->Symbol() : nullptr;
    return symbol && symbol->IsStateOfMovie(movie);
}

}  // namespace

// Looks at the loose parsed shapes as well as those inside parsed key frames. The movie's regular
// key frames are not searched.
bool CFunMovie::IsReferencedByParsedObjects(const CFunMovie* movie) const {
    if (!movie) return 0;
    for (auto& s : m_Parsed.Shapes()) {
        if (IsStateOfMovie(s.get(), movie)) return 1;
    }
    for (auto& kf : m_Parsed.KeyFrames()) {
        if (!kf) continue;
        for (int i = 0; i < kf->GetShapeCount(); ++i) {
            if (IsStateOfMovie(kf->GetShape(i), movie)) return 1;
        }
    }
    return 0;
}

void CFunMovie::CleanUpObjects() {
    PurgeUnusedVertexParents();
    PurgeUnreferencedObjects();
    MergeDuplicateSounds();
    MergeDuplicateFonts();
    MergeDuplicateBitmaps();
}

// ================================================================ holder

MovieHandle MakeMovie(std::unique_ptr<CFunMovie> movie) {
    if (!movie) movie = std::make_unique<CFunMovie>();
    // The deleter runs when the last handle goes. Contents are deleted first, while the movie is
    // still a complete object.
    return MovieHandle(movie.release(), [](CFunMovie* m) {
        m->DeleteContents();
        delete m;
    });
}

CFunMovieHolder::~CFunMovieHolder() {
    // A movie that outlives this holder must not keep child holders linked to it.
    if (m_Movie && m_Movie.use_count() > 1) UnlinkChildHolders();
}

// Each use of the holder is also counted on the movie it has at that moment; Release takes both
// back.
void CFunMovieHolder::AddRef() {
    ++m_nUseCount;
    if (m_Movie) m_Movie->AddUse();
}

void CFunMovieHolder::Release() {
    --m_nUseCount;
    if (m_Movie) m_Movie->DropUse();
}

void CFunMovieHolder::SetMovie(MovieHandle movie) {
    // Setting the same movie again must leave the use counts as they are.
    if (movie == m_Movie) return;
    if (m_Movie) m_Movie->DropUse();
    // Must come before the move, which leaves `movie` empty.
    if (movie) movie->AddUse();
    m_Movie = std::move(movie);
}

// `path` contains the holders from the starting one down to this one, not every holder visited. If
// B and C both have the child D, it is visited under each, and its parent is the one that linked
// it last.
void CFunMovieHolder::LinkChildHoldersImpl(std::vector<const CFunMovieHolder*>& path) {
    if (!m_Movie) return;
    if (std::find(path.begin(), path.end(), this) != path.end()) return;
    path.push_back(this);
    for (auto& p : m_Movie->m_ShapeParents) {
        if (!p || !p->Is(KindTrait::SpriteLike)) continue;
        CFunMovieHolder* child = p->GetHolder();
        if (!child || child == this) continue;
        // A holder already on the path would close a cycle of parents.
        if (std::find(path.begin(), path.end(), child) != path.end()) continue;
        child->SetParent(this);
        child->LinkChildHoldersImpl(path);
    }
    // Taking this holder off again lets another branch reach it, while a holder above itself is
    // still refused.
    path.pop_back();
}

void CFunMovieHolder::LinkChildHolders() {
    std::vector<const CFunMovieHolder*> path;
    LinkChildHoldersImpl(path);
}

// Clears the parent of the direct children only; links further down stay as they are.
void CFunMovieHolder::UnlinkChildHolders() {
    if (!m_Movie) return;
    for (auto& p : m_Movie->m_ShapeParents) {
        if (!p || !p->Is(KindTrait::SpriteLike)) continue;
        if (CFunMovieHolder* child = p->GetHolder()) child->SetParent(nullptr);
    }
}

void CFunMovieHolder::GetDisplayName(std::string& out, bool inSymbolEditing,
                                     const CFunMovieHolder* recordedHolder) const {
    // While a symbol is edited, the recorded holder and its direct parent both show the main
    // movie's name.
    if (inSymbolEditing && recordedHolder && (recordedHolder == this || recordedHolder->GetParent() == this)) {
        out = kMainMovieName;
        return;
    }
    if (m_pParent) {
        CFunMovie* movie = m_pParent->GetMovie();
        if (!movie) return;
        // The name belongs to the shape parent that has this holder, so it is searched for in the
        // parent's movie. If none has it, or the parent has no movie, `out` keeps what the caller
        // put in.
        for (auto& p : movie->m_ShapeParents) {
            if (p && p->GetHolder() == this) {
                out = p->GetName();
                return;
            }
        }
        return;
    }
    out = kMainMovieName;
}

}  // namespace glim
