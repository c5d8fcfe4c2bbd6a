#pragma once
// The Score/Timeline's rows: one object per line of the three row lists (a shape, a shape's
// effects, a kind of frame action, a sound) carrying the per-frame marks or the effect spans
// it shows, and the hit areas its cell drawing leaves for the list to test clicks against.
// Rows and areas live only between two rebuilds of the score; nothing here is saved.

#include <memory>
#include <string>
#include <vector>

#include "geom/rect.h"

namespace glim {
class CShapeParent;
class DeviceContext;
}  // namespace glim

namespace glim::editor::score {

class ScoreItem;
class ScoreBitmaps;

// A clickable rectangle in list-box client coordinates: a frame mark (frame >= 0), or a group's
// box or an effect span (frame -1).
class ScoreHitArea {
public:
    ScoreHitArea(const RectI& rect, ScoreItem* row) : m_Rect(rect), m_pRow(row) {}
    ScoreHitArea(int frame, const RectI& rect, ScoreItem* row) : m_nFrame(frame), m_Rect(rect), m_pRow(row) {}
    virtual ~ScoreHitArea();
    ScoreHitArea(const ScoreHitArea&) = delete;
    ScoreHitArea& operator=(const ScoreHitArea&) = delete;

    virtual bool HasFadeIn() const { return false; }
    virtual bool HasFadeOut() const { return false; }
    virtual bool HasExpand() const { return false; }
    virtual bool HasShrink() const { return false; }
    virtual bool HasZoomIn() const { return false; }
    virtual bool HasZoomOut() const { return false; }
    virtual bool HasRotateIn() const { return false; }
    virtual bool HasRotateOut() const { return false; }
    virtual bool HasSpare1() const { return false; }
    virtual bool HasSpare2() const { return false; }
    virtual bool IsStartSpan() const { return false; }
    virtual bool IsEndSpan() const { return false; }

    int m_nValid = 1;
    int m_nFrame = -1;
    RectI m_Rect;
    ScoreItem* m_pRow;
};

// The kinds of effect span, in the order the flags of an EffectHitArea keep them.
enum SpanKind : unsigned {
    kFadeIn = 1u << 0,
    kFadeOut = 1u << 1,
    kExpand = 1u << 2,
    kShrink = 1u << 3,
    kZoomIn = 1u << 4,
    kZoomOut = 1u << 5,
    kRotateIn = 1u << 6,
    kRotateOut = 1u << 7,
};
inline constexpr unsigned kStartKinds = kFadeIn | kExpand | kZoomIn | kRotateIn;
inline constexpr unsigned kEndKinds = kFadeOut | kShrink | kZoomOut | kRotateOut;

// The start or end span of an effects row: which effects were active where it was drawn.
class EffectHitArea : public ScoreHitArea {
public:
    EffectHitArea(const RectI& rect, ScoreItem* row, unsigned kinds, bool startSpan)
        : ScoreHitArea(rect, row), m_nKinds(kinds), m_bStartSpan(startSpan) {}
    ~EffectHitArea() override;
    bool HasFadeIn() const override { return (m_nKinds & kFadeIn) != 0; }
    bool HasFadeOut() const override { return (m_nKinds & kFadeOut) != 0; }
    bool HasExpand() const override { return (m_nKinds & kExpand) != 0; }
    bool HasShrink() const override { return (m_nKinds & kShrink) != 0; }
    bool HasZoomIn() const override { return (m_nKinds & kZoomIn) != 0; }
    bool HasZoomOut() const override { return (m_nKinds & kZoomOut) != 0; }
    bool HasRotateIn() const override { return (m_nKinds & kRotateIn) != 0; }
    bool HasRotateOut() const override { return (m_nKinds & kRotateOut) != 0; }
    bool IsStartSpan() const override { return m_bStartSpan; }
    bool IsEndSpan() const override { return !m_bStartSpan; }
    unsigned Kinds() const { return m_nKinds; }

private:
    unsigned m_nKinds;
    bool m_bStartSpan;
};

// Where the cell drawing hands its hit areas: the list box that draws the row.
class ScoreAreaSink {
public:
    virtual ~ScoreAreaSink() = default;
    virtual void AddMarkArea(std::unique_ptr<ScoreHitArea> area) = 0;
    virtual void AddEffectArea(std::unique_ptr<EffectHitArea> area) = 0;
};

// What every cell operation is given besides the list and the device context.
struct CellArgs {
    RectI area;            // the frame area of the line, list-box client coordinates
    int firstVisible = 0;  // the score's first visible frame (scene-relative)
    int currentFrame = 0;  // the current frame (scene-relative)
    const ScoreBitmaps* bitmaps = nullptr;
};

// Cell geometry shared by the rows, the lists and the length bar.
inline constexpr int kColumnWidth = 8;
inline constexpr int kLineHeight = 19;
inline constexpr unsigned kGridColour = 0xE0E0E0;
inline constexpr unsigned kOutlineColour = 0x666666;
inline constexpr unsigned kCurrentColumnColour = 0xC1E0FF;
inline constexpr unsigned kSelectedMarkColour = 0xFFAC5A;
inline constexpr int kIconWidth = 12;

// The mark rectangle of the k-th visible frame and its (larger) hit rectangle.
inline RectI MarkRect(const RectI& area, int k) {
    return {area.left + kColumnWidth * k - 2, area.top + 7, area.left + kColumnWidth * k + 3, area.top + 12};
}
inline RectI MarkHitRect(const RectI& mark) { return {mark.left - 1, mark.top - 2, mark.right + 1, mark.bottom + 2}; }
// The last frame whose mark still fits left of the area's right edge (frame count - 1 at most).
int LastVisibleFrame(const RectI& area, int firstVisible, int frameCount);

class ScoreItem {
public:
    ScoreItem(const std::string& name, int frameCount);
    virtual ~ScoreItem() = default;
    ScoreItem(const ScoreItem&) = delete;
    ScoreItem& operator=(const ScoreItem&) = delete;

