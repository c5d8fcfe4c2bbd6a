#include "editor/text/text_view.h"

#include <algorithm>
#include <cstdio>

#include "editor/text/text_buffer.h"

namespace glim::editor {

namespace {

// Virtual-key codes of the key table.
constexpr int kTextVkBack = 0x08, kTextVkTab = 0x09, kTextVkPrior = 0x21, kTextVkNext = 0x22, kTextVkEnd = 0x23,
              kTextVkHome = 0x24, kTextVkLeft = 0x25, kTextVkUp = 0x26, kTextVkRight = 0x27, kTextVkDown = 0x28,
              kTextVkInsert = 0x2D, kTextVkDelete = 0x2E, kTextVkF2 = 0x71, kTextVkF3 = 0x72;

std::vector<TextKeyBinding> MakeTextViewKeyTable() {
    using namespace text_cmd;
    constexpr unsigned S = kTextKeyShift, C = kTextKeyCtrl, A = kTextKeyAlt;
    std::vector<TextKeyBinding> t = {
        {kTextVkLeft, 0, kCharLeft},
        {kTextVkLeft, S, kCharLeft + 1},
        {kTextVkRight, 0, kCharRight},
        {kTextVkRight, S, kCharRight + 1},
        {kTextVkLeft, C, kWordLeft},
        {kTextVkLeft, C | S, kWordLeft + 1},
        {kTextVkRight, C, kWordRight},
        {kTextVkRight, C | S, kWordRight + 1},
        {kTextVkUp, 0, kLineUp},
        {kTextVkUp, S, kLineUp + 1},
        {kTextVkDown, 0, kLineDown},
        {kTextVkDown, S, kLineDown + 1},
        {kTextVkUp, C, kScrollUp},
        {kTextVkDown, C, kScrollDown},
        {kTextVkPrior, 0, kPageUp},
        {kTextVkPrior, S, kPageUp + 1},
        {kTextVkNext, 0, kPageDown},
        {kTextVkNext, S, kPageDown + 1},
        {kTextVkEnd, 0, kLineEnd},
        {kTextVkEnd, S, kLineEnd + 1},
        {kTextVkHome, 0, kHome},
        {kTextVkHome, S, kHome + 1},
        {kTextVkHome, C, kTextBegin},
        {kTextVkHome, C | S, kTextBegin + 1},
        {kTextVkEnd, C, kTextEnd},
        {kTextVkEnd, C | S, kTextEnd + 1},
        {kTextVkF2, C, kToggleMark},
        {kTextVkF2, 0, kNextMark},
        {kTextVkF2, S, kPrevMark},
        {kTextVkF2, C | S, kClearAllMarks},
        {'A', C, kEditSelectAll},
        {'C', C, cmd::ID_COPY_SHAPES},
        {kTextVkInsert, C, cmd::ID_COPY_SHAPES},
        {'F', C, cmd::ID_EDIT_FIND},
        {kTextVkF3, 0, kEditRepeat},
        {kTextVkF3, S, kFindPrevious},
        {'H', C, kEditReplace},
        {'X', C, cmd::ID_CUT_SHAPES},
        {kTextVkDelete, S, cmd::ID_CUT_SHAPES},
        {'V', C, cmd::ID_PASTE_SHAPES},
        {kTextVkInsert, S, cmd::ID_PASTE_SHAPES},
        {'Z', C, cmd::ID_EDIT_UNDO},
        {kTextVkBack, A, cmd::ID_EDIT_UNDO},
        {'Y', C, cmd::ID_EDIT_REDO},
        {kTextVkDelete, 0, kDelete},
        {kTextVkBack, 0, kBackspace},
        {kTextVkBack, C, kDeleteWordBack},
        {kTextVkTab, 0, kTab},
        {kTextVkTab, S, kUntab},
        {kTextVkInsert, 0, kSwitchOvrMode},
    };
    for (int n = 0; n < 10; ++n) {
        t.push_back({'0' + n, C, kToggleBookmark0 + n});
        t.push_back({'0' + n, A, kGoBookmark0 + n});
    }
    return t;
}

bool IsSureCookie(std::uint32_t c) { return c != kUnknownCookie; }

}  // namespace

const std::vector<TextKeyBinding>& TextViewKeyTable() {
    static const std::vector<TextKeyBinding> table = MakeTextViewKeyTable();
    return table;
}

int TranslateTextKey(const std::vector<TextKeyBinding>& table, int virtualKey, unsigned modifiers) {
    for (const TextKeyBinding& b : table)
        if (b.virtualKey == virtualKey && b.modifiers == modifiers) return b.command;
    return 0;
}

int TranslateTextKey(int virtualKey, unsigned modifiers) {
    return TranslateTextKey(TextViewKeyTable(), virtualKey, modifiers);
}

const std::vector<TextKeyBinding>* TextResourceModule::FindKeyTable(int id) const {
    return id == kTextKeyTableId ? &TextViewKeyTable() : nullptr;
}

const TextResourceModule& ApplicationTextResources() {
    static const TextResourceModule module;
    return module;
}

int TextSequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    return 1;
}

int TextNextCharIndex(std::string_view line, int x) {
    const int size = static_cast<int>(line.size());
    if (x >= size) return size;
    if (x < 0) return 0;
    const int n = TextSequenceLength(static_cast<unsigned char>(line[x]));
    int step = 1;
    // Only real continuation bytes belong to the sequence, so a broken one is
    // stepped over byte by byte.
    while (step < n && x + step < size && (static_cast<unsigned char>(line[x + step]) & 0xC0) == 0x80) ++step;
    return x + step;
}

int TextPrevCharIndex(std::string_view line, int x) {
    if (x <= 0) return 0;
    x = std::min(x, static_cast<int>(line.size()));
    int p = x - 1;
    for (int k = 0; k < 3 && p > 0 && (static_cast<unsigned char>(line[p]) & 0xC0) == 0x80; ++k) --p;
    return TextNextCharIndex(line, p) == x ? p : x - 1;
}

