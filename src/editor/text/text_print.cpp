/*
 * Breaks text into printed rows and pages, taking widths and heights from a PrintMeasure. For the
 * text view, the TextPrintLayout constructor fixes the text rectangle, Paginate then records the
 * first line of each page, and the page queries read that list, so it must run before them.
 * PrintRows gives both the rows to draw and the height Paginate adds up, which keeps page breaks
 * and drawing in step. BreakPrintLines and PrintPageCount work without that state, with slightly
 * different wrapping rules.
 */
#include "editor/text/text_print.h"

#include <cstdio>

#include "base/settings/profile.h"

namespace glim::editor {

namespace {

// In the same order as the fields in MarginFields; the shared index ties each name to its margin.
constexpr const char* kMarginNames[4] = {"LeftMargin", "RightMargin", "TopMargin", "BottomMargin"};

int* MarginFields(PageMargins& m, int i) {
    int* fields[4] = {&m.left, &m.right, &m.top, &m.bottom};
    return fields[i];
}

// The end of the character that starts at `at`, kept inside the text.
size_t NextChar(std::string_view text, size_t at) {
    // A sequence cut short at the end of the text would reach past it, so the end is clamped. `at`
    // must lie inside the text.
    const size_t next = at + static_cast<size_t>(Utf8SequenceLength(static_cast<unsigned char>(text[at])));
    return next < text.size() ? next : text.size();
}

}  // namespace

PageMargins ReadPageMargins(const platform::AppProfile* profile) {
    PageMargins m;
    if (!profile) return m;
    for (int i = 0; i < 4; ++i) {
        // The field still holds its default here and is passed along as the fallback for a missing
        // entry.
        int* field = MarginFields(m, i);
        *field = profile->GetProfileInt(kPageSetupSection, kMarginNames[i], *field);
    }
    return m;
}

void WritePageMargins(platform::AppProfile& profile, const PageMargins& margins) {
    // MarginFields hands out writable pointers, so it is given a copy of the const margins.
    PageMargins m = margins;
    for (int i = 0; i < 4; ++i) profile.WriteProfileInt(kPageSetupSection, kMarginNames[i], *MarginFields(m, i));
}

int MetricToDevice(int hundredthsOfMm, int dpi) {
    // The product is formed in 64 bits so that a large margin at a high dpi does not overflow.
    const long long scaled = static_cast<long long>(hundredthsOfMm) * dpi;
    // An inch is 2540 hundredths of a millimetre. Half of that is added away from zero, because
    // integer division truncates: 1000 at 600 dpi is 601270 / 2540, or 236 pixels.
    return static_cast<int>((scaled + (scaled >= 0 ? 1270 : -1270)) / 2540);
}

int Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    return 1;
}

std::string ExpandTabs(std::string_view line, int tabSize) {
    // The column is taken modulo the tab size, which must not be zero.
    if (tabSize < 1) tabSize = 1;
    std::string out;
    out.reserve(line.size());
    int column = 0;
    for (size_t i = 0; i < line.size();) {
        if (line[i] == '\t') {
            // A tab already on a stop still takes a full step: at size 4, column 5 gets 3 spaces
            // and column 8 gets 4.
            const int spaces = tabSize - column % tabSize;
            out.append(static_cast<size_t>(spaces), ' ');
            column += spaces;
            ++i;
            continue;
        }
        const size_t next = NextChar(line, i);
        out.append(line.substr(i, next - i));
        ++column;
        i = next;
    }
    return out;
}

std::vector<std::string> WrapPrintLine(std::string_view expanded, int width, const PrintMeasure& measure) {
    std::vector<std::string> rows;
    size_t start = 0;
    while (start < expanded.size()) {
        int used = 0;
        size_t at = start;
        size_t lastSpaceEnd = std::string_view::npos;  // just after the last space in the row
        size_t end = expanded.size(), next = expanded.size();
        while (at < expanded.size()) {
            const size_t after = NextChar(expanded, at);
            const int w = measure.TextWidth(expanded.substr(at, after - at));
            // The test on `at` lets the first character in whatever its width; without it a
            // character wider than the row would give empty rows forever.
            if (used + w > width && at > start) {
                if (expanded[at] == ' ') {
                    end = at;  // the space that does not fit is dropped
                    next = after;
                } else if (lastSpaceEnd != std::string_view::npos) {
                    // The space stays at the end of its row and the cut word starts the next one.
                    // With cells of width 1, "ab cd" in a width of 4 gives "ab " and "cd"; in a
                    // width of 2 the space itself does not fit, and the rows are "ab" and "cd".
                    end = next = lastSpaceEnd;
                } else {
                    end = next = at;
                }
                break;
            }
            used += w;
            if (expanded[at] == ' ') lastSpaceEnd = after;
            at = after;
        }
        rows.emplace_back(expanded.substr(start, end - start));
        start = next;
    }
    return rows;
}

