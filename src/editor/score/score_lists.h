#pragma once
// The row lists of the Score/Timeline's pages: SelectionScoreList (shapes), EffectScoreList
// (effect spans and the length bar) and ActionScoreList (actions and sounds). They own their
// rows and the hit areas the rows leave while drawing, draw each line's name column and let the
// row draw its frame cells, and turn presses into model operations. A toolkit list shows what
// Paint draws and hands its mouse events here.

#include <memory>
#include <vector>

#include "editor/score/score_rows.h"
#include "geom/rect.h"

namespace glim {
class CAction;
class CKeyFrame;
class CShapeParent;
class CSwfSound;
class DeviceContext;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor::score {

class ScoreWindow;

// The cursor a move over a list asks for.
enum class ScoreCursor { Default, Mark, Sizing };

// The name cell's highlight for shapes that carry the score mark.
inline constexpr unsigned kHighlightColour = 0xD77800;
inline constexpr unsigned kHighlightTextColour = 0xFFFFFF;
inline constexpr unsigned kSeparatorColour = 0x303730;
inline constexpr unsigned kBoxColour = 0x808080;

// The state a shape has in a key frame, found among the key frame's states and their members;
// null when it has none.
ShapeByFrame* FindShapeState(const CKeyFrame& keyFrame, const CShapeParent* shape);
// How many groups enclose the shape.
int GroupDepth(const CShapeParent& shape);

class SelectionScoreList : public ScoreAreaSink {
public:
    explicit SelectionScoreList(ScoreWindow* window = nullptr) : m_pScoreWindow(window) {}
    ~SelectionScoreList() override;
    SelectionScoreList(const SelectionScoreList&) = delete;
    SelectionScoreList& operator=(const SelectionScoreList&) = delete;

    ScoreWindow* m_pScoreWindow;

    // ---- rows ----
    void AddRow(std::unique_ptr<ScoreItem> row);
    void ReserveRows(int n);
    void CompactRows();
    void DeleteAllRows();
    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    ScoreItem* GetRow(int i) const;
    // Empties the list for a rebuild: rows and hit areas.
    void ResetContent();

    // ---- hit areas ----
    void AddMarkArea(std::unique_ptr<ScoreHitArea> area) override { m_MarkAreas.push_back(std::move(area)); }
    void AddEffectArea(std::unique_ptr<EffectHitArea> /*area*/) override {}
    virtual void DeleteHitAreas();
    virtual void DeleteMarkAreas() { m_MarkAreas.clear(); }
    const std::vector<std::unique_ptr<ScoreHitArea>>& MarkAreas() const { return m_MarkAreas; }
    const std::vector<std::unique_ptr<ScoreHitArea>>& ExpandBoxes() const { return m_ExpandBoxes; }
    const std::vector<std::unique_ptr<ScoreHitArea>>& CollapseBoxes() const { return m_CollapseBoxes; }

    // ---- selection of rows (the shapes with the score mark) ----
    virtual bool CanEditSelection() const { return true; }
    int GetSelectedRowCount() const;
    std::vector<int> GetSelectedRows() const;
    // Clears every shape's score mark, then marks the shapes selected in the current key frame.
    void RefreshScoreMarks();
    virtual void EditSelectedMark() {}
    virtual void ShiftSelectedMarkRight() {}
    virtual void ShiftSelectedMarkLeft() {}
    virtual void DeleteSelectedMark() {}

    // ---- lines ----
    int m_nTopIndex = 0;
    int m_nSavedTopIndex = 0;
    int m_nFrameAreaX = 0;
    RectI GetFrameArea(RectI line) const;
    RectI LineRect(int index, int clientWidth) const;
    // The line under a client y; -1 below the last line.
    int LineAt(int y) const;
    void RestoreTopIndex() { m_nTopIndex = m_nSavedTopIndex; }
    // Draws every line from the top index that fits a client area of the size.
    void Paint(DeviceContext& dc, int width, int height);
    virtual void DrawLine(DeviceContext& dc, int index, const RectI& line);

    // ---- mouse (client coordinates) ----
    virtual void OnLeftDown(int x, int y, bool shift);
    // True when the row menu is to be shown (the page then runs its commands).
    virtual bool OnRightDown(int x, int y);
    virtual ScoreCursor OnMouseMove(int x, int y);
    virtual void OnLeftUp(int /*x*/, int /*y*/) {}
    void OnVScroll(int newTopIndex);

protected:
    virtual bool RowsStale() const;
    virtual void RebuildRows();
    // The name column of a shape row: highlight, indentation, group box, name and kind icons.
    void DrawNameColumn(DeviceContext& dc, ScoreItem& row, const RectI& line, bool effectsStyle);
    // Selects the shape's state in the key frame at `frame` (document index) as a mark click does
    // and makes that key frame current.
    void SelectShapeAt(int frame, CKeyFrame& keyFrame, ShapeByFrame& state, bool shift, int previousFrame,
                       bool previousAsk);
    // The name column's press: the first key frame of the scene that holds the row's shape.
    bool SelectFromName(int x, int y, bool shift);
    // The group boxes' press; true when one took it.
    bool PressGroupBox(int x, int y);
    ScoreHitArea* FindMarkArea(int x, int y) const;