    virtual bool IsGroup() const { return false; }
    virtual bool IsAction() const { return false; }
    virtual bool IsSound() const { return false; }
    virtual int GetActionKind() const { return 0; }

    virtual int GetFadeInStart() const { return 0; }
    virtual int GetFadeInLength() const { return 0; }
    virtual int GetFadeOutStart() const { return 0; }
    virtual int GetFadeOutLength() const { return 0; }
    virtual int GetExpandStart() const { return 0; }
    virtual int GetExpandLength() const { return 0; }
    virtual int GetShrinkStart() const { return 0; }
    virtual int GetShrinkLength() const { return 0; }
    virtual int GetZoomInStart() const { return 0; }
    virtual int GetZoomInLength() const { return 0; }
    virtual int GetZoomOutStart() const { return 0; }
    virtual int GetZoomOutLength() const { return 0; }
    virtual int GetRotateInStart() const { return 0; }
    virtual int GetRotateInLength() const { return 0; }
    virtual int GetRotateOutStart() const { return 0; }
    virtual int GetRotateOutLength() const { return 0; }
    virtual int GetSpinFirst() const { return 0; }
    virtual int GetSpinLast() const { return 0; }
    virtual int GetRotateFirst() const { return 0; }
    virtual int GetRotateLast() const { return 0; }
    virtual int GetMotionScriptFirst() const { return 0; }
    virtual int GetMotionScriptEnd() const { return 0; }
    virtual int Get3dFirst() const { return 0; }
    virtual int Get3dEnd() const { return 0; }

    virtual int GetActionIndex(int /*frame*/) const { return 0; }
    virtual void SetFrameMark(int /*frame*/, bool /*selected*/) {}
    virtual void SetActionIndex(int /*frame*/, int /*index*/) {}
    virtual void SetSoundMark(int /*frame*/, bool /*starts*/) {}
    virtual void SetZoomIn(int, int) {}
    virtual void SetZoomOut(int, int) {}
    virtual void SetRotateIn(int, int) {}
    virtual void SetRotateOut(int, int) {}
    virtual void SetFadeIn(int, int) {}
    virtual void SetFadeOut(int, int) {}
    virtual void SetExpand(int, int) {}
    virtual void SetShrink(int, int) {}
    virtual void SetSpinFirst(int) {}
    virtual void SetSpinLast(int) {}
    virtual void SetRotateFirst(int) {}
    virtual void SetRotateLast(int) {}
    virtual void SetMotionScriptFrame(int) {}
    virtual void Set3dFrame(int) {}

