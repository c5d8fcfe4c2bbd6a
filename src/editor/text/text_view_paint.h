#pragma once
// The text view's painting: each line band that meets the clip as colour runs
// (the colouring's blocks, the selection over them, tabs expanded), the margin
// beside it, and the colours of the colour indices.

#include <vector>

#include "editor/text/text_pos.h"
#include "editor/text/text_view_types.h"

namespace glim::editor {

class CCrystalTextView;

class TextLinePainter {
public:
    explicit TextLinePainter(CCrystalTextView& view) : m_view(view) {}

    // Every line band that meets `clip`, and what lies below the text.
    void OnDraw(TextPainter& painter, const RectI& clip);
    TextColorRef GetColorOf(int nColorIndex);

private:
    struct DrawPen {
        TextColorRef text = 0;
        TextColorRef back = 0;
        bool bold = false;
        bool italic = false;
    };
    void GetLineHighlight(int nLine, TextColorRef& back, TextColorRef& text, bool& bDrawFill);
    bool IsItalicColor(int nColorIndex);
    bool IsBoldColor(int nColorIndex);
    void DrawTextLine(TextPainter& painter, const RectI& rc, int nLine);
    void DrawLineMargin(TextPainter& painter, const RectI& rc, int nLine);
    void DrawRun(TextPainter& painter, PointI& origin, const RectI& clip, const DrawPen& pen, const char* pszLine,
                 int nOffset, int nCount);
    void DrawRunSelected(TextPainter& painter, PointI& origin, const RectI& clip, DrawPen pen, const char* pszLine,
                         int nOffset, int nCount, TextPos runPos);

    CCrystalTextView& m_view;
    // The colour blocks of the line being painted (on the heap: a line may be long).
    std::vector<ColorSpan> m_ParseBlocks;
};

}  // namespace glim::editor
