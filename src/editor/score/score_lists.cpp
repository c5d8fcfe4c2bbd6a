/*
 * Keeps the score's row lists and turns painting and mouse input into changes of the document. A
 * base list shows shapes and selects them, one derived list shows effect spans that can be
 * stretched, and the other shows action and sound marks that can be edited, moved or removed.
 * Painting sets each drawn row's rectangle and drops that row's old hit areas; the mouse handlers
 * then test positions against the areas the lists hold. Those areas point at rows the list owns,
 * so they must not outlive them. The press and move handlers first rebuild stale rows and give up
 * that event, so a position is not matched against outdated rows.
 */
#include "editor/score/score_lists.h"

#include <algorithm>
#include <cmath>

#include "actions/action.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/score/score_window.h"
#include "editor/state/main_window_services.h"
#include "editor/state/score_state.h"
#include "editor/state/selection_state.h"
#include "model/effect/effect.h"
#include "model/movie/effect_frames.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/state_walk.h"
#include "render/canvas/device_context.h"
#include "render/canvas/raster_canvas.h"

namespace glim::editor::score {
namespace {

constexpr const char* kRemoveActionQuestion = "Are you sure you want to remove the action?";
constexpr const char* kRemoveSoundQuestion = "Are you sure you want to remove the sound?";

// A group's nesting is never deeper than this in a document the program reads.
constexpr int kMaxGroupDepth = 256;

// Drops the areas whose row shows the given shape; an area without a row stays. It reads through
// m_pRow, so the rows must still exist when it runs.
template <class Area>
void EraseAreasOf(std::vector<std::unique_ptr<Area>>& areas, const CShapeParent* shape) {
    // Counting down keeps the indexes still to be visited valid, since an erase only moves the
    // elements after it.
    for (std::size_t i = areas.size(); i-- > 0;)
        if (areas[i]->m_pRow && areas[i]->m_pRow->GetShape() == shape)
            areas.erase(areas.begin() + static_cast<long>(i));
}

// Returns the first area in list order that contains the point, so an earlier area wins where two
// overlap. The pointer stays owned by the vector and dies when the next draw erases that area.
template <class Area>
Area* AreaAt(const std::vector<std::unique_ptr<Area>>& areas, int x, int y) {
    for (const auto& a : areas)
        if (a->m_Rect.Contains({x, y})) return a.get();
    return nullptr;
}

// The x offset of a shape's kind icon in the kind-icon strip; -1 for none.
int KindIconOf(const CShapeParent& s) {
    // The first trait that answers decides the icon, so the order of the tests matters for a shape
    // that has more than one. Offsets are multiples of the 10-pixel cell: 50 is the sixth cell of
    // the strip.
    if (s.Is(KindTrait::Button)) return 0;
    if (s.Is(KindTrait::TextField)) return 50;
    if (s.Is(KindTrait::Text)) return 10;
    if (s.Is(KindTrait::EmbeddedSwf)) return 30;
    if (s.Is(KindTrait::Flv) || s.Is(KindTrait::FlvSprite)) return 40;
    if (s.Is(KindTrait::Component)) return 150;
    if (s.Is(KindTrait::SpriteLike)) return 20;
    return -1;
}

}  // namespace

// Finds the shape's state in one key frame, looking inside nested states too. Null means that the
// shape does not appear in that key frame.
ShapeByFrame* FindShapeState(const CKeyFrame& keyFrame, const CShapeParent* shape) {
    for (int i = 0; i < keyFrame.GetShapeCount(); ++i) {
        ShapeByFrame* top = keyFrame.GetShape(i);
        if (!top) continue;
        ShapeByFrame* found = nullptr;
        // The callback returns nothing and so cannot end the walk; testing found keeps the first
        // match and ignores later ones.
        ForEachStateDeep(*top, [&](ShapeByFrame& s) {
            if (!found && s.GetShapeParent() == shape) found = &s;
        });
        if (found) return found;
    }
    return nullptr;
}

// Counts the groups around a shape: 0 for a shape outside any group, 2 for one in a group within a
// group. The limit ends the loop even if the chain of groups were to lead back to itself.
int GroupDepth(const CShapeParent& shape) {
    int depth = 0;
    for (const CShapeParent* g = shape.m_pEnclosingGroup; g && depth < kMaxGroupDepth; g = g->m_pEnclosingGroup)
        ++depth;
    return depth;
}

// ==== SelectionScoreList ====

SelectionScoreList::~SelectionScoreList() = default;

// The list takes ownership of the row and destroys it with the others.
void SelectionScoreList::AddRow(std::unique_ptr<ScoreItem> row) { m_Rows.push_back(std::move(row)); }

void SelectionScoreList::ReserveRows(int n) {
    if (n > 0) m_Rows.reserve(static_cast<std::size_t>(n));
}

// Removes empty slots and keeps the order of the rest. Later rows move down, so a row index taken
// before this call may name another row afterwards.
void SelectionScoreList::CompactRows() {
    std::erase_if(m_Rows, [](const std::unique_ptr<ScoreItem>& r) { return !r; });
}

void SelectionScoreList::DeleteAllRows() {
    while (!m_Rows.empty()) m_Rows.pop_back();
}

// Returns null for an index out of range as well as for an empty slot, so the -1 from LineAt can
// be passed straight in and one null test covers every case.
ScoreItem* SelectionScoreList::GetRow(int i) const {
    return i < 0 || i >= GetRowCount() ? nullptr : m_Rows[static_cast<std::size_t>(i)].get();
}

// The hit areas go first because they hold plain pointers to the rows deleted next.
void SelectionScoreList::ResetContent() {
    DeleteHitAreas();
    DeleteAllRows();
}

void SelectionScoreList::DeleteHitAreas() {
    m_ExpandBoxes.clear();
    m_CollapseBoxes.clear();
    m_MarkAreas.clear();
}

int SelectionScoreList::GetSelectedRowCount() const { return static_cast<int>(GetSelectedRows().size()); }

// Selection is not stored in the rows: it is read from the in-frame mark on each row's shape, so
// the answer is only as fresh as the last RefreshScoreMarks. The indexes come out in ascending
// order.
std::vector<int> SelectionScoreList::GetSelectedRows() const {
    std::vector<int> out;
    for (int i = 0; i < GetRowCount(); ++i)
        if (const ScoreItem* r = GetRow(i); r && r->GetShape() && r->GetShape()->GetInFrameMark()) out.push_back(i);
    return out;
}

// Rebuilds the marks in two passes: every shape of the movie is cleared, then those with a
// selected, editable state in the current key frame are set. Without the first pass, a shape
// absent from this key frame would keep an old mark. With no current key frame, all marks end up
// cleared.
void SelectionScoreList::RefreshScoreMarks() {
    if (!m_pScoreWindow || !m_pScoreWindow->Document()) return;
    CFunMovie* movie = m_pScoreWindow->Document()->GetCurrentMovie();
    if (!movie) return;
    for (int i = 0; i < movie->GetShapeParentCount(); ++i)
        if (CShapeParent* p = movie->GetShapeParent(i)) p->SetInFrameMark(0);
    CKeyFrame* kf = m_pScoreWindow->Frame().CurrentKeyFrame();
    for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
        if (ShapeByFrame* top = kf->GetShape(i))
            ForEachStateDeep(*top, [](ShapeByFrame& s) {
                // The mark belongs to the shape, not to its state in one key frame, so a single
                // selected state is enough to mark the row.
                if (s.IsSelectedAndEditable() && s.GetShapeParent()) s.GetShapeParent()->SetInFrameMark(1);
            });
}

// Narrows a line to its frame cells: they start 3 pixels after the name column, and the bottom
// pixel row is left to the dotted separator. It relies on m_nFrameAreaX, which DrawLine must set
// beforehand.
RectI SelectionScoreList::GetFrameArea(RectI line) const {
    line.left = m_nFrameAreaX + 3;
    line.bottom -= 1;
    return line;
}

// Gives the line's place in the client area, relative to the first visible row. With top index 5,
// row 7 starts at two line heights; a row above the top index gets a negative top.
RectI SelectionScoreList::LineRect(int index, int clientWidth) const {
    const int top = (index - m_nTopIndex) * kLineHeight;
    return {0, top, clientWidth, top + kLineHeight};
}

// Inverse of LineRect for a y position; -1 above the list or below the last row.
int SelectionScoreList::LineAt(int y) const {
    // Integer division rounds toward zero, so without this test a y of -1 would count as the top
    // line.
    if (y < 0) return -1;
    const int index = m_nTopIndex + y / kLineHeight;
    return index < GetRowCount() ? index : -1;
}

// Draws from the first visible row until a line starts at or below the bottom edge, so a partly
// visible last line is still drawn. Rows outside this range keep the rectangles of an earlier
// draw.
void SelectionScoreList::Paint(DeviceContext& dc, int width, int height) {
    for (int i = m_nTopIndex; i < GetRowCount(); ++i) {
        const RectI line = LineRect(i, width);
        if (line.top >= height) break;
        DrawLine(dc, i, line);
    }
}

// Draws the name cell, a group's box and the icons. The last 31 pixels of the column are kept for
// icons: in a column 200 wide, the cell ends at 169, the kind icon starts there and the mask icon
// starts at 184.
void SelectionScoreList::DrawNameColumn(DeviceContext& dc, ScoreItem& row, const RectI& line, bool effectsStyle) {
    const CShapeParent* shape = row.GetShape();
    const int nameWidth = m_pScoreWindow ? m_pScoreWindow->m_nNameColumnWidth : 0;
    RectI cell{line.left, line.top, nameWidth - 31, line.bottom - 1};
    const bool marked = shape && shape->GetInFrameMark();
    dc.FillSolidRect(cell.left, cell.top, cell.Width(), cell.Height(), marked ? kHighlightColour : 0xFFFFFF);
    const ColorRef oldText = dc.SetTextColor(marked ? kHighlightTextColour : 0x000000);
    const BkMode oldMode = dc.SetBkMode(BkMode::Transparent);
    cell.left += 3;
    cell.right -= 3;
    // Each level of nesting indents by 13 pixels, so at depth 2 the content starts 3 + 26 = 29
    // pixels from the line's left edge.
    if (shape) cell.left += 13 * GroupDepth(*shape);
    if (row.IsGroup() && shape) {
        // The box is about to be registered again, and its group may have been opened or closed
        // since the last draw. Clearing both lists keeps an old rectangle from answering with the
        // wrong action.
        EraseAreasOf(m_ExpandBoxes, shape);
        EraseAreasOf(m_CollapseBoxes, shape);
        const RectI box{cell.left + 1, line.top + 5, cell.left + 10, line.top + 14};
        const Pen oldPen = dc.SelectPen({PenStyle::Solid, 1, kBoxColour});
        const Brush oldBrush = dc.SelectBrush({BrushStyle::Solid, 0xFFFFFF});
        dc.Rectangle(box.left, box.top, box.right, box.bottom);
        // The horizontal stroke is drawn for open and closed groups alike, at the middle of the
        // nine-pixel box.
        dc.SelectPen({PenStyle::Solid, 1, effectsStyle ? kBoxColour : 0x000000});
        dc.MoveTo(box.left + 2, box.top + 4);
        dc.LineTo(box.right - 2, box.top + 4);
        auto area = std::make_unique<ScoreHitArea>(box, &row);
        const bool open = m_pScoreWindow && m_pScoreWindow->IsExpanded(shape);
        // A closed group gets a second, vertical stroke that turns the minus into a plus, and its
        // box goes into the list that opens groups. Without a score window the group counts as
        // closed.
        if (!open) {
            dc.SelectPen({PenStyle::Solid, 1, 0x000000});
            dc.MoveTo(box.left + 4, box.top + 2);
            dc.LineTo(box.left + 4, box.bottom - 2);
            m_ExpandBoxes.push_back(std::move(area));
        } else {
            m_CollapseBoxes.push_back(std::move(area));
        }
        // oldPen was taken at the first SelectPen, so this brings back the caller's pen despite
        // the other pens selected in between.
        dc.SelectPen(oldPen);
        dc.SelectBrush(oldBrush);
    }
    // Every row skips the width of the box, group or not, so names at the same depth line up.
    cell.left += 13;
    const TextExtent extent = dc.GetTextExtent(row.GetName());
    dc.TextOut(cell.left, cell.top + (cell.Height() - extent.height) / 2, row.GetName());
    if (shape && m_pScoreWindow) {
        const RasterCanvas& icons = m_pScoreWindow->Bitmaps().kindIcons;
        if (const int icon = KindIconOf(*shape); icon >= 0)
            dc.BitBlt(nameWidth - 31, line.top + 4, kKindIconWidth, kKindIconHeight, icons, icon, 0);
        // A shape that is a mask takes the icon at 70, even if it is masked itself; one that is
        // only masked takes the icon at 60.
        if (shape->IsMask() || shape->m_bMasked)
            dc.BitBlt(nameWidth - 16, line.top + 4, kKindIconWidth, kKindIconHeight, icons, shape->IsMask() ? 70 : 60,
                      0);
    }
    dc.SetTextColor(oldText);
    dc.SetBkMode(oldMode);
}

void SelectionScoreList::DrawLine(DeviceContext& dc, int index, const RectI& line) {
    ScoreItem* row = GetRow(index);
    if (!row) return;
    // Without this, rectangles from an earlier scroll position or column width would stay in the
    // list and go on answering the mouse.
    EraseAreasOf(m_MarkAreas, row->GetShape());
    for (int x = 0; x < line.right; x += 2) dc.SetPixel(x, line.bottom - 1, kSeparatorColour);
    m_nFrameAreaX = m_pScoreWindow ? m_pScoreWindow->m_nNameColumnWidth : 0;
    DrawNameColumn(dc, *row, line, false);
    // The row keeps its rectangle after the draw. It must be set before the cells are drawn, since
    // it is handed to them, and after m_nFrameAreaX, which GetFrameArea reads.
    row->m_Rect = GetFrameArea(line);
    if (!m_pScoreWindow) return;
    row->DrawSelectionCells(
        *this, dc,
        {row->m_Rect, m_pScoreWindow->m_nFirstFrame, m_pScoreWindow->CurrentSceneFrame(), &m_pScoreWindow->Bitmaps()});
}

bool SelectionScoreList::RowsStale() const { return m_pScoreWindow && m_pScoreWindow->Frame().Score().stale.shapeRows; }

void SelectionScoreList::RebuildRows() {
    if (m_pScoreWindow) m_pScoreWindow->RefreshShapeRows();
}

ScoreHitArea* SelectionScoreList::FindMarkArea(int x, int y) const { return AreaAt(m_MarkAreas, x, y); }

// Opens or closes the group whose box was hit and returns true when the press is used up. The box
// is not touched again once RebuildRows has run.
bool SelectionScoreList::PressGroupBox(int x, int y) {
    if (!m_pScoreWindow) return false;
    if (ScoreHitArea* box = AreaAt(m_ExpandBoxes, x, y)) {
        m_pScoreWindow->SetExpanded(box->m_pRow->GetShape(), true);
        RebuildRows();
        return true;
    }
    if (ScoreHitArea* box = AreaAt(m_CollapseBoxes, x, y)) {
        m_pScoreWindow->SetExpanded(box->m_pRow->GetShape(), false);
        // A group inside a closed group closes too.
        if (CFunMovie* movie = m_pScoreWindow->Document() ? m_pScoreWindow->Document()->GetCurrentMovie() : nullptr)
            for (int i = 0; i < movie->GetShapeParentCount(); ++i) {
                // Walks up from each nested shape and closes it if any group around it is closed.
                // With C in B in A, closing A closes B and C as well, whichever is visited first,
                // because each walk can reach A. Opening A again then shows B closed.
                const CShapeParent* p = movie->GetShapeParent(i);
                if (!p || !p->m_pEnclosingGroup) continue;
                int depth = 0;
                for (const CShapeParent* g = p->m_pEnclosingGroup; g && depth < kMaxGroupDepth;
                     g = g->m_pEnclosingGroup, ++depth)
                    if (!m_pScoreWindow->IsExpanded(g)) {
                        m_pScoreWindow->SetExpanded(p, false);
                        break;
                    }
            }
        RebuildRows();
        return true;
    }
    return false;
}

// Selects a shape from a press in the list: without shift it replaces the selection, with shift it
// adds to it. The score window, its document and the current movie must exist, as they are used
// here untested. The previous values must be read before the call, because it can change the
// current frame.
void SelectionScoreList::SelectShapeAt(int frame, CKeyFrame& keyFrame, ShapeByFrame& state, bool shift,
                                       int previousFrame, bool previousAsk) {
    EditorContext& fc = m_pScoreWindow->Frame();
    CFunDoc& doc = *m_pScoreWindow->Document();
    CFunMovie& movie = *doc.GetCurrentMovie();
    if (!shift) {
        // With scope 1 the shape gets selected in all key frames, and the other key frames are not
        // deselected first.
        if (fc.GetSelectionScope() != 1)
            for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
                if (CKeyFrame* other = movie.GetKeyFrame(i); other && other != &keyFrame) other->DeselectShapes(0);
        // Shapes with no state in this key frame are out of reach of the Deselect walk below, so
        // their m_bSelectedAll flag is cleared here directly.
        if (keyFrame.GetShapeCount() > 0) {
            for (int i = 0; i < movie.GetShapeParentCount(); ++i)
                if (CShapeParent* p = movie.GetShapeParent(i); p && p->m_bSelectedAll && !FindShapeState(keyFrame, p))
                    p->m_bSelectedAll = 0;
            for (int i = 0; i < keyFrame.GetShapeCount(); ++i)
                if (ShapeByFrame* s = keyFrame.GetShape(i)) ForEachStateDeep(*s, [](ShapeByFrame& m) { m.Deselect(); });
        }
    }
    ResetToShapeSelection(fc.m_Tools, keyFrame, fc.Selection().m_bPointsSelected);
    // The shape is selected in this key frame, and across the frame scope in the others.
    CShapeParent* shape = state.GetShapeParent();
    // Scope 1 takes every key frame, 2 the pressed one and those before it, 3 the pressed one and
    // those after it, and any other value just the pressed one. For a press in frame 4, scope 2
    // covers 0 to 4. Key frames without the shape are passed over, as are states that are not
    // editable.
    const int scope = fc.GetSelectionScope();
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const bool inScope = i == frame || scope == 1 || (scope == 2 && i < frame) || (scope == 3 && i > frame);
        if (!inScope) continue;
        if (CKeyFrame* kf = movie.GetKeyFrame(i))
            if (ShapeByFrame* s = i == frame ? &state : FindShapeState(*kf, shape); s && s->IsEditable()) s->Select();
    }
    if (frame < movie.GetKeyFrameCount()) fc.GoToKeyFrame(frame);
    // A press that stays in the same frame puts the flag back to its value before the press; a
    // move to another frame leaves it as it is now.
    if (frame == previousFrame) fc.m_bAskOtherFrames = previousAsk;
    m_pScoreWindow->RefreshFrameMarks();
}

