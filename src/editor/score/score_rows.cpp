/*
 * Draws the rows of a frame-by-frame score and records where they can be clicked. A caller fills a
 * row with per-frame marks or effect spans, then calls one of its cell-drawing methods with the
 * frame area, the first visible frame and a sink. Frames map to pixels in columns of kColumnWidth,
 * counted from the area's left edge. As a mark or span is drawn, a hit area pointing back to the
 * row may be handed to the sink, which takes ownership. The drawing methods put back the pen, and
 * the brush where they change it, before they return.
 */
#include "editor/score/score_rows.h"

#include <algorithm>

#include "base/host/host.h"
#include "editor/score/score_bitmaps.h"
#include "render/canvas/device_context.h"

namespace glim::editor::score {
namespace {

// Where a row that finds its validity marker broken tells the user to report it.
constexpr const char* kRowsSupportAddress = "support@glimmerstride.org";

// Rounds towards minus infinity, where plain C++ division rounds towards zero. For v = -1 this
// gives -((1 + 7) / 8) = -1 instead of 0, which LastVisibleFrame needs for areas too narrow to
// hold one mark.
int FloorDiv8(int v) { return v >= 0 ? v / kColumnWidth : -((-v + kColumnWidth - 1) / kColumnWidth); }

void ReportBadPointer(const char* className) {
    platform::GetHost().Error(std::string("Bad ") + className + " pointer - tell " + kRowsSupportAddress);
}

void VerticalLine(DeviceContext& dc, int x, int top, int bottom) {
    dc.MoveTo(x, top);
    dc.LineTo(x, bottom);
}

// The grid lines of a mark row (actions and sounds) from the first visible frame on, up to the
// area's right edge.
void DrawMarkRowGrid(DeviceContext& dc, const CellArgs& a, int frameCount) {
    // Where frame 0 would lie; it is left of the area once the score is scrolled. Subtracting 4
    // puts the line in the gap between marks: the previous mark ends at -5 and this frame's begins
    // at -2, relative to the frame's position.
    const int x0 = a.area.left - kColumnWidth * a.firstVisible;
    dc.SelectPen({PenStyle::Solid, 1, kGridColour});
    for (int i = std::max(a.firstVisible, 0); i < frameCount; ++i) {
        const int x = x0 + kColumnWidth * i - 4;
        if (x >= a.area.right) break;
        if (x >= a.area.left - 4) VerticalLine(dc, x, a.area.top, a.area.bottom);
    }
}

// Draws the line that ends the last cell. Callers pass the frame at which their mark loop stopped:
// the frame count if the row ran out, which closes the row, or else the frame whose mark crossed
// the right edge. It leaves the grid pen selected, so the caller restores the old one afterwards.
void ClosingGridLine(DeviceContext& dc, const CellArgs& a, int frame) {
    const int x = a.area.left - kColumnWidth * a.firstVisible + kColumnWidth * frame - 4;
    if (x >= a.area.right) return;
    dc.SelectPen({PenStyle::Solid, 1, kGridColour});
    VerticalLine(dc, x, a.area.top, a.area.bottom);
}

void PutMarkIcon(DeviceContext& dc, const CellArgs& a, int iconX, const RectI& mark) {
    // Without bitmaps no icon appears, but the callers still register their hit areas.
    if (a.bitmaps) dc.BitBlt(mark.left, mark.top - 2, kMarkIconWidth, kMarkIconHeight, a.bitmaps->markIcons, iconX, 0);
}

}  // namespace

// With left = 0, right = 100 and firstVisible = 5, fit is 5 + 97 / 8 = 17, whose mark ends at 99.
// The result can lie below firstVisible when not even one mark fits, and is -1 for a row without
// frames, so callers must accept an empty range.
int LastVisibleFrame(const RectI& area, int firstVisible, int frameCount) {
    // Frame i's mark ends at left + 8 (i - first) + 3; the last that ends at or before right.
    const int fit = firstVisible + FloorDiv8(area.right - 3 - area.left);
    return std::min(frameCount - 1, fit);
}

// ---- destructors that check the validity marker ----

ScoreHitArea::~ScoreHitArea() {
    if (m_nValid != 1) ReportBadPointer("ScoreHitArea");
}
// The base destructor runs after this one and tests the same marker, so a broken marker is
// reported under both class names.
EffectHitArea::~EffectHitArea() {
    if (m_nValid != 1) ReportBadPointer("EffectHitArea");
}

// A negative count becomes 0 here. Derived constructors size their vectors from m_nFrameCount, not
// from their parameter, so the cast to size_t never sees a negative number.
ScoreItem::ScoreItem(const std::string& name, int frameCount)
    : m_nFrameCount(std::max(frameCount, 0)), m_strName(name) {}

bool ScoreItem::ReportIfInvalid(const char* className) const {
    if (m_nValid == 1) return false;
    ReportBadPointer(className);
    return true;
}

// ---- shape rows ----

SelectionScoreItem::SelectionScoreItem(CShapeParent* shape, const std::string& name, int frameCount)
    : ScoreItem(name, frameCount), m_pShape(shape) {}
SelectionScoreItem::~SelectionScoreItem() {
    ReportIfInvalid(IsGroup() ? "GroupSelectionScoreItem" : "SelectionScoreItem");
}
GroupSelectionScoreItem::~GroupSelectionScoreItem() = default;

// Can only make a frame present (1) or selected (2), not absent. Frames outside the row are
// ignored.
void SelectionScoreItem::SetFrameMark(int frame, bool selected) {
    if (frame < 0 || frame >= m_nFrameCount) return;
    const unsigned char mark = selected ? 2 : 1;
    // Compares the mark as read, not as stored, so a write that changes nothing does not split off
    // a copy of shared marks.
    if (GetFrameMark(frame) == mark) return;
    // The row's own copy from here on, with the all-selected reading written out.
    if (!m_pMarks || m_pMarks.use_count() > 1 || m_bAllSelected) {
        // Copying is needed when there is no vector yet, when another holder would see the change,
        // or when the all-selected flag would hide a 1. Stored {1, 1, 0} with the flag set and
        // frame 1 deselected is first written out as {2, 2, 0}, then becomes {2, 1, 0}.
        auto own = std::make_shared<std::vector<unsigned char>>(static_cast<std::size_t>(m_nFrameCount), 0);
        // Must run before m_pMarks and m_bAllSelected change, because GetFrameMark reads both.
        for (int f = 0; f < m_nFrameCount; ++f)
            (*own)[static_cast<std::size_t>(f)] = static_cast<unsigned char>(GetFrameMark(f));
        m_pMarks = std::move(own);
        m_bAllSelected = false;
    }
    (*m_pMarks)[static_cast<std::size_t>(frame)] = mark;
}

// Replaces all marks; a null pointer makes every frame absent.
void SelectionScoreItem::SetFrameMarks(const std::shared_ptr<std::vector<unsigned char>>& marks, bool allSelected) {
    m_bAllSelected = allSelected;
    if (!marks || marks->size() == static_cast<std::size_t>(m_nFrameCount)) {
        m_pMarks = marks;
        return;
    }
    // StoredMark indexes without a bounds check, so the stored vector must have exactly one entry
    // per frame. Other lengths are copied to fit: three marks for a five-frame row get two
    // trailing zeros, and surplus marks are dropped.
    auto own = std::make_shared<std::vector<unsigned char>>(static_cast<std::size_t>(m_nFrameCount), 0);
    std::copy_n(marks->begin(), std::min(marks->size(), own->size()), own->begin());
    m_pMarks = std::move(own);
}

int SelectionScoreItem::GetFrameMark(int frame) const {
    if (frame < 0 || frame >= m_nFrameCount) return 0;
    const int m = StoredMark(frame);
    // The flag lifts only present frames to selected; absent frames stay 0.
    return m == 1 && m_bAllSelected ? 2 : m;
}

void SelectionScoreItem::DrawSelectionCells(ScoreAreaSink& list, DeviceContext& dc, const CellArgs& a) {
    const RectI& r = a.area;
    const int first = std::max(a.firstVisible, 0);
    const int x0 = r.left - kColumnWidth * a.firstVisible;
    const Pen oldPen = dc.SelectPen({PenStyle::Solid, 1, kGridColour});
    const Brush oldBrush = dc.SelectBrush({BrushStyle::Solid, kCurrentColumnColour});
    // The grid and the current frame's column: the column has no grid lines of its own.
    for (int i = first; i < m_nFrameCount; ++i) {
        const int x = x0 + kColumnWidth * i - 4;
        if (x >= r.right) break;
        // The highlight is drawn only if it fits whole before the right edge. With left = 0,
        // firstVisible = 0 and current frame 3, x is 20 and the box runs from 21 to 28; the lines
        // at 20 (frame 3) and 28 (frame 4) are left out below. The pen takes the fill colour so
        // that the box shows no border, then goes back for the next grid line.
        if (i == a.currentFrame && x + 1 > r.left - 4 && x + 8 < r.right) {
            dc.SelectPen({PenStyle::Solid, 1, kCurrentColumnColour});
            dc.Rectangle(x + 1, r.top, x + 8, r.bottom);
            dc.SelectPen({PenStyle::Solid, 1, kGridColour});
        }
        if (x >= r.left - 4 && i != a.currentFrame && i != a.currentFrame + 1) VerticalLine(dc, x, r.top, r.bottom);
    }
    // The marks, from the first visible frame to the first that reaches past the right edge.
    dc.SelectPen({PenStyle::Solid, 1, kOutlineColour});
    // Declared outside the loop because ClosingGridLine needs the frame where it stopped.
    int i = first;
    for (int k = 0; i < m_nFrameCount; ++i, ++k) {
        const RectI mark = MarkRect(r, k);
        if (const int m = GetFrameMark(i); m != 0) {
            dc.SelectBrush(m == 2 ? Brush{BrushStyle::Solid, kSelectedMarkColour} : Brush{BrushStyle::Null, 0});
            dc.Ellipse(mark.left, mark.top, mark.right, mark.bottom);
            list.AddMarkArea(std::make_unique<ScoreHitArea>(i, MarkHitRect(mark), this));
        }
        // Tested after drawing, so the first mark that crosses the right edge is still drawn and
        // clickable. That is one frame more than LastVisibleFrame counts.
        if (mark.right > r.right) break;
    }
    ClosingGridLine(dc, a, i);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

// ---- effect rows ----

EffectScoreItem::EffectScoreItem(CShapeParent* shape, const std::string& name, int frameCount)
    : ScoreItem(name, frameCount), m_pShape(shape) {}
EffectScoreItem::~EffectScoreItem() { ReportIfInvalid(IsGroup() ? "GroupEffectScoreItem" : "EffectScoreItem"); }
GroupEffectScoreItem::~GroupEffectScoreItem() = default;

// Keeps only the kinds whose start is not -1. Each kind is a separate bit, so DrawEffectCells can
// OR active kinds together and use the result as an icon key.
std::vector<EffectScoreItem::KindSpan> EffectScoreItem::StartSpans() const {
    std::vector<KindSpan> out;
    for (const KindSpan& s : {KindSpan{kFadeIn, m_FadeIn}, KindSpan{kExpand, m_Expand}, KindSpan{kZoomIn, m_ZoomIn},
                              KindSpan{kRotateIn, m_RotateIn}})
        if (s.span.start != -1) out.push_back(s);
    return out;
}

std::vector<EffectScoreItem::KindSpan> EffectScoreItem::EndSpans() const {
    std::vector<KindSpan> out;
    for (const KindSpan& s : {KindSpan{kFadeOut, m_FadeOut}, KindSpan{kShrink, m_Shrink}, KindSpan{kZoomOut, m_ZoomOut},
                              KindSpan{kRotateOut, m_RotateOut}})
        if (s.span.start != -1) out.push_back(s);
    return out;
}

// Matches the exact set of flags, so a new combination needs its own case. An unlisted one, such
// as kExpand | kZoomIn, gives -1; its box is then drawn without an icon.
int StartSpanIcon(unsigned kinds) {
    switch (kinds) {
        case kFadeIn:
            return 0;
        case kExpand:
            return 24;
        case kZoomIn:
            return 48;
        case kRotateIn:
            return 96;
        case kFadeIn | kExpand:
            return 108;
        case kFadeIn | kZoomIn:
            return 120;
        case kFadeIn | kRotateIn:
            return 156;
        case kExpand | kRotateIn:
            return 180;
        case kZoomIn | kRotateIn:
            return 204;
        case kFadeIn | kExpand | kRotateIn:
            return 228;
        case kFadeIn | kZoomIn | kRotateIn:
            return 240;
        default:
            return -1;
    }
}

int EndSpanIcon(unsigned kinds) {
    switch (kinds) {
        case kFadeOut:
            return 12;
        case kShrink:
            return 36;
        case kZoomOut:
            return 60;
        case kRotateOut:
            return 96;
        case kFadeOut | kShrink:
            return 132;
        case kFadeOut | kZoomOut:
            return 144;
        case kFadeOut | kRotateOut:
            return 168;
        case kShrink | kRotateOut:
            return 192;
        case kZoomOut | kRotateOut:
            return 216;
        case kFadeOut | kShrink | kRotateOut:
            return 252;
        case kFadeOut | kZoomOut | kRotateOut:
            return 264;
        default:
            return -1;
    }
}

void PutSpanIcon(DeviceContext& dc, const ScoreBitmaps* bitmaps, int iconX, const RectI& span, int x, int y,
                 bool endSpan) {
    // A negative iconX means that the set of effects has no icon.
    if (!bitmaps || iconX < 0) return;
    // The whole icon needs 12 pixels plus one on each side. An end span's slice starts at iconX +
    // 8, the last 4 of the 12 pixels. DrawEffectCells repeats this limit and slice width when it
    // right-aligns end icons, so change both together.
    if (span.Width() < 14)
        dc.BitBlt(x, y, 4, kEffectIconHeight, bitmaps->effectIcons, endSpan ? iconX + 8 : iconX, 0);
    else
        dc.BitBlt(x, y, kIconWidth, kEffectIconHeight, bitmaps->effectIcons, iconX, 0);
}

// Walks the visible frames and draws at most one box each for whole-range effects, start spans and
// end spans, at the first frame where one of that group is active. Kinds of the group that become
// active later do not add to its box or flags, so the result depends on the scroll position.
void EffectScoreItem::DrawEffectCells(ScoreAreaSink& list, DeviceContext& dc, const CellArgs& a) {
    const RectI& r = a.area;
    const int first = std::max(a.firstVisible, 0);
    const int last = LastVisibleFrame(r, a.firstVisible, m_nFrameCount);
    const int x0 = r.left - kColumnWidth * a.firstVisible;
    // Covers frames s to e - 1, as the right edge lies on frame e's grid line. One frame is 8 - 2
    // = 6 pixels wide and gets an icon slice; two are 14 and get the whole icon. With s = e the
    // width is -2, which the IsEmpty tests reject.
    auto spanRect = [&](int s, int e) {
        return RectI{x0 + kColumnWidth * s - 2, r.top + 3, x0 + kColumnWidth * e - 4, r.top + 16};
    };
    const std::vector<KindSpan> starts = StartSpans(), ends = EndSpans();
    struct Whole {
        int icon;
        ScoreSpan range;
    };
    // For these four, range.length holds the last frame, not a length; hence the comparison with i
    // below and the + 1 when the box end is computed.
    const Whole wholes[] = {{72, m_Spin}, {96, m_Rotate}, {276, m_MotionScript}, {276, m_3d}};
    // Returns before any pen or brush is selected, so there is nothing to restore.
    if (starts.empty() && ends.empty() &&
        std::none_of(std::begin(wholes), std::end(wholes), [](const Whole& w) { return w.range.start != -1; }))
        return;
    const Pen oldPen = dc.SelectPen({PenStyle::Solid, 1, kOutlineColour});
    const Brush oldBrush = dc.SelectBrush({BrushStyle::Null, 0});
    unsigned activeStart = 0, activeEnd = 0, activeWhole = 0;
    bool wholeDrawn = false, startDrawn = false, endDrawn = false;
    for (int i = first, k = 0; i < m_nFrameCount; ++i, ++k) {
        // The frame start + length itself still counts as active. The flags only accumulate over
        // the loop and are never cleared.
        for (const KindSpan& s : starts)
            if (s.span.start <= i && i <= s.span.start + s.span.length) activeStart |= s.kind;
        for (const KindSpan& s : ends)
            if (s.span.start <= i && i <= s.span.start + s.span.length) activeEnd |= s.kind;
        for (unsigned w = 0; w < 4; ++w)
            if (wholes[w].range.start != -1 && wholes[w].range.start <= i && i <= wholes[w].range.length)
                activeWhole |= 1u << w;
        if (!wholeDrawn && activeWhole) {
            wholeDrawn = true;
            int s = 1 << 30, e = -(1 << 30), icon = -1, count = 0;
            for (unsigned w = 0; w < 4; ++w)
                if (activeWhole & (1u << w)) {
                    s = std::min(s, wholes[w].range.start);
                    e = std::max(e, wholes[w].range.length + 1);
                    icon = wholes[w].icon;
                    ++count;
                }
            // Clips the box to the visible frames. The loop visits one frame past `last`, and a
            // range starting there comes out empty.
            const RectI rc = spanRect(std::max(s, first), std::min(e, last + 1));
            if (!rc.IsEmpty()) {
                dc.Rectangle(rc.left, rc.top, rc.right, rc.bottom);
                // The icon appears only if a single whole-range effect is active and no start span
                // has been active up to this frame. These boxes get no hit area, so they cannot be
                // clicked.
                if (activeStart == 0 && count == 1) PutSpanIcon(dc, a.bitmaps, icon, rc, rc.left + 1, r.top + 1, false);
            }
        }
        // Finds the earliest start and latest end of the active spans, so overlapping effects
        // share one box. Spans of 0 to 4 and 2 to 9 that are both active give 0 to 9.
        auto extent = [](const std::vector<KindSpan>& spans, unsigned active, int& s, int& e) {
            s = 1 << 30;
            e = -(1 << 30);
            for (const KindSpan& sp : spans)
                if (active & sp.kind) {
                    s = std::min(s, sp.span.start);
                    e = std::max(e, sp.span.start + sp.span.length);
                }
        };
        if (!startDrawn && activeStart) {
            startDrawn = true;
            int s, e;
            extent(starts, activeStart, s, e);
            // A start span with start 0 and length 4 is drawn over frames 0 to 3.
            const RectI rc = spanRect(std::max(s, first), std::min(e, last));
            if (!rc.IsEmpty()) {
                dc.Rectangle(rc.left, rc.top, rc.right, rc.bottom);
                PutSpanIcon(dc, a.bitmaps, StartSpanIcon(activeStart), rc, rc.left + 1, r.top + 1, false);
                list.AddEffectArea(std::make_unique<EffectHitArea>(rc, this, activeStart, true));
            }
        }
        if (!endDrawn && activeEnd) {
            endDrawn = true;
            int s, e;
            extent(ends, activeEnd, s, e);
            // End spans are drawn one frame later than start spans: start 10 and length 4 cover
            // frames 11 to 14.
            const RectI rc = spanRect(std::max(std::max(s, first) + 1, first), std::min(e, last) + 1);
            if (!rc.IsEmpty()) {
                dc.Rectangle(rc.left, rc.top, rc.right, rc.bottom);
                // Must agree with the width PutSpanIcon chooses, or the icon would not end one
                // pixel inside the box.
                const int width = rc.Width() < 14 ? 4 : kIconWidth;
                PutSpanIcon(dc, a.bitmaps, EndSpanIcon(activeEnd), rc, rc.right - 1 - width, r.top + 1, true);
                list.AddEffectArea(std::make_unique<EffectHitArea>(rc, this, activeEnd, false));
            }
        }
        if (MarkRect(r, k).right > r.right) break;
    }
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

// ---- action and sound rows ----

ActionScoreItem::ActionScoreItem(int actionKind, const std::string& name, int frameCount)
    : ScoreItem(name, frameCount), m_nKind(actionKind), m_Indices(static_cast<std::size_t>(m_nFrameCount), -1) {}
ActionScoreItem::~ActionScoreItem() { ReportIfInvalid("ActionScoreItem"); }

// Outside the row this answers 0, which is also a valid index; inside it, a frame without an
// action gives -1. Use ActionEntry where the two cases must be told apart.
int ActionScoreItem::GetActionIndex(int frame) const {
    return frame < 0 || frame >= m_nFrameCount ? 0 : m_Indices[static_cast<std::size_t>(frame)];
}

int ActionScoreItem::ActionEntry(int frame) const {
    return frame < 0 || frame >= m_nFrameCount ? -1 : m_Indices[static_cast<std::size_t>(frame)];
}

// A negative index removes the frame's mark, since drawing shows only entries of 0 or more.
void ActionScoreItem::SetActionIndex(int frame, int index) {
    if (frame >= 0 && frame < m_nFrameCount) m_Indices[static_cast<std::size_t>(frame)] = index;
}

void ActionScoreItem::DrawMarkCells(ScoreAreaSink& list, DeviceContext& dc, const CellArgs& a) {
    const Pen oldPen = dc.SelectPen({PenStyle::Solid, 1, kGridColour});
    DrawMarkRowGrid(dc, a, m_nFrameCount);
    int i = std::max(a.firstVisible, 0);
    for (int k = 0; i < m_nFrameCount; ++i, ++k) {
        const RectI mark = MarkRect(a.area, k);
        // Index 0 is a real action, so the test is >= 0. The direct access is in range because i
        // starts at 0 or more and stays below the frame count.
        if (m_Indices[static_cast<std::size_t>(i)] >= 0) {
            PutMarkIcon(dc, a, kActionIconX, mark);
            list.AddMarkArea(std::make_unique<ScoreHitArea>(i, MarkHitRect(mark), this));
        }
        if (mark.right > a.area.right) break;
    }
    ClosingGridLine(dc, a, i);
    dc.SelectPen(oldPen);
}

SoundScoreItem::SoundScoreItem(const std::string& name, int frameCount)
    : ScoreItem(name, frameCount), m_Marks(static_cast<std::size_t>(m_nFrameCount), 0) {}
SoundScoreItem::~SoundScoreItem() { ReportIfInvalid("SoundScoreItem"); }

int SoundScoreItem::GetSoundMark(int frame) const {
    return frame < 0 || frame >= m_nFrameCount ? 0 : m_Marks[static_cast<std::size_t>(frame)];
}

void SoundScoreItem::DrawMarkCells(ScoreAreaSink& list, DeviceContext& dc, const CellArgs& a) {
    const Pen oldPen = dc.SelectPen({PenStyle::Solid, 1, kGridColour});
    DrawMarkRowGrid(dc, a, m_nFrameCount);
    int i = std::max(a.firstVisible, 0);
    for (int k = 0; i < m_nFrameCount; ++i, ++k) {
        const RectI mark = MarkRect(a.area, k);
        // Only the frame where the sound starts is clickable; frames where it plays on get an icon
        // but no hit area.
        if (const int m = m_Marks[static_cast<std::size_t>(i)]; m == 2) {
            PutMarkIcon(dc, a, kSoundStartIconX, mark);
            list.AddMarkArea(std::make_unique<ScoreHitArea>(i, MarkHitRect(mark), this));
        } else if (m == 1) {
            PutMarkIcon(dc, a, kSoundContinuesIconX, mark);
        }
        if (mark.right > a.area.right) break;
    }
    ClosingGridLine(dc, a, i);
    dc.SelectPen(oldPen);
}

}  // namespace glim::editor::score
