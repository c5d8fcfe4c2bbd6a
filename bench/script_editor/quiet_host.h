#pragma once
// The window the script editor's benchmarks give their views: a fixed client size, 8 by 16 pixel
// cells, and every other service answered with nothing. A benchmark overrides what it watches.

#include <string>

#include "editor/text/text_view.h"

namespace glim::bench {

class QuietTextViewHost : public editor::TextViewHost {
public:
    static constexpr int kCellWidth = 8, kLineHeight = 16;

    QuietTextViewHost(int width, int height) : m_nWidth(width), m_nHeight(height) {}

    int ClientWidth() const override { return m_nWidth; }
    int ClientHeight() const override { return m_nHeight; }
    void MeasureFont(const editor::TextViewFont&, int& width, int& height) override {
        width = kCellWidth;
        height = kLineHeight;
    }
    void InvalidateRect(const RectI&) override {}
    void ScrollArea(int, int, const RectI&) override {}
    void SetScrollBar(bool, int, int, int, int) override {}
    void SetScrollPos(bool, int) override {}
    void ShowCaret(const RectI&) override {}
    void HideCaret() override {}
    bool PutClipboardText(const std::string&) override { return false; }
    bool GetClipboardText(std::string&) override { return false; }
    bool ClipboardHasText() override { return false; }
    void SetCapture(bool) override {}
    void StartTimer(int, int) override {}
    void StopTimer(int) override {}
    PointI CursorPos() const override { return {}; }
    int DoDragDrop(const std::string&, int) override { return editor::kDropEffectNone; }

private:
    int m_nWidth, m_nHeight;
};

}  // namespace glim::bench