// Selects the row's shape in the first key frame of the scene that holds it, which need not be the
// current one. Returns false when the press is below the rows, the row has no shape or the shape
// is not in the scene. Callers must have checked m_pScoreWindow.
bool SelectionScoreList::SelectFromName(int x, int y, bool shift) {
    (void)x;
    const int line = LineAt(y);
    ScoreItem* row = GetRow(line);
    CFunDoc* doc = m_pScoreWindow->Document();
    if (!row || !row->GetShape() || !doc || !doc->GetCurrentMovie()) return false;
    EditorContext& fc = m_pScoreWindow->Frame();
    const int previousFrame = fc.GetCurrentFrameIndex();
    const bool previousAsk = fc.m_bAskOtherFrames;
    CFunMovie& movie = *doc->GetCurrentMovie();
    // The scene's end is exclusive and is cut to the movie's length: a scene of 10 to 20 in a
    // movie of 15 key frames is searched from 10 to 14.
    const int end = std::min(doc->GetCurrentSceneEnd(), movie.GetKeyFrameCount());
    for (int f = std::max(doc->GetCurrentSceneStart(), 0); f < end; ++f) {
        CKeyFrame* kf = movie.GetKeyFrame(f);
        if (ShapeByFrame* state = kf ? FindShapeState(*kf, row->GetShape()) : nullptr) {
            SelectShapeAt(f, *kf, *state, shift, previousFrame, previousAsk);
            return true;
        }
    }
    return false;
}