// The layout keeps a reference to `measure`, which must outlive it. The line height is read once,
// here.
TextPrintLayout::TextPrintLayout(const RectI& page, const PageMargins& marginPixels, bool footer, int tabSize,
                                 const PrintMeasure& measure)
    : m_rcPrintPage(page),
      m_nPrinterLineHeight(measure.LineHeight()),
      m_bFooterOn(footer),
      m_nTabSize(tabSize),
      m_measure(measure) {
    // The edges are put in order first, since the margins below are meant to move each side
    // inwards.
    if (m_rcPrintPage.right < m_rcPrintPage.left) std::swap(m_rcPrintPage.left, m_rcPrintPage.right);
    if (m_rcPrintPage.bottom < m_rcPrintPage.top) std::swap(m_rcPrintPage.top, m_rcPrintPage.bottom);
    m_rcPrintText = {m_rcPrintPage.left + marginPixels.left, m_rcPrintPage.top + marginPixels.top,
                     m_rcPrintPage.right - marginPixels.right, m_rcPrintPage.bottom - marginPixels.bottom};
    // FooterRect adds the same amount back, so the two must change together. The half is rounded
    // down: a line height of 51 reserves 76 pixels.
    if (m_bFooterOn) m_rcPrintText.bottom -= m_nPrinterLineHeight + m_nPrinterLineHeight / 2;
}

std::vector<std::string> TextPrintLayout::PrintRows(std::string_view line) const {
    if (line.empty()) return {};
    return WrapPrintLine(ExpandTabs(line, m_nTabSize), m_rcPrintText.Width(), m_measure);
}

int TextPrintLayout::MeasurePrintLine(std::string_view line) const {
    // An empty line has no rows to draw but still takes up one line of paper.
    if (line.empty()) return m_nPrinterLineHeight;
    return static_cast<int>(PrintRows(line).size()) * m_nPrinterLineHeight;
}

void TextPrintLayout::Paginate(const std::vector<std::string>& lines) {
    // Page 1 exists even for an empty text. Assigning also discards the pages of an earlier call.
    m_pageFirstLines.assign(1, 0);
    if (lines.empty()) return;
    // The first line is placed without a test, so a line that is too tall cannot leave an empty
    // page before it.
    int y = m_rcPrintText.top + MeasurePrintLine(lines[0]);
    for (size_t i = 1; i < lines.size(); ++i) {
        const int h = MeasurePrintLine(lines[i]);
        // A line that ends exactly at the bottom still fits. With 100 pixels of height and lines
        // of 40, the third would end at 120 and starts page 2.
        if (y + h > m_rcPrintText.bottom) {
            m_pageFirstLines.push_back(static_cast<int>(i));
            y = m_rcPrintText.top + h;
        } else {
            y += h;
        }
    }
}

int TextPrintLayout::PageFirstLine(int page) const {
    if (page < 1 || page > PageCount()) return 0;
    return m_pageFirstLines[static_cast<size_t>(page - 1)];
}

int TextPrintLayout::PageEndLine(int page, int lineCount) const {
    if (page < 1 || page >= PageCount()) return lineCount;
    // Pages count from 1, so this index is the following page's entry: one page ends where the
    // next begins. The last page has no such entry and ends at lineCount.
    return m_pageFirstLines[static_cast<size_t>(page)];
}

RectI TextPrintLayout::FooterRect() const {
    return {m_rcPrintText.left, m_rcPrintText.bottom, m_rcPrintText.right,
            m_rcPrintText.bottom + m_nPrinterLineHeight + m_nPrinterLineHeight / 2};
}

std::string TextPrintLayout::FooterText(int page) const { return PageFooterText(page, PageCount()); }

std::string PageFooterText(int page, int pageCount) {
    char text[48];
    std::snprintf(text, sizeof text, "Page %d/%d", page, pageCount);
    return text;
}

std::vector<std::string> BreakPrintLines(std::string_view text, int pageWidth, const PrintMeasure& measure) {
    std::vector<std::string> rows;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        int used = 0;
        bool byWidth = false;
        size_t lastChar = at;
        while (at < text.size() && text[at] != '\r' && text[at] != '\n') {
            lastChar = at;
            const size_t after = NextChar(text, at);
            used += measure.TextWidth(text.substr(at, after - at));
            at = after;
            // Unlike WrapPrintLine, a row that exactly reaches the width is ended as well, and the
            // character that reached it is reconsidered below.
            if (used >= pageWidth) {
                byWidth = true;
                break;
            }
        }
        // The end is taken before a line break is skipped, so the break's characters stay out of
        // the row and a blank line gives an empty one.
        size_t end = at;
        if (byWidth && text[lastChar] != ' ') {
            // With cells of width 1 and a page of 4, "ab cd" stops at "c"; the space at 2 ends the
            // row as "ab " and "cd" follows. Without a space, "abcd" on a page of 3 gives "ab" and
            // "cd".
            const size_t space = text.substr(start, lastChar - start).rfind(' ');
            if (space != std::string_view::npos) {
                end = at = start + space + 1;
            } else if (lastChar > start) {
                end = at = lastChar;  // the overflowing character begins the next row
            }
            // A row of one character wider than the page keeps it, so that the text moves on.
        } else if (!byWidth) {
            // CR LF, a lone CR and a lone LF each end the row.
            if (at < text.size() && text[at] == '\r') {
                ++at;
                if (at < text.size() && text[at] == '\n') ++at;
            } else if (at < text.size()) {
                ++at;
            }
        }
        rows.emplace_back(text.substr(start, end - start));
    }
    return rows;
}

int PrintPageCount(int rows, int rowsPerPage) {
    if (rows <= 0 || rowsPerPage <= 0) return 0;
    // Adding rowsPerPage - 1 rounds up: 101 rows at 50 a page need 3 pages.
    return (rows + rowsPerPage - 1) / rowsPerPage;
}

}  // namespace glim::editor
