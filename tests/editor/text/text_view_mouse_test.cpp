// Mouse selection by character, word and line, the drag of a selection, the
// auto-scroll timer and the clipboard.

#include <gtest/gtest.h>

#include "text_view_fixture.h"

namespace glim::editor {
namespace {

using tvtest::ViewOnText;

PointI MarginPoint(int row) { return {0, row * 16 + 8}; }

void ExpectSelection(CCrystalTextView& view, TextPos from, TextPos to) {
    TextPos f, t;
    view.Selection().GetSelectionRange(f, t);
    EXPECT_EQ(f, from);
    EXPECT_EQ(t, to);
}

TEST(TextViewMouse, MarginClickSelectsWholeLines) {
    ViewOnText<> t({"ab", "cd", "ef", "gh"});
    t.view.Mouse().OnLButtonDown(MarginPoint(1), 0);
    EXPECT_TRUE(t.host.captured);
    EXPECT_TRUE(t.host.timerRunning);
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{0, 1}));
    ExpectSelection(t.view, {0, 1}, {0, 2});  // the line with its line end
    // Dragging down the margin takes whole lines.
    t.view.Mouse().OnMouseMove(MarginPoint(2));
    ExpectSelection(t.view, {0, 1}, {0, 3});
    t.view.Mouse().OnLButtonUp(MarginPoint(2));
    ExpectSelection(t.view, {0, 1}, {0, 3});
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{0, 3}));
    EXPECT_FALSE(t.host.captured);
    EXPECT_FALSE(t.host.timerRunning);
    EXPECT_FALSE(t.view.Mouse().IsMouseSelecting());

    // The last line's end is the end of the text; upwards the caret goes to the line start.
    t.view.Mouse().OnLButtonDown(MarginPoint(3), 0);
    ExpectSelection(t.view, {0, 3}, {2, 3});
    t.view.Mouse().OnLButtonUp(MarginPoint(0));
    ExpectSelection(t.view, {0, 0}, {2, 3});
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{0, 0}));

    // Ctrl in the margin selects everything.
    t.view.Mouse().OnLButtonDown(MarginPoint(1), kTextMouseCtrl);
    ExpectSelection(t.view, {0, 0}, {2, 3});
    EXPECT_FALSE(t.view.Mouse().IsMouseSelecting());
}

TEST(TextViewMouse, ClickDragAndShiftClickSelectCharacters) {
    ViewOnText<> t({"hello world", "second"});
    t.view.Mouse().OnLButtonDown(t.Cell(1, 0), 0);
    t.view.Mouse().OnMouseMove(t.Cell(3, 1));
    ExpectSelection(t.view, {1, 0}, {3, 1});
    t.view.Mouse().OnLButtonUp(t.Cell(3, 1));
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{3, 1}));
    EXPECT_EQ(t.view.Selection().GetAnchorPos(), (TextPos{1, 0}));
    // The right half of a cell picks the boundary after it.
    t.view.Mouse().OnLButtonDown({1 + 4 * 8 + 6, 16 + 8}, 0);
    t.view.Mouse().OnLButtonUp({1 + 4 * 8 + 6, 16 + 8});
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{5, 1}));
    EXPECT_FALSE(t.view.Selection().HasSelection());
    // Shift extends from the anchor.
    t.view.Mouse().OnLButtonDown(t.Cell(2, 0), kTextMouseShift);
    t.view.Mouse().OnLButtonUp(t.Cell(2, 0));
    ExpectSelection(t.view, {2, 0}, {5, 1});
    EXPECT_EQ(t.view.Selection().GetAnchorPos(), (TextPos{5, 1}));
    // Ctrl selects whole words, also while dragging.
    t.view.Mouse().OnLButtonDown(t.Cell(6, 1), 0);
    t.view.Mouse().OnLButtonUp(t.Cell(6, 1));
    t.view.Mouse().OnLButtonDown(t.Cell(8, 0), kTextMouseCtrl);
    ExpectSelection(t.view, {6, 0}, {11, 0});
    t.view.Mouse().OnMouseMove(t.Cell(1, 0));
    ExpectSelection(t.view, {0, 0}, {11, 0});
    t.view.Mouse().OnLButtonUp(t.Cell(1, 0));
}