// Tries the targets in order: a group box, then a mark in the frame cells, then the name. A press
// on stale rows just rebuilds them, and the user has to press again.
void SelectionScoreList::OnLeftDown(int x, int y, bool shift) {
    m_nSavedTopIndex = m_nTopIndex;
    if (!m_pScoreWindow) return;
    if (RowsStale()) {
        RebuildRows();
        return;
    }
    if (PressGroupBox(x, y)) return;
    // The border is the column width from the last draw. A press beyond it that hits no mark does
    // nothing and does not fall back to selecting by name.
    if (x > m_nFrameAreaX) {
        ScoreHitArea* area = FindMarkArea(x, y);
        CFunDoc* doc = m_pScoreWindow->Document();
        if (!area || !doc || !doc->GetCurrentMovie() || !area->m_pRow->GetShape()) return;
        EditorContext& fc = m_pScoreWindow->Frame();
        const int previousFrame = fc.GetCurrentFrameIndex();
        const bool previousAsk = fc.m_bAskOtherFrames;
        // Areas count frames from the start of the scene, while the movie counts from its own
        // start: frame 3 of a scene that starts at 20 is key frame 23.
        const int frame = area->m_nFrame + doc->GetCurrentSceneStart();
        CFunMovie& movie = *doc->GetCurrentMovie();
        if (frame < 0 || frame >= movie.GetKeyFrameCount()) return;
        CKeyFrame* kf = movie.GetKeyFrame(frame);
        ShapeByFrame* state = kf ? FindShapeState(*kf, area->m_pRow->GetShape()) : nullptr;
        if (!state) return;
        SelectShapeAt(frame, *kf, *state, shift, previousFrame, previousAsk);
        return;
    }
    SelectFromName(x, y, shift);
}

