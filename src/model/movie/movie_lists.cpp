/*
 * Keeps the working lists of a movie and controls who owns their entries and in which order they
 * die. The copy lists hold plain pointers and own nothing, while parsed objects and stashed frames
 * are owned and leave by being moved out or deleted. Owned lists are emptied by popping from the
 * back, since a vector's own clear promises no order of destruction.
 */
#include "model/movie/movie_lists.h"

#include <algorithm>
#include <utility>

#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

template <class T>
T* EntryOrNull(const OwnedList<T>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(i)].get();
}

template <class T>
void DeleteFromLast(OwnedList<T>& list) {
    while (!list.empty()) list.pop_back();
}

// A repeated object keeps its first position, so its place in the numbering of the write does not
// shift; null is ignored.
template <class T>
void AddIfAbsent(RefList<T>& list, T* object) {
    if (object && std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

}  // namespace

// ================================================================ copy lists

void MovieCopyLists::Clear() {
    sounds.clear();
    shapeBitmaps.clear();
    charGlyphParents.clear();
    shapeFonts.clear();
    symbolGlyphParents.clear();
    glyphHolders.clear();
    bonesParents.clear();
    shapeParents.clear();
}

void MovieCopyLists::AddParentOnce(CShapeParent* p) {
    if (!p) return;
    // The parent's own list kind picks the list. Kinds 2, 3 and 4 have lists of their own and any
    // other value lands in shapeParents.
    switch (p->m_nListKind) {
        case 2:
            AddIfAbsent(bonesParents, p);
            break;
        case 3:
            AddIfAbsent(charGlyphParents, p);
            break;
        case 4:
            AddIfAbsent(symbolGlyphParents, p);
            break;
        default:
            AddIfAbsent(shapeParents, p);
            break;
    }
}

// ================================================================ parsed objects

ParsedObjects::ParsedObjects() = default;
// Spelled out so that loose shapes go before key frames, each list from its last entry.
ParsedObjects::~ParsedObjects() {
    DeleteShapes();
    DeleteKeyFrames();
}

ShapeByFrame* ParsedObjects::GetShape(int i) const { return EntryOrNull(m_Shapes, i); }
CKeyFrame* ParsedObjects::GetKeyFrame(int i) const { return EntryOrNull(m_KeyFrames, i); }
void ParsedObjects::AddShape(std::unique_ptr<ShapeByFrame> shape) { m_Shapes.push_back(std::move(shape)); }
void ParsedObjects::AddKeyFrame(std::unique_ptr<CKeyFrame> kf) { m_KeyFrames.push_back(std::move(kf)); }
// The exchange leaves the member empty and gives the entries to the caller, so a second call
// returns an empty list.
OwnedList<ShapeByFrame> ParsedObjects::TakeShapes() { return std::exchange(m_Shapes, {}); }
OwnedList<CKeyFrame> ParsedObjects::TakeKeyFrames() { return std::exchange(m_KeyFrames, {}); }
void ParsedObjects::DeleteShapes() { DeleteFromLast(m_Shapes); }
void ParsedObjects::DeleteKeyFrames() { DeleteFromLast(m_KeyFrames); }

// With a mark of 2 shapes, a read that brought the list to 5 loses the last 3; a list no longer
// than its mark is left alone.
void ParsedObjects::TruncateTo(Mark mark) {
    while (m_KeyFrames.size() > mark.keyFrames) m_KeyFrames.pop_back();
    while (m_Shapes.size() > mark.shapes) m_Shapes.pop_back();
}

// ================================================================ frame stash

FrameStash::FrameStash() = default;
FrameStash::~FrameStash() { Delete(); }

void FrameStash::PutAside(OwnedList<CKeyFrame>& frames) {
    // Runs before the move, so `frames` must not be the stash's own list: its entries would be
    // deleted here.
    Delete();
    for (auto& kf : frames) m_Frames.push_back(std::move(kf));
    // Only emptied pointers remain after the moves; clearing removes them and deletes no key
    // frame.
    frames.clear();
}

void FrameStash::MoveBackInto(OwnedList<CKeyFrame>& frames) {
    for (auto& kf : m_Frames) frames.push_back(std::move(kf));
    m_Frames.clear();
}

void FrameStash::Delete() { DeleteFromLast(m_Frames); }

}  // namespace glim