bool IsTextWordChar(unsigned char c) {
    return c >= 0x80 || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsTextBlank(unsigned char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

std::string TextPositionStatus(TextPos caret) {
    char text[64];
    std::snprintf(text, sizeof text, "Ln %d, Col %d", caret.y + 1, caret.x + 1);
    return text;
}

// ---------------------------------------------------------------------------
// Life and buffer connection.

CCrystalTextView::CCrystalTextView() { ResetViewState(); }

CCrystalTextView::~CCrystalTextView() {
    if (m_pBuffer) m_pBuffer->DetachView(this);
}

void CCrystalTextView::SetHost(TextViewHost* host) {
    m_pHost = host;
    m_nLineHeightPx = m_nCharWidthPx = -1;
    m_nVisibleLinesCache = m_nVisibleColsCache = -1;
}

void CCrystalTextView::ResetViewState() {
    m_nFirstVisibleLine = 0;
    m_nFirstVisibleColumn = 0;
    m_nLineHeightPx = -1;
    m_nCharWidthPx = -1;
    m_nTabWidth = 4;
    m_nVisibleLinesCache = -1;
    m_nVisibleColsCache = -1;
    m_nLongestLineCache = -1;
    m_nPreferredColumn = -1;
    m_pLineCookies.clear();
    m_nCookiesSure = 0;
    m_nCookiesDirtyEnd = -1;
    m_nCookiesKnownEnd = 0;
    m_pExpandedLengths.clear();
    m_ptCaretPos = m_ptSelFrom = m_ptSelTo = m_ptAnchorPos = TextPos{};
    m_ptOrderedFrom = m_ptOrderedTo = TextPos{};
    m_bHaveLastFind = false;
    m_bShowSelUnfocused = false;
    m_bHaveMarks = false;
    m_bMouseSelecting = false;
    m_bHoldHorzBar = false;
    m_bFooterOn = true;
    if (m_pHost) PlaceCaret();
}

void CCrystalTextView::AttachBuffer(CCrystalTextBuffer* pBuffer) {
    if (m_pBuffer) m_pBuffer->DetachView(this);
    if (!pBuffer) pBuffer = FindDefaultBuffer();
    m_pBuffer = pBuffer;
    if (m_pBuffer) m_pBuffer->AttachView(this);
    ResetViewState();
    RecomputeHaveMarks();
    UpdateVertScrollBar(false);
    UpdateHorzScrollBar(false);
}

void CCrystalTextView::DetachBuffer() {
    if (!m_pBuffer) return;
    m_pBuffer->DetachView(this);
    m_pBuffer = nullptr;
    ResetViewState();
}

void CCrystalTextView::OnDestroy() {
    DetachBuffer();
    if (m_bMouseSelecting) EndMouseSelection();
    m_pHost = nullptr;
}

const TextResourceModule& CCrystalTextView::GetResourceModule() { return ApplicationTextResources(); }

CCrystalTextBuffer* CCrystalTextView::FindDefaultBuffer() { return nullptr; }

// ---------------------------------------------------------------------------
// Fonts and metrics.

void CCrystalTextView::SetBaseFont(const TextViewFont& font) {
    m_BaseFont = font;
    m_nVisibleLinesCache = m_nVisibleColsCache = -1;
    m_nLineHeightPx = m_nCharWidthPx = -1;
    if (!m_pHost) return;
    UpdateVertScrollBar(false);
    UpdateHorzScrollBar(false);
    PlaceCaret();
    m_pHost->InvalidateRect({0, 0, m_pHost->ClientWidth(), m_pHost->ClientHeight()});
}

TextViewFont CCrystalTextView::GetFontFor(bool bItalic, bool bBold) const {
    TextViewFont f = m_BaseFont;
    f.weight = bBold ? 700 : 400;
    f.italic = bItalic;
    return f;
}

void CCrystalTextView::MeasureFont() {
    int w = 8, h = 16;
    if (m_pHost) m_pHost->MeasureFont(GetFontFor(false, false), w, h);
    m_nCharWidthPx = std::max(1, w);
    m_nLineHeightPx = std::max(1, h);
}

int CCrystalTextView::GetLineHeightPx() {
    if (m_nLineHeightPx < 0) MeasureFont();
    return m_nLineHeightPx;
}

int CCrystalTextView::GetCharWidthPx() {
    if (m_nCharWidthPx < 0) MeasureFont();
    return m_nCharWidthPx;
}

void CCrystalTextView::SetTabWidth(int nTabWidth) {
    if (nTabWidth < 1 || nTabWidth == m_nTabWidth) return;
    m_nTabWidth = nTabWidth;
    m_pExpandedLengths.clear();
    m_nLongestLineCache = -1;
    UpdateHorzScrollBar(false);
    if (m_pHost) m_pHost->InvalidateRect({0, 0, m_pHost->ClientWidth(), m_pHost->ClientHeight()});
    PlaceCaret();
}

// ---------------------------------------------------------------------------
// Lines and measures.

int CCrystalTextView::GetLineTotal() { return m_pBuffer ? m_pBuffer->GetLineTotal() : 1; }

int CCrystalTextView::MeasureStringWidth(const std::string& text) {
    int characters = 0;
    for (int x = 0; x < static_cast<int>(text.size()); x = TextNextCharIndex(text, x)) ++characters;
    return characters * GetCharWidthPx();
}

int CCrystalTextView::GetLineLen(int nLine) { return m_pBuffer ? m_pBuffer->GetLineLen(nLine) : 0; }

const char* CCrystalTextView::GetLineData(int nLine) { return m_pBuffer ? m_pBuffer->GetLineData(nLine) : nullptr; }

std::uint32_t CCrystalTextView::GetLineFlagWord(int nLine) { return m_pBuffer ? m_pBuffer->GetLineFlagWord(nLine) : 0; }

int CCrystalTextView::GetExpandedLength(int nLine) {
    if (!m_pBuffer) return 0;
    const int total = GetLineTotal();
    if (static_cast<int>(m_pExpandedLengths.size()) != total) m_pExpandedLengths.assign(total, -1);
    if (m_pExpandedLengths[nLine] >= 0) return m_pExpandedLengths[nLine];
    const int len = GetLineLen(nLine);
    const std::string_view line(GetLineData(nLine), len);
    int col = 0;
    for (int i = 0; i < len; i = TextNextCharIndex(line, i))
        col = line[i] == '\t' ? (col / m_nTabWidth) * m_nTabWidth + m_nTabWidth : col + 1;
    m_pExpandedLengths[nLine] = col;
    return col;
}

int CCrystalTextView::GetLongestLine() {
    if (m_nLongestLineCache < 0) {
        int longest = 0;
        const int total = GetLineTotal();
        for (int i = 0; i < total; ++i) longest = std::max(longest, GetExpandedLength(i));
        m_nLongestLineCache = longest;
    }
    return m_nLongestLineCache;
}

int CCrystalTextView::GetVisibleLines() {
    if (m_nVisibleLinesCache < 0) m_nVisibleLinesCache = m_pHost ? m_pHost->ClientHeight() / GetLineHeightPx() : 0;
    return m_nVisibleLinesCache;
}

int CCrystalTextView::GetVisibleColumns() {
    if (m_nVisibleColsCache < 0)
        m_nVisibleColsCache = m_pHost ? std::max(0, m_pHost->ClientWidth() - GetMarginWidthPx()) / GetCharWidthPx() : 0;
    return m_nVisibleColsCache;
}

// ---------------------------------------------------------------------------
// Conversions.

TextPos CCrystalTextView::PointToTextPos(TextPoint point) {
    const int total = GetLineTotal();
    int line = (point.y >= 0 ? point.y / GetLineHeightPx() : -1) + m_nFirstVisibleLine;
    line = std::clamp(line, 0, total - 1);
    int column = 0;
    const int px = point.x - GetMarginWidthPx();
    column = std::max(0, (px >= 0 ? px / GetCharWidthPx() : -1) + m_nFirstVisibleColumn);
    const int len = GetLineLen(line);
    const std::string_view text(GetLineData(line), len);
    int col = 0;
    for (int i = 0; i < len; i = TextNextCharIndex(text, i)) {
        col = text[i] == '\t' ? (col / m_nTabWidth) * m_nTabWidth + m_nTabWidth : col + 1;
        if (col > column) return {i, line};
    }
    return {len, line};
}

TextPoint CCrystalTextView::TextPosToPoint(TextPos pos) {
    return {(ColumnOfPos(pos.y, pos.x) - m_nFirstVisibleColumn) * GetCharWidthPx() + GetMarginWidthPx(),
            (pos.y - m_nFirstVisibleLine) * GetLineHeightPx()};
}

int CCrystalTextView::ColumnOfPos(int nLine, int nCharIndex) {
    if (nLine < 0 || nLine >= GetLineTotal()) return 0;
    const int len = GetLineLen(nLine);
    const std::string_view text(GetLineData(nLine), len);
    const int end = std::min(nCharIndex, len);
    int col = 0;
    for (int i = 0; i < end; i = TextNextCharIndex(text, i))
        col = text[i] == '\t' ? (col / m_nTabWidth) * m_nTabWidth + m_nTabWidth : col + 1;
    return col;
}

int CCrystalTextView::PosOfColumn(int nLine, int nColumn) {
    if (nColumn <= 0 || nLine < 0 || nLine >= GetLineTotal()) return 0;
    const int len = GetLineLen(nLine);
    const std::string_view text(GetLineData(nLine), len);
    int col = 0;
    for (int i = 0; i < len; i = TextNextCharIndex(text, i)) {
        const bool tab = text[i] == '\t';
        col = tab ? (col / m_nTabWidth) * m_nTabWidth + m_nTabWidth : col + 1;
        if (col >= nColumn) {
            if (tab && col - m_nTabWidth / 2 >= nColumn) return i;
            return TextNextCharIndex(text, i);
        }
    }
    return len;
}

namespace {

// Tab-expands [offset, offset + count) of `line`, the first byte standing at `column`;
// returns the column after it.
int TextViewExpandFrom(std::string_view line, int offset, int count, int column, int tabWidth, std::string& out) {
    out.clear();
    const int end = std::min(static_cast<int>(line.size()), offset + count);
    for (int i = offset; i < end; ++i) {
        const char c = line[i];
        if (c == '\t') {
            const int next = (column / tabWidth) * tabWidth + tabWidth;
            out.append(next - column, ' ');
            column = next;
        } else {
            out.push_back(c);
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;
        }
    }
    return column;
}

// The byte offset in `utf8` where column `col` starts (one column per sequence).
std::size_t TextViewColumnOffset(std::string_view utf8, int col) {
    int i = 0;
    const int size = static_cast<int>(utf8.size());
    while (col > 0 && i < size) {
        i = TextNextCharIndex(utf8, i);
        --col;
    }
    return static_cast<std::size_t>(i);
}

}  // namespace

// ---------------------------------------------------------------------------
// Colouring.

std::uint32_t CCrystalTextView::ParseLineColors(std::uint32_t, int, ColorSpan*, int&) { return 0; }

std::uint32_t CCrystalTextView::GetLineCookie(int nLine) {
    if (nLine < 0) return 0;
    const int total = GetLineTotal();
    if (nLine >= total) return 0;
    if (static_cast<int>(m_pLineCookies.size()) != total) {
        m_pLineCookies.assign(total, kUnknownCookie);
        m_nCookiesSure = 0;
        m_nCookiesDirtyEnd = -1;
        m_nCookiesKnownEnd = 0;
    }
    int scratch = 0;
    // After a change, the cookies below it are recomputed one line at a time until
    // one, past the changed lines, comes out as before: the rest then still hold.
    if (m_nCookiesDirtyEnd >= 0 && nLine >= m_nCookiesSure) {
        for (int j = m_nCookiesSure; j <= nLine; ++j) {
            const std::uint32_t before = j > 0 ? GetLineCookie(j - 1) : 0;
            const std::uint32_t old = CookieAt(j);
            const std::uint32_t c = ParseLineColors(before, j, nullptr, scratch);
            SetCookie(j, c);
            m_nCookiesSure = j + 1;
            if (j >= m_nCookiesDirtyEnd && c == old) {
                m_nCookiesDirtyEnd = -1;
                break;
            }
        }
        if (m_nCookiesDirtyEnd >= 0) return CookieAt(nLine);
    }
    if (IsSureCookie(CookieAt(nLine))) return CookieAt(nLine);
    int known = std::min(nLine - 1, m_nCookiesKnownEnd - 1);
    while (known >= 0 && !IsSureCookie(CookieAt(known))) --known;
    for (int j = known + 1; j <= nLine; ++j)
        SetCookie(j, ParseLineColors(j > 0 ? CookieAt(j - 1) : 0, j, nullptr, scratch));
    return CookieAt(nLine);
}

TextColorRef CCrystalTextView::GetColorOf(int nColorIndex) {
    TextColorRef window = TextRgb(255, 255, 255), windowText = TextRgb(0, 0, 0), scrollBar = TextRgb(212, 208, 200);
    if (m_pHost && nColorIndex >= TEXTCOLOR_EMPTY && nColorIndex <= TEXTCOLOR_MARGIN)
        m_pHost->SystemColors(window, windowText, scrollBar);
    switch (nColorIndex) {
        case TEXTCOLOR_EMPTY:
        case TEXTCOLOR_BACKGROUND:
            return window;
        case TEXTCOLOR_NORMAL:
            return windowText;
        case TEXTCOLOR_MARGIN:
            return scrollBar;
        case TEXTCOLOR_SEL_BACK:
            return TextRgb(0, 0, 0);
        case TEXTCOLOR_SEL_TEXT:
            return TextRgb(255, 255, 255);
        case TEXTCOLOR_KEYWORD:
            return TextRgb(0, 0, 255);
        case TEXTCOLOR_COMMENT:
            return TextRgb(128, 128, 128);
        case TEXTCOLOR_NUMBER:
            return TextRgb(128, 0, 0);
        case TEXTCOLOR_SPARE:
            return TextRgb(0, 0, 0);
        case TEXTCOLOR_STRING:
            return TextRgb(255, 0, 0);
        case TEXTCOLOR_DIRECTIVE:
            return TextRgb(0, 128, 192);
        default:
            return TextRgb(255, 0, 0);
    }
}

void CCrystalTextView::GetLineHighlight(int, TextColorRef& back, TextColorRef& text, bool& bDrawFill) {
    back = kNoTextColor;
    text = kNoTextColor;
    bDrawFill = false;
}

bool CCrystalTextView::IsItalicColor(int) { return false; }

bool CCrystalTextView::IsBoldColor(int) { return false; }

// ---------------------------------------------------------------------------
// Painting.

void CCrystalTextView::OnDraw(TextPainter& painter, const TextRect& clip) {
    if (!m_pHost) return;
    const int width = m_pHost->ClientWidth();
    const int height = m_pHost->ClientHeight();
    const int total = GetLineTotal();
    const int lh = GetLineHeightPx();
    const int margin = GetMarginWidthPx();
    OrderSelection();
    int top = 0;
    for (int line = m_nFirstVisibleLine; top < height; ++line, top += lh) {
        if (top + lh <= clip.top) continue;
        if (top >= clip.bottom) break;
        const int index = line < total ? line : -1;
        DrawLineMargin(painter, {0, top, margin, top + lh}, index);
        DrawTextLine(painter, {margin, top, width, top + lh}, index);
    }
}

void CCrystalTextView::DrawLineMargin(TextPainter& painter, const TextRect& rc, int) {
    painter.FillRect(rc, GetColorOf(TEXTCOLOR_BACKGROUND));
}

void CCrystalTextView::DrawTextLine(TextPainter& painter, const TextRect& rc, int nLine) {
    if (nLine < 0) {
        painter.FillRect(rc, GetColorOf(TEXTCOLOR_EMPTY));
        return;
    }
    TextColorRef back = kNoTextColor, textColour = kNoTextColor;
    bool drawFill = false;
    GetLineHighlight(nLine, back, textColour, drawFill);
    if (back == kNoTextColor) back = GetColorOf(TEXTCOLOR_BACKGROUND);
    const TextColorRef restColour = drawFill ? back : GetColorOf(TEXTCOLOR_EMPTY);
    const int cw = GetCharWidthPx();
    const int len = GetLineLen(nLine);
    if (len == 0) {
        TextRect rest = rc;
        if (ShowsSelection() && IsPosInSelection(0, nLine)) {
            painter.FillRect({rc.left, rc.top, rc.left + cw, rc.bottom}, GetColorOf(TEXTCOLOR_SEL_BACK));
            rest.left += cw;
        }
        if (!rest.IsEmpty()) painter.FillRect(rest, restColour);
        return;
    }
    const char* data = GetLineData(nLine);
    m_ParseBlocks.resize(static_cast<std::size_t>(len) * 3);
    int nBlocks = 0;
    const std::uint32_t cookie = ParseLineColors(GetLineCookie(nLine - 1), nLine, m_ParseBlocks.data(), nBlocks);
    nBlocks = std::clamp(nBlocks, 0, len * 3);
    // The cookie just computed is stored only where the cookies above it are sure.
    if (static_cast<int>(m_pLineCookies.size()) == GetLineTotal()) {
        if (m_nCookiesDirtyEnd < 0 || nLine < m_nCookiesSure) SetCookie(nLine, cookie);
    }

    TextPoint origin{rc.left - cw * m_nFirstVisibleColumn, rc.top};
    DrawPen pen;
    pen.back = back;
    auto penFor = [&](int colorIndex) {
        DrawPen p = pen;
        p.text = textColour != kNoTextColor ? textColour : GetColorOf(colorIndex);
        p.bold = IsBoldColor(colorIndex);
        p.italic = IsItalicColor(colorIndex);
        return p;
    };
    if (nBlocks > 0) {
        const int first = std::clamp(m_ParseBlocks[0].nCharPos, 0, len);
        if (first > 0) DrawRunSelected(painter, origin, rc, penFor(TEXTCOLOR_NORMAL), data, 0, first, {0, nLine});
        for (int i = 0; i < nBlocks; ++i) {
            const int start = std::clamp(m_ParseBlocks[i].nCharPos, 0, len);
            const int end = i + 1 < nBlocks ? std::clamp(m_ParseBlocks[i + 1].nCharPos, start, len) : len;
            DrawRunSelected(painter, origin, rc, penFor(m_ParseBlocks[i].nColorIndex), data, start, end - start,
                            {start, nLine});
        }
    } else {
        DrawRunSelected(painter, origin, rc, penFor(TEXTCOLOR_NORMAL), data, 0, len, {0, nLine});
    }
    TextRect rest = rc;
    rest.left = std::max(origin.x, rc.left);
    if (ShowsSelection() && IsPosInSelection(len, nLine)) {
        painter.FillRect({rest.left, rc.top, std::min(rest.left + cw, rc.right), rc.bottom},
                         GetColorOf(TEXTCOLOR_SEL_BACK));
        rest.left += cw;
    }
    if (!rest.IsEmpty()) painter.FillRect(rest, restColour);
}

void CCrystalTextView::DrawRunSelected(TextPainter& painter, TextPoint& origin, const TextRect& clip, DrawPen pen,
                                       const char* pszLine, int nOffset, int nCount, TextPos runPos) {
    if (nCount < 1) return;
    if (ShowsSelection()) {
        const int y = runPos.y;
        const int x0 = runPos.x;
        int begin = 0, end = 0;
        if (y < m_ptOrderedFrom.y)
            begin = nCount;
        else if (y == m_ptOrderedFrom.y)
            begin = std::clamp(m_ptOrderedFrom.x - x0, 0, nCount);
        if (y < m_ptOrderedTo.y)
            end = nCount;
        else if (y == m_ptOrderedTo.y)
            end = std::clamp(m_ptOrderedTo.x - x0, 0, nCount);
        if (begin > 0) DrawRun(painter, origin, clip, pen, pszLine, nOffset, std::min(begin, nCount));
        if (begin < end) {
            DrawPen sel = pen;
            sel.back = GetColorOf(TEXTCOLOR_SEL_BACK);
            sel.text = GetColorOf(TEXTCOLOR_SEL_TEXT);
            DrawRun(painter, origin, clip, sel, pszLine, nOffset + begin, end - begin);
        }
        const int done = std::max(begin, end);
        if (done >= nCount) return;
        nOffset += done;
        nCount -= done;
    }
    DrawRun(painter, origin, clip, pen, pszLine, nOffset, nCount);
}

void CCrystalTextView::DrawRun(TextPainter& painter, TextPoint& origin, const TextRect& clip, const DrawPen& pen,
                               const char* pszLine, int nOffset, int nCount) {
    if (nCount < 1) return;
    const int cw = GetCharWidthPx();
    // The run's first column follows from where the line started: the text area's left
    // edge less the columns scrolled away.
    const int lineLeft = clip.left - cw * m_nFirstVisibleColumn;
    const int startColumn = (origin.x - lineLeft) / cw;
    std::string expanded;
    const std::string_view line(pszLine, static_cast<std::size_t>(nOffset + nCount));
    const int endColumn = TextViewExpandFrom(line, nOffset, nCount, startColumn, m_nTabWidth, expanded);
    const int columns = endColumn - startColumn;
    if (clip.right > origin.x && origin.x + columns * cw > clip.left) {
        const int skip = std::max(0, (clip.left - origin.x) / cw);
        const int shown = std::min(columns, (clip.right - origin.x) / cw + 1) - skip;
        if (shown > 0) {
            const std::size_t from = TextViewColumnOffset(expanded, skip);
            const std::size_t to = from + TextViewColumnOffset(std::string_view(expanded).substr(from), shown);
            painter.DrawText(origin.x + skip * cw, origin.y, clip, std::string_view(expanded).substr(from, to - from),
                             pen.text, pen.back, pen.bold, pen.italic);
        }
    }
    origin.x += cw * columns;
}

// ---------------------------------------------------------------------------
// Following the buffer.

void CCrystalTextView::InvalidateLines(int nFirst, int nLast) {
    if (!m_pHost) return;
    const int lh = GetLineHeightPx();
    const int height = m_pHost->ClientHeight();
    int top = (nFirst - m_nFirstVisibleLine) * lh;
    int bottom = nLast < 0 ? height : (nLast - m_nFirstVisibleLine + 1) * lh;
    top = std::max(top, 0);
    bottom = std::min(bottom, height);
    if (bottom > top) m_pHost->InvalidateRect({0, top, m_pHost->ClientWidth(), bottom});
}

void CCrystalTextView::OnBufferChanged(CCrystalTextView*, CTextChangeHint* pHint, std::uint32_t dwFlags, int nLine) {
    if (dwFlags & TEXTCHG_RESET) {
        ResetViewState();
        RecomputeHaveMarks();
        UpdateVertScrollBar(false);
        UpdateHorzScrollBar(false);
        return;
    }
    const int total = GetLineTotal();
    bool repaintOneLine = false;
    bool longestHolds = false;
    if (dwFlags & TEXTCHG_ONE_LINE) {
        if (dwFlags & TEXTCHG_FLAGS) {
            // Flags colour nothing and measure nothing: the caches hold.
            repaintOneLine = true;
        } else {
            const bool cookiesKept = static_cast<int>(m_pLineCookies.size()) == total && nLine >= 0 && nLine < total;
            if (cookiesKept) {
                // Only this line changed: the cookies below it are kept as they were and
                // checked again from here on (GetLineCookie).
                if (m_nCookiesDirtyEnd < 0) {
                    m_nCookiesSure = nLine;
                    m_nCookiesDirtyEnd = nLine;
                } else {
                    m_nCookiesSure = std::min(m_nCookiesSure, nLine);
                    m_nCookiesDirtyEnd = std::max(m_nCookiesDirtyEnd, nLine);
                }
                // When the line's own cookie is the same as before, nothing below it changes
                // colour: only the line is repainted.
                if (m_nCookiesSure == nLine && (nLine == 0 || IsSureCookie(CookieAt(nLine - 1))) &&
                    IsSureCookie(CookieAt(nLine))) {
                    GetLineCookie(nLine);
                    repaintOneLine = m_nCookiesDirtyEnd < 0;
                }
            } else {
                m_pLineCookies.clear();
            }
            if (static_cast<int>(m_pExpandedLengths.size()) == total && nLine >= 0 && nLine < total) {
                const int before = m_pExpandedLengths[nLine];
                m_pExpandedLengths[nLine] = -1;
                // A line that was shorter than the longest can only make the longest longer.
                if (m_nLongestLineCache >= 0 && before >= 0 && before < m_nLongestLineCache) {
                    m_nLongestLineCache = std::max(m_nLongestLineCache, GetExpandedLength(nLine));
                    longestHolds = true;
                }
            } else {
                m_pExpandedLengths.clear();
            }
        }
    } else {
        const int from = std::max(nLine, 0);
        // Every cookie from the first changed line on becomes unknown.
        if (!m_pLineCookies.empty()) {
            const int cookieFrom = m_nCookiesDirtyEnd >= 0 ? std::min(m_nCookiesSure, from) : from;
            m_pLineCookies.resize(static_cast<std::size_t>(total), kUnknownCookie);
            m_nCookiesKnownEnd = std::min({m_nCookiesKnownEnd, cookieFrom, total});
        }
        m_nCookiesDirtyEnd = -1;
        if (ShiftExpandedLengths(pHint, from, total)) {
            longestHolds = true;
        } else if (!m_pExpandedLengths.empty()) {
            m_pExpandedLengths.resize(static_cast<std::size_t>(total), -1);
            for (int i = std::min(from, total); i < total; ++i) m_pExpandedLengths[static_cast<std::size_t>(i)] = -1;
        }
    }
    if (repaintOneLine)
        InvalidateLines(nLine, nLine);
    else
        InvalidateLines(std::max(nLine, 0), -1);

    if (pHint) {
        pHint->AdjustPoint(m_ptCaretPos);
        pHint->AdjustPoint(m_ptSelFrom);
        pHint->AdjustPoint(m_ptSelTo);
        pHint->AdjustPoint(m_ptAnchorPos);
        if (m_bTextDragActive) {
            pHint->AdjustPoint(m_ptDragFrom);
            pHint->AdjustPoint(m_ptDragTo);
        }
        TextPos top{0, m_nFirstVisibleLine};
        pHint->AdjustPoint(top);
        m_nFirstVisibleLine = top.y;
        PlaceCaret();
    }
    if (dwFlags & TEXTCHG_LINES) UpdateVertScrollBar(false);
    if (!(dwFlags & TEXTCHG_WIDTH)) return;
    if (!longestHolds) m_nLongestLineCache = -1;
    if (!m_bHoldHorzBar) UpdateHorzScrollBar(false);
}

bool CCrystalTextView::ShiftExpandedLengths(const CTextChangeHint* pHint, int nLine, int total) {
    // Lines added or taken away at nLine leave every line below it as it was, one place further
    // on or back: their lengths move with them instead of being measured again, and the longest
    // line holds unless a line that was as long as it changed.
    auto& lengths = m_pExpandedLengths;
    const int before = static_cast<int>(lengths.size());
    if (lengths.empty() || m_nLongestLineCache < 0 || nLine < 0 || nLine >= before) return false;
    const int delta = total - before;
    TextPos from, to;
    if (const auto* insert = dynamic_cast<const CInsertHint*>(pHint)) {
        from = insert->m_ptFrom;
        to = insert->m_ptTo;
        if (delta < 0 || to.y - from.y != delta) return false;
    } else if (const auto* remove = dynamic_cast<const CRemoveHint*>(pHint)) {
        from = remove->m_ptFrom;
        to = remove->m_ptTo;
        if (delta > 0 || to.y - from.y != -delta) return false;
    } else {
        return false;
    }
    const int lastOld = nLine + std::max(0, -delta);
    if (from.y != nLine || lastOld >= before) return false;
    for (int i = nLine; i <= lastOld; ++i)
        if (lengths[i] < 0 || lengths[i] >= m_nLongestLineCache) return false;
    for (int i = 0; i < delta; ++i) lengths.insert(static_cast<std::size_t>(nLine) + 1, -1);
    if (delta < 0) lengths.erase(static_cast<std::size_t>(nLine) + 1, static_cast<std::size_t>(nLine + 1 - delta));
    lengths[nLine] = -1;
    for (int i = nLine; i <= nLine + std::max(0, delta); ++i)
        m_nLongestLineCache = std::max(m_nLongestLineCache, GetExpandedLength(i));
    return true;
}

void CCrystalTextView::OnUndoableEdit(int, const char*) {}

void CCrystalTextView::OnChar(std::uint32_t) {}

int CCrystalTextView::OnDragOverText(TextPoint, unsigned, bool) { return kDropEffectNone; }

void CCrystalTextView::OnDragLeaveText() {}

int CCrystalTextView::OnDropText(const std::string&, TextPoint, unsigned) { return kDropEffectNone; }

// ---------------------------------------------------------------------------
// Caret and selection.

void CCrystalTextView::OrderSelection() {
    m_ptOrderedFrom = std::min(m_ptSelFrom, m_ptSelTo);
    m_ptOrderedTo = std::max(m_ptSelFrom, m_ptSelTo);
}

void CCrystalTextView::SetCaretTextPos(TextPos pos) {
    m_ptCaretPos = pos;
    m_nPreferredColumn = ColumnOfPos(pos.y, pos.x);
    PlaceCaret();
}

void CCrystalTextView::PlaceCaret() {
    if (!m_pHost) return;
    if (m_bHasFocus && !m_bCaretConcealed && ColumnOfPos(m_ptCaretPos.y, m_ptCaretPos.x) >= m_nFirstVisibleColumn) {
        const TextPoint p = TextPosToPoint(m_ptCaretPos);
        m_pHost->ShowCaret({p.x, p.y, p.x + 2, p.y + GetLineHeightPx()});
    } else {
        m_pHost->HideCaret();
    }
}

void CCrystalTextView::RevealCaret() {
    m_bCaretConcealed = false;
    PlaceCaret();
}

void CCrystalTextView::ConcealCaret() {
    m_bCaretConcealed = true;
    PlaceCaret();
}

void CCrystalTextView::RepaintLineRange(int nFirst, int nLast) {
    if (nLast >= 0 && nLast < nFirst) std::swap(nFirst, nLast);
    InvalidateLines(nFirst, nLast);
}

void CCrystalTextView::SetSelectionRange(TextPos from, TextPos to) {
    if (from != m_ptSelFrom) {
        RepaintLineRange(from.y, to.y);
        RepaintLineRange(m_ptSelFrom.y, m_ptSelTo.y);
    } else if (to != m_ptSelTo) {
        RepaintLineRange(to.y, m_ptSelTo.y);
    }
    m_ptSelFrom = from;
    m_ptSelTo = to;
}

void CCrystalTextView::GetSelectionRange(TextPos& from, TextPos& to) {
    OrderSelection();
    from = m_ptOrderedFrom;
    to = m_ptOrderedTo;
}

bool CCrystalTextView::IsPosInSelection(int x, int y) const {
    const TextPos& from = m_ptOrderedFrom;
    const TextPos& to = m_ptOrderedTo;
    if (y < from.y || y > to.y) return false;
    if (y > from.y && y < to.y) return true;
    if (from.y == to.y) return from.x <= x && x < to.x;
    if (y == from.y) return x >= from.x;
    return x < to.x;
}

bool CCrystalTextView::IsPointSelected(TextPos pos) {
    OrderSelection();
    return IsPosInSelection(pos.x, pos.y);
}

TextPos CCrystalTextView::LineEndBound(int nLine) {
    if (nLine + 1 < GetLineTotal()) return {0, nLine + 1};
    return {GetLineLen(nLine), nLine};
}

void CCrystalTextView::SelectWholeText() {
    const int last = GetLineTotal() - 1;
    m_ptCaretPos = {GetLineLen(last), last};
    SetSelectionRange({0, 0}, m_ptCaretPos);
    PlaceCaret();
}

void CCrystalTextView::MakeVisible(TextPos pos) {
    // Without a window nothing is visible and nothing scrolls.
    if (!m_pHost) return;
    const int visible = GetVisibleLines();
    int top = m_nFirstVisibleLine;
    if (pos.y >= top + visible)
        top = pos.y - visible + 1;
    else if (pos.y < top)
        top = pos.y;
    top = std::clamp(top, 0, std::max(0, GetLineTotal() - 1));
    if (top != m_nFirstVisibleLine) {
        SetTopLine(top, true);
        SyncSplitterSiblings(true);
    }
    const int column = ColumnOfPos(pos.y, pos.x);
    const int columns = GetVisibleColumns();
    int first = m_nFirstVisibleColumn;
    if (column > first + columns)
        first = column - columns;
    else if (column < first)
        first = column;
    first = std::max(0, std::min(first, GetLongestLine() - 1));
    if (first != m_nFirstVisibleColumn) {
        SetFirstColumn(first, true);
        PlaceCaret();
        SyncSplitterSiblings(false);
    }
}

// ---------------------------------------------------------------------------
// Scrolling.

void CCrystalTextView::SetTopLine(int nLine, bool bTrackScrollBar) {
    if (nLine == m_nFirstVisibleLine) return;
    const int delta = m_nFirstVisibleLine - nLine;
    m_nFirstVisibleLine = nLine;
    if (!m_pHost) return;
    m_pHost->ScrollArea(0, delta * GetLineHeightPx(), {0, 0, m_pHost->ClientWidth(), m_pHost->ClientHeight()});
    m_pHost->UpdateNow();
    if (bTrackScrollBar) UpdateVertScrollBar(true);
}

void CCrystalTextView::SetFirstColumn(int nColumn, bool bTrackScrollBar) {
    if (nColumn == m_nFirstVisibleColumn) return;
    const int delta = m_nFirstVisibleColumn - nColumn;
    m_nFirstVisibleColumn = nColumn;
    if (!m_pHost) return;
    m_pHost->ScrollArea(delta * GetCharWidthPx(), 0,
                        {GetMarginWidthPx(), 0, m_pHost->ClientWidth(), m_pHost->ClientHeight()});
    m_pHost->UpdateNow();
    if (bTrackScrollBar) UpdateHorzScrollBar(true);
}

void CCrystalTextView::UpdateVertScrollBar(bool bPositionOnly) {
    if (!m_pHost) return;
    if (bPositionOnly) {
        m_pHost->SetScrollPos(true, m_nFirstVisibleLine);
        return;
    }
    const int total = GetLineTotal();
    const int visible = GetVisibleLines();
    if (visible >= total && m_nFirstVisibleLine > 0) {
        m_nFirstVisibleLine = 0;
        m_pHost->InvalidateRect({0, 0, m_pHost->ClientWidth(), m_pHost->ClientHeight()});
        PlaceCaret();
    }
    m_pHost->SetScrollBar(true, 0, total - 1, visible, m_nFirstVisibleLine);
}

void CCrystalTextView::UpdateHorzScrollBar(bool bPositionOnly) {
    if (!m_pHost) return;
    if (bPositionOnly) {
        m_pHost->SetScrollPos(false, m_nFirstVisibleColumn);
        return;
    }
    const int longest = GetLongestLine();
    const int visible = GetVisibleColumns();
    if (visible >= longest && m_nFirstVisibleColumn > 0) {
        m_nFirstVisibleColumn = 0;
        m_pHost->InvalidateRect({0, 0, m_pHost->ClientWidth(), m_pHost->ClientHeight()});
        PlaceCaret();
    }
    m_pHost->SetScrollBar(false, 0, std::max(0, longest - 1), visible, m_nFirstVisibleColumn);
}

void CCrystalTextView::NudgeUp() {
    if (m_nFirstVisibleLine > 0) {
        SetTopLine(m_nFirstVisibleLine - 1, true);
        SyncSplitterSiblings(true);
    }
}

void CCrystalTextView::NudgeDown() {
    if (m_nFirstVisibleLine < GetLineTotal() - 1) {
        SetTopLine(m_nFirstVisibleLine + 1, true);
        SyncSplitterSiblings(true);
    }
}

void CCrystalTextView::NudgeLeft() {
    if (m_nFirstVisibleColumn > 0) {
        SetFirstColumn(m_nFirstVisibleColumn - 1, true);
        PlaceCaret();
        SyncSplitterSiblings(false);
    }
}

void CCrystalTextView::NudgeRight() {
    if (m_nFirstVisibleColumn < GetLongestLine() - 1) {
        SetFirstColumn(m_nFirstVisibleColumn + 1, true);
        PlaceCaret();
        SyncSplitterSiblings(false);
    }
}

void CCrystalTextView::SyncSplitterSiblings(bool) {}

void CCrystalTextView::FollowSiblingScroll(CCrystalTextView* pSource, bool bVertical) {
    if (!pSource || pSource == this) return;
    if (bVertical) {
        if (pSource->m_nFirstVisibleLine != m_nFirstVisibleLine) SetTopLine(pSource->m_nFirstVisibleLine, false);
    } else if (pSource->m_nFirstVisibleColumn != m_nFirstVisibleColumn) {
        SetFirstColumn(pSource->m_nFirstVisibleColumn, false);
    }
    PlaceCaret();
}

namespace {

// Where a scroll-bar request takes the first line (column): `count` lines, `page`
// visible; false for a request that does not scroll.
bool TextViewScrollTarget(int nCode, int nTrackPos, int current, int page, int count, int& target) {
    switch (nCode) {
        case SB_LINEUP:
            target = current - 1;
            break;
        case SB_LINEDOWN:
            target = current + 1;
            break;
        case SB_PAGEUP:
            target = current - (page - 1);
            break;
        case SB_PAGEDOWN:
            target = current + (page - 1);
            break;
        case SB_TOP:
            target = 0;
            break;
        case SB_BOTTOM:
            target = count - page + 1;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            target = nTrackPos;
            break;
        default:
            return false;
    }
    target = std::clamp(target, 0, std::max(0, count - 1));
    return true;
}

}  // namespace

void CCrystalTextView::OnVScroll(int nCode, int nTrackPos) {
    int top = 0;
    if (TextViewScrollTarget(nCode, nTrackPos, m_nFirstVisibleLine, GetVisibleLines(), GetLineTotal(), top))
        SetTopLine(top, true);
}

void CCrystalTextView::OnHScroll(int nCode, int nTrackPos) {
    int first = 0;
    if (!TextViewScrollTarget(nCode, nTrackPos, m_nFirstVisibleColumn, GetVisibleColumns(), GetLongestLine(), first))
        return;
    SetFirstColumn(first, true);
    PlaceCaret();
}

// ---------------------------------------------------------------------------
// Caret moves.

void CCrystalTextView::FinishCaretMove(bool bExtend, bool bSetPreferred) {
    if (bSetPreferred) m_nPreferredColumn = ColumnOfPos(m_ptCaretPos.y, m_ptCaretPos.x);
    MakeVisible(m_ptCaretPos);
    PlaceCaret();
    if (!bExtend) m_ptAnchorPos = m_ptCaretPos;
    SetSelectionRange(m_ptAnchorPos, m_ptCaretPos);
}

void CCrystalTextView::StepCharLeft(bool bExtend) {
    OrderSelection();
    if (HasSelection() && !bExtend) {
        m_ptCaretPos = m_ptOrderedFrom;
    } else if (m_ptCaretPos.x > 0) {
        const std::string_view line(GetLineData(m_ptCaretPos.y), GetLineLen(m_ptCaretPos.y));
        m_ptCaretPos.x = TextPrevCharIndex(line, m_ptCaretPos.x);
    } else if (m_ptCaretPos.y > 0) {
        --m_ptCaretPos.y;
        m_ptCaretPos.x = GetLineLen(m_ptCaretPos.y);
    }
    FinishCaretMove(bExtend, true);
}

void CCrystalTextView::StepCharRight(bool bExtend) {
    OrderSelection();
    if (HasSelection() && !bExtend) {
        m_ptCaretPos = m_ptOrderedTo;
    } else {
        const int len = GetLineLen(m_ptCaretPos.y);
        if (m_ptCaretPos.x >= len) {
            if (m_ptCaretPos.y < GetLineTotal() - 1) m_ptCaretPos = {0, m_ptCaretPos.y + 1};
        } else {
            const std::string_view line(GetLineData(m_ptCaretPos.y), len);
            m_ptCaretPos.x = TextNextCharIndex(line, m_ptCaretPos.x);
        }
    }
    FinishCaretMove(bExtend, true);
}

void CCrystalTextView::StepWordLeft(bool bExtend) {
    if (HasSelection() && !bExtend) {
        StepCharLeft(bExtend);
        return;
    }
    if (m_ptCaretPos.x == 0) {
        if (m_ptCaretPos.y == 0) return;
        --m_ptCaretPos.y;
        m_ptCaretPos.x = GetLineLen(m_ptCaretPos.y);
    }
    const std::string_view line(GetLineData(m_ptCaretPos.y), GetLineLen(m_ptCaretPos.y));
    auto before = [&](int x) { return static_cast<unsigned char>(line[TextPrevCharIndex(line, x)]); };
    int x = m_ptCaretPos.x;
    while (x > 0 && IsTextBlank(before(x))) x = TextPrevCharIndex(line, x);
    if (x > 0 && IsTextWordChar(before(x))) {
        while (x > 0 && IsTextWordChar(before(x))) x = TextPrevCharIndex(line, x);
    } else {
        while (x > 0 && !IsTextWordChar(before(x)) && !IsTextBlank(before(x))) x = TextPrevCharIndex(line, x);
    }
    m_ptCaretPos.x = x;
    FinishCaretMove(bExtend, true);
}

void CCrystalTextView::StepWordRight(bool bExtend) {
    if (HasSelection() && !bExtend) {
        StepCharRight(bExtend);
        return;
    }
    if (m_ptCaretPos.x >= GetLineLen(m_ptCaretPos.y)) {
        if (m_ptCaretPos.y >= GetLineTotal() - 1) return;
        m_ptCaretPos = {0, m_ptCaretPos.y + 1};
        if (GetLineLen(m_ptCaretPos.y) == 0) {
            StepCharRight(bExtend);
            return;
        }
    }
    const int len = GetLineLen(m_ptCaretPos.y);
    const std::string_view line(GetLineData(m_ptCaretPos.y), len);
    auto at = [&](int x) { return static_cast<unsigned char>(line[x]); };
    int x = m_ptCaretPos.x;
    if (x < len && IsTextWordChar(at(x))) {
        while (x < len && IsTextWordChar(at(x))) x = TextNextCharIndex(line, x);
    } else {
        while (x < len && !IsTextWordChar(at(x)) && !IsTextBlank(at(x))) x = TextNextCharIndex(line, x);
    }
    while (x < len && IsTextBlank(at(x))) x = TextNextCharIndex(line, x);
    m_ptCaretPos.x = x;
    FinishCaretMove(bExtend, true);
}

void CCrystalTextView::StepLineUp(bool bExtend) {
    OrderSelection();
    if (HasSelection() && !bExtend) m_ptCaretPos = m_ptOrderedFrom;
    if (m_ptCaretPos.y > 0) {
        if (m_nPreferredColumn == -1) m_nPreferredColumn = ColumnOfPos(m_ptCaretPos.y, m_ptCaretPos.x);
        --m_ptCaretPos.y;
        m_ptCaretPos.x = std::min(PosOfColumn(m_ptCaretPos.y, m_nPreferredColumn), GetLineLen(m_ptCaretPos.y));
    }
    FinishCaretMove(bExtend, false);
}

void CCrystalTextView::StepLineDown(bool bExtend) {
    OrderSelection();
    if (HasSelection() && !bExtend) m_ptCaretPos = m_ptOrderedTo;
    if (m_ptCaretPos.y < GetLineTotal() - 1) {
        if (m_nPreferredColumn == -1) m_nPreferredColumn = ColumnOfPos(m_ptCaretPos.y, m_ptCaretPos.x);
        ++m_ptCaretPos.y;
        m_ptCaretPos.x = std::min(PosOfColumn(m_ptCaretPos.y, m_nPreferredColumn), GetLineLen(m_ptCaretPos.y));
    }
    FinishCaretMove(bExtend, false);
}

void CCrystalTextView::StepPageUp(bool bExtend) {
    const int visible = GetVisibleLines();
    const int top = std::max(0, m_nFirstVisibleLine - visible + 1);
    if (top != m_nFirstVisibleLine) {
        SetTopLine(top, true);
        SyncSplitterSiblings(true);
    }
    m_ptCaretPos.y = std::max(0, m_ptCaretPos.y - (visible - 1));
    m_ptCaretPos.x = std::min(m_ptCaretPos.x, GetLineLen(m_ptCaretPos.y));
    FinishCaretMove(bExtend, true);
}

void CCrystalTextView::StepPageDown(bool bExtend) {
    const int visible = GetVisibleLines();
    const int last = GetLineTotal() - 1;
    // A text that fits the window does not scroll.
    const int top = visible >= last + 1 ? 0 : std::min(last, m_nFirstVisibleLine + visible - 1);
    if (top != m_nFirstVisibleLine) {
        SetTopLine(top, true);
        SyncSplitterSiblings(true);
    }
    m_ptCaretPos.y = std::min(last, m_ptCaretPos.y + visible - 1);
    m_ptCaretPos.x = std::min(m_ptCaretPos.x, GetLineLen(m_ptCaretPos.y));
    FinishCaretMove(bExtend, true);
}

void CCrystalTextView::JumpLineStart(bool bExtend) {
    const int len = GetLineLen(m_ptCaretPos.y);
    const char* data = GetLineData(m_ptCaretPos.y);
    int first = 0;
    while (first < len && IsTextBlank(static_cast<unsigned char>(data[first]))) ++first;
    m_ptCaretPos.x = (first == len || m_ptCaretPos.x == first) ? 0 : first;
    FinishCaretMove(bExtend, true);
}

void CCrystalTextView::JumpLineEnd(bool bExtend) {
    m_ptCaretPos.x = GetLineLen(m_ptCaretPos.y);
    FinishCaretMove(bExtend, true);
}

void CCrystalTextView::JumpTextStart(bool bExtend) {
    m_ptCaretPos = {0, 0};
    FinishCaretMove(bExtend, true);
}

void CCrystalTextView::JumpTextEnd(bool bExtend) {
    const int last = GetLineTotal() - 1;
    m_ptCaretPos = {GetLineLen(last), last};
    FinishCaretMove(bExtend, true);
}

TextPos CCrystalTextView::WordEndFrom(TextPos pos) {
    const int len = GetLineLen(pos.y);
    const std::string_view line(GetLineData(pos.y), len);
    int x = std::min(pos.x, len);
    while (x < len && IsTextWordChar(static_cast<unsigned char>(line[x]))) x = TextNextCharIndex(line, x);
    return {x, pos.y};
}

TextPos CCrystalTextView::WordStartFrom(TextPos pos) {
    const int len = GetLineLen(pos.y);
    const std::string_view line(GetLineData(pos.y), len);
    int x = std::min(pos.x, len);
    while (x > 0 && IsTextWordChar(static_cast<unsigned char>(line[TextPrevCharIndex(line, x)])))
        x = TextPrevCharIndex(line, x);
    return {x, pos.y};
}

// ---------------------------------------------------------------------------
// Window messages.

void CCrystalTextView::OnSize() {
    m_nVisibleLinesCache = m_nVisibleColsCache = -1;
    UpdateVertScrollBar(false);
    UpdateHorzScrollBar(false);
}

void CCrystalTextView::OnSysColorChange() {
    if (m_pHost) m_pHost->InvalidateRect({0, 0, m_pHost->ClientWidth(), m_pHost->ClientHeight()});
}

void CCrystalTextView::OnSetFocus() {
    m_bHasFocus = true;
    if (HasSelection()) RepaintLineRange(m_ptSelFrom.y, m_ptSelTo.y);
    PlaceCaret();
}

void CCrystalTextView::OnKillFocus() {
    m_bHasFocus = false;
    PlaceCaret();
    if (HasSelection()) RepaintLineRange(m_ptSelFrom.y, m_ptSelTo.y);
    if (m_bMouseSelecting) EndMouseSelection();
}

void CCrystalTextView::EndMouseSelection() {
    if (m_pHost) {
        m_pHost->SetCapture(false);
        m_pHost->StopTimer(kTextScrollTimerId);
    }
    m_nScrollTimer = 0;
    m_bMouseSelecting = false;
}

TextCursor CCrystalTextView::CursorAt(TextPoint point) {
    if (point.x < GetMarginWidthPx()) return TextCursor::Margin;
    if (!IsPointSelected(PointToTextPos(point))) return TextCursor::IBeam;
    return m_bNoDragDrop ? TextCursor::Unchanged : TextCursor::Arrow;
}

TextPos CCrystalTextView::RoundToCharCenter(TextPoint point) {
    point.x += GetCharWidthPx() / 2;
    return PointToTextPos(point);
}

void CCrystalTextView::OnLButtonDown(TextPoint point, unsigned modifiers) {
    const bool shift = (modifiers & kTextMouseShift) != 0;
    const bool ctrl = (modifiers & kTextMouseCtrl) != 0;
    m_ptMouseDown = point;
    if (point.x < GetMarginWidthPx()) {
        if (ctrl) {
            SelectWholeText();
            return;
        }
        m_ptCaretPos = {0, RoundToCharCenter(point).y};
        if (!shift) m_ptAnchorPos = m_ptCaretPos;
        const TextPos from = LineEndBound(m_ptAnchorPos.y);
        PlaceCaret();
        MakeVisible(m_ptCaretPos);
        SetSelectionRange(from, m_ptCaretPos);
        m_bWordSelecting = false;
        m_bLineSelecting = true;
    } else {
        if (!m_bNoDragDrop && IsPointSelected(PointToTextPos(point))) {
            m_bPreparingDrag = true;
            return;
        }
        m_ptCaretPos = RoundToCharCenter(point);
        if (!shift) m_ptAnchorPos = m_ptCaretPos;
        TextPos from = m_ptAnchorPos;
        if (ctrl) {
            from = WordStartFrom(std::min(m_ptCaretPos, m_ptAnchorPos));
            m_ptCaretPos = WordEndFrom(std::max(m_ptCaretPos, m_ptAnchorPos));
        }
        PlaceCaret();
        MakeVisible(m_ptCaretPos);
        SetSelectionRange(from, m_ptCaretPos);
        m_bWordSelecting = ctrl;
        m_bLineSelecting = false;
    }
    if (m_pHost) {
        m_pHost->SetCapture(true);
        m_pHost->StartTimer(kTextScrollTimerId, kTextScrollTimerMs);
    }
    m_nScrollTimer = kTextScrollTimerId;
    m_bMouseSelecting = true;
}

void CCrystalTextView::MouseSelectRange(TextPos p, TextPos& from, TextPos& to) {
    if (m_bWordSelecting) {
        from = WordStartFrom(std::min(p, m_ptAnchorPos));
        to = WordEndFrom(std::max(p, m_ptAnchorPos));
    } else {
        from = m_ptAnchorPos;
        to = p;
    }
}

void CCrystalTextView::OnMouseMove(TextPoint point) {
    if (m_bMouseSelecting) {
        const TextPos p = RoundToCharCenter(point);
        if (m_bLineSelecting) {
            if (point.x < GetMarginWidthPx()) {
                m_ptCaretPos = {0, p.y};
                if (p < m_ptAnchorPos)
                    SetSelectionRange({0, p.y}, LineEndBound(m_ptAnchorPos.y));
                else
                    SetSelectionRange(LineEndBound(p.y), {0, m_ptAnchorPos.y});
                PlaceCaret();
                return;
            }
            m_bLineSelecting = false;
            m_bWordSelecting = false;
        }
        TextPos from, to;
        MouseSelectRange(p, from, to);
        m_ptCaretPos = to;
        PlaceCaret();
        SetSelectionRange(from, to);
    }
    if (m_bPreparingDrag) {
        m_bPreparingDrag = false;
        std::string text;
        if (!MakeDragData(text) || !m_pHost) return;
        if (m_pBuffer) m_pBuffer->OpenUndoGroup(false);
        m_bTextDragActive = true;
        const int effect = m_pHost->DoDragDrop(text, GetDragEffects());
        if (effect != kDropEffectNone) OnDragFinished(effect);
        m_bTextDragActive = false;
        if (m_pBuffer) m_pBuffer->CloseUndoGroup(this);
    }
}

void CCrystalTextView::OnLButtonUp(TextPoint point) {
    if (m_bMouseSelecting) {
        const TextPos p = RoundToCharCenter(point);
        if (m_bLineSelecting) {
            if (p < m_ptAnchorPos) {
                m_ptCaretPos = {0, p.y};
                SetSelectionRange(m_ptCaretPos, LineEndBound(m_ptAnchorPos.y));
            } else {
                m_ptCaretPos = LineEndBound(p.y);
                SetSelectionRange(m_ptCaretPos, {0, m_ptAnchorPos.y});
            }
        } else {
            TextPos from, to;
            MouseSelectRange(p, from, to);
            m_ptCaretPos = to;
            SetSelectionRange(from, to);
        }
        MakeVisible(m_ptCaretPos);
        PlaceCaret();
        EndMouseSelection();
    }
    if (m_bPreparingDrag) {
        m_bPreparingDrag = false;
        m_ptCaretPos = RoundToCharCenter(point);
        MakeVisible(m_ptCaretPos);
        PlaceCaret();
        SetSelectionRange(m_ptCaretPos, m_ptCaretPos);
    }
}

void CCrystalTextView::OnLButtonDblClk(TextPoint point) {
    if (m_bMouseSelecting) return;
    m_ptCaretPos = RoundToCharCenter(point);
    m_ptAnchorPos = m_ptCaretPos;
    const TextPos from = WordStartFrom(m_ptAnchorPos);
    m_ptCaretPos = WordEndFrom(m_ptCaretPos);
    PlaceCaret();
    MakeVisible(m_ptCaretPos);
    SetSelectionRange(from, m_ptCaretPos);
    if (m_pHost) {
        m_pHost->SetCapture(true);
        m_pHost->StartTimer(kTextScrollTimerId, kTextScrollTimerMs);
    }
    m_nScrollTimer = kTextScrollTimerId;
    m_bWordSelecting = true;
    m_bLineSelecting = false;
    m_bMouseSelecting = true;
}

void CCrystalTextView::OnRButtonDown(TextPoint point) {
    const TextPos p = RoundToCharCenter(point);
    if (IsPointSelected(p)) return;
    m_ptCaretPos = m_ptAnchorPos = p;
    SetSelectionRange(p, p);
    MakeVisible(p);
    PlaceCaret();
}

void CCrystalTextView::OnTimer(int nId) {
    if (nId != kTextScrollTimerId || !m_pHost) return;
    const TextPoint cursor = m_pHost->CursorPos();
    const int height = m_pHost->ClientHeight();
    const int width = m_pHost->ClientWidth();
    const int lh = GetLineHeightPx();
    bool scrolled = false;
    int top = m_nFirstVisibleLine;
    if (cursor.y < 0)
        top -= cursor.y < -lh ? 3 : 1;
    else if (cursor.y >= height)
        top += cursor.y >= height + lh ? 3 : 1;
    top = std::clamp(top, 0, std::max(0, GetLineTotal() - 1));
    if (top != m_nFirstVisibleLine) {
        SetTopLine(top, true);
        SyncSplitterSiblings(true);
        scrolled = true;
    }
    int first = m_nFirstVisibleColumn;
    if (cursor.x < 0)
        --first;
    else if (cursor.x >= width)
        ++first;
    first = std::clamp(first, 0, std::max(0, GetLongestLine() - 1));
    if (first != m_nFirstVisibleColumn) {
        SetFirstColumn(first, true);
        PlaceCaret();
        SyncSplitterSiblings(false);
        scrolled = true;
    }
    if (!scrolled) return;
    const TextPos p = PointToTextPos(cursor);
    if (p != m_ptCaretPos) {
        m_ptCaretPos = p;
        PlaceCaret();
    }
    SetSelectionRange(m_ptAnchorPos, m_ptCaretPos);
}

// ---------------------------------------------------------------------------
// Clipboard and drag source.

void CCrystalTextView::GetRangeText(TextPos from, TextPos to, std::string& text) {
    text.clear();
    if (m_pBuffer) m_pBuffer->CopyRange(from.y, from.x, to.y, to.x, text, "\r\n");
}

void CCrystalTextView::CopySelection() {
    if (!HasSelection()) return;
    OrderSelection();
    std::string text;
    GetRangeText(m_ptOrderedFrom, m_ptOrderedTo, text);
    PutTextOnClipboard(text.c_str());
}

bool CCrystalTextView::ClipboardHasText() { return m_pHost && m_pHost->ClipboardHasText(); }

bool CCrystalTextView::PutTextOnClipboard(const char* pszText) {
    if (!pszText || !*pszText || !m_pHost) return false;
    m_pHost->SetWaitCursor(true);
    const bool ok = m_pHost->PutClipboardText(pszText);
    m_pHost->SetWaitCursor(false);
    return ok;
}

bool CCrystalTextView::GetTextFromClipboard(std::string& text) {
    text.clear();
    return m_pHost && m_pHost->GetClipboardText(text);
}

bool CCrystalTextView::MakeDragData(std::string& text) {
    OrderSelection();
    text.clear();
    if (m_ptOrderedFrom == m_ptOrderedTo) return false;
    GetRangeText(m_ptOrderedFrom, m_ptOrderedTo, text);
    m_ptDragFrom = m_ptOrderedFrom;
    m_ptDragTo = m_ptOrderedTo;
    return true;
}

int CCrystalTextView::GetDragEffects() { return kDropEffectCopy; }

void CCrystalTextView::OnDragFinished(int) {}

// ---------------------------------------------------------------------------
// Bookmarks.

void CCrystalTextView::RecomputeHaveMarks() {
    m_bHaveMarks = m_pBuffer && m_pBuffer->FindFlaggedLine(LINEFLAG_MARK) >= 0;
}

void CCrystalTextView::SetCaretToLine(int nLine) {
    if (nLine < 0) return;
    m_ptCaretPos = {0, nLine};
    SetSelectionRange(m_ptCaretPos, m_ptCaretPos);
    m_ptAnchorPos = m_ptCaretPos;
    PlaceCaret();
    MakeVisible(m_ptCaretPos);
}

void CCrystalTextView::ToggleBookmark(int n) {
    if (!m_pBuffer || n < 0 || n > 9) return;
    const std::uint32_t bit = LINEFLAG_NUMBERED_MARK0 << n;
    const bool has = (m_pBuffer->GetLineFlagWord(m_ptCaretPos.y) & bit) != 0;
    m_pBuffer->ChangeLineFlag(m_ptCaretPos.y, bit, !has, true);
}

void CCrystalTextView::GoBookmark(int n) {
    if (!m_pBuffer || n < 0 || n > 9) return;
    SetCaretToLine(m_pBuffer->FindSingleFlagLine(LINEFLAG_NUMBERED_MARK0 << n));
}

void CCrystalTextView::ClearBookmarks() {
    if (!m_pBuffer) return;
    for (int n = 0; n < 10; ++n) {
        const std::uint32_t bit = LINEFLAG_NUMBERED_MARK0 << n;
        const int line = m_pBuffer->FindSingleFlagLine(bit);
        if (line >= 0) m_pBuffer->ChangeLineFlag(line, bit, false);
    }
}

void CCrystalTextView::ToggleMark() {
    if (!m_pBuffer) return;
    const bool has = (m_pBuffer->GetLineFlagWord(m_ptCaretPos.y) & LINEFLAG_MARK) != 0;
    m_pBuffer->ChangeLineFlag(m_ptCaretPos.y, LINEFLAG_MARK, !has, false);
    RecomputeHaveMarks();
}

void CCrystalTextView::GoNextMark() {
    if (m_pBuffer && m_bHaveMarks) SetCaretToLine(m_pBuffer->FindNextMarkedLine(m_ptCaretPos.y));
}

void CCrystalTextView::GoPrevMark() {
    if (m_pBuffer && m_bHaveMarks) SetCaretToLine(m_pBuffer->FindPrevMarkedLine(m_ptCaretPos.y));
}

void CCrystalTextView::ClearAllMarks() {
    if (!m_pBuffer || !m_bHaveMarks) return;
    const int total = m_pBuffer->GetLineTotal();
    for (int i = 0; i < total; ++i)
        if (m_pBuffer->GetLineFlagWord(i) & LINEFLAG_MARK) m_pBuffer->ChangeLineFlag(i, LINEFLAG_MARK, false, false);
    m_bHaveMarks = false;
}

// ---------------------------------------------------------------------------
// Status and commands.

std::string CCrystalTextView::GetPositionStatusText() const { return TextPositionStatus(m_ptCaretPos); }

bool CCrystalTextView::GetLineEndStatusText(std::string& text) const {
    text.clear();
    if (!m_pBuffer) return false;
    switch (m_pBuffer->GetLineEndStyle()) {
        case 0:
            text = "DOS";
            return true;
        case 1:
            text = "UNIX";
            return true;
        case 2:
            text = "MAC";
            return true;
        default:
            return false;
    }
}

bool CCrystalTextView::SelectFoundText(TextPos pos, int nLength) {
    m_ptCaretPos = {pos.x + nLength, pos.y};
    m_ptAnchorPos = m_ptCaretPos;
    SetSelectionRange(pos, m_ptCaretPos);
    PlaceCaret();
    MakeVisible(m_ptCaretPos);
    return true;
}

int CCrystalTextView::TranslateKey(int virtualKey, unsigned modifiers) {
    if (!m_bKeyTableLoaded) {
        m_pKeyTable = GetResourceModule().FindKeyTable(kTextKeyTableId);
        m_bKeyTableLoaded = true;
    }
    return m_pKeyTable ? TranslateTextKey(*m_pKeyTable, virtualKey, modifiers) : 0;
}

bool CCrystalTextView::OnKey(int virtualKey, unsigned modifiers) {
    const int command = TranslateKey(virtualKey, modifiers);
    if (command == 0) return false;
    bool enabled = true;
    if (IsCommandEnabled(command, enabled) && !enabled) return true;
    OnCommand(command);
    // Every key of the table is the view's, handled or not (Ctrl+Backspace does nothing).
    return true;
}

bool CCrystalTextView::OnCommand(int nId) {
    using namespace text_cmd;
    if (nId >= kCharLeft && nId <= kTextEnd + 1 && nId != kScrollUp && nId != kScrollDown) {
        const bool extend = ((nId - kCharLeft) & 1) != 0;
        switch ((nId - kCharLeft) & ~1) {
            case kCharLeft - kCharLeft:
                StepCharLeft(extend);
                break;
            case kCharRight - kCharLeft:
                StepCharRight(extend);
                break;
            case kWordLeft - kCharLeft:
                StepWordLeft(extend);
                break;
            case kWordRight - kCharLeft:
                StepWordRight(extend);
                break;
            case kLineUp - kCharLeft:
                StepLineUp(extend);
                break;
            case kLineDown - kCharLeft:
                StepLineDown(extend);
                break;
            case kPageUp - kCharLeft:
                StepPageUp(extend);
                break;
            case kPageDown - kCharLeft:
                StepPageDown(extend);
                break;
            case kLineEnd - kCharLeft:
                JumpLineEnd(extend);
                break;
            case kHome - kCharLeft:
                JumpLineStart(extend);
                break;
            case kTextBegin - kCharLeft:
                JumpTextStart(extend);
                break;
            case kTextEnd - kCharLeft:
                JumpTextEnd(extend);
                break;
            default:
                return false;
        }
        return true;
    }
    if (nId >= kToggleBookmark0 && nId < kToggleBookmark0 + 10) {
        ToggleBookmark(nId - kToggleBookmark0);
        return true;
    }
    if (nId >= kGoBookmark0 && nId < kGoBookmark0 + 10) {
        GoBookmark(nId - kGoBookmark0);
        return true;
    }
    switch (nId) {
        case kScrollUp:
            NudgeUp();
            return true;
        case kScrollDown:
            NudgeDown();
            return true;
        case kClearBookmarks:
            ClearBookmarks();
            return true;
        case kToggleMark:
            ToggleMark();
            return true;
        case kNextMark:
            GoNextMark();
            return true;
        case kPrevMark:
            GoPrevMark();
            return true;
        case kClearAllMarks:
            ClearAllMarks();
            return true;
        case kEditSelectAll:
            SelectWholeText();
            return true;
        case cmd::ID_COPY_SHAPES:
            CopySelection();
            return true;
        case kEditRepeat:
            OnEditRepeat();
            return true;
        case kFindPrevious:
            OnEditFindPrevious();
            return true;
        default:
            return false;
    }
}

bool CCrystalTextView::IsCommandEnabled(int nId, bool& bEnabled) {
    using namespace text_cmd;
    switch (nId) {
        case cmd::ID_COPY_SHAPES:
            bEnabled = HasSelection();
            return true;
        case kEditSelectAll:
            bEnabled = true;
            return true;
        case kNextMark:
        case kPrevMark:
        case kClearAllMarks:
            bEnabled = m_bHaveMarks;
            return true;
        case kEditRepeat:
        case kFindPrevious:
            bEnabled = m_bHaveLastFind;
            return true;
        default:
            return false;
    }
}

}  // namespace glim::editor