// The position is ignored: a right press does not change the selection, and the result is true
// only if some row is already marked and the rows are current.
bool SelectionScoreList::OnRightDown(int /*x*/, int /*y*/) {
    if (GetSelectedRowCount() == 0) return false;
    if (RowsStale()) {
        RebuildRows();
        return false;
    }
    return true;
}

ScoreCursor SelectionScoreList::OnMouseMove(int x, int y) {
    if (RowsStale()) {
        RebuildRows();
        return ScoreCursor::Default;
    }
    if (AreaAt(m_ExpandBoxes, x, y) || AreaAt(m_CollapseBoxes, x, y) || FindMarkArea(x, y)) return ScoreCursor::Mark;
    return ScoreCursor::Default;
}

void SelectionScoreList::OnVScroll(int newTopIndex) {
    // The inner max gives an empty list the range 0 to 0; without it the upper bound would be -1,
    // below the lower one, which std::clamp does not allow.
    m_nTopIndex = std::clamp(newTopIndex, 0, std::max(GetRowCount() - 1, 0));
    m_nSavedTopIndex = m_nTopIndex;
    // Areas hold client positions, so after a scroll they would lie over other rows. They stay
    // empty until the next paint.
    DeleteHitAreas();
    if (m_pScoreWindow) m_pScoreWindow->InvalidatePages();
}

