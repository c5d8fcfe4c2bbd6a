#pragma once
// A text view over a buffer in a window that records what the view asks of it:
// 8 by 16 pixel cells, 1 + 80 pixels wide (ten columns), 160 pixels high (ten lines).

#include <functional>
#include <string>
#include <vector>

#include "editor/text/text_buffer.h"
#include "editor/text/text_view.h"

namespace glim::editor::tvtest {

class RecordingHost : public TextViewHost {
public:
    int width = 81, height = 160;
    std::vector<RectI> invalidated;
    std::string clipboard;
    bool clipboardAccepts = true;
    bool caretShown = false;
    RectI caret;
    bool captured = false;
    bool timerRunning = false;
    PointI cursor;
    int dragResult = kDropEffectNone;
    std::string draggedText;
    int dragEffects = 0;
    // Runs while the drag is "over": a drop elsewhere in the same text.
    std::function<void()> whileDragging;
    int vertPos = 0, vertMax = 0, horzPos = 0, horzMax = 0;

    int ClientWidth() const override { return width; }
    int ClientHeight() const override { return height; }
    void MeasureFont(const TextViewFont&, int& w, int& h) override { w = 8, h = 16; }
    void InvalidateRect(const RectI& r) override { invalidated.push_back(r); }
    void ScrollArea(int, int, const RectI& area) override { invalidated.push_back(area); }
    void SetScrollBar(bool vertical, int, int max, int, int pos) override {
        (vertical ? vertMax : horzMax) = max;
        (vertical ? vertPos : horzPos) = pos;
    }
    void SetScrollPos(bool vertical, int pos) override { (vertical ? vertPos : horzPos) = pos; }
    void ShowCaret(const RectI& r) override { caretShown = true, caret = r; }
    void HideCaret() override { caretShown = false; }
    bool PutClipboardText(const std::string& t) override {
        if (clipboardAccepts) clipboard = t;
        return clipboardAccepts;
    }
    bool GetClipboardText(std::string& t) override {
        t = clipboard;
        return !clipboard.empty();
    }
    bool ClipboardHasText() override { return !clipboard.empty(); }
    void SetCapture(bool c) override { captured = c; }
    void StartTimer(int, int) override { timerRunning = true; }
    void StopTimer(int) override { timerRunning = false; }
    PointI CursorPos() const override { return cursor; }
    int DoDragDrop(const std::string& text, int effects) override {
        draggedText = text;
        dragEffects = effects;
        if (whileDragging) whileDragging();
        return dragResult;
    }
};

// Lines joined by CR LF, as the buffer takes them.
inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += "\r\n";
        text += lines[i];
    }
    return text;
}

template <class View = CCrystalTextView>
struct ViewOnText {
    CCrystalTextBuffer buffer;
    RecordingHost host;
    View view;

    explicit ViewOnText(const std::vector<std::string>& lines) {
        buffer.CreateEmpty(0);
        int endLine = 0, endChar = 0;
        buffer.InsertTextAt(nullptr, 0, 0, JoinLines(lines).c_str(), endLine, endChar, 0);
        view.SetHost(&host);
        view.AttachBuffer(&buffer);
        view.Events().OnSetFocus();
    }
    ~ViewOnText() { view.DetachBuffer(); }
    // The middle of the cell of column `column` on screen row `row`.
    PointI Cell(int column, int row) const { return {1 + column * 8 + 2, row * 16 + 8}; }
};

}  // namespace glim::editor::tvtest
