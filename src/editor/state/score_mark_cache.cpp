/*
 * Keeps a table of marks with one column for each key frame of a range and one row for each shape
 * parent met there. Update drives it: it starts afresh when the range or the parents changed, has
 * ReadColumn walk the columns that no longer match their key frame, then rereads moved selections
 * and lastly repairs the stale bounds. Column entries, m_Index and m_Shapes refer to each other by
 * index, so a shape keeps its place until Clear drops them all together.
 */
#include "editor/state/score_mark_cache.h"

#include <algorithm>

#include "model/movie/frame_state.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/change_stamp.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/state_walk.h"

namespace glim::editor::score {
namespace {

// Shapes that left every key frame keep their (empty) place until this many have gathered and
// they are more than the live ones; then the cache starts again.
constexpr std::size_t kDeadShapesBeforeReset = 1024;

}  // namespace

// Rows that still share a mark vector keep it alive through their own shared pointer.
void ScoreMarkCache::Clear() {
    m_pMovie = nullptr;
    m_nStart = m_nEnd = 0;
    m_nParentChange = 0;
    m_Columns.clear();
    m_Shapes.clear();
    m_Index.clear();
}

// A shape that left every column is still in m_Index, with first at -1, and counts as not found.
// The pointer leads into m_Shapes, so it must not be kept across the next Update, which may grow
// or clear that vector.
const ScoreMarkCache::ShapeMarks* ScoreMarkCache::Find(const CShapeParent* parent) const {
    const auto it = m_Index.find(parent);
    if (it == m_Index.end()) return nullptr;
    const ShapeMarks& s = m_Shapes[static_cast<std::size_t>(it->second)];
    return s.first >= 0 ? &s : nullptr;
}

// Copying gives the cache a vector of its own, while the rows that hold the old one go on showing
// the marks they were built with.
ScoreMarkCache::MarkVector& ScoreMarkCache::Writable(ShapeMarks& s) {
    if (s.shared.use_count() > 1) s.shared = std::make_shared<MarkVector>(*s.shared);
    return *s.shared;
}

// A new shape may make m_Shapes grow and move, so a ShapeMarks reference taken before this call
// must not be used after it. The parent's selection count is stored at once because the walk that
// adds the shape reads its flags itself; Update then has no need to read them again.
int ScoreMarkCache::ShapeIndex(const CShapeParent* parent) {
    const auto [it, added] = m_Index.try_emplace(parent, static_cast<int>(m_Shapes.size()));
    if (added) {
        ShapeMarks s;
        s.parent = parent;
        s.shared = std::make_shared<MarkVector>(m_Columns.size(), 0);
        s.selectionCount = parent->m_nSelectionChanges;
        m_Shapes.push_back(std::move(s));
    }
    return it->second;
}

// Takes the column's old marks back through its entries, then walks the key frame for new ones.
// With a null key frame the column just ends up empty.
void ScoreMarkCache::ReadColumn(int column, const CKeyFrame* keyFrame) {
    Column& col = m_Columns[static_cast<std::size_t>(column)];
    const auto c = static_cast<std::size_t>(column);
    for (const Entry& e : col.entries) {
        ShapeMarks& s = m_Shapes[static_cast<std::size_t>(e.shape)];
        Writable(s)[c] = 0;
        // Only a mark taken from either end moves the bounds inward.
        if (column == s.first || column == s.last) s.boundsStale = true;
    }
    col.entries.clear();
    col.keyFrame = keyFrame;
    col.state = keyFrame ? keyFrame->GetCurrentState() : nullptr;
    col.stamp = col.state ? col.state->m_Shapes.ChangeStamp() : 0;
    if (!keyFrame) return;
    ++m_nWalked;
    col.entries.reserve(static_cast<std::size_t>(keyFrame->GetShapeCount()));
    bool holdsContainer = false;
    for (int i = 0; i < keyFrame->GetShapeCount(); ++i) {
        ShapeByFrame* top = keyFrame->GetShape(i);
        if (!top) continue;
        ForEachStateDeep(*top, [&](ShapeByFrame& state) {
            if (state.Members()) holdsContainer = true;
            const CShapeParent* parent = state.GetShapeParent();
            if (!parent) return;
            const int index = ShapeIndex(parent);
            ShapeMarks& s = m_Shapes[static_cast<std::size_t>(index)];
            if (s.Marks()[c] != 0) return;  // the first state of the shape in the key frame decides
            Writable(s)[c] = state.m_bSelected ? 2 : 1;
            // Stale bounds are left alone here, since the end of Update works them out from the
            // marks. Otherwise they only widen: a shape at 3..5 that turns up in column 7 becomes
            // 3..7, and a new one goes from -1, -1 to 7, 7.
            if (!s.boundsStale) {
                s.first = s.first < 0 ? column : std::min(s.first, column);
                s.last = std::max(s.last, column);
            }
            col.entries.push_back({index, &state});
        });
    }
    // Members of a container do not tell the list of their changes: such a key frame is walked
    // at every update.
    if (holdsContainer) col.stamp = 0;
    // RereadSelection finds a shape's entry by binary search, which needs this order.
    std::sort(col.entries.begin(), col.entries.end(), [](const Entry& a, const Entry& b) { return a.shape < b.shape; });
}

// Goes through the stored state pointers without walking any key frame. Marks only change between
// 1 and 2, so the bounds stay right.
void ScoreMarkCache::RereadSelection(int shape) {
    ShapeMarks& s = m_Shapes[static_cast<std::size_t>(shape)];
    ++m_nReread;
    MarkVector& marks = Writable(s);
    for (std::size_t c = 0; c < marks.size(); ++c) {
        if (marks[c] == 0) continue;
        const std::vector<Entry>& entries = m_Columns[c].entries;
        const auto it = std::lower_bound(entries.begin(), entries.end(), shape,
                                         [](const Entry& e, int value) { return e.shape < value; });
        if (it != entries.end() && it->shape == shape) marks[c] = it->state->m_bSelected ? 2 : 1;
    }
}

void ScoreMarkCache::Update(CFunMovie& movie, int start, int end) {
    m_nWalked = m_nReread = 0;
    const std::uint64_t parentChange = change_stamp::LastParentChange();
    const std::size_t dead = static_cast<std::size_t>(
        std::count_if(m_Shapes.begin(), m_Shapes.end(), [](const ShapeMarks& s) { return s.first < 0; }));
    // With 1500 dead shapes, a total of 2800 starts the cache again (3000 > 2800), while a total
    // of 4000 keeps it.
    if (&movie != m_pMovie || start != m_nStart || end != m_nEnd || parentChange != m_nParentChange ||
        (dead > kDeadShapesBeforeReset && dead * 2 > m_Shapes.size())) {
        Clear();
        m_pMovie = &movie;
        m_nStart = start;
        m_nEnd = end;
        m_nParentChange = parentChange;
        m_Columns.resize(static_cast<std::size_t>(std::max(end - start, 0)));
    }
    const int count = movie.GetKeyFrameCount();
    for (int c = 0; c < static_cast<int>(m_Columns.size()); ++c) {
        const int f = start + c;
        const CKeyFrame* kf = f >= 0 && f < count ? movie.GetKeyFrame(f) : nullptr;
        const Column& col = m_Columns[static_cast<std::size_t>(c)];
        const FrameState* state = kf ? kf->GetCurrentState() : nullptr;
        // A stamp of 0 never passes this test, which is how key frames with containers get walked
        // each time.
        if (col.keyFrame == kf && col.state == state && col.stamp != 0 && state &&
            col.stamp == state->m_Shapes.ChangeStamp())
            continue;
        if (!kf && !col.keyFrame) continue;
        ReadColumn(c, kf);
    }
    // The shapes whose states were selected or deselected since: only live parents are asked.
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        // Runs after the columns are read, so the entries hold current state pointers when the
        // selection is read through them.
        const CShapeParent* p = movie.GetShapeParent(i);
        const auto it = p ? m_Index.find(p) : m_Index.end();
        if (it == m_Index.end()) continue;
        ShapeMarks& s = m_Shapes[static_cast<std::size_t>(it->second)];
        if (s.selectionCount == p->m_nSelectionChanges) continue;
        s.selectionCount = p->m_nSelectionChanges;
        RereadSelection(it->second);
    }
    for (ShapeMarks& s : m_Shapes) {
        if (!s.boundsStale) continue;
        s.boundsStale = false;
        const auto present = [](unsigned char m) { return m != 0; };
        const MarkVector& marks = s.Marks();
        const auto first = std::find_if(marks.begin(), marks.end(), present);
        if (first == marks.end()) {
            s.first = s.last = -1;
            continue;
        }
        s.first = static_cast<int>(first - marks.begin());
        // For marks 0 1 2 0 the reverse search stops at index 2, its base() is index 3, and
        // subtracting 1 gives 2 again.
        s.last = static_cast<int>(std::find_if(marks.rbegin(), marks.rend(), present).base() - marks.begin()) - 1;
    }
}

}  // namespace glim::editor::score