// ==== EffectScoreList ====

EffectScoreList::~EffectScoreList() = default;

void EffectScoreList::DeleteHitAreas() {
    SelectionScoreList::DeleteHitAreas();
    m_EffectAreas.clear();
}

bool EffectScoreList::RowsStale() const { return m_pScoreWindow && m_pScoreWindow->Frame().Score().stale.effectRows; }

void EffectScoreList::DrawLine(DeviceContext& dc, int index, const RectI& line) {
    ScoreItem* row = GetRow(index);
    if (!row) return;
    // Effect spans have their own area list, so this line clears that one and not the mark areas
    // the base list uses.
    EraseAreasOf(m_EffectAreas, row->GetShape());
    for (int x = 0; x < line.right; x += 2) dc.SetPixel(x, line.bottom - 1, kSeparatorColour);
    m_nFrameAreaX = m_pScoreWindow ? m_pScoreWindow->m_nNameColumnWidth : 0;
    DrawNameColumn(dc, *row, line, true);
    row->m_Rect = GetFrameArea(line);
    if (!m_pScoreWindow) return;
    row->DrawEffectCells(
        *this, dc,
        {row->m_Rect, m_pScoreWindow->m_nFirstFrame, m_pScoreWindow->CurrentSceneFrame(), &m_pScoreWindow->Bitmaps()});
}

// Works out the pixel extent of a row's start spans and of its end spans, and how far each may be
// dragged. It needs the m_Rect set by the last draw. The limits mean something only when the
// matching startShown or endShown is true, which callers test first. A row that is not an
// EffectScoreItem or has no shape gives the default result.
SpanExtents EffectScoreList::ComputeSpanExtents(const ScoreItem& row) const {
    SpanExtents x;
    const int first = m_pScoreWindow ? m_pScoreWindow->m_nFirstFrame : 0;
    const RectI& r = row.m_Rect;
    // The x where frame 0 would lie, left of the cells once the view is scrolled. Frame f then
    // starts at x0 + kColumnWidth * f without further correction.
    const int x0 = r.left - kColumnWidth * first;
    const int last = LastVisibleFrame(r, first, row.GetFrameCount());
    const auto* item = dynamic_cast<const EffectScoreItem*>(&row);
    const CShapeParent* shape = row.GetShape();
    if (!item || !shape) return x;
    // The kinds present come from the shape's effects; their spans from the row's fields.
    unsigned present = 0;
    for (const auto& e : shape->Effects(EffectList::Transitions)) {
        if (e->IsFadeIn())
            present |= kFadeIn;
        else if (e->IsExpand())
            present |= kExpand;
        else if (e->IsZoomIn())
            present |= kZoomIn;
        else if (e->IsFadeOut())
            present |= kFadeOut;
        else if (e->IsShrink())
            present |= kShrink;
        else if (e->IsZoomOut())
            present |= kZoomOut;
    }
    for (const auto& e : shape->Effects(EffectList::SpinRotate)) {
        if (e->RotatesInFirstFrames())
            present |= kRotateIn;
        else if (e->RotatesInFinalFrames())
            present |= kRotateOut;
    }
    // Joins all spans of the kinds present into one range. Spans of 0 to 4 and 3 to 5 give s = 0
    // and e = 5. If nothing matches, the starting values leave s above e and the result is false.
    auto extent = [&](const std::vector<EffectScoreItem::KindSpan>& spans, int& s, int& e) {
        s = 1 << 30;
        e = -(1 << 30);
        for (const auto& sp : spans)
            if (present & sp.kind) {
                s = std::min(s, sp.span.start);
                e = std::max(e, sp.span.start + sp.span.length);
            }
        return s <= e;
    };
    int s, e;
    if (extent(item->StartSpans(), s, e)) {
        x.startPresent = true;
        s = std::max(s, first);
        e = std::min(e, last);
        x.startLeft = x0 + kColumnWidth * s - 2;
        x.startRight = x0 + kColumnWidth * e - 4;
        x.startShown = x.startRight > x.startLeft;
    }
    if (extent(item->EndSpans(), s, e)) {
        x.endPresent = true;
        // For the same frame numbers, both edges of an end extent lie one column further right
        // than those of a start extent. The range is cut to the visible frames before that shift.
        s = std::max(std::max(s, first) + 1, first);
        e = std::min(e, last) + 1;
        x.endLeft = x0 + kColumnWidth * s - 2;
        x.endRight = x0 + kColumnWidth * e - 4;
        x.endShown = x.endRight > x.endLeft;
    }
    // A start span keeps at least 8 pixels and stops short of the end span: with endLeft at 100
    // the limit is 94.4, cut to 94. With no end span in view, it stops near the end of the last
    // visible frame or at the row's right side, whichever comes first.
    x.startLower = x.startLeft + 8;
    if (x.endShown) {
        x.startUpper = static_cast<int>(x.endLeft - 5.6);
    } else {
        const int boundary = x0 + kColumnWidth * (last + 1) - 2;
        x.startUpper = boundary < r.right ? static_cast<int>(boundary - 5.6) : r.right;
    }
    // Mirrors the start limits: with startRight at 40 the end span's left edge may go down to 45,
    // or to the row's left side when no start span shows. It also keeps 8 pixels of width.
    x.endLower = x.startShown ? static_cast<int>(x.startRight + 5.6) : r.left;
    x.endUpper = x.endRight - 8;
    return x;
}

// Starts a drag of one span. The drag limits must already be in m_Bar. The shape and rectangle are
// copied instead of the area, since a repaint erases the areas and would leave a pointer dangling.
void EffectScoreList::ShowLengthBar(const EffectHitArea& area) {
    const RectI& row = area.m_pRow->m_Rect;
    m_Bar.barRect = {row.left - 2, row.top, row.right, row.bottom};
    m_Bar.dragsRightEdge = area.IsStartSpan();
    m_Bar.dragsLeftEdge = area.IsEndSpan();
    m_Bar.xOffset = m_Bar.barRect.left;
    m_Bar.shape = area.m_pRow->GetShape();
    m_Bar.dragRect = area.m_Rect;
    m_Bar.created = true;
    m_Bar.visible = true;
    if (m_pScoreWindow) m_pScoreWindow->InvalidatePages();
}