    virtual void DrawSelectionCells(ScoreAreaSink&, DeviceContext&, const CellArgs&) {}
    virtual void DrawEffectCells(ScoreAreaSink&, DeviceContext&, const CellArgs&) {}
    virtual void DrawMarkCells(ScoreAreaSink&, DeviceContext&, const CellArgs&) {}
    virtual CShapeParent* GetShape() const { return nullptr; }

    const std::string& GetName() const { return m_strName; }
    int GetFrameCount() const { return m_nFrameCount; }

    int m_nValid = 1;
    RectI m_Rect;  // the frame-cell area as last drawn

protected:
    // True, after reporting it, when the validity marker says the object is not a live row.
    bool ReportIfInvalid(const char* className) const;

    int m_nFrameCount;
    std::string m_strName;
};

// A shape's row on the selection page: per frame 0 absent, 1 present, 2 present and selected.
class SelectionScoreItem : public ScoreItem {
public:
    SelectionScoreItem(CShapeParent* shape, const std::string& name, int frameCount);
    ~SelectionScoreItem() override;
    void SetFrameMark(int frame, bool selected) override;
    // Takes every frame's mark at once (0 absent, 1 present, 2 selected); with `allSelected`
    // every present mark is a selected one. Marks of the row's length are shared, not copied:
    // whoever changes them later copies them first.
    void SetFrameMarks(const std::shared_ptr<std::vector<unsigned char>>& marks, bool allSelected);
    int GetFrameMark(int frame) const;
    void DrawSelectionCells(ScoreAreaSink& list, DeviceContext& dc, const CellArgs& args) override;
    CShapeParent* GetShape() const override { return m_pShape; }

private:
    // The marks as stored (null: none present yet); 1 reads as 2 while m_bAllSelected.
    int StoredMark(int frame) const { return m_pMarks ? (*m_pMarks)[static_cast<std::size_t>(frame)] : 0; }

    std::shared_ptr<std::vector<unsigned char>> m_pMarks;
    bool m_bAllSelected = false;
    CShapeParent* m_pShape;
};

class GroupSelectionScoreItem : public SelectionScoreItem {
public:
    using SelectionScoreItem::SelectionScoreItem;
    ~GroupSelectionScoreItem() override;
    bool IsGroup() const override { return true; }
};

// The spans of one start, end or whole-range effect: start -1 when absent.
struct ScoreSpan {
    int start = -1;
    int length = -1;
};

// A shape's row on the effects page: the spans of its effects.
class EffectScoreItem : public ScoreItem {
public:
    EffectScoreItem(CShapeParent* shape, const std::string& name, int frameCount);
    ~EffectScoreItem() override;

    int GetFadeInStart() const override { return m_FadeIn.start; }
    int GetFadeInLength() const override { return m_FadeIn.length; }
    int GetFadeOutStart() const override { return m_FadeOut.start; }
    int GetFadeOutLength() const override { return m_FadeOut.length; }
    int GetExpandStart() const override { return m_Expand.start; }
    int GetExpandLength() const override { return m_Expand.length; }
    int GetShrinkStart() const override { return m_Shrink.start; }
    int GetShrinkLength() const override { return m_Shrink.length; }
    int GetZoomInStart() const override { return m_ZoomIn.start; }
    int GetZoomInLength() const override { return m_ZoomIn.length; }
    int GetZoomOutStart() const override { return m_ZoomOut.start; }
    int GetZoomOutLength() const override { return m_ZoomOut.length; }
    int GetRotateInStart() const override { return m_RotateIn.start; }
    int GetRotateInLength() const override { return m_RotateIn.length; }
    int GetRotateOutStart() const override { return m_RotateOut.start; }
    int GetRotateOutLength() const override { return m_RotateOut.length; }
    int GetSpinFirst() const override { return m_Spin.start; }
    int GetSpinLast() const override { return m_Spin.length; }
    int GetRotateFirst() const override { return m_Rotate.start; }
    int GetRotateLast() const override { return m_Rotate.length; }
    int GetMotionScriptFirst() const override { return m_MotionScript.start; }
    int GetMotionScriptEnd() const override { return m_MotionScript.length; }
    int Get3dFirst() const override { return m_3d.start; }
    int Get3dEnd() const override { return m_3d.length; }