TEST(TextViewMouse, DoubleClickSelectsAWord) {
    ViewOnText<> t({"x my_var2 y", "a    b"});
    t.view.Mouse().OnLButtonDblClk(t.Cell(5, 0));
    ExpectSelection(t.view, {2, 0}, {9, 0});
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{9, 0}));
    EXPECT_TRUE(t.view.Mouse().IsMouseSelecting());
    t.view.Mouse().OnLButtonUp(t.Cell(5, 0));
    // On blanks nothing is selected.
    t.view.Mouse().OnLButtonDblClk(t.Cell(3, 1));
    EXPECT_FALSE(t.view.Selection().HasSelection());
    t.view.Mouse().OnLButtonUp(t.Cell(3, 1));
}

TEST(TextViewMouse, ClickInsideTheSelectionCollapsesItOrDragsIt) {
    ViewOnText<> t({"abcdef", "gh"});
    t.view.Selection().SetAnchorPos({1, 0});
    t.view.Selection().SetSelectionRange({1, 0}, {1, 1});
    t.view.SetCaretTextPos({1, 1});
    EXPECT_EQ(t.view.Mouse().CursorAt(t.Cell(3, 0)), TextCursor::Arrow);
    EXPECT_EQ(t.view.Mouse().CursorAt(t.Cell(3, 1)), TextCursor::IBeam);
    EXPECT_EQ(t.view.Mouse().CursorAt(MarginPoint(0)), TextCursor::Margin);

    // Press and release without moving: the selection collapses at the click.
    t.view.Mouse().OnLButtonDown(t.Cell(3, 0), 0);
    EXPECT_TRUE(t.view.Mouse().IsPreparingDrag());
    EXPECT_FALSE(t.view.Mouse().IsMouseSelecting());
    t.view.Mouse().OnLButtonUp(t.Cell(3, 0));
    EXPECT_FALSE(t.view.Selection().HasSelection());
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{3, 0}));
    EXPECT_EQ(t.view.Selection().GetAnchorPos(), (TextPos{1, 0}));

    // Press and move: the selected text is offered, copy only.
    t.view.Selection().SetSelectionRange({1, 0}, {1, 1});
    t.view.Mouse().OnLButtonDown(t.Cell(3, 0), 0);
    t.view.Mouse().OnMouseMove(t.Cell(4, 0));
    EXPECT_EQ(t.host.draggedText, "bcdef\r\ng");
    EXPECT_EQ(t.host.dragEffects, kDropEffectCopy);
    EXPECT_FALSE(t.view.IsTextDragActive());
    EXPECT_FALSE(t.view.Mouse().IsPreparingDrag());

    // With drag and drop off, a press inside the selection starts a new one.
    t.view.Clipboard().DisableDragDrop(true);
    t.view.Mouse().OnLButtonDown(t.Cell(3, 0), 0);
    EXPECT_FALSE(t.view.Mouse().IsPreparingDrag());
    EXPECT_TRUE(t.view.Mouse().IsMouseSelecting());
    t.view.Mouse().OnLButtonUp(t.Cell(3, 0));
}

// Reports where the dragged range ended up once the drag finished.
class MovingDragView : public CCrystalTextView {
public:
    TextPos finishedFrom, finishedTo;
    int finishedEffect = -1;
    int GetDragEffects() override { return kDropEffectCopy | kDropEffectMove; }
    void OnDragFinished(int effect) override {
        finishedEffect = effect;
        finishedFrom = m_ptDragFrom;
        finishedTo = m_ptDragTo;
    }
};