// Moves the dragged edge, with x in the same coordinates as the areas. Each edge excludes the
// limit on the span's inner side or outer side that its test leaves open: with limits 40 and 94, a
// right edge accepts 41 to 94 and a left edge 40 to 93.
void EffectScoreList::DragLengthBarTo(int x) {
    if (!m_Bar.visible) return;
    // A position outside the range leaves the edge where the last one inside put it.
    if (m_Bar.dragsLeftEdge && m_Bar.lowerLimit <= x && x < m_Bar.upperLimit)
        m_Bar.dragRect.left = x;
    else if (m_Bar.dragsRightEdge && m_Bar.lowerLimit < x && x <= m_Bar.upperLimit)
        m_Bar.dragRect.right = x;
    else
        return;
    if (m_pScoreWindow) m_pScoreWindow->InvalidatePages();
}

// Draws into a surface whose origin is the bar's own corner. All spans of the shape are drawn, so
// those not being dragged stay visible beside the moving one.
void EffectScoreList::DrawLengthBar(DeviceContext& dc) const {
    const RectI client{0, 0, m_Bar.barRect.Width(), m_Bar.barRect.Height()};
    dc.FillSolidRect(client.left, client.top, client.Width(), client.Height(), 0xFFFFFF);
    const Pen oldPen = dc.SelectPen({PenStyle::Solid, 1, kOutlineColour});
    const Brush oldBrush = dc.SelectBrush({BrushStyle::Null, 0});
    for (const auto& area : m_EffectAreas) {
        if (area->m_pRow->GetShape() != m_Bar.shape) continue;
        const bool dragged =
            (area->IsStartSpan() && m_Bar.dragsRightEdge) || (area->IsEndSpan() && m_Bar.dragsLeftEdge);
        RectI rc = dragged ? m_Bar.dragRect : area->m_Rect;
        // Shifts from list to bar coordinates: with the bar at 198, a span starting at 230 is
        // drawn at 32.
        rc = {rc.left - m_Bar.barRect.left, rc.top - m_Bar.barRect.top, rc.right - m_Bar.barRect.left,
              rc.bottom - m_Bar.barRect.top};
        dc.Rectangle(rc.left, rc.top, rc.right, rc.bottom);
        const ScoreBitmaps* bitmaps = m_pScoreWindow ? &m_pScoreWindow->Bitmaps() : nullptr;
        // A span with any start kind has its icon at the left, others at the right. Below 14
        // pixels the room set aside is 4 pixels: a span from 10 to 20 puts its icon at 20 - 1 - 4
        // = 15.
        if ((area->Kinds() & kStartKinds) == 0) {
            const int width = rc.Width() < 14 ? 4 : kIconWidth;
            PutSpanIcon(dc, bitmaps, EndSpanIcon(area->Kinds()), rc, rc.right - 1 - width, rc.top + 1, true);
        } else {
            PutSpanIcon(dc, bitmaps, StartSpanIcon(area->Kinds()), rc, rc.left + 1, rc.top + 1, false);
        }
    }
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

// Writes the dragged length into the shape's effects. All effects on the dragged side get the same
// frame count, and those on the other side keep theirs.
void EffectScoreList::ApplyLengthBar() {
    // Turns pixels into whole frames; the added 3.2 makes up for a span being drawn a little
    // narrower than its columns. A width of 38 gives 41.2 / 8 = 5.15, so 5 frames. A width of 4
    // gives 0.9, cut to 0, and the effects stay untouched.
    const int n = static_cast<int>((m_Bar.dragRect.Width() + 3.2) / 8.0);
    if (n < 1 || !m_Bar.shape) {
        HideLengthBar();
        return;
    }
    CShapeParent& shape = *m_Bar.shape;
    if (m_Bar.dragsRightEdge) {
        for (const auto& e : shape.Effects(EffectList::Transitions))
            if (e->IsFadeIn() || e->IsExpand() || e->IsZoomIn()) e->SetTransitionFrameCount(n);
        for (const auto& e : shape.Effects(EffectList::SpinRotate))
            if (e->RotatesInFirstFrames()) e->SetRotateFirstFrames(n);
    } else {
        for (const auto& e : shape.Effects(EffectList::Transitions))
            if (e->IsFadeOut() || e->IsShrink() || e->IsZoomOut()) e->SetTransitionFrameCount(n);
        for (const auto& e : shape.Effects(EffectList::SpinRotate))
            if (e->RotatesInFinalFrames()) e->SetRotateFinalFrames(n);
    }
    if (m_pScoreWindow) {
        if (CFunDoc* doc = m_pScoreWindow->Document()) {
            doc->SetModifiedFlag(true);
            // The shapes' effects are worked out again from their places around the current key frame.
            if (CFunMovie* movie = doc->GetCurrentMovie())
                NumberShapeFrames(*movie, m_pScoreWindow->Frame().GetCurrentFrameIndex());
        }
        // Either hook may be unset, so each is tested before it is called.
        if (m_pScoreWindow->hooks.refreshProperties) m_pScoreWindow->hooks.refreshProperties();
        if (m_pScoreWindow->hooks.invalidateView) m_pScoreWindow->hooks.invalidateView();
        // The spans now show the new lengths.
        m_pScoreWindow->Frame().Score().MarkEffectRows();
    }
    HideLengthBar();
}

// Begins a span drag when a visible span is hit; otherwise it handles group boxes and names as the
// base list does. Any bar left from an earlier press is hidden first.
void EffectScoreList::OnLeftDown(int x, int y, bool shift) {
    HideLengthBar();
    m_nSavedTopIndex = m_nTopIndex;
    if (!m_pScoreWindow) return;
    if (RowsStale()) {
        m_pScoreWindow->RefreshShapeRows();
        return;
    }
    if (PressGroupBox(x, y)) return;
    if (x > m_nFrameAreaX) {
        for (const auto& area : m_EffectAreas) {
            // The target reaches one pixel past each side, so an edge can be caught from just
            // outside. OnMouseMove uses the same rectangle and tests, and the two must stay alike
            // for the sizing cursor to match what a press does.
            const RectI press{area->m_Rect.left - 1, area->m_Rect.top, area->m_Rect.right + 1, area->m_Rect.bottom};
            if (!press.Contains({x, y})) continue;
            // The limits come from the whole row, not just the pressed area, because the span on
            // the other side bounds the drag. They go into m_Bar before ShowLengthBar makes the
            // bar visible.
            const SpanExtents ext = ComputeSpanExtents(*area->m_pRow);
            if ((area->Kinds() & kEndKinds) && ext.endShown) {
                m_Bar.lowerLimit = ext.endLower;
                m_Bar.upperLimit = ext.endUpper;
                ShowLengthBar(*area);
                return;
            }
            if ((area->Kinds() & kStartKinds) && ext.startShown) {
                m_Bar.lowerLimit = ext.startLower;
                m_Bar.upperLimit = ext.startUpper;
                ShowLengthBar(*area);
                return;
            }
        }
        return;
    }
    SelectFromName(x, y, shift);
}

bool EffectScoreList::OnRightDown(int x, int y) {
    HideLengthBar();
    return SelectionScoreList::OnRightDown(x, y);
}

ScoreCursor EffectScoreList::OnMouseMove(int x, int y) {
    if (RowsStale()) {
        if (m_pScoreWindow) m_pScoreWindow->RefreshShapeRows();
        return ScoreCursor::Default;
    }
    if (AreaAt(m_ExpandBoxes, x, y) || AreaAt(m_CollapseBoxes, x, y)) return ScoreCursor::Mark;
    for (const auto& area : m_EffectAreas) {
        const RectI press{area->m_Rect.left - 1, area->m_Rect.top, area->m_Rect.right + 1, area->m_Rect.bottom};
        if (!press.Contains({x, y})) continue;
        const SpanExtents ext = ComputeSpanExtents(*area->m_pRow);
        if (((area->Kinds() & kEndKinds) && ext.endShown) || ((area->Kinds() & kStartKinds) && ext.startShown))
            return ScoreCursor::Sizing;
    }
    return ScoreCursor::Default;
}

// A release handled here puts the bar away without writing a length; ApplyLengthBar does the
// writing and hides the bar itself.
void EffectScoreList::OnLeftUp(int /*x*/, int /*y*/) { HideLengthBar(); }

// ==== ActionScoreList ====

bool ActionScoreList::RowsStale() const { return m_pScoreWindow && m_pScoreWindow->Frame().Score().stale.actionRows; }

void ActionScoreList::RebuildRows() {
    if (m_pScoreWindow) m_pScoreWindow->RefreshActionSoundRows();
}

// A selected action decides alone, and is refused if it is not an Action or is not editable. A
// selected sound can always be edited; with nothing selected the result is false.
bool ActionScoreList::CanEditSelection() const {
    if (m_pSelectedAction) {
        const auto* action = dynamic_cast<const Action*>(m_pSelectedAction);
        return action && action->IsEditable();
    }
    return m_pSelectedSound != nullptr;
}

void ActionScoreList::DrawLine(DeviceContext& dc, int index, const RectI& line) {
    ScoreItem* row = GetRow(index);
    if (!row) return;
    // Matches by row where the other lists match by shape: rows without a shape would all share
    // the same null, and drawing one would drop the areas of the others.
    std::erase_if(m_MarkAreas, [&](const std::unique_ptr<ScoreHitArea>& a) { return a->m_pRow == row; });
    for (int x = 0; x < line.right; x += 2) dc.SetPixel(x, line.bottom - 1, kSeparatorColour);
    m_nFrameAreaX = m_pScoreWindow ? m_pScoreWindow->m_nNameColumnWidth : 0;
    const RectI cell{line.left, line.top, m_nFrameAreaX - 31, line.bottom - 1};
    dc.FillSolidRect(cell.left, cell.top, cell.Width(), cell.Height(), 0xFFFFFF);
    const ColorRef oldText = dc.SetTextColor(0x000000);
    const BkMode oldMode = dc.SetBkMode(BkMode::Transparent);
    const TextExtent extent = dc.GetTextExtent(row->GetName());
    dc.TextOut(cell.left + 3, cell.top + (cell.Height() - extent.height) / 2, row->GetName());
    dc.SetTextColor(oldText);
    dc.SetBkMode(oldMode);
    row->m_Rect = GetFrameArea(line);
    if (!m_pScoreWindow) return;
    row->DrawMarkCells(
        *this, dc,
        {row->m_Rect, m_pScoreWindow->m_nFirstFrame, m_pScoreWindow->CurrentSceneFrame(), &m_pScoreWindow->Bitmaps()});
}

// Selects the mark under the point and moves to its key frame. Callers clear the old selection
// first, so at most one of action and sound is set afterwards. Nothing is stored until the checks
// have passed, and false leaves the selection empty.
bool ActionScoreList::PressMark(int x, int y) {
    ScoreHitArea* area = FindMarkArea(x, y);
    CFunDoc* doc = m_pScoreWindow->Document();
    if (!area || !doc || !doc->GetCurrentMovie()) return false;
    const int frame = area->m_nFrame + doc->GetCurrentSceneStart();
    CFunMovie& movie = *doc->GetCurrentMovie();
    if (frame < doc->GetCurrentSceneStart() || frame >= doc->GetCurrentSceneEnd() || frame >= movie.GetKeyFrameCount())
        return false;
    CKeyFrame* kf = movie.GetKeyFrame(frame);
    if (!kf) return false;
    if (area->m_pRow->IsAction()) {
        // The row is asked with the frame counted from the scene's start, while the key frame was
        // fetched by movie index. The answer is a position among that key frame's actions and is
        // checked against their count.
        const int index = area->m_pRow->GetActionIndex(area->m_nFrame);
        if (index < 0 || index >= kf->GetActionCount()) return false;
        m_pSelectedAction = kf->GetAction(index);
    } else {
        if (kf->GetSoundCount() == 0) return false;
        // A sound row always picks the key frame's first sound.
        m_pSelectedSound = kf->GetSound(0);
    }
    m_pSelectedKeyFrame = kf;
    m_pScoreWindow->Frame().GoToKeyFrame(frame);
    m_pScoreWindow->RefreshFrameMarks();
    return true;
}

void ActionScoreList::OnLeftDown(int x, int y, bool /*shift*/) {
    m_nSavedTopIndex = m_nTopIndex;
    // Cleared before anything can return early, so a press on stale rows or on empty space leaves
    // nothing selected.
    m_pSelectedAction = nullptr;
    m_pSelectedSound = nullptr;
    m_pSelectedKeyFrame = nullptr;
    if (!m_pScoreWindow) return;
    if (RowsStale()) {
        RebuildRows();
        return;
    }
    PressMark(x, y);
}

// Selects just as a left press does, but reports whether a mark was hit.
bool ActionScoreList::OnRightDown(int x, int y) {
    m_nSavedTopIndex = m_nTopIndex;
    m_pSelectedAction = nullptr;
    m_pSelectedSound = nullptr;
    m_pSelectedKeyFrame = nullptr;
    if (!m_pScoreWindow) return false;
    if (RowsStale()) {
        RebuildRows();
        return false;
    }
    return PressMark(x, y);
}

ScoreCursor ActionScoreList::OnMouseMove(int x, int y) {
    if (RowsStale()) {
        RebuildRows();
        return ScoreCursor::Default;
    }
    return FindMarkArea(x, y) ? ScoreCursor::Mark : ScoreCursor::Default;
}

// Opens the editor for the selected mark through a hook. An unset hook, or one that returns false,
// counts as no change and leaves the document unmodified.
void ActionScoreList::EditSelectedMark() {
    if (!m_pScoreWindow) return;
    const ScoreHooks& hooks = m_pScoreWindow->hooks;
    bool changed = false;
    if (m_pSelectedAction)
        changed = hooks.editAction && hooks.editAction(*m_pSelectedAction, false);
    else if (m_pSelectedSound)
        changed = hooks.editSound && hooks.editSound();
    if (!changed) return;
    m_pScoreWindow->Document()->SetModifiedFlag(true);
    m_pScoreWindow->RefreshActionSoundRows();
}

// Moves the selected mark by step key frames, backwards if negative, without leaving the scene. In
// a scene of 20 to 30, end exclusive, a mark in 29 cannot move by 1.
void ActionScoreList::ShiftSelectedMark(int step) {
    if (!m_pSelectedKeyFrame || !m_pScoreWindow) return;
    CFunDoc* doc = m_pScoreWindow->Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie) return;
    const int start = doc->GetCurrentSceneStart(), end = std::min(doc->GetCurrentSceneEnd(), movie->GetKeyFrameCount());
    int index = -1;
    // The key frame is known only by pointer, so its index is searched for; it stays -1 if the key
    // frame is not in this scene.
    for (int f = std::max(start, 0); f < end && index < 0; ++f)
        if (movie->GetKeyFrame(f) == m_pSelectedKeyFrame) index = f;
    const int neighbour = index + step;
    if (index < 0 || neighbour < start || neighbour >= end) return;
    CKeyFrame* target = movie->GetKeyFrame(neighbour);
    if (m_pSelectedAction) {
        // The copy is made while the original is still in its key frame; removing first would
        // leave m_pSelectedAction unfit to clone.
        target->AddAction(m_pSelectedAction->Clone());
        m_pSelectedKeyFrame->RemoveAction(m_pSelectedAction);
    } else if (m_pSelectedSound) {
        // The sound itself is handed over, not a copy. It joins the new key frame before it leaves
        // the old one, so it is always held by one of them.
        target->AddSound(m_pSelectedSound);
        m_pSelectedKeyFrame->RemoveSound(m_pSelectedSound, *movie);
    } else {
        return;
    }
    // The mark is no longer in the key frame these pointers describe, so another move needs a new
    // press.
    m_pSelectedAction = nullptr;
    m_pSelectedSound = nullptr;
    m_pSelectedKeyFrame = nullptr;
    doc->SetModifiedFlag(true);
    m_pScoreWindow->RefreshActionSoundRows();
}