    void SetZoomIn(int s, int n) override { m_ZoomIn = {s, n}; }
    void SetZoomOut(int s, int n) override { m_ZoomOut = {s, n}; }
    void SetRotateIn(int s, int n) override { m_RotateIn = {s, n}; }
    void SetRotateOut(int s, int n) override { m_RotateOut = {s, n}; }
    void SetFadeIn(int s, int n) override { m_FadeIn = {s, n}; }
    void SetFadeOut(int s, int n) override { m_FadeOut = {s, n}; }
    void SetExpand(int s, int n) override { m_Expand = {s, n}; }
    void SetShrink(int s, int n) override { m_Shrink = {s, n}; }
    void SetSpinFirst(int f) override { m_Spin.start = f; }
    void SetSpinLast(int f) override { m_Spin.length = f; }
    void SetRotateFirst(int f) override { m_Rotate.start = f; }
    void SetRotateLast(int f) override { m_Rotate.length = f; }
    void SetMotionScriptFrame(int f) override { m_MotionScript = {f, f + 1}; }
    void Set3dFrame(int f) override { m_3d = {f, f + 1}; }

    void DrawEffectCells(ScoreAreaSink& list, DeviceContext& dc, const CellArgs& args) override;
    CShapeParent* GetShape() const override { return m_pShape; }

    // The start (end) spans present, as SpanKind flags, with their start and length.
    struct KindSpan {
        unsigned kind;
        ScoreSpan span;
    };
    std::vector<KindSpan> StartSpans() const;
    std::vector<KindSpan> EndSpans() const;

private:
    ScoreSpan m_FadeIn, m_FadeOut, m_Expand, m_Shrink, m_ZoomIn, m_ZoomOut, m_RotateIn, m_RotateOut;
    ScoreSpan m_Spin, m_Rotate, m_MotionScript, m_3d;  // first and last (end) frame
    CShapeParent* m_pShape;
};

class GroupEffectScoreItem : public EffectScoreItem {
public:
    using EffectScoreItem::EffectScoreItem;
    ~GroupEffectScoreItem() override;
    bool IsGroup() const override { return true; }
};

// A row of frame actions of one kind: per frame the index of its action in the key frame.
class ActionScoreItem : public ScoreItem {
public:
    ActionScoreItem(int actionKind, const std::string& name, int frameCount);
    ~ActionScoreItem() override;
    bool IsAction() const override { return true; }
    int GetActionKind() const override { return m_nKind; }
    int GetActionIndex(int frame) const override;
    // The stored entry: -1 where the row has no action (the base query answers 0 out of range).
    int ActionEntry(int frame) const;
    void SetActionIndex(int frame, int index) override;
    void DrawMarkCells(ScoreAreaSink& list, DeviceContext& dc, const CellArgs& args) override;

private:
    int m_nKind;
    std::vector<int> m_Indices;
};

// A row of one sound: per frame 0 silent, 2 the sound starts, 1 it still plays.
class SoundScoreItem final : public ScoreItem {
public:
    SoundScoreItem(const std::string& name, int frameCount);
    ~SoundScoreItem() override;
    bool IsSound() const override { return true; }
    void SetSoundMark(int frame, bool starts) override {
        if (frame >= 0 && frame < m_nFrameCount) m_Marks[static_cast<std::size_t>(frame)] = starts ? 2 : 1;
    }
    int GetSoundMark(int frame) const;
    void DrawMarkCells(ScoreAreaSink& list, DeviceContext& dc, const CellArgs& args) override;

private:
    std::vector<unsigned char> m_Marks;
};

// The icon x offset of a set of active start (end) span kinds in the effect icon strip; -1 for
// a mixture without an icon.
int StartSpanIcon(unsigned kinds);
int EndSpanIcon(unsigned kinds);
// Puts the effect icon at x offset `iconX` for a span rectangle: the whole icon, or a 4-pixel slice
// (from the icon's right part for end spans) when the span is narrower than 14 pixels.
void PutSpanIcon(DeviceContext& dc, const ScoreBitmaps* bitmaps, int iconX, const RectI& span, int x, int y,
                 bool endSpan);

}  // namespace glim::editor::score