TEST(TextViewMouse, TheDraggedRangeFollowsADropIntoTheSameText) {
    ViewOnText<MovingDragView> t({"abc def", "ghi"});
    t.view.Selection().SetSelectionRange({4, 0}, {7, 0});
    t.host.dragResult = kDropEffectMove;
    t.host.whileDragging = [&t] {
        EXPECT_TRUE(t.view.IsTextDragActive());
        int endLine = 0, endChar = 0;
        t.buffer.InsertTextAt(&t.view, 0, 0, "XY\r\n", endLine, endChar, 7);
    };
    t.view.Mouse().OnLButtonDown(t.Cell(5, 0), 0);
    t.view.Mouse().OnMouseMove(t.Cell(6, 0));
    EXPECT_EQ(t.host.draggedText, "def");
    EXPECT_EQ(t.host.dragEffects, kDropEffectCopy | kDropEffectMove);
    EXPECT_EQ(t.view.finishedEffect, kDropEffectMove);
    EXPECT_EQ(t.view.finishedFrom, (TextPos{4, 1}));
    EXPECT_EQ(t.view.finishedTo, (TextPos{7, 1}));
}

TEST(TextViewMouse, RightClickOutsideTheSelectionMovesTheCaret) {
    ViewOnText<> t({"abcdef"});
    t.view.Selection().SetSelectionRange({1, 0}, {3, 0});
    t.view.Mouse().OnRButtonDown(t.Cell(2, 0));
    EXPECT_TRUE(t.view.Selection().HasSelection());
    t.view.Mouse().OnRButtonDown(t.Cell(5, 0));
    EXPECT_FALSE(t.view.Selection().HasSelection());
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{5, 0}));
    EXPECT_EQ(t.view.Selection().GetAnchorPos(), (TextPos{5, 0}));
}

TEST(TextViewMouse, TimerScrollsWhileSelectingBeyondTheWindow) {
    std::vector<std::string> lines(40, "text");
    ViewOnText<> t(lines);
    t.view.Mouse().OnLButtonDown(t.Cell(1, 2), 0);
    t.host.cursor = {20, 170};  // below, less than a line
    t.view.Mouse().OnTimer(kTextScrollTimerId);
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 1);
    t.host.cursor = {20, 180};  // a line or more below
    t.view.Mouse().OnTimer(kTextScrollTimerId);
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 4);
    ExpectSelection(t.view, {1, 2}, {2, 15});
    t.host.cursor = {20, 100};  // inside: nothing scrolls, nothing changes
    t.view.Mouse().OnTimer(kTextScrollTimerId);
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 4);
    ExpectSelection(t.view, {1, 2}, {2, 15});
    t.host.cursor = {20, -40};
    t.view.Mouse().OnTimer(kTextScrollTimerId);
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 1);
    // Losing the focus ends the selection.
    t.view.Events().OnKillFocus();
    EXPECT_FALSE(t.view.Mouse().IsMouseSelecting());
    EXPECT_FALSE(t.host.timerRunning);
    EXPECT_FALSE(t.host.caretShown);
}

TEST(TextViewMouse, CopyPutsTheSelectionWithCrLf) {
    ViewOnText<> t({"ab", "cd"});
    bool enabled = true;
    ASSERT_TRUE(t.view.IsCommandEnabled(cmd::ID_COPY_SHAPES, enabled));
    EXPECT_FALSE(enabled);
    t.view.OnCommand(cmd::ID_COPY_SHAPES);
    EXPECT_EQ(t.host.clipboard, "");
    t.view.Selection().SetSelectionRange({1, 1}, {1, 0});
    EXPECT_TRUE(t.view.Keys().OnKey('C', kTextKeyCtrl));
    EXPECT_EQ(t.host.clipboard, "b\r\nc");
    EXPECT_FALSE(t.view.Clipboard().PutTextOnClipboard(""));
    t.host.clipboardAccepts = false;
    EXPECT_FALSE(t.view.Clipboard().PutTextOnClipboard("x"));
}

}  // namespace
}  // namespace glim::editor