// Asks first, with a question that fits the kind of mark, then removes it from its key frame. No
// or Cancel leaves both the mark and the selection as they were.
void ActionScoreList::DeleteSelectedMark() {
    if (!m_pScoreWindow || !m_pSelectedKeyFrame) return;
    CFunDoc* doc = m_pScoreWindow->Document();
    if (!doc || !doc->GetCurrentMovie() || (!m_pSelectedAction && !m_pSelectedSound)) return;
    const int answer = platform::GetHost().Message(m_pSelectedAction ? kRemoveActionQuestion : kRemoveSoundQuestion,
                                                   platform::MB_YESNO | platform::MB_ICONQUESTION);
    if (answer == platform::IDNO || answer == platform::IDCANCEL) return;
    if (m_pSelectedAction)
        m_pSelectedKeyFrame->RemoveAction(m_pSelectedAction);
    else
        m_pSelectedKeyFrame->RemoveSound(m_pSelectedSound, *doc->GetCurrentMovie());
    // The pointers name a mark that has just been removed, so they are cleared before the rows are
    // refreshed.
    m_pSelectedAction = nullptr;
    m_pSelectedSound = nullptr;
    m_pSelectedKeyFrame = nullptr;
    doc->SetModifiedFlag(true);
    m_pScoreWindow->RefreshActionSoundRows();
}

}  // namespace glim::editor::score
