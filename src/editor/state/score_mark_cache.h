#pragma once
// What the shape rows of the score read from every key frame of the scene: which shape parents
// each key frame shows (the first state of each, nested states included) and whether that state
// is selected. Kept between two builds, so that a build after a change walks only the key frames
// whose shape lists changed and reads again only the selection of the shapes whose states were
// selected or deselected since.
//
// A key frame's column is reused while its current shape list keeps its change stamp
// (FrameShapeList::ChangeStamp) and no state anywhere took another parent in place
// (change_stamp::LastParentChange); a key frame holding a container state (a group) is walked
// at every build, since its members' lists do not report their changes. A parent's selection is
// read again when its selection count (CShapeParent::m_nSelectionChanges) moved. The "selected in
// all frames" flag of a parent is not cached: the rows apply it when they are made.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace glim {
class CFunMovie;
class CKeyFrame;
class CShapeParent;
class FrameState;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor::score {

class ScoreMarkCache {
public:
    // Per column: 0 the shape is absent, 1 present, 2 present with its own selected flag set.
    // The rows made from the marks share them instead of copying (a build then allocates almost
    // nothing per shape); whichever side changes shared marks copies them first.
    using MarkVector = std::vector<unsigned char>;
    struct ShapeMarks {
        const CShapeParent* parent = nullptr;
        std::shared_ptr<MarkVector> shared;
        const MarkVector& Marks() const { return *shared; }
        int first = -1, last = -1;  // the first and last column present; -1 when none
        std::uint32_t selectionCount = 0;
        bool boundsStale = false;
    };

    // Brings the marks up to date with the key frames [start, end) of the movie.
    void Update(CFunMovie& movie, int start, int end);
    // The marks of a parent; null when no key frame of the range shows it.
    const ShapeMarks* Find(const CShapeParent* parent) const;
    void Clear();

    // What the last Update did: key frames walked, parents whose selection was read again.
    int WalkedColumns() const { return m_nWalked; }
    int RereadShapes() const { return m_nReread; }

private:
    struct Entry {
        int shape;  // index into m_Shapes
        ShapeByFrame* state;
    };
    struct Column {
        const CKeyFrame* keyFrame = nullptr;
        const FrameState* state = nullptr;
        std::uint64_t stamp = 0;     // 0: never read, or read from a key frame walked every time
        std::vector<Entry> entries;  // sorted by shape
    };

    int ShapeIndex(const CShapeParent* parent);
    // The marks of a shape, copied first when a row still shares them.
    static MarkVector& Writable(ShapeMarks& s);
    void ReadColumn(int column, const CKeyFrame* keyFrame);
    void RereadSelection(int shape);

    const CFunMovie* m_pMovie = nullptr;
    int m_nStart = 0, m_nEnd = 0;
    std::uint64_t m_nParentChange = 0;
    std::vector<Column> m_Columns;
    std::vector<ShapeMarks> m_Shapes;
    std::unordered_map<const CShapeParent*, int> m_Index;
    int m_nWalked = 0, m_nReread = 0;
};

}  // namespace glim::editor::score