    std::vector<std::unique_ptr<ScoreItem>> m_Rows;
    std::vector<std::unique_ptr<ScoreHitArea>> m_ExpandBoxes;
    std::vector<std::unique_ptr<ScoreHitArea>> m_CollapseBoxes;
    std::vector<std::unique_ptr<ScoreHitArea>> m_MarkAreas;
};

// The drag bar laid over an effects row while the user drags a span's free edge.
struct ScoreLengthBar {
    bool created = false;
    bool visible = false;
    bool dragsRightEdge = false;  // a start span: its end moves
    bool dragsLeftEdge = false;   // an end span: its start moves
    int xOffset = 0;
    int lowerLimit = 0;
    int upperLimit = 0;
    RectI barRect;
    RectI dragRect;
    CShapeParent* shape = nullptr;
};

// Where the start and end families of an effects row lie, and how far their edges may move.
struct SpanExtents {
    bool startPresent = false, endPresent = false;
    bool startShown = false, endShown = false;
    int startLeft = 0, startRight = 0, endLeft = 0, endRight = 0;
    int startLower = 0, startUpper = 0;  // the start span's end
    int endLower = 0, endUpper = 0;      // the end span's start
};

class EffectScoreList : public SelectionScoreList {
public:
    using SelectionScoreList::SelectionScoreList;
    ~EffectScoreList() override;

    void AddEffectArea(std::unique_ptr<EffectHitArea> area) override { m_EffectAreas.push_back(std::move(area)); }
    void DeleteHitAreas() override;
    void DeleteMarkAreas() override {}
    const std::vector<std::unique_ptr<EffectHitArea>>& EffectAreas() const { return m_EffectAreas; }

    void DrawLine(DeviceContext& dc, int index, const RectI& line) override;
    void OnLeftDown(int x, int y, bool shift) override;
    bool OnRightDown(int x, int y) override;
    ScoreCursor OnMouseMove(int x, int y) override;
    void OnLeftUp(int x, int y) override;

    SpanExtents ComputeSpanExtents(const ScoreItem& row) const;
    void ShowLengthBar(const EffectHitArea& area);
    void HideLengthBar() { m_Bar.visible = false; }
    // The bar's own drag: the dragged edge takes x when x lies inside the limits.
    void DragLengthBarTo(int x);
    // Draws the bar's content on a device context of the bar (bar coordinates).
    void DrawLengthBar(DeviceContext& dc) const;
    void ApplyLengthBar();
    // The bar window moves the dragged edge itself (inside the limits) and reads what to draw.
    const ScoreLengthBar& LengthBar() const { return m_Bar; }
    ScoreLengthBar& LengthBar() { return m_Bar; }

protected:
    bool RowsStale() const override;

private:
    std::vector<std::unique_ptr<EffectHitArea>> m_EffectAreas;
    ScoreLengthBar m_Bar;
};

class ActionScoreList : public SelectionScoreList {
public:
    using SelectionScoreList::SelectionScoreList;

    bool CanEditSelection() const override;
    void EditSelectedMark() override;
    void ShiftSelectedMarkRight() override { ShiftSelectedMark(1); }
    void ShiftSelectedMarkLeft() override { ShiftSelectedMark(-1); }
    void DeleteSelectedMark() override;

    void DrawLine(DeviceContext& dc, int index, const RectI& line) override;
    void OnLeftDown(int x, int y, bool shift) override;
    bool OnRightDown(int x, int y) override;
    ScoreCursor OnMouseMove(int x, int y) override;

    CAction* SelectedAction() const { return m_pSelectedAction; }
    CSwfSound* SelectedSound() const { return m_pSelectedSound; }
    CKeyFrame* SelectedKeyFrame() const { return m_pSelectedKeyFrame; }

protected:
    bool RowsStale() const override;
    void RebuildRows() override;

private:
    // Finds and selects the mark under the point; true when one was selected.
    bool PressMark(int x, int y);
    void ShiftSelectedMark(int step);

    CAction* m_pSelectedAction = nullptr;
    CSwfSound* m_pSelectedSound = nullptr;
    CKeyFrame* m_pSelectedKeyFrame = nullptr;
};

}  // namespace glim::editor::score
